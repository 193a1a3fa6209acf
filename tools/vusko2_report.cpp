// vusko2-report: runs the calculation on settings files without the window.
//
//   vusko2-report [--separator=SEP] [--format=text|json] [--pdf=OUT.pdf] FILE...
//
// Each file is loaded as the program loads its settings at start and calculated as a
// click on "Расчет" would; the files run in order in one process, so the calculation
// state carries over from file to file as between clicks in one run of the program.

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <array>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "calc_error.h"
#include "report_outputs.h"
#include "run_calculation.h"
#include "selection.h"
#include "settings_file.h"

namespace {

constexpr const char* kUsage =
    "usage: vusko2-report [--separator=SEP] [--format=text|json] [--pdf=OUT.pdf] FILE...\n";

// The window as the calculation sees it: field texts from the file, the captions the
// view's refresh would show, and the report kept as lines.
class ReportView : public CalcView {
 public:
  std::array<std::string, 14> fields;
  std::array<std::string, 4> dimensionCaptions;  // Label1 to Label4
  std::string modeCaption;                       // Label16
  std::vector<std::string> lines;
  ReportColor color = ReportColor::Navy;

  std::string FieldText(int field) const override { return fields.at(field - 1); }
  std::string CaptionText(int label) const override {
    return label == 16 ? modeCaption : dimensionCaptions.at(label - 1);
  }
  void ShowResults() override {}
  void ClearReport() override { lines.clear(); }
  void AddLine(const std::string& line) override { lines.push_back(line); }
  void SetReportColor(ReportColor c) override { color = c; }

  // Brings the captions in line with the selection codes, as the window's refresh does.
  void Refresh(std::uint8_t coreKind, std::uint8_t converterMode) {
    modeCaption = ModeName(converterMode);
    if (const auto core = CoreViewFor(coreKind)) {
      for (std::size_t i = 0; i < dimensionCaptions.size(); ++i) {
        if (core->captions[i]) dimensionCaptions[i] = *core->captions[i];
      }
    }
  }
};

struct Options {
  std::string separator = ",";
  std::vector<QString> files;
  OutputOptions output;
};

std::optional<Options> ParseArguments(const QStringList& arguments) {
  Options options;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument.startsWith("--separator=")) {
      options.separator = argument.mid(12).toStdString();
    } else if (const OptionParse parse = ParseOutputOption(argument, options.output);
               parse != OptionParse::NotAnOutputOption) {
      if (parse == OptionParse::Bad) return std::nullopt;
    } else if (argument.startsWith("-") && argument != "-") {
      std::cerr << "vusko2-report: unknown option " << argument.toStdString() << "\n";
      return std::nullopt;
    } else {
      options.files.push_back(argument);
    }
  }
  if (options.files.empty()) return std::nullopt;
  for (const QString& file : options.files) {
    if (!QFileInfo(file).isFile()) {
      std::cerr << "vusko2-report: no such file: " << file.toStdString() << "\n";
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace

int main(int argc, char* argv[]) {
  const auto app = MakeReportApplication(argc, argv);
  const auto options = ParseArguments(QCoreApplication::arguments());
  if (!options) {
    std::cerr << kUsage;
    return 2;
  }

  CalcState state;
  ReportView view;
  ReportOutput output(options->output);
  for (const QString& file : options->files) {
    SettingsValues values;
    const LoadResult loaded = LoadSettings(file, values);
    for (std::size_t i = 0; i < values.fieldTexts.size(); ++i) {
      view.fields[i] = values.fieldTexts[i].toStdString();
    }
    view.Refresh(values.coreKind, values.converterMode);

    std::optional<std::string> failure;
    try {
      RunCalculation(view, values.coreKind, values.converterMode, state, options->separator);
    } catch (const CalcError& error) {
      failure = error.what();
    }
    output.Add({file, loaded.error, failure, ReportSourceOf(values, view, view.lines, view.color)});
  }
  return output.Finish();
}
