#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue.h"
#include "flux_waveform.h"

// Where a material's loss figures come from. Every source of loss data says whether it holds a
// point, gives the loss of a flux waveform there and a floor under it over a span of core
// temperatures, and names itself; loss_sources.cpp keeps them in the order they are preferred.

// In order of preference: measurements of a real core, the makers' data-sheet curves, then
// the fits (the Steinmetz ranges with their temperature term, the iGSE fit of 25 °C data).
enum class LossSourceKind : std::uint8_t { Measured, MakerCurves, SteinmetzRanges, IgseFit };

// "measured", "curves", "steinmetz", "igse": the analysis' `loss_model` key.
const char* LossSourceKey(LossSourceKind kind);

// The sources a user may ask for: the preferred order, or one kind of data only.
enum class LossDataChoice : std::uint8_t { Preferred, Measured, Maker, Fit };

// "preferred", "measured", "maker", "fit": the names the tool and the preferences use.
const char* LossDataChoiceName(LossDataChoice choice);
std::optional<LossDataChoice> LossDataChoiceNamed(std::string_view name);

// A point of the loss data: frequency, peak flux density of the sine of the same swing
// (B̂ = ΔB/2), core temperature, and the DC bias field the core sits at.
struct LossPoint {
  double frequencyHz = 0;
  double peakT = 0;
  double temperatureC = 0;
  double biasAm = 0;
};

// A source's figures at a point as iGSE coefficients for the design's flux: kᵢ from the source's
// sinusoidal loss there and its local exponents α, β, so that a sine gives the data's loss and
// another waveform the iGSE's correction (core_loss.h).
//  - `inRange`: the point lies within the data (frequency, flux, temperature, bias where the data
//    have it, and below the Curie point); outside, the figures are extrapolated.
struct LossModel {
  double ki = 0;
  double alpha = 0;
  double beta = 0;
  std::string name;  // LossSourceKey of the source; empty without loss data
  bool inRange = false;

  bool Known() const { return !name.empty(); }
};

// The peak flux densities, at a frequency, outside which a source surely finds no point: no more
// than its least and no less than its most. Empty (least above most) where it finds none at this
// frequency.
struct FluxSpan {
  double leastT = HUGE_VAL;
  double mostT = -HUGE_VAL;

  bool Empty() const { return leastT > mostT; }
};

class LossSource {
 public:
  virtual ~LossSource() = default;

  virtual LossSourceKind Kind() const = 0;
  // Whether the material has data of this kind.
  virtual bool Has(const Material& material) const = 0;
  // The source IDs of the data (the catalogue's SOURCES.md).
  virtual std::string DataSource(const Material& material) const = 0;
  // The model at a point; `inRange` as above.
  virtual LossModel ModelAt(const Material& material, const LossPoint& point) const = 0;
  // False where the point is surely outside the data at any core temperature and bias; true where
  // it may be inside. The margins allow for the small differences between a frequency or flux
  // aimed at and the one a calculation run then gives.
  virtual bool MayCover(const Material& material, double frequencyHz, double peakT) const = 0;
  // The fluxes MayCover may find inside at a frequency.
  virtual FluxSpan FluxSpanAt(const Material& material, double frequencyHz) const = 0;
  // No more than the loss density of `flux` (at B̂ = ΔB/2 and `biasAm`) at every core temperature
  // in [fromC, toC] at which the point lies within the data; infinity where it lies within at
  // none, 0 where no floor is known.
  virtual double DensityFloor(const Material& material, double frequencyHz,
                              const FluxWaveform& flux, double biasAm, double fromC,
                              double toC) const = 0;

  // The loss density of `flux` at the point, W/m³.
  double Density(const Material& material, const LossPoint& point, const FluxWaveform& flux) const;
};

// The source the figures are taken from: the first in order of preference that the material has
// data for and `choice` allows; nullptr without such data. One source serves a material at every
// temperature, so that its loss moves smoothly with the temperature a design settles at.
const LossSource* ChooseLossSource(const Material& material,
                                   LossDataChoice choice = LossDataChoice::Preferred);

// The other source of the measured data and the makers' curves, where the material has both and
// `chosen` is one of them: its figure is shown beside the chosen one. nullptr otherwise.
const LossSource* SecondLossSource(const Material& material, const LossSource* chosen);

// The rule every source shares: nothing holds at or above the Curie point.
bool BelowCurie(const Material& material, double temperatureC);
