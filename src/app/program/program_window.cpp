#include "program/program_window.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "catalogue/catalogue_menu.h"
#include "files/file_menu.h"
#include "files/report_export.h"
#include "loss_window_host.h"
#include "program/adviser_window_host.h"
#include "widgets/translated_text.h"

namespace {

// The keys of «Файл» and its submenus work in every window of the program, the loss
// window's and the adviser's too, as long as no dialog holds the program. Copying stays
// the focused window's own.
void KeysInEveryWindow(QMenu* menu) {
  for (QAction* action : menu->actions()) {
    if (QMenu* submenu = action->menu()) {
      KeysInEveryWindow(submenu);
    } else if (!action->shortcut().isEmpty() && action->shortcut() != QKeySequence::Copy) {
      action->setShortcutContext(Qt::ApplicationShortcut);
    }
  }
}

}  // namespace

ProgramWindow::ProgramWindow(QWidget* parent) : TForm1(parent) {
  // One menu after the window's own, «Файл»: the project and report commands, the
  // catalogue, the loss window and the language, so that the bar keeps room for all.
  fileMenu_ = new FileMenu(*this, MainMenu1);
  QMenu* added = fileMenu_->menu();
  AddCatalogueMenu(*this, added);
  lossWindow_ = new LossWindowHost(this, added);
  SetTranslatedText(lossWindow_->OpenAction(), "LossWindowHost",
                    QT_TRANSLATE_NOOP("LossWindowHost", "Потери и нагрев"));
  connect(this, &TForm1::Calculated, lossWindow_, &LossWindowHost::Calculated);
  new AdviserWindowHost(this, added, lossWindow_);
  added->addSeparator();
  added->addMenu(LanguageMenu);
  KeysInEveryWindow(added);
  AddFieldRoutes(*this);
  // The loss analysis is saved and printed with the report whenever its window holds
  // figures, in the language and separator of the report.
  fileMenu_->reportExport()->analysisRows = [this] { return lossWindow_->Rows(); };
}

// The file menu watches the report and reads the fields: it goes before the controls.
ProgramWindow::~ProgramWindow() {
  delete fileMenu_;
}
