/*
 * Matches --language against a small table and derives the decimal separators and the installed
 * texts from the result. An unknown name still returns Russian, so the caller has to look at
 * `error`.
 */
#include "report_language.h"

#include <QCoreApplication>
#include <QTranslator>

#include "translations.h"

namespace {

struct Code {
  const char* name;
  Language language;
};
constexpr Code kCodes[] = {{"ru", Language::Russian}, {"en", Language::English}};

}  // namespace

ReportLanguage ReportLanguage::From(const CommandLine& line, std::string& error) {
  ReportLanguage taken;
  const std::optional<QString> name = line.Value("--language");
  if (!name) return taken;
  for (const Code& code : kCodes) {
    if (*name == QLatin1String(code.name)) {
      taken.language = code.language;
      return taken;
    }
  }
  error = "unknown language " + name->toStdString() + " (ru or en)";
  return taken;
}

std::string ReportLanguage::DefaultSeparator() const {
  return language == Language::English ? "." : ",";
}

char ReportLanguage::FieldSeparator() const {
  return language == Language::English ? '.' : ',';
}

void ReportLanguage::InstallTexts() const {
  if (language != Language::English) return;
  // The application object owns the translator, so it must exist before this call and keeps the
  // texts alive until it goes.
  auto* texts = new QTranslator(QCoreApplication::instance());
  if (LoadProgramEnglishTexts(*texts)) QCoreApplication::installTranslator(texts);
}
