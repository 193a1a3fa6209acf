#pragma once

class QComboBox;
struct Catalogue;

// Makes the loss window's list of cores one to type into and search as the core dialog
// searches (core_search.h: Cyrillic and Latin look-alikes, kind words, bare ring sizes):
// typing shows the cores that match in a list below, and only choosing one of them, or
// typing a whole name and Enter, changes the core. A text that names no core goes back to
// the chosen core's name when the list loses the focus. The items' data are the cores'
// catalogue names; the first item, with no name, matches an empty search.
void MakeCoreListSearchable(QComboBox* box, const Catalogue& catalogue);
