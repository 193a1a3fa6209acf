// Rings named the Russian way, and finding a core by any of its names.
#include "ring_name.h"

#include <gtest/gtest.h>

#include "catalogue_resource.h"

namespace {

// Spellings differ in letter case, Cyrillic or Latin К, the multiplication sign (×, x, х, X, *),
// spaces and decimal mark, yet each must come back as one canonical name: Cyrillic К, ×, a decimal
// comma and no spaces.
TEST(RingName, Understood) {
  struct Case {
    const char* typed;
    const char* name;
    // Outer diameter, inner diameter and height in mm, in the order they are typed.
    std::array<double, 3> sizes;
  };
  const Case cases[] = {
      {"К28×16×9", "К28×16×9", {28, 16, 9}},
      {"K28x16x9", "К28×16×9", {28, 16, 9}},
      {"к 28 х 16 х 9", "К28×16×9", {28, 16, 9}},
      {"k28X16X9", "К28×16×9", {28, 16, 9}},
      {"К28*16*9", "К28×16×9", {28, 16, 9}},
      {"К31×18,5×7", "К31×18,5×7", {31, 18.5, 7}},
      {"K31x18.5x7", "К31×18,5×7", {31, 18.5, 7}},
      {" К 10 × 6 × 4,5 ", "К10×6×4,5", {10, 6, 4.5}},
      // the sizes the fields will hold, rounded to 0.001 mm
      {"К28,0004×16×9,0006", "К28×16×9,001", {28, 16, 9.001}},
      {"К1000×999,999×0,001", "К1000×999,999×0,001", {1000, 999.999, 0.001}},
  };
  for (const Case& c : cases) {
    const RingNameResult result = ParseRingName(c.typed);
    // ASSERT leaves the test here when no core came back, so the dereferences below never touch an
    // empty result.
    ASSERT_TRUE(result.core) << c.typed << ": " << result.error;
    EXPECT_EQ(result.core->name, c.name);
    EXPECT_EQ(result.core->shape, CoreShape::Ring);
    // The sizes are compared exactly, so the stored value must be the rounded one: 28.0004 has to
    // become 28 and 9.0006 has to become the same double as the literal 9.001.
    EXPECT_EQ(result.core->outerDiameterMm, c.sizes[0]) << c.typed;
    EXPECT_EQ(result.core->innerDiameterMm, c.sizes[1]) << c.typed;
    EXPECT_EQ(result.core->heightMm, c.sizes[2]) << c.typed;
  }
}

TEST(RingName, Refused) {
  // Fragments of the expected messages, each looked up inside the full error text, so the wording
  // around them can change without breaking the test.
  constexpr const char* kForm = "обозначение кольца";
  constexpr const char* kPositive = "больше нуля";
  constexpr const char* kInner = "внутренний диаметр должен быть меньше наружного";
  constexpr const char* kTooLarge = "таких колец не бывает";
  // 400 nines exceed the largest double, about 1.8e308, so this is refused as a malformed name. A
  // 1 with 300 zeros still fits a double and gets the too-large message instead.
  const std::string beyondDouble = "К" + std::string(400, '9') + "×1×1";
  const std::pair<std::string, const char*> cases[] = {
      {"К16×28×9", kInner},
      {"К28×28×9", kInner},
      {"К0×16×9", kPositive},
      {"К28×16×0", kPositive},
      {"К28×-16×9", kPositive},
      {"К28×16", kForm},
      {"К28×16×9×3", kForm},
      {"К28×16×9мм", kForm},
      {"К28,5,5×16×9", kForm},
      {"Кольцо", kForm},
      {"", kForm},
      {"К28×16×1e999", kForm},
      {beyondDouble, kForm},
      // judged on the sizes the fields will hold, rounded to 0.001 mm
      {"К28×16×0,0001", kPositive},
      {"К28×16×0,00049", kPositive},
      {"К28×27,9999×9", kInner},
      {"К28×27,9995×9", kInner},
      // past any ring that is made, whose field texts would run to many digits
      {"К1" + std::string(70, '0') + "×1×1", kTooLarge},
      {"К1000,001×16×9", kTooLarge},
      {"К28×16×1" + std::string(300, '0'), kTooLarge},
  };
  // Rounding comes before the comparisons: 0.00049 becomes 0 and fails as not positive, while
  // 27.9995 becomes 28, equals the outer diameter and fails as the inner one.
  for (const auto& [typed, message] : cases) {
    const RingNameResult result = ParseRingName(typed);
    EXPECT_FALSE(result.core) << typed;
    EXPECT_NE(result.error.find(message), std::string::npos) << typed << ": " << result.error;
    EXPECT_NE(result.error.find(typed), std::string::npos) << result.error;
  }
}

// The ring formula of a named ring gives the catalogue's own figures for the same size.
TEST(RingName, EffectiveParametersAsCatalogue) {
  const Core* catalogued = BuiltInCatalogue().FindCore("T 40/24/16");
  const auto named = ParseRingName("К40×24×16").core;
  ASSERT_TRUE(catalogued && named);
  // The tolerances for Ae and le are half a unit of the last digit the catalogue carries: 125.3
  // allows 0.05 and 96.29 allows 0.005.
  EXPECT_NEAR(*named->aeMm2, *catalogued->aeMm2, 0.05);
  EXPECT_NEAR(*named->leMm, *catalogued->leMm, 0.005);
  EXPECT_NEAR(*named->aminMm2, *catalogued->aminMm2, 0.5);
}

TEST(LookUpCore, ByAnyName) {
  const Catalogue& catalogue = BuiltInCatalogue();
  // The right-hand name is the found core's own, not the typed one: "R 40/24/16" and the short
  // "ETD 34" lead to entries named differently, and a К name keeps its ring form.
  const std::pair<const char*, const char*> found[] = {
      {"T 40/24/16", "T 40/24/16"}, {"t40/24/16", "T 40/24/16"},  {"R 40/24/16", "T 40/24/16"},
      {"ETD 34", "ETD 34/17/11"},   {"e 55/28/21", "E 55/28/21"}, {"К28×16×9", "К28×16×9"},
  };
  for (const auto& [typed, name] : found) {
    const CoreLookup lookup = LookUpCore(catalogue, typed);
    ASSERT_TRUE(lookup.core) << typed << ": " << lookup.error;
    EXPECT_EQ(lookup.core->name, name);
  }
  const CoreLookup missing = LookUpCore(catalogue, "E 99/99/99");
  EXPECT_FALSE(missing.core);
  EXPECT_EQ(missing.error, "«E 99/99/99»: такого сердечника нет в справочнике");
  // A name that reads as a ring but has impossible sizes gets the ring's own error, not the "no
  // such core" message.
  EXPECT_NE(LookUpCore(catalogue, "К9×16×9").error.find("меньше наружного"), std::string::npos);
}

// In English a ring is named with the Latin K and decimal points, and every refusal is
// English, the typed name quoted as typed.
TEST(LookUpCore, InEnglish) {
  const Catalogue& catalogue = BuiltInCatalogue();
  // The language changes how a К ring is named, so a typed 18,5 comes back as 18.5; a catalogue
  // name stays the same.
  const std::pair<const char*, const char*> named[] = {
      {"К28×16×9", "K28×16×9"}, {"k31x18,5x7", "K31×18.5×7"}, {"T 40/24/16", "T 40/24/16"}};
  for (const auto& [typed, name] : named) {
    const CoreLookup lookup = LookUpCore(catalogue, typed, Language::English);
    ASSERT_TRUE(lookup.core) << typed << ": " << lookup.error;
    EXPECT_EQ(lookup.core->name, name);
  }
  // These messages are compared whole. The quoted name keeps its typed comma, while the size
  // repeated from it is printed with a point: 1000,5 and then 1000.5 mm.
  const std::pair<const char*, const char*> refused[] = {
      {"E 99/99/99", "“E 99/99/99”: no such core in the catalogue"},
      {"К28×16",
       "“К28×16”: a ring is named K, then outer diameter × inner diameter × height in "
       "mm, for example K28×16×9"},
      {"К9×16×9", "“К9×16×9”: the inner diameter must be smaller than the outer diameter"},
      {"K28x16x0,0001",
       "“K28x16x0,0001”: the ring's sizes must be above zero (the fields "
       "round them to 0.001 mm)"},
      {"K28x16x1000,5",
       "“K28x16x1000,5”: height 1000.5 mm — no ring is made that large (at "
       "most 1000 mm)"},
      {"K1000,001x16x9",
       "“K1000,001x16x9”: outer diameter 1000.001 mm — no ring is made that large (at most "
       "1000 mm)"},
  };
  for (const auto& [typed, message] : refused) {
    const CoreLookup lookup = LookUpCore(catalogue, typed, Language::English);
    EXPECT_FALSE(lookup.core) << typed;
    EXPECT_EQ(lookup.error, message);
  }
}

}  // namespace
