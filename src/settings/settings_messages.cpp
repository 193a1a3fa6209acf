/*
 * Turns failure data (an error number, a file type, a LoadFailure) into finished Russian text,
 * looked up by QCoreApplication::translate in the one context "SettingsMessages". Text is built in
 * two steps: a short clause gives the reason, then a sentence around it adds the file's name and
 * the closing full stop. A `reason` passed in must therefore be a lower-case clause with no full
 * stop of its own. No state is kept between calls, and error numbers come in as arguments; errno
 * is not read here.
 */
#include "settings_messages.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// File names are shown whole, from the root, so the user can find the file.
QString Shown(const QString& path) {
  // Completes a relative path from the current folder. The file need not exist, and a link keeps
  // its own name instead of its target's, so the user sees the name the program was given.
  const QString absolute = QFileInfo(path).absoluteFilePath();
  return absolute.isEmpty() ? path : absolute;
}

// The reasons a user meets with a file; anything rarer comes in the system's own words.
constexpr std::array<std::pair<int, const char*>, 18> kReasons = {{
    {EACCES, QT_TRANSLATE_NOOP("SettingsMessages", "нет прав доступа")},
    {EPERM, QT_TRANSLATE_NOOP("SettingsMessages", "операция не разрешена")},
    {ENOENT, QT_TRANSLATE_NOOP("SettingsMessages", "файл или папка не найдены")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SettingsMessages", "часть пути не является папкой")},
    {EISDIR, QT_TRANSLATE_NOOP("SettingsMessages", "это папка")},
    {ENOSPC, QT_TRANSLATE_NOOP("SettingsMessages", "на диске нет места")},
    {EDQUOT, QT_TRANSLATE_NOOP("SettingsMessages", "превышена дисковая квота")},
    {EFBIG, QT_TRANSLATE_NOOP("SettingsMessages", "файл слишком велик")},
    {EROFS, QT_TRANSLATE_NOOP("SettingsMessages", "файловая система доступна только для чтения")},
    {EIO, QT_TRANSLATE_NOOP("SettingsMessages", "ошибка ввода-вывода")},
    {ELOOP, QT_TRANSLATE_NOOP("SettingsMessages", "слишком много уровней символических ссылок")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SettingsMessages", "слишком длинное имя файла")},
    {EMFILE, QT_TRANSLATE_NOOP("SettingsMessages", "открыто слишком много файлов")},
    {ENFILE, QT_TRANSLATE_NOOP("SettingsMessages", "открыто слишком много файлов")},
    {EBUSY, QT_TRANSLATE_NOOP("SettingsMessages", "файл занят")},
    {ETXTBSY, QT_TRANSLATE_NOOP("SettingsMessages", "файл занят")},
    {ENXIO, QT_TRANSLATE_NOOP("SettingsMessages", "нет такого устройства")},
    {ENOMEM, QT_TRANSLATE_NOOP("SettingsMessages", "недостаточно памяти")},
}};

// A type of file that is not a regular one, as "это ..., а не обычный файл" names it.
QString FileTypeName(unsigned fileType) {
  // Expects only the type bits, st_mode & S_IFMT, as settings_target.cpp passes them. With
  // permission bits left in, a folder's 040755 would not equal S_IFDIR (040000) and would end in
  // the default.
  switch (fileType) {
    case S_IFIFO:
      return QCoreApplication::translate("SettingsMessages", "именованный канал");
    case S_IFCHR:
      return QCoreApplication::translate("SettingsMessages", "символьное устройство");
    case S_IFBLK:
      return QCoreApplication::translate("SettingsMessages", "блочное устройство");
    case S_IFSOCK:
      return QCoreApplication::translate("SettingsMessages", "сокет");
    case S_IFDIR:
      return QCoreApplication::translate("SettingsMessages", "папка");
    default:
      return QCoreApplication::translate("SettingsMessages", "файл особого типа");
  }
}

QString NotSaved(const QString& path, const QString& why) {
  // Both values go into a single arg() call, which fills the places in one pass. With chained
  // calls, a "%2" inside a file name would be taken for the next place.
  return QCoreApplication::translate("SettingsMessages",
                                     "Файл настроек «%1» не сохранён: %2. Ничего не записано.")
      .arg(Shown(path), why);
}

}  // namespace

QString SystemReason(int error) {
  for (const auto& [number, text] : kReasons) {
    // QT_TRANSLATE_NOOP only marks the table's texts for extraction and leaves them untranslated,
    // so the lookup happens here, at each call, in the language then installed. The context must
    // match the one in the table.
    if (number == error) return QCoreApplication::translate("SettingsMessages", text);
  }
  // strerror may reuse its buffer on a later call; the QString made here is a copy of its own. An
  // error of 0 is not in the table and would come out as the system's text for success, so callers
  // rule it out first.
  return QString::fromLocal8Bit(std::strerror(error));
}

namespace {

// Why a line was not read: the system's reason, or a file that changed under the reader.
QString ReadReason(const LoadFailure& failure) {
  // Zero means the system reported no error, so it must not reach SystemReason.
  return failure.systemError != 0
             ? SystemReason(failure.systemError)
             : QCoreApplication::translate("SettingsMessages", "файл изменился во время чтения");
}

}  // namespace

QString LoadFailureMessage(const LoadFailure& failure) {
  // Made once, before the switch, because each of the messages below names the file.
  const QString file = Shown(failure.path);
  switch (failure.kind) {
    case LoadFailure::Kind::NotRegularFile:
      return QCoreApplication::translate(
                 "SettingsMessages", "Файл настроек «%1» не прочитан: это %2, а не обычный файл.")
          .arg(file, FileTypeName(failure.fileType));
    case LoadFailure::Kind::Open:
      return QCoreApplication::translate("SettingsMessages",
                                         "Не удалось открыть файл настроек «%1»: %2.")
          .arg(file, SystemReason(failure.systemError));
    case LoadFailure::Kind::Read:
      return QCoreApplication::translate("SettingsMessages",
                                         "Не удалось прочитать файл настроек «%1», строка %2: %3.")
          .arg(file, QString::number(failure.line), ReadReason(failure));
    case LoadFailure::Kind::TooLarge:
      return QCoreApplication::translate("SettingsMessages",
                                         "Файл «%1» не прочитан: в нём %2 байт, а в файле из "
                                         "шестнадцати строк полей не бывает больше %3.")
          .arg(file, QString::number(failure.size), QString::number(failure.largest));
    case LoadFailure::Kind::Conversion:
      // The line's text is inserted as it was read. Since all three values go in together, a line
      // such as "12%1" is shown literally.
      return QCoreApplication::translate("SettingsMessages",
                                         "Файл настроек «%1», строка %2: «%3» — не целое число.")
          .arg(file, QString::number(failure.line), failure.lineText);
  }
  // Reached only by a kind with no case above. Leaving out a default lets the compiler warn when a
  // new kind is added without a message.
  return {};
}

// Takes the same kinds as LoadFailureMessage but never uses failure.path: the caller's sentence
// before it names the project. A new kind needs a case in both functions.
QString ProjectFailureReason(const LoadFailure& failure) {
  constexpr qint64 kKilobyte = 1024;
  const auto kilobytes = [](qint64 bytes) {
    // Rounds up, while the limit below is rounded down, so a size above the limit always shows as
    // the larger number. With a limit of 5000 bytes and a size of 5001, the text says 5 КБ against
    // 4 КБ; rounding both down would give 4 against 4.
    return QString::number((bytes + kKilobyte - 1) / kKilobyte);
  };
  switch (failure.kind) {
    case LoadFailure::Kind::NotRegularFile:
      return QCoreApplication::translate("SettingsMessages", "Это %1, а не обычный файл.")
          .arg(FileTypeName(failure.fileType));
    case LoadFailure::Kind::Open:
      return QCoreApplication::translate("SettingsMessages", "Файл не открывается: %1.")
          .arg(SystemReason(failure.systemError));
    case LoadFailure::Kind::Read:
      return QCoreApplication::translate("SettingsMessages", "Строка %1 не прочитана: %2.")
          .arg(QString::number(failure.line), ReadReason(failure));
    case LoadFailure::Kind::TooLarge:
      return QCoreApplication::translate("SettingsMessages",
                                         "Это не файл проекта: в нём %1 КБ, а проект — "
                                         "шестнадцать коротких строк, не больше %2 КБ.")
          .arg(kilobytes(failure.size), QString::number(failure.largest / kKilobyte));
    case LoadFailure::Kind::Conversion:
      return QCoreApplication::translate("SettingsMessages",
                                         "Это не файл проекта: в строке %1 у проекта целое "
                                         "число, код вида сердечника или схемы, а здесь «%2».")
          .arg(QString::number(failure.line), failure.lineText);
  }
  return {};
}

QString BackupNote(const QString& backupPath) {
  // The text begins with a space because it is appended to a finished message; a translation must
  // keep that space or the two sentences run together.
  return QCoreApplication::translate(
             "SettingsMessages",
             " Прежний файл не пропадёт: при выходе он будет сохранён как «%1».")
      .arg(Shown(backupPath));
}

QString CreateFailureMessage(const QString& path, const QString& reason) {
  return QCoreApplication::translate("SettingsMessages",
                                     "Не удалось создать файл настроек «%1»: %2.")
      .arg(Shown(path), reason);
}

QString WriteFailureMessage(const QString& path, const QString& reason) {
  return QCoreApplication::translate("SettingsMessages",
                                     "Не удалось записать файл настроек «%1»: %2.")
      .arg(Shown(path), reason);
}

// Gives other files the sentence that BackupFailureMessage also uses. With
// NotRegularReason(S_IFDIR) as the reason, the part after the name reads "не сохранён: это папка,
// а не обычный файл. Ничего не записано."
QString NotSavedMessage(const QString& path, const QString& reason) {
  return NotSaved(path, reason);
}

// A clause, unlike the capitalised sentence ProjectFailureReason makes from the same words,
// because it is set after a colon inside other messages.
QString NotRegularReason(unsigned fileType) {
  return QCoreApplication::translate("SettingsMessages", "это %1, а не обычный файл")
      .arg(FileTypeName(fileType));
}

QString DanglingLinkReason(const QString& linkTarget) {
  // The target is shown as passed, without Shown(); ResolveSaveTarget's path through
  // symLinkTarget() already supplies an absolute one.
  return QCoreApplication::translate("SettingsMessages", "это ссылка на несуществующий файл «%1»")
      .arg(linkTarget);
}

QString BackupFailureMessage(const QString& path, const QString& backupPath,
                             const QString& reason) {
  // The inner clause is completed first and then handed over as one value, giving two colons in a
  // row: not saved, because the old file could not be kept as that name, because of `reason`. A
  // percent sign in the backup's name is not expanded again.
  return NotSaved(path, QCoreApplication::translate(
                            "SettingsMessages", "прежний файл не удалось сохранить как «%1»: %2")
                            .arg(Shown(backupPath), reason));
}

// Takes the bare type and not a NotRegularReason clause, since this sentence has its own "это" and
// would otherwise say it twice.
QString PreferencesNotRegularMessage(const QString& path, unsigned fileType) {
  return QCoreApplication::translate("SettingsMessages",
                                     "Файл предпочтений «%1» — это %2, а не обычный файл: "
                                     "предпочтения не запоминаются.")
      .arg(Shown(path), FileTypeName(fileType));
}

// This and the other preferences messages only state that nothing will be remembered; the caller
// has to stop the saving itself.
QString PreferencesUnusableMessage(const QString& path, const QString& reason) {
  return QCoreApplication::translate(
             "SettingsMessages",
             "Файл предпочтений «%1» недоступен: %2. Предпочтения не запоминаются.")
      .arg(Shown(path), reason);
}

// The name shown is the lock's, not that of the preferences file, so the user can find what is
// held.
QString PreferencesLockMessage(const QString& lockPath) {
  return QCoreApplication::translate("SettingsMessages",
                                     "Файл предпочтений занят: блокировку «%1» не удалось взять. "
                                     "До конца работы предпочтения не запоминаются.")
      .arg(Shown(lockPath));
}

// Takes the folder, not the file in it, because the folder is what refuses the write.
QString PreferencesReadOnlyMessage(const QString& folder) {
  return QCoreApplication::translate("SettingsMessages",
                                     "В папку предпочтений «%1» нельзя записать: "
                                     "до конца работы предпочтения не запоминаются.")
      .arg(Shown(folder));
}
