// The window's handlers. Selection handlers only change the codes (and hide the results
// panel); the view follows the codes at the next tick of Timer1.
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <array>
#include <exception>
#include <optional>

#include "clickable_label.h"
#include "picture_button.h"
#include "run_calculation.h"
#include "selection.h"
#include "selection_codes.h"
#include "settings_file.h"
#include "tform1.h"

namespace {

// Visibility and captions are written only when they differ, so an idle window is not
// redrawn by the refresh.
void SetShown(QWidget* widget, bool shown) {
  if (widget->isHidden() == shown) widget->setVisible(shown);
}

void SetCaption(QLabel* label, const QString& caption) {
  if (label->text() == caption) return;
  label->setText(caption);
  label->adjustSize();
}

// The refresh runs a hundred times a second for the whole run: the texts it writes are
// converted once per code, so that an idle tick allocates and converts nothing.
const QString& ModeCaption(std::uint8_t converterMode) {
  static std::array<std::optional<QString>, 256> captions;
  auto& caption = captions[converterMode];
  if (!caption) caption = QString::fromStdString(ModeName(converterMode));
  return *caption;
}

struct CoreCaptions {
  CoreView view;
  std::array<std::optional<QString>, 4> captions;  // Label1 to Label4; empty: unchanged
};

// Nothing for a core kind out of range.
const std::optional<CoreCaptions>& CoreCaptionsFor(std::uint8_t coreKind) {
  static std::array<std::optional<std::optional<CoreCaptions>>, 256> views;
  auto& entry = views[coreKind];
  if (!entry) {
    entry.emplace();
    if (const auto view = CoreViewFor(coreKind)) {
      CoreCaptions& converted = entry->emplace(CoreCaptions{*view, {}});
      for (std::size_t i = 0; i < converted.captions.size(); ++i) {
        if (view->captions[i]) converted.captions[i] = QString::fromStdString(*view->captions[i]);
      }
    }
  }
  return *entry;
}

}  // namespace

template <typename Body>
void TForm1::Guarded(Body&& body) {
  try {
    body();
  } catch (const std::exception& failure) {
    ShowFailure(QString::fromStdString(failure.what()));
  } catch (...) {
    ShowFailure(QStringLiteral("Неизвестная ошибка"));
  }
}

void TForm1::ShowFailure(const QString& message) {
  // The application's title is the program file's name.
  QMessageBox::critical(this, QCoreApplication::applicationName(), message);
}

void TForm1::FormCreate() {
  Guarded([this] {
    CoreKind = kCoreRing;
    ConverterMode = kModeSingleEnded;
    SettingsValues values;
    const LoadResult result = LoadSettings(QString::fromLatin1(kSettingsFileName), values);
    // Without a file the values are the defaults; after a failure, what was loaded before it.
    ApplySettings(values);
    if (result.error) ShowFailure(*result.error);
  });
}

void TForm1::Timer1Timer() {
  if (const auto schematic = SchematicFor(ConverterMode)) {
    const PictureButton* shown = nullptr;
    switch (*schematic) {
      case Schematic::Mode1:
        shown = k_1;
        break;
      case Schematic::Mode21:
        shown = K_21;
        break;
      case Schematic::Mode22:
        shown = K_22;
        break;
      case Schematic::Mode23:
        shown = K_23;
        break;
      case Schematic::Mode24:
        shown = K_24;
        break;
      case Schematic::Mode3:
        shown = K_3;
        break;
    }
    for (PictureButton* button : {k_1, K_21, K_22, K_23, K_24, K_3}) {
      SetShown(button, button == shown);
    }
  }

  SetCaption(Label16, ModeCaption(ConverterMode));

  if (const auto& core = CoreCaptionsFor(CoreKind)) {
    SetShown(K1, core->view.picture == CorePicture::Ring);
    SetShown(K2, core->view.picture == CorePicture::ECore);
    SetShown(K3, core->view.picture == CorePicture::UCore);
    for (QWidget* shown : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(Label1),
                           static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Label2),
                           static_cast<QWidget*>(Edit3), static_cast<QWidget*>(Label3)}) {
      SetShown(shown, true);
    }
    SetShown(Edit4, core->view.showFourthDimension);
    SetShown(Label4, core->view.showFourthDimension);
    QLabel* const captions[4] = {Label1, Label2, Label3, Label4};
    for (std::size_t i = 0; i < 4; ++i) {
      if (core->captions[i]) SetCaption(captions[i], *core->captions[i]);
    }
  }

  const bool spike = ShowsSpikeVoltage(ConverterMode);
  SetShown(Edit13, spike);
  SetShown(Label13, spike);
}

void TForm1::SelectCore(std::uint8_t coreKind) {
  GroupBox1->setVisible(false);
  CoreKind = coreKind;
}

void TForm1::SelectConverter(std::uint8_t converterMode) {
  GroupBox1->setVisible(false);
  ConverterMode = converterMode;
}

void TForm1::N2Click() {
  SelectCore(kCoreRing);
}
void TForm1::N3Click() {
  SelectCore(kCoreE);
}
void TForm1::N4Click() {
  SelectCore(kCoreU);
}

void TForm1::N9Click() {
  SelectConverter(kModeSingleEnded);
}
void TForm1::N13Click() {
  SelectConverter(kModeSingleSingle);
}
void TForm1::N6Click() {
  SelectConverter(kModeSingleTapped);
}
void TForm1::N14Click() {
  SelectConverter(kModeTappedSingle);
}
void TForm1::N7Click() {
  SelectConverter(kModeTappedTapped);
}
void TForm1::N12Click() {
  SelectConverter(kModeFlyback);
}

void TForm1::K1Click() {
  CoreKind = StepCoreKind(CoreKind);
}

void TForm1::k_1Click() {
  GroupBox1->setVisible(false);
  ConverterMode = StepConverterMode(ConverterMode);
}

void TForm1::N11Click() {
  Guarded([this] {
    const std::string separator = QLocale().decimalPoint().toStdString();
    RunCalculation(*this, CoreKind, ConverterMode, ProgramCalcState, separator);
  });
}

void TForm1::BitBtn1Click() {
  Guarded([this] {
    if (const auto error =
            SaveSettings(QString::fromLatin1(kSettingsFileName), CurrentSettings())) {
      ShowFailure(*error);
      return;
    }
    close();
  });
}

void TForm1::BitBtn3Click() {
  GroupBox1->setVisible(false);
}
