#include "wire_choice.h"

#include <algorithm>
#include <iterator>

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

std::vector<WireSize> WiresUpTo(const std::vector<WireSize>& table, double maxM) {
  std::vector<WireSize> out;
  std::copy_if(table.begin(), table.end(), std::back_inserter(out),
               [maxM](const WireSize& wire) { return wire.nominalM <= maxM; });
  std::sort(out.begin(), out.end(),
            [](const WireSize& a, const WireSize& b) { return Thinner(b, a); });
  return out;
}
