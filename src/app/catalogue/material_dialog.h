#pragma once

// «Материал…»: core materials with their initial permeability, saturation and frequency
// range, and the induction swing suggested for the window, which the user may take or not.

#include <optional>

#include "catalogue.h"
#include "catalogue/catalogue_dialog.h"

class QCheckBox;

struct MaterialChoice {
  const Material* material = nullptr;
  std::optional<double> swingT;  // set when the user takes the suggested swing
};

class MaterialDialog : public CatalogueDialog {
  Q_OBJECT

 public:
  MaterialDialog(const Catalogue& catalogue, const QString& lastChosen, QWidget* parent);

  MaterialChoice Chosen() const;
  QCheckBox* TakeSwing() const { return takeSwing_; }

 protected:
  QString DetailsText(int row) const override;

 private:
  const Catalogue& catalogue_;
  QCheckBox* takeSwing_;
};
