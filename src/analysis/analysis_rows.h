#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis.h"
#include "language.h"

// The one presentation of a loss analysis: a row per figure, with its key, its caption and
// unit in both languages, and its value typed. The tool's KEY=VALUE lines and JSON, the
// document's section and the loss window's table are all written from these rows.

// A text in both languages.
struct Bilingual {
  std::string russian;
  std::string english;

  const std::string& In(Language language) const {
    return language == Language::English ? english : russian;
  }
};

struct RowValue {
  enum class Type { Number, Count, YesNo, Name };
  Type type = Type::Number;
  std::optional<double> number;        // Number and Count, in the key's unit; nothing: not known
  bool yes = false;                    // YesNo
  std::string name;                    // Name: as the key's value gives it
  std::optional<Bilingual> shownName;  // Name: how a reader sees it, where it differs
  // Number: the figure is only a lower bound of the quantity, which lies "above" it or is
  // "at least" it; the words go before the number.
  std::optional<Bilingual> lowerBound;
};

struct AnalysisRow {
  std::string key;  // lower case with underscores; the unit of its value ends it
  Bilingual caption;
  Bilingual unit;         // of the shown value; empty for none
  double shownScale = 1;  // shown value = value × shownScale
  RowValue value;
};

// Every figure of an analysis, in a fixed order.
std::vector<AnalysisRow> AnalysisRows(const AnalysisResult& result);

// The one row that says why there is no analysis: key "none", the reason as its value.
AnalysisRow RefusalRow(const std::string& reason);

// The value after "KEY=": numbers with a point and six significant digits ("above 210" for
// a lower bound), "yes" or "no", names as they are, "unknown" for a number not known.
std::string KeyValueText(const AnalysisRow& row);

// The value as a reader sees it in `language`: in the shown unit with four significant
// digits and `separator`, yes and no and names in words.
std::string ShownText(const AnalysisRow& row, Language language, std::string_view separator);

// A figure as a reader sees it: four significant digits with `separator`.
std::string ShownNumber(double value, std::string_view separator);

// The verdict in words.
const Bilingual& VerdictWords(Verdict verdict);
