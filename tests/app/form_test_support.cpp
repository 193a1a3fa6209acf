/*
 * Copies the report list box's rows as text, top first; a missing list yields none.
 */
#include "form_test_support.h"

#include <QListWidget>

QStringList ReportLines(const TForm1& form) {
  QStringList lines;
  const auto* list = Child<QListWidget>(form, "ListBox1");
  for (int i = 0; list && i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}
