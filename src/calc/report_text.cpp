/*
 * Turns a report text's identifier into its Russian or English wording and, on request, into a
 * finished line. The main table holds both languages and is indexed by the enumerator's value,
 * which static assertions make sound at compile time. A short second table gives some English
 * wordings by converter mode and is searched first; Russian goes straight to the main table.
 * ReportLine picks its wording by the same lookup, then fills the numbered placeholders through
 * AppendReportLine.
 */
#include "report_text.h"

#include <iterator>

#include "converter_modes.h"

namespace {

// The two wordings of an entry need not use the same placeholders: for PauseTime the English shows
// %2, the duty cycle, while the Russian has no %2, so that piece is simply not written.
struct Entry {
  // The lookup goes by position and does not read this; it is here for EntriesInOrder to compare.
  ReportText text;
  std::string_view russian;  // the report's own wording, byte for byte
  std::string_view english;
};

// Russian units as the report has always written them: "см" for the area too, "МГн" for
// millihenries, the Latin "m" of the ring's diameter lines, the Latin "V" of the turns lines
// and the Latin "A" of the pulse current. English gives the units an engineer writes.
constexpr Entry kTexts[] = {
    {ReportText::Header, "Режим работы преобразователя: %1", "Converter: %1"},
    {ReportText::CoreRing, "Магнитопровод: кольцо", "Core: ring"},
    {ReportText::CoreE, "Магнитопровод: Ш образный", "Core: E-shaped"},
    {ReportText::CoreU, "Магнитопровод: П образный", "Core: U-shaped"},
    {ReportText::RingDiameterEcho, "%1=%2 mм", "%1 = %2 mm"},
    {ReportText::DimensionEcho, "%1=%2 мм", "%1 = %2 mm"},
    {ReportText::CoreArea, "Площадь сечения магнитопровода=%1 см", "Core cross-section = %1 cm²"},
    {ReportText::PathLength, "Длина магнитной линии=%1 см", "Magnetic path length = %1 cm"},
    {ReportText::WindingLength, "Длина намотки=%1 см", "Winding breadth = %1 cm"},
    {ReportText::MissingInput, "Введены не все данные", "Some input is missing"},
    {ReportText::InvalidInput, "Или данные введены не корректно", "or some input is not valid"},
    {ReportText::LowSpikeVoltage, "Напряжение выброса не может быть меньше напряжения первички",
     "The spike voltage must be above the primary voltage"},
    {ReportText::Frequency, "Частота=%1 КГц", "Frequency = %1 kHz"},
    {ReportText::PulseTime, "Длительность импульса=%1 МкСек", "On-time = %1 µs"},
    {ReportText::PauseTime, "Длительность паузы=%1 МкСек", "Off-time = %1 µs, duty cycle %2"},
    {ReportText::PrimaryTurns, "Первичка=%1 Витков    Напряжение=%2 V",
     "Primary turns = %1 at %2 V"},
    {ReportText::SecondaryTurns, "Вторичка=%1 Витков Напряжение=%2 V",
     "Secondary turns = %1 at %2 V"},
    {ReportText::PrimaryRange, "Первичка диаметр обмотки от %1 до %2 мм",
     "Primary wire diameter %1 to %2 mm"},
    {ReportText::SecondaryRange, "Вторичка диаметр обмотки от %1 до %2 мм",
     "Secondary wire diameter %1 to %2 mm"},
    {ReportText::CoreBurnsOut, "Все сгорело, не возможно получить данный ток на таком сердечнике",
     "Warning: the windings do not fit this core's window at this current"},
    {ReportText::PrimaryFit, "Первичка диаметр обмотки = %1 мм, необходимо %2",
     "Primary wire diameter %1 mm fits, %2 mm needed"},
    {ReportText::SecondaryFit, "Вторичка диаметр обмотки = %1 мм, необходимо %2",
     "Secondary wire diameter %1 mm fits, %2 mm needed"},
    {ReportText::PrimaryCurrent, "Первичка максимальный ток=%1 А",
     "Maximum primary current = %1 A"},
    {ReportText::SecondaryCurrent, "Вторичка максимальный ток=%1 А",
     "Maximum secondary current = %1 A"},
    {ReportText::CurrentNotReached, "На данном сердечнике не возможно получить расчетный ток",
     "The windings do not fit the core's window; wire diameters needed:"},
    {ReportText::PrimaryNeeded, "Первичка необходимый диаметр обмотки=%1 мм",
     "Primary wire diameter needed = %1 mm"},
    {ReportText::SecondaryNeeded, "Вторичка необходимый  диаметр обмотки=%1 мм",
     "Secondary wire diameter needed = %1 mm"},
    {ReportText::PulseCurrent, "Импульсный ток=%1 A", "Peak primary current = %1 A"},
    {ReportText::SenseResistor, "Резистор в цепи управления=%1 Ом",
     "Current-sense resistor = %1 Ω"},
    {ReportText::NoGapNeeded, "Зазор не нужен", "No gap needed"},
    {ReportText::Permeability, "Проницаемость=%1 ", "Material permeability = %1"},
    {ReportText::GappedPermeability, "Проницаемость с зазором=%1 ",
     "Required effective permeability = %1"},
    {ReportText::MinimumGap, "Минимальный зазор=%1", "Minimum gap = %1 mm"},
    {ReportText::MinimumGapInductance, "Индуктивность с минимальным зазором=%1 МГн",
     "Primary inductance at minimum gap = %1 mH"},
    {ReportText::EnteredGap, "Введен зазор=%1", "Entered gap = %1 mm"},
    {ReportText::EnteredGapInductance, "Индуктивность с введенным зазором=%1 МГн",
     "Primary inductance at entered gap = %1 mH"},
    {ReportText::UngappedInductance, "Индуктивность без зазора=%1 МГн",
     "Primary inductance without gap = %1 mH"},
    {ReportText::GapTooSmall, "Все сгорело, малый зазор",
     "Warning: the entered gap is smaller than the minimum gap"},
    {ReportText::PrimaryWireLength, "Длина провода намотки первички=%1%2 см",
     "Primary wire length = %1%2 cm"},
    {ReportText::SecondaryWireLength, "Длина провода намотки вторички=%1%2 см",
     "Secondary wire length = %1%2 cm"},
    {ReportText::DoubledMarker, "2*", "2 × "},
};
// The count comes from DoubledMarker, the last enumerator, so a new text belongs before it: placed
// after it and left without an entry, it would pass this check and be looked up past the end of
// the table.
static_assert(std::size(kTexts) == kReportTextCount, "one entry for every report text");

// The enumerators have no explicit values and count up from 0, so Header must stand at index 0 and
// CoreRing at 1. Two swapped entries would leave the count right and still give each other's
// wording.
constexpr bool EntriesInOrder() {
  for (std::size_t i = 0; i < std::size(kTexts); ++i) {
    if (kTexts[i].text != static_cast<ReportText>(i)) return false;
  }
  return true;
}
static_assert(EntriesInOrder(), "the entries stand in the order of ReportText");

// English wordings that differ by converter mode; the table's own wording serves the rest.
struct ModeWording {
  ReportText text;
  // A test rather than a mode number, so that one row serves every mode it accepts.
  bool (*applies)(std::uint8_t mode);
  // Filled with the same pieces as the table's wording, so %1 must mean the same figure in both.
  std::string_view english;
};

// The first row that matches both text and mode wins, so the order matters if two rows for one
// text accept the same mode.
constexpr ModeWording kModeWordings[] = {
    // The pulse doubled, the pause equal to it: each switch conducts for half the period.
    {ReportText::PulseTime, DoublesPulse, "On-time per switch = %1 µs, half the period"},
    // The flyback's Edit14 is the converter's average input current, and the secondary's
    // figure that current referred through the turns ratio: not the secondary's average,
    // RMS or peak current.
    {ReportText::PrimaryCurrent, IsFlyback, "Average input current = %1 A"},
    {ReportText::SecondaryCurrent, IsFlyback,
     "Input current referred to the secondary (× Np/Ns) = %1 A"},
};

}  // namespace

// The view returned points into a string literal, so it stays valid for the whole run; its
// placeholders are still unfilled.
std::string_view ReportWording(ReportText text, Language language, std::uint8_t converterMode) {
  if (language == Language::English) {
    for (const ModeWording& wording : kModeWordings) {
      if (wording.text == text && wording.applies(converterMode)) return wording.english;
    }
  }
  // Also reached in English when no mode row matched. The index is not checked here, so `text`
  // must be one of the declared enumerators.
  const Entry& entry = kTexts[static_cast<std::size_t>(text)];
  return language == Language::English ? entry.english : entry.russian;
}

// In English, Frequency with the piece "50" gives "Frequency = 50 kHz".
std::string ReportLine(ReportText text, Language language,
                       std::initializer_list<std::string_view> pieces, std::uint8_t converterMode) {
  const std::string_view wording = ReportWording(text, language, converterMode);
  std::string line;
  // An estimate, not a limit: the 18 bytes of "Frequency = %1 kHz" and one piece reserve 42, and a
  // longer piece just makes the string grow.
  line.reserve(wording.size() + 24 * pieces.size());
  // Index 0 stands for %1. An index past the last piece adds nothing, which is how a placeholder
  // without a piece disappears from the line.
  AppendReportLine(line, wording, [&pieces](std::size_t index, std::string& to) {
    if (index < pieces.size()) to += pieces.begin()[index];
  });
  return line;
}
