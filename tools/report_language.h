#pragma once

#include <QStringList>
#include <string>

#include "language.h"

// vusko2-report's --language=ru|en: the language of the report's lines and of the captions
// the calculation repeats in them, as the window shows them in that language. Russian, the
// program's own, is the default and gives the report as it has always been.
struct ReportLanguage {
  Language language = Language::Russian;

  // Takes the option out of `arguments`, the last one counting. Sets `error` for a language
  // other than ru and en.
  static ReportLanguage Take(QStringList& arguments, std::string& error);

  // The decimal separator when none is asked for: the comma of the Russian report, the
  // point an English reader expects.
  std::string DefaultSeparator() const;
};
