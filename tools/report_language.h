#pragma once

#include <string>

#include "command_line.h"
#include "language.h"

// vusko2-report's --language=ru|en: the language of the report's lines and of the captions
// the calculation repeats in them, as the window shows them in that language. Russian, the
// program's own, is the default and gives the report as it has always been.
struct ReportLanguage {
  Language language = Language::Russian;

  // The language the command line asks for. Sets `error` for a language other than ru and
  // en.
  static ReportLanguage From(const CommandLine& line, std::string& error);

  // The decimal separator when none is asked for: the comma of the Russian report, the
  // point an English reader expects.
  std::string DefaultSeparator() const;

  // The decimal separator of the numbers the tool writes into fields (a core's dimensions
  // from the catalogue): a comma in Russian, as the window's, a point in English.
  char FieldSeparator() const;

  // Puts the program's English texts in place for an English run, so that the PDF's title,
  // headings, captions, units and further sections are English; nothing for Russian.
  void InstallTexts() const;
};
