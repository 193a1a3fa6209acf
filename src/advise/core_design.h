#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "advice.h"
#include "flux_waveform.h"

// One core's designs at the target frequency: the calculation's reading of the design at
// any number of primary turns, each run once and kept, for every material to analyse.
class CoreDesigns {
 public:
  // How the air gap (Edit10) is set at each turns: as the design has it, or, for a converter
  // whose report asks for a gap, at least the least it asks for there, rounded up to
  // kGapStepMm.
  enum class GapRule { AsEntered, AtLeastMinimum };

  // `permeability`, where given, replaces the design's Edit11: a powder ring's own, whose gap
  // is distributed in the material.
  CoreDesigns(const CalcState& state, const DesignFields& base, const Core& core,
              GapRule gapRule = GapRule::AsEntered,
              const std::optional<std::string>& permeability = std::nullopt);
  // The state is kept by reference: it must outlive the designs, never a temporary.
  CoreDesigns(CalcState&& state, const DesignFields& base, const Core& core,
              GapRule gapRule = GapRule::AsEntered,
              const std::optional<std::string>& permeability = std::nullopt) = delete;

  // Finds the product of turns and swing that gives `frequencyHz` on this core from one run
  // at the design's own turns and swing (the pulse is proportional to that product).
  // False where that run gives no design.
  bool Aim(double frequencyHz);

  DesignFields FieldsAt(int turns);
  const std::optional<DesignInput>& At(int turns);
  bool Fits(int turns);
  // The windings of the design at `turns` prepared for the analysis with `wires`, once; the
  // design must be there (At).
  PreparedWindings& WindingsAt(int turns, const std::vector<WireSize>& wires);
  // The design at `turns` with the strands of the windings (Edit8, Edit9) replaced, and its
  // fields; not kept.
  std::optional<DesignInput> StrandedAt(int turns, int primaryStrands, int secondaryStrands,
                                        DesignFields& fields) const;
  // The same core's designs with the strands of the windings (Edit8, Edit9) replaced; not yet
  // aimed.
  CoreDesigns WithStrands(int primaryStrands, int secondaryStrands) const;
  // The design's own air gap, mm (0 where Edit10 is empty or no number).
  double EnteredGapMm() const { return enteredGapMm_; }
  double SwingAt(int turns) const { return turnsTimesSwing_ / turns; }
  double TurnsTimesSwing() const { return turnsTimesSwing_; }
  // Without running the calculation: the peak flux density and the swing peak to peak the
  // analysis takes on the catalogue core (Analyse, FluxFor) at `turns`, from the swing as
  // the field holds it and the cross-sections of the run that Aim made.
  double PeakAt(int turns) const;
  double AnalysedSwingAt(int turns) const;
  // Likewise the flux the analysis takes at `turns`, at the target frequency and the duty of
  // the run that Aim made (the same at every turns, to the rounding of the pulse).
  FluxWaveform FluxAt(int turns) const;
  double FrequencyHz() const { return frequencyHz_; }
  Topology TopologyOfDesign() const { return topology_; }

 private:
  struct Run {
    TurnsChange change;  // what the design at these turns changes of `base_`
    std::optional<DesignInput> design;
    std::optional<PreparedWindings> windings;
  };
  // The same core and design, none of its runs kept.
  struct WithoutRuns {};
  CoreDesigns(const CoreDesigns& other, WithoutRuns);
  Run& RunAt(int turns);
  // The run of `change`, the air gap set by the rule (and kept in `change`).
  std::optional<DesignInput> RunWithGap(TurnsChange& change) const;

  const CalcState& state_;
  DesignFields base_;
  GapRule gapRule_ = GapRule::AsEntered;
  double enteredGapMm_ = 0;
  double turnsTimesSwing_ = 0;
  double calcAreaM2_ = 0;      // the calculation's cross-section
  double analysedAreaM2_ = 0;  // the catalogue's, where it has one
  Topology topology_ = Topology::SingleEndedForward;
  double frequencyHz_ = 0;
  double duty_ = 0;       // pulse / period
  std::deque<Run> runs_;  // in the order run, each kept where it is; a core sees a few dozen
};

// The step an air gap the adviser sets is rounded up to, mm: spacer foils and ground centre
// legs come in hundredths of a millimetre.
inline constexpr double kGapStepMm = 0.01;
