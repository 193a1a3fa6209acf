#include "window/interface_language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "preferences.h"
#include "translations.h"

namespace {

const QString kLanguageKey = QStringLiteral("interface/language");

struct LanguageCode {
  Language language;
  const char* code;  // as kept in the user's configuration
};
constexpr LanguageCode kCodes[] = {{Language::Russian, "ru"}, {Language::English, "en"}};

Language installed = Language::Russian;
// Created when first needed: a Russian start never loads the English texts.
QTranslator* qtRussian = nullptr;
QTranslator* programEnglish = nullptr;

// Installs or removes one translator, loading it on first use. A translator whose texts
// cannot be loaded is left out.
void Use(QTranslator*& translator, bool (*load)(QTranslator&), bool wanted) {
  if (!wanted) {
    if (translator) QCoreApplication::removeTranslator(translator);
    return;
  }
  if (!translator) {
    translator = new QTranslator(QCoreApplication::instance());
    if (!load(*translator)) return;
  }
  if (!translator->isEmpty()) QCoreApplication::installTranslator(translator);
}

}  // namespace

Language SystemLanguage(const QLocale& locale) {
  return locale.language() == QLocale::English ? Language::English : Language::Russian;
}

Language RememberedLanguage() {
  const QString code = ReadPreference(kLanguageKey).toString();
  for (const LanguageCode& known : kCodes) {
    if (code == QLatin1String(known.code)) return known.language;
  }
  return SystemLanguage(QLocale::system());
}

void RememberLanguage(Language language) {
  for (const LanguageCode& known : kCodes) {
    if (known.language == language) WritePreference(kLanguageKey, QLatin1String(known.code));
  }
}

void InstallLanguage(Language language) {
  // Set first: each change of the translators posts the windows a LanguageChange, and a
  // window reads the language when that event arrives.
  installed = language;
  Use(programEnglish, LoadProgramEnglishTexts, language == Language::English);
  Use(qtRussian, LoadQtRussianTexts, language == Language::Russian);
}

Language InstalledLanguage() {
  return installed;
}
