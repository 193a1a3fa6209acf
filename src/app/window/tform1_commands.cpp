// What the window offers the commands attached to it: items in the fields' context menus,
// and the report's selection, context menu and copy key.
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <memory>

#include "window/tform1.h"

void TForm1::AddFieldCommand(int field, FieldCommand command) {
  QLineEdit* edit = Field(field);
  if (!edit) return;
  std::vector<FieldCommand>& commands = fieldCommands_[static_cast<std::size_t>(field - 1)];
  commands.push_back(std::move(command));
  if (commands.size() > 1) return;  // the menu is already the window's
  edit->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(edit, &QWidget::customContextMenuRequested, edit, [edit, &commands](QPoint at) {
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    menu->setObjectName(QStringLiteral("FieldContextMenu"));
    menu->addSeparator();
    std::vector<QAction*> items;
    for (const FieldCommand& command : commands) {
      QAction* item = menu->addAction(command.caption());
      item->setObjectName(command.name);
      items.push_back(item);
    }
    QAction* chosen = menu->exec(edit->mapToGlobal(at));
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (chosen == items[i]) commands[i].run();
    }
  });
}

void TForm1::OfferReportCommands() {
  ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListBox1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ListBox1, &QWidget::customContextMenuRequested, this,
          [this](QPoint at) { emit ReportMenuRequested(ListBox1->viewport()->mapToGlobal(at)); });
  ListBox1->installEventFilter(this);
}

std::vector<std::size_t> TForm1::SelectedReportRows() const {
  std::vector<std::size_t> rows;
  for (int row = 0; row < ListBox1->count(); ++row) {
    if (ListBox1->item(row)->isSelected()) rows.push_back(static_cast<std::size_t>(row));
  }
  return rows;
}

// Ctrl+C in the report list is the report's own; elsewhere a field takes it for its text.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  if (watched == ListBox1 && key && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    event->accept();
    if (event->type() == QEvent::KeyPress) emit ReportCopyRequested();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}
