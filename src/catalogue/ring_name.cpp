#include "ring_name.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

#include "core_fields.h"

namespace {

constexpr std::size_t kRingDimensions = 3;  // outer diameter, inner diameter, height
// No ferrite, powder or tape-wound ring is made a metre across: a larger size is a typing
// slip, and its field text would run to hundreds of digits.
constexpr double kLargestRingMm = 1000;
constexpr int kShownDigits = 6;  // of a refused size in a message
constexpr std::array<const char*, kRingDimensions> kDimensionNames{"наружный диаметр",
                                                                   "внутренний диаметр", "высота"};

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

std::string ShownName(std::string_view name) {
  return "\u00AB" + std::string(name) + "\u00BB";
}

// A size as a message shows it: six significant digits, an exponent for the very large.
std::string ShownSize(double mm) {
  char text[32];  // "-d.ddddde-308": every double fits
  const auto [end, error] =
      std::to_chars(text, text + sizeof text, mm, std::chars_format::general, kShownDigits);
  std::string out = error == std::errc() ? std::string(text, end) : std::string("?");
  for (char& c : out) {
    if (c == '.') c = ',';
  }
  return out;
}

std::string FormatError(std::string_view name) {
  return ShownName(name) +
         ": обозначение кольца — К, наружный диаметр × внутренний × высота в мм, "
         "например К28×16×9";
}

// «К28×16×9»: the name as the catalogue shows it, decimal commas.
std::string RingName(const std::array<double, kRingDimensions>& sizes) {
  std::string name = "\u041A";
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (i > 0) name += "\u00D7";
    name += FieldText(sizes[i]);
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

RingNameResult ParseRingName(std::string_view name) {
  if (!LooksLikeRingName(name)) return {std::nullopt, FormatError(name)};
  const std::string key = NameKey(name);
  std::size_t at = key[0] == 'k' ? 1 : 2;  // past the K
  std::array<double, kRingDimensions> sizes{};
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (i > 0) {
      if (at >= key.size() || (key[at] != 'x' && key[at] != '*'))
        return {std::nullopt, FormatError(name)};
      ++at;
    }
    const auto value = ReadNumber(key, at);
    if (!value || !std::isfinite(*value)) return {std::nullopt, FormatError(name)};
    sizes[i] = *value;
  }
  if (at != key.size()) return {std::nullopt, FormatError(name)};
  // Judged as the fields will hold the sizes: rounded to 0.001 mm.
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (sizes[i] > kLargestRingMm) {
      return {std::nullopt, ShownName(name) + ": " + kDimensionNames[i] + " " +
                                ShownSize(sizes[i]) + " мм — таких колец не бывает (не больше " +
                                ShownSize(kLargestRingMm) + " мм)"};
    }
    sizes[i] = RoundToFieldStep(sizes[i]);
  }
  for (const double size : sizes) {
    if (size <= 0)
      return {std::nullopt, ShownName(name) +
                                ": размеры кольца должны быть больше нуля "
                                "(в полях они округляются до 0,001 мм)"};
  }
  if (sizes[1] >= sizes[0]) {
    return {std::nullopt, ShownName(name) + ": внутренний диаметр должен быть меньше наружного"};
  }
  Core ring;
  ring.name = RingName(sizes);
  ring.shape = CoreShape::Ring;
  ring.family = CoreFamily::K;
  ring.outerDiameterMm = sizes[0];
  ring.innerDiameterMm = sizes[1];
  ring.heightMm = sizes[2];
  ComputeRingParameters(ring);
  ring.source = "обозначение";
  return {ring, {}};
}

CoreLookup LookUpCore(const Catalogue& catalogue, std::string_view name) {
  if (const Core* core = catalogue.FindCore(name)) return {*core, {}};
  if (LooksLikeRingName(name)) {
    RingNameResult ring = ParseRingName(name);
    return {std::move(ring.core), std::move(ring.error)};
  }
  return {std::nullopt, ShownName(name) + ": такого сердечника нет в справочнике"};
}
