#include "converter_modes.h"
#include "core_kinds.h"
#include "stages.h"

namespace {

using namespace constants;

// What a line of this stage needs of one winding.
struct WindingTurns {
  ReportText line;  // the primary's or the secondary's wire length
  double turns;
  double fitDiameter;
};

// A whole number of centimetres of wire, the next one above the product.
double WireLengthCm(double turnLength, double turns) {
  return Store(Round(Ext(turnLength) * turns + Ext(0.5L)));
}

// "2*" marks a line by its position and the mode, whichever winding the line is for.
void LengthLine(const RunContext& run, const WindingTurns& winding, bool doubled,
                double wireLength) {
  run.Say(winding.line, {DoubledMark{doubled}, wireLength});
}

}  // namespace

void WireLength(const RunContext& run) {
  CalcState& s = run.state;
  const std::uint8_t mode = run.converterMode;

  // One turn around the core, kept in the path-length field; the wire length in the
  // winding-length field.
  double& turnLength = s.PathLength;
  double& wireLength = s.WindingLength;

  const Ext base = run.coreKind == kCoreRing
                       ? ((Ext(s.CoreDim1) - s.CoreDim2) + s.CoreDim3) * 2 + kTurnAllowance
                       : (Ext(s.CoreDim3) + s.CoreDim4) * 2 + kTurnAllowance;
  turnLength = Store(base + (kWindingDiameterFactor * Ext(s.PrimaryFitDiameter)) * 2);

  // The winding with more turns is wound first; equal turns put the primary first.
  const WindingTurns primary{ReportText::PrimaryWireLength, s.PrimaryTurns, s.PrimaryFitDiameter};
  const WindingTurns secondary{ReportText::SecondaryWireLength, s.SecondaryTurns,
                               s.SecondaryFitDiameter};
  const bool primaryFirst = s.PrimaryTurns >= s.SecondaryTurns;
  const WindingTurns& first = primaryFirst ? primary : secondary;
  const WindingTurns& second = primaryFirst ? secondary : primary;

  wireLength = WireLengthCm(turnLength, first.turns);
  LengthLine(run, first, HasTappedPrimary(mode), wireLength);

  turnLength = Store(
      ((kTurnAllowance + Ext(turnLength)) + (kWindingDiameterFactor * Ext(first.fitDiameter)) * 2) +
      Ext(second.fitDiameter) * 4);
  wireLength = WireLengthCm(turnLength, second.turns);
  LengthLine(run, second, HasTappedSecondary(mode), wireLength);
}
