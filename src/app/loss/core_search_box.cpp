#include "core_search_box.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <functional>

#include "catalogue.h"
#include "core_search.h"

namespace {

// The list's items that the search text keeps.
class FoundCores : public QSortFilterProxyModel {
 public:
  FoundCores(const Catalogue& catalogue, QObject* parent)
      : QSortFilterProxyModel(parent), catalogue_(catalogue) {}

  void Search(const QString& text) {
    query_ = ReadCoreQuery(text.toStdString());
    invalidateFilter();
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const QString name = sourceModel()->index(row, 0, parent).data(Qt::UserRole).toString();
    if (name.isEmpty()) return query_.key.empty() && !query_.shape;
    const Core* core = catalogue_.FindCore(name.toStdString());
    return core && CoreMatches(*core, query_);
  }

 private:
  const Catalogue& catalogue_;
  CoreQuery query_;
};

}  // namespace

void MakeCoreListSearchable(QComboBox* box, const Catalogue& catalogue) {
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  auto* completer = new QCompleter(box);
  auto* found = new FoundCores(catalogue, completer);
  found->setSourceModel(box->model());
  completer->setModel(found);
  // The model does the finding; the completer only shows what it keeps.
  completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  box->setCompleter(completer);
  QLineEdit* edit = box->lineEdit();
  QObject::connect(edit, &QLineEdit::textEdited, completer,
                   [found, completer](const QString& text) {
                     found->Search(text);
                     completer->complete();
                   });
  QObject::connect(edit, &QLineEdit::editingFinished, box, [box] {
    if (!box->hasFocus() && box->currentText() != box->itemText(box->currentIndex())) {
      box->setEditText(box->itemText(box->currentIndex()));
    }
  });
}
