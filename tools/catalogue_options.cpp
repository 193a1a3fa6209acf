/*
 * Turns the catalogue options into a choice of listing and a core name, then either prints a
 * catalogue table or puts the core's dimensions over those of a loaded design. From only records
 * what was asked for; ResolveCore looks the name up and keeps the core's fields. ApplyCore uses
 * those kept fields, so it has to come after a successful ResolveCore and changes nothing without
 * one. PrintListing needs only From.
 */
#include "catalogue_options.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "catalogue_resource.h"
#include "catalogue_table.h"
#include "ring_name.h"

namespace {

// The numbers are the values of CatalogueOptions::List, which is private and cannot be named here.
// From casts them back, so a change in the order of List has to be made here as well.
constexpr std::array<std::pair<const char*, int>, 3> kListOptions{
    {{"--list-cores", 1}, {"--list-materials", 2}, {"--list-wires", 3}}};

// Numbers of the listings: ten significant digits at most (the tables carry fewer, so a
// unit conversion shows no binary noise), decimal point; empty when absent.
constexpr int kListingDigits = 10;

// to_chars ignores the locale, and the general format drops trailing zeros: 0.30000000000000004 is
// written as 0.3.
std::string Number(const std::optional<double>& value) {
  if (!value) return {};
  // "-d.ddddddddde-308": sign, the digits, point, exponent; every double fits.
  char text[kListingDigits + 8];
  // The buffer has 18 characters. The longest exponent form takes 1 + 10 + 1 + 5 = 17, and a fixed
  // form such as -0.0001234567891 takes 16. No terminating zero is written, so the string is built
  // from the two pointers.
  const auto [end, error] =
      std::to_chars(text, text + sizeof text, *value, std::chars_format::general, kListingDigits);
  if (error != std::errc()) throw std::length_error("a catalogue figure too long to write");
  return std::string(text, end);
}

std::string Number(double value) {
  return Number(std::optional<double>(value));
}

// Cells are written as they are, without quoting, so a cell must hold no tab or line break.
void Row(std::ostream& out, std::initializer_list<std::string> cells) {
  bool first = true;
  for (const std::string& cell : cells) {
    if (!first) out << '\t';
    out << cell;
    first = false;
  }
  out << '\n';
}

const char* FamilyName(CoreFamily family) {
  constexpr std::array<const char*, 6> kNames{"T", "K", "E", "EF", "ETD", "U"};
  // Indexed by the enumerator's value, so the names have to follow the order of CoreFamily, and a
  // new family needs a name here.
  return kNames[static_cast<std::size_t>(family)];
}

// The field texts as the window takes them in the language whose decimal mark is given.
void ListCores(const Catalogue& catalogue, std::ostream& out, char fieldSeparator) {
  // Header and rows are matched by position alone: both have 13 cells, and a new column goes into
  // both at the same place.
  Row(out, {"name", "kind", "edit1", "edit2", "edit3", "edit4", "ae_mm2", "le_mm", "ve_mm3",
            "amin_mm2", "family", "source", "notes"});
  for (const Core& core : catalogue.cores) {
    CoreFields fields = FieldsFor(core);
    // Works on this row's own copy of the texts. With '.' as separator "12,5" becomes "12.5"; the
    // figures written by Number keep their point whatever the separator is.
    for (std::string& text : fields.texts)
      std::replace(text.begin(), text.end(), ',', fieldSeparator);
    Row(out, {core.name, ShapeName(core.shape), fields.texts[0], fields.texts[1], fields.texts[2],
              fields.texts[3], Number(core.aeMm2), Number(core.leMm), Number(core.veMm3),
              Number(core.aminMm2), FamilyName(core.family), core.source, core.notes});
  }
}

void ListMaterials(const Catalogue& catalogue, std::ostream& out) {
  Row(out, {"name", "maker", "kind", "composition", "mu_i", "bsat_25c_t", "bsat_100c_t", "curie_c",
            "f_min_hz", "f_max_hz", "source", "notes"});
  for (const Material& material : catalogue.materials) {
    // A kind other than Ferrite is listed as powder, so a third kind would need its own word here.
    Row(out, {material.name, material.maker,
              material.kind == MaterialKind::Ferrite ? "ferrite" : "powder", material.composition,
              Number(material.initialPermeability), Number(material.bsat25T),
              Number(material.bsat100T), Number(material.curieC), Number(material.fMinHz),
              Number(material.fMaxHz), material.source, material.notes});
  }
}

void ListWires(const Catalogue& catalogue, std::ostream& out) {
  Row(out, {"designation", "standard", "copper_mm", "grade1_mm", "grade2_mm", "grade3_mm",
            "single_build_mm", "heavy_build_mm", "section_mm2", "r20_ohm_m", "awg"});
  for (const Wire& wire : catalogue.wires) {
    // Sizes a wire does not have become empty cells, which keeps the later columns in place; the
    // same goes for a wire without an AWG number.
    Row(out, {wire.designation, wire.standard == WireStandard::Awg ? "AWG" : "IEC 60317",
              Number(wire.copperDiameterMm), Number(wire.grade1OverallMm),
              Number(wire.grade2OverallMm), Number(wire.grade3OverallMm),
              Number(wire.singleBuildMm), Number(wire.heavyBuildMm), Number(wire.sectionMm2),
              Number(wire.resistance20OhmPerM), wire.awg ? std::to_string(*wire.awg) : ""});
  }
}

}  // namespace

CatalogueOptions CatalogueOptions::From(const CommandLine& line) {
  CatalogueOptions options;
  // Several listing flags may be given together; the last one counts, so "--list-cores
  // --list-wires" lists the wires.
  if (const auto listing = line.LastOf({"--list-cores", "--list-materials", "--list-wires"})) {
    for (const auto& [option, list] : kListOptions) {
      if (*listing == option) options.listing_ = static_cast<List>(list);
    }
  }
  if (const auto core = line.Value("--core")) options.coreName_ = core->toStdString();
  return options;
}

// Without --core this succeeds at once and does not touch the catalogue. On failure core_ stays
// unset.
bool CatalogueOptions::ResolveCore(std::string& error, Language language) {
  if (!coreName_) return true;
  try {
    const CoreLookup found = LookUpCore(BuiltInCatalogue(), *coreName_, language);
    if (!found.core) {
      error = found.error;
      return false;
    }
    // Keeps the fields themselves, so ApplyCore can serve any number of files without another
    // lookup.
    core_ = FieldsFor(*found.core);
    return true;
  } catch (const CatalogueError& failure) {
    // A catalogue that cannot be read is reported the same way as an unknown core, through
    // `error`, and does not leave as an exception.
    error = failure.what();
    return false;
  }
}

void CatalogueOptions::PrintListing(std::ostream& out, char fieldSeparator) const {
  const Catalogue& catalogue = BuiltInCatalogue();
  switch (listing_) {
    case List::Cores:
      ListCores(catalogue, out, fieldSeparator);
      break;
    case List::Materials:
      ListMaterials(catalogue, out);
      break;
    case List::Wires:
      ListWires(catalogue, out);
      break;
    case List::None:
      break;
  }
}

void CatalogueOptions::ApplyCore(SettingsValues& values, char decimalSeparator) const {
  if (!core_) return;
  values.coreKind = static_cast<std::uint8_t>(core_->shape);
  // Only the fields this shape uses are replaced; the texts after them stay as the file gave them.
  for (std::size_t i = 0; i < UsedFields(core_->shape); ++i) {
    values.fieldTexts[i] = QString::fromStdString(core_->texts[i])
                               .replace(QLatin1Char(','), QLatin1Char(decimalSeparator));
  }
}
