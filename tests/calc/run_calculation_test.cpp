// Whole calculation runs through the window's interface.
#include "run_calculation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "calc_error.h"
#include "recording_view.h"

namespace {

using Lines = std::vector<std::string>;

// The mode's name comes from caption 16, which SetUp fixes, so this header is expected whatever
// mode code a test passes.
const std::string kHeaderSingleEnded = "Режим работы преобразователя: прямоход. однотактный";

class Calculation : public ::testing::Test {
 protected:
  RecordingView view;
  CalcState state;

  void SetUp() override { view.SetCaption(16, "прямоход. однотактный"); }

  // Runs and gives the failure's message, if a failure ended the run.
  std::optional<std::string> Run(std::uint8_t coreKind, std::uint8_t mode) {
    // A CalcError becomes the returned message. A run that ends in the error block throws nothing
    // and gives nullopt, so tests tell that outcome by the lines and the colour.
    try {
      RunCalculation(view, coreKind, mode, state);
      return std::nullopt;
    } catch (const CalcError& error) {
      return std::string(error.what());
    }
  }

  // The captions are copied into the report as they are, so the trailing space of the third one
  // shows up in "H Высота =10 мм".
  void RingCaptions() {
    view.SetCaption(1, "D1 внеш Д.");
    view.SetCaption(2, "D2 внутр Д.");
    view.SetCaption(3, "H Высота ");
  }
  void LeggedCaptions() {
    view.SetCaption(1, "H1 Высота");
    view.SetCaption(2, "H2 Длинна");
    view.SetCaption(3, "L1 Ширина");
    view.SetCaption(4, "L2 Толщина");
  }
  // Texts of Edit1 onwards.
  void Dimensions(std::initializer_list<const char*> texts) {
    // Fields are numbered from 1. A list shorter than the fields leaves the later ones as they
    // were.
    int field = 1;
    for (const char* text : texts) view.SetField(field++, text);
  }
  // Voltages, turns and the rest of a plain forward converter.
  void Electrical() {
    // Fields 10, 11 and 13 are left alone, so they read as 0 unless a test fills them.
    view.SetField(5, "155");
    view.SetField(6, "15");
    view.SetField(7, "40");
    view.SetField(8, "1");
    view.SetField(9, "1");
    view.SetField(12, "0,2");
    view.SetField(14, "2");
  }
};

// The empty primary voltage reads as 0 and sends the run to the error block before the core line
// is written. The lengths are 0 because the state is fresh.
TEST_F(Calculation, EveryFieldEmptyOnTheFirstRunGivesTheErrorBlockAndZeroLengths) {
  EXPECT_EQ(Run(1, 1), std::nullopt);
  EXPECT_TRUE(view.shown);
  EXPECT_EQ(view.lines,
            (Lines{kHeaderSingleEnded, "Введены не все данные", "Или данные введены не корректно",
                   "Длина провода намотки первички=0 см", "Длина провода намотки вторички=0 см"}));
  EXPECT_EQ(view.color, ReportColor::Red);
}

TEST_F(Calculation, ANewRunClearsTheReportAndStartsNavy) {
  Run(1, 1);
  // Without a red first run, the navy colour checked below would prove nothing about the reset.
  ASSERT_EQ(view.color, ReportColor::Red);
  RingCaptions();
  Electrical();
  Dimensions({"40", "24", "10"});
  EXPECT_EQ(Run(1, 21), std::nullopt);
  EXPECT_EQ(view.color, ReportColor::Navy);
  EXPECT_EQ(view.lines.front(), kHeaderSingleEnded);
  EXPECT_EQ(std::count(view.lines.begin(), view.lines.end(), kHeaderSingleEnded), 1);
}

TEST_F(Calculation, RingGeometry) {
  RingCaptions();
  Electrical();
  // The fourth text is no number, so reading it would end the run before the geometry lines.
  Dimensions({"30", "20", "10", "not read for a ring"});
  Run(1, 1);
  // In cm the ring is 3, 2 and 1: the section is (3 - 2) / 2 × 1 = 0.5 and the magnetic path π ×
  // 2.5 = 7.854. The comparison is exact to the byte: the first two dimensions have a unit that
  // begins with a Latin m, the third is wholly Cyrillic.
  const Lines expected = {kHeaderSingleEnded,
                          "Магнитопровод: кольцо",
                          "D1 внеш Д.=30 mм",
                          "D2 внутр Д.=20 mм",
                          "H Высота =10 мм",
                          "Площадь сечения магнитопровода=0,5 см",
                          "Длина магнитной линии=7,854 см",
                          "Длина намотки=5,969 см"};
  // Stops the test on a short report, since the slice below would otherwise run past its end.
  ASSERT_GE(view.lines.size(), expected.size());
  EXPECT_EQ(Lines(view.lines.begin(), view.lines.begin() + 8), expected);
  // The fields are in mm and the state in cm.
  EXPECT_EQ(state.CoreDim1, 3);
  EXPECT_EQ(state.CoreDim2, 2);
  EXPECT_EQ(state.CoreDim3, 1);
}

TEST_F(Calculation, LeggedCoreGeometry) {
  struct Case {
    std::uint8_t core;
    Lines lines;
  };
  // The same dimensions serve both shapes, so the section stays 1 and the differences lie in the
  // core's name, the path (8 against 10) and the winding length (2.5 against 3.5).
  const std::vector<Case> cases = {
      {2,
       {"Магнитопровод: Ш образный", "H1 Высота=20 мм", "H2 Длинна=30 мм", "L1 Ширина=10 мм",
        "L2 Толщина=10 мм", "Площадь сечения магнитопровода=1 см", "Длина магнитной линии=8 см",
        "Длина намотки=2,5 см"}},
      {3,
       {"Магнитопровод: П образный", "H1 Высота=20 мм", "H2 Длинна=30 мм", "L1 Ширина=10 мм",
        "L2 Толщина=10 мм", "Площадь сечения магнитопровода=1 см", "Длина магнитной линии=10 см",
        "Длина намотки=3,5 см"}},
  };
  LeggedCaptions();
  Electrical();
  Dimensions({"20", "30", "10", "10"});
  for (const auto& c : cases) {
    Run(c.core, 1);
    ASSERT_GE(view.lines.size(), 9u);
    EXPECT_EQ(Lines(view.lines.begin() + 1, view.lines.begin() + 9), c.lines) << int(c.core);
  }
}

// The report repeats the typed text, spaces and separator included, while the state gets the
// parsed value: "1,e1" is 10 mm and is stored as 1 cm.
TEST_F(Calculation, DimensionsAreEchoedAsTyped) {
  LeggedCaptions();
  Electrical();
  Dimensions({"25.5", " 30 ", "1,e1", "10"});
  Run(2, 1);
  EXPECT_EQ(view.lines[2], "H1 Высота=25.5 мм");
  EXPECT_EQ(view.lines[3], "H2 Длинна= 30  мм");
  EXPECT_EQ(view.lines[4], "L1 Ширина=1,e1 мм");
  EXPECT_EQ(state.CoreDim1, 2.55);
  EXPECT_EQ(state.CoreDim3, 1);
}

// The needed dimensions are tested for emptiness before any is converted, so CoreDim1 stays 0 even
// when the fourth field is the empty one. Core code 9 is reported as the U core.
TEST_F(Calculation, AnEmptyDimensionGoesToTheErrorBlockAtTheFirstEmptyField) {
  struct Case {
    std::uint8_t core;
    int emptyField;
    const char* coreLine;
  };
  for (const Case& c : std::vector<Case>{{1, 2, "Магнитопровод: кольцо"},
                                         {1, 3, "Магнитопровод: кольцо"},
                                         {2, 4, "Магнитопровод: Ш образный"},
                                         {3, 1, "Магнитопровод: П образный"},
                                         {9, 4, "Магнитопровод: П образный"}}) {
    // A new state for each case keeps lengths and dimensions of the previous one out of the
    // expected lines.
    state = CalcState{};
    Electrical();
    for (int field = 1; field <= 4; ++field) view.SetField(field, "12");
    view.SetField(c.emptyField, "");
    // This text would end the run with a conversion error if the dimensions were converted before
    // the emptiness test.
    if (c.emptyField < 3) view.SetField(3, "not tested");
    Run(c.core, 1);
    EXPECT_EQ(view.lines, (Lines{kHeaderSingleEnded, c.coreLine, "Введены не все данные",
                                 "Или данные введены не корректно",
                                 "Длина провода намотки первички=17 см",  // 40 × 0.4 lies above 16
                                 "Длина провода намотки вторички=0 см"}))
        << int(c.core) << " " << c.emptyField;
    EXPECT_EQ(state.CoreDim1, 0) << "no dimension is stored";
  }
}

TEST_F(Calculation, ARingDoesNotReadTheFourthField) {
  RingCaptions();
  Electrical();
  Dimensions({"40", "24", "10", ""});
  // A marker value: it must survive, since a ring neither reads nor clears this dimension.
  state.CoreDim4 = 7;
  EXPECT_EQ(Run(1, 1), std::nullopt);
  EXPECT_EQ(view.color, ReportColor::Navy);
  EXPECT_EQ(state.CoreDim4, 7);
}

// Halves go to the even number, so 2,5 turns become 2 and 3,5 become 4. Strands are rounded the
// same way and then held to at least 1: 0,5 rounds to 0 and is stored as 1.
TEST_F(Calculation, PrimaryTurnsAndStrandsRoundToEven) {
  struct Case {
    const char* turns;
    const char* strands;
    double storedTurns, storedStrands;
  };
  for (const Case& c : std::vector<Case>{{"2,5", "0", 2, 1},
                                         {"3,5", "-3", 4, 1},
                                         {"0,4", "0,5", 0, 1},
                                         {"1e3", "1,5", 1000, 2},
                                         {"-2,5", "2,5", -2, 2}}) {
    view.SetField(7, c.turns);
    view.SetField(8, c.strands);
    view.SetField(9, c.strands);
    // The voltages are empty, so these runs end in the error block; turns and strands are stored
    // before that test.
    Run(1, 1);
    EXPECT_EQ(state.PrimaryTurns, c.storedTurns) << c.turns;
    EXPECT_EQ(state.PrimaryStrands, c.storedStrands) << c.strands;
    EXPECT_EQ(state.SecondaryStrands, c.storedStrands) << c.strands;
  }
}

// The test is made on the stored values: 0,4 turns round to 0 and 1e-400 underflows to 0, so both
// count as missing, while -12 and 0,001 go on.
TEST_F(Calculation, OnlyExactZerosOfVoltagesAndTurnsLeadToTheErrorBlock) {
  struct Case {
    const char* primary;
    const char* secondary;
    const char* turns;
    bool errorBlock;
  };
  RingCaptions();
  Dimensions({"40", "24", "10"});
  view.SetField(12, "0,2");
  view.SetField(14, "2");
  for (const Case& c : std::vector<Case>{{"0", "15", "40", true},
                                         {"155", "", "40", true},
                                         {"155", "15", "0,4", true},
                                         {"-12", "15", "40", false},
                                         {"0,001", "15", "40", false},
                                         {"1e-400", "15", "40", true}}) {
    view.SetField(5, c.primary);
    view.SetField(6, c.secondary);
    view.SetField(7, c.turns);
    Run(1, 21);
    ASSERT_GE(view.lines.size(), 2u);
    // A zero here is found before the core line, so the error text comes straight after the
    // header.
    EXPECT_EQ(view.lines[1] == "Введены не все данные", c.errorBlock) << c.primary;
  }
}

// Fields are stored one by one as they are read, with no rollback. When field 12 fails, the new
// values of fields 5 and 11 are already in the state, while the 7 in field 14 never gets there.
TEST_F(Calculation, ANonNumberEndsTheRunAfterTheFieldsReadBeforeIt) {
  Electrical();
  view.SetField(10, "1");
  view.SetField(11, "2000");
  view.SetField(13, "300");
  Run(1, 1);
  const CalcState before = state;
  view.SetField(5, "12");
  view.SetField(11, "1500");
  view.SetField(12, "abc");
  view.SetField(14, "7");
  EXPECT_EQ(Run(1, 1), "'abc' is not a valid floating point value");
  EXPECT_EQ(view.lines, Lines{kHeaderSingleEnded});
  EXPECT_EQ(state.PrimaryVoltage, 12);
  EXPECT_EQ(state.Permeability, 1500);
  EXPECT_EQ(state.InductionSwing, before.InductionSwing);
  EXPECT_EQ(state.SpikeVoltage, before.SpikeVoltage);
  EXPECT_EQ(state.PrimaryCurrent, before.PrimaryCurrent);
}

// Field 13 is converted whatever the mode, so a bad text in it stops even the modes that make no
// use of the spike voltage, with just the header written.
TEST_F(Calculation, ANonNumberInTheHiddenSpikeFieldEndsEveryRun) {
  Electrical();
  view.SetField(13, "1.5x");
  for (std::uint8_t mode : {1, 21, 22, 23, 24, 3, 0}) {
    EXPECT_EQ(Run(2, mode), "'1,5x' is not a valid floating point value") << int(mode);
    EXPECT_EQ(view.lines.size(), 1u);
  }
}

// Three spaces are not an empty text, so they pass the emptiness test and fail in the conversion.
// By then the second dimension is stored; the third keeps its old 5.
TEST_F(Calculation, ADimensionThatDoesNotConvertEndsTheRunAfterTheCoreLine) {
  LeggedCaptions();
  Electrical();
  state.CoreDim3 = 5;
  Dimensions({"20", "30", "   ", "10"});
  EXPECT_EQ(Run(2, 1), "'' is not a valid floating point value");
  EXPECT_EQ(view.lines, (Lines{kHeaderSingleEnded, "Магнитопровод: Ш образный"}));
  EXPECT_EQ(state.CoreDim2, 3);
  EXPECT_EQ(state.CoreDim3, 5);
}

// E core 20 × 30 × 10 × 10 mm: 1 cm², the primary 40 turns at 0.2 T and 155 V.
class Timing : public Calculation {
 protected:
  // The base SetUp has to run as well, for the mode name that the header shows.
  void SetUp() override {
    Calculation::SetUp();
    LeggedCaptions();
    Electrical();
    Dimensions({"20", "30", "10", "10"});
  }
  // Lines of the timing and turns stage.
  Lines TimingLines(std::size_t count) {
    // Nine lines come first for a legged core: the header, the core, four dimensions and three
    // geometry figures. The caller must ask for no more lines than the report holds.
    return Lines(view.lines.begin() + 9, view.lines.begin() + 9 + count);
  }
};

// The frequency is 1000 / (80/9) = 112.5 kHz. The factor 20/9 in the turns is the period over the
// pulse, 80/9 to 4.
TEST_F(Timing, SingleEndedForwardPausesElevenNinthsOfThePulse) {
  view.SetField(5, "100");
  view.SetField(6, "12");
  view.SetField(7, "20");
  Run(2, 1);
  // Pulse 20 × 100 × 0.2 × 1 / 100 = 4 µs, pause 44/9 µs, period 80/9 µs.
  EXPECT_EQ(
      TimingLines(5),
      (Lines{"Частота=112,5 КГц", "Длительность импульса=4 МкСек", "Длительность паузы=4,889 МкСек",
             "Первичка=20 Витков    Напряжение=100 V", "Вторичка=6 Витков Напряжение=12 V"}));
  EXPECT_EQ(state.SecondaryTurns, 6);  // 2.4 × 20/9 = 5.33, rounded up
}

// The 4 µs pulse becomes 8 and the stored pause equals it, so the period is 16 µs and the
// frequency 62.5 kHz. The turns need no period factor: 20 × 12 / 100 = 2.4 gives 3.
TEST_F(Timing, DoubleEndedCodesDoubleThePulseAndShowNoPause) {
  view.SetField(5, "100");
  view.SetField(6, "12");
  view.SetField(7, "20");
  for (std::uint8_t mode : {21, 22, 23, 24}) {
    Run(2, mode);
    EXPECT_EQ(TimingLines(4), (Lines{"Частота=62,5 КГц", "Длительность импульса=8 МкСек",
                                     "Первичка=20 Витков    Напряжение=100 V",
                                     "Вторичка=3 Витков Напряжение=12 V"}))
        << int(mode);
    EXPECT_EQ(state.PauseTime, 8);
  }
}

// One half is added and the sum rounded to even. With 10 V on 10 turns the volts equal the exact
// turns: 20 gives 20.5 and stays 20, but 21 gives 21.5 and becomes 22.
TEST_F(Timing, SecondaryTurnsRoundUpExceptWholeEvenNumbers) {
  view.SetField(5, "10");
  view.SetField(7, "10");
  for (const auto& [secondary, turns] : std::vector<std::pair<const char*, double>>{
           {"20", 20}, {"21", 22}, {"20,5", 21}, {"20,2", 21}}) {
    view.SetField(6, secondary);
    Run(2, 21);
    EXPECT_EQ(state.SecondaryTurns, turns) << secondary;
  }
}

TEST_F(Timing, FlybackSplitsThePeriodByTheSpikeVoltage) {
  // 300 V entered spike × 0.965 = 289.5 V against 100 V.
  view.SetField(5, "100");
  view.SetField(6, "12");
  view.SetField(7, "20");
  view.SetField(13, "300");
  view.SetField(10, "1");
  view.SetField(11, "2000");
  view.SetField(14, "0,5");
  Run(2, 3);
  EXPECT_EQ(state.SpikeVoltage, 289.5);
  // The expected value is worked out in double precision, so the last bits may differ from the
  // stored one.
  EXPECT_DOUBLE_EQ(state.PauseTime, 4 * 100 / 189.5);
  // r = 2.4, × 100/189.5 = 1.27, + 0.5 rounds to 2.
  EXPECT_EQ(state.SecondaryTurns, 2);
  EXPECT_EQ(TimingLines(3)[2], "Длительность паузы=2,111 МкСек");
}

// An empty field counts as 0 V and 100 becomes 96.5 V, so all three fall short of the primary's
// 100 V. The smallest entry that would pass lies just above 103.6.
TEST_F(Timing, FlybackRejectsASpikeVoltageNotAboveThePrimary) {
  view.SetField(5, "100");
  view.SetField(6, "12");
  view.SetField(7, "20");
  for (const char* spike : {"", "100", "103,6"}) {  // 103.6 × 0.965 = 99.97
    // A marker set before each run: the pulse is stored before the rejection, the pause is not
    // touched.
    state.PauseTime = 123;
    view.SetField(13, spike);
    Run(2, 3);
    // The last two lines are left out because they hold the wire lengths, which follow the error
    // block.
    EXPECT_EQ(Lines(view.lines.begin() + 9, view.lines.end() - 2),
              (Lines{"Напряжение выброса не может быть меньше напряжения первички",
                     "Введены не все данные", "Или данные введены не корректно"}))
        << spike;
    EXPECT_EQ(view.color, ReportColor::Red);
    EXPECT_EQ(state.PulseTime, 4);
    EXPECT_EQ(state.PauseTime, 123);
  }
}

TEST_F(Timing, ZeroInductionSwingDividesByZeroAfterTheGeometry) {
  view.SetField(12, "");
  // 400 × 0.965 = 386 V is above the 155 V primary, so the flyback is not turned away for its
  // spike voltage and reaches the division.
  view.SetField(13, "400");
  for (std::uint8_t mode : {1, 21, 22, 23, 24, 3}) {
    EXPECT_EQ(Run(2, mode), "Floating point division by zero") << int(mode);
    EXPECT_EQ(view.lines.size(), 9u);
  }
}

TEST_F(Timing, AnOutOfRangeCodeDoublesThePulseAndKeepsTheOldSecondaryTurns) {
  // Code 15: no secondary turns written; on a fresh record they are 0 and the wire sizing
  // then divides by zero.
  EXPECT_EQ(Run(2, 15), "Floating point division by zero");
  // 40 × 100 × 0.2 × 1 / 155 = 5.161 µs, doubled.
  EXPECT_EQ(view.lines[10], "Длительность импульса=10,323 МкСек");
  EXPECT_EQ(view.lines[12], "Вторичка=0 Витков Напряжение=15 V");
  // After a run that wrote them, code 15 shows them again.
  Run(2, 21);
  const double turns = state.SecondaryTurns;
  EXPECT_EQ(Run(2, 15), std::nullopt);
  EXPECT_EQ(state.SecondaryTurns, turns);
}

// The pulse is tiny but not zero, so the division passes in extended precision. The frequency is
// then far beyond 2^63, which the rounding refuses as an invalid operation, before any timing line
// is added.
TEST_F(Timing, AVanishinglyShortPulseFaultsInTheFrequencyRounding) {
  view.SetField(12, "1e-300");
  EXPECT_EQ(Run(2, 21), "Invalid floating point operation");
  EXPECT_EQ(view.lines.size(), 9u);
}

TEST_F(Calculation, AnErrorBlockRepeatsTheWireLengthsOfTheLastCompleteRun) {
  RingCaptions();
  Electrical();
  Dimensions({"40", "24", "10"});
  ASSERT_EQ(Run(1, 21), std::nullopt);
  // A copy is needed, because the next run clears the view's lines.
  const Lines complete = view.lines;
  // The empty secondary voltage reads as 0 and leads to the error block.
  view.SetField(6, "");
  ASSERT_EQ(Run(1, 21), std::nullopt);
  EXPECT_EQ(view.lines, (Lines{"Режим работы преобразователя: прямоход. однотактный",
                               "Введены не все данные", "Или данные введены не корректно",
                               complete[complete.size() - 2], complete.back()}));
}

// Code 7 is named as a U core and gets its section, 2 × 2 = 4, but neither length is worked out
// for it, so the report shows what the state already held.
TEST_F(Calculation, AnOutOfRangeCoreKeepsTheLengthsThatTheLastRunLeft) {
  LeggedCaptions();
  Electrical();
  for (int field = 1; field <= 4; ++field) view.SetField(field, "20");
  state.PathLength = 12.3456;  // what a wire-length stage left: the last turn length
  state.WindingLength = 181;   // and the last wire length
  Run(7, 21);
  EXPECT_EQ(view.lines[1], "Магнитопровод: П образный");
  EXPECT_EQ(view.lines[6], "Площадь сечения магнитопровода=4 см");
  EXPECT_EQ(view.lines[7], "Длина магнитной линии=12,346 см");
  EXPECT_EQ(view.lines[8], "Длина намотки=181 см");
}

TEST_F(Calculation, TheSeparatorOfTheUsersSettingsGoesIntoEveryNumber) {
  RingCaptions();
  Electrical();
  Dimensions({"30", "20", "10"});
  // Called directly because the fixture's Run leaves the separator at its default; an error here
  // would escape and fail the test.
  RunCalculation(view, 1, 1, state, ".");
  EXPECT_EQ(view.lines[5], "Площадь сечения магнитопровода=0.5 см");
  EXPECT_EQ(view.lines[6], "Длина магнитной линии=7.854 см");
}

}  // namespace
