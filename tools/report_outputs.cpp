/*
 * Reads the output options, creates the matching application object and writes the finished
 * reports. Text goes out as each report is added, while JSON and the saved file are built in
 * Finish from the reports collected so far. The options must be read before the application is
 * made, because the presence of a file format decides its type.
 */
#include "report_outputs.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <iostream>
#include <span>
#include <string>

#include "replace_file.h"
#include "visible_text.h"

namespace {

constexpr std::string_view kPdfOption = "--pdf";
constexpr std::string_view kOutputOption = "--output";

constexpr int kWriteFailureStatus = 1;

const char* ColorName(ReportColor color) {
  return color == ReportColor::Red ? "red" : "navy";
}

// A text as one line of the text output: a field's control character or line break shows as
// its code point, and cannot start a line of its own.
std::string Shown(const QString& text) {
  return VisibleText(text).toStdString();
}

// The "| " prefix keeps report lines apart from the tool's own: a report line "failure: x" prints
// as "| failure: x" and cannot be taken for a real failure line.
void WriteText(const FileReport& report) {
  std::cout << "== " << Shown(report.name) << "\n";
  if (report.loadFailure) std::cout << "load failure: " << Shown(*report.loadFailure) << "\n";
  for (const std::string& line : report.page.lines) {
    std::cout << "| " << Shown(QString::fromStdString(line)) << "\n";
  }
  std::cout << "colour: " << ColorName(report.page.color) << "\n";
  if (report.failure)
    std::cout << "failure: " << Shown(QString::fromStdString(*report.failure)) << "\n";
  for (const AnalysisRow& row : report.analysis)
    std::cout << "analysis: " << row.key << "=" << KeyValueText(row) << "\n";
}

std::vector<ReportPage> PagesOf(const std::vector<FileReport>& reports) {
  std::vector<ReportPage> pages;
  pages.reserve(reports.size());
  for (const FileReport& report : reports) {
    // Both the name as given and the bare file name are passed on: "dir/a.ini" also gives "a.ini".
    pages.push_back(
        {report.name, report.loadFailure,
         report.failure ? std::optional(QString::fromStdString(*report.failure)) : std::nullopt,
         report.page, QFileInfo(report.name).fileName(), report.analysis});
  }
  return pages;
}

// Every file's page in one file of the format. A failure leaves any earlier file of that name
// as it was.
// ".txt, .html, .pdf or .json", from the table of formats.
std::string KnownSuffixes() {
  std::string known;
  const std::span<const ReportFormatRow> formats = ReportFormats();
  for (std::size_t i = 0; i < formats.size(); ++i) {
    if (i > 0) known += i + 1 == formats.size() ? " or " : ", ";
    known += std::string(".") + formats[i].suffix;
  }
  return known;
}

bool WriteFile(const QString& path, const ReportFormatRow& format,
               const std::vector<ReportPage>& pages) {
  // Taken once, so that all pages of the file carry the same time.
  const QDateTime now = QDateTime::currentDateTime();
  const auto failure = ReplaceFile(
      path, [&pages, &format, &now](QIODevice& file) { format.write(file, pages, now); });
  // An empty result means success; otherwise it holds the reason.
  if (!failure) return true;
  std::cerr << "vusko2-report: cannot write " << path.toStdString() << ": "
            << failure->toStdString() << "\n";
  return false;
}

}  // namespace

bool ReadOutputOptions(const CommandLine& line, OutputOptions& options) {
  if (const auto format = line.Value("--format")) {
    if (*format == QLatin1String("text")) {
      options.format = OutputOptions::Format::Text;
    } else if (*format == QLatin1String("json")) {
      options.format = OutputOptions::Format::Json;
    } else {
      std::cerr << "vusko2-report: unknown format " << format->toStdString() << "\n";
      return false;
    }
  }
  const auto fileOption = line.LastOf({kPdfOption, kOutputOption});
  if (!fileOption) return true;
  const bool pdf = *fileOption == kPdfOption;
  options.outputPath = *line.Value(*fileOption);
  if (options.outputPath.isEmpty()) {
    std::cerr << "vusko2-report: " << *fileOption << " needs a file name\n";
    return false;
  }
  // --pdf fixes the format whatever the suffix, so --pdf=a.txt writes a PDF, while --output=a.txt
  // takes the format from ".txt".
  options.outputFormat =
      pdf ? FindReportFormat(ReportFormat::Pdf) : ReportFormatForSuffix(options.outputPath);
  if (!options.outputFormat) {
    std::cerr << "vusko2-report: " << options.outputPath.toStdString()
              << ": no format of that suffix (" << KnownSuffixes() << ")\n";
    return false;
  }
  return true;
}

std::unique_ptr<QCoreApplication> MakeReportApplication(int& argc, char** argv,
                                                        const OutputOptions& options) {
  if (options.outputFormat) {
    // Qt chooses its platform plugin while QGuiApplication is constructed, so this has to be set
    // first. It also replaces a value already in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
  }
  return std::make_unique<QCoreApplication>(argc, argv);
}

void ReportOutput::Add(FileReport report) {
  if (options_.format == OutputOptions::Format::Text) WriteText(report);
  // Kept in text mode too, since a file to be saved needs every report at the end.
  reports_.push_back(std::move(report));
}

// Only a failed file write changes the status here; load and calculation failures are told in the
// reports and still give 0.
int ReportOutput::Finish() {
  const std::vector<ReportPage> pages = PagesOf(reports_);
  if (options_.format == OutputOptions::Format::Json) std::cout << ReportJson(pages).toStdString();
  // Sends the report out before the file is tried, so that a write error's message comes after it.
  std::cout.flush();
  if (options_.outputFormat && !WriteFile(options_.outputPath, *options_.outputFormat, pages)) {
    return kWriteFailureStatus;
  }
  return 0;
}
