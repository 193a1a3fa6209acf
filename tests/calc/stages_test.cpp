// The worked examples of the later stages, run on a prepared calculation state.
#include "stages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc_error.h"
#include "recording_view.h"

namespace {

using Lines = std::vector<std::string>;

// A state holding what wire sizing reads: current, turns, strands and winding length.
CalcState Windings(double current, double primaryTurns, double secondaryTurns,
                   double primaryStrands, double secondaryStrands, double windingLength) {
  CalcState s;
  s.PrimaryCurrent = current;
  s.PrimaryTurns = primaryTurns;
  s.SecondaryTurns = secondaryTurns;
  s.PrimaryStrands = primaryStrands;
  s.SecondaryStrands = secondaryStrands;
  s.WindingLength = windingLength;
  return s;
}

// The winding length of a ring whose inner diameter is 24 mm: 2.3 π cm.
const double kRing24WindingLength =
    static_cast<double>(2.3L * 3.141592653589793238462643383279502884L);

class StageTest : public ::testing::Test {
 protected:
  RecordingView view;
  CalcState state;
  std::string separator = ",";

  RunRecord record;
  std::string lineText;

  RunContext Run(std::uint8_t coreKind, std::uint8_t mode) {
    return Context(view, coreKind, mode, state);
  }
  // A stage run on another view and state, as a run starts it: the record notes the view.
  RunContext Context(RecordingView& v, std::uint8_t coreKind, std::uint8_t mode, CalcState& s) {
    StartRecord(record, v, coreKind, mode, separator, Language::Russian);
    return RunContext{v, coreKind, mode, s, separator, Language::Russian, record, true, lineText};
  }
};

// Ring core, code 21, 2 A, 40 turns, 155 V to 15 V, one strand each, inner diameter 24 mm.
class RingWireSizing : public StageTest {
 protected:
  void SetUp() override { state = Windings(2, 40, 4, 1, 1, kRing24WindingLength); }
};

TEST_F(RingWireSizing, GivesBothRangesAndTheCurrents) {
  WireSizing(Run(1, 21));
  EXPECT_EQ(view.lines, (Lines{"Первичка диаметр обмотки от 0,6 до 0,78 мм",
                               "Вторичка диаметр обмотки от 1,91 до 2,483 мм",
                               "Первичка максимальный ток=2 А", "Вторичка максимальный ток=20 А"}));
  EXPECT_EQ(view.color, ReportColor::Navy);
  EXPECT_EQ(state.SecondaryCurrent, 20);
  EXPECT_EQ(state.PrimaryWireDiameter, 0.060);
  EXPECT_EQ(state.SecondaryWireDiameter, 0.191);
  EXPECT_EQ(state.PrimaryFitDiameter, 0.060);  // a winding that fits keeps its required one
  EXPECT_EQ(state.SecondaryFitDiameter, 0.191);
  EXPECT_EQ(state.PrimaryTurns, 40);  // turns given back after the conductor count
  EXPECT_EQ(state.SecondaryTurns, 4);
}

TEST_F(RingWireSizing, MirroredWindingsGetMirroredFits) {
  WireSizing(Run(1, 21));
  // 20 A on 4 turns feeding 40 turns: the same windings with primary and secondary
  // swapped, so the secondary, now with more conductors, is wound first.
  RecordingView mirrorView;
  CalcState mirror = Windings(20, 4, 40, 1, 1, kRing24WindingLength);
  WireSizing(Context(mirrorView, 1, 21, mirror));
  EXPECT_EQ(mirror.WindingLength, state.WindingLength);
  EXPECT_EQ(mirror.PrimaryMaxDiameter, state.SecondaryMaxDiameter);
  EXPECT_EQ(mirror.SecondaryMaxDiameter, state.PrimaryMaxDiameter);
  EXPECT_EQ(mirror.PrimaryFitDiameter, state.SecondaryFitDiameter);
  EXPECT_EQ(mirror.SecondaryFitDiameter, state.PrimaryFitDiameter);
}

TEST_F(RingWireSizing, EqualConductorCountsWindThePrimaryFirst) {
  // 40 turns each, 2 A each: the same diameter 0.06 cm. Wound first, the primary gets
  // (2.96 − 0.06 − 0.1) / 40 = 0.07 cm; the secondary what is left after it.
  state.SecondaryTurns = 40;
  state.WindingLength = 2.96;
  WireSizing(Run(1, 21));
  EXPECT_EQ(view.lines[0], "Первичка диаметр обмотки от 0,6 до 0,7 мм");
  EXPECT_EQ(view.lines[1], "Вторичка диаметр обмотки от 0,6 до 0,6129 мм");
}

TEST_F(StageTest, WindingsThatDoNotFitAnECoreGiveTheRedWarning) {
  state = Windings(2, 40, 4, 1, 1, 2.8);
  WireSizing(Run(2, 21));
  EXPECT_EQ(view.lines,
            (Lines{"", "Все сгорело, не возможно получить данный ток на таком сердечнике",
                   "Первичка диаметр обмотки = 0,07 мм, необходимо 0,6",
                   "Вторичка диаметр обмотки = 0,7 мм, необходимо 1,91",
                   "Первичка максимальный ток=2 А", "Вторичка максимальный ток=20 А",
                   "На данном сердечнике не возможно получить расчетный ток",
                   "Первичка необходимый диаметр обмотки=0,6 мм",
                   "Вторичка необходимый  диаметр обмотки=1,91 мм"}));
  EXPECT_EQ(view.color, ReportColor::Red);
  EXPECT_EQ(state.PrimaryFitDiameter, 0.007);
  EXPECT_EQ(state.SecondaryFitDiameter, 0.07);
}

TEST_F(StageTest, ZeroCurrentGivesZeroRangesWithoutTheShortfallBlock) {
  state = Windings(0, 40, 4, 1, 1, 2.8);
  WireSizing(Run(2, 21));
  EXPECT_EQ(view.lines,
            (Lines{"", "Все сгорело, не возможно получить данный ток на таком сердечнике",
                   "Первичка диаметр обмотки = 0 мм, необходимо 0",
                   "Вторичка диаметр обмотки = 0 мм, необходимо 0", "Первичка максимальный ток=0 А",
                   "Вторичка максимальный ток=0 А"}));
}

TEST_F(StageTest, PrimaryFitsExactlySecondaryDoesNot) {
  // E core, winding length 24 cm: the primary's 40 conductors get 0.06 cm, exactly the
  // diameter they need; the secondary's 4 turns of 20 strands get 0.03 cm against 0.043.
  state = Windings(2, 40, 4, 1, 20, 24);
  WireSizing(Run(2, 21));
  EXPECT_EQ(view.lines,
            (Lines{"", "Все сгорело, не возможно получить данный ток на таком сердечнике",
                   "Первичка диаметр обмотки = 0,6 мм, необходимо 0,6",
                   "Вторичка диаметр обмотки = 0,3 мм, необходимо 0,43",
                   "Первичка максимальный ток=2 А", "Вторичка максимальный ток=20 А",
                   "На данном сердечнике не возможно получить расчетный ток",
                   "Первичка необходимый диаметр обмотки=0,6 мм",
                   "Вторичка необходимый  диаметр обмотки=0,43 мм"}));
  EXPECT_EQ(state.PrimaryMaxDiameter, 0.06);  // the range runs from 0.06 to itself
  EXPECT_EQ(state.SecondaryMaxDiameter, 0);
}

TEST_F(StageTest, TheFactorOfRootTwoGoesWithCodesOneAndThreeOnly) {
  // Averaged current 1 A × 2/(2+2) = 0.5 A over 5 A/mm²: d = √0.1 mm.
  for (int mode : {1, 3, 0, 15, 30}) {
    CalcState s = Windings(1, 10, 10, 1, 1, 1000);
    s.PulseTime = 2;
    s.PauseTime = 2;
    RecordingView v;
    WireSizing(Context(v, 2, static_cast<std::uint8_t>(mode), s));
    const double expected = (mode == 1 || mode == 3) ? 0.045 : 0.032;  // √0.2, √0.1 mm
    EXPECT_EQ(s.PrimaryWireDiameter, expected) << mode;
  }
}

TEST_F(StageTest, CentreTapsDoubleTheStrandsAndLowerTheDensity) {
  struct Case {
    int mode;
    double primaryStrands, secondaryStrands, primaryDiameter, secondaryDiameter;
  };
  // 7 A on one strand at 7 A/mm²: √(4/π) = 1.128 mm; at 5 A/mm² on two strands √(14/10π).
  for (const Case& c : std::vector<Case>{{21, 1, 1, 0.113, 0.113},
                                         {22, 1, 2, 0.113, 0.094},
                                         {23, 2, 1, 0.094, 0.113},
                                         {24, 2, 2, 0.094, 0.094}}) {
    CalcState s = Windings(7, 10, 10, 1, 1, 1000);
    RecordingView v;
    WireSizing(Context(v, 2, static_cast<std::uint8_t>(c.mode), s));
    EXPECT_EQ(s.PrimaryStrands, c.primaryStrands) << c.mode;
    EXPECT_EQ(s.SecondaryStrands, c.secondaryStrands) << c.mode;
    EXPECT_EQ(s.PrimaryWireDiameter, c.primaryDiameter) << c.mode;
    EXPECT_EQ(s.SecondaryWireDiameter, c.secondaryDiameter) << c.mode;
  }
}

TEST_F(StageTest, ZeroSecondaryTurnsEndTheRunInTheCurrentStep) {
  state.PrimaryTurns = 10;
  state.PrimaryStrands = state.SecondaryStrands = 1;
  state.PrimaryCurrent = 1;
  try {
    WireSizing(Run(2, 15));
    FAIL();
  } catch (const CalcError& e) {
    EXPECT_EQ(e.kind(), CalcError::Kind::DivisionByZero);
  }
  state.PrimaryCurrent = 0;
  try {
    WireSizing(Run(2, 15));
    FAIL();
  } catch (const CalcError& e) {
    EXPECT_EQ(e.kind(), CalcError::Kind::InvalidOperation);
  }
  EXPECT_TRUE(view.lines.empty());
}

// Flyback: pulse 2 µs, pause 3 µs, 0.5 A, 40 turns, µ 2000, 1 cm², 8 cm, 300 V.
class FlybackExample : public StageTest {
 protected:
  void SetUp() override {
    state.PulseTime = 2;
    state.PauseTime = 3;
    state.PrimaryCurrent = 0.5;
    state.PrimaryTurns = 40;
    state.Permeability = 2000;
    state.CoreArea = 1;
    state.PathLength = 8;
    state.PrimaryVoltage = 300;
  }
};

TEST_F(FlybackExample, TooSmallAGapTurnsTheReportRed) {
  state.EnteredGap = 0.05;
  FlybackGap(Run(2, 3));
  EXPECT_EQ(view.lines,
            (Lines{"Импульсный ток=2,5 A", "Резистор в цепи управления=0,3 Ом",
                   "Проницаемость=2000 ", "Проницаемость с зазором=92,31 ",
                   "Минимальный зазор=0,827", "Индуктивность с минимальным зазором=0,24 МГн",
                   "Введен зазор=0,5", "Индуктивность с введенным зазором=0,38519 МГн",
                   "Индуктивность без зазора=5,2 МГн", "", "Все сгорело, малый зазор"}));
  EXPECT_EQ(view.color, ReportColor::Red);
  EXPECT_EQ(state.SecondaryCurrent, 2.5);
  EXPECT_EQ(state.MinimumGap, 0.827);
  EXPECT_DOUBLE_EQ(state.GappedPermeability, 4000.0 / 27);
  EXPECT_DOUBLE_EQ(state.RequiredInductance, 0.0104 / 27);
}

TEST_F(FlybackExample, AWideEnoughGapGivesNoWarning) {
  state.EnteredGap = 0.1;
  FlybackGap(Run(2, 3));
  ASSERT_EQ(view.lines.size(), 9u);
  EXPECT_EQ(view.lines[6], "Введен зазор=1");
  EXPECT_EQ(view.lines[7], "Индуктивность с введенным зазором=0,2 МГн");
  EXPECT_EQ(view.color, ReportColor::Navy);
}

TEST_F(FlybackExample, AnEmptyGapEqualsTheInductanceWithoutAGapAndWarns) {
  state.EnteredGap = 0;
  FlybackGap(Run(2, 3));
  ASSERT_EQ(view.lines.size(), 11u);
  EXPECT_EQ(view.lines[6], "Введен зазор=0");
  EXPECT_EQ(view.lines[7], "Индуктивность с введенным зазором=5,2 МГн");
  EXPECT_EQ(view.color, ReportColor::Red);
}

TEST_F(FlybackExample, ACoreBelowTheNeededInductanceNeedsNoGap) {
  state.Permeability = 50;  // 0.13 mH without a gap against 0.24 mH needed
  FlybackGap(Run(2, 3));
  EXPECT_EQ(view.lines,
            (Lines{"Импульсный ток=2,5 A", "Резистор в цепи управления=0,3 Ом", "Зазор не нужен"}));
  EXPECT_EQ(view.color, ReportColor::Navy);
}

TEST_F(FlybackExample, FaultsEndTheStageAfterTheLinesWritten) {
  struct Case {
    const char* what;
    double current, permeability, pathLength;
    std::size_t lines;
    CalcError::Kind kind;
  };
  for (const Case& c : std::vector<Case>{
           {"no current", 0, 2000, 8, 1, CalcError::Kind::DivisionByZero},
           {"no path", 0.5, 2000, 0, 2, CalcError::Kind::DivisionByZero},
           {"no path, no permeability", 0.5, 0, 0, 2, CalcError::Kind::InvalidOperation},
           {"no permeability", 0.5, 0, 8, 2, CalcError::Kind::InvalidOperation},
           {"tiny current", 1e-30, 2000, 8, 1, CalcError::Kind::InvalidOperation},
       }) {
    view.lines.clear();
    state.PrimaryCurrent = c.current;
    state.Permeability = c.permeability;
    state.PathLength = c.pathLength;
    try {
      FlybackGap(Run(2, 3));
      ADD_FAILURE() << c.what;
    } catch (const CalcError& e) {
      EXPECT_EQ(e.kind(), c.kind) << c.what;
      EXPECT_EQ(view.lines.size(), c.lines) << c.what;
    }
  }
}

// Wire lengths: E core 1 cm × 1 cm, fits 0.05 and 0.1 cm.
class WireLengthExample : public StageTest {
 protected:
  void SetUp() override {
    state.CoreDim3 = 1;
    state.CoreDim4 = 1;
    state.PrimaryFitDiameter = 0.05;
    state.SecondaryFitDiameter = 0.1;
  }
  Lines For(std::uint8_t coreKind, std::uint8_t mode, double primaryTurns, double secondaryTurns) {
    view.lines.clear();
    state.PrimaryTurns = primaryTurns;
    state.SecondaryTurns = secondaryTurns;
    WireLength(Run(coreKind, mode));
    return view.lines;
  }
};

TEST_F(WireLengthExample, OrdersTheLinesByTurnsAndMarksCentreTapsByPosition) {
  struct Case {
    int mode;
    double primaryTurns, secondaryTurns;
    Lines lines;
  };
  const std::vector<Case> cases = {
      {1,
       40,
       10,
       {"Длина провода намотки первички=181 см", "Длина провода намотки вторички=55 см"}},
      {24,
       40,
       10,
       {"Длина провода намотки первички=2*181 см", "Длина провода намотки вторички=2*55 см"}},
      {22,
       40,
       10,
       {"Длина провода намотки первички=181 см", "Длина провода намотки вторички=2*55 см"}},
      {23,
       40,
       10,
       {"Длина провода намотки первички=2*181 см", "Длина провода намотки вторички=55 см"}},
      {1,
       10,
       40,
       {"Длина провода намотки вторички=181 см", "Длина провода намотки первички=54 см"}},
      {23,
       10,
       40,
       {"Длина провода намотки вторички=2*181 см", "Длина провода намотки первички=54 см"}},
      {7,
       10,
       40,
       {"Длина провода намотки вторички=181 см", "Длина провода намотки первички=54 см"}},
      // Equal turns: the primary's line first.
      {3, 10, 10, {"Длина провода намотки первички=46 см", "Длина провода намотки вторички=55 см"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(For(2, static_cast<std::uint8_t>(c.mode), c.primaryTurns, c.secondaryTurns), c.lines)
        << c.mode << " " << c.primaryTurns << " " << c.secondaryTurns;
  }
  EXPECT_DOUBLE_EQ(state.PathLength, 5.44);  // the last turn length is left here
}

TEST_F(WireLengthExample, ARingWithTheSameTurnGivesTheSameLines) {
  state.CoreDim1 = 3;
  state.CoreDim2 = 2;
  state.CoreDim3 = 1;
  state.CoreDim4 = 99;  // not read for a ring
  EXPECT_EQ(For(1, 1, 40, 10), (Lines{"Длина провода намотки первички=181 см",
                                      "Длина провода намотки вторички=55 см"}));
}

TEST_F(StageTest, AWholeProductRoundsToTheEvenNumberAboveOrItself) {
  // An empty state: one turn is 0.4 cm, stored as the double nearest 0.4, which lies a
  // little above it; 10 turns then give a product just above 4 and so 5 cm.
  state.PrimaryTurns = 10;
  WireLength(Run(2, 1));
  EXPECT_EQ(view.lines[0], "Длина провода намотки первички=5 см");
  // 0.4 + 0.4 = 0.8 cm for the second line; 0 turns give round(0.5) = 0.
  EXPECT_EQ(view.lines[1], "Длина провода намотки вторички=0 см");
  // An exact product: 4.5 cm × 2 = 9 (odd) gives 10; × 4 = 18 (even) gives 18.
  CalcState s;
  RecordingView v;
  s.CoreDim3 = 1;
  s.CoreDim4 = 0.05;  // (1 + 0.05) × 2 + 0.4 = 2.5 cm
  s.PrimaryTurns = 4;
  s.SecondaryTurns = 2;
  WireLength(Context(v, 2, 1, s));
  EXPECT_EQ(v.lines[0], "Длина провода намотки первички=10 см");
}

}  // namespace
