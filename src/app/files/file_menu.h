#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class ReportExport;
class TForm1;

// The «Файл» menu after the window's own menus: project files in the settings file's
// format, the recent projects, and the report's copy, export and printing. The settings
// file in the working directory is not touched here: only the exit buttons write it.
class FileMenu : public QObject {
  Q_OBJECT

 public:
  // Adds the menu at the end of the window's menu bar `bar`.
  FileMenu(TForm1& form, QMenuBar* bar);

  // Sets the fields and both codes from the project file as a start with that file would,
  // and returns to the input view. A file that cannot be read changes nothing in the
  // window; its message is shown. True when the project was opened.
  bool OpenProject(const QString& path);
  // Writes the fields and both codes to the project file, replacing it atomically. A
  // failure is shown and leaves the file as it was. True when the project was saved.
  bool SaveProject(const QString& path);

  // The file dialogs; an empty name when the user cancels. Tests put their own in place.
  std::function<QString()> askOpenPath;
  std::function<QString()> askSavePath;

  QMenu* menu() const { return menu_; }
  QMenu* recentMenu() const { return recentMenu_; }
  ReportExport* reportExport() const { return export_; }

 private:
  void OpenFromDialog();
  void SaveFromDialog();
  void OpenRecent(const QString& path);
  void FillRecentMenu();
  void NoteProject(const QString& path);
  QString DialogFolder() const;

  TForm1& form_;
  QMenu* menu_ = nullptr;
  QMenu* recentMenu_ = nullptr;
  ReportExport* export_ = nullptr;
  QString lastProject_;
};

// The project file named on the command line, if any: the first argument after the
// program's name that is not an option. Empty when there is none.
QString ProjectArgument(const QStringList& arguments);

// Opens the project named on the command line (a double-click in a file manager), once
// the window has loaded the settings file of the working directory.
void OpenProjectFromArguments(FileMenu& menu, const QStringList& arguments);
