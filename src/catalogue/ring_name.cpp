#include "ring_name.h"

#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "core_fields.h"

namespace {

constexpr std::size_t kRingDimensions = 3;  // outer diameter, inner diameter, height
// No ferrite, powder or tape-wound ring is made a metre across: a larger size is a typing
// slip, and its field text would run to hundreds of digits.
constexpr double kLargestRingMm = 1000;
// Of a refused size in a message: enough that 1000.001 mm is not shown as the 1000 mm allowed.
constexpr int kShownDigits = 10;
constexpr std::array<Wording, kRingDimensions> kDimensionNames{
    {{"наружный диаметр", "outer diameter"},
     {"внутренний диаметр", "inner diameter"},
     {"высота", "height"}}};

// The refusals, "%1" standing for the name as typed, in quotes.
constexpr Wording kFormRefusal{
    "%1: обозначение кольца — К, наружный диаметр × внутренний × высота в мм, например К28×16×9",
    "%1: a ring is named K, then outer diameter × inner diameter × height in mm, for example "
    "K28×16×9"};
constexpr Wording kNotPositiveRefusal{
    "%1: размеры кольца должны быть больше нуля (в полях они округляются до 0,001 мм)",
    "%1: the ring's sizes must be above zero (the fields round them to 0.001 mm)"};
constexpr Wording kInnerRefusal{"%1: внутренний диаметр должен быть меньше наружного",
                                "%1: the inner diameter must be smaller than the outer diameter"};
constexpr Wording kUnknownRefusal{"%1: такого сердечника нет в справочнике",
                                  "%1: no such core in the catalogue"};
// The size's name, the size and the largest size stand after the quoted name.
constexpr Wording kTooLargeRefusal{"%1: %2 %3 мм — таких колец не бывает (не больше %4 мм)",
                                   "%1: %2 %3 mm — no ring is made that large (at most %4 mm)"};
// The ring's letter: the Cyrillic К in Russian, the Latin K in English.
constexpr Wording kRingLetter{"\u041A", "K"};

// Reads a number with a decimal point (NameKey turned a comma into one); an optional sign
// is read so that a negative size gets its own message.
std::optional<double> ReadNumber(std::string_view key, std::size_t& at) {
  const std::size_t start = at;
  if (at < key.size() && (key[at] == '-' || key[at] == '+')) ++at;
  const std::size_t digits = at;
  while (at < key.size() && ((key[at] >= '0' && key[at] <= '9') || key[at] == '.')) ++at;
  if (at == digits) return std::nullopt;
  double value = 0;
  std::string_view text = key.substr(start, at - start);
  if (text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string ShownName(std::string_view name, Language language) {
  return language == Language::English ? "\u201C" + std::string(name) + "\u201D"
                                       : "\u00AB" + std::string(name) + "\u00BB";
}

// The wording with "%1" … "%4" replaced by `pieces` in one pass: a typed name holding "%2"
// stays as typed.
std::string Refusal(const Wording& wording, Language language,
                    std::initializer_list<std::string_view> pieces) {
  const std::string_view text = wording.In(language);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto index = static_cast<std::size_t>(text[i + 1] - '1');
      if (index < pieces.size()) out += pieces.begin()[index];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string Refusal(const Wording& wording, Language language, std::string_view name) {
  return Refusal(wording, language, {ShownName(name, language)});
}

// A size as a message shows it: up to ten significant digits, an exponent for the very large,
// the language's decimal sign.
std::string ShownSize(double mm, Language language) {
  char text[32];  // "-d.ddddddddde-308": every double fits
  const auto [end, error] =
      std::to_chars(text, text + sizeof text, mm, std::chars_format::general, kShownDigits);
  std::string out = error == std::errc() ? std::string(text, end) : std::string("?");
  if (language == Language::Russian) {
    for (char& c : out) {
      if (c == '.') c = ',';
    }
  }
  return out;
}

std::string FormatError(std::string_view name, Language language) {
  return Refusal(kFormRefusal, language, name);
}

// «К28×16×9»: the name as the catalogue shows it, decimal commas; in English «K28×16×9»
// with the Latin K and decimal points.
std::string RingName(const std::array<double, kRingDimensions>& sizes, Language language) {
  std::string name = kRingLetter.In(language);
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (i > 0) name += "\u00D7";
    std::string size = FieldText(sizes[i]);
    if (language == Language::English) {
      for (char& c : size) {
        if (c == ',') c = '.';
      }
    }
    name += size;
  }
  return name;
}

}  // namespace

bool LooksLikeRingName(std::string_view name) {
  const std::string key = NameKey(name);
  const std::string_view k = "\u043A";  // Cyrillic к, as NameKey leaves it
  std::string_view rest = key;
  if (rest.substr(0, k.size()) == k) {
    rest.remove_prefix(k.size());
  } else if (!rest.empty() && rest.front() == 'k') {
    rest.remove_prefix(1);
  } else {
    return false;
  }
  return !rest.empty() && ((rest.front() >= '0' && rest.front() <= '9') || rest.front() == '-');
}

void ComputeRingParameters(Core& ring) {
  const double r2 = ring.outerDiameterMm / 2;
  const double r1 = ring.innerDiameterMm / 2;
  const double h = ring.heightMm;
  const double ln = std::log(r2 / r1);
  const double inverse = 1 / r1 - 1 / r2;
  ring.leMm = 2 * std::numbers::pi * ln / inverse;
  ring.aeMm2 = h * ln * ln / inverse;
  ring.veMm3 = *ring.leMm * *ring.aeMm2;
  ring.aminMm2 = h * (r2 - r1);
  ring.params = ParamsBasis::Computed;
}

RingNameResult ParseRingName(std::string_view name, Language language) {
  if (!LooksLikeRingName(name)) return {std::nullopt, FormatError(name, language)};
  const std::string key = NameKey(name);
  std::size_t at = key[0] == 'k' ? 1 : 2;  // past the K
  std::array<double, kRingDimensions> sizes{};
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (i > 0) {
      if (at >= key.size() || (key[at] != 'x' && key[at] != '*'))
        return {std::nullopt, FormatError(name, language)};
      ++at;
    }
    const auto value = ReadNumber(key, at);
    if (!value || !std::isfinite(*value)) return {std::nullopt, FormatError(name, language)};
    sizes[i] = *value;
  }
  if (at != key.size()) return {std::nullopt, FormatError(name, language)};
  // Judged as the fields will hold the sizes: rounded to 0.001 mm.
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (sizes[i] > kLargestRingMm) {
      return {std::nullopt,
              Refusal(kTooLargeRefusal, language,
                      {ShownName(name, language), kDimensionNames[i].In(language),
                       ShownSize(sizes[i], language), ShownSize(kLargestRingMm, language)})};
    }
    sizes[i] = RoundToFieldStep(sizes[i]);
  }
  for (const double size : sizes) {
    if (size <= 0) return {std::nullopt, Refusal(kNotPositiveRefusal, language, name)};
  }
  if (sizes[1] >= sizes[0]) return {std::nullopt, Refusal(kInnerRefusal, language, name)};
  Core ring;
  ring.name = RingName(sizes, language);
  ring.shape = CoreShape::Ring;
  ring.family = CoreFamily::K;
  ring.outerDiameterMm = sizes[0];
  ring.innerDiameterMm = sizes[1];
  ring.heightMm = sizes[2];
  ComputeRingParameters(ring);
  ring.source = language == Language::English ? "designation" : "обозначение";
  return {ring, {}};
}

CoreLookup LookUpCore(const Catalogue& catalogue, std::string_view name, Language language) {
  if (const Core* core = catalogue.FindCore(name)) return {*core, {}};
  if (LooksLikeRingName(name)) {
    RingNameResult ring = ParseRingName(name, language);
    return {std::move(ring.core), std::move(ring.error)};
  }
  return {std::nullopt, Refusal(kUnknownRefusal, language, name)};
}
