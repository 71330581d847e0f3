/*
 * Checks the helpers that read entered fields, round products, test flags and clear amount slots.
 * The field and flag tests first call LoadBlankReturn on a new Machine, then write straight into
 * its arrays and call the helper on them. Amounts are compared as Currency, in places by the raw
 * count of ten-thousandths.
 */
#include <gtest/gtest.h>

#include "shared/EntryFields.h"
#include "shared/ReturnFixture.h"

namespace taxsuite {
namespace {

// An entered amount reads as the run-time reads a number: blanks skipped anywhere, reading stops at the first
// other character, blank or no digits give 0.
TEST(EntryFieldsTest, AmountOfAnEnteredField) {
  struct Case {
    const char* text;
    int64_t raw;  // ten-thousandths
  };
  // In "1,500" the comma ends the number, leaving 1, or 10000 raw; the blank in "1 500" is
  // skipped, so that gives 1500.
  const Case kCases[] = {
      {"", 0},
      {"     ", 0},
      {"abc", 0},
      {"1500", 15000000},
      {"  12.50", 125000},
      {"1 500", 15000000},
      {"1,500", 10000},
      {"-42.5", -425000},
  };
  Machine m;
  test::LoadBlankReturn(m);
  for (const Case& c : kCases) {
    m.cb.EntryText15(440) = c.text;
    EXPECT_EQ(FieldAmount(m, 'D', 440).Raw(), c.raw) << "D440 = \"" << c.text << "\"";
  }
  EXPECT_EQ(FieldAmount(m, 'B', 3).Raw(), 0);
  // An index past the last field and an unknown section letter both raise an error instead of
  // reading as 0.
  EXPECT_THROW(FieldAmount(m, 'D', test::kLastField + 1), rt::RuntimeError);
  EXPECT_THROW(FieldAmount(m, 'Z', 1), rt::RuntimeError);
}

TEST(EntryFieldsTest, RoundedProductIsStoredAsAnAmountThenRoundedHalfUp) {
  EXPECT_EQ(rt::RoundedProduct(rt::Currency::FromInt(1001), 0.7), rt::Currency::FromInt(701));
  // The halves separate the rounding rules: -2.5 goes up to -2, where rounding away from zero
  // would give -3, and 2.5 goes to 3, where rounding to even would give 2.
  EXPECT_EQ(rt::RoundedProduct(-2.5), rt::Currency::FromInt(-2));
  EXPECT_EQ(rt::RoundedProduct(2.5), rt::Currency::FromInt(3));
}

TEST(EntryFieldsTest, FlagsAndClearedSlots) {
  Machine m;
  test::LoadBlankReturn(m);
  m.cb.ReturnFlags(68) = "Y";
  EXPECT_TRUE(FlagIs(m, 68, 'Y'));
  EXPECT_FALSE(FlagIs(m, 69, 'Y'));
  m.cb.AmountsArray.Dim(0, 10);
  // Slot i holds i + 1, so no slot starts at zero and slots 2 and 6 can prove that clearing 3 to 5
  // includes both ends and nothing more.
  for (int i = 0; i <= 10; ++i) m.cb.AmountsArray(i) = rt::Currency::FromInt(i + 1);
  ClearSlots(m.cb.AmountsArray, 3, 5);
  EXPECT_EQ(m.cb.AmountsArray(2), rt::Currency::FromInt(3));
  EXPECT_EQ(m.cb.AmountsArray(3), rt::Currency{});
  EXPECT_EQ(m.cb.AmountsArray(5), rt::Currency{});
  EXPECT_EQ(m.cb.AmountsArray(6), rt::Currency::FromInt(7));
}

}  // namespace
}  // namespace taxsuite
