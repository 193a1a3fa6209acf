/*
 * Runs a modal search over a table whose contents and details come from a derived class. The
 * source model sits behind a sorting and filtering proxy, so rows have two numberings: the view
 * works in proxy indexes, while CurrentRow(), SelectRow(), DetailsText() and the row filter speak
 * of source rows. A change of text goes through Search(), which filters, picks the current row and
 * ends in Refresh(); a move in the table reaches Refresh() through the selection model. SetTable()
 * must be called before any of this has rows to work on.
 */
#include "catalogue/catalogue_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "catalogue.h"
#include "core_search.h"
#include "decimal_text.h"
#include "widgets/window_placement.h"
#include "window/interface_language.h"

namespace {

constexpr int kDialogWidth = 1040;
constexpr int kDialogHeight = 560;

// Keys that move through the table while the search box has the focus.
bool MovesTable(int key) {
  // Left, Right, Home and End are left out on purpose of their use in the search box, where they
  // move the text cursor.
  switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
      return true;
    default:
      return false;
  }
}

}  // namespace

// The table's rows in the order of the column clicked, only those the search keeps.
class RowFilterModel : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  // Replaces the condition and has the rows judged again at once. The function is kept and called
  // later, so whatever it captures must live as long as the proxy uses it.
  void Keep(std::function<bool(int)> keeps) {
    keeps_ = std::move(keeps);
    invalidateFilter();
  }

 protected:
  // The row is the source model's, not the one on the screen. Before the first search there is no
  // function and every row passes.
  bool filterAcceptsRow(int row, const QModelIndex&) const override {
    return !keeps_ || keeps_(row);
  }

 private:
  std::function<bool(int)> keeps_;
};

// The item has no owner until it is put into a model. It is made read-only because the view would
// otherwise open an editor on a double click.
QStandardItem* TextItem(const QString& text) {
  auto* item = new QStandardItem(text);
  item->setData(text, kSortRole);
  item->setEditable(false);
  return item;
}

QStandardItem* NumberItem(const QString& text, double sortValue) {
  auto* item = TextItem(text);
  // Overwrites the text that TextItem stored under this role, so the column compares numbers: 9
  // before 10.
  item->setData(sortValue, kSortRole);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return item;
}

QString DecimalText(double value, int decimals) {
  // Only English gets the point; any other installed language gets the comma.
  const char* separator = InstalledLanguage() == Language::English ? "." : ",";
  return QString::fromStdString(::DecimalText(value, Digits::Decimals(decimals), separator));
}

// Replaces every comma, so it suits a single number, "12,5" becoming "12.5", and not a list or a
// sentence.
QString FieldTextShown(const std::string& fieldText) {
  QString text = QString::fromStdString(fieldText);
  if (InstalledLanguage() == Language::English) text.replace(QLatin1Char(','), QLatin1Char('.'));
  return text;
}

// The correction decides whether there is a note at all: source notes without a correction give
// nothing. In English a correction without source notes is shown in its own words. The leading
// space lets the result be appended straight to the details, and the closing full stop is added
// here.
QString CorrectionNote(const std::string& correction, const std::string& notes) {
  if (correction.empty()) return {};
  const std::string& text =
      InstalledLanguage() == Language::English && !notes.empty() ? notes : correction;
  return QCoreApplication::translate("CatalogueDialog", " Примечание: ") +
         QString::fromStdString(text) + QLatin1Char('.');
}

// Builds only the frame. Refresh() isn't called here, since it needs DetailsText(), which is pure
// virtual and can't be reached while the base is being constructed; the first call comes from
// SetTable().
CatalogueDialog::CatalogueDialog(const QString& title, const QString& searchHint, QWidget* parent)
    : QDialog(parent),
      search_(new QLineEdit(this)),
      table_(new QTableView(this)),
      proxy_(new RowFilterModel(this)),
      details_(new QLabel(this)),
      extra_(new QVBoxLayout),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setWindowTitle(title);

  search_->setObjectName(QStringLiteral("Search"));
  search_->setPlaceholderText(searchHint);
  search_->setClearButtonEnabled(true);
  // Lets eventFilter() see the box's keys before the box does.
  search_->installEventFilter(this);

  proxy_->setSortRole(kSortRole);
  table_->setObjectName(QStringLiteral("Table"));
  table_->setModel(proxy_);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setSortingEnabled(true);
  table_->setAlternatingRowColors(true);
  // Tab then leaves the table for the next control and doesn't walk from cell to cell.
  table_->setTabKeyNavigation(false);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);

  details_->setObjectName(QStringLiteral("Details"));
  details_->setWordWrap(true);
  details_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  buttons_->button(QDialogButtonBox::Cancel)
      ->setText(QCoreApplication::translate("CatalogueDialog", "Отмена"));
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(search_, &QLineEdit::textChanged, this, &CatalogueDialog::Search);
  // Enter or a double click on a row accepts only when the OK button could, so both ways keep the
  // same condition.
  connect(table_, &QAbstractItemView::activated, this, [this] {
    if (buttons_->button(QDialogButtonBox::Ok)->isEnabled()) accept();
  });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(search_);
  layout->addWidget(table_, 1);
  layout->addWidget(details_);
  // Still empty here; derived classes fill it through ExtraArea(), and it takes its place above
  // the buttons whenever they do.
  layout->addLayout(extra_);
  layout->addWidget(buttons_);
  search_->setFocus();
  // Centred on the main window and within the screen, whatever the screen's size.
  PlaceOver(this, parent ? parent->window() : nullptr, QSize(kDialogWidth, kDialogHeight));
}

// Meant to be called once, after the extra controls are in place: each call makes the connections
// again, and the tab order is worked out here from the controls present.
void CatalogueDialog::SetTable(const QStringList& headers, QStandardItemModel* model) {
  // A proxy doesn't own its source model, so the dialog takes it.
  model->setParent(this);
  model->setHorizontalHeaderLabels(headers);
  proxy_->setSourceModel(model);
  table_->sortByColumn(0, Qt::AscendingOrder);
  table_->resizeColumnsToContents();
  connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          &CatalogueDialog::Refresh);
  // A click on a header sorts the rows; the chosen row stays chosen and in sight.
  connect(table_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this] {
    // The view's own sorting was connected earlier, by setSortingEnabled, so the rows are already
    // in their new order here and the current index has moved along with its row.
    const QModelIndex current = table_->currentIndex();
    if (!current.isValid()) return;
    table_->selectionModel()->select(
        current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    table_->scrollTo(current);
  });
  SetTabOrder();
  // Row 0 of the source model, which after sorting needn't be the top one on the screen.
  SelectRow(0);
}

void CatalogueDialog::SetTabOrder() {
  // Down the dialog as it reads: the search, the table, the extra controls, then OK and
  // Отмена; the buttons were made before the extra controls and would come first.
  QList<QWidget*> order{search_, table_};
  for (int i = 0; i < extra_->count(); ++i) {
    // Nested layouts and spacers have no widget and are passed over, as are controls that Tab
    // doesn't reach, such as labels.
    QWidget* control = extra_->itemAt(i)->widget();
    if (control && control->focusPolicy() & Qt::TabFocus) order << control;
  }
  order << buttons_->button(QDialogButtonBox::Ok) << buttons_->button(QDialogButtonBox::Cancel);
  // Links neighbours in pairs: search to table, table to the first extra control, and so on to the
  // last button.
  for (qsizetype i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

int CatalogueDialog::CurrentRow() const {
  const QModelIndex current = table_->currentIndex();
  return current.isValid() ? proxy_->mapToSource(current).row() : -1;
}

void CatalogueDialog::SelectRow(int row) {
  // A row that the search hides has no proxy index; the current row then stays as it was.
  const QModelIndex index = proxy_->mapFromSource(proxy_->sourceModel()->index(row, 0));
  if (index.isValid()) {
    table_->setCurrentIndex(index);
    table_->scrollTo(index, QAbstractItemView::PositionAtCenter);
  }
  // Needed even so: the selection model sends no signal when the row was already current, or when
  // there is none.
  Refresh();
}

void CatalogueDialog::Search(const QString& text) {
  // The filter must come first, because the rows counted and chosen below are those it leaves.
  proxy_->Keep(RowFilter(text));
  // The chosen row follows the search: the first row found, highlighted, so that Enter
  // takes what the search shows and never a row chosen before it; none when nothing is
  // found. Emptying the search keeps the chosen row.
  const QModelIndex current = table_->currentIndex();
  const QModelIndex first = proxy_->rowCount() > 0 ? proxy_->index(0, 0) : QModelIndex();
  const QModelIndex chosen = text.isEmpty() && current.isValid() ? current : first;
  table_->selectionModel()->setCurrentIndex(
      chosen, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  if (chosen.isValid()) table_->scrollTo(chosen);
  // The current row may be unchanged while the text isn't, and AcceptsSearchText() may depend on
  // the text.
  Refresh();
}

// The text is turned into a key once, not for each row, and compared with keys made the same way,
// which is why a plain contains() is enough. The key is captured by value because the function
// outlives this call; the model is captured by pointer and belongs to the dialog.
std::function<bool(int)> CatalogueDialog::RowFilter(const QString& text) const {
  const QString key = QString::fromStdString(SearchKey(text.toStdString()));
  const QAbstractItemModel* model = proxy_->sourceModel();
  return [key, model](int row) {
    return model->index(row, 0).data(kSearchRole).toString().contains(key);
  };
}

void CatalogueDialog::Refresh() {
  const int row = CurrentRow();
  // The row may be -1, and every DetailsText() must cope with it.
  details_->setText(DetailsText(row));
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(row >= 0 || AcceptsSearchText());
}

bool CatalogueDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == search_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (MovesTable(key->key())) {
      // A copy goes to the table while the focus stays in the search box, so typing can continue.
      // It is delivered before sendEvent returns, so a local object will do.
      QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
      QCoreApplication::sendEvent(table_, &copy);
      // The original is used up here; the search box must not act on it as well.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
