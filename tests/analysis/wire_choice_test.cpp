#include "wire_choice.h"

#include <gtest/gtest.h>

namespace {

constexpr double kMm = 1e-3;

// A few IEC 60317 sizes, out of order as a table may come.
const std::vector<WireSize> kWires = {
    {"0.500 mm", 0.500 * kMm, 0.544 * kMm, 0.566 * kMm},
    {"0.315 mm", 0.315 * kMm, 0.349 * kMm, 0.367 * kMm},
    {"0.400 mm", 0.400 * kMm, 0.439 * kMm, 0.459 * kMm},
    {"0.355 mm", 0.355 * kMm, 0.392 * kMm, 0.411 * kMm},
};

TEST(WireChoice, ThinnestStandardWireInTheRange) {
  struct Case {
    double minMm, maxMm;
    const char* wire;  // nullptr: none
    bool inRange;
  };
  const Case cases[] = {
      {0.32, 0.42, "0.355 mm", true},   // the thinnest inside, not the first listed
      {0.355, 0.4, "0.355 mm", true},   // a bound equal to a size counts as inside
      {0.30, 0.315, "0.315 mm", true},  // upper bound on a size
      {0.41, 0.45, "0.500 mm", false},  // none inside: the next size up, out of range
      {0.36, 0, "0.400 mm", false},     // the winding does not fit: the required diameter up
      {0.60, 0.70, nullptr, false},     // thicker than the table
  };
  for (const Case& c : cases) {
    const auto choice = ChooseWire(kWires, c.minMm * kMm, c.maxMm * kMm);
    if (!c.wire) {
      EXPECT_FALSE(choice) << c.minMm << " to " << c.maxMm;
      continue;
    }
    ASSERT_TRUE(choice) << c.minMm << " to " << c.maxMm;
    EXPECT_EQ(choice->wire.name, c.wire) << c.minMm << " to " << c.maxMm;
    EXPECT_EQ(choice->inRange, c.inRange) << c.minMm << " to " << c.maxMm;
  }
}

TEST(WireChoice, ThickestUpToAGivenDiameterThickestFirst) {
  const auto wires = ThickestUpTo(kWires, 0.4 * kMm, 10);
  ASSERT_EQ(wires.size(), 3u);
  EXPECT_EQ(wires[0]->name, "0.400 mm");
  EXPECT_EQ(wires[2]->name, "0.315 mm");
  const auto two = ThickestUpTo(kWires, 0.4 * kMm, 2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1]->name, wires[1]->name);
  EXPECT_TRUE(ThickestUpTo(kWires, 0.3 * kMm, 10).empty());
}

}  // namespace
