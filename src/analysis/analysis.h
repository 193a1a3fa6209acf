#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalogue.h"
#include "core_loss.h"
#include "flux_waveform.h"
#include "topology.h"
#include "wire_choice.h"

// Losses, temperature and wire of a finished design: what the calculation's report leaves
// open. All figures in SI units.

// One winding as the report gives it. A centre-tapped winding is two halves side by side,
// each of `turns` turns and `strands` strands and `wireLengthM` of wire.
struct WindingInput {
  double turns = 0;
  int strands = 1;
  bool tapped = false;
  double minDiameterM = 0;  // the report's range; for a winding that does not fit, the
  double maxDiameterM = 0;  // required diameter and 0
  double wireLengthM = 0;
};

struct DesignInput {
  Topology topology = Topology::SingleEndedForward;
  double pulseS = 0;  // the report's pulse and pause
  double pauseS = 0;
  double inductionSwingT = 0;  // as entered
  double coreAreaM2 = 0;       // the calculation's cross-section
  double pathLengthM = 0;      // and magnetic path length
  double windingBreadthM = 0;  // the report's winding length
  double primaryCurrentA = 0;  // as entered
  WindingInput primary;
  WindingInput secondary;
};

// A core from the catalogue, used instead of the calculation's cross-section and path.
struct CoreInput {
  std::string name;
  double veM3 = 0;
  double aeM2 = 0;
};

// The verdict on a design, the first rule that holds:
//  - DoesNotFit: a winding does not fit the window (the report is red);
//  - Unknown: the material has no loss data, so neither loss nor temperature is known;
//  - Overheats: the temperature has no fixed point below the material's limit (thermal
//    runaway), or the core is at or above that limit: its Curie point, or kRunawayC;
//  - Saturates: the peak flux density reaches kSaturationShare of Bsat at the core temperature;
//  - Ok, with the flux and temperature margins.
enum class Verdict { DoesNotFit, Unknown, Overheats, Saturates, Ok };
// "does_not_fit", "unknown", "overheats", "saturates", "ok"
const char* VerdictKey(Verdict verdict);

// Bunched strands of a thinner standard wire with less AC loss than the chosen wire.
struct StrandSuggestion {
  WireSize wire;
  int strands = 0;
  double racOhm = 0;
};

struct WindingFigures {
  double rmsA = 0;
  std::optional<WireChoice> wire;  // nullopt: no standard wire that thick, the required
  double diameterM = 0;            // diameter is used as it is
  int layers = 0;
  double rdcOhm = 0;  // of one half for a centre-tapped winding
  double racOhm = 0;
  double lossW = 0;  // both halves
  std::optional<StrandSuggestion> strands;
};

struct AnalysisResult {
  std::string material;
  std::string core;  // empty: the calculation's own core
  double veM3 = 0;
  double frequencyHz = 0;
  FluxWaveform flux;
  LossModel lossModel;
  std::string lossData;  // where the model's figures come from: the catalogue's source IDs
  double pvWm3 = 0;      // 0 where the loss model is unknown: then the loss is not known
  double coreLossW = 0;
  WindingFigures primary;
  WindingFigures secondary;
  double skinDepthM = 0;
  double copperLossW = 0;
  double totalLossW = 0;
  double thermalResistanceKW = 0;
  double temperatureRiseK = 0;        // thermal resistance × total loss
  double coreTemperatureC = 0;        // the state the losses belong to; the limit on overheating
  bool fixedTemperature = false;      // the core temperature was given, not estimated
  bool thermalRunaway = false;        // no fixed point below the limit: hotter than it
  double temperatureLimitC = 0;       // the material's Curie point, or kRunawayC
  std::optional<double> saturationT;  // Bsat at the core temperature
  std::optional<double> fluxMarginT;  // kSaturationShare · Bsat − peak flux density
  Verdict verdict = Verdict::Ok;
};

// The share of Bsat the peak flux may reach: Bsat is measured at 1200 A/m, deep in
// saturation; the permeability has collapsed well before it (the usual design rule).
inline constexpr double kSaturationShare = 0.8;
// Without a Curie point, the temperature taken as a thermal runaway.
inline constexpr double kRunawayC = 400;

// With `coreTemperatureC` the losses are taken at that core temperature (no thermal
// estimate; the temperature rise the losses would cause is still given); without it, at the
// temperature the losses and the thermal resistance settle at from `ambientC`.
// StrandAdvice::Skip leaves out the strand suggestions (WindingFigures::strands stays empty), and
// nothing else: for a search that only compares the losses of many designs, the suggestions
// being a third of the work.
enum class StrandAdvice { Give, Skip };
AnalysisResult Analyse(const DesignInput& design, const Material& material,
                       const std::optional<CoreInput>& core, const std::vector<WireSize>& wires,
                       double ambientC, std::optional<double> coreTemperatureC = std::nullopt,
                       StrandAdvice strands = StrandAdvice::Give);

// No more than the copper loss Analyse finds for `design` at any core temperature from
// `ambientC` to `hottestC`, without the loss model or the temperature loop: each winding's
// RMS current squared times the DC resistance of its wire at `ambientC` (the resistance grows
// with the temperature) times a floor of its AC factor. Dowell's factor grows with Δ, and
// Δₙ = Δ₁·√n, so every harmonic's factor is at least the fundamental's, which is least at
// `hottestC` (the skin depth grows with the resistivity): the factor is at least
// 1 + (Irms² − I₀²)/Irms² · (Fr(Δ₁) − 1), the harmonics' share of the current at Fr(Δ₁), a
// little lowered for the series' tail, which the analysis takes in closed form. A search may
// skip a design whose floor already exceeds the least total loss found.
double CopperLossFloorW(const DesignInput& design, const std::vector<WireSize>& wires,
                        double ambientC, double hottestC);
