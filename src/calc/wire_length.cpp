#include "converter_modes.h"
#include "core_kinds.h"
#include "stages.h"

namespace {

using namespace constants;

// A whole number of centimetres of wire, the next one above the product.
double WireLengthCm(double turnLength, double turns) {
  return Store(Round(Ext(turnLength) * turns + Ext(0.5L)));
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
  const bool primaryFirst = s.PrimaryTurns >= s.SecondaryTurns;
  const char* firstLabel = primaryFirst ? " первички=" : " вторички=";
  const char* secondLabel = primaryFirst ? " вторички=" : " первички=";
  const double firstTurns = primaryFirst ? s.PrimaryTurns : s.SecondaryTurns;
  const double secondTurns = primaryFirst ? s.SecondaryTurns : s.PrimaryTurns;
  const double firstFit = primaryFirst ? s.PrimaryFitDiameter : s.SecondaryFitDiameter;
  const double secondFit = primaryFirst ? s.SecondaryFitDiameter : s.PrimaryFitDiameter;

  wireLength = WireLengthCm(turnLength, firstTurns);
  run.Line(std::string("Длина провода намотки") + firstLabel +
           (HasTappedPrimary(mode) ? "2*" : "") + run.Num(wireLength) + " см");

  turnLength =
      Store(((kTurnAllowance + Ext(turnLength)) + (kWindingDiameterFactor * Ext(firstFit)) * 2) +
            Ext(secondFit) * 4);
  wireLength = WireLengthCm(turnLength, secondTurns);
  run.Line(std::string("Длина провода намотки") + secondLabel +
           (HasTappedSecondary(mode) ? "2*" : "") + run.Num(wireLength) + " см");
}
