#include <gtest/gtest.h>

#include "DeductionsReturn.h"
#include "calc_individual/ICOMP41.h"

namespace taxsuite {
namespace {

using test::Cents;
using test::Dollars;

using ICOMP41Test = test::DeductionsTest;

// Only code "2" is the 30 percent group; blanks, "3" and any other code go to the 50 percent group.
TEST_F(ICOMP41Test, RowsGoToTheirGroupByCode) {
  A(1412) = Dollars(999);  // the last run's totals do not stay
  A(1413) = Dollars(999);
  const struct {
    int code;
    const char* letter;
    int amount;
    const char* text;
  } rows[] = {
      // first table: codes A427-431, amounts C1170 + 5r
      {427, "2", 1170, "100"},
      {428, " ", 1175, "200"},
      {429, "3", 1180, "300"},
      {430, "2", 1185, "400"},
      {431, "1", 1190, "500"},
      // second table: codes A440 + 2r, amounts C1197 + 6r
      {440, "2", 1197, "1000"},
      {442, " ", 1203, "50.50"},
      {444, "X", 1209, "25"},
      {446, "2", 1215, "7"},
  };
  for (const auto& r : rows) {
    SetA(r.code, r.letter);
    SetC(r.amount, r.text);
  }
  // Fields between the rows are no part of the tables.
  SetA(441, "2");
  SetC(1171, "9999");
  ICOMP41::SplitGiftCarryovers(*m);
  EXPECT_EQ(A(1413), Dollars(100 + 400 + 1000 + 7));
  EXPECT_EQ(A(1412), Cents(20000 + 30000 + 50000 + 5050 + 2500));
}

}  // namespace
}  // namespace taxsuite
