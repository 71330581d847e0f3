/*
 * Tests the small helpers of CALCMSC1 one by one: reading numbers and dates from entry text,
 * adding up a range of fields, dividing an amount between taxpayer and spouse, and picking the
 * lesser, greater or excess of two amounts. The tables are mostly edge cases, since the results
 * depend on how blanks, signs, halves and negative amounts are treated. Only the field sums and
 * the two divisions need a return, which each test builds with a filing status; 2 is the joint
 * one.
 */
#include <gtest/gtest.h>

#include <string>

#include "BusinessReturn.h"
#include "TestSupport.h"
#include "calc_business/CALCMSC1.h"

namespace taxsuite {
namespace {

using rt::Currency;
using rt::ToCurrency;

using test::NewBusinessReturn;

// Reading takes a sign, then digits, skips blanks anywhere, and stops at the first other
// character. So "- 5" is -5, "5-3" is 5 and "1,500" is 1.
TEST(CALCMSC1, WholeNumberReading) {
  struct Case {
    std::string text;
    int64_t value;
  };
  // The text with a NUL is written as two literals, because \0 followed directly by 3 would be
  // read as one octal character, and with its length, because a plain literal would end at the
  // NUL.
  const Case kCases[] = {
      {"", 0},
      {"     ", 0},
      {"  1 234", 1234},  // blanks between digits are skipped
      {"12.75", 12},
      {"-12.75", -12},
      {"1,500", 1},
      {"ABC", 0},
      {"+42", 42},
      {"- 5", -5},
      {"5-3", 5},
      {"  -", 0},
      {std::string("12\0"
                   "3",
                   4),
       12},                        // a NUL ends the number like any other character
      {"\t7", 0},                  // only blanks are skipped
      {"9999999999", 9999999999},  // beyond 32 bits
      {"-3 000 000 000", -3000000000},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(CALCMSC1::WholeNumberOf(c.text), c.value) << "WholeNumberOf(\"" << c.text << "\")";
  }
  // Twenty digits do not fit in 64 bits. That must raise the overflow error and not wrap round to
  // some other number.
  EXPECT_EQ(test::ErrorNumberOf([] { CALCMSC1::WholeNumberOf("99999999999999999999"); }), rt::kErrOverflow);
}

// Empty text, or a blank or NUL in first place, gives the default; anything else is read as a
// whole number, even when that yields 0. "A1" is therefore 0 and not 7.
TEST(CALCMSC1, ValueOrDefaultLooksAtTheFirstCharacterOnly) {
  struct Case {
    std::string text;
    double value;
  };
  const Case kCases[] = {
      {" 500", 7},
      {"500", 500},
      {"", 7},
      {"A1", 0},
      {"  1500", 7},  // a right-aligned number reads as the default
      {std::string("\0"
                   "500",
                   4),
       7},
      {"1,500", 1},
      {"-3", -3},
      {"+9", 9},
      {"0", 0},
      {"12.99", 12},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(CALCMSC1::ValueOrDefault(c.text, Currency::FromInt(7)), ToCurrency(c.value))
        << "ValueOrDefault(\"" << c.text << "\", 7)";
  }
}

TEST(CALCMSC1, SumFieldRange) {
  auto m = NewBusinessReturn(1);
  m->cb.EntryText7(1) = "100";
  m->cb.EntryText7(3) = "-25.60";
  m->cb.EntryText15(1) = "3 000 000 000";
  m->cb.EntryText15(2) = "3000000000";
  struct Case {
    std::string cls;
    int16_t first, last, step;
    double total;
  };
  // The range includes both ends, and a step that leads away from the last field gives 0. The two
  // fields of class D add up to 6,000,000,000, which needs more than 32 bits.
  const Case kCases[] = {
      {"C", 1, 3, 1, 75},         {"C", 1, 3, 0, 75},  // a step of 0 is 1
      {"C", 3, 1, -1, 75},        {"C", 1, 3, 2, 75}, {"C", 2, 3, 2, 0},
      {"C", 3, 1, 1, 0},          {"Z", 1, 3, 1, 0},  // "ERROR" reads 0
      {"Cxyz", 1, 3, 1, 75},                          // only the first character names the class
      {"D", 1, 2, 1, 6000000000},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(CALCMSC1::SumFieldRange(*m, c.cls, c.first, c.last, c.step), ToCurrency(c.total))
        << "SumFieldRange(" << c.cls << ", " << c.first << ", " << c.last << ", " << c.step << ")";
  }
}

// On a joint return a shared amount gives the taxpayer half plus .5, rounded down, and the spouse
// the rest, so the two always add up: 101 gives 51 and 50, -5 gives -2 and -3, and cents stay with
// the spouse. On other returns even code S goes to the taxpayer.
TEST(CALCMSC1, SplitTaxpayerSpouse) {
  struct Case {
    int16_t status;
    char code;
    double amount, taxpayer, spouse;
  };
  const Case kCases[] = {
      {2, 'J', 101, 51, 50}, {2, 'J', -5, -2, -3},  {2, 'J', 10.01, 5, 5.01}, {2, 'J', 0.5, 0, 0.5},
      {2, 'J', 3, 2, 1},     {2, '\0', 10, 5, 5},   {2, ' ', 80, 80, 0},      {2, 'T', 80, 80, 0},
      {2, 'S', 80, 0, 80},   {2, 's', 80, 40, 40},  // codes are not case-folded
      {1, 'S', 80, 80, 0},   {3, 'J', 101, 101, 0},
  };
  for (const Case& c : kCases) {
    auto m = NewBusinessReturn(c.status);
    // Starting at 999 shows that both results are assigned, also when a share is 0.
    Currency taxpayer = Currency::FromInt(999), spouse = Currency::FromInt(999);
    CALCMSC1::SplitTaxpayerSpouse(*m, c.code, ToCurrency(c.amount), taxpayer, spouse);
    EXPECT_EQ(taxpayer, ToCurrency(c.taxpayer))
        << "status " << c.status << " code '" << c.code << "' " << c.amount;
    EXPECT_EQ(spouse, ToCurrency(c.spouse))
        << "status " << c.status << " code '" << c.code << "' " << c.amount;
  }
}

// Divides in proportion to the two bases, where a base that is not above zero counts as none. If
// neither counts, the amount is halved. Each share is rounded by itself, so unlike in
// SplitTaxpayerSpouse the two need not add up to the amount.
TEST(CALCMSC1, AllocateTaxpayerSpouse) {
  struct Case {
    int16_t status;
    double amount, taxpayerBase, spouseBase, taxpayer, spouse;
  };
  const Case kCases[] = {
      {3, 50, 300, 700, 50, 0},  // not joint: the taxpayer's share is the whole amount, nothing added
      {1, -20, 300, 700, -20, 0}, {2, 1000, 300, 700, 300, 700},
      {2, 100, 1, 2, 33, 67},                                 // 33.33 and 66.67 percent
      {2, -100, 1, 2, -33, -67},                              // -33.33 + .5 and -66.67 + .5 floored
      {2, 101, 0, 0, 51, 51},                                 // halves rounded up on their own: 102 in all
      {2, 101, 1, 1, 51, 51},     {2, 100, -10, 40, 0, 100},  // only the spouse's base counts
      {2, 100, 40, 0, 100, 0},                                // only the taxpayer's
      {2, 100, -1, -1, 50, 50},                               // neither
  };
  for (const Case& c : kCases) {
    auto m = NewBusinessReturn(c.status);
    Currency taxpayer = Currency::FromInt(999), spouse = Currency::FromInt(999);
    CALCMSC1::AllocateTaxpayerSpouse(*m, ToCurrency(c.amount), ToCurrency(c.taxpayerBase),
                                     ToCurrency(c.spouseBase), taxpayer, spouse);
    EXPECT_EQ(taxpayer, ToCurrency(c.taxpayer)) << "status " << c.status << " amount " << c.amount
                                                << " bases " << c.taxpayerBase << "/" << c.spouseBase;
    EXPECT_EQ(spouse, ToCurrency(c.spouse)) << "status " << c.status << " amount " << c.amount << " bases "
                                            << c.taxpayerBase << "/" << c.spouseBase;
  }
}

// The first two results never go below zero: 3 - 5 gives 0, and the lesser of -4 and 9 gives 0.
// GreaterOf has no such floor and returns -2 for -2 and -7.
TEST(CALCMSC1, LesserGreaterAndExcess) {
  const Currency a = Currency::FromInt(3), b = Currency::FromInt(5);
  EXPECT_EQ(CALCMSC1::ExcessOverZero(a, b), Currency());
  EXPECT_EQ(CALCMSC1::ExcessOverZero(b, a), Currency::FromInt(2));
  EXPECT_EQ(CALCMSC1::ExcessOverZero(Currency::FromInt(-1), ToCurrency(-3.5)), ToCurrency(2.5));
  EXPECT_EQ(CALCMSC1::LesserNotBelowZero(Currency::FromInt(-4), Currency::FromInt(9)), Currency());
  EXPECT_EQ(CALCMSC1::LesserNotBelowZero(Currency::FromInt(9), ToCurrency(4.5)), ToCurrency(4.5));
  EXPECT_EQ(CALCMSC1::GreaterOf(Currency::FromInt(2), Currency::FromInt(2)), Currency::FromInt(2));
  EXPECT_EQ(CALCMSC1::GreaterOf(Currency::FromInt(-2), Currency::FromInt(-7)), Currency::FromInt(-2));
}

// The parts are taken by position, two characters each, with no regard to separators. In
// "12/31/95" the day is read from "/3", which is 0, and the year from "1/", which is 1.
TEST(CALCMSC1, DateParts) {
  struct Case {
    std::string date;
    int16_t month, day, year;
  };
  const Case kCases[] = {
      {"123195", 12, 31, 95}, {"010196", 1, 1, 96},
      {" 1 595", 1, 5, 95},   {"1231", 12, 31, 0},  // characters the text lacks read 0
      {"", 0, 0, 0},          {"12/31/95", 12, 0, 1},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(CALCMSC1::MonthOfDate(c.date), c.month) << "MonthOfDate(\"" << c.date << "\")";
    EXPECT_EQ(CALCMSC1::DayOfDate(c.date), c.day) << "DayOfDate(\"" << c.date << "\")";
    EXPECT_EQ(CALCMSC1::YearOfDate(c.date), c.year) << "YearOfDate(\"" << c.date << "\")";
  }
}

}  // namespace
}  // namespace taxsuite
