#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "analysis_rows.h"
#include "language.h"
#include "report_document.h"

class QIODevice;

// One report as it is saved: the file or project it is of, how its load and its run went,
// what it made (the lines, their colour, the inputs, in its run's language and separator)
// and the loss analysis, if one was asked for.
struct ReportPage {
  QString name;  // the settings file or project; may be empty
  std::optional<QString> loadFailure;
  std::optional<QString> failure;  // the fault that ended the run
  Page page;                       // in its run's language and separator
  QString projectName;             // shown on the printed page; may be empty
  std::vector<AnalysisRow> analysis;
};

// The printable document of a page made at `created`: the analysis a section after the
// report, in the page's language and separator.
ReportDocument DocumentOf(const ReportPage& page, const QDateTime& created);

// The formats a report is saved in, one writer each, shared by the window's «Сохранить
// отчет…» and vusko2-report's --output.
enum class ReportFormat { Text, Html, Pdf, Json };

struct ReportFormatRow {
  ReportFormat format;
  const char* name;       // as vusko2-report's options give it
  const char* suffix;     // of a file in it
  const char* altSuffix;  // another suffix taken for it; may be empty
  Wording filter;         // the file dialog's filter
  // Writes the pages, each in its own language, made at `created`.
  void (*write)(QIODevice& file, const std::vector<ReportPage>& pages, const QDateTime& created);
};

std::span<const ReportFormatRow> ReportFormats();
const ReportFormatRow* FindReportFormat(ReportFormat format);
// By a file's suffix, case aside; nothing for a suffix of none of them.
const ReportFormatRow* ReportFormatForSuffix(const QString& path);

// The pages as one JSON document: {"files": [{"name", "load_failure", "lines", "colour",
// "failure", "analysis"}]}, every analysis figure typed (analysis_rows.h).
QByteArray ReportJson(const std::vector<ReportPage>& pages);
