// The measured losses of real cores as the analysis reads them: smoothed from the rows, checked
// against rows held out of the smoothing; the DC bias; the preference among the sources of loss
// data; and the one in-range rule.

#include "measured_loss.h"

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <cmath>
#include <string>

#include "catalogue_resource.h"
#include "core_loss.h"
#include "loss_source.h"

namespace {

const char* const kMeasuredMaterials[] = {"N27", "N49", "N30", "3E6", "3F4", "77", "78"};

QByteArray MeasuredFile(const char* material) {
  QFile file(QStringLiteral(":/vusko2/catalogue/loss-measured/%1.csv").arg(material));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << material;
  return file.readAll();
}

double Percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// Every fifth row held out: the rest smoothed into curves, and the held-out rows, where the
// curves hold them, read back at their own frequency, flux, temperature and bias field. The rows
// are noisy at a few per cent; the smoothing must not add much to that.
TEST(MeasuredLoss, HeldOutRowsOfEachMaterial) {
  constexpr std::size_t kHoldOutEvery = 5;
  for (const char* name : kMeasuredMaterials) {
    const Material& catalogued = *BuiltInCatalogue().FindMaterial(name);
    const QByteArray text = MeasuredFile(name);
    const auto rows = ReadMeasuredRows(name, std::string_view(text.constData(), text.size()));
    std::vector<MeasuredRow> kept;
    std::vector<MeasuredRow> held;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      (i % kHoldOutEvery == 0 ? held : kept).push_back(rows[i]);
    }
    Material m = catalogued;
    m.measuredLoss = std::make_shared<const MeasuredLossData>(kept);
    std::vector<double> errors;
    for (const MeasuredRow& r : held) {
      const LossModel model = ChooseLossModel(m, r.frequencyHz, r.peakT, r.temperatureC,
                                              LossDataChoice::Measured, r.biasAm);
      ASSERT_EQ(model.name, "measured");
      if (!model.inRange) continue;
      const double pv = SineLossDensity(model, r.frequencyHz, r.peakT);
      errors.push_back(std::abs(pv / r.lossWm3 - 1));
    }
    // Biased rows reach only small fluxes, and a point must lie within the curves around it:
    // enough rows to judge by, not all.
    constexpr std::size_t kEnoughRows = 20;
    ASSERT_GE(errors.size(), kEnoughRows) << name;
    const double median = Percentile(errors, 0.5);
    const double p90 = Percentile(errors, 0.9);
    RecordProperty(std::string(name) + "_median_percent", std::to_string(median * 100));
    RecordProperty(std::string(name) + "_p90_percent", std::to_string(p90 * 100));
    EXPECT_LT(median, 0.05) << name;
    EXPECT_LT(p90, 0.12) << name;
  }
}
// Which source a material's figures come from, by the user's choice, and which is shown beside.
TEST(LossSources, PreferenceAndChoice) {
  struct Case {
    const char* material;
    LossDataChoice choice;
    const char* chosen;  // "" for none
    const char* beside;
  };
  const Case cases[] = {
      {"N27", LossDataChoice::Preferred, "measured", "curves"},
      {"N27", LossDataChoice::Maker, "curves", "measured"},
      {"N27", LossDataChoice::Fit, "steinmetz", ""},
      {"N87", LossDataChoice::Preferred, "curves", ""},
      {"N87", LossDataChoice::Measured, "", ""},
      {"N30", LossDataChoice::Preferred, "measured", ""},
      {"3E6", LossDataChoice::Fit, "igse", ""},
      {"N95", LossDataChoice::Preferred, "steinmetz", ""},
      {"PC95", LossDataChoice::Preferred, "", ""},
  };
  for (const Case& c : cases) {
    const Material& m = *BuiltInCatalogue().FindMaterial(c.material);
    const LossSource* chosen = ChooseLossSource(m, c.choice);
    EXPECT_EQ(chosen ? LossSourceKey(chosen->Kind()) : std::string(), c.chosen) << c.material;
    const LossSource* beside = SecondLossSource(m, chosen);
    EXPECT_EQ(beside ? LossSourceKey(beside->Kind()) : std::string(), c.beside) << c.material;
  }
}

// One in-range rule for every source: frequency, flux and temperature within the data, never at
// or above the Curie point, and the bias field within the measured ones.
TEST(LossSources, InRangeRule) {
  struct Case {
    const char* material;
    LossDataChoice choice;
    double frequencyHz, peakT, temperatureC, biasAm;
    bool inRange;
  };
  const Case cases[] = {
      {"N27", LossDataChoice::Measured, 100e3, 0.1, 60, 0, true},
      {"N27", LossDataChoice::Measured, 100e3, 0.1, 100, 0, false},   // beyond 90 °C
      {"N27", LossDataChoice::Measured, 100e3, 0.005, 60, 0, false},  // below the fluxes
      {"N27", LossDataChoice::Measured, 20e3, 0.1, 60, 0, false},     // below the frequencies
      {"N27", LossDataChoice::Measured, 100e3, 0.03, 60, 30, true},
      {"N27", LossDataChoice::Measured, 100e3, 0.1, 60, 30, false},    // not measured with bias
      {"N27", LossDataChoice::Measured, 100e3, 0.1, 60, 500, false},   // beyond the bias fields
      {"3E6", LossDataChoice::Measured, 100e3, 0.05, 60, 20, false},   // no bias measured
      {"N30", LossDataChoice::Preferred, 100e3, 0.05, 150, 0, false},  // above its Curie point
      {"N30", LossDataChoice::Fit, 100e3, 0.05, 125, 0, false},        // Curie 130, fits to 120
      {"N95", LossDataChoice::Preferred, 100e3, 0.0065, 80, 0, false},
      {"N95", LossDataChoice::Preferred, 100e3, 0.022, 80, 0, false},
      {"N95", LossDataChoice::Preferred, 100e3, 0.1, 80, 0, true},
      {"N95", LossDataChoice::Preferred, 100e3, 0.1, 160, 0, false},
      {"3E6", LossDataChoice::Fit, 100e3, 0.1, 25, 0, false},  // iGSE without a frequency range
      {"N87", LossDataChoice::Fit, 100e3, 0.1, 25, 0, true},
  };
  for (const Case& c : cases) {
    const Material& m = *BuiltInCatalogue().FindMaterial(c.material);
    const LossModel model =
        ChooseLossModel(m, c.frequencyHz, c.peakT, c.temperatureC, c.choice, c.biasAm);
    EXPECT_TRUE(model.Known()) << c.material;
    EXPECT_EQ(model.inRange, c.inRange)
        << c.material << " " << model.name << " " << c.frequencyHz << " Hz " << c.peakT << " T "
        << c.temperatureC << " °C " << c.biasAm << " A/m";
  }
}

// Never a loss that falls as the flux rises, inside the data or beyond them, for every material
// and every source it has: 3C90's curves once gave 21.0, 12.4 and 7.4 kW/m³ at 0.3, 0.5 and
// 0.8 T at 5 kHz and 100 °C.
TEST(LossSources, LossRisesWithTheFlux) {
  const double frequencies[] = {5e3, 25e3, 100e3, 400e3, 1e6};
  const double temperatures[] = {0, 25, 60, 100, 140};
  const LossDataChoice choices[] = {LossDataChoice::Measured, LossDataChoice::Maker,
                                    LossDataChoice::Fit};
  for (const Material& m : BuiltInCatalogue().materials) {
    for (const LossDataChoice choice : choices) {
      if (!ChooseLossSource(m, choice)) continue;
      for (double f : frequencies) {
        for (double t : temperatures) {
          double previous = 0;
          for (double b = 0.005; b <= 0.8; b *= 1.1) {
            const LossModel model = ChooseLossModel(m, f, b, t, choice);
            const double pv = SineLossDensity(model, f, b);
            EXPECT_GE(pv, previous * (1 - 1e-9))
                << m.name << " " << model.name << " " << f << " Hz " << t << " °C " << b << " T";
            previous = pv;
          }
        }
      }
    }
  }
}

}  // namespace
