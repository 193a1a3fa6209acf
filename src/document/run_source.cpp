/*
 * Copies a run's record into the ReportSource a document is made from, turning standard strings
 * into Qt ones and keeping the run's own language and separator.
 */
#include "report_document.h"

ReportSource ReportSourceOf(const RunRecord& record) {
  ReportSource source;
  // The record sets the count, so fieldTexts needs at least as many places.
  for (std::size_t i = 0; i < record.fields.size(); ++i) {
    source.inputs.fieldTexts[i] = QString::fromStdString(record.fields[i]);
  }
  source.inputs.coreKind = record.coreKind;
  source.inputs.converterMode = record.converterMode;
  for (std::size_t i = 0; i < source.dimensionCaptions.size(); ++i) {
    source.dimensionCaptions[i] =
        QString::fromStdString(record.Caption(kCaptionDimension1 + static_cast<int>(i)));
  }
  source.modeName = QString::fromStdString(record.Caption(kCaptionModeName));
  for (const std::string& line : RecordLines(record)) source.lines << QString::fromStdString(line);
  source.color = record.color;
  source.language = record.language;
  source.decimalSeparator = QString::fromStdString(record.decimalSeparator);
  return source;
}
