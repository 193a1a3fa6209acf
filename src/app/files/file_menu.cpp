/*
 * Builds the file menu and carries its commands out. The open and save commands ask for a path
 * through askOpenPath or askSavePath, while a recent entry brings its own; all of them end in
 * OpenProject or SaveProject, which report a failure to the user themselves. A success passes
 * through NoteProject, the one place that updates the last path, the recent list and the project
 * name held by the report export.
 */
#include "files/file_menu.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include "files/file_dialog_locale.h"
#include "files/recent_projects.h"
#include "files/report_export.h"
#include "settings_file.h"
#include "settings_messages.h"
#include "widgets/message_text.h"
#include "widgets/translated_text.h"
#include "window/tform1.h"

namespace {

const QString kProjectSuffix = QStringLiteral("pelnora");

QString ProjectFilter() {
  return FileMenu::tr("Проекты (*.pelnora);;Все файлы (*)");
}

}  // namespace

FileMenu::FileMenu(TForm1& form, QMenuBar* bar) : QObject(&form), form_(form) {
  menu_ = new QMenu(bar);
  SetTranslatedTitle(menu_, "FileMenu", QT_TRANSLATE_NOOP("FileMenu", "Файл"));
  menu_->setObjectName(QStringLiteral("FileMenu"));
  menu_->menuAction()->setObjectName(QStringLiteral("FileMenu"));
  bar->addMenu(menu_);

  QAction* open = menu_->addAction(QString(), this, &FileMenu::OpenFromDialog);
  SetTranslatedText(open, "FileMenu", QT_TRANSLATE_NOOP("FileMenu", "Открыть проект…"));
  open->setObjectName(QStringLiteral("OpenProject"));
  open->setShortcut(QKeySequence::Open);
  QAction* saveAs = menu_->addAction(QString(), this, &FileMenu::SaveFromDialog);
  SetTranslatedText(saveAs, "FileMenu", QT_TRANSLATE_NOOP("FileMenu", "Сохранить проект как…"));
  saveAs->setObjectName(QStringLiteral("SaveProjectAs"));
  // Named, not QKeySequence::SaveAs: some platforms leave the standard key empty.
  saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  // Filled each time it opens, so that the start reads no preferences.
  recentMenu_ = menu_->addMenu(QString());
  SetTranslatedTitle(recentMenu_, "FileMenu", QT_TRANSLATE_NOOP("FileMenu", "Последние проекты"));
  recentMenu_->setObjectName(QStringLiteral("RecentProjects"));
  recentMenu_->menuAction()->setObjectName(QStringLiteral("RecentProjects"));
  connect(recentMenu_, &QMenu::aboutToShow, this, &FileMenu::FillRecentMenu);
  menu_->addSeparator();

  export_ = new ReportExport(form, this);
  menu_->addAction(export_->copyAction());
  menu_->addAction(export_->saveAction());
  menu_->addAction(export_->printAction());
  menu_->addSeparator();

  // An empty string means that nothing was chosen, and the callers then do nothing; value(0) gives
  // the same for an empty selection instead of failing.
  askOpenPath = [this] {
    QFileDialog dialog(&form_, tr("Открыть проект"), DialogFolder(), ProjectFilter());
    dialog.setFileMode(QFileDialog::ExistingFile);
    UseInterfaceLocale(dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
  askSavePath = [this] {
    QFileDialog dialog(&form_, tr("Сохранить проект как"), DialogFolder(), ProjectFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    UseInterfaceLocale(dialog);
    // A name typed without a suffix gets this one: "coil" is saved as "coil.pelnora".
    dialog.setDefaultSuffix(kProjectSuffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
}

bool FileMenu::OpenProject(const QString& path) {
  // Loaded apart from the window, which takes the values only when all of them loaded.
  SettingsValues values;
  const LoadResult loaded = LoadSettings(path, values, kLargestSettingsFile);
  if (!loaded.fileFound || loaded.error) {
    // The most specific reason wins. With neither a failure nor an error set, this branch was
    // entered because no file was found, so only a folder and a missing file are left to tell
    // apart.
    const QString reason = loaded.failure ? ProjectFailureReason(*loaded.failure)
                           : loaded.error ? *loaded.error
                           : QFileInfo(path).isDir() ? tr("Это папка, а не файл проекта.")
                                                     : tr("Нет такого файла.");
    form_.ShowFailure(tr("Не удалось открыть проект «%1».\n%2"),
                      {QDir::toNativeSeparators(path), reason});
    return false;
  }
  form_.HideResults();
  form_.ApplySettings(values);
  NoteProject(path);
  return true;
}

// After a failure NoteProject is not reached, so the recent list, the dialog's folder and the
// report's project name stay with the earlier project.
bool FileMenu::SaveProject(const QString& path) {
  if (const auto error = SaveSettings(path, form_.CurrentSettings())) {
    form_.ShowFailure(tr("Не удалось сохранить проект «%1».\n%2"),
                      {QDir::toNativeSeparators(path), *error});
    return false;
  }
  NoteProject(path);
  return true;
}

// The path is made absolute before it is kept, so a relative one from the command line still names
// the same file if the working directory changes. The export is used here, so the constructor must
// have created it before any project is opened or saved.
void FileMenu::NoteProject(const QString& path) {
  lastProject_ = QFileInfo(path).absoluteFilePath();
  NoteRecentProject(lastProject_);
  export_->SetProjectName(QFileInfo(path).fileName());
}

// After work on /work/a.pelnora the dialogs start in /work; before any project they start in the
// working directory.
QString FileMenu::DialogFolder() const {
  return lastProject_.isEmpty() ? QDir::currentPath() : QFileInfo(lastProject_).absolutePath();
}

void FileMenu::OpenFromDialog() {
  const QString path = askOpenPath();
  if (!path.isEmpty()) OpenProject(path);
}

void FileMenu::SaveFromDialog() {
  const QString path = askSavePath();
  if (!path.isEmpty()) SaveProject(path);
}

void FileMenu::OpenRecent(const QString& path) {
  // A project that is gone, or is a folder now, leaves the list; one that fails to load
  // stays, as the cause may pass (a drive not mounted, a file locked).
  if (!QFileInfo(path).isFile()) ForgetRecentProject(path);
  // The open is tried even for an entry just forgotten, because OpenProject is what tells the user
  // why it failed.
  OpenProject(path);
}

void FileMenu::FillRecentMenu() {
  // The menu is rebuilt at each opening, and without this the earlier entries would pile up.
  recentMenu_->clear();
  const QStringList paths = RecentProjects();
  int number = 0;
  for (const QString& path : paths) {
    ++number;
    const QString shownPath = VisibleName(QDir::toNativeSeparators(path));
    // The number is the entry's access key, so an ampersand in the name is doubled to show as
    // itself: "R&D.pelnora" in first place becomes "&1 R&&D.pelnora". The name is put in last, so
    // a "%1" inside it is not taken for a placeholder. The lambda holds its own copy of the path,
    // since the list is gone by the time the entry is chosen.
    QAction* action = recentMenu_->addAction(
        QStringLiteral("&%1 %2").arg(number).arg(
            VisibleName(QFileInfo(path).fileName()).replace(QLatin1Char('&'), QLatin1String("&&"))),
        this, [this, path] { OpenRecent(path); });
    action->setToolTip(shownPath);
    action->setStatusTip(shownPath);
    action->setData(path);
  }
  if (paths.isEmpty()) {
    recentMenu_->addAction(tr("Список пуст"))->setEnabled(false);
    return;
  }
  recentMenu_->addSeparator();
  recentMenu_->addAction(tr("Очистить список"), this, [] { ClearRecentProjects(); })
      ->setObjectName(QStringLiteral("ClearRecentProjects"));
}

QString ProjectArgument(const QStringList& arguments) {
  // Counting from 1 skips the program's name: "app -x a.pelnora" gives "a.pelnora".
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (!arguments[i].startsWith(QLatin1Char('-'))) return arguments[i];
  }
  return {};
}

void OpenProjectFromArguments(FileMenu& menu, const QStringList& arguments) {
  if (const QString project = ProjectArgument(arguments); !project.isEmpty()) {
    // The result can be ignored, as OpenProject has already shown any failure.
    menu.OpenProject(project);
  }
}
