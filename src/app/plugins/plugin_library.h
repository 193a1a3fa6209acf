#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QObject;
class QPluginLoader;
class QWidget;
struct Catalogue;

// A window of the program that lives in a Qt plugin of its own, loaded the first time the
// window is opened, so that what it links (Qt Charts, the adviser) costs the program's
// start nothing. The loss window and the adviser's window are loaded alike: the library is
// looked for beside the program, then in the program's library folder, then by name in
// Qt's library paths (QT_PLUGIN_PATH among them); its instance must be of the window's
// interface (a plugin of another interface version is refused), and a window is handed the
// program's catalogue. The print module is loaded alike, without the catalogue.
class PluginLibrary {
 public:
  // `baseName`: the file is lib<baseName>.so. `folders`, when given, are where it is looked
  // for instead, in order.
  explicit PluginLibrary(QString baseName, QStringList folders = {});
  ~PluginLibrary();
  PluginLibrary(const PluginLibrary&) = delete;
  PluginLibrary& operator=(const PluginLibrary&) = delete;

  // Where the library is looked for, in order.
  QStringList Candidates() const;

  // Loads the library and hands its instance, as `Factory`, and the program's catalogue to
  // `make`. A library is looked at before it is loaded: one cut short (module_file.h) or
  // whose metadata names another build than the program's is not loaded at all. When none
  // serves (missing, unreadable, cut short, of another build or interface version, or
  // without the catalogue), a message box titled `title` over `parent` names each file
  // tried with its reason, one a line, and `make` is not called. True when `make` was.
  template <typename Factory, typename Make>
  bool Load(QWidget* parent, const QString& title, Make make) {
    return LoadInstance(parent, title, WindowNotLoaded(), Fits<Factory>,
                        [&make](QObject* instance) {
                          make(*qobject_cast<Factory*>(instance), ProgramCatalogue());
                        });
  }

  // As Load, for a module that takes no catalogue; the message begins with `heading`.
  template <typename Factory, typename Make>
  bool LoadModule(QWidget* parent, const QString& title, const QString& heading, Make make) {
    return LoadInstance(parent, title, heading, Fits<Factory>,
                        [&make](QObject* instance) { make(*qobject_cast<Factory*>(instance)); });
  }

 private:
  template <typename Factory>
  static bool Fits(QObject* instance) {
    return qobject_cast<Factory*>(instance) != nullptr;
  }
  static QString WindowNotLoaded();
  static const Catalogue& ProgramCatalogue();
  bool LoadInstance(QWidget* parent, const QString& title, const QString& heading,
                    const std::function<bool(QObject*)>& fits,
                    const std::function<void(QObject*)>& make);

  QString baseName_;
  QStringList folders_;
  std::unique_ptr<QPluginLoader> loader_;  // the one that loaded, kept while the program runs
};
