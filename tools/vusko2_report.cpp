// vusko2-report: runs the calculation on settings files without the window.
//
//   vusko2-report [options] [--] FILE...
//
// The options and the modes they choose: command_line.h, and the usage text (--help).
//
// Each file is loaded as the program loads its settings at start and calculated as a
// click on "Расчет" would; the files run in order in one process, so the calculation
// state carries over from file to file as between clicks in one run of the program.
// With --analysis each report is followed by its losses and temperature (report_analysis.h).

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "calc_error.h"
#include "catalogue_options.h"
#include "catalogue_table.h"
#include "command_line.h"
#include "recording_view.h"
#include "report_advice.h"
#include "report_analysis.h"
#include "report_language.h"
#include "report_load.h"
#include "report_outputs.h"
#include "run_calculation.h"
#include "selection.h"
#include "settings_file.h"
#include "standard_output.h"

namespace {

// Brings the captions in line with the selection codes, as the window's refresh does: a
// caption the refresh leaves unchanged keeps what the previous file left.
void RefreshCaptions(RecordingView& view, std::uint8_t coreKind, std::uint8_t converterMode,
                     Language language) {
  view.SetCaption(kCaptionModeName, ModeName(converterMode, language));
  if (const CoreKindRow* core = FindCoreKind(coreKind)) {
    for (std::size_t i = 0; i < core->dimensionCaptions.size(); ++i) {
      if (const Wording& caption = core->dimensionCaptions[i]; caption.IsSet()) {
        view.SetCaption(kCaptionDimension1 + static_cast<int>(i), caption.In(language));
      }
    }
  }
}

struct Options {
  std::optional<std::string> separator;  // the language's own when not given
  CatalogueOptions catalogue;
  std::optional<ReportAnalysis> analysis;
};

// The options of a listing, the report and its analysis; a message on the error stream for a
// wrong one.
std::optional<Options> ReadOptions(const CommandLine& line, Language language) {
  Options options;
  options.catalogue = CatalogueOptions::From(line);
  if (const auto separator = line.Value("--separator"))
    options.separator = separator->toStdString();
  std::string error;
  const auto fail = [&error]() {
    std::cerr << "vusko2-report: " << error << "\n";
    return std::nullopt;
  };
  if (options.catalogue.Listing()) {
    if (line.Files().isEmpty()) return options;
    error = "a listing takes no files";
    return fail();
  }
  if (line.Files().isEmpty()) return std::nullopt;
  for (const QString& file : line.Files()) {
    if (QFileInfo(file).isFile()) continue;
    error = "no such file: " + file.toStdString();
    return fail();
  }
  options.analysis = ReportAnalysis::From(line, error, language);
  if (!error.empty() || !options.catalogue.ResolveCore(error, language)) return fail();
  return options;
}

// The arguments as the application object gives them, read before it is made.
QStringList ArgumentsOf(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

int Refuse(const std::string& error) {
  if (!error.empty()) std::cerr << "vusko2-report: " << error << "\n";
  std::cerr << UsageText();
  return 2;
}

int Report(const CommandLine& line, const Options& options, const OutputOptions& outputs,
           const ReportLanguage& language) {
  if (options.catalogue.Listing()) {
    try {
      options.catalogue.PrintListing(std::cout, language.FieldSeparator());
    } catch (const CatalogueError& failure) {
      std::cerr << "vusko2-report: " << failure.what() << "\n";
      return 1;
    }
    return 0;
  }
  const std::string separator = options.separator.value_or(language.DefaultSeparator());
  language.InstallTexts();

  CalcState state;
  RecordingView view;
  ReportOutput output(outputs);
  for (const QString& file : line.Files()) {
    SettingsValues values;
    const LoadResult loaded = LoadReportFile(file, values);
    options.catalogue.ApplyCore(values, language.FieldSeparator());
    for (std::size_t i = 0; i < values.fieldTexts.size(); ++i) {
      view.fields[i] = values.fieldTexts[i].toStdString();
    }
    RefreshCaptions(view, values.coreKind, values.converterMode, language.language);

    RunRecord record;
    std::optional<std::string> failure;
    try {
      RunCalculation(view, values.coreKind, values.converterMode, state, record, separator,
                     language.language);
    } catch (const CalcError& error) {
      failure = error.what();
    }
    std::optional<QString> loadFailure;
    if (loaded.failure) loadFailure = QString::fromStdString(LoadFailureText(*loaded.failure));
    FileReport report{file, loadFailure, failure, PageOf(record), {}, language.language, separator};
    if (options.analysis) report.analysis = options.analysis->Rows(state, record);
    output.Add(std::move(report));
  }
  return output.Finish();
}

int Run(int argc, char* argv[]) {
  std::string error;
  const auto line = CommandLine::Read(ArgumentsOf(argc, argv), error);
  if (!line) return Refuse(error);
  // Asked for, the usage goes to the standard output and the run ends well.
  if (line->HelpAsked()) {
    std::cout << UsageText();
    return 0;
  }
  OutputOptions outputs;
  if (line->Mode() != ToolMode::Advice && !ReadOutputOptions(*line, outputs)) return Refuse({});
  const auto app = MakeReportApplication(argc, argv, outputs);
  // The language first: a refused core name is told in it. The adviser's output has no words
  // of either language, but takes the option as every other mode does.
  const ReportLanguage language = ReportLanguage::From(*line, error);
  if (!error.empty()) return Refuse(error);
  if (line->Mode() == ToolMode::Advice) return RunAdvice(*line);
  const auto options = ReadOptions(*line, language.language);
  if (!options) return Refuse({});
  return Report(*line, *options, outputs, language);
}

}  // namespace

int main(int argc, char* argv[]) {
  CheckStandardOutput();
  return FinishStandardOutput(Run(argc, argv));
}
