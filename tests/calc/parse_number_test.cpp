/*
 * Checks how ParseNumber turns typed text into a double: which loose spellings it takes, how
 * exactly it converts and how it fails. Point and comma both serve as the separator, and spaces
 * are dropped. Random decimal texts are compared with strtod. Text that is no number throws a
 * Conversion error quoting the text as normalised, a value too large throws Overflow, and one too
 * small passes quietly.
 */
#include "parse_number.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "calc_error.h"

namespace {

struct Accepted {
  const char* text;
  double value;
};

// An empty text or a lone separator reads as 0, and an exponent without digits counts as 0, so
// "1e-" gives 1.
TEST(ParseNumber, AcceptsTheLenientForm) {
  const std::vector<Accepted> cases = {
      {"", 0},
      {"1.5", 1.5},
      {"1,5", 1.5},
      {" 1 000 ", 1000},
      {"-2", -2},
      {"+2", 2},
      {".", 0},
      {",", 0},
      {"-,", 0},
      {"2e3", 2000},
      {"2E3", 2000},
      {"1E", 1},
      {"1e+", 1},
      {"1e-", 1},
      {"1 e 3", 1000},
      {".5", 0.5},
      {"5.", 5},
      {"2,5e-2", 0.025},
      {"0.1", 0.1},
      {"000012", 12},
      {"1e0000000000000000000000000002", 100},
      {"1.7976931348623157e308", DBL_MAX},
      {"2.2250738585072011e-308", 2.2250738585072011e-308},
      {"0.30000000000000004", 0.30000000000000004},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseNumber(c.text), c.value) << "«" << c.text << "»";
  }
}

// Texts of digits and a separator, as fields mostly hold, some with more digits than a double
// holds exactly or more decimals than a power of ten it holds: each reads as the C library
// reads the same number.
TEST(ParseNumber, DecimalTextsReadAsTheLibraryReadsThem) {
  // The fixed seed repeats the same texts from run to run with the same library, so a failure can
  // be reproduced.
  std::mt19937_64 random(28);
  std::uniform_int_distribution<int> digitCount(1, 24);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> coin(0, 3);
  for (int i = 0; i < 200'000; ++i) {
    std::string text;
    std::string plain;  // as the library reads it
    if (coin(random) == 0) {
      text += '-';
      plain += '-';
    }
    const int count = digitCount(random);
    const int separatorAt = std::uniform_int_distribution<int>(0, count)(random);
    // The loop runs one step past the last digit so that the separator can also stand at the end;
    // the break then keeps a further digit from being added.
    for (int d = 0; d <= count; ++d) {
      if (d == separatorAt) {
        text += coin(random) < 2 ? ',' : '.';
        plain += '.';
      }
      if (d == count) break;
      const char c = static_cast<char>('0' + digit(random));
      text += c;
      plain += c;
      // The space goes into one text alone, because strtod would stop reading there.
      if (coin(random) == 0) text += ' ';
    }
    EXPECT_EQ(ParseNumber(text), std::strtod(plain.c_str(), nullptr)) << "«" << text << "»";
  }
}

TEST(ParseNumber, TooSmallForADoubleBecomesSubnormalOrZeroWithoutFault) {
  EXPECT_EQ(ParseNumber("4.9e-324"), 4.9406564584124654e-324);
  EXPECT_EQ(ParseNumber("1e-400"), 0.0);
  EXPECT_EQ(ParseNumber("-1e-400"), 0.0);
  // Negative zero compares equal to zero, so the sign kept from the text needs its own check.
  EXPECT_TRUE(std::signbit(ParseNumber("-1e-400")));
  EXPECT_EQ(ParseNumber("0e99999999999999"), 0.0);
  EXPECT_EQ(ParseNumber("1e-99999999999999"), 0.0);
}

// Spaces are removed and points become commas before the text is quoted, so "1. 2.3" is named
// '1,2,3'. Tabs stay. Three spaces fail although an empty text is accepted.
TEST(ParseNumber, RejectsOtherTextsNamingTheTextAfterSpacesAndPoints) {
  struct Rejected {
    const char* text;
    const char* message;
  };
  const std::vector<Rejected> cases = {
      {"   ", "'' is not a valid floating point value"},
      {"abc", "'abc' is not a valid floating point value"},
      {"1.5x", "'1,5x' is not a valid floating point value"},
      {"\t1", "'\t1' is not a valid floating point value"},
      {"1\t", "'1\t' is not a valid floating point value"},
      {"-", "'-' is not a valid floating point value"},
      {"+", "'+' is not a valid floating point value"},
      {"E5", "'E5' is not a valid floating point value"},
      {"1,2,3", "'1,2,3' is not a valid floating point value"},
      {"1. 2.3", "'1,2,3' is not a valid floating point value"},
      {"0x10", "'0x10' is not a valid floating point value"},
      {"1e5e5", "'1e5e5' is not a valid floating point value"},
      {"--1", "'--1' is not a valid floating point value"},
      {"1e--1", "'1e--1' is not a valid floating point value"},
      {"inf", "'inf' is not a valid floating point value"},
      {"nan", "'nan' is not a valid floating point value"},
      {"１", "'１' is not a valid floating point value"},  // a full-width digit
  };
  for (const auto& c : cases) {
    try {
      ParseNumber(c.text);
      ADD_FAILURE() << "«" << c.text << "» was accepted";
    } catch (const CalcError& error) {
      EXPECT_EQ(error.kind(), CalcError::Kind::Conversion) << c.text;
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

TEST(ParseNumber, BeyondTheDoubleRangeIsAnOverflow) {
  for (const char* text : {"1E400", "-1e400", "1.7976931348623159e308", "1e99999999999999"}) {
    try {
      ParseNumber(text);
      ADD_FAILURE() << text << " was accepted";
    } catch (const CalcError& error) {
      EXPECT_EQ(error.kind(), CalcError::Kind::Overflow) << text;
      EXPECT_STREQ(error.what(), "Floating point overflow");
    }
  }
}

}  // namespace
