#pragma once

#include <optional>
#include <string>
#include <vector>

// A standard round winding wire: copper diameter and the largest overall diameters of the
// enamel grades 1 and 2 (IEC 60317-0-1), all in m.
struct WireSize {
  std::string name;
  double nominalM = 0;
  double gradeOneM = 0;
  double gradeTwoM = 0;
};

struct WireChoice {
  WireSize wire;
  bool inRange = false;  // within the report's diameter range
};

// The thinnest standard wire (`table` in any order) whose copper diameter lies in
// [minM, maxM], the report's range for a winding. When none does, or the winding does not
// fit (maxM ≤ 0), the thinnest one not below minM, marked out of range; nullopt when the
// table has none that thick.
std::optional<WireChoice> ChooseWire(const std::vector<WireSize>& table, double minM, double maxM);

// The `count` thickest standard wires no thicker than `maxM`, thickest first, as places in
// `table` (no wire is copied).
std::vector<const WireSize*> ThickestUpTo(const std::vector<WireSize>& table, double maxM,
                                          std::size_t count);
