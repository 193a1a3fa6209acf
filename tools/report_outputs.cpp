#include "report_outputs.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <iostream>

#include "analysis_section.h"
#include "replace_file.h"
#include "visible_text.h"

namespace {

const QString kFormatOption = QStringLiteral("--format=");
const QString kPdfOption = QStringLiteral("--pdf=");

constexpr int kWriteFailureStatus = 1;

const char* ColorName(ReportColor color) {
  return color == ReportColor::Red ? "red" : "navy";
}

// A text as one line of the text output: a field's control character or line break shows as
// its code point, and cannot start a line of its own.
std::string Shown(const QString& text) {
  return VisibleText(text).toStdString();
}

void WriteText(const FileReport& report) {
  std::cout << "== " << Shown(report.name) << "\n";
  if (report.loadFailure) std::cout << "load failure: " << Shown(*report.loadFailure) << "\n";
  for (const QString& line : report.source.lines) std::cout << "| " << Shown(line) << "\n";
  std::cout << "colour: " << ColorName(report.source.color) << "\n";
  if (report.failure)
    std::cout << "failure: " << Shown(QString::fromStdString(*report.failure)) << "\n";
  for (const AnalysisRow& row : report.analysis)
    std::cout << "analysis: " << row.key << "=" << KeyValueText(row) << "\n";
}

// A figure as its row types it: a number (null when not known), a whole number, a
// boolean or a name.
QJsonValue JsonValue(const RowValue& value) {
  switch (value.type) {
    case RowValue::Type::Number:
      return value.number ? QJsonValue(*value.number) : QJsonValue(QJsonValue::Null);
    case RowValue::Type::Count:
      return QJsonValue(static_cast<qint64>(value.number.value_or(0)));
    case RowValue::Type::YesNo:
      return QJsonValue(value.yes);
    case RowValue::Type::Name:
      break;
  }
  return QJsonValue(QString::fromStdString(value.name));
}

// A figure that is only a lower bound (a runaway's temperature, the copper's alone without
// loss data) is its number, with KEY_lower_bound true beside it.
QJsonObject AnalysisJson(const std::vector<AnalysisRow>& rows) {
  QJsonObject analysis;
  for (const AnalysisRow& row : rows) {
    const QString key = QString::fromStdString(row.key);
    analysis[key] = JsonValue(row.value);
    if (row.value.lowerBound) analysis[key + QStringLiteral("_lower_bound")] = true;
  }
  return analysis;
}

QJsonValue OptionalText(const std::optional<QString>& text) {
  return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

QJsonObject JsonOf(const FileReport& report) {
  QJsonObject file{
      {QStringLiteral("name"), report.name},
      {QStringLiteral("load_failure"), OptionalText(report.loadFailure)},
      {QStringLiteral("lines"), QJsonArray::fromStringList(report.source.lines)},
      {QStringLiteral("colour"), QLatin1String(ColorName(report.source.color))},
      {QStringLiteral("failure"),
       OptionalText(report.failure ? std::optional(QString::fromStdString(*report.failure))
                                   : std::nullopt)},
  };
  if (!report.analysis.empty()) file[QStringLiteral("analysis")] = AnalysisJson(report.analysis);
  return file;
}

void WriteJson(const std::vector<FileReport>& reports) {
  QJsonArray files;
  for (const FileReport& report : reports) files.append(JsonOf(report));
  const QJsonObject root{{QStringLiteral("files"), files}};
  std::cout << QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

// One page a file. A failure leaves any earlier file of that name as it was.
bool WritePdf(const QString& path, const std::vector<FileReport>& reports) {
  std::vector<ReportDocument> documents;
  const QDateTime now = QDateTime::currentDateTime();
  for (const FileReport& report : reports) {
    std::vector<DocumentSection> sections;
    if (!report.analysis.empty())
      sections.push_back(
          AnalysisSection(report.analysis, report.language, report.decimalSeparator));
    documents.push_back(MakeReportDocument(report.source, now, std::move(sections)));
  }
  const auto failure =
      ReplaceFile(path, [&documents](QIODevice& file) { WriteReportPdf(file, documents); });
  if (!failure) return true;
  std::cerr << "vusko2-report: cannot write " << path.toStdString() << ": "
            << failure->toStdString() << "\n";
  return false;
}

}  // namespace

OptionParse ParseOutputOption(const QString& argument, OutputOptions& options) {
  if (argument.startsWith(kFormatOption)) {
    const QString format = argument.mid(kFormatOption.size());
    if (format == QLatin1String("text")) {
      options.format = OutputOptions::Format::Text;
    } else if (format == QLatin1String("json")) {
      options.format = OutputOptions::Format::Json;
    } else {
      std::cerr << "vusko2-report: unknown format " << format.toStdString() << "\n";
      return OptionParse::Bad;
    }
    return OptionParse::Taken;
  }
  if (argument.startsWith(kPdfOption)) {
    options.pdfPath = argument.mid(kPdfOption.size());
    if (options.pdfPath.isEmpty()) {
      std::cerr << "vusko2-report: --pdf needs a file name\n";
      return OptionParse::Bad;
    }
    return OptionParse::Taken;
  }
  return OptionParse::NotAnOutputOption;
}

std::unique_ptr<QCoreApplication> MakeReportApplication(int& argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (QString::fromLocal8Bit(argv[i]).startsWith(kPdfOption)) {
      qputenv("QT_QPA_PLATFORM", "offscreen");
      return std::make_unique<QGuiApplication>(argc, argv);
    }
  }
  return std::make_unique<QCoreApplication>(argc, argv);
}

void ReportOutput::Add(FileReport report) {
  if (options_.format == OutputOptions::Format::Text) WriteText(report);
  report.source.projectName = QFileInfo(report.name).fileName();
  reports_.push_back(std::move(report));
}

int ReportOutput::Finish() {
  if (options_.format == OutputOptions::Format::Json) WriteJson(reports_);
  std::cout.flush();
  if (!options_.pdfPath.isEmpty() && !WritePdf(options_.pdfPath, reports_)) {
    return kWriteFailureStatus;
  }
  return 0;
}
