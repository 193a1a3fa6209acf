#pragma once

// Shared by the tests of «Подбор сердечника…»: a design, a few cores of the catalogue, and
// the window's parts as a user finds them.

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>

#include "catalogue_resource.h"
#include "design_run.h"
#include "ring_name.h"

namespace adviser_test {

// A single-ended forward converter on an E core of 20 × 30 mm with a 10 × 10 mm centre
// leg, 100 V to 12 V at 1.5 A, 20 turns at 0.2 T: 112.5 kHz.
inline const QStringList kForwardFields = {"20", "30", "10", "10", "100", "12", "20",
                                           "1",  "2",  "",   "",   "0,2", "",   "1,5"};
// The same as the adviser takes it.
inline const DesignFields kForward{
    {"20", "30", "10", "10", "100", "12", "20", "1", "2", "", "", "0,2", "", "1,5"}, 2, 1};

// Sanitizers slow the search down many times over.
inline constexpr int kSearchTimeoutMs = 120000;

inline bool Mapped(const char* library) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains(library);
}

// A few cores of the catalogue: rings from one too small for the windings to ample ones,
// and E cores.
inline Catalogue Fixture() {
  Catalogue c;
  for (const char* name :
       {"К10×6×3", "К28×16×9", "К40×25×11", "К45×28×8", "E 42/21/15", "E 32/16/9", "E 55/28/21"}) {
    const CoreLookup found = LookUpCore(BuiltInCatalogue(), name);
    if (found.core) c.cores.push_back(*found.core);
  }
  c.materials = BuiltInCatalogue().materials;
  return c;
}

// Ticks only the named materials of the window's list.
inline void ChooseMaterials(QWidget& window, const QStringList& names) {
  auto* list = window.findChild<QListWidget*>(QStringLiteral("MaterialList"));
  for (int row = 0; row < list->count(); ++row) {
    QListWidgetItem* item = list->item(row);
    item->setCheckState(names.contains(item->data(Qt::UserRole).toString()) ? Qt::Checked
                                                                            : Qt::Unchecked);
  }
}

inline QTableView* Table(const QWidget& window) {
  return window.findChild<QTableView*>(QStringLiteral("CandidateTable"));
}

inline QString Cell(const QTableView& table, int row, int column) {
  return table.model()->index(row, column).data().toString();
}

inline bool Searching(const QWidget& window) {
  return !window.findChild<QPushButton*>(QStringLiteral("StartButton"))->isEnabled();
}

inline QString Status(const QWidget& window) {
  return window.findChild<QLabel*>(QStringLiteral("StatusLabel"))->text();
}

}  // namespace adviser_test
