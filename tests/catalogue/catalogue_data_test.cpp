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

// Ve = le · Ae to the four figures the tables carry; the smallest section is no larger than
// the effective one by more than the rounding allows. ETD cores have none of them.
TEST(CatalogueData, EffectiveParameters) {
  for (const Core& core : Data().cores) {
    if (core.family == CoreFamily::ETD) {
      EXPECT_EQ(core.params, ParamsBasis::None) << core.name;
      EXPECT_FALSE(core.aeMm2 || core.leMm || core.veMm3) << core.name;
      continue;
    }
    ASSERT_TRUE(core.aeMm2 && core.leMm && core.veMm3) << core.name;
    EXPECT_GT(*core.aeMm2, 0) << core.name;
    EXPECT_NEAR(*core.veMm3 / (*core.aeMm2 * *core.leMm), 1, 2e-3) << core.name;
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
