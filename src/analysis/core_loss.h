#pragma once

#include <string>

#include "catalogue.h"
#include "flux_waveform.h"
#include "igse.h"
#include "loss_source.h"

// The loss density a model gives for a sine of peak B̂ at a frequency: the Steinmetz form
// k · f^α · B̂^β with the k its kᵢ stands for (the inverse of IgseKiFromSteinmetz).
double SineLossDensity(const LossModel& model, double frequencyHz, double peakT);

// The loss model the chosen source of a material's loss data (ChooseLossSource) gives at a
// frequency, peak flux density (of the sine of the same swing, B̂ = ΔB/2), core temperature and
// DC bias field; no model (not Known) without loss data: the loss is unknown, not zero.
LossModel ChooseLossModel(const Material& material, double frequencyHz, double peakT,
                          double temperatureC, LossDataChoice choice = LossDataChoice::Preferred,
                          double biasAm = 0);

// The chosen source's MayCover (loss_source.h); false without loss data.
bool LossDataMayCover(const Material& material, double frequencyHz, double peakT,
                      LossDataChoice choice = LossDataChoice::Preferred);

// The chosen source's floor under the loss density of `flux` over [fromC, toC]; 0 without loss
// data.
double LossDensityFloor(const Material& material, double frequencyHz, const FluxWaveform& flux,
                        double fromC, double toC, LossDataChoice choice = LossDataChoice::Preferred,
                        double biasAm = 0);

// The chosen source's FluxSpanAt; empty without loss data.
FluxSpan LossDataFluxSpan(const Material& material, double frequencyHz,
                          LossDataChoice choice = LossDataChoice::Preferred);

// The source IDs of the chosen source's data (the catalogue's SOURCES.md); empty without loss
// data.
std::string LossDataSource(const Material& material,
                           LossDataChoice choice = LossDataChoice::Preferred);
