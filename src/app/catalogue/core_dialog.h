#pragma once

// «Сердечник…»: the catalogue's cores with the field texts each fills in the window, found
// as core_search.h reads the search text, and rings named the Russian way («К28×16×9») or
// by their bare sizes («40х24х16»), which need not be in the table.

#include <optional>

#include "catalogue.h"
#include "catalogue/catalogue_dialog.h"
#include "ring_name.h"

class CoreDialog : public CatalogueDialog {
  Q_OBJECT

 public:
  CoreDialog(const Catalogue& catalogue, const QString& lastChosen, QWidget* parent);

  // The chosen core: the current row, or the ring the search box names.
  std::optional<Core> Chosen() const;

 protected:
  QString DetailsText(int row) const override;
  bool AcceptsSearchText() const override;
  std::function<bool(int row)> RowFilter(const QString& text) const override;

 private:
  RingNameResult TypedRing() const;

  const Catalogue& catalogue_;
};
