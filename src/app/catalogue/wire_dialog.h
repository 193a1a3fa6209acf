#pragma once

// «Провод…»: the standard enamelled copper wires, those inside the diameter ranges of the
// last report marked.

#include "catalogue.h"
#include "catalogue/catalogue_dialog.h"
#include "catalogue/wire_ranges.h"

class WireDialog : public CatalogueDialog {
  Q_OBJECT

 public:
  WireDialog(const Catalogue& catalogue, const WindingRanges& ranges, const QString& lastChosen,
             QWidget* parent);

  const Wire* Chosen() const;
  // The mark of a row of the table: which winding's range the wire lies in, or empty.
  QString Mark(int row) const;

 protected:
  QString DetailsText(int row) const override;

 private:
  const Catalogue& catalogue_;
  WindingRanges ranges_;
};
