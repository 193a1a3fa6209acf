// vusko2-report: runs the calculation on settings files without the window.
//
//   vusko2-report [--separator=SEP] [--language=ru|en] FILE...
//
// Each file is loaded as the program loads its settings at start and calculated as a
// click on "Расчет" would; the files run in order in one process, so the calculation
// state carries over from file to file as between clicks in one run of the program.

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "calc_error.h"
#include "recording_view.h"
#include "report_language.h"
#include "run_calculation.h"
#include "selection.h"
#include "settings_file.h"

namespace {

constexpr const char* kUsage =
    "usage: vusko2-report [--separator=SEP] [--language=ru|en] FILE...\n";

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
};

std::optional<Options> ParseArguments(const QStringList& arguments) {
  Options options;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument.startsWith("--separator=")) {
      options.separator = argument.mid(12).toStdString();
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
  QCoreApplication app(argc, argv);
  QStringList arguments = QCoreApplication::arguments();
  std::string languageError;
  const ReportLanguage language = ReportLanguage::Take(arguments, languageError);
  if (!languageError.empty()) std::cerr << "vusko2-report: " << languageError << "\n";
  const auto options = languageError.empty() ? ParseArguments(arguments) : std::nullopt;
  if (!options) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string separator = options->separator.value_or(language.DefaultSeparator());

  CalcState state;
  RecordingView view;
  for (const QString& file : options->files) {
    std::cout << "== " << file.toStdString() << "\n";
    SettingsValues values;
    const LoadResult loaded = LoadSettings(file, values);
    if (loaded.error) std::cout << "load failure: " << loaded.error->toStdString() << "\n";
    for (std::size_t i = 0; i < values.fieldTexts.size(); ++i) {
      view.fields[i] = values.fieldTexts[i].toStdString();
    }
    RefreshCaptions(view, values.coreKind, values.converterMode, language.language);

    std::optional<std::string> failure;
    try {
      RunCalculation(view, values.coreKind, values.converterMode, state, separator,
                     language.language);
    } catch (const CalcError& error) {
      failure = error.what();
    }
    for (const std::string& line : view.lines) std::cout << "| " << line << "\n";
    std::cout << "colour: " << (view.color == ReportColor::Red ? "red" : "navy") << "\n";
    if (failure) std::cout << "failure: " << *failure << "\n";
  }
  return 0;
}
