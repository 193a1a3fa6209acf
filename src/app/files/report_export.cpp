/*
 * Takes the report of the window's last run to the clipboard, a file or the printer. Copying works
 * on the lines of that run, while saving and printing both start from Page, which joins the run
 * with its project name and any analysis rows. The form's signals drive the rest: a finished
 * calculation renews the project name and the actions' enabled state, and requests from the report
 * list copy lines or open the context menu.
 */
#include "files/report_export.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <array>

#include "files/file_dialog_locale.h"
#include "plugin_library.h"
#include "print_preview_plugin.h"
#include "replace_file.h"
#include "widgets/translated_text.h"
#include "window/interface_language.h"
#include "window/tform1.h"

namespace {

// The dialog's filter of a format, in the interface's language.
QString FilterText(const ReportFormatRow& format) {
  return QString::fromUtf8(format.filter.In(InstalledLanguage()));
}

}  // namespace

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
  // A copy request from the list takes the selected lines, or the whole report when none is
  // selected; the menu's copy action takes the whole report regardless.
  connect(&form, &TForm1::ReportCopyRequested, this,
          [this] { CopyLines(!form_.SelectedReportRows().empty()); });
  // The project a report belongs to is the one of the moment its run began.
  connect(&form, &TForm1::Calculated, this, [this] {
    NoteRunProject();
    UpdateActions();
  });
  // No signal has come yet, so the actions' first state is set here.
  UpdateActions();

  askReportPath = [this]() -> std::optional<std::pair<QString, Format>> {
    QFileDialog dialog(&form_, tr("Сохранить отчет"), QDir::currentPath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    UseInterfaceLocale(dialog);
    QStringList filters;
    const std::span<const ReportFormatRow> formats = ReportFormats();
    for (const ReportFormatRow& format : formats) filters << FilterText(format);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QLatin1String(formats.front().suffix));
    // The default suffix follows the filter, so a bare name gets the suffix of the format shown.
    // An unknown filter gives -1 from indexOf, which the clamp turns into 0, the first format.
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, filters, formats](const QString& f) {
              const auto index =
                  static_cast<std::size_t>(std::max<qsizetype>(0, filters.indexOf(f)));
              dialog.setDefaultSuffix(QLatin1String(formats[index].suffix));
            });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().front();
    const auto index = static_cast<std::size_t>(
        std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter())));
    // A suffix that belongs to a known format outweighs the filter, so that the content agrees
    // with the name the user typed; the filter decides only for other suffixes.
    const ReportFormatRow* bySuffix = ReportFormatForSuffix(path);
    return std::pair(path, bySuffix ? bySuffix->format : formats[index].format);
  };
}

void ReportExport::NoteRunProject() {
  // projectName_ changes with each project opened or saved, runProject_ only here. If project A is
  // calculated and B then opened, the report still carries A's name until the next calculation.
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
    // Selected rows are positions in the list, so one past the end of the run's lines is skipped:
    // with 5 lines, row 5 adds nothing.
    if (row < all.size()) lines << QString::fromStdString(all[row]);
  }
  return lines;
}

void ReportExport::CopyLines(bool selectedOnly) {
  const QStringList lines = Lines(selectedOnly);
  // With nothing to copy, the clipboard keeps what it had.
  if (lines.isEmpty()) return;
  auto* data = new QMimeData;
  data->setText(ReportPlainText(lines));
  data->setHtml(ReportLinesHtml(lines, form_.LastRun().color));
  // The clipboard takes ownership of the data, so it is not deleted here.
  QGuiApplication::clipboard()->setMimeData(data);
}

ReportPage ReportExport::Page() const {
  ReportPage page;
  page.name = runProject_;
  page.page = PageOf(form_.LastRun());
  page.projectName = runProject_;
  // The callback is optional; while it is unset the page simply has no analysis.
  if (analysisRows) page.analysis = analysisRows();
  return page;
}

// Defined here because the unique_ptr needs the full PluginLibrary type to delete it, and the
// header only declares that type.
ReportExport::~ReportExport() = default;

ReportDocument ReportExport::Document() const {
  return DocumentOf(Page(), QDateTime::currentDateTime());
}

bool ReportExport::SaveReport(const QString& path, Format format) {
  const ReportFormatRow* row = FindReportFormat(format);
  // The page and the time are fixed before ReplaceFile runs, so the writer works from finished
  // data.
  const std::vector<ReportPage> pages{Page()};
  const QDateTime now = QDateTime::currentDateTime();
  const auto failure = ReplaceFile(path, [&](QIODevice& file) { row->write(file, pages, now); });
  if (!failure) return true;
  form_.ShowFailure(tr("Не удалось сохранить отчет «%1».\n%2"),
                    {QDir::toNativeSeparators(path), *failure});
  return false;
}

void ReportExport::SaveFromDialog() {
  if (const auto chosen = askReportPath()) SaveReport(chosen->first, chosen->second);
}

void ReportExport::Print() {
  // printPreview_ is set only by a successful load, so after a failure the next call makes a new
  // PluginLibrary and tries again. After a success printModule_ must stay alive, as printPreview_
  // points to an object the module supplied.
  if (!printPreview_) {
    printModule_ = std::make_unique<PluginLibrary>(kPrintModuleLibrary, printModuleFolders);
    // Each file tried on a line of its own: its name, then why it did not load.
    const bool loaded = printModule_->LoadModule<PrintPreviewFactory>(
        &form_, QCoreApplication::applicationName(),
        tr("Печать недоступна: модуль печати не загружен."),
        [this](PrintPreviewFactory& module) { printPreview_ = &module; });
    if (!loaded) return;
  }
  const std::vector<ReportDocument> documents{Document()};
  // The function holds the documents by reference, so it may be called only until Print returns.
  const PaintPages paint = [&documents](QPagedPaintDevice& device) {
    PaintReportPages(device, documents);
  };
  printPreview_->Preview(&form_, paint);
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
  // These are the same actions as in the main menu, so they bring their enabled state with them;
  // they belong to this object and outlive the temporary menu.
  menu.addAction(save_);
  menu.addAction(print_);
  menu.exec(globalPosition);
}
