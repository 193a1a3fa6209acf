/*
 * Looks up cores, materials and wires by name and lists cores by shape. The name look-ups go
 * through FindByKey, which turns the wanted name into a key with NameKey and scans for the first
 * item whose own key, computed anew each time, is equal. The pointers handed out point into the
 * catalogue's vectors, so they hold only while those vectors stay unchanged.
 */
#include "catalogue.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// UTF-8 sequences that NameKey folds, each to its replacement.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kFolds{{
    {"\u00D7", "x"},  // multiplication sign
    {"\u0445", "x"},  // Cyrillic х
    {"\u0425", "x"},  // Cyrillic Х
    {"\u00A0", ""},   // no-break space
}};

// Cyrillic capitals А..Я (U+0410..U+042F) are D0 90..D0 AF; the small letters а..п are
// D0 B0..D0 BF and р..я D1 80..D1 8F.
void AppendLowerCyrillic(std::string& out, unsigned char lead, unsigned char next) {
  // П is D0 9F: 0x10 << 6 | 0x1F gives 0x41F, and 0x20 more gives 0x43F, written D0 BF. Р (D0 A0)
  // becomes 0x440, which needs the other lead byte: D1 80.
  const int code = ((lead & 0x1F) << 6) | (next & 0x3F);
  const int lower = code + 0x20;
  out += static_cast<char>(0xC0 | (lower >> 6));
  out += static_cast<char>(0x80 | (lower & 0x3F));
}

template <typename Item, typename Names>
const Item* FindByKey(const std::vector<Item>& items, std::string_view name, Names names) {
  const std::string key = NameKey(name);
  // A name of blanks alone has an empty key, which would otherwise equal the key of an empty
  // alias.
  if (key.empty()) return nullptr;
  for (const Item& item : items) {
    if (names(item, key)) return &item;
  }
  return nullptr;
}

bool AliasMatches(const std::string& aliases, const std::string& key) {
  std::size_t start = 0;
  while (start <= aliases.size()) {
    // With no further ';' find gives npos, and min ends the last piece at the text's end; start
    // then passes size() and the loop stops.
    const std::size_t end = std::min(aliases.find(';', start), aliases.size());
    if (NameKey(std::string_view(aliases).substr(start, end - start)) == key) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::string NameKey(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    bool folded = false;
    // The folds must come before the lower-casing below: Cyrillic Х (D0 A5) lies in the range of
    // capitals and would otherwise become х, not "x".
    for (const auto& [from, to] : kFolds) {
      if (name.substr(i, from.size()) == from) {
        out += to;
        i += from.size();
        folded = true;
        break;
      }
    }
    if (folded) continue;
    const auto c = static_cast<unsigned char>(name[i]);
    if (c == ' ' || c == '\t') {
      ++i;
    } else if (c == ',') {
      out += '.';
      ++i;
    } else if (c < 0x80) {
      out += static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
      ++i;
    } else if (c == 0xD0 && i + 1 < name.size() &&
               static_cast<unsigned char>(name[i + 1]) >= 0x90 &&
               static_cast<unsigned char>(name[i + 1]) <= 0xAF) {
      AppendLowerCyrillic(out, c, static_cast<unsigned char>(name[i + 1]));
      i += 2;
    } else {
      out += static_cast<char>(c);
      ++i;
    }
  }
  return out;
}

const char* ShapeName(CoreShape shape) {
  switch (shape) {
    case CoreShape::Ring:
      return "ring";
    case CoreShape::E:
      return "E";
    case CoreShape::U:
      return "U";
  }
  // Reached only by a value outside the enumerators.
  return "";
}

const Core* Catalogue::FindCore(std::string_view name) const {
  return FindByKey(cores, name, [](const Core& core, const std::string& key) {
    return NameKey(core.name) == key || AliasMatches(core.aliases, key);
  });
}

std::vector<const Core*> Catalogue::CoresOf(CoreShape shape) const {
  std::vector<const Core*> found;
  for (const Core& core : cores) {
    if (core.shape == shape) found.push_back(&core);
  }
  return found;
}

const Material* Catalogue::FindMaterial(std::string_view name) const {
  return FindByKey(materials, name, [](const Material& material, const std::string& key) {
    return NameKey(material.name) == key;
  });
}

const Wire* Catalogue::FindWire(std::string_view designation) const {
  return FindByKey(wires, designation, [](const Wire& wire, const std::string& key) {
    return NameKey(wire.designation) == key;
  });
}
