// What a chosen core puts into the window's dimension fields, and what the calculation then
// makes of them against the catalogue's effective parameters.
#include "core_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc_view.h"
#include "catalogue_resource.h"
#include "parse_number.h"
#include "run_calculation.h"

namespace {

const Core& CoreNamed(const std::string& name) {
  const Core* core = BuiltInCatalogue().FindCore(name);
  if (!core) throw std::runtime_error("no core " + name);
  return *core;
}

// The IEC letters of one half in the window's fields: ring OD, ID, H; E B, A, F, C; ETD the
// round leg's area as F × π·F/4; U B, A, (A − E)/2, C.
TEST(CoreFields, MappingFromIecLetters) {
  struct Case {
    const char* name;
    CoreShape shape;
    std::array<const char*, 4> texts;
  };
  const Case cases[] = {
      {"T 40/24/16", CoreShape::Ring, {"40", "24", "16", ""}},
      {"T 12.5/7.5/5", CoreShape::Ring, {"12,5", "7,5", "5", ""}},
      {"E 55/28/21", CoreShape::E, {"27,5", "55,15", "16,95", "20,7"}},
      {"E 25/13/7", CoreShape::E, {"12,55", "25,05", "7,25", "7,2"}},  // EF 25
      {"ETD 34/17/11", CoreShape::E, {"17,3", "34,2", "10,8", "8,482"}},
      {"U 26/22/16", CoreShape::U, {"22,2", "25,8", "8,4", "16"}},
      {"U 93/76/30", CoreShape::U, {"76", "93", "29,2", "30"}},
  };
  for (const Case& c : cases) {
    const CoreFields fields = FieldsFor(CoreNamed(c.name));
    EXPECT_EQ(fields.shape, c.shape) << c.name;
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(fields.texts[i], c.texts[i]) << c.name;
  }
}

TEST(CoreFields, FieldText) {
  const std::pair<double, const char*> cases[] = {
      {40, "40"},         {27.5, "27,5"},       {(25.8 - 9) / 2, "8,4"}, {0.76, "0,76"},
      {8.48230, "8,482"}, {12.80177, "12,802"}, {0.0004, "0"},           {199.9996, "200"},
  };
  for (const auto& [mm, text] : cases) EXPECT_EQ(FieldText(mm), text) << mm;
}

// Every double has its whole text, however long, and it reads back as the number.
TEST(CoreFields, FieldTextAtTheExtremes) {
  const double largest = std::numeric_limits<double>::max();
  const std::pair<double, std::size_t> cases[] = {
      {1e300, 301}, {-1e300, 302}, {largest, 309}, {1e-300, 1}, {4.9e-324, 1}, {-4.9e-324, 1},
  };
  for (const auto& [mm, length] : cases) {
    const std::string text = FieldText(mm);
    EXPECT_EQ(text.size(), length) << mm;
    EXPECT_EQ(text.find_first_not_of("-0123456789,"), std::string::npos) << mm;
    EXPECT_DOUBLE_EQ(static_cast<double>(ParseNumber(text)), RoundToFieldStep(mm)) << mm;
  }
}

// The calculation as the window runs it, with a core's fields and fixed electrical values.
class ReportView : public CalcView {
 public:
  std::array<std::string, 14> fields{"",  "",  "",  "",     "100", "12", "20",
                                     "1", "1", "0", "2000", "0,2", "",   "1"};
  std::vector<std::string> lines;
  std::string FieldText(int field) const override { return fields.at(field - 1); }
  std::string CaptionText(int) const override { return "L"; }
  void ShowResults() override {}
  void ClearReport() override { lines.clear(); }
  void AddLine(const std::string& line) override { lines.push_back(line); }
  void SetReportColor(ReportColor) override {}

  std::string Value(const std::string& caption) const {
    for (const std::string& line : lines) {
      if (line.rfind(caption, 0) == 0) {
        const std::string rest = line.substr(caption.size());
        return rest.substr(0, rest.find(' '));
      }
    }
    return "missing";
  }
};

struct Geometry {
  std::string area;  // cm², as the report prints it
  std::string path;  // cm
};

Geometry ReportedGeometry(const Core& core) {
  ReportView view;
  const CoreFields fields = FieldsFor(core);
  for (std::size_t i = 0; i < 4; ++i) view.fields[i] = fields.texts[i];
  CalcState state;
  RunCalculation(view, static_cast<std::uint8_t>(core.shape), 1, state, ",");
  return {view.Value("Площадь сечения магнитопровода="), view.Value("Длина магнитной линии=")};
}

double Number(const std::string& text) {
  return ParseNumber(text);
}

// A dozen cores of each kind: the cross-section and path length the report prints for the
// fields a core fills, beside the catalogue's Ae (mm²) and le (mm). The ring's section is
// the rectangle (OD − ID)/2 × H and its path the mean circumference; the E and U cores'
// section is the centre leg's (a leg's) rectangle, so it tracks Amin, not Ae.
TEST(CoreFields, ReportAgainstCatalogue) {
  struct Row {
    const char* name;
    const char* area;
    const char* path;
    double aeMm2;
    double leMm;
  };
  const Row rows[] = {
      {"T 10/6/4", "0,08", "2,513", 7.828, 24.07},
      {"T 12.5/7.5/5", "0,125", "3,142", 12.23, 30.09},
      {"T 16/9.6/6.3", "0,202", "4,021", 19.73, 38.52},
      {"T 20/10/7", "0,35", "4,712", 33.63, 43.55},
      {"T 22/14/6.4", "0,256", "5,655", 24.8, 54.2},
      {"T 25/15/10", "0,5", "6,283", 48.9, 60.18},
      {"T 29/19/7.6", "0,414", "7,681", 40.72, 74.24},
      {"T 32/19/13", "0,78", "8,011", 76.26, 76.59},
      {"T 36/23/15", "0,975", "9,268", 95.89, 89.65},
      {"T 40/24/16", "1,28", "10,053", 125.3, 96.29},
      {"T 50/30/20", "2", "12,566", 195.7, 120.4},
      {"T 63/38/25", "3,125", "15,865", 305.9, 152.1},
      {"E 13/7/4", "0,126", "2,76", 12.42, 29.74},
      {"E 16/8/5", "0,205", "3,465", 20.06, 37.56},
      {"E 19/8/5", "0,225", "3,75", 22.98, 39.67},
      {"E 20/10/6", "0,322", "4,3", 32.04, 46.37},
      {"E 25/13/7", "0,522", "5,35", 51.84, 57.76},
      {"E 30/15/7", "0,493", "6,91", 60.18, 65.55},
      {"E 32/16/9", "0,842", "6,89", 83.16, 74.32},
      {"E 42/21/15", "1,787", "9,03", 178, 97},
      {"E 55/28/21", "3,509", "11,43", 353, 123.6},
      {"E 65/32/27", "5,306", "13,62", 536.9, 146.9},
      {"E 80/38/20", "4,118", "17,3", 410.6, 184.5},
      {"E 100/60/28", "7,562", "25,54", 735.1, 273.9},
      {"U 10/8/3", "0,082", "4,11", 8.217, 38.57},
      {"U 15/11/6", "0,335", "5,58", 33.19, 51.69},
      {"U 20/16/7", "0,555", "7,44", 55.24, 68.29},
      {"U 25/16/6", "0,416", "8,85", 41.33, 83.16},
      {"U 26/22/16", "1,344", "10,68", 138.2, 97.53},
      {"U 30/25/16", "1,725", "12,12", 171.2, 112.7},
      {"U 41/12/12", "1,011", "9,248", 103.4, 84.64},
      {"U 56/28/17", "1,783", "17,628", 179.4, 166.6},
      {"U 66/33/20", "2,594", "20,852", 260.8, 197},
      {"U 80/65/32", "7,259", "32,64", 718.3, 308.4},
      {"U 93/76/30", "8,76", "37,32", 863.8, 351},
      {"U 100/57/25", "5,702", "34,18", 602.6, 314.5},
  };
  for (const Row& row : rows) {
    const Core& core = CoreNamed(row.name);
    EXPECT_DOUBLE_EQ(*core.aeMm2, row.aeMm2) << row.name;
    EXPECT_DOUBLE_EQ(*core.leMm, row.leMm) << row.name;
    const Geometry geometry = ReportedGeometry(core);
    EXPECT_EQ(geometry.area, row.area) << row.name;
    EXPECT_EQ(geometry.path, row.path) << row.name;
  }
  // The cores the catalogue is checked by: the report's section within 5 % of Ae.
  for (const char* name : {"T 40/24/16", "E 55/28/21", "U 26/22/16"}) {
    const Core& core = CoreNamed(name);
    EXPECT_NEAR(Number(ReportedGeometry(core).area) * 100 / *core.aeMm2, 1, 0.05) << name;
  }
}

// Over the whole catalogue the report's section and path stay near Ae and le: a letter put
// into the wrong field moves them far off. A ring's rectangle and mean circumference are
// never below Ae and le, but for the report's rounding to 0.001 cm² and cm.
TEST(CoreFields, EveryCoreNearItsEffectiveParameters) {
  constexpr double kAreaRoundingMm2 = 0.05;
  constexpr double kPathRoundingMm = 0.005;
  for (const Core& core : BuiltInCatalogue().cores) {
    if (!core.aeMm2) continue;
    const Geometry geometry = ReportedGeometry(core);
    const double areaMm2 = Number(geometry.area) * 100;
    const double pathMm = Number(geometry.path) * 10;
    EXPECT_NEAR(areaMm2 / *core.aeMm2, 1, 0.3) << core.name;
    EXPECT_NEAR(pathMm / *core.leMm, 1, 0.4) << core.name;
    if (core.shape == CoreShape::Ring) {
      EXPECT_GE(areaMm2, *core.aeMm2 - kAreaRoundingMm2) << core.name;
      EXPECT_GE(pathMm, *core.leMm - kPathRoundingMm) << core.name;
    }
  }
}

}  // namespace
