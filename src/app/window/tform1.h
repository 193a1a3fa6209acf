#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointer>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "calc_state.h"
#include "calc_view.h"
#include "converter_modes.h"
#include "core_kinds.h"
#include "language.h"
#include "run_record.h"
#include "settings_file.h"

class ClickableLabel;
class PictureButton;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class QWidget;

// The main window: the input fields with their captions, the core pictures and schematics,
// the menu, and the results panel with the report. Its handlers change the selection
// codes, run the calculation and load and save the settings file; the view follows the
// codes through the 10 ms refresh. A failure that leaves a handler is shown in an error
// message box and the program goes on. The window knows nothing of the commands added after
// its own menus; whoever builds it attaches them through the calls and signals below.
class TForm1 : public QMainWindow, public CalcView {
  Q_OBJECT

 public:
  // Creates every control, starts the timer and runs FormCreate; the window is not shown.
  // Its texts are in the language installed (interface_language.h).
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // CalcView: the window as the calculation sees it.
  std::string FieldText(int field) const override;
  std::string CaptionText(int label) const override;
  void ShowResults() override;
  void ClearReport() override;
  void AddLine(const std::string& line) override;
  void SetReportColor(ReportColor color) override;

  // The field texts and both selection codes, as the settings file holds them.
  SettingsValues CurrentSettings() const;
  // Sets the fields and both codes; the view follows at the next tick.
  void ApplySettings(const SettingsValues& values);
  // Sets the text of Edit1 to Edit14 by number; another number changes nothing.
  void SetFieldText(int field, const QString& text);
  // Hides the results panel and gives the focus back to the control that had it before
  // the panel was shown.
  void HideResults();
  // Shows a failure in an error message box titled with the application's title: a
  // message of unknown making every character visible (MessageBoxText), one in the
  // program's own words with its line breaks and the outside texts `outside` made visible.
  void ShowFailure(const QString& message);
  void ShowFailure(const QString& own, const QStringList& outside);
  // The last calculation run as data: the model of the report the list shows.
  const RunRecord& LastRun() const { return lastRun_; }

  // A command of a field's context menu, after the field's own editing commands.
  struct FieldCommand {
    QString name;                      // the item's object name
    std::function<QString()> caption;  // in the language of the moment the menu opens
    std::function<void()> run;
  };
  // Adds the command to the context menu of Edit1 to Edit14 by number.
  void AddFieldCommand(int field, FieldCommand command);
  // Lets the report be copied: several lines may be selected (a plain click still selects
  // one), the report asks for its context menu and Ctrl+C in it asks for a copy, through
  // the signals below.
  void OfferReportCommands();
  // The rows of the report that are selected, in order.
  std::vector<std::size_t> SelectedReportRows() const;

  // Controls, in the order of creation within each group.
  QMenuBar* MainMenu1 = nullptr;
  QMenu* N1 = nullptr;
  QAction* N2 = nullptr;
  QAction* N3 = nullptr;
  QAction* N4 = nullptr;
  QAction* N11 = nullptr;
  QMenu* N5 = nullptr;
  QAction* N13 = nullptr;
  QAction* N6 = nullptr;
  QAction* N14 = nullptr;
  QAction* N7 = nullptr;
  QAction* N12 = nullptr;
  QAction* N10 = nullptr;
  // "Язык / Language", after the menus above: the window's language, at once and remembered.
  QMenu* LanguageMenu = nullptr;
  QAction* LanguageRussian = nullptr;
  QAction* LanguageEnglish = nullptr;

  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label11 = nullptr;
  QLabel* Label12 = nullptr;
  QLabel* Label13 = nullptr;
  QLabel* Label14 = nullptr;
  QLabel* Label15 = nullptr;
  ClickableLabel* Label16 = nullptr;
  ClickableLabel* Label17 = nullptr;

  QPushButton* BitBtn1 = nullptr;
  PictureButton* K1 = nullptr;
  PictureButton* K2 = nullptr;
  PictureButton* K3 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QLineEdit* Edit3 = nullptr;
  QLineEdit* Edit4 = nullptr;
  QLineEdit* Edit5 = nullptr;
  QLineEdit* Edit6 = nullptr;
  QLineEdit* Edit7 = nullptr;
  QLineEdit* Edit8 = nullptr;
  QLineEdit* Edit9 = nullptr;
  QLineEdit* Edit10 = nullptr;
  QLineEdit* Edit11 = nullptr;
  QLineEdit* Edit12 = nullptr;
  QLineEdit* Edit13 = nullptr;
  QLineEdit* Edit14 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QPushButton* BitBtn2 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QPushButton* BitBtn3 = nullptr;
  PictureButton* BitBtn4 = nullptr;
  PictureButton* k_1 = nullptr;
  PictureButton* K_21 = nullptr;
  PictureButton* K_22 = nullptr;
  PictureButton* K_24 = nullptr;
  PictureButton* K_23 = nullptr;
  PictureButton* K_3 = nullptr;

  QTimer* Timer1 = nullptr;

 public slots:
  void FormCreate();
  void Timer1Timer();
  void N2Click();
  void N3Click();
  void N4Click();
  void N9Click();
  void N13Click();
  void N6Click();
  void N14Click();
  void N7Click();
  void N12Click();
  void K1Click();
  void k_1Click();
  void N11Click();
  void BitBtn1Click();
  void BitBtn3Click();
  // Remembers the choice and installs the language; the window follows at the
  // LanguageChange event. A report already shown keeps its language until the next run.
  void SetInterfaceLanguage(Language language);

 signals:
  // After every run of the calculation, whether it completed or not: the state as it was
  // before the run and as the run left it, and the run's record.
  void Calculated(const CalcState& before, const CalcState& after, const RunRecord& record);
  // The report's context menu is asked for at that point of the screen.
  void ReportMenuRequested(const QPoint& globalPosition);
  // Ctrl+C in the report: the selected lines, or all of them when none is selected.
  void ReportCopyRequested();

 protected:
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  // While the results panel is shown, Tab goes round the controls that can be seen.
  bool focusNextPrevChild(bool next) override;

 private:
  void CreateControls();
  void CreateMenu();
  QWidget* CreateClientArea();
  void CreateLabels(QWidget* client);
  void CreateFields(QWidget* client);
  void CreateResultsPanel(QWidget* client);
  void CreateSchematics(QWidget* client);
  void SetTabOrder();
  void ConnectHandlers();
  // Every text of the window and its menu in the current language.
  void RetranslateUi();
  void RetranslateMenu();

  // Points the named members at the controls made from a code table, in its order.
  template <typename Control, std::size_t N>
  void NameInOrder(Control* TForm1::*const (&names)[N], const std::array<Control*, N>& controls) {
    for (std::size_t i = 0; i < N; ++i) this->*names[i] = controls[i];
  }
  // Connects a menu item to the slot of the window that a code table names.
  void ConnectToHandler(QAction* item, const char* handler);
  // Edit1 to Edit14 by number, 1 to 14.
  QLineEdit* Field(int field) const;
  // The menu's core and converter items: hide the results panel, then store the code.
  void SelectCore(std::uint8_t coreKind);
  void SelectConverter(std::uint8_t converterMode);
  // Whether the shown results panel lies over the control.
  bool CoveredByResults(const QWidget* widget) const;
  void ShowMessageBox(const QString& shown);
  // Runs a handler's body; a failure that leaves it is shown and goes no further.
  template <typename Body>
  void Guarded(Body&& body);

  Language language_;  // of the window's texts and the reports it writes
  RunRecord lastRun_;
  std::array<QLineEdit*, 14> fields_{};
  std::array<std::vector<FieldCommand>, 14> fieldCommands_;
  QPointer<QWidget> focusBeforeResults_;
  // In the order of the code tables, kCoreKinds and kConverterModes.
  std::array<QAction*, kCoreKinds.size()> coreItems_{};
  std::array<PictureButton*, kCoreKinds.size()> corePictures_{};
  std::array<QAction*, kConverterModes.size()> modeItems_{};
  std::array<PictureButton*, kConverterModes.size()> schematics_{};
  // The settings file failed to load: a backup of it is kept before the first save over it.
  bool backUpSettings_ = false;
};
