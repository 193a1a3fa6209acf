#pragma once

#include <optional>
#include <string>
#include <vector>

// A core material as the loss and saturation figures need it, in SI units. The catalogue
// fills it from its material table; the analysis does not know the catalogue's types.

// One Steinmetz fit for sine flux: Pv = k · f^α · B̂^β · (ct0 − ct1·T + ct2·T²) W/m³, with f in
// Hz, B̂ the peak flux density in T and T the core temperature in °C, valid for
// fMin ≤ f ≤ fMax. Without a temperature polynomial ct0 = 1 and ct1 = ct2 = 0.
struct SteinmetzFit {
  double fMinHz = 0;
  double fMaxHz = 0;
  double k = 0;
  double alpha = 0;
  double beta = 0;
  double ct0 = 1;
  double ct1 = 0;
  double ct2 = 0;
};

// Coefficients of the improved generalised Steinmetz equation, fitted for a peak-to-peak
// swing ΔB in T and dB/dt in T/s, Pv in W/m³, at 25 °C without a temperature term.
struct IgseFit {
  double ki = 0;
  double alpha = 0;
  double beta = 0;
  double fMinHz = 0;  // the frequency range of the measurements the fit comes from; 0 if unknown
  double fMaxHz = 0;
};

struct LossMaterial {
  std::string name;
  double initialPermeability = 0;       // μi, 0 if unknown
  std::optional<double> bsat25T;        // saturation flux density at 25 °C
  std::optional<double> bsat100T;       // and at 100 °C
  std::optional<IgseFit> igse;          // preferred for the core loss where given
  std::vector<SteinmetzFit> steinmetz;  // in rising frequency
};
