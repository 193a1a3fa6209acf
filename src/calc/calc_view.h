#pragma once

#include <cstddef>
#include <iterator>
#include <string>

// The report's font colour; one setting for the whole list.
enum class ReportColor { Navy, Red };

// The input fields by number, Edit1 to Edit14. The dimension fields mean what the core
// kind's captions say: diameters and height of a ring, heights, length, width and thickness
// of an E or U core.
enum InputField : int {
  kFieldDimension1 = 1,
  kFieldDimension2 = 2,
  kFieldDimension3 = 3,
  kFieldDimension4 = 4,  // E and U cores only
  kFieldPrimaryVoltage = 5,
  kFieldSecondaryVoltage = 6,
  kFieldPrimaryTurns = 7,
  kFieldPrimaryStrands = 8,
  kFieldSecondaryStrands = 9,
  kFieldAirGap = 10,  // mm
  kFieldPermeability = 11,
  kFieldInductionSwing = 12,  // T
  kFieldSpikeVoltage = 13,    // flyback only
  kFieldPrimaryCurrent = 14,  // A
};
inline constexpr std::size_t kFieldCount = 14;

// The captions the calculation reads, by label number: Label1 to Label4 beside the
// dimension fields (a dimension field and its caption share the number), Label16 the
// converter mode's name.
enum CaptionLabel : int {
  kCaptionDimension1 = 1,
  kCaptionDimension2 = 2,
  kCaptionDimension3 = 3,
  kCaptionDimension4 = 4,
  kCaptionModeName = 16,
};
inline constexpr int kCaptionLabels[] = {kCaptionDimension1, kCaptionDimension2, kCaptionDimension3,
                                         kCaptionDimension4, kCaptionModeName};
inline constexpr std::size_t kCaptionCount = std::size(kCaptionLabels);

// What a calculation run needs of the window: it reads the input fields and the captions
// the view shows, and writes the report. Texts are UTF-8.
class CalcView {
 public:
  virtual ~CalcView() = default;

  // Text of Edit1 to Edit14, unchanged, possibly empty. `field` is 1 to 14.
  virtual std::string FieldText(int field) const = 0;
  // Caption of Label1 to Label4 or Label16. `label` is 1, 2, 3, 4 or 16.
  virtual std::string CaptionText(int label) const = 0;
  // The same texts copied into `text`, which keeps its storage from run to run: a view that
  // holds its texts as they are overrides these to copy them without asking for memory.
  virtual void CopyFieldText(int field, std::string& text) const { text = FieldText(field); }
  virtual void CopyCaptionText(int label, std::string& text) const { text = CaptionText(label); }
  virtual void ShowResults() = 0;
  virtual void ClearReport() = 0;
  virtual void AddLine(const std::string& line) = 0;
  virtual void SetReportColor(ReportColor color) = 0;
};
