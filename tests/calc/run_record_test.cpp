// The record a run leaves: its lines made again from it are the report's lines, in either
// language and separator; its numbers are those printed, with their units; it says how the
// run ended and what it read.
#include "run_record.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "calc_error.h"
#include "number_text.h"
#include "recording_view.h"
#include "run_calculation.h"

namespace {

// An E core of 40 × 60 mm with a 20 × 20 mm centre leg, as a flyback and with both
// windings centre-tapped.
const std::array<std::string, 14> kFlyback = {"40", "60", "20", "20",   "300", "12",  "10",
                                              "1",  "1",  "2",  "2000", "0,1", "500", "0,5"};
const std::array<std::string, 14> kTapped = {"20", "30", "10", "10", "310",  "24", "30",
                                             "2",  "3",  "",   "",   "0,15", "",   "3"};

struct Outcome {
  RecordingView view;
  RunRecord record;
  bool faulted = false;
};

Outcome Calculate(const std::array<std::string, 14>& fields, std::uint8_t mode,
                  Language language = Language::Russian, const std::string& separator = ",") {
  Outcome out;
  out.view.fields = fields;
  out.view.SetCaption(kCaptionModeName, "mode");
  out.view.SetCaption(kCaptionDimension1, "H1");
  CalcState state;
  try {
    RunCalculation(out.view, 2, mode, state, out.record, separator, language);
  } catch (const CalcError&) {
    out.faulted = true;
  }
  return out;
}

TEST(RunRecord, ItsLinesAreTheReportsInEitherLanguageAndSeparator) {
  for (const Language language : {Language::Russian, Language::English}) {
    for (const char* separator : {",", "."}) {
      for (const auto& [fields, mode] : {std::pair{kFlyback, 3}, std::pair{kTapped, 24}}) {
        const Outcome run = Calculate(fields, static_cast<std::uint8_t>(mode), language, separator);
        EXPECT_EQ(RecordLines(run.record), run.view.lines);
        EXPECT_EQ(run.record.color, run.view.color);
      }
    }
  }
  // And the lines of one language and separator made in the other's.
  const Outcome russian = Calculate(kFlyback, 3, Language::Russian, ",");
  const Outcome english = Calculate(kFlyback, 3, Language::English, ".");
  EXPECT_EQ(RecordLines(russian.record, Language::English, "."), english.view.lines);
}

// A run kept as data only writes no line into the view, and its record makes the same lines.
TEST(RunRecord, ARunKeptAsDataOnlyLeavesTheSameRecord) {
  for (const auto& [fields, mode] : {std::pair{kFlyback, 3}, std::pair{kTapped, 24}}) {
    const Outcome shown = Calculate(fields, static_cast<std::uint8_t>(mode));
    Outcome kept;
    kept.view.fields = fields;
    kept.view.SetCaption(kCaptionModeName, "mode");
    kept.view.SetCaption(kCaptionDimension1, "H1");
    CalcState state;
    RecordCalculation(kept.view, 2, static_cast<std::uint8_t>(mode), state, kept.record);
    EXPECT_TRUE(kept.view.lines.empty());
    EXPECT_EQ(RecordLines(kept.record), shown.view.lines);
    EXPECT_EQ(kept.record.color, shown.record.color);
    EXPECT_EQ(kept.record.end, shown.record.end);
  }
}

TEST(RunRecord, NumbersAsPrintedWithTheirUnits) {
  const Outcome run = Calculate(kFlyback, 3);
  const RecordLine* frequency = run.record.Find(ReportText::Frequency);
  ASSERT_TRUE(frequency);
  ASSERT_EQ(frequency->Figures().size(), 1u);
  EXPECT_EQ(frequency->Figures()[0].unit, FigureUnit::Kilohertz);
  const auto at = static_cast<std::size_t>(frequency - run.record.lines.data());
  EXPECT_EQ(run.view.lines[at], "Частота=" + NumberText(frequency->Figures()[0].value) + " КГц");
  const RecordLine* range = run.record.Find(ReportText::PrimaryRange);
  ASSERT_TRUE(range);
  const LineFigures bounds = range->Figures();
  ASSERT_EQ(bounds.size(), 2u);
  EXPECT_EQ(NumberText(bounds[0].value), "0,28");
  EXPECT_EQ(bounds[1].unit, FigureUnit::Millimetre);
  EXPECT_EQ(NumberText(run.record.FirstFigure(ReportText::WindingLength).value_or(0)), "5,5");
  // The turns: a count and a voltage.
  const LineFigures turns = run.record.Find(ReportText::PrimaryTurns)->Figures();
  EXPECT_EQ(turns[0].unit, FigureUnit::Turns);
  EXPECT_EQ(turns[1].unit, FigureUnit::Volt);
  EXPECT_EQ(turns[1].value, 300);
  // A centre-tapped winding's wire length is that of one half, marked doubled.
  const Outcome tapped = Calculate(kTapped, 24);
  const RecordLine* primaryWire = tapped.record.Find(ReportText::PrimaryWireLength);
  ASSERT_TRUE(primaryWire);
  EXPECT_TRUE(primaryWire->Doubled());
  EXPECT_EQ(primaryWire->Figures()[0].value, 133);
  EXPECT_EQ(primaryWire->Figures()[0].unit, FigureUnit::Centimetre);
}

TEST(RunRecord, HowTheRunEndedAndWhatItRead) {
  const Outcome complete = Calculate(kFlyback, 3);
  EXPECT_EQ(complete.record.end, RunEnd::Completed);
  EXPECT_EQ(complete.record.fields, kFlyback);
  EXPECT_EQ(complete.record.Caption(kCaptionModeName), "mode");
  EXPECT_EQ(complete.record.Caption(kCaptionDimension1), "H1");
  EXPECT_EQ(complete.record.coreKind, 2);
  EXPECT_EQ(complete.record.converterMode, 3);

  std::array<std::string, 14> missing = kFlyback;
  missing[5].clear();
  const Outcome errorBlock = Calculate(missing, 3);
  EXPECT_EQ(errorBlock.record.end, RunEnd::ErrorBlock);
  EXPECT_EQ(errorBlock.record.color, ReportColor::Red);
  EXPECT_TRUE(errorBlock.record.Find(ReportText::MissingInput));

  std::array<std::string, 14> notANumber = kFlyback;
  notANumber[2] = std::string("1\0x", 3);  // a NUL in the text: the message keeps it all
  const Outcome fault = Calculate(notANumber, 3);
  ASSERT_TRUE(fault.faulted);
  EXPECT_EQ(fault.record.end, RunEnd::Fault);
  EXPECT_EQ(fault.record.fault, "'" + notANumber[2] + "' is not a valid floating point value");
  EXPECT_EQ(RecordLines(fault.record), fault.view.lines);  // the lines before the fault
  EXPECT_FALSE(fault.record.Find(ReportText::Frequency));
}

}  // namespace
