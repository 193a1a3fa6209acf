/*
 * Turns tab-separated text into cores, materials and wires. ReadAll builds a Table over the text
 * and calls a row reader for each row that Next yields; the reader asks for cells by column name,
 * so the order of columns in the text does not matter. Table holds only views of the text, while
 * the finished items own their strings and outlive it. Any malformed row or cell ends the whole
 * read with a CatalogueError from Fail that names the table and line.
 */
#include "catalogue_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace {

// The pieces are views into line, which must outlive them. Empty pieces are kept, so "a\t\tb"
// gives three cells, and an empty line gives one empty cell; the result is therefore never empty.
std::vector<std::string_view> Split(std::string_view line, char separator) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = line.find(separator, start);
    cells.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return cells;
    start = end + 1;
  }
}

// One table: its header and the row being read.
class Table {
 public:
  // Neither name nor text is copied, so both must outlive the table. The first line is the header,
  // and front() is valid because Split returns at least one piece.
  Table(std::string_view name, std::string_view text) : name_(name) {
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    lines_ = Split(text, '\n');
    header_ = Split(lines_.front(), '\t');
  }

  bool Next() {
    while (++line_ < lines_.size()) {
      if (!lines_[line_].empty()) {
        row_ = Split(lines_[line_], '\t');
        // Cell indexes the row by the header's position without a check of its own, so the two
        // must have equal length.
        if (row_.size() != header_.size())
          Fail("", "expected " + std::to_string(header_.size()) + " cells");
        return true;
      }
    }
    return false;
  }

  std::string Text(std::string_view column) const { return std::string(Cell(column)); }

  // An empty cell means no value, which differs from 0. The number must fill the whole cell:
  // from_chars stops at the comma of "3,5", end falls short of the cell's end, and the read fails.
  std::optional<double> OptionalNumber(std::string_view column) const {
    const std::string_view cell = Cell(column);
    if (cell.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size()) Fail(column, "not a number");
    return value;
  }

  // A whole number that an int holds, read as one: no float is turned into an int.
  std::optional<int> OptionalWhole(std::string_view column) const {
    const std::string_view cell = Cell(column);
    if (cell.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (error != std::errc() || end != cell.data() + cell.size())
      Fail(column, "not a whole number");
    return value;
  }

  double Number(std::string_view column) const {
    const auto value = OptionalNumber(column);
    if (!value) Fail(column, "empty");
    return *value;
  }

  // A value that must be one of the given names.
  template <typename Value, std::size_t N>
  Value Choice(std::string_view column,
               const std::array<std::pair<std::string_view, Value>, N>& choices) const {
    const std::string_view cell = Cell(column);
    for (const auto& [text, value] : choices) {
      if (text == cell) return value;
    }
    // Fail does not return, so the function needs no value after it. An empty cell fails too
    // unless "" is among the choices.
    Fail(column, "unknown value '" + std::string(cell) + "'");
  }

  [[noreturn]] void Fail(std::string_view column, const std::string& what) const {
    std::string message = std::string(name_) + ", line " + std::to_string(line_ + 1);
    if (!column.empty()) message += ", column " + std::string(column);
    throw CatalogueError(message + ": " + what);
  }

 private:
  // The header is searched on each call, by exact name. A missing column is noticed only when a
  // row is read, so a table with a header alone passes with any columns.
  std::string_view Cell(std::string_view column) const {
    const auto it = std::find(header_.begin(), header_.end(), column);
    if (it == header_.end()) Fail(column, "no such column");
    return row_[static_cast<std::size_t>(it - header_.begin())];
  }

  std::string_view name_;
  std::vector<std::string_view> lines_;
  std::vector<std::string_view> header_;
  std::vector<std::string_view> row_;
  std::size_t line_ = 0;
};

constexpr std::array<std::pair<std::string_view, CoreShape>, 3> kShapes{
    {{"ring", CoreShape::Ring}, {"E", CoreShape::E}, {"U", CoreShape::U}}};
constexpr std::array<std::pair<std::string_view, CoreFamily>, 5> kFamilies{
    {{"T", CoreFamily::T},
     {"E", CoreFamily::E},
     {"EF", CoreFamily::EF},
     {"ETD", CoreFamily::ETD},
     {"U", CoreFamily::U}}};
constexpr std::array<std::pair<std::string_view, ParamsBasis>, 4> kParams{
    {{"computed", ParamsBasis::Computed},
     {"approx", ParamsBasis::Approx},
     {"read", ParamsBasis::Read},
     {"none", ParamsBasis::None}}};
constexpr std::array<std::pair<std::string_view, MaterialKind>, 2> kMaterialKinds{
    {{"ferrite", MaterialKind::Ferrite}, {"powder", MaterialKind::Powder}}};
constexpr std::array<std::pair<std::string_view, WireStandard>, 2> kStandards{
    {{"IEC 60317", WireStandard::Iec60317}, {"AWG", WireStandard::Awg}}};

constexpr double kTeslaPerMillitesla = 1e-3;
// The column groups sm1_, sm2_ and sm3_ that ReadMaterial looks for.
constexpr std::size_t kSteinmetzRanges = 3;

// For dimensions that do not apply to a shape, and for coefficients whose neutral value is 0.
double Zero(const std::optional<double>& value) {
  return value.value_or(0);
}

// 490 mT becomes 0.49 T; a missing value stays missing instead of turning into zero induction.
std::optional<double> Tesla(const std::optional<double>& millitesla) {
  if (!millitesla) return std::nullopt;
  return *millitesla * kTeslaPerMillitesla;
}

// Empty dimensions become 0, while empty effective parameters stay empty, so that a user can tell
// "not given" from a number.
Core ReadCore(const Table& table) {
  Core core;
  core.name = table.Text("name");
  core.shape = table.Choice("kind", kShapes);
  core.family = table.Choice("family", kFamilies);
  core.aliases = table.Text("aliases");
  core.outerDiameterMm = Zero(table.OptionalNumber("od_mm"));
  core.innerDiameterMm = Zero(table.OptionalNumber("id_mm"));
  core.heightMm = Zero(table.OptionalNumber("h_mm"));
  core.aMm = Zero(table.OptionalNumber("a_mm"));
  core.bMm = Zero(table.OptionalNumber("b_mm"));
  core.cMm = Zero(table.OptionalNumber("c_mm"));
  core.dMm = Zero(table.OptionalNumber("d_mm"));
  core.eMm = Zero(table.OptionalNumber("e_mm"));
  core.fMm = Zero(table.OptionalNumber("f_mm"));
  core.aeMm2 = table.OptionalNumber("ae_mm2");
  core.leMm = table.OptionalNumber("le_mm");
  core.veMm3 = table.OptionalNumber("ve_mm3");
  core.aminMm2 = table.OptionalNumber("amin_mm2");
  core.params = table.Choice("params", kParams);
  core.source = table.Text("source");
  core.notes = table.Text("notes");
  core.correction = table.Text("correction");
  return core;
}

Material ReadMaterial(const Table& table) {
  Material material;
  material.name = table.Text("material");
  material.maker = table.Text("maker");
  material.kind = table.Choice("kind", kMaterialKinds);
  material.composition = table.Text("composition");
  material.initialPermeability = table.Number("mu_i");
  material.permeabilityBasis = table.Text("mu_i_basis");
  material.bsat25T = Tesla(table.OptionalNumber("bsat_25c_mt"));
  material.bsat100T = Tesla(table.OptionalNumber("bsat_100c_mt"));
  material.curieC = table.OptionalNumber("curie_c");
  material.densityKgM3 = table.OptionalNumber("density_kg_m3");
  material.fMinHz = table.OptionalNumber("f_min_hz");
  material.fMaxHz = table.OptionalNumber("f_max_hz");
  for (std::size_t n = 1; n <= kSteinmetzRanges; ++n) {
    const std::string prefix = "sm" + std::to_string(n) + "_";
    // A filled k marks the group as present; the test is for a value, not for a nonzero one. An
    // absent group is skipped without ending the loop, and once k is there the limits and
    // exponents must be too.
    if (!table.OptionalNumber(prefix + "k")) continue;
    SteinmetzRange range;
    range.fMinHz = table.Number(prefix + "fmin_hz");
    range.fMaxHz = table.Number(prefix + "fmax_hz");
    range.k = table.Number(prefix + "k");
    range.alpha = table.Number(prefix + "alpha");
    range.beta = table.Number(prefix + "beta");
    // The defaults 1, 0 and 0 make the temperature factor ct0 − ct1·T + ct2·T² equal 1 at every
    // temperature.
    range.ct0 = table.OptionalNumber(prefix + "ct0").value_or(1);
    range.ct1 = Zero(table.OptionalNumber(prefix + "ct1"));
    range.ct2 = Zero(table.OptionalNumber(prefix + "ct2"));
    material.steinmetz.push_back(range);
  }
  // As with k above, a filled ki makes alpha and beta compulsory.
  if (table.OptionalNumber("igse_ki")) {
    material.igse = IgseCoefficients{table.Number("igse_ki"), table.Number("igse_alpha"),
                                     table.Number("igse_beta")};
  }
  material.source = table.Text("source");
  material.notes = table.Text("notes");
  material.correction = table.Text("correction");
  return material;
}

Wire ReadWire(const Table& table) {
  Wire wire;
  wire.designation = table.Text("designation");
  wire.standard = table.Choice("standard", kStandards);
  wire.copperDiameterMm = table.Number("cu_d_mm");
  wire.copperMinMm = table.OptionalNumber("cu_d_min_mm");
  wire.copperMaxMm = table.OptionalNumber("cu_d_max_mm");
  wire.grade1OverallMm = table.OptionalNumber("od_g1_max_mm");
  wire.grade2OverallMm = table.OptionalNumber("od_g2_max_mm");
  wire.grade3OverallMm = table.OptionalNumber("od_g3_max_mm");
  wire.singleBuildMm = table.OptionalNumber("od_single_mm");
  wire.heavyBuildMm = table.OptionalNumber("od_heavy_mm");
  wire.sectionMm2 = table.Number("section_mm2");
  wire.resistance20OhmPerM = table.Number("r20_ohm_m");
  // Read as an integer: "28" gives 28, while "28.0" fails because characters are left after the
  // digits.
  wire.awg = table.OptionalWhole("awg");
  wire.source = table.Text("source");
  wire.notes = table.Text("notes");
  return wire;
}

template <typename Item, typename ReadRow>
std::vector<Item> ReadAll(std::string_view name, std::string_view text, ReadRow read) {
  // Text without a single byte is an error, but a header without rows gives an empty vector.
  if (text.empty()) throw CatalogueError(std::string(name) + ": empty");
  Table table(name, text);
  std::vector<Item> items;
  while (table.Next()) items.push_back(read(table));
  return items;
}

}  // namespace

std::vector<Core> ReadCores(std::string_view table) {
  return ReadAll<Core>("cores.tsv", table, ReadCore);
}

std::vector<Material> ReadMaterials(std::string_view table) {
  return ReadAll<Material>("materials.tsv", table, ReadMaterial);
}

std::vector<Wire> ReadWires(std::string_view table) {
  return ReadAll<Wire>("wires.tsv", table, ReadWire);
}
