#pragma once

#include <string>

// The report's font colour; one setting for the whole list.
enum class ReportColor { Navy, Red };

// What a calculation run needs of the window: it reads the input fields and the captions
// the view shows, and writes the report. Texts are UTF-8.
class CalcView {
 public:
  virtual ~CalcView() = default;

  // Text of Edit1 to Edit14, unchanged, possibly empty. `field` is 1 to 14.
  virtual std::string FieldText(int field) const = 0;
  // Caption of Label1 to Label4 or Label16. `label` is 1, 2, 3, 4 or 16.
  virtual std::string CaptionText(int label) const = 0;
  virtual void ShowResults() = 0;
  virtual void ClearReport() = 0;
  virtual void AddLine(const std::string& line) = 0;
  virtual void SetReportColor(ReportColor color) = 0;
};
