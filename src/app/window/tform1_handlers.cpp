// The window's handlers. Selection handlers only change the codes (and hide the results
// panel); the view follows the codes at the next tick of Timer1.
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <array>
#include <exception>
#include <iterator>
#include <map>
#include <optional>

#include "calc_error.h"
#include "mode_fields.h"
#include "run_calculation.h"
#include "selection.h"
#include "settings_file.h"
#include "settings_messages.h"
#include "widgets/clickable_label.h"
#include "widgets/message_text.h"
#include "widgets/picture_button.h"
#include "window/selection_codes.h"
#include "window/tform1.h"
#include "window/window_texts.h"

namespace {

// Visibility and captions are written only when they differ, so an idle window is not
// redrawn by the refresh.
void SetShown(QWidget* widget, bool shown) {
  if (widget->isHidden() == shown) widget->setVisible(shown);
}

void SetCaption(QLabel* label, const QString& caption) {
  if (label->text() == caption) return;
  label->setText(caption);
  // A caption that wraps its words keeps its width.
  if (label->wordWrap()) {
    label->resize(label->width(), label->heightForWidth(label->width()));
  } else {
    label->adjustSize();
  }
}

// The refresh runs a hundred times a second for the whole run: the texts it writes are
// converted once per code and language, so that an idle tick allocates and converts nothing.
const QString& ModeCaption(std::uint8_t converterMode, Language language) {
  static std::array<std::array<std::optional<QString>, 256>, kLanguageCount> captions;
  auto& caption = captions[static_cast<std::size_t>(language)][converterMode];
  if (!caption) caption = QString::fromStdString(ModeName(converterMode, language));
  return *caption;
}

// The caption and tooltip of a field whose meaning the mode changes, converted once.
struct FieldTexts {
  QString caption;
  QString tooltip;
};
const FieldTexts& ModeFieldTexts(const ModeFieldWording& wording, Language language) {
  static std::map<std::pair<const ModeFieldWording*, Language>, FieldTexts> texts;
  const auto [shown, added] = texts.try_emplace({&wording, language});
  if (added) {
    shown->second = FieldTexts{QString::fromUtf8(wording.caption.In(language)),
                               QString::fromUtf8(wording.tooltip.In(language))};
  }
  return shown->second;
}

void SetToolTip(QWidget* widget, const QString& tip) {
  if (widget->toolTip() != tip) widget->setToolTip(tip);
}

// Captions of Label1 to Label4 for a core kind in range; empty: left as it is.
using DimensionCaptions = std::array<std::optional<QString>, 4>;

const DimensionCaptions& DimensionCaptionsOf(const CoreKindRow& core, Language language) {
  static const auto converted = [] {
    std::array<std::array<DimensionCaptions, kCoreKinds.size()>, kLanguageCount> all;
    for (std::size_t lang = 0; lang < kLanguageCount; ++lang) {
      for (std::size_t row = 0; row < kCoreKinds.size(); ++row) {
        for (std::size_t i = 0; i < all[lang][row].size(); ++i) {
          const Wording& caption = kCoreKinds[row].dimensionCaptions[i];
          if (caption.IsSet()) {
            all[lang][row][i] = QString::fromUtf8(caption.In(static_cast<Language>(lang)));
          }
        }
      }
    }
    return all;
  }();
  return converted[static_cast<std::size_t>(language)]
                  [static_cast<std::size_t>(&core - kCoreKinds.data())];
}

QString SettingsFileName() {
  return QString::fromLatin1(kSettingsFileName);
}

}  // namespace

template <typename Body>
void TForm1::Guarded(Body&& body) {
  try {
    body();
  } catch (const CalcError& failure) {
    ShowFailure(QString::fromStdString(failure.message()));
  } catch (const std::exception& failure) {
    ShowFailure(QString::fromStdString(failure.what()));
  } catch (...) {
    ShowFailure(tr(window_texts::kUnknownFailure));
  }
}

void TForm1::ShowFailure(const QString& message) {
  ShowMessageBox(MessageBoxText(message));
}

void TForm1::ShowFailure(const QString& own, const QStringList& outside) {
  ShowMessageBox(MessageBoxText(own, outside));
}

void TForm1::ShowMessageBox(const QString& shown) {
  // The application's title is the program file's name. The text is plain: a field text
  // that looks like markup is shown as typed.
  QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), shown,
                  QMessageBox::Ok, this);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void TForm1::FormCreate() {
  Guarded([this] {
    CoreKind = kCoreRing;
    ConverterMode = kModeSingleEnded;
    SettingsValues values;
    const LoadResult result = LoadSettings(SettingsFileName(), values, kLargestSettingsFile);
    // Without a file the values are the defaults; after a failure, what was loaded before it.
    ApplySettings(values);
    // A file that did not load whole is kept: the first save keeps it as a backup.
    backUpSettings_ = result.backUpBeforeSave;
    if (result.error) {
      const QString note =
          backUpSettings_ ? BackupNote(SettingsBackupName(SettingsFileName())) : QString();
      ShowFailure(*result.error + note);
    }
  });
}

void TForm1::Timer1Timer() {
  if (const ConverterModeRow* mode = FindConverterMode(ConverterMode)) {
    for (std::size_t i = 0; i < schematics_.size(); ++i) {
      SetShown(schematics_[i], &kConverterModes[i] == mode);
    }
  }

  SetCaption(Label16, ModeCaption(ConverterMode, language_));

  // The induction field, a swing or a peak, and the current field, the primary's or the
  // input's, by the mode.
  const std::pair<QLabel*, QLineEdit*> modeFields[] = {{Label12, Edit12}, {Label14, Edit14}};
  const ModeFieldWording* wordings[] = {&FluxFieldOf(ConverterMode),
                                        &CurrentFieldOf(ConverterMode)};
  for (std::size_t i = 0; i < std::size(modeFields); ++i) {
    const FieldTexts& texts = ModeFieldTexts(*wordings[i], language_);
    SetCaption(modeFields[i].first, texts.caption);
    SetToolTip(modeFields[i].first, texts.tooltip);
    SetToolTip(modeFields[i].second, texts.tooltip);
  }

  if (const CoreKindRow* core = FindCoreKind(CoreKind)) {
    for (std::size_t i = 0; i < corePictures_.size(); ++i) {
      SetShown(corePictures_[i], &kCoreKinds[i] == core);
    }
    QLabel* const captions[4] = {Label1, Label2, Label3, Label4};
    for (int dimension = kFieldDimension1; dimension <= kFieldDimension4; ++dimension) {
      const bool shown = dimension < kFieldDimension4 || core->fourthDimensionShown;
      SetShown(Field(dimension), shown);
      SetShown(captions[dimension - 1], shown);
    }
    const DimensionCaptions& texts = DimensionCaptionsOf(*core, language_);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      if (texts[i]) SetCaption(captions[i], *texts[i]);
    }
  }

  const bool spike = ShowsSpikeVoltage(ConverterMode);
  SetShown(Edit13, spike);
  SetShown(Label13, spike);
}

void TForm1::SelectCore(std::uint8_t coreKind) {
  HideResults();
  CoreKind = coreKind;
}

void TForm1::SelectConverter(std::uint8_t converterMode) {
  HideResults();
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
  HideResults();
  ConverterMode = StepConverterMode(ConverterMode);
}

void TForm1::N11Click() {
  const CalcState before = ProgramCalcState;
  Guarded([this] {
    // Russian numbers take the separator of the user's settings; English ones the point
    // an English reader expects, whatever the settings.
    const std::string separator =
        language_ == Language::English ? std::string(".") : QLocale().decimalPoint().toStdString();
    RunCalculation(*this, CoreKind, ConverterMode, ProgramCalcState, lastRun_, separator,
                   language_);
  });
  // A new report is read from its first line, whatever the last one was scrolled to.
  ListBox1->scrollToTop();
  emit Calculated(before, ProgramCalcState, lastRun_);
}

void TForm1::BitBtn1Click() {
  Guarded([this] {
    if (backUpSettings_) {
      if (const auto error = BackUpSettings(SettingsFileName()).error) {
        ShowFailure(*error);
        return;
      }
      backUpSettings_ = false;
    }
    if (const auto error = SaveSettings(SettingsFileName(), CurrentSettings())) {
      ShowFailure(*error);
      return;
    }
    close();
  });
}

void TForm1::BitBtn3Click() {
  HideResults();
}
