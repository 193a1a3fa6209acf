#include "report_document.h"

#include <QLocale>

#include "selection.h"

QString ReportDocumentTexts::Title() {
  return tr("Расчет обмоток трансформатора");
}
QString ReportDocumentTexts::ProjectCaption() {
  return tr("Проект:");
}
QString ReportDocumentTexts::DateCaption() {
  return tr("Дата:");
}
QString ReportDocumentTexts::InputsHeading() {
  return tr("Исходные данные");
}
QString ReportDocumentTexts::ReportHeading() {
  return tr("Результаты расчета");
}
QString ReportDocumentTexts::CorePictureCaption() {
  return tr("Магнитопровод");
}
QString ReportDocumentTexts::SchematicCaption() {
  return tr("Схема преобразователя");
}

QString ReportDocumentTexts::Date(const QDateTime& created) {
  return DateCaption() + QLatin1Char(' ') +
         QLocale().toString(created, QStringLiteral("dd.MM.yyyy HH:mm"));
}

namespace {

// The picture of each core drawing and of each schematic, in the order of their enums.
constexpr Picture kCorePictures[] = {Picture::RingCore, Picture::ECore, Picture::UCore};
constexpr Picture kSchematicPictures[] = {Picture::Mode1,  Picture::Mode21, Picture::Mode22,
                                          Picture::Mode23, Picture::Mode24, Picture::Mode3};

std::optional<Picture> CorePictureFor(std::uint8_t coreKind) {
  const auto core = CoreViewFor(coreKind);
  if (!core) return std::nullopt;
  return kCorePictures[static_cast<std::size_t>(core->picture)];
}

std::optional<Picture> SchematicPictureFor(std::uint8_t converterMode) {
  const auto schematic = SchematicFor(converterMode);
  if (!schematic) return std::nullopt;
  return kSchematicPictures[static_cast<std::size_t>(*schematic)];
}

}  // namespace

ReportDocument MakeReportDocument(const ReportSource& source, const QDateTime& created,
                                  std::vector<DocumentSection> sections) {
  ReportDocument document;
  document.title = ReportDocumentTexts::Title();
  document.projectName = source.projectName;
  document.created = created;
  document.inputs = InputRows(source);
  document.core = CorePictureFor(source.inputs.coreKind);
  document.schematic = SchematicPictureFor(source.inputs.converterMode);
  document.lines = source.lines;
  document.color = source.color;
  document.sections = std::move(sections);
  return document;
}

QString ReportPlainText(const QStringList& lines) {
  QString text;
  for (const QString& line : lines) text += line + QLatin1Char('\n');
  return text;
}
