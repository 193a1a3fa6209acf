#pragma once

// The options of vusko2-report that use the catalogue:
//
//   --list-cores, --list-materials, --list-wires   print the catalogue as tab-separated
//                                                  UTF-8 with a header line
//   --core NAME (or --core=NAME)                   run the files with this core's kind and
//                                                  dimension fields in place of the file's
//
// Without them the tool does what it always did; the catalogue is then not even read.

#include <optional>
#include <ostream>
#include <string>

#include "command_line.h"
#include "core_fields.h"
#include "language.h"
#include "settings_file.h"

class CatalogueOptions {
 public:
  // The catalogue's options the command line gives.
  static CatalogueOptions From(const CommandLine& line);

  bool Listing() const { return listing_ != List::None; }
  // Checks the chosen core against the catalogue; sets `error`, in `language`, when it is not
  // found. A ring by its designation is named in that language.
  bool ResolveCore(std::string& error, Language language);

  // Core dimensions are field texts with `fieldSeparator` for their decimal mark.
  void PrintListing(std::ostream& out, char fieldSeparator) const;
  // Puts the chosen core's kind and field texts in place of the file's, as choosing the
  // core in the window does (a ring leaves the fourth field as it is).
  void ApplyCore(SettingsValues& values, char decimalSeparator) const;

 private:
  enum class List { None, Cores, Materials, Wires };
  List listing_ = List::None;
  std::optional<std::string> coreName_;
  std::optional<CoreFields> core_;
};
