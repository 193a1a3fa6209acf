#include "report_outputs.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <iostream>

namespace {

const QString kFormatOption = QStringLiteral("--format=");
const QString kPdfOption = QStringLiteral("--pdf=");

constexpr int kWriteFailureStatus = 1;

const char* ColorName(ReportColor color) {
  return color == ReportColor::Red ? "red" : "navy";
}

void WriteText(const FileReport& report) {
  std::cout << "== " << report.name.toStdString() << "\n";
  if (report.loadFailure)
    std::cout << "load failure: " << report.loadFailure->toStdString() << "\n";
  for (const QString& line : report.source.lines) std::cout << "| " << line.toStdString() << "\n";
  std::cout << "colour: " << ColorName(report.source.color) << "\n";
  if (report.failure) std::cout << "failure: " << *report.failure << "\n";
  for (const auto& [key, value] : report.figures)
    std::cout << "analysis: " << key << "=" << value << "\n";
}

// A figure as a JSON number where its text is one, otherwise as text (the material, the
// verdict, a refusal).
QJsonValue FigureValue(const std::string& text) {
  bool number = false;
  const double value = QString::fromStdString(text).toDouble(&number);
  return number ? QJsonValue(value) : QJsonValue(QString::fromStdString(text));
}

// The analysis figures as the JSON object and the page's section.
void AddFigures(FileReport& report) {
  if (report.figures.empty()) return;
  DocumentSection section{QCoreApplication::translate("LossWindow", "Потери и нагрев"), {}};
  for (const auto& [key, value] : report.figures) {
    const QString name = QString::fromStdString(key);
    report.analysis[name] = FigureValue(value);
    section.rows.push_back({name, QString::fromStdString(value), {}});
  }
  report.sections.push_back(std::move(section));
}

QJsonValue OptionalText(const std::optional<QString>& text) {
  return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

QJsonObject JsonOf(const FileReport& report) {
  QJsonObject file{
      {QStringLiteral("name"), report.name},
      {QStringLiteral("loadFailure"), OptionalText(report.loadFailure)},
      {QStringLiteral("lines"), QJsonArray::fromStringList(report.source.lines)},
      {QStringLiteral("colour"), QLatin1String(ColorName(report.source.color))},
      {QStringLiteral("failure"),
       OptionalText(report.failure ? std::optional(QString::fromStdString(*report.failure))
                                   : std::nullopt)},
  };
  if (!report.analysis.isEmpty()) file[QStringLiteral("analysis")] = report.analysis;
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
  for (const FileReport& report : reports)
    documents.push_back(MakeReportDocument(report.source, now, report.sections));
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly)) {
    WriteReportPdf(file, documents);
    if (file.commit()) return true;
  }
  std::cerr << "vusko2-report: cannot write " << path.toStdString() << ": "
            << file.errorString().toStdString() << "\n";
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

ReportSource ReportSourceOf(const SettingsValues& inputs, const CalcView& view,
                            const std::vector<std::string>& lines, ReportColor color) {
  ReportSource source;
  source.inputs = inputs;
  for (std::size_t i = 0; i < source.dimensionCaptions.size(); ++i) {
    source.dimensionCaptions[i] = QString::fromStdString(view.CaptionText(static_cast<int>(i) + 1));
  }
  source.modeName = QString::fromStdString(view.CaptionText(kCaptionModeName));
  for (const std::string& line : lines) source.lines << QString::fromStdString(line);
  source.color = color;
  return source;
}

void ReportOutput::Add(FileReport report) {
  AddFigures(report);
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
