// Calculation runs on any field texts, captions and selection codes, starting from any
// state the record may hold. The record is never reset, so a run may start from the
// huge, tiny or odd values an earlier run left; a few runs follow one another, with some
// fields retyped in between, as the user clicks "Расчет" again.
//
// Input: the number of runs; the starting record; then per run the two codes, and for the
// first run the fourteen field texts and the five captions, one per line, for later runs a
// few retyped fields.
//
// Every run either ends normally or with a CalcError, and:
//   - the results panel is shown and the report emptied before the header is written, the
//     header is the first line;
//   - the colour is set navy first and only ever turned red afterwards; a red error or
//     warning line leaves the report red;
//   - a run that ends normally ends with the two wire lengths, after the error block if
//     there was one;
//   - the record holds finite values only, however the run ended;
//   - the pause line shows for all but the double-ended codes, the flyback lines only for
//     the flyback converter, and a text that is not a number ends the run before anything
//     computed is written;
//   - the same run in English, from the same record, differs only in its words: as many
//     lines, blank where the Russian ones are, the same colour, the same failure and the
//     same record.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "calc_error.h"
#include "calc_state.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "recording_view.h"
#include "run_calculation.h"

namespace {

constexpr std::size_t kStateFields = 32;
static_assert(std::is_trivially_copyable_v<CalcState> &&
              sizeof(CalcState) == kStateFields * sizeof(double));

// The window as the calculation sees it; it stays from run to run, like the window. It also
// notes the order of what the run does to it.
class WatchingView : public RecordingView {
 public:
  std::vector<ReportColor> colors;  // every colour set during the current run
  bool clearedBeforeLines = true;   // no line was added before the report was emptied
  bool cleared = false;

  void StartRun() {
    colors.clear();
    shown = false;
    cleared = false;
    clearedBeforeLines = true;
  }

  std::string FieldText(int field) const override {
    FUZZ_CHECK(field >= 1 && field <= 14, "a field number from 1 to 14");
    return RecordingView::FieldText(field);
  }
  std::string CaptionText(int label) const override {
    FUZZ_CHECK((label >= 1 && label <= 4) || label == 16, "a label 1 to 4 or 16");
    return RecordingView::CaptionText(label);
  }
  void CopyFieldText(int field, std::string& text) const override {
    FUZZ_CHECK(field >= 1 && field <= 14, "a field number from 1 to 14");
    RecordingView::CopyFieldText(field, text);
  }
  void CopyCaptionText(int label, std::string& text) const override {
    FUZZ_CHECK((label >= 1 && label <= 4) || label == 16, "a label 1 to 4 or 16");
    RecordingView::CopyCaptionText(label, text);
  }
  void ClearReport() override {
    RecordingView::ClearReport();
    cleared = true;
  }
  void AddLine(const std::string& line) override {
    if (!cleared || !shown) clearedBeforeLines = false;
    RecordingView::AddLine(line);
  }
  void SetReportColor(ReportColor color) override {
    RecordingView::SetReportColor(color);
    colors.push_back(color);
  }
};

// Values a record may hold after earlier runs: ordinary ones, the edges of the 64-bit
// range, and whole numbers at the edge of the rounding range.
constexpr double kInteresting[] = {0,
                                   1,
                                   -1,
                                   0.5,
                                   0.1,
                                   0.001,
                                   2,
                                   3,
                                   10,
                                   40,
                                   155,
                                   1e6,
                                   1e15,
                                   4503599627370496.5,
                                   9223372036854775807.0,
                                   -9223372036854775808.0,
                                   1e300,
                                   -1e300,
                                   DBL_MAX,
                                   -DBL_MAX,
                                   DBL_MIN,
                                   DBL_TRUE_MIN,
                                   -DBL_TRUE_MIN,
                                   1e-300,
                                   -0.0};
constexpr std::size_t kInterestingCount = sizeof kInteresting / sizeof kInteresting[0];

// The starting record: all zero (the first run after start), or field by field a value
// from the list above or any finite 64-bit value.
CalcState StartingState(FuzzInput& in) {
  double fields[kStateFields] = {};
  if (in.Byte() % 2 != 0) {
    for (double& field : fields) {
      const std::uint8_t pick = in.Byte();
      if (pick < 0xE0) {
        field = kInteresting[pick % kInterestingCount];
      } else {
        const double raw = in.Raw<double>();
        field = std::isfinite(raw) ? raw : 0;
      }
    }
  }
  CalcState state;
  std::memcpy(&state, fields, sizeof state);
  return state;
}

bool AllFinite(const CalcState& state) {
  double fields[kStateFields];
  std::memcpy(fields, &state, sizeof state);
  for (double field : fields) {
    if (!std::isfinite(field)) return false;
  }
  return true;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  for (const std::string& l : lines) {
    if (l == line) return true;
  }
  return false;
}

// The first computed line with the prefix. The lines before can be echoes of the dimension
// fields, which begin with a caption and may begin with anything.
std::size_t FindComputed(const std::vector<std::string>& lines, const std::string& prefix) {
  constexpr std::size_t kAfterEchoes = 6;  // header, core line, up to four echoes
  for (std::size_t i = kAfterEchoes; i < lines.size(); ++i) {
    if (StartsWith(lines[i], prefix)) return i;
  }
  return lines.size();
}

void CheckRun(const WatchingView& view, std::uint8_t converterMode, const CalcState& state,
              bool endedNormally) {
  const std::vector<std::string>& lines = view.lines;
  FUZZ_CHECK(view.shown && view.cleared && view.clearedBeforeLines,
             "the panel is shown and the report emptied before any line");
  FUZZ_CHECK(!lines.empty() && lines[0] == "Режим работы преобразователя: " + view.CaptionText(16),
             "the header comes first");
  FUZZ_CHECK(!view.colors.empty() && view.colors[0] == ReportColor::Navy, "the report starts navy");
  for (std::size_t i = 1; i < view.colors.size(); ++i) {
    FUZZ_CHECK(view.colors[i] == ReportColor::Red, "the colour never turns back to navy");
  }
  const bool red = view.colors.back() == ReportColor::Red;
  const bool errorBlock = Contains(lines, "Введены не все данные");
  if (errorBlock ||
      Contains(lines, "Все сгорело, не возможно получить данный ток на таком сердечнике") ||
      Contains(lines, "Все сгорело, малый зазор")) {
    FUZZ_CHECK(red, "an error or warning leaves the report red");
  }
  FUZZ_CHECK(AllFinite(state), "the record holds finite values");

  // The pause is shown after the pulse except for the double-ended codes, whose pause
  // equals the pulse.
  const std::size_t frequency = FindComputed(lines, "Частота=");
  if (frequency + 1 < lines.size()) {
    FUZZ_CHECK(StartsWith(lines[frequency + 1], "Длительность импульса="), "the pulse follows");
    const bool doubleEnded = converterMode > 10 && converterMode < 29;
    FUZZ_CHECK(frequency + 2 == lines.size() ||
                   StartsWith(lines[frequency + 2], "Длительность паузы=") == !doubleEnded,
               "the pause is shown unless the converter is double-ended");
  }
  FUZZ_CHECK(FindComputed(lines, "Импульсный ток=") == lines.size() || converterMode == 3,
             "the flyback lines only for the flyback converter");

  if (!endedNormally) return;
  const std::size_t n = lines.size();
  FUZZ_CHECK(n >= 5, "a complete report has at least five lines");
  FUZZ_CHECK(StartsWith(lines[n - 2], "Длина провода намотки") &&
                 StartsWith(lines[n - 1], "Длина провода намотки"),
             "a complete report ends with the two wire lengths");
  if (errorBlock) {
    FUZZ_CHECK(lines[n - 4] == "Введены не все данные" &&
                   lines[n - 3] == "Или данные введены не корректно",
               "the error block goes straight on to the wire lengths");
  }
}

void CheckFailure(const CalcError& error, const WatchingView& view) {
  const std::string message = error.what();
  switch (error.kind()) {
    case CalcError::Kind::Conversion: {
      // Fields are read before anything is written from them: the common inputs right
      // after the header, the dimensions right after the core line.
      const std::vector<std::string>& lines = view.lines;
      FUZZ_CHECK(
          lines.size() == 1 || (lines.size() == 2 && StartsWith(lines[1], "Магнитопровод: ")),
          "a text that is not a number ends the run before anything is computed");
      // The message is a C string: a NUL typed into a field ends it there.
      bool nul = false;
      for (const std::string& field : view.fields)
        nul = nul || field.find('\0') != std::string::npos;
      FUZZ_CHECK(!message.empty() && message[0] == '\'', "the conversion message quotes the text");
      FUZZ_CHECK(nul || message.find("' is not a valid floating point value") != std::string::npos,
                 "the conversion message names the text");
      break;
    }
    case CalcError::Kind::DivisionByZero:
      FUZZ_CHECK(message == "Floating point division by zero", "the division message");
      break;
    case CalcError::Kind::InvalidOperation:
      FUZZ_CHECK(message == "Invalid floating point operation", "the invalid operation message");
      break;
    case CalcError::Kind::Overflow:
      FUZZ_CHECK(message == "Floating point overflow", "the overflow message");
      break;
  }
}

// Runs the calculation on `view`'s fields and captions from `state`; the failure's kind, if
// a failure ended the run.
std::optional<CalcError::Kind> RunIn(RecordingView& view, std::uint8_t coreKind,
                                     std::uint8_t converterMode, CalcState& state,
                                     Language language) {
  try {
    RunCalculation(view, coreKind, converterMode, state, ",", language);
  } catch (const CalcError& error) {
    return error.kind();
  }
  return std::nullopt;
}

void CheckEnglishTwin(const WatchingView& russian, std::uint8_t coreKind,
                      std::uint8_t converterMode, const CalcState& before, const CalcState& after,
                      std::optional<CalcError::Kind> failure) {
  RecordingView english;
  english.fields = russian.fields;
  for (int label : kCaptionLabels) english.SetCaption(label, russian.CaptionText(label));
  CalcState state = before;
  const auto englishFailure = RunIn(english, coreKind, converterMode, state, Language::English);
  FUZZ_CHECK(englishFailure == failure, "the English run ends as the Russian one");
  FUZZ_CHECK(english.color == russian.color, "the English report has the Russian colour");
  FUZZ_CHECK(std::memcmp(&state, &after, sizeof(CalcState)) == 0,
             "the English run leaves the record the Russian one leaves");
  FUZZ_CHECK(english.lines.size() == russian.lines.size(), "as many lines in English");
  for (std::size_t i = 0; i < english.lines.size(); ++i) {
    FUZZ_CHECK(english.lines[i].empty() == russian.lines[i].empty(),
               "blank lines where the Russian report has them");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const int runs = 1 + in.Byte() % 3;
  CalcState state = StartingState(in);
  WatchingView view;
  view.lines = {"a line of an earlier report"};

  for (int run = 0; run < runs; ++run) {
    const std::uint8_t coreKind = in.Byte();
    const std::uint8_t converterMode = in.Byte();
    if (run == 0) {
      for (std::string& field : view.fields) field = in.Line();
      for (int label : kCaptionLabels) view.SetCaption(label, in.Line());
    } else {
      for (int edits = in.Byte() % 4; edits > 0; --edits) {
        const std::size_t field = in.Byte() % 14;
        view.fields[field] = in.Line();
      }
    }

    view.StartRun();
    const CalcState before = state;
    bool endedNormally = false;
    std::optional<CalcError::Kind> failure;
    try {
      RunCalculation(view, coreKind, converterMode, state);
      endedNormally = true;
    } catch (const CalcError& error) {
      CheckFailure(error, view);
      failure = error.kind();
    } catch (...) {
      FUZZ_CHECK(false, "the run threw something other than CalcError");
    }
    CheckRun(view, converterMode, state, endedNormally);
    CheckEnglishTwin(view, coreKind, converterMode, before, state, failure);
  }
  return 0;
}
