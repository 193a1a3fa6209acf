#pragma once

class QTranslator;

// Qt's own texts in Russian (the buttons of message boxes and the like), from the system's
// Qt translations. False when they are not installed.
bool LoadQtRussianTexts(QTranslator& translator);

// The program's English texts, built into the program from resources/translations.
bool LoadProgramEnglishTexts(QTranslator& translator);
