/*
 * Connects the catalogue dialogs to the main form, from a menu and from commands on the fields
 * themselves. Both routes end in the same functions, which load the catalogue, open a dialog with
 * the remembered name and act only if it was accepted. A core or a material is written into the
 * form's fields and then remembered; a wire is only remembered. The menu and the commands keep a
 * reference to the form, which must outlive them.
 */
#include "catalogue/catalogue_menu.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <memory>
#include <vector>

#include "catalogue/catalogue_dialog.h"
#include "catalogue/catalogue_memory.h"
#include "catalogue/core_dialog.h"
#include "catalogue/material_dialog.h"
#include "catalogue/wire_dialog.h"
#include "catalogue_resource.h"
#include "catalogue_table.h"
#include "core_fields.h"
#include "selection.h"
#include "widgets/translated_text.h"
#include "window/tform1.h"

// Ties the catalogue's shape values to the form's constants: if either set is renumbered, the
// build stops here and a ring can't silently become another shape.
static_assert(static_cast<std::uint8_t>(CoreShape::Ring) == kCoreRing);
static_assert(static_cast<std::uint8_t>(CoreShape::E) == kCoreE);
static_assert(static_cast<std::uint8_t>(CoreShape::U) == kCoreU);

namespace {

// The catalogue, read on first use; a damaged one is reported and nothing opens.
const Catalogue* Loaded(TForm1& form) {
  // Only CatalogueError is turned into a message; any other exception passes through. The callers
  // get a pointer they don't own, or null once the user has been told, so they just return.
  try {
    return &BuiltInCatalogue();
  } catch (const CatalogueError& failure) {
    QMessageBox::critical(&form, QCoreApplication::translate("CatalogueMenu", "Справочник"),
                          QCoreApplication::translate("CatalogueMenu", "Справочник не читается: %1")
                              .arg(failure.what()));
    return nullptr;
  }
}

void ChooseCore(TForm1& form) {
  const Catalogue* catalogue = Loaded(form);
  if (!catalogue) return;
  CoreDialog dialog(*catalogue, RememberedChoice(CatalogueChoice::Core), &form);
  if (dialog.exec() != QDialog::Accepted) return;
  // Accepting the dialog doesn't guarantee a core: when there is none, neither the fields nor the
  // remembered name change.
  if (const auto core = dialog.Chosen()) {
    ApplyCore(form, *core);
    RememberChoice(CatalogueChoice::Core, QString::fromStdString(core->name));
  }
}

void ChooseMaterial(TForm1& form) {
  const Catalogue* catalogue = Loaded(form);
  if (!catalogue) return;
  MaterialDialog dialog(*catalogue, RememberedChoice(CatalogueChoice::Material), &form);
  if (dialog.exec() != QDialog::Accepted) return;
  const MaterialChoice choice = dialog.Chosen();
  // Must be checked before ApplyMaterial, which uses the material without asking.
  if (!choice.material) return;
  ApplyMaterial(form, choice);
  RememberChoice(CatalogueChoice::Material, QString::fromStdString(choice.material->name));
}

// Nothing is written to the form: the last run only supplies the ranges the dialog is opened with,
// and the chosen designation is kept for next time.
void ChooseWire(TForm1& form) {
  const Catalogue* catalogue = Loaded(form);
  if (!catalogue) return;
  WireDialog dialog(*catalogue, RangesOfRun(form.LastRun()),
                    RememberedChoice(CatalogueChoice::Wire), &form);
  if (dialog.exec() != QDialog::Accepted) return;
  if (const Wire* wire = dialog.Chosen()) {
    RememberChoice(CatalogueChoice::Wire, QString::fromStdString(wire->designation));
  }
}

void ShowDataSources(TForm1& form) {
  QMessageBox box(QMessageBox::Information,
                  QCoreApplication::translate("CatalogueMenu", "Источники данных"),
                  QCoreApplication::translate(
                      "CatalogueMenu",
                      "<p>Справочник сердечников, материалов и проводов составлен из открытых "
                      "источников; перенесены только числа.</p><ul>"
                      "<li>OpenMagnetics MAS — размеры сердечников и провода: Apache License "
                      "2.0, © 2023–2026 OpenMagnetics contributors.</li>"
                      "<li>OpenMagnetics MAS — материалы: BSD 4-Clause, © 2023 OpenMagnetics. "
                      "This product includes software developed by OpenMagnetics.</li>"
                      "<li>Princeton University MagNet — μi, частоты, коэффициенты потерь: "
                      "MIT, © 2021 Minjie Chen.</li>"
                      "<li>Данные изготовителей: Ferroxcube E42/21/15, EPCOS R 16 и R 17; "
                      "ГОСТ Р МЭК 60317-0-1—2022.</li></ul>"
                      "<p>Исправления источников и тексты лицензий — в «Подробнее» и в папке "
                      "документации программы (share/doc/vusko2/catalogue).</p>"),
                  QMessageBox::Ok, &form);
  // Set outright, so that the text is read as markup without relying on Qt to recognise it.
  box.setTextFormat(Qt::RichText);
  // The corrections and licences are long, so they go behind the box's details button, where they
  // are shown as plain text.
  box.setDetailedText(CatalogueSourcesText() + QLatin1Char('\n') + CatalogueLicenceTexts());
  box.exec();
}

}  // namespace

// Switches the form to the core's shape first and writes the dimensions after, so that the texts
// set here have the last word. The switch has no default: a shape added to CoreShape needs its own
// case, or the form stays on the shape it had.
void ApplyCore(TForm1& form, const Core& core) {
  switch (core.shape) {
    case CoreShape::Ring:
      form.N2Click();
      break;
    case CoreShape::E:
      form.N3Click();
      break;
    case CoreShape::U:
      form.N4Click();
      break;
  }
  const CoreFields fields = FieldsFor(core);
  // Relies on the dimension fields having consecutive numbers: i = 2 writes to kFieldDimension1 +
  // 2. Only as many as the shape uses are written; the loop leaves the rest as they are.
  for (std::size_t i = 0; i < UsedFields(core.shape); ++i) {
    form.SetFieldText(kFieldDimension1 + static_cast<int>(i), FieldTextShown(fields.texts[i]));
  }
}

// The material must be set. Its permeability is always written, but the induction swing only when
// the choice carries one; otherwise the field keeps what the user had there.
void ApplyMaterial(TForm1& form, const MaterialChoice& choice) {
  form.SetFieldText(kFieldPermeability,
                    FieldTextShown(FieldText(choice.material->initialPermeability)));
  if (choice.swingT)
    form.SetFieldText(kFieldInductionSwing, FieldTextShown(FieldText(*choice.swingT)));
}

// Adds the catalogue's submenu at the end of the given menu, which also owns it, and returns it to
// the caller.
QMenu* AddCatalogueMenu(TForm1& form, QMenu* into) {
  auto* menu = new QMenu(into);
  SetTranslatedTitle(menu, "CatalogueMenu", QT_TRANSLATE_NOOP("CatalogueMenu", "Справочник"));
  menu->setObjectName(QStringLiteral("CatalogueMenu"));
  menu->menuAction()->setObjectName(QStringLiteral("CatalogueMenu"));
  // One row for each entry: object name, untranslated caption, shortcut and the function to run.
  // Adding an entry means adding a row, and the loop below does the rest.
  struct Item {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    void (*open)(TForm1&);
  };
  // The shortcuts are none of a field's own editing keys (Ctrl+K, Ctrl+U and the like).
  static const Item kItems[] = {
      {"ChooseCore", QT_TRANSLATE_NOOP("CatalogueMenu", "Сердечник…"),
       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), ChooseCore},
      {"ChooseMaterial", QT_TRANSLATE_NOOP("CatalogueMenu", "Материал…"),
       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), ChooseMaterial},
      {"ChooseWire", QT_TRANSLATE_NOOP("CatalogueMenu", "Провод…"),
       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W), ChooseWire},
      {"DataSources", QT_TRANSLATE_NOOP("CatalogueMenu", "Источники данных…"), {}, ShowDataSources},
  };
  for (const Item& item : kItems) {
    // The entry is recognised by its function, so the line stays above the data sources even if
    // the rows are reordered.
    if (item.open == ShowDataSources) menu->addSeparator();
    QAction* action = menu->addAction(QString());
    // The caption is handed over untranslated together with its context, which is why the action
    // is created with an empty text first.
    SetTranslatedText(action, "CatalogueMenu", item.caption);
    action->setObjectName(QLatin1String(item.name));
    action->setShortcut(item.shortcut);
    // The shortcut works while the menus are closed, as the window's own.
    form.addAction(action);
    // The function pointer is copied into the lambda, and the form is the connection's context, so
    // the connection ends when the form is destroyed.
    QObject::connect(action, &QAction::triggered, &form, [&form, open = item.open] { open(form); });
  }
  into->addMenu(menu);
  return menu;
}

// Gives the dimension fields a command that opens the core dialog, and the permeability and
// induction fields one that opens the material dialog. Whichever field it is called from, the
// whole choice is applied, not just that field.
void AddFieldRoutes(TForm1& form) {
  struct Route {
    std::vector<int> fields;
    const char* caption;
    void (*open)(TForm1&);
  };
  // This array is gone when the function returns, so the lambdas below copy the caption and the
  // function out of it; the caption points to a string literal, which stays.
  const Route routes[] = {
      {{kFieldDimension1, kFieldDimension2, kFieldDimension3, kFieldDimension4},
       QT_TRANSLATE_NOOP("CatalogueMenu", "Сердечник из справочника…"),
       ChooseCore},
      {{kFieldPermeability, kFieldInductionSwing},
       QT_TRANSLATE_NOOP("CatalogueMenu", "Материал из справочника…"),
       ChooseMaterial},
  };
  for (const Route& route : routes) {
    for (const int field : route.fields) {
      form.AddFieldCommand(field, {QStringLiteral("FromCatalogue"),
                                   [caption = route.caption] {
                                     // Translated each time the caption is asked for, so it
                                     // follows the language then installed.
                                     return QCoreApplication::translate("CatalogueMenu", caption);
                                   },
                                   [&form, open = route.open] { open(form); }});
    }
  }
}
