#pragma once

class QComboBox;
struct Catalogue;

// Makes the loss window's list of cores one to type into and search as the core dialog
// searches (core_search.h: Cyrillic and Latin look-alikes, kind words, bare ring sizes):
// typing shows the cores that match in a list below, and only choosing one of them, or
// Enter on a text that names a core or finds one, changes the core. Up and Down open the
// list rather than step through the catalogue; Enter on a text that finds several opens it,
// and on one that finds none puts the chosen core's name back, as leaving the box does. The items'
// data are the cores' catalogue names; the first item, with no name, matches an empty search.
void MakeCoreListSearchable(QComboBox* box, const Catalogue& catalogue);
