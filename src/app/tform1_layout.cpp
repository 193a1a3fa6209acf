// The window's controls: positions, sizes, captions, fonts, colours, tab order and the
// initial visibility. Controls created later lie above those created earlier; the
// captions are created first so that they lie beneath every other control.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <limits>

#include "clickable_label.h"
#include "converter_modes.h"
#include "core_kinds.h"
#include "picture_button.h"
#include "tform1.h"

namespace {

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kPurple(0x80, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);
// The face colour behind the "Расчет" caption, in place of the active title bar's colour,
// which a Qt palette does not carry.
const QColor kActiveCaption(0x99, 0xB4, 0xD1);

// The client area alone: CreateControls adds the menu bar's height to it when it sizes the window.
constexpr int kClientWidth = 678;
constexpr int kClientHeight = 552;
constexpr int kReportLineHeight = 17;

// The installed face registered for a Windows face is named first: a face that is not
// installed costs a fontconfig fallback query for every style before the substitute is
// tried, which shows in the start-up time.
QFont MakeFont(const char* family, int pixelSize, bool bold, bool italic) {
  // QFont::substitute gives the first registered substitute, or the name itself when there is
  // none. With the substitutions registered, "Times New Roman" becomes {"Liberation Serif", "Times
  // New Roman"}, so registration has to come before the first font is made.
  const QString face = QString::fromLatin1(family);
  QFont font;
  font.setFamilies({QFont::substitute(face), face});
  // Pixels rather than points, since the controls are placed at fixed pixel positions and text
  // that grew with the screen's DPI would run into its neighbours.
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

// The captions' fixed texts are all in the faces' own character sets: no fallback faces
// need to be looked up for them (that lookup costs start-up time for every face).
QFont FixedTextFont(QFont font) {
  // A character the face lacks would show as a missing-glyph box, so this is not applied to the
  // fonts of the fields and of the report list, whose text is not fixed here.
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

// The fonts of the captions.
struct CaptionStyle {
  QFont font;
  QColor color;
  QColor background;  // invalid: drawn on the window's face
};

// The styles are function-local statics, built on first use: a QFont needs the application object
// and the registered substitutions, neither of which exists while namespace-scope objects are
// being constructed.
const CaptionStyle& StyleA() {
  static const CaptionStyle style{
      FixedTextFont(MakeFont("MS Sans Serif", 16, true, false)), kNavy, {}};
  return style;
}
const CaptionStyle& StyleB() {
  static const CaptionStyle style{
      FixedTextFont(MakeFont("Times New Roman", 16, true, true)), kPurple, {}};
  return style;
}
const CaptionStyle& StyleC() {
  static const CaptionStyle style{
      FixedTextFont(MakeFont("Times New Roman", 16, true, false)), kNavy, {}};
  return style;
}
const CaptionStyle& StyleD() {
  static const CaptionStyle style{FixedTextFont(MakeFont("Times New Roman", 16, true, false)),
                                  kMaroon, kActiveCaption};
  return style;
}

// The Label parameter lets Label16 and Label17 be clickable while sharing this set-up. The label
// is sized once, to the caption given here. Labels made with an empty caption are not in a layout
// and do not grow when text is set, so whoever fills them must resize them too.
template <typename Label = QLabel>
Label* MakeLabel(QWidget* parent, const char* name, int left, int top, const QString& caption,
                 const CaptionStyle& style, bool visible) {
  auto* label = new Label(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(style.font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, style.color);
  // Without a background of its own the label stays unfilled, and the client area's face shows
  // through.
  if (style.background.isValid()) {
    palette.setColor(QPalette::Window, style.background);
    label->setAutoFillBackground(true);
  }
  label->setPalette(palette);
  label->move(left, top);
  // Measured with the label's current font, so setFont has to come first.
  label->adjustSize();
  label->setVisible(visible);
  return label;
}

QLineEdit* MakeEdit(QWidget* parent, int number, int left, int top, bool visible) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QStringLiteral("Edit%1").arg(number));
  // QLineEdit stops at 32767 characters by default and would cut longer input short.
  edit->setMaxLength(std::numeric_limits<int>::max());
  edit->setGeometry(left, top, 97, 21);
  edit->setVisible(visible);
  return edit;
}

// The role depends on the widget: ButtonText for push buttons, Text for the list. The palette is
// copied, changed and set back, which leaves its other colours as they were.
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
  // An invalid colour, as BitBtn3 passes, keeps the palette's own text colour.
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

// One report line a row, each row 17 pixels high.
class ReportLineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The width still comes from the base class; only the height is fixed, whatever the font would
  // ask for.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(kReportLineHeight);
    return size;
  }
};

}  // namespace

// Fills the menu from the two tables, then points the named members at the same actions. It must
// run before the window is sized, because the menu bar's height depends on its contents.
void TForm1::CreateMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  MainMenu1->setNativeMenuBar(false);

  // The owner is a plain QWidget so that one helper serves both the menu bar and a menu. addAction
  // does not take ownership; the form is the action's parent and deletes it.
  auto addItem = [this](QWidget* owner, const char* name, const QString& caption) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    owner->addAction(action);
    return action;
  };
  auto addMenu = [this](const char* name, const QString& caption) {
    auto* menu = new QMenu(caption, MainMenu1);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    MainMenu1->addMenu(menu);
    return menu;
  };

  N1 = addMenu("N1", QStringLiteral("Вид магнитопровода"));
  for (std::size_t i = 0; i < kCoreKinds.size(); ++i) {
    coreItems_[i] = addItem(N1, kCoreKinds[i].menuItem, QString::fromUtf8(kCoreKinds[i].caption));
  }
  // The double-ended variants share a submenu, which stands where the first of them does.
  for (std::size_t i = 0; i < kConverterModes.size(); ++i) {
    const ConverterModeRow& mode = kConverterModes[i];
    QWidget* owner = MainMenu1;
    if (mode.place == MenuPlace::ForwardSubmenu) {
      // Created when the first submenu row is met and reused for later ones, so N5 has to be null
      // on entry.
      if (!N5) N5 = addMenu("N5", QStringLiteral("Прямоходовой"));
      owner = N5;
    }
    modeItems_[i] = addItem(owner, mode.menuItem, QString::fromUtf8(mode.menuCaption));
  }
  N10 = addItem(MainMenu1, "N10", QStringLiteral("Расчет"));

  // These names are bound by position: reordering the rows of kCoreKinds or kConverterModes would
  // silently point them at other items.
  N2 = coreItems_[0];
  N3 = coreItems_[1];
  N4 = coreItems_[2];
  N11 = modeItems_[0];
  N13 = modeItems_[1];
  N6 = modeItems_[2];
  N14 = modeItems_[3];
  N7 = modeItems_[4];
  N12 = modeItems_[5];
}

// Creation order is stacking order among the client area's children: captions, core pictures,
// fields, the results panel, then the schematics. A schematic left visible would therefore show on
// top of the results panel.
void TForm1::CreateControls() {
  setObjectName(QStringLiteral("Form1"));
  // CustomizeWindowHint switches off the default decorations and only the title bar is asked back,
  // so no close, minimise or maximise button is requested.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QStringLiteral("Расчет обмоток от vusko"));

  CreateMenu();

  // The client area: button face, the window's own font for the fields.
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  QPalette face = client->palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  client->setPalette(face);
  client->setAutoFillBackground(true);
  // Children without a font of their own, such as the fields, inherit this one.
  client->setFont(MakeFont("MS Sans Serif", 11, false, false));
  setCentralWidget(client);

  // Captions 1 to 11 share their tops with the fields of the same number: Edit1 spans x 272 to 369
  // at y 48, and Label1 starts at x 400 on the same y. Captions 12 to 14 stand beside the
  // left-hand fields in the same way.
  Label1 = MakeLabel(client, "Label1", 400, 48, {}, StyleA(), false);
  Label2 = MakeLabel(client, "Label2", 400, 88, {}, StyleA(), false);
  Label3 = MakeLabel(client, "Label3", 400, 128, {}, StyleA(), false);
  Label4 = MakeLabel(client, "Label4", 400, 168, {}, StyleA(), true);
  Label5 =
      MakeLabel(client, "Label5", 400, 208, QStringLiteral("Напряжение первички"), StyleA(), true);
  Label6 =
      MakeLabel(client, "Label6", 400, 248, QStringLiteral("Напряжение вторички"), StyleA(), true);
  Label7 = MakeLabel(client, "Label7", 400, 288, QStringLiteral("Витков первички"), StyleA(), true);
  Label8 = MakeLabel(client, "Label8", 400, 336, QStringLiteral("Число жил в перв. обмотке"),
                     StyleA(), true);
  Label9 = MakeLabel(client, "Label9", 400, 376, QStringLiteral("Число жил во втор. обмотке "),
                     StyleA(), true);
  Label10 = MakeLabel(client, "Label10", 400, 416, QStringLiteral("Зазор"), StyleA(), true);
  Label11 = MakeLabel(client, "Label11", 400, 456, QStringLiteral("Проницаемость"), StyleA(), true);
  Label12 = MakeLabel(client, "Label12", 120, 296, QStringLiteral("Индукция dB"), StyleA(), true);
  Label13 =
      MakeLabel(client, "Label13", 121, 336, QStringLiteral("Напр. выброса"), StyleA(), false);
  Label14 = MakeLabel(client, "Label14", 120, 376, QStringLiteral("Максим. ток А"), StyleA(), true);
  Label14->setWordWrap(true);
  // adjustSize has already run without wrapping, so the height is worked out again for 121 pixels.
  // The label then ends at x 241, clear of the fields that start at 272.
  Label14->resize(121, Label14->heightForWidth(121));
  Label15 =
      MakeLabel(client, "Label15", 280, 16, QStringLiteral("Все размеры в ММ"), StyleB(), true);
  Label16 = MakeLabel<ClickableLabel>(client, "Label16", 8, 232, {}, StyleC(), true);
  Label17 = MakeLabel<ClickableLabel>(client, "Label17", 16, 200, QStringLiteral("Расчет"),
                                      StyleD(), true);

  BitBtn1 = MakeCaptionButton(client, "BitBtn1", {568, 456, 75, 25}, QStringLiteral("Выход"),
                              FixedTextFont(MakeFont("Times New Roman", 16, true, false)), kRed);
  for (std::size_t i = 0; i < kCoreKinds.size(); ++i) {
    // The core pictures share one place and all start hidden.
    corePictures_[i] = MakePictureButton(client, kCoreKinds[i].pictureButton, {0, 0, 225, 193},
                                         kCoreKinds[i].picture, false);
  }
  K1 = corePictures_[0];
  K2 = corePictures_[1];
  K3 = corePictures_[2];

  // Row i places the field named Edit(i + 1): row 0 is Edit1, and row 12, hidden at first, is
  // Edit13.
  const struct {
    int left, top;
    bool visible;
  } fieldPlaces[14] = {{272, 48, false}, {272, 88, false}, {272, 128, false}, {272, 168, false},
                       {272, 208, true}, {272, 248, true}, {272, 288, true},  {272, 336, true},
                       {272, 376, true}, {272, 416, true}, {272, 456, true},  {8, 296, true},
                       {8, 336, false},  {8, 376, true}};
  for (int i = 0; i < 14; ++i) {
    fields_[i] =
        MakeEdit(client, i + 1, fieldPlaces[i].left, fieldPlaces[i].top, fieldPlaces[i].visible);
  }
  Edit1 = fields_[0];
  Edit2 = fields_[1];
  Edit3 = fields_[2];
  Edit4 = fields_[3];
  Edit5 = fields_[4];
  Edit6 = fields_[5];
  Edit7 = fields_[6];
  Edit8 = fields_[7];
  Edit9 = fields_[8];
  Edit10 = fields_[9];
  Edit11 = fields_[10];
  Edit12 = fields_[11];
  Edit13 = fields_[12];
  Edit14 = fields_[13];

  // The results panel covers the client area but for a strip at the right and the bottom;
  // its frame lines at the top and the left lie outside.
  GroupBox1 = new QGroupBox(client);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  // Filled, so that the controls beneath do not show through while the panel is up.
  GroupBox1->setAutoFillBackground(true);
  // From -8 the panel reaches x 665 and y 537, leaving 13 pixels at the right and 15 at the
  // bottom. Its children use its own coordinates: the list at (16, 16) appears at (8, 8) in the
  // client area.
  GroupBox1->setGeometry(-8, -8, 673, 545);
  BitBtn2 = MakeCaptionButton(GroupBox1, "BitBtn2", {536, 408, 75, 25}, QStringLiteral("Выход"),
                              FixedTextFont(MakeFont("Times New Roman", 16, true, true)), kRed);
  ListBox1 = new QListWidget(GroupBox1);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(16, 16, 497, 529);
  ListBox1->setFont(MakeFont("Times New Roman", 15, true, false));
  // The view does not take ownership of a delegate, so the list is made its parent.
  ListBox1->setItemDelegate(new ReportLineDelegate(ListBox1));
  // Sound only because the delegate gives every row the same height; the view can then skip
  // measuring each row.
  ListBox1->setUniformItemSizes(true);
  ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  SetTextColor(ListBox1, QPalette::Text, kNavy);
  BitBtn3 =
      MakeCaptionButton(GroupBox1, "BitBtn3", {536, 352, 105, 25}, QStringLiteral("Ввод данных"),
                        FixedTextFont(MakeFont("Times New Roman", 16, true, true)), QColor());
  BitBtn4 =
      MakePictureButton(GroupBox1, "BitBtn4", {512, 152, 161, 121}, Picture::Decorative, true);
  // Hiding the panel hides its children with it, and they reappear when it is shown.
  GroupBox1->setVisible(false);

  // The schematics lie on top of each other; 24 is created before 23.
  const QRect schematicPlace(510, 20, 153, 121);
  for (std::uint8_t code : {kModeSingleEnded, kModeSingleSingle, kModeSingleTapped,
                            kModeTappedTapped, kModeTappedSingle, kModeFlyback}) {
    // The result is used unchecked, so every code listed above needs a row in kConverterModes.
    const ConverterModeRow* mode = FindConverterMode(code);
    // The row's offset in the table is the index, so schematics_ follows the table's order
    // although the buttons are created in another.
    schematics_[static_cast<std::size_t>(mode - kConverterModes.data())] =
        MakePictureButton(client, mode->schematicButton, schematicPlace, mode->schematic, false);
  }
  k_1 = schematics_[0];
  K_21 = schematics_[1];
  K_22 = schematics_[2];
  K_23 = schematics_[3];
  K_24 = schematics_[4];
  K_3 = schematics_[5];

  // Tab skips hidden controls, so one chain serves both the input view and the results panel. K_24
  // comes before K_23 here.
  QWidget* const tabOrder[] = {BitBtn1, K1,      K2,    K3,     Edit1,  Edit2,   Edit3,
                               Edit4,   Edit5,   Edit6, Edit7,  Edit8,  BitBtn2, ListBox1,
                               BitBtn3, BitBtn4, Edit9, Edit10, Edit11, Edit12,  Edit13,
                               Edit14,  k_1,     K_21,  K_22,   K_24,   K_23,    K_3};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) {
    // Each call puts the second widget right after the first, so the pairs have to be linked from
    // front to back.
    setTabOrder(tabOrder[i - 1], tabOrder[i]);
  }

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(10);
  // Ticks arrive only once the event loop runs, so none can interrupt the rest of this set-up.
  Timer1->start();

  // Placed on the screen, not centred; the client area below the menu bar is 678 x 552.
  move(328, 128);
  // A main window's size includes its menu bar. The size hint is used because the bar has not been
  // laid out yet.
  resize(kClientWidth, kClientHeight + MainMenu1->sizeHint().height());
  BitBtn1->setFocus();
}
