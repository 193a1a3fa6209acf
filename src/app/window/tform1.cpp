/*
 * Builds the main window, connects its controls to the handlers and gives the calculation numbered
 * access to field texts, captions and report lines. Construction has a fixed order: controls,
 * connections, the attached menus, then FormCreate, which loads the settings. The selection codes
 * live outside the window, so ApplySettings only stores them and the timer's refresh changes the
 * pictures.
 */
#include "window/tform1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "advise/adviser_window_host.h"
#include "analysis_section.h"
#include "catalogue/catalogue_menu.h"
#include "files/file_menu.h"
#include "files/report_export.h"
#include "loss_window_host.h"
#include "widgets/clickable_label.h"
#include "widgets/picture_button.h"
#include "widgets/translated_text.h"
#include "window/interface_language.h"
#include "window/report_line_delegate.h"
#include "window/selection_codes.h"

// language_ starts equal to the installed language, so changeEvent retranslates only after a
// different one is installed.
TForm1::TForm1(QWidget* parent) : QMainWindow(parent), language_(InstalledLanguage()) {
  CreateControls();
  ConnectHandlers();
  // One menu after the window's own, «Файл»: the project and report commands, the
  // catalogue, the loss window and the language, so that the bar keeps room for all.
  fileMenu_ = new FileMenu(*this);
  QMenu* added = fileMenu_->menu();
  AddCatalogueMenu(*this, added);
  lossWindow_ = new LossWindowHost(this, added);
  SetTranslatedText(lossWindow_->OpenAction(), "LossWindowHost",
                    QT_TRANSLATE_NOOP("LossWindowHost", "Потери и нагрев"));
  new AdviserWindowHost(this, added);
  added->addSeparator();
  added->addMenu(LanguageMenu);
  AddFieldRoutes(*this);
  // The loss analysis follows the report in the document whenever its window holds figures,
  // in the language and separator of the report.
  fileMenu_->reportExport()->extraSections = [this] {
    std::vector<DocumentSection> sections;
    if (const std::vector<AnalysisRow> rows = lossWindow_->Rows(); !rows.empty()) {
      // Taken from lastRun_, since the window's language may have changed after the report was
      // written.
      sections.push_back(AnalysisSection(rows, lastRun_.language, lastRun_.decimalSeparator));
    }
    return sections;
  };
  // Last, because it writes the settings into the fields and may open a modal error box, whose
  // event loop already delivers timer ticks.
  FormCreate();
}

// The file menu watches the report list and reads the fields: it goes before the controls.
TForm1::~TForm1() {
  // The base class deletes the child widgets only after this body, so the list and the fields
  // still exist here.
  delete fileMenu_;
}

void TForm1::ConnectHandlers() {
  connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

  for (std::size_t i = 0; i < kCoreKinds.size(); ++i) {
    ConnectToHandler(coreItems_[i], kCoreKinds[i].handler);
  }
  for (std::size_t i = 0; i < kConverterModes.size(); ++i) {
    ConnectToHandler(modeItems_[i], kConverterModes[i].handler);
  }
  connect(N10, &QAction::triggered, this, &TForm1::N11Click);
  connect(Label17, &ClickableLabel::clicked, this, &TForm1::N11Click);

  // The pictures share one slot, which steps the code on from its current value whichever picture
  // was clicked.
  for (PictureButton* core : corePictures_) {
    connect(core, &QPushButton::clicked, this, &TForm1::K1Click);
  }
  for (PictureButton* schematic : schematics_) {
    connect(schematic, &QPushButton::clicked, this, &TForm1::k_1Click);
  }
  connect(Label16, &ClickableLabel::clicked, this, &TForm1::k_1Click);

  connect(BitBtn1, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm1::BitBtn1Click);
  connect(BitBtn3, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
  connect(BitBtn4, &QPushButton::clicked, this, &TForm1::BitBtn3Click);
}

// The slot is looked up by name at run time: N2Click becomes "1N2Click()". A wrong name still
// compiles; connect then returns false, and only a build with assertions stops there.
void TForm1::ConnectToHandler(QAction* item, const char* handler) {
  // The signature as SLOT() writes it.
  const QByteArray slot = QByteArray::number(QSLOT_CODE) + handler + "()";
  const bool connected = connect(item, SIGNAL(triggered()), this, slot.constData());
  Q_ASSERT_X(connected, "TForm1::ConnectToHandler", handler);
  Q_UNUSED(connected);
}

QLineEdit* TForm1::Field(int field) const {
  // Numbers start at 1: field 14 is fields_[13], while 0 and 15 give null, which FieldText turns
  // into an empty string.
  if (field < 1 || field > static_cast<int>(fields_.size())) return nullptr;
  return fields_[static_cast<std::size_t>(field - 1)];
}

std::string TForm1::FieldText(int field) const {
  const QLineEdit* edit = Field(field);
  return edit ? edit->text().toStdString() : std::string();
}

SettingsValues TForm1::CurrentSettings() const {
  SettingsValues values;
  for (std::size_t i = 0; i < values.fieldTexts.size(); ++i) {
    values.fieldTexts[i] = fields_[i]->text();
  }
  values.coreKind = CoreKind;
  values.converterMode = ConverterMode;
  return values;
}

void TForm1::ApplySettings(const SettingsValues& values) {
  for (std::size_t i = 0; i < values.fieldTexts.size(); ++i) {
    fields_[i]->setText(values.fieldTexts[i]);
  }
  // Stored unchecked; for a code without a table row the refresh leaves the pictures as they were.
  CoreKind = values.coreKind;
  ConverterMode = values.converterMode;
}

void TForm1::SetFieldText(int field, const QString& text) {
  if (QLineEdit* edit = Field(field)) edit->setText(text);
}

std::string TForm1::CaptionText(int label) const {
  // In the order of kCaptionLabels.
  const QLabel* const captions[] = {Label1, Label2, Label3, Label4, Label16};
  // Checks the count but not the order: a reordered table would return another label's text.
  static_assert(std::size(captions) == kCaptionCount);
  for (std::size_t i = 0; i < kCaptionCount; ++i) {
    if (kCaptionLabels[i] == label) return captions[i]->text().toStdString();
  }
  return {};
}

void TForm1::ClearReport() {
  ListBox1->clear();
}

void TForm1::AddLine(const std::string& line) {
  ListBox1->addItem(QString::fromStdString(line));
}

void TForm1::SetReportColor(ReportColor color) {
  const QColor wanted = color == ReportColor::Red ? QColor(0xFF, 0x00, 0x00) : QColor(0, 0, 0x80);
  // The cast is unchecked, so the list's delegate must be a ReportLineDelegate.
  auto* lines = static_cast<ReportLineDelegate*>(ListBox1->itemDelegate());
  if (lines->textColor() == wanted) return;
  lines->setTextColor(wanted);
  // Setting the delegate's colour triggers no repaint, so the visible rows are redrawn from here.
  ListBox1->viewport()->update();
}
