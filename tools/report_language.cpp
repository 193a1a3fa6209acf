#include "report_language.h"

#include <QCoreApplication>
#include <QTranslator>

#include "translations.h"

namespace {

constexpr const char kOption[] = "--language=";

struct Code {
  const char* name;
  Language language;
};
constexpr Code kCodes[] = {{"ru", Language::Russian}, {"en", Language::English}};

}  // namespace

ReportLanguage ReportLanguage::Take(QStringList& arguments, std::string& error) {
  ReportLanguage taken;
  const QLatin1String option(kOption);
  // The program's name comes first; "--" ends the options.
  for (qsizetype i = 1; i < arguments.size();) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--")) break;
    if (!argument.startsWith(option)) {
      ++i;
      continue;
    }
    const QString name = argument.mid(option.size());
    bool known = false;
    for (const Code& code : kCodes) {
      if (name == QLatin1String(code.name)) {
        taken.language = code.language;
        known = true;
      }
    }
    if (!known) {
      error = "unknown language " + name.toStdString() + " (ru or en)";
      return taken;
    }
    arguments.removeAt(i);
  }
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
  auto* texts = new QTranslator(QCoreApplication::instance());
  if (LoadProgramEnglishTexts(*texts)) QCoreApplication::installTranslator(texts);
}
