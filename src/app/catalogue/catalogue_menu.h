#pragma once

// The «Справочник» menu, after the window's own menus: «Сердечник…», «Материал…»,
// «Провод…» and «Источники данных…». Choosing a core sets the core kind through the
// window's own menu handler (the refresh then shows it) and fills Edit1 to Edit4 (a ring
// leaves Edit4 as it is); choosing a material fills Edit11 and, when asked, Edit12. The
// catalogue is read when one of these is first used.

class QMenu;
class TForm1;
struct Core;
struct MaterialChoice;

QMenu* AddCatalogueMenu(TForm1& form);

// What choosing puts into the window; the dialogs' OK leads here.
void ApplyCore(TForm1& form, const Core& core);
void ApplyMaterial(TForm1& form, const MaterialChoice& choice);
