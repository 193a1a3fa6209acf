#pragma once

#include "language.h"

class QLocale;

// The language of the window and of the reports it writes. Russian is the program's own:
// its texts are the sources, and no translation is loaded for it. The choice is kept in
// the user's preferences (preferences.h, "interface/language"), never
// in the settings file of the working directory; until the user chooses, the system's
// language decides.

// The remembered choice, or the system's language at the first start.
Language RememberedLanguage();
void RememberLanguage(Language language);

// English for an English locale; Russian for any other, the C locale included.
Language SystemLanguage(const QLocale& locale);

// Puts the application's translators in place for `language`: for Russian Qt's own Russian
// texts, for English the program's English texts (Qt's own are English). When the set
// changes, every window receives a LanguageChange event.
void InstallLanguage(Language language);

// The language last installed; Russian before any.
Language InstalledLanguage();
