#pragma once

#include <cstddef>
#include <cstdint>

// The languages of the window and the report. Russian is the program's own: its texts are
// the originals, and English is their translation.
enum class Language : std::uint8_t { Russian, English };
inline constexpr std::size_t kLanguageCount = 2;

// A text of a code table in both languages. A wording without a Russian text stands for no
// text at all (a caption the view leaves as it is).
struct Wording {
  const char* russian = nullptr;
  const char* english = nullptr;

  constexpr const char* In(Language language) const {
    return language == Language::English ? english : russian;
  }
  constexpr bool IsSet() const { return russian != nullptr; }
};
