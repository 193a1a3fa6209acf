// The window's controls: positions, sizes, captions, fonts, colours, tab order and the
// initial visibility. Controls created later lie above those created earlier; the
// captions are created first so that they lie beneath every other control.
//
// The fixed texts are the window's Russian ones; tr() gives them in the installed language
// (resources/translations). Places and sizes are those of the Russian texts, and the
// English ones are worded to fit them.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <limits>

#include "converter_modes.h"
#include "core_kinds.h"
#include "widgets/clickable_label.h"
#include "widgets/picture_button.h"
#include "window/report_line_delegate.h"
#include "window/tform1.h"
#include "window/window_texts.h"

namespace {

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
// The face colour behind the "Расчет" caption, in place of the active title bar's colour,
// which a Qt palette does not carry.
const QColor kActiveCaption(0x99, 0xB4, 0xD1);

constexpr int kClientWidth = 678;
constexpr int kClientHeight = 552;
constexpr int kWrappedCaptionWidth = 121;  // "Максим. ток А" wraps its words within this

using namespace window_texts;

enum class Face { MsSansSerif, TimesNewRoman };
enum class Style { Regular, Bold, BoldItalic };

// The installed face registered for a Windows face is named first: a face that is not
// installed costs a fontconfig fallback query for every style before the substitute is
// tried, which shows in the start-up time.
QFont MakeFont(Face family, int pixelSize, Style style) {
  const QString face = family == Face::TimesNewRoman ? QStringLiteral("Times New Roman")
                                                     : QStringLiteral("MS Sans Serif");
  QFont font;
  font.setFamilies({QFont::substitute(face), face});
  font.setPixelSize(pixelSize);
  font.setBold(style != Style::Regular);
  font.setItalic(style == Style::BoldItalic);
  return font;
}

// The captions' fixed texts are all in the faces' own character sets: no fallback faces
// need to be looked up for them (that lookup costs start-up time for every face).
QFont FixedTextFont(Face family, int pixelSize, Style style) {
  QFont font = MakeFont(family, pixelSize, style);
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

// The styles of the captions, by the keys the layout gives them.
enum class CaptionKey { A, B, C, D };

struct CaptionStyle {
  QFont font;
  QColor color;
  QColor background;  // invalid: drawn on the window's face
};

const CaptionStyle& StyleOf(CaptionKey key) {
  static const CaptionStyle styles[] = {
      {FixedTextFont(Face::MsSansSerif, 16, Style::Bold), kNavy, {}},
      {FixedTextFont(Face::TimesNewRoman, 16, Style::BoldItalic), kPurple, {}},
      {FixedTextFont(Face::TimesNewRoman, 16, Style::Bold), kNavy, {}},
      {FixedTextFont(Face::TimesNewRoman, 16, Style::Bold), kMaroon, kActiveCaption},
  };
  return styles[static_cast<int>(key)];
}

// A caption's place, text at start (nullptr: empty), style and visibility at start.
struct LabelPlace {
  const char* name;
  int left, top;
  const char* caption;
  CaptionKey style;
  bool visible;
};

// A caption's text in the installed language; nullptr: empty.
QString Translated(const char* text) {
  return text ? TForm1::tr(text) : QString();
}

// A caption sizes itself to its text; the one that wraps keeps its width.
void FitCaption(QLabel* label) {
  if (label->wordWrap()) {
    label->resize(kWrappedCaptionWidth, label->heightForWidth(kWrappedCaptionWidth));
  } else {
    label->adjustSize();
  }
}

void SetFixedCaption(QLabel* label, const char* text) {
  label->setText(Translated(text));
  FitCaption(label);
}

template <typename Label = QLabel>
Label* MakeLabel(QWidget* parent, const LabelPlace& place) {
  const CaptionStyle& style = StyleOf(place.style);
  auto* label = new Label(Translated(place.caption), parent);
  label->setObjectName(QString::fromLatin1(place.name));
  label->setFont(style.font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, style.color);
  if (style.background.isValid()) {
    palette.setColor(QPalette::Window, style.background);
    label->setAutoFillBackground(true);
  }
  label->setPalette(palette);
  label->move(place.left, place.top);
  label->adjustSize();
  label->setVisible(place.visible);
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, int number, int left, int top, bool visible) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QStringLiteral("Edit%1").arg(number));
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->setGeometry(left, top, 97, 21);
  edit->setVisible(visible);
  return edit;
}

void SetTextColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

// Buttons answer Enter as well as Space while they have the focus.
QPushButton* MakeCaptionButton(QWidget* parent, const char* name, const QRect& geometry,
                               const QString& caption, const QFont& font, const QColor& color) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(true);
  button->setFont(font);
  if (color.isValid()) SetTextColor(button, QPalette::ButtonText, color);
  button->setGeometry(geometry);
  return button;
}

PictureButton* MakePictureButton(QWidget* parent, const char* name, const QRect& geometry,
                                 Picture picture, bool visible) {
  auto* button = new PictureButton(picture, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(true);
  button->setGeometry(geometry);
  button->setVisible(visible);
  return button;
}

// The captions beside the fields, in the order of creation.
struct LabelRow {
  QLabel* TForm1::*member;
  LabelPlace place;
};

using enum CaptionKey;
const LabelRow kLabels[] = {
    {&TForm1::Label1, {"Label1", 400, 48, nullptr, A, false}},
    {&TForm1::Label2, {"Label2", 400, 88, nullptr, A, false}},
    {&TForm1::Label3, {"Label3", 400, 128, nullptr, A, false}},
    {&TForm1::Label4, {"Label4", 400, 168, nullptr, A, true}},
    {&TForm1::Label5,
     {"Label5", 400, 208, QT_TRANSLATE_NOOP("TForm1", "Напряжение первички"), A, true}},
    {&TForm1::Label6,
     {"Label6", 400, 248, QT_TRANSLATE_NOOP("TForm1", "Напряжение вторички"), A, true}},
    {&TForm1::Label7,
     {"Label7", 400, 288, QT_TRANSLATE_NOOP("TForm1", "Витков первички"), A, true}},
    {&TForm1::Label8,
     {"Label8", 400, 336, QT_TRANSLATE_NOOP("TForm1", "Число жил в перв. обмотке"), A, true}},
    {&TForm1::Label9,
     {"Label9", 400, 376, QT_TRANSLATE_NOOP("TForm1", "Число жил во втор. обмотке "), A, true}},
    {&TForm1::Label10, {"Label10", 400, 416, QT_TRANSLATE_NOOP("TForm1", "Зазор"), A, true}},
    {&TForm1::Label11,
     {"Label11", 400, 456, QT_TRANSLATE_NOOP("TForm1", "Проницаемость"), A, true}},
    {&TForm1::Label12, {"Label12", 120, 296, QT_TRANSLATE_NOOP("TForm1", "Индукция dB"), A, true}},
    {&TForm1::Label13,
     {"Label13", 121, 336, QT_TRANSLATE_NOOP("TForm1", "Напр. выброса"), A, false}},
    {&TForm1::Label14,
     {"Label14", 120, 376, QT_TRANSLATE_NOOP("TForm1", "Максим. ток А"), A, true}},
    {&TForm1::Label15,
     {"Label15", 280, 16, QT_TRANSLATE_NOOP("TForm1", "Все размеры в ММ"), B, true}},
};

}  // namespace

void TForm1::CreateControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(tr(kWindowTitle));

  CreateMenu();
  QWidget* client = CreateClientArea();
  // In the order of creation: later controls lie above earlier ones.
  CreateLabels(client);
  BitBtn1 = MakeCaptionButton(client, "BitBtn1", {568, 456, 75, 25}, tr(kExit),
                              FixedTextFont(Face::TimesNewRoman, 16, Style::Bold), kRed);
  for (std::size_t i = 0; i < kCoreKinds.size(); ++i) {
    corePictures_[i] = MakePictureButton(client, kCoreKinds[i].pictureButton, {0, 0, 225, 193},
                                         kCoreKinds[i].picture, false);
  }
  NameInOrder({&TForm1::K1, &TForm1::K2, &TForm1::K3}, corePictures_);
  CreateFields(client);
  CreateResultsPanel(client);
  CreateSchematics(client);
  SetTabOrder();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(10);
  Timer1->start();

  // Placed on the screen, not centred; the client area below the menu bar is 678 x 552.
  move(328, 128);
  resize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
  BitBtn1->setFocus();
}

QWidget* TForm1::CreateClientArea() {
  // The button face, and the window's own font for the fields.
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  QPalette face = client->palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  client->setPalette(face);
  client->setAutoFillBackground(true);
  client->setFont(MakeFont(Face::MsSansSerif, 11, Style::Regular));
  setCentralWidget(client);
  return client;
}

void TForm1::CreateLabels(QWidget* client) {
  for (const LabelRow& label : kLabels) this->*label.member = MakeLabel(client, label.place);
  Label14->setWordWrap(true);
  FitCaption(Label14);
  Label16 = MakeLabel<ClickableLabel>(client, {"Label16", 8, 232, nullptr, C, true});
  Label17 = MakeLabel<ClickableLabel>(client, {"Label17", 16, 200, kCalculate, D, true});
  // Both captions answer a click; the pointer shows it.
  for (ClickableLabel* clickable : {Label16, Label17}) {
    clickable->setCursor(Qt::PointingHandCursor);
  }
}

void TForm1::RetranslateUi() {
  setWindowTitle(tr(kWindowTitle));
  for (const LabelRow& label : kLabels) {
    if (label.place.caption) SetFixedCaption(this->*label.member, label.place.caption);
  }
  SetFixedCaption(Label17, kCalculate);
  BitBtn1->setText(tr(kExit));
  BitBtn2->setText(tr(kExit));
  BitBtn3->setText(tr(kInput));
  RetranslateMenu();
  // The mode's name and the dimension captions come with the refresh.
  Timer1Timer();
}

void TForm1::CreateFields(QWidget* client) {
  const struct {
    QLineEdit* TForm1::*member;
    int left, top;
    bool visible;
  } places[] = {
      {&TForm1::Edit1, 272, 48, false},  {&TForm1::Edit2, 272, 88, false},
      {&TForm1::Edit3, 272, 128, false}, {&TForm1::Edit4, 272, 168, false},
      {&TForm1::Edit5, 272, 208, true},  {&TForm1::Edit6, 272, 248, true},
      {&TForm1::Edit7, 272, 288, true},  {&TForm1::Edit8, 272, 336, true},
      {&TForm1::Edit9, 272, 376, true},  {&TForm1::Edit10, 272, 416, true},
      {&TForm1::Edit11, 272, 456, true}, {&TForm1::Edit12, 8, 296, true},
      {&TForm1::Edit13, 8, 336, false},  {&TForm1::Edit14, 8, 376, true},
  };
  static_assert(std::size(places) == kFieldCount);
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const auto& place = places[i];
    fields_[i] = this->*place.member = MakeEdit(client, static_cast<int>(i) + 1, place.left,
                                                place.top, place.visible);
  }
}

// The results panel covers the client area but for a strip at the right and the bottom;
// its frame lines at the top and the left lie outside.
void TForm1::CreateResultsPanel(QWidget* client) {
  GroupBox1 = new QGroupBox(client);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setAutoFillBackground(true);
  GroupBox1->setGeometry(-8, -8, 673, 545);
  BitBtn2 = MakeCaptionButton(GroupBox1, "BitBtn2", {536, 408, 75, 25}, tr(kExit),
                              FixedTextFont(Face::TimesNewRoman, 16, Style::BoldItalic), kRed);
  ListBox1 = new QListWidget(GroupBox1);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(16, 16, 497, 529);
  ListBox1->setFont(MakeFont(Face::TimesNewRoman, 15, Style::Bold));
  ListBox1->setItemDelegate(new ReportLineDelegate(kNavy, ListBox1));
  ListBox1->setUniformItemSizes(true);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  SetTextColor(ListBox1, QPalette::Text, kNavy);
  BitBtn3 = MakeCaptionButton(GroupBox1, "BitBtn3", {536, 352, 105, 25}, tr(kInput),
                              FixedTextFont(Face::TimesNewRoman, 16, Style::BoldItalic), QColor());
  BitBtn4 =
      MakePictureButton(GroupBox1, "BitBtn4", {512, 152, 161, 121}, Picture::Decorative, true);
  GroupBox1->setVisible(false);
}

void TForm1::CreateSchematics(QWidget* client) {
  // The schematics lie on top of each other; 24 is created before 23.
  const QRect place(510, 20, 153, 121);
  for (std::uint8_t code : {kModeSingleEnded, kModeSingleSingle, kModeSingleTapped,
                            kModeTappedTapped, kModeTappedSingle, kModeFlyback}) {
    const ConverterModeRow* mode = FindConverterMode(code);
    schematics_[static_cast<std::size_t>(mode - kConverterModes.data())] =
        MakePictureButton(client, mode->schematicButton, place, mode->schematic, false);
  }
  NameInOrder(
      {&TForm1::k_1, &TForm1::K_21, &TForm1::K_22, &TForm1::K_23, &TForm1::K_24, &TForm1::K_3},
      schematics_);
}

void TForm1::SetTabOrder() {
  QWidget* const tabOrder[] = {BitBtn1, K1,      K2,    K3,     Edit1,  Edit2,   Edit3,
                               Edit4,   Edit5,   Edit6, Edit7,  Edit8,  BitBtn2, ListBox1,
                               BitBtn3, BitBtn4, Edit9, Edit10, Edit11, Edit12,  Edit13,
                               Edit14,  k_1,     K_21,  K_22,   K_24,   K_23,    K_3};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
    setTabOrder(tabOrder[i - 1], tabOrder[i]);
  }
}
