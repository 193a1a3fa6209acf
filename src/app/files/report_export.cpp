#include "files/report_export.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <array>

#include "files/file_dialog_locale.h"
#include "files/print_module.h"
#include "replace_file.h"
#include "widgets/translated_text.h"
#include "window/tform1.h"

namespace {

struct FormatEntry {
  ReportExport::Format format;
  const char* suffix;
  const char* filter;
};

const std::array<FormatEntry, 3> kFormats{{
    {ReportExport::Format::Text, "txt", QT_TRANSLATE_NOOP("ReportExport", "Текст (*.txt)")},
    {ReportExport::Format::Html, "html", QT_TRANSLATE_NOOP("ReportExport", "HTML (*.html *.htm)")},
    {ReportExport::Format::Pdf, "pdf", QT_TRANSLATE_NOOP("ReportExport", "PDF (*.pdf)")},
}};

QString FilterText(const FormatEntry& entry) {
  return ReportExport::tr(entry.filter);
}

}  // namespace

std::optional<ReportExport::Format> ReportFormatForSuffix(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("htm")) return ReportExport::Format::Html;
  for (const FormatEntry& entry : kFormats) {
    if (suffix == QLatin1String(entry.suffix)) return entry.format;
  }
  return std::nullopt;
}

ReportExport::ReportExport(TForm1& form, QObject* parent) : QObject(parent), form_(form) {
  copy_ = new QAction(this);
  SetTranslatedText(copy_, "ReportExport", QT_TRANSLATE_NOOP("ReportExport", "Копировать отчет"));
  copy_->setObjectName(QStringLiteral("CopyReport"));
  copy_->setShortcut(QKeySequence::Copy);
  connect(copy_, &QAction::triggered, this, [this] { CopyLines(false); });
  save_ = new QAction(this);
  SetTranslatedText(save_, "ReportExport", QT_TRANSLATE_NOOP("ReportExport", "Сохранить отчет…"));
  save_->setObjectName(QStringLiteral("SaveReport"));
  connect(save_, &QAction::triggered, this, &ReportExport::SaveFromDialog);
  print_ = new QAction(this);
  SetTranslatedText(print_, "ReportExport", QT_TRANSLATE_NOOP("ReportExport", "Печать…"));
  print_->setObjectName(QStringLiteral("PrintReport"));
  print_->setShortcut(QKeySequence::Print);
  connect(print_, &QAction::triggered, this, &ReportExport::Print);

  // Several lines may be selected for copying; a plain click still selects one.
  form.OfferReportCommands();
  connect(&form, &TForm1::ReportMenuRequested, this, &ReportExport::ShowContextMenu);
  connect(&form, &TForm1::ReportCopyRequested, this,
          [this] { CopyLines(!form_.SelectedReportRows().empty()); });
  // The project a report belongs to is the one of the moment its run began.
  connect(&form, &TForm1::Calculated, this, [this] {
    NoteRunProject();
    UpdateActions();
  });
  UpdateActions();

  printModuleFolders = PrintModuleFolders();
  askReportPath = [this]() -> std::optional<std::pair<QString, Format>> {
    QFileDialog dialog(&form_, tr("Сохранить отчет"), QDir::currentPath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    UseInterfaceLocale(dialog);
    QStringList filters;
    for (const FormatEntry& entry : kFormats) filters << FilterText(entry);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QLatin1String(kFormats.front().suffix));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& f) {
      const auto index = static_cast<std::size_t>(std::max<qsizetype>(0, filters.indexOf(f)));
      dialog.setDefaultSuffix(QLatin1String(kFormats.at(index).suffix));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().front();
    const auto index = std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()));
    return std::pair(path, ReportFormatForSuffix(path).value_or(
                               kFormats.at(static_cast<std::size_t>(index)).format));
  };
}

void ReportExport::NoteRunProject() {
  runProject_ = projectName_;
}

void ReportExport::UpdateActions() {
  const bool any = !form_.LastRun().lines.empty();
  for (QAction* action : {copy_, save_, print_}) action->setEnabled(any);
}

QStringList ReportExport::Lines(bool selectedOnly) const {
  // The lines are the last run's; the list tells only which of them are selected.
  const std::vector<std::string> all = RecordLines(form_.LastRun());
  QStringList lines;
  if (!selectedOnly) {
    for (const std::string& line : all) lines << QString::fromStdString(line);
    return lines;
  }
  for (const std::size_t row : form_.SelectedReportRows()) {
    if (row < all.size()) lines << QString::fromStdString(all[row]);
  }
  return lines;
}

void ReportExport::CopyLines(bool selectedOnly) {
  const QStringList lines = Lines(selectedOnly);
  if (lines.isEmpty()) return;
  auto* data = new QMimeData;
  data->setText(ReportPlainText(lines));
  data->setHtml(ReportLinesHtml(lines, form_.LastRun().color));
  QGuiApplication::clipboard()->setMimeData(data);
}

ReportDocument ReportExport::Document() const {
  ReportSource source = ReportSourceOf(form_.LastRun());
  source.projectName = runProject_;
  return MakeReportDocument(source, QDateTime::currentDateTime(),
                            extraSections ? extraSections() : std::vector<DocumentSection>{});
}

bool ReportExport::SaveReport(const QString& path, Format format) {
  const ReportDocument document = Document();
  const auto failure = ReplaceFile(path, [&](QIODevice& file) {
    switch (format) {
      case Format::Text:
        file.write(ReportPlainText(document.lines).toUtf8());
        break;
      case Format::Html:
        file.write(ReportHtml(document));
        break;
      case Format::Pdf:
        WriteReportPdf(file, {document});
        break;
    }
  });
  if (!failure) return true;
  form_.ShowFailure(tr("Не удалось сохранить отчет «%1».\n%2"),
                    {QDir::toNativeSeparators(path), *failure});
  return false;
}

void ReportExport::SaveFromDialog() {
  if (const auto chosen = askReportPath()) SaveReport(chosen->first, chosen->second);
}

void ReportExport::Print() {
  std::vector<ModuleFailure> failures;
  const PrintPreviewFunction preview = LoadPrintPreview(failures, printModuleFolders);
  if (!preview) {
    // Each file tried on a line of its own: its name, then why it did not load.
    QString own = tr("Печать недоступна: модуль печати не загружен.");
    QStringList outside;
    for (const ModuleFailure& failure : failures) {
      own += QStringLiteral("\n«%") + QString::number(outside.size() + 1) + QStringLiteral("»: %") +
             QString::number(outside.size() + 2);
      outside << failure.path << failure.reason;
    }
    form_.ShowFailure(own, outside);
    return;
  }
  const std::vector<ReportDocument> documents{Document()};
  const PaintPages paint = [&documents](QPagedPaintDevice& device) {
    PaintReportPages(device, documents);
  };
  preview(&form_, &paint);
}

void ReportExport::ShowContextMenu(const QPoint& globalPosition) {
  QMenu menu(&form_);
  menu.setObjectName(QStringLiteral("ReportContextMenu"));
  QAction* selected =
      menu.addAction(tr("Копировать выделенные строки"), this, [this] { CopyLines(true); });
  selected->setEnabled(!form_.SelectedReportRows().empty());
  menu.addAction(tr("Копировать все строки"), this, [this] { CopyLines(false); })
      ->setEnabled(!form_.LastRun().lines.empty());
  menu.addSeparator();
  menu.addAction(save_);
  menu.addAction(print_);
  menu.exec(globalPosition);
}
