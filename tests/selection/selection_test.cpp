/*
 * Pins down the stepping and lookup rules for two byte-sized selections, the core kind and the
 * converter mode. The step functions take the current byte and return the next one, so repeated
 * clicks are modelled by feeding each result back in. The lookups turn a byte into a table row or
 * a name, with a null row or a fallback text for values that stand for no choice. The predicates
 * are checked straight from the mode byte, with no state carried between calls.
 */
#include "selection.h"

#include <gtest/gtest.h>

#include <vector>

TEST(StepCoreKind, CyclesThroughTheThreeShapesAndStepsOtherValuesByOne) {
  struct Case {
    int from, to;
  };
  // Outside 1 to 3 the step is plus one in a byte: 0 enters the cycle at 1, 4 moves on to 5, and
  // 255 wraps to 0.
  const std::vector<Case> cases = {{1, 2}, {2, 3}, {3, 1},     {0, 1},
                                   {4, 5}, {7, 8}, {254, 255}, {255, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(StepCoreKind(static_cast<std::uint8_t>(c.from)), c.to) << "from " << c.from;
  }
}

TEST(StepConverterMode, CyclesInMenuOrderAndStepsOtherValuesByTheSameRules) {
  struct Case {
    int from, to;
  };
  // Only 1, 24 and 3 jump, to 21, 3 and 1; other values go up by one, so 2 and 20 run into the
  // cycle at 3 and 21.
  const std::vector<Case> cases = {{1, 21},  {21, 22}, {22, 23}, {23, 24},   {24, 3},
                                   {3, 1},  // the cycle of the menu
                                   {0, 1},   {2, 3},   {4, 5},   {5, 6},     {19, 20},
                                   {20, 21}, {25, 26}, {29, 30}, {254, 255}, {255, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(StepConverterMode(static_cast<std::uint8_t>(c.from)), c.to) << "from " << c.from;
  }
}

TEST(StepConverterMode, FromFiveTheSixteenthClickReachesTwentyOne) {
  std::uint8_t mode = 5;
  for (int click = 1; click <= 16; ++click) {
    mode = StepConverterMode(mode);
    // Clicks 1 to 15 give 6 to 20, none of which has a row; the sixteenth gives 21 and is left to
    // the check after the loop.
    if (click < 16) {
      EXPECT_EQ(FindConverterMode(mode), nullptr) << "click " << click;
    }
  }
  EXPECT_EQ(mode, 21);
}

TEST(ModeName, NamesEveryModeAndCallsTheRestNotEntered) {
  EXPECT_EQ(ModeName(1), "прямоход. однотактный");
  EXPECT_EQ(ModeName(21), "1 обмотка выход- 1 обмотка");
  // The comparison is exact, so the double space counts.
  EXPECT_EQ(ModeName(22), "1 обмотка выход-  средняя точка");
  EXPECT_EQ(ModeName(23), "Средняя точка выход - 1 обмотка");
  EXPECT_EQ(ModeName(24), "Средн. точка выход- сред. точка");
  EXPECT_EQ(ModeName(3), "Обратноходовой");
  for (int mode : {0, 2, 4, 5, 20, 25, 255}) {
    EXPECT_EQ(ModeName(static_cast<std::uint8_t>(mode)), "не введен") << mode;
    EXPECT_EQ(FindConverterMode(static_cast<std::uint8_t>(mode)), nullptr) << mode;
  }
}

TEST(FindCoreKind, RingShowsThreeCaptionsAndLeavesTheFourthAlone) {
  const CoreKindRow* ring = FindCoreKind(1);
  // A null row must end the test here, because the lines below dereference it.
  ASSERT_TRUE(ring);
  EXPECT_EQ(ring->picture, Picture::RingCore);
  EXPECT_STREQ(ring->dimensionCaptions[0].russian, "D1 внеш Д.");
  EXPECT_STREQ(ring->dimensionCaptions[1].russian, "D2 внутр Д.");
  EXPECT_STREQ(ring->dimensionCaptions[2].russian, "H Высота ");
  EXPECT_FALSE(ring->dimensionCaptions[3].IsSet());
  EXPECT_FALSE(ring->fourthDimensionShown);
}

TEST(FindCoreKind, EAndUShareTheFourCaptions) {
  for (int kind : {2, 3}) {
    const CoreKindRow* core = FindCoreKind(static_cast<std::uint8_t>(kind));
    ASSERT_TRUE(core);
    EXPECT_EQ(core->picture, kind == 2 ? Picture::ECore : Picture::UCore);
    EXPECT_STREQ(core->dimensionCaptions[0].russian, "H1 Высота");
    EXPECT_STREQ(core->dimensionCaptions[1].russian, "H2 Длинна");
    EXPECT_STREQ(core->dimensionCaptions[2].russian, "L1 Ширина");
    EXPECT_STREQ(core->dimensionCaptions[3].russian, "L2 Толщина");
    EXPECT_TRUE(core->fourthDimensionShown);
  }
  for (int kind : {0, 4, 7, 255})
    EXPECT_EQ(FindCoreKind(static_cast<std::uint8_t>(kind)), nullptr) << kind;
}

// The calculation's tests on the mode, at the edges of their ranges: the two ranges look
// alike and differ at 11 to 20 and at 29.
TEST(ModePredicates, DecideEveryByteAtTheEdgesOfTheirRanges) {
  struct Case {
    int mode;
    bool doublesPulse, doubleEnded, tappedPrimary, tappedSecondary;
  };
  // Neighbouring rows fix each edge: DoublesPulse holds at 11 and 28 but not at 10 or 29,
  // IsDoubleEnded at 21 and 29 but not at 20 or 30.
  const std::vector<Case> cases = {
      {0, false, false, false, false},  {1, false, false, false, false},
      {3, false, false, false, false},  {10, false, false, false, false},
      {11, true, false, false, false},  {20, true, false, false, false},
      {21, true, true, false, false},   {22, true, true, false, true},
      {23, true, true, true, false},    {24, true, true, true, true},
      {28, true, true, false, false},   {29, false, true, false, false},
      {30, false, false, false, false}, {255, false, false, false, false},
  };
  for (const auto& c : cases) {
    const auto mode = static_cast<std::uint8_t>(c.mode);
    EXPECT_EQ(DoublesPulse(mode), c.doublesPulse) << c.mode;
    EXPECT_EQ(IsDoubleEnded(mode), c.doubleEnded) << c.mode;
    EXPECT_EQ(HasTappedPrimary(mode), c.tappedPrimary) << c.mode;
    EXPECT_EQ(HasTappedSecondary(mode), c.tappedSecondary) << c.mode;
  }
}

TEST(ShowsSpikeVoltage, OnlyForTheFlyback) {
  // The counter is an int because a byte would wrap from 255 to 0 and never end the loop.
  for (int mode = 0; mode < 256; ++mode) {
    EXPECT_EQ(ShowsSpikeVoltage(static_cast<std::uint8_t>(mode)), mode == 3);
  }
}
