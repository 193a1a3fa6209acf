#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis.h"
#include "calc_state.h"
#include "calc_view.h"
#include "design_from_run.h"

// A design as the window holds it: the texts of Edit1 to Edit14 and the two selection codes.
struct DesignFields {
  std::array<std::string, kFieldCount> fields;
  std::uint8_t coreKind = 1;
  std::uint8_t converterMode = 1;
};

// Runs the calculation for `design` on a copy of `state`, so that whatever the run carries
// over from earlier runs is there as in the program, and reads the design it describes. The
// program's state is never touched. A run that ends in a fault gives a refusal with the
// fault's message.
DesignReading RerunDesign(const CalcState& state, const DesignFields& design);

// A design at other primary turns, in numbers: what it changes of the entered design. What is
// not given stays as entered.
struct TurnsChange {
  int primaryTurns = 0;                 // Edit7
  std::optional<double> inductionT;     // Edit12, held to kInductionDigits significant digits
  std::optional<double> airGapMm;       // Edit10, held to hundredths of a millimetre
  std::optional<int> primaryStrands;    // Edit8
  std::optional<int> secondaryStrands;  // Edit9
};

// The significant digits the induction field is given at turns other than the entered.
inline constexpr int kInductionDigits = 6;

// The number the induction field holds, and the run reads, for `inductionT`: rounded to
// kInductionDigits significant digits. Not finite where `inductionT` is not.
double HeldInduction(double inductionT);

// The design's fields with `change` written in, each number with the decimal separator its
// field's entered text uses.
DesignFields FieldsWith(const DesignFields& design, const TurnsChange& change);

// The design at other turns, run on a copy of `state` as RerunDesign runs it.
DesignReading RerunAtTurns(const CalcState& state, const DesignFields& design,
                           const TurnsChange& change);

// The design a run was given: the fields it read and its two codes.
DesignFields FieldsOf(const RunRecord& record);

// Losses against the primary turns, each point a rerun of the calculation with that many
// turns (what the calculation makes of them: secondary turns, wire ranges and lengths),
// analysed like the entered design. By default at the entered frequency: the swing falls as
// the turns rise (the pulse t = Np · dB · A / U stays when Np · dB does); or with the entered
// swing held, when the frequency moves with the turns instead.
enum class SweepHold { Frequency, Swing };

struct SweepPoint {
  int turns = 0;
  // nullopt where that run gives no design; analysed without strand suggestions (the
  // windings' `strands` stay empty), every other figure as Analyse gives it.
  std::optional<AnalysisResult> result;
};

struct TurnsSweep {
  std::vector<SweepPoint> points;  // in rising turns
  int enteredTurns = 0;
  SweepHold hold = SweepHold::Frequency;
  // The point with the least total loss among those whose windings fit and whose loss is
  // known; the range is extended until it lies inside or the windings stop fitting.
  std::optional<std::size_t> minimum;
};

// The analysis settings a sweep point shares with the entered design.
struct AnalysisSettings {
  Material material;
  std::optional<CoreInput> core;
  std::vector<WireSize> wires;
  double ambientC = 25;
  std::optional<double> coreTemperatureC;  // the core temperature the user fixes, if any
  AnalysisChoices choices;                 // the loss data and the maximum core temperature
};

inline constexpr int kSweepPoints = 100;

// Whole turns from half to twice `enteredTurns`: every one where they are at most
// `maxPoints`, otherwise `maxPoints` evenly spread.
std::vector<int> SweepTurnsFor(int enteredTurns, int maxPoints = kSweepPoints);

TurnsSweep SweepTurns(const CalcState& state, const DesignFields& design, int enteredTurns,
                      const AnalysisSettings& settings, int maxPoints = kSweepPoints,
                      SweepHold hold = SweepHold::Frequency);

// The sweep's point at `turns` primary turns: the entered swing scaled by enteredTurns / turns
// when the frequency is held, as entered when the swing is (or where the entered one is no
// number, which the run refuses as it would the entered one).
TurnsChange SweepChange(const DesignFields& design, int enteredTurns, int turns, SweepHold hold);

// The fields of that point.
DesignFields FieldsAtTurns(const DesignFields& design, int enteredTurns, int turns, SweepHold hold);
