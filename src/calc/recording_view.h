#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc_view.h"

// The window as the calculation sees it, without a window: the caller sets the field texts
// and the captions, and the report is kept as the window's list keeps it, lines and one
// colour. The report tool, the tests, the benchmarks and the fuzz targets run the
// calculation through it; one that must watch more overrides an operation and calls back.
class RecordingView : public CalcView {
 public:
  std::array<std::string, kFieldCount> fields;  // Edit1 to Edit14
  std::vector<std::string> lines;
  ReportColor color = ReportColor::Navy;
  bool shown = false;  // the results panel

  void SetField(int field, std::string text) { fields.at(FieldIndex(field)) = std::move(text); }
  // Label1 to Label4 and Label16; other labels are not kept.
  void SetCaption(int label, std::string text);

  std::string FieldText(int field) const override { return fields.at(FieldIndex(field)); }
  // Empty for a caption never set.
  std::string CaptionText(int label) const override;
  void CopyFieldText(int field, std::string& text) const override {
    text.assign(fields.at(FieldIndex(field)));
  }
  void CopyCaptionText(int label, std::string& text) const override;
  void ShowResults() override { shown = true; }
  // The lines' storage is kept for the next report's lines.
  void ClearReport() override;
  void AddLine(const std::string& line) override;
  void SetReportColor(ReportColor c) override { color = c; }

 private:
  static std::size_t FieldIndex(int field) { return static_cast<std::size_t>(field - 1); }

  std::array<std::string, kCaptionCount> captions_;  // in the order of kCaptionLabels
  std::vector<std::string> spare_;  // lines of an earlier report, their storage to fill again
};
