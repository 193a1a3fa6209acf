#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "analysis_rows.h"
#include "report_document.h"
#include "report_formats.h"

class PluginLibrary;
class PrintPreviewFactory;
class QAction;
class QPoint;
class TForm1;

// The report out of the window: copied to the clipboard, saved as text, HTML, PDF or JSON, and
// printed with a preview, all from the window's record of its last run: the document holds
// the inputs of the run that wrote the report, even when the fields have changed since.
class ReportExport : public QObject {
  Q_OBJECT

 public:
  using Format = ReportFormat;

  ReportExport(TForm1& form, QObject* parent);
  ~ReportExport() override;

  QAction* copyAction() const { return copy_; }
  QAction* saveAction() const { return save_; }
  QAction* printAction() const { return print_; }

  // Copies the report lines as text and, for pasting into documents, as coloured HTML.
  void CopyLines(bool selectedOnly);
  // Writes the report to `path`; a failure is shown and leaves an earlier file as it was.
  bool SaveReport(const QString& path, Format format);
  // Opens the print preview, loading the print module on first use.
  void Print();
  // The report the list holds, as it is saved, and its printable document.
  ReportPage Page() const;
  ReportDocument Document() const;

  // The name of the project the inputs came from, shown in the document.
  void SetProjectName(const QString& name) { projectName_ = name; }

  // The report's file dialog: the chosen file and format, nothing when the user cancels.
  // Tests put their own in place.
  std::function<std::optional<std::pair<QString, Format>>()> askReportPath;
  // The loss analysis of the report, when the loss window holds one: saved with it.
  std::function<std::vector<AnalysisRow>()> analysisRows;
  // Where «Печать…» looks for the print module instead of the program's own places
  // (plugin_library.h); tests put their own.
  QStringList printModuleFolders;

 private:
  void NoteRunProject();
  void UpdateActions();
  void ShowContextMenu(const QPoint& globalPosition);
  void SaveFromDialog();
  QStringList Lines(bool selectedOnly) const;

  TForm1& form_;
  QAction* copy_ = nullptr;
  QAction* save_ = nullptr;
  QAction* print_ = nullptr;
  QString projectName_;
  QString runProject_;  // the project of the run whose report the list holds
  std::unique_ptr<PluginLibrary> printModule_;  // kept loaded once it serves
  PrintPreviewFactory* printPreview_ = nullptr;
};
