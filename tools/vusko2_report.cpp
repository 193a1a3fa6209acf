// vusko2-report: runs the calculation on settings files without the window.
//
//   vusko2-report [--separator=SEP] [--language=ru|en] [--format=text|json] [--pdf=OUT.pdf]
//                 [--output=OUT.txt|html|pdf|json] [--] FILE...
//   vusko2-report --list-cores | --list-materials | --list-wires
//   vusko2-report [--separator=SEP] --core NAME [--] FILE...
//   vusko2-report [--separator=SEP] --analysis --material NAME [--core NAME] [--ambient C]
//                 [--] FILE...
//   vusko2-report --advise --frequency HZ [options of report_advice.h] [--] FILE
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

constexpr const char* kUsage =
    "usage: vusko2-report [--separator=SEP] [--language=ru|en] [--format=text|json] "
    "[--pdf=OUT.pdf] [--output=OUT.txt|html|pdf|json] [--] FILE...\n";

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
  std::vector<QString> files;
  CatalogueOptions catalogue;
  OutputOptions output;
};

std::optional<Options> ParseArguments(const QStringList& arguments, Language language) {
  Options options;
  bool optionsEnded = false;  // after "--" every argument is a file, "-x" as well
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    std::string error;
    if (optionsEnded) {
      options.files.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (options.catalogue.Consume(arguments, i, error)) {
      if (!error.empty()) {
        std::cerr << "vusko2-report: " << error << "\n";
        return std::nullopt;
      }
    } else if (argument.startsWith("--separator=")) {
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
  if (options.catalogue.Listing()) {
    if (options.files.empty()) return options;
    std::cerr << "vusko2-report: a listing takes no files\n";
    return std::nullopt;
  }
  if (options.files.empty()) return std::nullopt;
  for (const QString& file : options.files) {
    if (!QFileInfo(file).isFile()) {
      std::cerr << "vusko2-report: no such file: " << file.toStdString() << "\n";
      return std::nullopt;
    }
  }
  std::string error;
  if (!options.catalogue.ResolveCore(error, language)) {
    std::cerr << "vusko2-report: " << error << "\n";
    return std::nullopt;
  }
  return options;
}

int Run(int argc, char* argv[]) {
  const auto app = MakeReportApplication(argc, argv);
  QStringList arguments = QCoreApplication::arguments();
  // Asked for, the usage goes to the standard output and the run ends well.
  const qsizetype optionsEnd = arguments.indexOf(QStringLiteral("--"));
  const QStringList given = arguments.mid(0, optionsEnd < 0 ? arguments.size() : optionsEnd);
  if (given.contains(QStringLiteral("--help")) || given.contains(QStringLiteral("-h"))) {
    std::cout << kUsage << kCatalogueUsage << kAnalysisUsage << kAdviceUsage;
    return 0;
  }
  // The language first: a refused core name is told in it. The adviser's output has no words
  // of either language, but takes the option as every other mode does.
  std::string languageError;
  const ReportLanguage language = ReportLanguage::Take(arguments, languageError);
  if (AdviceAsked(arguments)) {
    if (languageError.empty()) return RunAdvice(arguments);
    std::cerr << "vusko2-report: " << languageError << "\n" << kAdviceUsage;
    return 2;
  }
  std::string analysisError;
  const auto analysis = ReportAnalysis::Take(arguments, analysisError, language.language);
  if (!analysisError.empty()) std::cerr << "vusko2-report: " << analysisError << "\n";
  if (!languageError.empty()) std::cerr << "vusko2-report: " << languageError << "\n";
  const auto options = analysisError.empty() && languageError.empty()
                           ? ParseArguments(arguments, language.language)
                           : std::nullopt;
  if (!options) {
    std::cerr << kUsage << kCatalogueUsage << kAnalysisUsage << kAdviceUsage;
    return 2;
  }
  if (options->catalogue.Listing()) {
    try {
      options->catalogue.PrintListing(std::cout, language.FieldSeparator());
    } catch (const CatalogueError& failure) {
      std::cerr << "vusko2-report: " << failure.what() << "\n";
      return 1;
    }
    return 0;
  }
  const std::string separator = options->separator.value_or(language.DefaultSeparator());
  language.InstallTexts();

  CalcState state;
  RecordingView view;
  ReportOutput output(options->output);
  for (const QString& file : options->files) {
    SettingsValues values;
    const LoadResult loaded = LoadReportFile(file, values);
    options->catalogue.ApplyCore(values, language.FieldSeparator());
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
    FileReport report{file, loadFailure,       failure,  ReportSourceOf(record),
                      {},   language.language, separator};
    if (analysis) report.analysis = analysis->Rows(state, record);
    output.Add(std::move(report));
  }
  return output.Finish();
}

}  // namespace

int main(int argc, char* argv[]) {
  CheckStandardOutput();
  return FinishStandardOutput(Run(argc, argv));
}
