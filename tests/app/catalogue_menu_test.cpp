// The «Справочник» menu: its dialogs driven from the keyboard, what choosing puts into the
// window, the view's refresh that follows, and what is remembered where.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "catalogue/catalogue_memory.h"
#include "catalogue/core_dialog.h"
#include "catalogue/material_dialog.h"
#include "catalogue/wire_dialog.h"
#include "catalogue_resource.h"
#include "files/file_menu.h"
#include "form_test_support.h"
#include "program/program_window.h"
#include "window/font_substitutions.h"
#include "window/interface_language.h"
#include "window/selection_codes.h"

namespace {

// Runs `drive` on the first modal dialog of type Dialog that opens while `open` runs, then
// makes sure the dialog is closed.
template <typename Dialog>
void WithDialog(const std::function<void()>& open, const std::function<void(Dialog&)>& drive) {
  bool driven = false;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (!dialog || driven) return;
    driven = true;
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    drive(*dialog);
    if (dialog->isVisible()) dialog->reject();
  });
  poll.start();
  open();
  QVERIFY(driven);
}

QAction* MenuItem(const TForm1& form, const char* name) {
  return Child<QAction>(form, name);
}

// Keys typed as a person types them: into whatever has the focus.
void Type(const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) {
      QTest::keyClick(static_cast<QWidget*>(nullptr), c.toLatin1());
    } else {  // Cyrillic letters and signs: a key event that carries the character
      QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c),
                          Qt::NoModifier);
    }
  }
}
void Press(Qt::Key key) {
  QTest::keyClick(static_cast<QWidget*>(nullptr), key);
}

QStringList DimensionTexts(const TForm1& form) {
  return {form.Edit1->text(), form.Edit2->text(), form.Edit3->text(), form.Edit4->text()};
}

}  // namespace

class CatalogueMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    RegisterFontSubstitutions();
    QVERIFY(config_.isValid());
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
  }

  // The window starts without reading the catalogue; the menu comes after the window's own.
  void startsWithoutCatalogue() {
    TemporaryWorkDir dir;
    ProgramWindow form;
    form.Timer1Timer();
    QVERIFY(!BuiltInCatalogueLoaded());
    // A submenu of «Файл» (the file menu test has the whole of it), each dialog with a
    // shortcut of its own.
    const QMenu* menu = Child<QMenu>(form, "CatalogueMenu");
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("Справочник"));
    QVERIFY(form.fileMenu()->menu()->actions().contains(menu->menuAction()));
    QStringList items;
    for (const QAction* action : menu->actions()) {
      items << action->text() + QLatin1Char(' ') + action->shortcut().toString();
    }
    QCOMPARE(items, (QStringList{"Сердечник… Ctrl+Shift+K", "Материал… Ctrl+Shift+M",
                                 "Провод… Ctrl+Shift+W", " ", "Источники данных… "}));
  }

  void chooseCoreByKeyboard_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("downs");
    QTest::addColumn<int>("coreKind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("caption1");
    // A ring leaves Edit4 as it was; the refresh hides it.
    QTest::newRow("E") << "e 55/28" << 0 << 2 << QStringList{"27,5", "55,15", "16,95", "20,7"}
                       << "H1 Высота";
    QTest::newRow("E, second match")
        << "E 55/28" << 1 << 2 << QStringList{"27,5", "55,15", "16,95", "24,6"} << "H1 Высота";
    QTest::newRow("ring") << "40/24/16" << 0 << 1 << QStringList{"40", "24", "16", "old"}
                          << "D1 внеш Д.";
    QTest::newRow("U") << "U26" << 0 << 3 << QStringList{"22,2", "25,8", "8,4", "16"}
                       << "H1 Высота";
    QTest::newRow("Russian ring") << "К31×18,5×7" << 0 << 1 << QStringList{"31", "18,5", "7", "old"}
                                  << "D1 внеш Д.";
    // As a Russian keyboard types: Cyrillic look-alikes, kind words, bare sizes.
    QTest::newRow("Cyrillic Е") << "Е 55/28" << 0 << 2
                                << QStringList{"27,5", "55,15", "16,95", "20,7"} << "H1 Высота";
    QTest::newRow("kind word П") << "П 26" << 0 << 3 << QStringList{"22,2", "25,8", "8,4", "16"}
                                 << "H1 Высота";
    QTest::newRow("bare sizes") << "40х24х16" << 0 << 1 << QStringList{"40", "24", "16", "old"}
                                << "D1 внеш Д.";
    QTest::newRow("bare sizes of a ring not in the table")
        << "40,5*24*16" << 0 << 1 << QStringList{"40,5", "24", "16", "old"} << "D1 внеш Д.";
  }

  // Typing part of a name, the arrows and Enter choose a core: the kind goes through the
  // menu's own path (the results panel hides), the fields are filled, the refresh follows.
  void chooseCoreByKeyboard() {
    QFETCH(QString, typed);
    QFETCH(int, downs);
    QFETCH(int, coreKind);
    QFETCH(QStringList, fields);
    QFETCH(QString, caption1);
    TemporaryWorkDir dir;
    ProgramWindow form;
    form.show();
    form.N4Click();
    form.Edit4->setText("old");
    form.GroupBox1->show();
    WithDialog<CoreDialog>([&] { MenuItem(form, "ChooseCore")->trigger(); },
                           [&](CoreDialog& dialog) {
                             QCOMPARE(QApplication::focusWidget(), dialog.SearchBox());
                             Type(typed);
                             for (int i = 0; i < downs; ++i) Press(Qt::Key_Down);
                             Press(Qt::Key_Return);
                             QVERIFY(!dialog.isVisible());
                           });
    QCOMPARE(int(CoreKind), coreKind);
    QCOMPARE(DimensionTexts(form), fields);
    QVERIFY(form.GroupBox1->isHidden());
    QTRY_COMPARE(form.Label1->text(), caption1);
    QCOMPARE(Shown(form.Edit4), coreKind != 1);
  }

  // Escape, or a name that is not a core, leave the window as it was.
  void cancelChangesNothing() {
    TemporaryWorkDir dir;
    ProgramWindow form;
    form.show();
    form.N3Click();
    form.Edit1->setText("20");
    WithDialog<CoreDialog>([&] { MenuItem(form, "ChooseCore")->trigger(); },
                           [&](CoreDialog& dialog) {
                             Type("T 40");
                             Press(Qt::Key_Escape);
                             QVERIFY(!dialog.isVisible());
                           });
    WithDialog<CoreDialog>([&] { MenuItem(form, "ChooseCore")->trigger(); },
                           [&](CoreDialog& dialog) {
                             Type("К16×28×9");
                             QVERIFY(dialog.Details()->text().contains("меньше наружного"));
                             Press(Qt::Key_Return);
                             QVERIFY(dialog.isVisible());
                           });
    QCOMPARE(int(CoreKind), 2);
    QCOMPARE(form.Edit1->text(), QStringLiteral("20"));
  }

  // The last core and material come back in the next run's dialogs, from the user's
  // configuration; the settings file keeps its sixteen lines.
  void rememberedOutsideSettingsFile() {
    TemporaryWorkDir dir;
    {
      ProgramWindow form;
      form.show();
      WithDialog<CoreDialog>([&] { MenuItem(form, "ChooseCore")->trigger(); },
                             [](CoreDialog&) {
                               Type("ETD 34");
                               Press(Qt::Key_Return);
                             });
      WithDialog<MaterialDialog>([&] { MenuItem(form, "ChooseMaterial")->trigger(); },
                                 [](MaterialDialog&) {
                                   Type("3C90");
                                   Press(Qt::Key_Return);
                                 });
      form.BitBtn1Click();
    }
    QCOMPARE(
        ReadFile(kSettingsFile),
        SettingsBytes({"17,3", "34,2", "10,8", "8,482", "", "", "", "", "", "", "2300"}, "2", "1"));
    QCOMPARE(RememberedChoice(CatalogueChoice::Core), QStringLiteral("ETD 34/17/11"));
    ProgramWindow form;
    WithDialog<CoreDialog>([&] { MenuItem(form, "ChooseCore")->trigger(); },
                           [](CoreDialog& dialog) {
                             QCOMPARE(QString::fromStdString(dialog.Chosen()->name),
                                      QStringLiteral("ETD 34/17/11"));
                             QVERIFY(dialog.Details()->text().contains("Круглый средний керн"));
                           });
    WithDialog<MaterialDialog>([&] { MenuItem(form, "ChooseMaterial")->trigger(); },
                               [](MaterialDialog& dialog) {
                                 QCOMPARE(QString::fromStdString(dialog.Chosen().material->name),
                                          QStringLiteral("3C90"));
                               });
  }

  // In English the dialogs and the fields they fill write numbers with a point, and a
  // row's note is the source's English one.
  void englishDialogsWritePointsAndEnglishNotes() {
    TemporaryWorkDir dir;
    InstallLanguage(Language::English);
    const std::shared_ptr<void> back(nullptr, [](void*) { InstallLanguage(Language::Russian); });
    ProgramWindow form;
    form.show();
    QString details;
    WithDialog<CoreDialog>([&] { MenuItem(form, "ChooseCore")->trigger(); },
                           [&](CoreDialog& dialog) {
                             Type("T 34/20.5/12.5");
                             details = dialog.Details()->text();
                             dialog.SearchBox()->clear();
                             Type("E 42/21/15");
                             Press(Qt::Key_Return);
                           });
    QVERIFY2(details.contains("34.4") || details.contains("20.5"), qPrintable(details));
    QVERIFY2(details.contains(" Note: H 12.5 mm as designated"), qPrintable(details));
    for (const QChar c : details)
      QVERIFY2(c.script() != QChar::Script_Cyrillic, qPrintable(details));
    QCOMPARE(DimensionTexts(form), (QStringList{"21", "42.15", "11.95", "14.95"}));
    // The report echoes the filled fields.
    form.Edit5->setText("100");
    form.Edit6->setText("12");
    form.Edit7->setText("20");
    form.Edit8->setText("1");
    form.Edit9->setText("1");
    form.Edit12->setText("0.2");
    form.Edit14->setText("1");
    form.Timer1Timer();
    MessageBoxWatcher boxes;
    form.N11Click();
    QCOMPARE(boxes.texts(), QStringList());
    QVERIFY2(ReportLines(form).contains(QStringLiteral("H2 length = 42.15 mm")),
             qPrintable(ReportLines(form).join("\n")));
  }

  // μi goes to "Проницаемость"; the suggested swing goes to "Индукция dB" only when taken.
  void chooseMaterial() {
    TemporaryWorkDir dir;
    ProgramWindow form;
    form.show();
    form.Edit12->setText("0,1");
    for (const bool take : {false, true}) {
      WithDialog<MaterialDialog>([&] { MenuItem(form, "ChooseMaterial")->trigger(); },
                                 [&](MaterialDialog& dialog) {
                                   Type("n87");
                                   QCOMPARE(dialog.TakeSwing()->text(),
                                            QStringLiteral("Взять в поле «Индукция dB»: 0,19 Тл"));
                                   QVERIFY(dialog.Details()->text().contains("25–500 кГц"));
                                   dialog.TakeSwing()->setChecked(take);
                                   Press(Qt::Key_Return);
                                 });
      QCOMPARE(form.Edit11->text(), QStringLiteral("2200"));
      QCOMPARE(form.Edit12->text(), take ? QStringLiteral("0,19") : QStringLiteral("0,1"));
    }
  }

  // Tab goes down each dialog as it reads: the swing's checkbox before OK, so that Tab, Tab,
  // Space does not press OK.
  void tabGoesDownTheDialog() {
    TemporaryWorkDir dir;
    ProgramWindow form;
    form.show();
    const auto focusChain = [](QDialog& dialog) {
      QStringList chain;
      for (int i = 0; i < 4; ++i) {
        Press(Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        // The dialog's buttons by their captions, other controls by their names.
        const auto* button = qobject_cast<QAbstractButton*>(focus);
        chain << (focus && focus->objectName().isEmpty() && button ? button->text().remove('&')
                  : focus                                          ? focus->objectName()
                                                                   : QString());
      }
      dialog.reject();
      return chain;
    };
    QStringList material, core;
    WithDialog<MaterialDialog>([&] { MenuItem(form, "ChooseMaterial")->trigger(); },
                               [&](MaterialDialog& dialog) {
                                 Type("n87");
                                 material = focusChain(dialog);
                               });
    WithDialog<CoreDialog>([&] { MenuItem(form, "ChooseCore")->trigger(); },
                           [&](CoreDialog& dialog) { core = focusChain(dialog); });
    QCOMPARE(material.mid(0, 3), (QStringList{"Table", "TakeSwing", "OK"}));
    QCOMPARE(core.mid(0, 3), (QStringList{"Table", "OK", "Отмена"}));
  }

  // The context menus of the fields the dialogs fill lead to them.
  void fieldContextMenusOpenTheDialogs_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<QString>("dialog");
    for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
      QTest::newRow(field) << field << "Сердечник из справочника…"
                           << "CoreDialog";
    }
    for (const char* field : {"Edit11", "Edit12"}) {
      QTest::newRow(field) << field << "Материал из справочника…"
                           << "MaterialDialog";
    }
  }

  void fieldContextMenusOpenTheDialogs() {
    QFETCH(QString, field);
    QFETCH(QString, offered);
    QFETCH(QString, dialog);
    TemporaryWorkDir dir;
    ProgramWindow form;
    form.N3Click();
    form.Timer1Timer();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QString lastItem, opened;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
      if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        lastItem = menu->actions().last()->text();
        QTest::keyClick(menu, Qt::Key_Up);  // from no item to the last one
        QTest::keyClick(menu, Qt::Key_Return);
      } else if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        opened = QString::fromLatin1(modal->metaObject()->className());
        modal->reject();
      }
    });
    poll.start();
    auto* edit = Child<QLineEdit>(form, field.toLatin1());
    emit edit->customContextMenuRequested(QPoint(2, 2));
    QCOMPARE(lastItem, offered);
    QCOMPARE(opened, dialog);
  }

  // The chosen row follows the search, highlighted: after an earlier pick the first core
  // found, not the old one; for a kind word the first core of the kind.
  void coreChoiceFollowsTheSearch_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("start");  // of the name chosen
    QTest::newRow("R 25 after an E core") << "R 25"
                                          << "T 25";
    QTest::newRow("kind word Ш") << "Ш"
                                 << "E ";
    QTest::newRow("two of a size") << "E 55/28/2"
                                   << "E 55/28/2";
  }

  void coreChoiceFollowsTheSearch() {
    QFETCH(QString, typed);
    QFETCH(QString, start);
    CoreDialog dialog(BuiltInCatalogue(), QStringLiteral("E 42/21/15"), nullptr);
    QCOMPARE(dialog.Chosen()->name, "E 42/21/15");
    dialog.SearchBox()->setText(typed);
    const QModelIndexList selected = dialog.Table()->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.front().row(), 0);
    QCOMPARE(dialog.Table()->currentIndex().row(), 0);
    QVERIFY2(QString::fromStdString(dialog.Chosen()->name).startsWith(start),
             dialog.Chosen()->name.c_str());
  }

  // The ranges of the report, as the report gives them: a bound of 0.4997 mm is not shown as
  // 0.5, a wire the range leaves out.
  void wireRangesShownUnrounded() {
    WindingRanges ranges;
    ranges.primary = DiameterRange{0.35, 0.4997};
    WireDialog dialog(BuiltInCatalogue(), ranges, QString(), nullptr);
    QVERIFY2(dialog.Details()->text().contains("0,35–0,4997"),
             qPrintable(dialog.Details()->text()));
  }

  // After a report whose windings fit, the wires inside its ranges are marked.
  void wiresInsideReportRangesMarked() {
    TemporaryWorkDir dir;
    ProgramWindow form;
    const QStringList fields{"40", "24", "10", "", "155", "15", "40",
                             "1",  "1",  "",   "", "0,2", "",   "2"};
    for (int i = 0; i < fields.size(); ++i) {
      Child<QLineEdit>(form, QString("Edit%1").arg(i + 1).toLatin1())->setText(fields[i]);
    }
    form.N13Click();
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));  // decimal comma
    form.N11Click();
    QLocale::setDefault(previous);
    QVERIFY(ReportLines(form).contains("Первичка диаметр обмотки от 0,6 до 0,78 мм"));
    WithDialog<WireDialog>(
        [&] { MenuItem(form, "ChooseWire")->trigger(); },
        [](WireDialog& dialog) {
          QStringList marked;
          const auto& wires = BuiltInCatalogue().wires;
          for (int row = 0; row < int(wires.size()); ++row) {
            if (!dialog.Mark(row).isEmpty()) {
              marked << QString::fromStdString(wires[row].designation) + " " + dialog.Mark(row);
            }
          }
          QCOMPARE(marked, (QStringList{"0.630 mm первичка", "0.710 mm первичка",
                                        "2.000 mm вторичка", "2.240 mm вторичка", "AWG 11 вторичка",
                                        "AWG 12 вторичка", "AWG 21 первичка", "AWG 22 первичка"}));
          QCOMPARE(dialog.Chosen()->designation, "0.630 mm");
        });
  }

 private:
  QTemporaryDir config_;
};

QTEST_MAIN(CatalogueMenuTest)
#include "catalogue_menu_test.moc"
