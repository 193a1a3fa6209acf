#pragma once

// A dialog that finds one row of a catalogue table: a search box over a sortable table, a
// line of details about the current row, and OK / Отмена. Typing goes to the search box,
// the arrow and page keys move through the table from there as well, Enter takes the
// current row, Escape cancels.

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QStandardItem;
class QStandardItemModel;
class QTableView;
class QVBoxLayout;

// Item roles of the catalogue tables.
inline constexpr int kSortRole = Qt::UserRole + 1;    // what a column sorts by
inline constexpr int kSearchRole = Qt::UserRole + 2;  // first column: the names it is found by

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
  // Whether OK may take what the search box holds while no row is current.
  virtual bool AcceptsSearchText() const { return false; }
  // Brings the details and the OK button in line with the current row and search text.
  void Refresh();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Search(const QString& text);

  QLineEdit* search_;
  QTableView* table_;
  QSortFilterProxyModel* proxy_;
  QLabel* details_;
  QVBoxLayout* extra_;
  QDialogButtonBox* buttons_;
};

// A table cell: its text, what it sorts by, aligned to the right when it is a number.
QStandardItem* TextItem(const QString& text);
QStandardItem* NumberItem(const QString& text, double sortValue);
// Millimetres and other figures in the window's fashion: the one decimal rule with a comma.
QString DecimalText(double value, int decimals = 4);
