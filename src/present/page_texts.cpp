#include "page_texts.h"

#include <array>
#include <cstddef>

namespace {

// In the order of PageText.
constexpr std::array<Wording, 9> kTexts = {{
    {"Расчет обмоток трансформатора", "Transformer winding calculation"},
    {"Проект:", "Project:"},
    {"Дата:", "Date:"},
    {"Исходные данные", "Input data"},
    {"Результаты расчета", "Results"},
    {"Магнитопровод", "Core"},
    {"Схема преобразователя", "Converter topology"},
    // Day first in Russian, ISO 8601 in English (Qt's date format letters).
    {"dd.MM.yyyy HH:mm", "yyyy-MM-dd HH:mm"},
    {"ru", "en"},
}};

}  // namespace

std::string_view PageTextIn(PageText text, Language language) {
  return kTexts.at(static_cast<std::size_t>(text)).In(language);
}
