#include "selection.h"

#include <gtest/gtest.h>

#include <vector>

TEST(StepCoreKind, CyclesThroughTheThreeShapesAndStepsOtherValuesByOne) {
  struct Case {
    int from, to;
  };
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
    if (click < 16) {
      EXPECT_FALSE(SchematicFor(mode).has_value()) << "click " << click;
    }
  }
  EXPECT_EQ(mode, 21);
}

TEST(ModeName, NamesEveryModeAndCallsTheRestNotEntered) {
  EXPECT_EQ(ModeName(1), "прямоход. однотактный");
  EXPECT_EQ(ModeName(21), "1 обмотка выход- 1 обмотка");
  EXPECT_EQ(ModeName(22), "1 обмотка выход-  средняя точка");
  EXPECT_EQ(ModeName(23), "Средняя точка выход - 1 обмотка");
  EXPECT_EQ(ModeName(24), "Средн. точка выход- сред. точка");
  EXPECT_EQ(ModeName(3), "Обратноходовой");
  for (int mode : {0, 2, 4, 5, 20, 25, 255}) {
    EXPECT_EQ(ModeName(static_cast<std::uint8_t>(mode)), "не введен") << mode;
    EXPECT_FALSE(SchematicFor(static_cast<std::uint8_t>(mode)).has_value()) << mode;
  }
}

TEST(CoreViewFor, RingShowsThreeCaptionsAndLeavesTheFourthAlone) {
  auto ring = CoreViewFor(1);
  ASSERT_TRUE(ring);
  EXPECT_EQ(ring->picture, CorePicture::Ring);
  EXPECT_EQ(ring->captions[0], "D1 внеш Д.");
  EXPECT_EQ(ring->captions[1], "D2 внутр Д.");
  EXPECT_EQ(ring->captions[2], "H Высота ");
  EXPECT_FALSE(ring->captions[3].has_value());
  EXPECT_FALSE(ring->showFourthDimension);
}

TEST(CoreViewFor, EAndUShareTheFourCaptions) {
  for (int kind : {2, 3}) {
    auto view = CoreViewFor(static_cast<std::uint8_t>(kind));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->picture, kind == 2 ? CorePicture::ECore : CorePicture::UCore);
    EXPECT_EQ(view->captions[0], "H1 Высота");
    EXPECT_EQ(view->captions[1], "H2 Длинна");
    EXPECT_EQ(view->captions[2], "L1 Ширина");
    EXPECT_EQ(view->captions[3], "L2 Толщина");
    EXPECT_TRUE(view->showFourthDimension);
  }
  for (int kind : {0, 4, 7, 255})
    EXPECT_FALSE(CoreViewFor(static_cast<std::uint8_t>(kind))) << kind;
}

TEST(ShowsSpikeVoltage, OnlyForTheFlyback) {
  for (int mode = 0; mode < 256; ++mode) {
    EXPECT_EQ(ShowsSpikeVoltage(static_cast<std::uint8_t>(mode)), mode == 3);
  }
}
