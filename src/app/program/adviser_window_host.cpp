#include "program/adviser_window_host.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include "catalogue/catalogue_dialog.h"
#include "catalogue/catalogue_menu.h"
#include "loss_window_host.h"
#include "report_text.h"
#include "widgets/translated_text.h"
#include "widgets/window_placement.h"
#include "window/selection_codes.h"
#include "window/tform1.h"

namespace {

constexpr double kHertzPerKilohertz = 1000;

}  // namespace

AdviserWindowHost::AdviserWindowHost(TForm1* form, QMenu* menu, LossWindowHost* lossWindow)
    : QObject(form), form_(form), lossWindow_(lossWindow) {
  open_ = menu->addAction(QString());
  SetTranslatedText(open_, "AdviserWindowHost",
                    QT_TRANSLATE_NOOP("AdviserWindowHost", "Подбор сердечника…"));
  open_->setObjectName(QStringLiteral("AdviserWindowAction"));
  // None of a field's own editing keys, nor another item's.
  open_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
  // The shortcut works while the menu bar is closed, as the window's own.
  form->addAction(open_);
  connect(open_, &QAction::triggered, this, &AdviserWindowHost::Open);
}

AdviserWindowHost::~AdviserWindowHost() {
  plugin_.reset();  // the window's code lives in the plugin: gone before it is unloaded
}

QWidget* AdviserWindowHost::Window() const {
  return plugin_ ? plugin_->Window() : nullptr;
}

AdviserDesign AdviserWindowHost::CurrentDesign() const {
  AdviserDesign d;
  const SettingsValues values = form_->CurrentSettings();
  for (std::size_t i = 0; i < values.fieldTexts.size(); ++i) {
    d.design.fields[i] = values.fieldTexts[i].toStdString();
  }
  d.design.coreKind = values.coreKind;
  d.design.converterMode = values.converterMode;
  d.state = ProgramCalcState;
  return d;
}

void AdviserWindowHost::Open() {
  if (!plugin_) {
    const bool loaded = library_.Load<AdviserWindowFactory>(
        form_, open_->text(), [this](AdviserWindowFactory& factory, const Catalogue& catalogue) {
          plugin_.reset(factory.Create(form_, catalogue));
        });
    if (!loaded) return;
    plugin_->Connect([this] { return CurrentDesign(); },
                     [this](const AdvisedDesign& candidate) { Apply(candidate); });
  }
  // The frequency of the last run that got as far as its frequency line.
  if (const auto kHz = form_->LastRun().FirstFigure(ReportText::Frequency); kHz && *kHz > 0) {
    plugin_->SuggestFrequency(static_cast<double>(*kHz) * kHertzPerKilohertz);
  }
  QWidget* window = plugin_->Window();
  // Closed, it opens again centred on the main window, within the screen.
  if (!window->isVisible()) PlaceOver(window, form_, window->size());
  window->show();
  window->raise();
  window->activateWindow();
}

void AdviserWindowHost::Apply(const AdvisedDesign& candidate) {
  if (candidate.core) ApplyCore(*form_, *candidate.core);
  for (const int field : {kFieldPrimaryTurns, kFieldPrimaryStrands, kFieldSecondaryStrands,
                          kFieldAirGap, kFieldPermeability, kFieldInductionSwing}) {
    form_->SetFieldText(
        field, FieldTextShown(candidate.fields.fields[static_cast<std::size_t>(field - 1)]));
  }
  if (lossWindow_ && candidate.core && candidate.material) {
    lossWindow_->Choose(QString::fromStdString(candidate.core->name),
                        QString::fromStdString(candidate.material->name));
  }
  form_->N11Click();
  // Once the adviser is done with the key or click that applied the row, which would take
  // the activation back.
  QTimer::singleShot(0, form_, [form = form_] {
    form->raise();
    form->activateWindow();
  });
}
