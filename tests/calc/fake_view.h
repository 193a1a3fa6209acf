#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "calc_view.h"

// A window stand-in that keeps what the calculation reads and writes.
class FakeView : public CalcView {
 public:
  std::array<std::string, 14> fields;   // Edit1 to Edit14
  std::map<int, std::string> captions;  // Label1 to Label4 and Label16
  std::vector<std::string> lines;
  ReportColor color = ReportColor::Navy;
  bool shown = false;

  std::string FieldText(int field) const override { return fields.at(field - 1); }
  std::string CaptionText(int label) const override {
    const auto it = captions.find(label);
    return it == captions.end() ? std::string() : it->second;
  }
  void ShowResults() override { shown = true; }
  void ClearReport() override { lines.clear(); }
  void AddLine(const std::string& line) override { lines.push_back(line); }
  void SetReportColor(ReportColor c) override { color = c; }

  void SetField(int field, const std::string& text) { fields.at(field - 1) = text; }
};
