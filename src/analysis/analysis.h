#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core_loss.h"
#include "flux_waveform.h"
#include "material.h"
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

enum class Verdict { Ok, Hot, Saturates };
const char* VerdictKey(Verdict verdict);  // "ok", "hot", "saturates"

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
  double pvWm3 = 0;
  double coreLossW = 0;
  WindingFigures primary;
  WindingFigures secondary;
  double skinDepthM = 0;
  double copperLossW = 0;
  double totalLossW = 0;
  double thermalResistanceKW = 0;
  double temperatureRiseK = 0;
  double coreTemperatureC = 0;
  bool thermalRunaway = false;  // the loss grows with temperature faster than it is shed
  std::optional<double> saturationT;
  Verdict verdict = Verdict::Ok;
};

// The core temperature above which the verdict is "hot": power ferrites are specified to
// about 100 °C, and the winding's insulation and the loss minimum of the usual grades lie
// there too.
inline constexpr double kHotCoreC = 100;

AnalysisResult Analyse(const DesignInput& design, const LossMaterial& material,
                       const std::optional<CoreInput>& core, const std::vector<WireSize>& wires,
                       double ambientC);
