#pragma once

// A dialog that finds one row of a catalogue table: a search box over a sortable table, a
// line of details about the current row, and OK / Отмена. Typing goes to the search box,
// the arrow and page keys move through the table from there as well, Enter takes the
// current row, Escape cancels.

#include <QDialog>
#include <QString>
#include <functional>
#include <string>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class RowFilterModel;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QVBoxLayout;

// Item roles of the catalogue tables.
inline constexpr int kSortRole = Qt::UserRole + 1;    // what a column sorts by
inline constexpr int kSearchRole = Qt::UserRole + 2;  // first column: SearchKey of its names

class CatalogueDialog : public QDialog {
  Q_OBJECT

 public:
  CatalogueDialog(const QString& title, const QString& searchHint, QWidget* parent);

  QLineEdit* SearchBox() const { return search_; }
  QTableView* Table() const { return table_; }
  QLabel* Details() const { return details_; }

  // The row of the table model that is current, or -1.
  int CurrentRow() const;
  // Makes a row of the table model current and shows it.
  void SelectRow(int row);

 protected:
  // Fills the table: one list of items a row, the first item carrying kSearchRole.
  void SetTable(const QStringList& headers, QStandardItemModel* model);
  // Extra controls below the details.
  QVBoxLayout* ExtraArea() const { return extra_; }
  // Text of the details line for a row of the model (-1: none current).
  virtual QString DetailsText(int row) const = 0;
  // Which rows of the model the search text keeps. By default those whose search names
  // (kSearchRole, as SearchKey writes them) hold the text's SearchKey.
  virtual std::function<bool(int row)> RowFilter(const QString& text) const;
  // Whether OK may take what the search box holds while no row is current.
  virtual bool AcceptsSearchText() const { return false; }
  // Brings the details and the OK button in line with the current row and search text.
  void Refresh();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Search(const QString& text);
  void SetTabOrder();

  QLineEdit* search_;
  QTableView* table_;
  RowFilterModel* proxy_;
  QLabel* details_;
  QVBoxLayout* extra_;
  QDialogButtonBox* buttons_;
};

// A table cell: its text, what it sorts by, aligned to the right when it is a number.
QStandardItem* TextItem(const QString& text);
QStandardItem* NumberItem(const QString& text, double sortValue);
// A field text of the catalogue (core_fields.h, decimal comma) with the decimal separator
// of the installed language; the window reads either.
QString FieldTextShown(const std::string& fieldText);
// What was corrected in a row's source data, after the details, in the installed language:
// the Russian correction, or in English the source's own note; empty when nothing was.
QString CorrectionNote(const std::string& correction, const std::string& notes);
// Millimetres and other figures by the one decimal rule, with the decimal separator of the
// installed language: a comma in Russian, as the window's fields, and a point in English.
QString DecimalText(double value, int decimals = 4);
