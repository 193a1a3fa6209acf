#pragma once

// The catalogue of standard cores, core materials and winding wires: plain data and
// look-ups, standard C++ only. Lengths are in millimetres as the makers give them (the
// window's fields take millimetres too); the constants below turn them into SI units.
// Magnetic and electrical values are SI: tesla, hertz, W/m³, ohm per metre.

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr double kMetresPerMm = 1e-3;
inline constexpr double kSquareMetresPerMm2 = 1e-6;
inline constexpr double kCubicMetresPerMm3 = 1e-9;

// The shape of a core; the values are the window's core-kind codes.
enum class CoreShape : std::uint8_t { Ring = 1, E = 2, U = 3 };

// The family within a shape: T toroid (IEC designation), K ring named the Russian way
// («К28×16×9»), E, EF (E core of TDK's EF line), ETD (E core with a round centre leg), U.
enum class CoreFamily { T, K, E, EF, ETD, U };

// Where a core's effective parameters come from.
enum class ParamsBasis {
  Computed,  // IEC 60205 computation from the dimensions
  Approx,    // the same, from a dimension given as a one-sided limit (an upper bound)
  Read,      // published by the source named in `source`
  None,      // not given
};

struct Core {
  std::string name;  // "T 40/24/16", "E 55/28/21", "U 26/22/16", "К28×16×9"
  CoreShape shape = CoreShape::Ring;
  CoreFamily family = CoreFamily::T;
  std::string aliases;  // other designations, separated by "; "

  // Ring, mm: outer diameter, inner diameter, height. Zero for E and U cores.
  double outerDiameterMm = 0;
  double innerDiameterMm = 0;
  double heightMm = 0;

  // E and U cores, one half, by the IEC letters, mm (zero for a ring):
  // A overall width; B height of the half, from the back to the end of a leg; C depth
  // (the core's thickness); D window height of the half (leg length inside the back);
  // E window width between the outer legs (U: between the legs); F width of the centre
  // leg (ETD: its diameter; zero for U cores).
  double aMm = 0;
  double bMm = 0;
  double cMm = 0;
  double dMm = 0;
  double eMm = 0;
  double fMm = 0;

  // Effective parameters of the closed core (a pair of halves), IEC 60205; empty where
  // the source gives none.
  std::optional<double> aeMm2;    // effective cross-section
  std::optional<double> leMm;     // effective magnetic path length
  std::optional<double> veMm3;    // effective volume
  std::optional<double> aminMm2;  // smallest cross-section
  ParamsBasis params = ParamsBasis::Computed;

  std::string source;      // source IDs, see the catalogue's SOURCES.md
  std::string notes;       // caveats and corrections, as the sources' notes (English)
  std::string correction;  // what was corrected in the source's data, in Russian
};

// Core loss density Pv [W/m³] = k · f^alpha · B^beta · (ct0 − ct1·T + ct2·T²) with f in Hz,
// B the peak induction in T and T in °C, valid from fMinHz to fMaxHz.
struct SteinmetzRange {
  double fMinHz = 0;
  double fMaxHz = 0;
  double k = 0;
  double alpha = 0;
  double beta = 0;
  double ct0 = 1;
  double ct1 = 0;
  double ct2 = 0;
};

// Improved generalised Steinmetz equation, sinusoidal data at 25 °C without bias:
// Pv [W/m³] = (1/T) ∫ ki · |dB/dt|^alpha · (ΔB)^(beta − alpha) dt, B in T, t in s, ΔB
// peak to peak.
struct IgseCoefficients {
  double ki = 0;
  double alpha = 0;
  double beta = 0;
};

// A maker's data-sheet core-loss curve under sinusoidal flux, as the data sheet plots it on
// log-log paper: at one frequency and temperature, the volume loss against the peak flux
// density, both held as natural logarithms of their SI values (ln T, ln W/m³), in rising flux.
struct LossCurve {
  double lnFrequencyHz = 0;
  std::vector<double> lnPeakT;
  std::vector<double> lnLossWm3;
};

// The source ID (SOURCES.md) of the makers' loss curves.
inline constexpr char kLossCurvesSource[] = "MAGNET-DS";

// The curves at one core temperature, in rising frequency.
struct LossCurvesAt {
  double temperatureC = 0;
  std::vector<LossCurve> curves;
};

// Measured losses of one real core under sinusoidal flux, smoothed into curves that are read
// like the makers' (measured_loss.h): at one DC bias field, the curves in rising temperature.
struct MeasuredLossAt {
  double biasAm = 0;  // DC magnetic field strength, A/m
  std::vector<LossCurvesAt> temperatures;
};

// The source ID (SOURCES.md) of the measured losses.
inline constexpr char kMeasuredLossSource[] = "MAGNET-MEAS";

// One measured point: SI units, the peak flux of the sine, the DC bias field in A/m.
struct MeasuredRow {
  double frequencyHz = 0;
  double peakT = 0;
  double biasAm = 0;
  double temperatureC = 0;
  double lossWm3 = 0;
};

// A material's measured losses: the rows as read, smoothed into curves on first use
// (measured_loss.h), so that a run that never asks for them does not pay for smoothing them.
// Safe to use from several threads.
class MeasuredLossData {
 public:
  explicit MeasuredLossData(std::vector<MeasuredRow> rows) : rows_(std::move(rows)) {}

  // In rising bias, the first without bias.
  const std::vector<MeasuredLossAt>& Levels() const;

 private:
  std::vector<MeasuredRow> rows_;
  mutable std::once_flag smoothed_;
  mutable std::vector<MeasuredLossAt> levels_;
};

enum class MaterialKind { Ferrite, Powder };

struct Material {
  std::string name;   // "N87", "3C90", "Kool Mµ 60"
  std::string maker;  // "TDK", "Ferroxcube", ...
  MaterialKind kind = MaterialKind::Ferrite;
  std::string composition;         // "MnZn", "FeSiAl", ...
  double initialPermeability = 0;  // μi, relative
  std::string permeabilityBasis;   // "MagNet nominal" (data sheet) or "MAS 25 C"
  std::optional<double> bsat25T;   // saturation induction at 25 °C, T
  std::optional<double> bsat100T;  // at 100 °C, T
  std::optional<double> curieC;    // Curie point, °C
  std::optional<double> densityKgM3;
  std::optional<double> fMinHz;  // recommended frequency range
  std::optional<double> fMaxHz;
  std::vector<SteinmetzRange> steinmetz;  // in order of frequency
  std::optional<IgseCoefficients> igse;
  std::vector<LossCurvesAt> lossCurves;  // the makers' curves, in rising temperature; often none
  // Measured losses of a real core; often none.
  std::shared_ptr<const MeasuredLossData> measuredLoss;
  std::string source;
  std::string notes;       // caveats and corrections (English)
  std::string correction;  // what was corrected in the source's data, in Russian
};

enum class WireStandard { Iec60317, Awg };

// Enamelled round copper wire.
struct Wire {
  std::string designation;  // "0.315 mm", "AWG 28"
  WireStandard standard = WireStandard::Iec60317;
  double copperDiameterMm = 0;        // nominal
  std::optional<double> copperMinMm;  // tolerance limits
  std::optional<double> copperMaxMm;
  std::optional<double> grade1OverallMm;  // IEC 60317 grade 1/2/3 maximum overall diameter
  std::optional<double> grade2OverallMm;  // (ГОСТ: изоляция типа 1/2/3)
  std::optional<double> grade3OverallMm;
  std::optional<double> singleBuildMm;  // AWG: NEMA single / heavy build overall diameter
  std::optional<double> heavyBuildMm;
  double sectionMm2 = 0;           // copper cross-section π·d²/4
  double resistance20OhmPerM = 0;  // at 20 °C, from pure copper's resistivity
  std::optional<int> awg;          // AWG size, for IEC sizes only where it coincides
  std::string source;
  std::string notes;
};

// The whole catalogue. Names are compared without blanks and without regard to the case of
// Latin and Cyrillic letters; a core is found by its name or one of its aliases.
struct Catalogue {
  std::vector<Core> cores;
  std::vector<Material> materials;
  std::vector<Wire> wires;

  const Core* FindCore(std::string_view name) const;
  std::vector<const Core*> CoresOf(CoreShape shape) const;
  const Material* FindMaterial(std::string_view name) const;
  const Wire* FindWire(std::string_view designation) const;
};

// The key by which names are compared: blanks dropped, Latin and Cyrillic letters in
// lower case, the multiplication sign and x/х written as "x", a decimal comma as a point.
std::string NameKey(std::string_view name);

// The designation of a kind for tables and the report tool: "ring", "E", "U".
const char* ShapeName(CoreShape shape);
