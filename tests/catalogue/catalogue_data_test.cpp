// The built-in catalogue: it loads, its names find one entry each, and its dimensions and
// parameters are physically consistent.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "catalogue_resource.h"
#include "catalogue_table.h"
#include "induction_swing.h"

namespace {

const Catalogue& Data() {
  return BuiltInCatalogue();
}

TEST(CatalogueData, Loads) {
  EXPECT_EQ(Data().CoresOf(CoreShape::Ring).size(), 433u);
  EXPECT_EQ(Data().CoresOf(CoreShape::E).size(), 103u);
  EXPECT_EQ(Data().CoresOf(CoreShape::U).size(), 35u);
  EXPECT_EQ(Data().materials.size(), 22u);
  EXPECT_EQ(Data().wires.size(), 94u);
}

// Every name and alias finds exactly the entry that carries it.
TEST(CatalogueData, NamesFindOneEntry) {
  std::map<std::string, std::string> owners;
  for (const Core& core : Data().cores) {
    std::vector<std::string> names{core.name};
    for (std::size_t start = 0; start < core.aliases.size();) {
      const std::size_t end = std::min(core.aliases.find(';', start), core.aliases.size());
      names.push_back(core.aliases.substr(start, end - start));
      start = end + 1;
    }
    for (const std::string& name : names) {
      const auto [it, fresh] = owners.emplace(NameKey(name), core.name);
      EXPECT_TRUE(fresh || it->second == core.name)
          << name << " names both " << it->second << " and " << core.name;
      EXPECT_EQ(Data().FindCore(name), &core) << name;
    }
  }
  for (const Material& material : Data().materials) {
    EXPECT_EQ(Data().FindMaterial(material.name), &material) << material.name;
  }
  for (const Wire& wire : Data().wires) {
    EXPECT_EQ(Data().FindWire(wire.designation), &wire) << wire.designation;
  }
}

bool ConsistentDimensions(const Core& core) {
  switch (core.shape) {
    case CoreShape::Ring:
      return core.innerDiameterMm > 0 && core.innerDiameterMm < core.outerDiameterMm &&
             core.heightMm > 0;
    case CoreShape::E:  // the centre leg inside the window, the window inside the core
      return core.fMm > 0 && core.fMm < core.eMm && core.eMm < core.aMm && core.dMm > 0 &&
             core.dMm < core.bMm && core.cMm > 0;
    case CoreShape::U:
      return core.eMm > 0 && core.eMm < core.aMm && core.dMm > 0 && core.dMm < core.bMm &&
             core.cMm > 0;
  }
  return false;
}

TEST(CatalogueData, DimensionsPositiveAndConsistent) {
  for (const Core& core : Data().cores) EXPECT_TRUE(ConsistentDimensions(core)) << core.name;
}

// Every core has its effective parameters, for the analysis and the adviser take any core:
// Ve = le · Ae to the four figures the tables carry.
TEST(CatalogueData, EffectiveParameters) {
  for (const Core& core : Data().cores) {
    EXPECT_NE(core.params, ParamsBasis::None) << core.name;
    ASSERT_TRUE(core.aeMm2 && core.leMm && core.veMm3 && core.aminMm2) << core.name;
    EXPECT_GT(*core.aeMm2, 0) << core.name;
    EXPECT_NEAR(*core.veMm3 / (*core.aeMm2 * *core.leMm), 1, 2e-3) << core.name;
  }
}

// The catalogue's parameters against the makers' published ones (SOURCES.md: P1, P2, P3, and
// MagNet's measured TDK ring); zero where the maker gives none. The ETD cores' are computed
// from their dimensions. Ae and Amin are the legs' own areas, exact geometry: within the
// three figures IEC 60205 results carry and the rounding of the drawing's mean dimensions,
// 1 %. le and Ve also carry the rule's circular mean paths round the corners, which a maker's
// drawing (its corner radii, its tolerances) moves by a few per cent: 3 %. An ETD computed
// with rectangular outer legs is 3–5 % low in Ae and fails.
TEST(CatalogueData, EffectiveParametersAgreeWithThePublishedOnes) {
  const struct {
    const char* core;
    double leMm, aeMm2, veMm3, aminMm2;
  } published[] = {
      {"T 16/9.6/6.3", 38.52, 19.73, 760, 0},
      {"T 17/10.7/6.8", 42.0, 21.04, 884, 0},
      {"T 34/20.5/12.5", 82.06, 82.6, 0, 0},
      {"E 42/21/15", 97.0, 178, 17300, 175},
      // The ETD figures confirmed from a copy of the maker's sheet: ETD 29's whole, ETD 59's Ae.
      {"ETD 29/16/10", 72.0, 76.0, 5470, 71.0},
      {"ETD 59/31/22", 0, 368, 0, 0},
  };
  constexpr double kAreaTolerance = 0.01;
  constexpr double kPathTolerance = 0.03;
  for (const auto& p : published) {
    const Core* core = Data().FindCore(p.core);
    ASSERT_TRUE(core && core->aeMm2 && core->leMm && core->veMm3 && core->aminMm2) << p.core;
    const struct {
      const char* what;
      double catalogue, published, tolerance;
    } checks[] = {{"le", *core->leMm, p.leMm, kPathTolerance},
                  {"Ae", *core->aeMm2, p.aeMm2, kAreaTolerance},
                  {"Ve", *core->veMm3, p.veMm3, kPathTolerance},
                  {"Amin", *core->aminMm2, p.aminMm2, kAreaTolerance}};
    for (const auto& c : checks) {
      if (c.published == 0) continue;
      EXPECT_NEAR(c.catalogue / c.published, 1, c.tolerance) << p.core << " " << c.what;
    }
  }
}

TEST(CatalogueData, Materials) {
  for (const Material& material : Data().materials) {
    EXPECT_GT(material.initialPermeability, 0) << material.name;
    ASSERT_TRUE(material.bsat100T) << material.name;
    // Saturation falls as the core warms.
    if (material.bsat25T) {
      EXPECT_GT(*material.bsat25T, *material.bsat100T) << material.name;
    }
    for (const SteinmetzRange& range : material.steinmetz) {
      EXPECT_LT(range.fMinHz, range.fMaxHz) << material.name;
    }
  }
  EXPECT_EQ(Data().FindMaterial("N27")->composition, "MnZn");
  EXPECT_FALSE(Data().FindMaterial("3C94")->igse);
}

// Half the saturation at 100 °C, down to 0.01 T; an exact step stays as it is.
TEST(InductionSwing, Suggested) {
  const std::pair<std::optional<double>, std::optional<double>> cases[] = {
      {0.3898, 0.19}, {0.37, 0.18}, {0.5, 0.25}, {0.4, 0.2}, {std::nullopt, std::nullopt}};
  for (const auto& [bsat100, swing] : cases) {
    Material material;
    material.bsat100T = bsat100;
    const auto suggested = SuggestedInductionSwingT(material);
    ASSERT_EQ(suggested.has_value(), swing.has_value());
    if (swing) {
      EXPECT_DOUBLE_EQ(*suggested, *swing) << *bsat100;
    }
  }
}

TEST(CatalogueData, Wires) {
  for (const Wire& wire : Data().wires) {
    EXPECT_GT(wire.copperDiameterMm, 0) << wire.designation;
    EXPECT_NEAR(wire.sectionMm2, M_PI * wire.copperDiameterMm * wire.copperDiameterMm / 4,
                wire.sectionMm2 * 1e-3)
        << wire.designation;
    if (wire.grade1OverallMm) {
      EXPECT_LT(wire.copperDiameterMm, *wire.grade1OverallMm) << wire.designation;
      EXPECT_LT(*wire.grade1OverallMm, *wire.grade2OverallMm) << wire.designation;
      EXPECT_LT(*wire.grade2OverallMm, *wire.grade3OverallMm) << wire.designation;
    }
  }
}

// A damaged table names where it is damaged.
TEST(CatalogueTable, Errors) {
  const std::string header =
      "name\tkind\tfamily\taliases\tod_mm\tid_mm\th_mm\ta_mm\tb_mm\tc_mm\td_mm\te_mm\tf_mm\t"
      "ae_mm2\tle_mm\tve_mm3\tamin_mm2\tparams\tsource\tnotes\tcorrection\n";
  const std::string good =
      "T 1/0.5/1\tring\tT\t\t1\t0.5\t1\t\t\t\t\t\t\t1\t1\t1\t1\tcomputed\tX\t\t\n";
  struct Case {
    std::string table;
    std::string message;
  };
  const Case cases[] = {
      {"", "cores.tsv: empty"},
      {header + good + "T 2\tring\tT\t\t2,5\n", "cores.tsv, line 3: expected 21 cells"},
      {header + "T 2\tring\tT\t\tabc\t0.5\t1\t\t\t\t\t\t\t1\t1\t1\t1\tcomputed\tX\t\t\n",
       "cores.tsv, line 2, column od_mm: not a number"},
      {header + "T 2\tcup\tT\t\t1\t0.5\t1\t\t\t\t\t\t\t1\t1\t1\t1\tcomputed\tX\t\t\n",
       "cores.tsv, line 2, column kind: unknown value 'cup'"},
      {"name\tkind\nT 2\tring\n", "cores.tsv, line 2, column family: no such column"},
  };
  for (const Case& c : cases) {
    try {
      ReadCores(c.table);
      ADD_FAILURE() << "no error for: " << c.message;
    } catch (const CatalogueError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
  EXPECT_EQ(ReadCores(header + good).size(), 1u);
}

}  // namespace
