// Finding cores as a Russian or a Latin keyboard types their names: look-alike letters,
// kind words and bare ring sizes, over the built-in catalogue.
#include "core_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue_resource.h"

namespace {

std::vector<std::string> Found(const std::string& typed) {
  const CoreQuery query = ReadCoreQuery(typed);
  std::vector<std::string> names;
  for (const Core& core : BuiltInCatalogue().cores) {
    if (CoreMatches(core, query)) names.push_back(core.name);
  }
  return names;
}

std::vector<std::string> NamesOf(CoreShape shape) {
  std::vector<std::string> names;
  for (const Core* core : BuiltInCatalogue().CoresOf(shape)) names.push_back(core->name);
  return names;
}

TEST(CoreSearch, LookAlikeLettersAndRingSizesFindTheSameCores) {
  struct Case {
    const char* typed;
    std::vector<std::string> found;
  };
  const std::vector<std::string> e55{"E 55/28/21", "E 55/28/25"};
  const std::vector<std::string> t40{"T 40/24/16"};
  const Case cases[] = {
      {"E 55", e55},
      {"\u0415 55", e55},  // Cyrillic Е
      {"\u0428 55", e55},  // the kind word Ш, then a part of the name
      {"e55/28", e55},
      {"T 40/24/16", t40},
      {"\u0422 40/24/16", t40},  // Cyrillic Т
      {"40x24x16", t40},
      {"40\u044524\u044516", t40},  // Cyrillic х
      {"40*24*16", t40},
      {"40 x 24 x 16", t40},
      {"\u041A40\u044524\u044516", t40},  // the Russian ring name finds the ring of its sizes
      {"\u043A\u043E\u043B\u044C\u0446\u043E 40x24x16", t40},  // кольцо and the sizes
      {"40,5x24x16", {}},                                      // no such ring in the catalogue
      {"\u0428 40x24x16", {}},  // sizes of a ring asked among E cores
  };
  for (const Case& c : cases) EXPECT_EQ(Found(c.typed), c.found) << c.typed;
}

TEST(CoreSearch, KindWordsKeepTheCoresOfTheirKind) {
  struct Case {
    const char* typed;
    CoreShape shape;
  };
  const Case cases[] = {
      {"\u043A\u043E\u043B\u044C\u0446\u043E", CoreShape::Ring},  // кольцо
      {"\u041A", CoreShape::Ring},                                // К
      {"ring", CoreShape::Ring},
      {"Ring", CoreShape::Ring},
      {"\u0428", CoreShape::E},  // Ш
      {"E", CoreShape::E},
      {"\u0415", CoreShape::E},  // Cyrillic Е
      {"\u041F", CoreShape::U},  // П
      {"u", CoreShape::U},
  };
  for (const Case& c : cases) EXPECT_EQ(Found(c.typed), NamesOf(c.shape)) << c.typed;
}

TEST(CoreSearch, BareSizesAreReadWithCommasOrPoints) {
  struct Case {
    const char* typed;
    std::array<double, 3> sizes;
  };
  const Case cases[] = {
      {"40x24x16", {40, 24, 16}},
      {"31\u044518,5\u04457", {31, 18.5, 7}},
      {"31*18.5*7", {31, 18.5, 7}},
      {"k10x6x4,5", {10, 6, 4.5}},
  };
  for (const Case& c : cases) {
    const CoreQuery query = ReadCoreQuery(c.typed);
    ASSERT_TRUE(query.ringSizes) << c.typed;
    EXPECT_EQ(*query.ringSizes, c.sizes) << c.typed;
    EXPECT_EQ(query.shape, CoreShape::Ring) << c.typed;
  }
  for (const char* typed : {"40x24", "40x24x16x2", "40/24/16", "x24x16", "40x0x16"}) {
    EXPECT_FALSE(ReadCoreQuery(typed).ringSizes) << typed;
  }
}

}  // namespace
