#include "files/report_export.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <array>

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
  QListWidget* list = form.ListBox1;
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list, &QWidget::customContextMenuRequested, this, &ReportExport::ShowContextMenu);
  list->installEventFilter(this);
  // A run empties the list first: the project it belongs to is the one of that moment.
  QAbstractItemModel* model = list->model();
  connect(model, &QAbstractItemModel::modelReset, this, &ReportExport::NoteRunProject);
  connect(model, &QAbstractItemModel::modelReset, this, &ReportExport::UpdateActions);
  connect(model, &QAbstractItemModel::rowsInserted, this, &ReportExport::UpdateActions);
  connect(model, &QAbstractItemModel::rowsRemoved, this, &ReportExport::UpdateActions);
  UpdateActions();

  askReportPath = [this]() -> std::optional<std::pair<QString, Format>> {
    QFileDialog dialog(&form_, tr("Сохранить отчет"), QDir::currentPath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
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
  const bool any = form_.ListBox1->count() > 0;
  for (QAction* action : {copy_, save_, print_}) action->setEnabled(any);
}

QStringList ReportExport::Lines(bool selectedOnly) const {
  // The lines are the last run's; the list tells only which of them are selected.
  const std::vector<std::string> all = RecordLines(form_.LastRun());
  QStringList lines;
  const QListWidget* list = form_.ListBox1;
  for (std::size_t row = 0; row < all.size(); ++row) {
    const QListWidgetItem* item = list->item(static_cast<int>(row));
    if (!selectedOnly || (item && item->isSelected())) lines << QString::fromStdString(all[row]);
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
  QString error;
  const PrintPreviewFunction preview = LoadPrintPreview(error);
  if (!preview) {
    form_.ShowFailure(tr("Печать недоступна: модуль печати не загружен.\n%1"), {error});
    return;
  }
  const std::vector<ReportDocument> documents{Document()};
  const PaintPages paint = [&documents](QPagedPaintDevice& device) {
    PaintReportPages(device, documents);
  };
  preview(&form_, &paint);
}

void ReportExport::ShowContextMenu(const QPoint& position) {
  QListWidget* list = form_.ListBox1;
  QMenu menu(list);
  menu.setObjectName(QStringLiteral("ReportContextMenu"));
  QAction* selected =
      menu.addAction(tr("Копировать выделенные строки"), this, [this] { CopyLines(true); });
  selected->setEnabled(!list->selectedItems().isEmpty());
  menu.addAction(tr("Копировать все строки"), this, [this] { CopyLines(false); })
      ->setEnabled(list->count() > 0);
  menu.addSeparator();
  menu.addAction(save_);
  menu.addAction(print_);
  menu.exec(list->viewport()->mapToGlobal(position));
}

// Ctrl+C in the report list copies the selected lines, or all of them when none is
// selected; elsewhere it copies the whole report, unless a field takes it for its text.
bool ReportExport::eventFilter(QObject* watched, QEvent* event) {
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  if (watched == form_.ListBox1 && key &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    event->accept();
    if (event->type() == QEvent::KeyPress) {
      CopyLines(!form_.ListBox1->selectedItems().isEmpty());
    }
    return true;
  }
  return QObject::eventFilter(watched, event);
}
