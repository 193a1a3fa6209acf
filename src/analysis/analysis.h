#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalogue.h"
#include "core_loss.h"
#include "flux_waveform.h"
#include "harmonics.h"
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
  bool reportWarns = false;    // the report has red warnings: the design does not work as given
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
//  - DoesNotFit: the report has red warnings (a winding does not fit the window, a flyback's gap
//    is below the least it needs, ...), so the design does not work as given;
//  - Unknown: the material has no loss data (of the kind asked for), so neither loss nor
//    temperature is known;
//  - Overheats: the temperature has no fixed point below the material's limit (thermal
//    runaway), or the core is above the maximum core temperature (the user's, by default
//    kDefaultMaxCoreC) or at its Curie point; with a fixed core temperature, the hotter of it
//    and the ambient plus the rise the losses cause is the core's;
//  - AboveGivenTemperature: with a fixed core temperature, the ambient plus the rise the losses
//    cause exceeds it, so the losses were taken at a temperature the core does not hold;
//  - Saturates: the peak flux density reaches kSaturationShare of Bsat at the core temperature;
//  - Ok, with the flux and temperature margins.
enum class Verdict { DoesNotFit, Unknown, Overheats, AboveGivenTemperature, Saturates, Ok };
// "does_not_fit", "unknown", "overheats", "above_given_temperature", "saturates", "ok"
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

// The figure of the loss data not chosen, where the measured data and the makers' curves both
// hold the point: shown beside the chosen one, so that their spread is seen.
struct SecondLossFigure {
  std::string model;  // LossSourceKey of the other source
  std::string data;   // its source IDs
  double pvWm3 = 0;
  double coreLossW = 0;
};

struct AnalysisResult {
  std::string material;
  std::string core;  // empty: the calculation's own core
  double veM3 = 0;
  double frequencyHz = 0;
  FluxWaveform flux;
  LossModel lossModel;
  std::string lossData;  // where the model's figures come from: the catalogue's source IDs
  double biasAm = 0;     // the DC bias field the core's loss is taken at
  std::optional<SecondLossFigure> secondLoss;
  double pvWm3 = 0;  // 0 where the loss model is unknown: then the loss is not known
  double coreLossW = 0;
  WindingFigures primary;
  WindingFigures secondary;
  double skinDepthM = 0;
  double copperLossW = 0;
  double totalLossW = 0;
  double thermalResistanceKW = 0;
  double ambientC = 0;
  double temperatureRiseK = 0;     // thermal resistance × total loss
  double coreTemperatureC = 0;     // the state the losses belong to; the limit on overheating
  bool fixedTemperature = false;   // the core temperature was given, not estimated
  bool thermalRunaway = false;     // no fixed point below the limit: hotter than it
  double temperatureLimitC = 0;    // the material's Curie point, or kRunawayC
  double maxCoreTemperatureC = 0;  // the user's limit
  // Without loss data, the temperature the copper loss alone gives: the core is at least as hot.
  bool temperatureLowerBound = false;
  // Bsat at the core temperature, and kSaturationShare · Bsat − peak flux density; none after a
  // thermal runaway, whose temperature is not known.
  std::optional<double> saturationT;
  std::optional<double> fluxMarginT;
  Verdict verdict = Verdict::Ok;
};

// The temperature the core reaches: the settled one, or with a fixed core temperature the hotter
// of it and the ambient plus the rise the losses there cause.
double ReachedCoreTemperatureC(const AnalysisResult& r);

// The share of Bsat the peak flux may reach: Bsat is measured at 1200 A/m, deep in
// saturation; the permeability has collapsed well before it (the usual design rule).
inline constexpr double kSaturationShare = 0.8;
// Without a Curie point, the temperature taken as a thermal runaway.
inline constexpr double kRunawayC = 400;
// The usual maximum working temperature of a power ferrite core: the makers' loss minimum lies
// at 80–100 °C and their data end near 120–140 °C.
inline constexpr double kDefaultMaxCoreC = 100;

// What the user chooses beside the design: which loss data, and the hottest the core may be.
struct AnalysisChoices {
  LossDataChoice lossData = LossDataChoice::Preferred;
  double maxCoreTemperatureC = kDefaultMaxCoreC;
};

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
                       StrandAdvice strands = StrandAdvice::Give,
                       const AnalysisChoices& choices = {});

// A winding's AC factor, kept over the rounds of the temperature loop, which move the skin depth
// only a little; the loop's last round takes it afresh.
struct AcCache {
  bool valid = false;
  double wireM = 0;
  int strands = 0;
  int layers = 0;
  double factor = 1;
};

// What a design's windings carry, found once per design and kept for every analysis of it (every
// material, every core temperature): the harmonics of both windings' currents, their wires, and
// the AC factors at the ambient the temperature estimate starts from, once an analysis has taken
// them.
struct PreparedWindings {
  // A winding's AC factor at the temperature it was taken at; not valid until taken.
  struct StartFactor {
    AcCache factor;
    double temperatureC = 0;
  };
  HarmonicSeries primary;
  HarmonicSeries secondary;
  std::optional<WireChoice> primaryWire;
  std::optional<WireChoice> secondaryWire;
  StartFactor primaryStart;
  StartFactor secondaryStart;
};

PreparedWindings PrepareWindings(const DesignInput& design, const std::vector<WireSize>& wires);

// The same analysis with the windings prepared for `design` (PrepareWindings with the same
// wires), which it may add to; the figures are those Analyse gives.
AnalysisResult Analyse(const DesignInput& design, PreparedWindings& windings,
                       const Material& material, const std::optional<CoreInput>& core,
                       const std::vector<WireSize>& wires, double ambientC,
                       std::optional<double> coreTemperatureC = std::nullopt,
                       StrandAdvice strands = StrandAdvice::Give,
                       const AnalysisChoices& choices = {});

// The strand suggestions added to a result that Analyse gave for `design` with
// StrandAdvice::Skip from these windings and wires: the result is then the one it gives with
// StrandAdvice::Give.
void AddStrandSuggestions(const DesignInput& design, const PreparedWindings& windings,
                          const std::vector<WireSize>& wires, AnalysisResult& result);

// No more than the copper loss Analyse finds for a design at any core temperature from
// `coolestC` (AtLeastW) to `hottestC`, from its prepared windings: each winding's RMS current
// squared times the DC resistance of its wire at `coolestC` (the resistance grows with the
// temperature) times its AC factor over the whole series at `hottestC` (each harmonic's Dowell
// factor falls as the skin depth grows with the resistivity). Closer than CopperLossFloorW,
// for the price of summing the series once per winding.
class CopperFloor {
 public:
  CopperFloor(const DesignInput& design, const PreparedWindings& windings, double hottestC);
  double AtLeastW(double coolestC) const;

 private:
  struct Part {
    double squareA2 = 0;  // the RMS current squared, both halves of a tapped winding
    double lengthM = 0;
    double wireM = 0;
    int strands = 1;
    double factor = 1;  // the AC factor at the hottest, a little lowered for the rounding
  };
  Part primary_;
  Part secondary_;
};

// The DC bias field a design's core sits at, A/m: a flyback's winding carries the magnetising
// current's mean, which holds the flux at its mean B_dc = B_peak − ΔB/2 (boundary conduction,
// from zero). The ferrite sees H = B_dc / (μ₀ · μᵢ), which is N · I_dc / l_e for an ungapped core;
// in a gapped one the rest of N · I_dc drops across the gap. Other converters: none known.
double DcBiasFieldAm(Topology topology, const FluxWaveform& flux, const Material& material);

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
