#include "wire_choice.h"

#include <algorithm>

namespace {

// The report gives diameters to 0.01 mm; a standard size equal to a bound counts as inside.
constexpr double kDiameterTolerance = 1e-9;  // m

bool Thinner(const WireSize& a, const WireSize& b) {
  return a.nominalM < b.nominalM;
}

}  // namespace

std::optional<WireChoice> ChooseWire(const std::vector<WireSize>& table, double minM, double maxM) {
  // The thinnest wire not below the range, found in one pass without copying the table.
  const WireSize* best = nullptr;
  for (const WireSize& wire : table) {
    if (wire.nominalM + kDiameterTolerance < minM) continue;
    if (!best || Thinner(wire, *best)) best = &wire;
  }
  if (!best) return std::nullopt;
  return WireChoice{*best, best->nominalM <= maxM + kDiameterTolerance};
}

std::vector<const WireSize*> ThickestUpTo(const std::vector<WireSize>& table, double maxM,
                                          std::size_t count) {
  std::vector<const WireSize*> out;
  out.reserve(table.size());
  for (const WireSize& wire : table) {
    if (wire.nominalM <= maxM) out.push_back(&wire);
  }
  const auto thicker = [](const WireSize* a, const WireSize* b) { return Thinner(*b, *a); };
  const std::size_t kept = std::min(count, out.size());
  std::partial_sort(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(kept), out.end(),
                    thicker);
  out.resize(kept);
  return out;
}
