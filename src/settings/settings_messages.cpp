#include "settings_messages.h"

#include <sys/stat.h>

#include <QFileInfo>
#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// File names are shown whole, from the root, so the user can find the file.
QString Shown(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  return absolute.isEmpty() ? path : absolute;
}

// The reasons a user meets with a file; anything rarer comes in the system's own words.
constexpr std::array<std::pair<int, const char*>, 18> kReasons = {{
    {EACCES, "нет прав доступа"},
    {EPERM, "операция не разрешена"},
    {ENOENT, "файл или папка не найдены"},
    {ENOTDIR, "часть пути не является папкой"},
    {EISDIR, "это папка"},
    {ENOSPC, "на диске нет места"},
    {EDQUOT, "превышена дисковая квота"},
    {EFBIG, "файл слишком велик"},
    {EROFS, "файловая система доступна только для чтения"},
    {EIO, "ошибка ввода-вывода"},
    {ELOOP, "слишком много уровней символических ссылок"},
    {ENAMETOOLONG, "слишком длинное имя файла"},
    {EMFILE, "открыто слишком много файлов"},
    {ENFILE, "открыто слишком много файлов"},
    {EBUSY, "файл занят"},
    {ETXTBSY, "файл занят"},
    {ENXIO, "нет такого устройства"},
    {ENOMEM, "недостаточно памяти"},
}};

// A type of file that is not a regular one, as "это ..., а не обычный файл" names it.
QString FileTypeName(unsigned fileType) {
  switch (fileType) {
    case S_IFIFO:
      return QStringLiteral("именованный канал");
    case S_IFCHR:
      return QStringLiteral("символьное устройство");
    case S_IFBLK:
      return QStringLiteral("блочное устройство");
    case S_IFSOCK:
      return QStringLiteral("сокет");
    case S_IFDIR:
      return QStringLiteral("папка");
    default:
      return QStringLiteral("файл особого типа");
  }
}

QString NotSaved(const QString& path, const QString& why) {
  return QStringLiteral("Файл настроек «%1» не сохранён: %2. Ничего не записано.")
      .arg(Shown(path), why);
}

}  // namespace

QString SystemReason(int error) {
  for (const auto& [number, text] : kReasons) {
    if (number == error) return QString::fromUtf8(text);
  }
  return QString::fromLocal8Bit(std::strerror(error));
}

QString LoadFailureMessage(const LoadFailure& failure) {
  const QString file = Shown(failure.path);
  switch (failure.kind) {
    case LoadFailure::Kind::NotRegularFile:
      return QStringLiteral("Файл настроек «%1» не прочитан: это %2, а не обычный файл.")
          .arg(file, FileTypeName(failure.fileType));
    case LoadFailure::Kind::Open:
      return QStringLiteral("Не удалось открыть файл настроек «%1»: %2.")
          .arg(file, SystemReason(failure.systemError));
    case LoadFailure::Kind::Read:
      return QStringLiteral("Не удалось прочитать файл настроек «%1», строка %2: %3.")
          .arg(file, QString::number(failure.line),
               failure.systemError != 0 ? SystemReason(failure.systemError)
                                        : QStringLiteral("файл изменился во время чтения"));
    case LoadFailure::Kind::Conversion:
      return QStringLiteral("Файл настроек «%1», строка %2: «%3» — не целое число.")
          .arg(file, QString::number(failure.line), failure.lineText);
  }
  return {};
}

QString BackupNote(const QString& backupPath) {
  return QStringLiteral(" Он не будет перезаписан: при выходе он будет переименован в «%1».")
      .arg(Shown(backupPath));
}

QString CreateFailureMessage(const QString& path, const QString& reason) {
  return QStringLiteral("Не удалось создать файл настроек «%1»: %2.").arg(Shown(path), reason);
}

QString WriteFailureMessage(const QString& path, const QString& reason) {
  return QStringLiteral("Не удалось записать файл настроек «%1»: %2.").arg(Shown(path), reason);
}

QString NotRegularSaveMessage(const QString& path, unsigned fileType) {
  return NotSaved(path, QStringLiteral("это %1, а не обычный файл").arg(FileTypeName(fileType)));
}

QString DanglingLinkSaveMessage(const QString& path, const QString& linkTarget) {
  return NotSaved(path, QStringLiteral("это ссылка на несуществующий файл «%1»").arg(linkTarget));
}

QString MoveAsideFailureMessage(const QString& path, const QString& backupPath,
                                const QString& reason) {
  return NotSaved(path, QStringLiteral("прежний файл не удалось переименовать в «%1»: %2")
                            .arg(Shown(backupPath), reason));
}
