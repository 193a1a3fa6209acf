#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "language.h"

// The texts of the report's lines, one a line, in the order a run may write them. Each has
// its Russian and its English wording; "%1", "%2" … stand for the pieces the run puts in
// (numbers, captions, field texts), so that a wording may place them where its language
// wants them.
enum class ReportText {
  Header,  // %1 the converter mode's name
  CoreRing,
  CoreE,
  CoreU,             // also any other core code
  RingDiameterEcho,  // %1 caption, %2 text as typed; the ring's two diameters
  DimensionEcho,     // %1 caption, %2 text as typed
  CoreArea,          // %1 cm²
  PathLength,        // %1 cm
  WindingLength,     // %1 cm
  MissingInput,      // the error block's two lines
  InvalidInput,
  LowSpikeVoltage,
  Frequency,       // %1 kHz
  PulseTime,       // %1 µs
  PauseTime,       // %1 µs, %2 the duty cycle (English only)
  PrimaryTurns,    // %1 turns, %2 V
  SecondaryTurns,  // %1 turns, %2 V
  PrimaryRange,    // %1 to %2 mm
  SecondaryRange,  // %1 to %2 mm
  CoreBurnsOut,
  PrimaryFit,        // %1 mm fits, %2 mm needed
  SecondaryFit,      // %1 mm fits, %2 mm needed
  PrimaryCurrent,    // %1 A
  SecondaryCurrent,  // %1 A
  CurrentNotReached,
  PrimaryNeeded,    // %1 mm
  SecondaryNeeded,  // %1 mm
  PulseCurrent,     // %1 A
  SenseResistor,    // %1 Ω
  NoGapNeeded,
  Permeability,          // %1
  GappedPermeability,    // %1
  MinimumGap,            // %1 mm
  MinimumGapInductance,  // %1 mH
  EnteredGap,            // %1 mm
  EnteredGapInductance,  // %1 mH
  UngappedInductance,    // %1 mH
  GapTooSmall,
  PrimaryWireLength,    // %1 the doubling marker, %2 cm
  SecondaryWireLength,  // %1 the doubling marker, %2 cm
  DoubledMarker,        // before a wire length of a centre-tapped winding: two halves
};
inline constexpr std::size_t kReportTextCount =
    static_cast<std::size_t>(ReportText::DoubledMarker) + 1;

// The converter mode a wording is asked for when the mode does not matter: the plain one.
inline constexpr std::uint8_t kAnyConverterMode = 0;

// The wording of a text in a language, with its placeholders. English names some figures by
// what they are in the converter mode of the run: the current the flyback's Edit14 holds is
// the average input current, and the double-ended modes switch for half the period each.
// The Russian wording is one for every mode.
std::string_view ReportWording(ReportText text, Language language,
                               std::uint8_t converterMode = kAnyConverterMode);

// The line: the wording with "%1" … "%9" replaced by `pieces` in one pass, so that a piece
// holding "%1" itself (a typed text) stays as it is. A placeholder without a piece is left
// out.
std::string ReportLine(ReportText text, Language language,
                       std::initializer_list<std::string_view> pieces = {},
                       std::uint8_t converterMode = kAnyConverterMode);

// The same pass over a wording, adding to `line`: the wording's own text as it stands, and
// for "%1" … "%9" whatever `appendPiece(index, line)` adds for the piece of that index (0
// for "%1").
template <typename AppendPiece>
void AppendReportLine(std::string& line, std::string_view wording, AppendPiece&& appendPiece) {
  std::size_t plain = 0;  // where the wording's text not yet added starts
  for (std::size_t i = wording.find('%'); i != std::string_view::npos && i + 1 < wording.size();
       i = wording.find('%', i + 1)) {
    if (wording[i + 1] >= '1' && wording[i + 1] <= '9') {
      line.append(wording, plain, i - plain);
      appendPiece(static_cast<std::size_t>(wording[i + 1] - '1'), line);
      plain = i + 2;
      ++i;
    }
  }
  line.append(wording, plain);
}
