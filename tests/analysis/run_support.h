#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "calc_state.h"
#include "calc_view.h"
#include "design_from_run.h"
#include "recording_view.h"
#include "run_calculation.h"

// A finished calculation run of a design given as the texts of Edit1 to Edit14, with its
// report written with a point as the decimal separator.
struct FinishedRun {
  CalcState state;
  RunRecord record;

  DesignReading Read() const { return ReadDesign(state, record); }
};

inline FinishedRun RunDesign(std::uint8_t coreKind, std::uint8_t mode,
                             const std::array<std::string, 14>& fields, CalcState state = {}) {
  RecordingView view;
  view.fields = fields;
  RunRecord record;
  RunCalculation(view, coreKind, mode, state, record, ".");
  return {state, record};
}

// Designs of the report tests: an E core of 20 × 30 mm with a 10 × 10 mm centre leg
// (cross-section 1 cm², path 8 cm, winding length 2.5 cm) for a single-ended forward
// converter, 100 V to 12 V, 20 turns, 1.5 A; the same core twice as large (4 cm², 16 cm,
// 5.5 cm) for a flyback, 300 V to 12 V with 500 V spike, 10 turns, 0.5 A, swing 0.1 T.
inline constexpr std::uint8_t kECore = 2;
inline const std::array<std::string, 14> kForwardFields = {
    "20", "30", "10", "10", "100", "12", "20", "1", "2", "", "", "0,2", "", "1,5"};
inline const std::array<std::string, 14> kFlybackFields = {
    "40", "60", "20", "20", "300", "12", "10", "1", "1", "2", "2000", "0,1", "500", "0,5"};
// Both windings centre-tapped, 310 V to 24 V, 30 turns of 2 strands, 3 A, swing 0.15 T.
inline const std::array<std::string, 14> kTappedFields = {
    "20", "30", "10", "10", "310", "24", "30", "2", "3", "", "", "0,15", "", "3"};
