/*
 * Fills a caller's translator from Qt's translations directory or the built-in resources, leaving
 * its installation to the caller.
 */
#include "translations.h"

#include <QLibraryInfo>
#include <QTranslator>

bool LoadQtRussianTexts(QTranslator& translator) {
  return translator.load(QStringLiteral("qtbase_ru"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool LoadProgramEnglishTexts(QTranslator& translator) {
  return translator.load(QStringLiteral(":/vusko2/translations/vusko2_en.qm"));
}
