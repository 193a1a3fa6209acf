#include "core_design.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "calc_error.h"
#include "catalogue_inputs.h"
#include "core_fields.h"
#include "parse_number.h"

namespace {

constexpr int kSwingDigits = 6;
// A gap within this share of a step of a whole number of steps is that number.
constexpr double kStepTolerance = 1e-9;

double PeriodS(const DesignInput& d) {
  return d.pulseS + d.pauseS;
}

std::string WithSeparatorOf(std::string text, const std::string& like) {
  if (like.find(',') != std::string::npos) std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

double NumberIn(const std::string& text) {
  try {
    return ParseNumber(text);
  } catch (const CalcError&) {
    return 0;
  }
}

}  // namespace

std::string SwingText(double swingT, const std::string& like) {
  char buffer[32];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, swingT, std::chars_format::general,
                                 kSwingDigits)
                       .ptr;
  return WithSeparatorOf(std::string(buffer, end), like);
}

std::string GapText(double gapMm, const std::string& like) {
  constexpr int kGapDecimals = 2;
  char buffer[32];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, gapMm, std::chars_format::fixed, kGapDecimals)
          .ptr;
  return WithSeparatorOf(std::string(buffer, end), like);
}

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
  const std::string& like = base_.fields[kFieldInductionSwing - 1];
  double entered = 0;
  try {
    entered = ParseNumber(SwingText(SwingAt(turns), like));
  } catch (const CalcError&) {
    return 0;
  }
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
    if (run.turns == turns) return run;
  }
  Run& run = runs_.emplace_back();
  run.turns = turns;
  run.fields = base_;
  run.fields.fields[kFieldPrimaryTurns - 1] = std::to_string(turns);
  std::string& swing = run.fields.fields[kFieldInductionSwing - 1];
  swing = SwingText(SwingAt(turns), swing);
  run.design = RunWithGap(run.fields);
  return run;
}

std::optional<DesignInput> CoreDesigns::RunWithGap(DesignFields& fields) const {
  DesignReading reading = RerunDesign(state_, fields);
  if (gapRule_ == GapRule::AsEntered || !reading.design) return reading.design;
  std::string& gap = fields.fields[kFieldAirGap - 1];
  if (!(reading.minimumGapMm > enteredGapMm_)) return reading.design;
  // The least gap the report asks for, rounded up to the step; a step more where it is a
  // whole number of steps and the calculation's comparison, in its own rounding, still finds
  // the gap short.
  const double steps = std::ceil(reading.minimumGapMm / kGapStepMm - kStepTolerance);
  gap = GapText(steps * kGapStepMm, gap);
  reading = RerunDesign(state_, fields);
  if (reading.design && reading.design->reportWarns &&
      std::abs(steps * kGapStepMm - reading.minimumGapMm) < kStepTolerance * kGapStepMm) {
    gap = GapText((steps + 1) * kGapStepMm, gap);
    reading = RerunDesign(state_, fields);
  }
  return reading.design;
}

CoreDesigns CoreDesigns::WithStrands(int primaryStrands, int secondaryStrands) const {
  CoreDesigns other = *this;
  other.runs_.clear();
  other.base_.fields[kFieldPrimaryStrands - 1] = std::to_string(primaryStrands);
  other.base_.fields[kFieldSecondaryStrands - 1] = std::to_string(secondaryStrands);
  return other;
}

std::optional<DesignInput> CoreDesigns::StrandedAt(int turns, int primaryStrands,
                                                   int secondaryStrands,
                                                   DesignFields& fields) const {
  for (const Run& run : runs_) {
    if (run.turns == turns) fields = run.fields;
  }
  fields.fields[kFieldPrimaryStrands - 1] = std::to_string(primaryStrands);
  fields.fields[kFieldSecondaryStrands - 1] = std::to_string(secondaryStrands);
  return RunWithGap(fields);
}

const DesignFields& CoreDesigns::FieldsAt(int turns) {
  return RunAt(turns).fields;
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
