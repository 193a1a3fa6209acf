#include "core_search.h"

#include <charconv>
#include <utility>
#include <vector>

namespace {

// Lower-case Cyrillic letters (as NameKey leaves them) and the Latin letters they look
// like, upper or lower case.
constexpr std::array<std::pair<std::string_view, char>, 11> kLookAlikes{{
    {"\u0430", 'a'},  // а
    {"\u0432", 'b'},  // в (В)
    {"\u0435", 'e'},  // е
    {"\u043A", 'k'},  // к
    {"\u043C", 'm'},  // м (М)
    {"\u043D", 'h'},  // н (Н)
    {"\u043E", 'o'},  // о
    {"\u0440", 'p'},  // р
    {"\u0441", 'c'},  // с
    {"\u0442", 't'},  // т (Т)
    {"\u0443", 'y'},  // у
}};

struct KindWord {
  std::string_view word;  // as typed; compared by SearchKey
  CoreShape shape;
};
constexpr KindWord kKindWords[] = {
    {"кольцо", CoreShape::Ring}, {"К", CoreShape::Ring}, {"ring", CoreShape::Ring},
    {"Ш", CoreShape::E},         {"E", CoreShape::E},    {"П", CoreShape::U},
    {"U", CoreShape::U},
};

// Sizes of a ring agree to the hundredth of a millimetre the catalogue gives them in.
constexpr double kSizeTolerance = 0.005;

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

std::optional<CoreShape> KindOf(std::string_view word) {
  const std::string key = SearchKey(word);
  for (const KindWord& kind : kKindWords) {
    if (SearchKey(kind.word) == key) return kind.shape;
  }
  return std::nullopt;
}

// "40x24x16", "40*24*16", "40.5x24x16", with an optional "k" before: three sizes.
std::optional<std::array<double, 3>> RingSizes(std::string_view key) {
  if (!key.empty() && key.front() == 'k') key.remove_prefix(1);
  std::array<double, 3> sizes{};
  const char* at = key.data();
  const char* const end = key.data() + key.size();
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (i > 0) {
      if (at == end || (*at != 'x' && *at != '*')) return std::nullopt;
      ++at;
    }
    const auto [next, error] = std::from_chars(at, end, sizes[i]);
    if (error != std::errc() || next == at || sizes[i] <= 0) return std::nullopt;
    at = next;
  }
  if (at != end) return std::nullopt;
  return sizes;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether one of the names in `names` (each letters, then sizes) has sizes that begin with
// `sizes`: «Ш 55» is E 55/28/21, not E 120/55/31.
bool SizesBegin(const std::string& names, const std::string& sizes) {
  for (std::size_t at = 0; (at = names.find(sizes, at)) != std::string::npos; ++at) {
    if (at > 0 && !IsDigit(names[at - 1]) && names[at - 1] != '.' && names[at - 1] != '/') {
      return true;
    }
  }
  return false;
}

bool Near(double a, double b) {
  return a - b <= kSizeTolerance && b - a <= kSizeTolerance;
}

}  // namespace

std::string SearchKey(std::string_view text) {
  const std::string key = NameKey(text);
  std::string out;
  out.reserve(key.size());
  for (std::size_t i = 0; i < key.size();) {
    bool folded = false;
    for (const auto& [cyrillic, latin] : kLookAlikes) {
      if (std::string_view(key).substr(i, cyrillic.size()) == cyrillic) {
        out += latin;
        i += cyrillic.size();
        folded = true;
        break;
      }
    }
    if (!folded) out += key[i++];
  }
  return out;
}

CoreQuery ReadCoreQuery(std::string_view text) {
  CoreQuery query;
  std::string rest;
  for (const std::string_view word : Words(text)) {
    const auto shape = query.shape ? std::nullopt : KindOf(word);
    if (shape) {
      query.shape = shape;
    } else {
      rest += word;
    }
  }
  query.key = SearchKey(rest);
  query.sizesAfterKind = query.shape && !query.key.empty() && IsDigit(query.key.front());
  if (!query.shape || *query.shape == CoreShape::Ring) {
    query.ringSizes = RingSizes(query.key);
    if (query.ringSizes) query.shape = CoreShape::Ring;
  }
  return query;
}

bool CoreMatches(const Core& core, const CoreQuery& query) {
  if (query.shape && core.shape != *query.shape) return false;
  if (query.ringSizes) {
    const auto& [outer, inner, height] = *query.ringSizes;
    return Near(core.outerDiameterMm, outer) && Near(core.innerDiameterMm, inner) &&
           Near(core.heightMm, height);
  }
  if (query.sizesAfterKind) {
    return SizesBegin(SearchKey(core.name), query.key) ||
           SizesBegin(SearchKey(core.aliases), query.key);
  }
  return SearchKey(core.name).find(query.key) != std::string::npos ||
         SearchKey(core.aliases).find(query.key) != std::string::npos;
}
