#include "core_search_box.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QKeyEvent>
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

// The keys of the box while the list of found cores is closed. Up and Down open the list
// of what the text finds instead of stepping to the catalogue's next core, which the user
// never sees; Enter takes the core the text names, or the only one it finds, opens the
// list when it finds several, and otherwise puts the chosen core's name back, so that the
// box never shows a name over another core's figures.
class CoreKeys : public QObject {
 public:
  CoreKeys(QComboBox* box, FoundCores* found, QCompleter* completer, const Catalogue& catalogue)
      : QObject(box), box_(box), found_(found), completer_(completer), catalogue_(catalogue) {}

  void ShowFound() {
    found_->Search(box_->lineEdit()->text());
    completer_->complete();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || completer_->popup()->isVisible()) {
      return QObject::eventFilter(watched, event);
    }
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        ShowFound();
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        return Take();
      default:
        return QObject::eventFilter(watched, event);
    }
  }

 private:
  // Enter: false leaves the key to the window (its default button) when there is nothing
  // to take.
  bool Take() {
    const QString text = box_->lineEdit()->text();
    if (text == box_->itemText(box_->currentIndex())) return false;
    int row = -1;
    if (const Core* named = catalogue_.FindCore(text.toStdString())) {
      row = box_->findData(QString::fromStdString(named->name));
    } else {
      found_->Search(text);
      if (found_->rowCount() == 1) row = found_->mapToSource(found_->index(0, 0)).row();
      if (found_->rowCount() > 1) {
        completer_->complete();
        return true;
      }
    }
    if (row >= 0) {
      box_->setCurrentIndex(row);
      box_->setEditText(box_->itemText(row));
    } else {
      box_->setEditText(box_->itemText(box_->currentIndex()));
    }
    return true;
  }

  QComboBox* box_;
  FoundCores* found_;
  QCompleter* completer_;
  const Catalogue& catalogue_;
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
  auto* keys = new CoreKeys(box, found, completer, catalogue);
  box->installEventFilter(keys);
  edit->installEventFilter(keys);
  QObject::connect(edit, &QLineEdit::textEdited, keys, [keys] { keys->ShowFound(); });
  QObject::connect(edit, &QLineEdit::editingFinished, box, [box] {
    if (!box->hasFocus() && box->currentText() != box->itemText(box->currentIndex())) {
      box->setEditText(box->itemText(box->currentIndex()));
    }
  });
}
