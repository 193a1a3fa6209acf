#include "wire_choice.h"

#include <algorithm>

namespace {

// The report gives diameters to 0.01 mm; a standard size equal to a bound counts as inside.
constexpr double kDiameterTolerance = 1e-9;  // m

std::vector<WireSize> Sorted(std::vector<WireSize> wires) {
  std::sort(wires.begin(), wires.end(),
            [](const WireSize& a, const WireSize& b) { return a.nominalM < b.nominalM; });
  return wires;
}

}  // namespace

std::optional<WireChoice> ChooseWire(const std::vector<WireSize>& table, double minM, double maxM) {
  for (const WireSize& wire : Sorted(table)) {
    if (wire.nominalM + kDiameterTolerance < minM) continue;
    return WireChoice{wire, wire.nominalM <= maxM + kDiameterTolerance};
  }
  return std::nullopt;
}

std::vector<WireSize> WiresUpTo(const std::vector<WireSize>& table, double maxM) {
  std::vector<WireSize> out;
  for (const WireSize& wire : Sorted(table)) {
    if (wire.nominalM <= maxM) out.insert(out.begin(), wire);
  }
  return out;
}
