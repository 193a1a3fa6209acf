#pragma once

#include <string_view>

#include "language.h"

// The fixed texts of a report's page, in each language.
enum class PageText {
  Title,
  ProjectCaption,
  DateCaption,
  InputsHeading,
  ReportHeading,
  CorePictureCaption,
  SchematicCaption,
  DateFormat,    // of the day and time the page was made, in the language's order
  LanguageCode,  // as an HTML page's `lang` gives it
};

std::string_view PageTextIn(PageText text, Language language);
