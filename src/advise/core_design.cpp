#include "core_design.h"

#include <algorithm>
#include <cmath>

#include "calc_error.h"
#include "catalogue_inputs.h"
#include "core_fields.h"
#include "parse_number.h"

namespace {

// A gap within this share of a step of a whole number of steps is that number.
constexpr double kStepTolerance = 1e-9;

double PeriodS(const DesignInput& d) {
  return d.pulseS + d.pauseS;
}

double NumberIn(const std::string& text) {
  try {
    return ParseNumber(text);
  } catch (const CalcError&) {
    return 0;
  }
}

}  // namespace

CoreDesigns::CoreDesigns(const CalcState& state, const DesignFields& base, const Core& core,
                         GapRule gapRule, const std::optional<std::string>& permeability)
    : state_(state), base_(base), gapRule_(gapRule) {
  if (permeability) base_.fields[kFieldPermeability - 1] = *permeability;
  enteredGapMm_ = std::max(0.0, NumberIn(base_.fields[kFieldAirGap - 1]));
  if (const auto input = CoreInputOf(core)) analysedAreaM2_ = input->aeM2;
  // As choosing the core in the window fills the fields (a ring leaves Edit4 as it is).
  const CoreFields fields = FieldsFor(core);
  base_.coreKind = static_cast<std::uint8_t>(fields.shape);
  for (std::size_t i = 0; i < UsedFields(fields.shape); ++i) base_.fields[i] = fields.texts[i];
}

bool CoreDesigns::Aim(double frequencyHz) {
  const DesignReading reading = RerunDesign(state_, base_);
  if (!reading.design || !(frequencyHz > 0)) return false;
  double turns = 0;
  double swing = 0;
  try {
    turns = ParseNumber(base_.fields[kFieldPrimaryTurns - 1]);
    swing = ParseNumber(base_.fields[kFieldInductionSwing - 1]);
  } catch (const CalcError&) {
    return false;  // the run would have refused these already
  }
  // The pulse t = Np · dB · A / U and the period in proportion to it in every converter
  // mode (timing stage of the calculation): f · Np · dB is the same for every Np and dB.
  turnsTimesSwing_ = turns * swing / (PeriodS(*reading.design) * frequencyHz);
  calcAreaM2_ = reading.design->coreAreaM2;
  if (!(analysedAreaM2_ > 0)) analysedAreaM2_ = calcAreaM2_;
  topology_ = reading.design->topology;
  frequencyHz_ = frequencyHz;
  duty_ = reading.design->pulseS / PeriodS(*reading.design);
  return turnsTimesSwing_ > 0;
}

double CoreDesigns::PeakAt(int turns) const {
  // As the analysis takes it: the entered swing, as the run parses the field, scaled to the
  // catalogue's cross-section.
  const double entered = HeldInduction(SwingAt(turns));
  if (!std::isfinite(entered)) return 0;  // no number the run would read
  return entered * calcAreaM2_ / analysedAreaM2_;
}

double CoreDesigns::AnalysedSwingAt(int turns) const {
  return FluxAt(turns).swingT;
}

FluxWaveform CoreDesigns::FluxAt(int turns) const {
  return FluxFor(topology_, duty_ / frequencyHz_, (1 - duty_) / frequencyHz_, PeakAt(turns));
}

CoreDesigns::Run& CoreDesigns::RunAt(int turns) {
  for (Run& run : runs_) {
    if (run.change.primaryTurns == turns) return run;
  }
  Run& run = runs_.emplace_back();
  run.change.primaryTurns = turns;
  run.change.inductionT = SwingAt(turns);
  run.design = RunWithGap(run.change);
  return run;
}

std::optional<DesignInput> CoreDesigns::RunWithGap(TurnsChange& change) const {
  DesignReading reading = RerunAtTurns(state_, base_, change);
  if (gapRule_ == GapRule::AsEntered || !reading.design) return reading.design;
  if (!(reading.minimumGapMm > enteredGapMm_)) return reading.design;
  // The least gap the report asks for, rounded up to the step; a step more where it is a
  // whole number of steps and the calculation's comparison, in its own rounding, still finds
  // the gap short.
  const double steps = std::ceil(reading.minimumGapMm / kGapStepMm - kStepTolerance);
  change.airGapMm = steps * kGapStepMm;
  reading = RerunAtTurns(state_, base_, change);
  if (reading.design && reading.design->reportWarns &&
      std::abs(steps * kGapStepMm - reading.minimumGapMm) < kStepTolerance * kGapStepMm) {
    change.airGapMm = (steps + 1) * kGapStepMm;
    reading = RerunAtTurns(state_, base_, change);
  }
  return reading.design;
}

CoreDesigns::CoreDesigns(const CoreDesigns& other, WithoutRuns)
    : state_(other.state_),
      base_(other.base_),
      gapRule_(other.gapRule_),
      enteredGapMm_(other.enteredGapMm_),
      turnsTimesSwing_(other.turnsTimesSwing_),
      calcAreaM2_(other.calcAreaM2_),
      analysedAreaM2_(other.analysedAreaM2_),
      topology_(other.topology_),
      frequencyHz_(other.frequencyHz_),
      duty_(other.duty_) {}

CoreDesigns CoreDesigns::WithStrands(int primaryStrands, int secondaryStrands) const {
  CoreDesigns other(*this, WithoutRuns{});
  other.base_.fields[kFieldPrimaryStrands - 1] = std::to_string(primaryStrands);
  other.base_.fields[kFieldSecondaryStrands - 1] = std::to_string(secondaryStrands);
  return other;
}

std::optional<DesignInput> CoreDesigns::StrandedAt(int turns, int primaryStrands,
                                                   int secondaryStrands,
                                                   DesignFields& fields) const {
  TurnsChange change{turns, std::nullopt, std::nullopt, std::nullopt, std::nullopt};
  for (const Run& run : runs_) {
    if (run.change.primaryTurns == turns) change = run.change;
  }
  change.primaryStrands = primaryStrands;
  change.secondaryStrands = secondaryStrands;
  auto design = RunWithGap(change);
  fields = FieldsWith(base_, change);
  return design;
}

DesignFields CoreDesigns::FieldsAt(int turns) {
  return FieldsWith(base_, RunAt(turns).change);
}

const std::optional<DesignInput>& CoreDesigns::At(int turns) {
  return RunAt(turns).design;
}

bool CoreDesigns::Fits(int turns) {
  const auto& d = At(turns);
  return d && d->primary.maxDiameterM > 0 && d->secondary.maxDiameterM > 0;
}

PreparedWindings& CoreDesigns::WindingsAt(int turns, const std::vector<WireSize>& wires) {
  Run& run = RunAt(turns);
  if (!run.windings) run.windings = PrepareWindings(*run.design, wires);
  return *run.windings;
}
