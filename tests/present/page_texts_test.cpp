// A page's own texts in one language: an English page has no word of Russian, a Russian one
// a caption for every field, and the loss table's figures take the page's separator.
#include "page_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "analysis_section.h"
#include "converter_modes.h"
#include "field_captions.h"

namespace {

constexpr PageText kPageTexts[] = {
    PageText::Title,
    PageText::ProjectCaption,
    PageText::DateCaption,
    PageText::InputsHeading,
    PageText::ReportHeading,
    PageText::CorePictureCaption,
    PageText::SchematicCaption,
    PageText::DateFormat,
    PageText::LanguageCode,
};

constexpr int kFirstFieldAfterDimensions = 5;
constexpr int kLastField = 14;

// Whether UTF-8 `text` holds a Cyrillic letter (U+0400 to U+04FF: lead bytes 0xD0 to 0xD3).
bool HasCyrillic(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xD0 && byte <= 0xD3) return true;
  }
  return false;
}

TEST(PageTexts, EveryTextInTheOneLanguage) {
  for (const PageText text : kPageTexts) {
    EXPECT_FALSE(PageTextIn(text, Language::Russian).empty());
    EXPECT_FALSE(HasCyrillic(PageTextIn(text, Language::English)))
        << PageTextIn(text, Language::English);
  }
  for (const ConverterModeRow& mode : kConverterModes) {
    for (int field = 1; field <= kLastField; ++field) {
      const std::string_view russian = FieldCaption(field, mode.code, Language::Russian);
      const std::string_view english = FieldCaption(field, mode.code, Language::English);
      // The dimensions take the core kind's captions; every other field has its own.
      EXPECT_EQ(russian.empty(), field < kFirstFieldAfterDimensions) << field;
      EXPECT_EQ(english.empty(), russian.empty()) << field;
      EXPECT_FALSE(HasCyrillic(english)) << english;
      EXPECT_FALSE(HasCyrillic(FieldUnit(field, Language::English))) << field;
      EXPECT_EQ(FieldUnit(field, Language::English).empty(),
                FieldUnit(field, Language::Russian).empty())
          << field;
    }
  }
  EXPECT_TRUE(FieldCaption(0, Language::English).empty());
  EXPECT_TRUE(FieldUnit(kLastField + 1, Language::Russian).empty());
}

TEST(PageTexts, LossSectionInThePagesLanguageAndSeparator) {
  const RowValue loss{RowValue::Type::Number, 1.5, false, {}, std::nullopt, std::nullopt};
  const std::vector<AnalysisRow> rows{
      {"core_loss_w", {"Потери в сердечнике", "Core loss"}, {"Вт", "W"}, 1, loss}};
  const PageSection english = AnalysisSection(rows, Language::English, ".");
  EXPECT_EQ(english.title, "Losses and heating");
  ASSERT_EQ(english.rows.size(), 1u);
  EXPECT_EQ(english.rows[0].caption, "Core loss");
  EXPECT_EQ(english.rows[0].value, "1.5");
  EXPECT_EQ(english.rows[0].unit, "W");
  const PageSection russian = AnalysisSection(rows, Language::Russian, ",");
  EXPECT_EQ(russian.title, "Потери и нагрев");
  ASSERT_EQ(russian.rows.size(), 1u);
  EXPECT_EQ(russian.rows[0].value, "1,5");
  EXPECT_EQ(russian.rows[0].unit, "Вт");
}

}  // namespace
