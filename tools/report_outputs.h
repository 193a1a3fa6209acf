#pragma once

#include <QCoreApplication>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis_rows.h"
#include "calc_view.h"
#include "command_line.h"
#include "report_document.h"
#include "report_formats.h"
#include "run_record.h"
#include "settings_file.h"

// What vusko2-report writes besides the text report: the report as one JSON document
// (--format=json), and the reports saved in a file of any of the window's formats
// (--output=OUT.txt|html|pdf|json, or --pdf=OUT for a PDF of any name).

struct OutputOptions {
  enum class Format { Text, Json };
  Format format = Format::Text;
  QString outputPath;                             // empty: no file
  const ReportFormatRow* outputFormat = nullptr;  // of the file
};

// Reads --format=text|json, --output=PATH and --pdf=PATH (the last of these two counts); a bad
// value is reported on the error stream.
bool ReadOutputOptions(const CommandLine& line, OutputOptions& options);

// The application object: one with the offscreen window system when a file is to be written
// (a PDF's fonts and the pictures need it), a plain one otherwise.
std::unique_ptr<QCoreApplication> MakeReportApplication(int& argc, char** argv,
                                                        const OutputOptions& options);

// One file's run: how its load and its calculation went and what the report holds.
struct FileReport {
  QString name;  // as given on the command line
  std::optional<QString> loadFailure;
  std::optional<std::string> failure;  // the fault that ended the run
  Page page;
  // The loss analysis, if asked for: printed after the report as KEY=VALUE lines, typed
  // under "analysis" in its JSON object, and a section of its PDF page in the report's
  // language and separator.
  std::vector<AnalysisRow> analysis;
  Language language = Language::Russian;
  std::string decimalSeparator = ",";
};

// Writes each file's report in the chosen format: text as each file ends, JSON and the PDF
// once all have run.
class ReportOutput {
 public:
  explicit ReportOutput(OutputOptions options) : options_(std::move(options)) {}

  void Add(FileReport report);
  // Writes what waits for the end; the program's exit status.
  int Finish();

 private:
  OutputOptions options_;
  std::vector<FileReport> reports_;
};
