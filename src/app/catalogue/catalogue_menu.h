#pragma once

// The submenu «Справочник» of «Файл»: «Сердечник…», «Материал…», «Провод…», each with a
// shortcut, and «Источники данных…»; and the same dialogs from the context menus of the
// fields they fill. Choosing a core sets the core kind through the
// window's own menu handler (the refresh then shows it) and fills Edit1 to Edit4 (a ring
// leaves Edit4 as it is); choosing a material fills Edit11 and, when asked, Edit12. The
// catalogue is read when one of these is first used.

class QMenu;
class TForm1;
struct Core;
struct MaterialChoice;

// Adds the submenu at the end of `into`.
QMenu* AddCatalogueMenu(TForm1& form, QMenu* into);

// The context menus of the dimension fields Edit1 to Edit4 offer «Сердечник из
// справочника…», those of the permeability and swing fields Edit11 and Edit12 «Материал из
// справочника…», after the field's own editing commands.
void AddFieldRoutes(TForm1& form);

// What choosing puts into the window; the dialogs' OK leads here.
void ApplyCore(TForm1& form, const Core& core);
void ApplyMaterial(TForm1& form, const MaterialChoice& choice);
