#include <gtest/gtest.h>

#include <string>

#include "StageReturn.h"
#include "calc_business/CALCDW.h"
#include "shared/JULDATE2.h"

namespace taxsuite {
namespace {

std::string TextOf(rt::Currency days) {
  return JULDATE2::DaysToText(static_cast<int32_t>(rt::ToInt64(days)));
}

class DueDates : public test::StageReturnTest {};

TEST_F(DueDates, EveryReturnType) {
  struct Case {
    const char *type, *yearEnd;  // class C field 2; blank: 31 December 1995
    const char *answer, *entered;
    int answerField, enteredField;
    const char *due, *extended;
  };
  const Case kCases[] = {
      // 15 March 1996 is a Friday; 15 September a Sunday, moved to the Monday.
      {"C", "", "", "", 99, 181, "031596", "091696"},
      {"S", "", "", "", 90, 131, "031596", "091696"},
      // 15 April and 15 July 1996 are Mondays.
      {"P", "", "", "", 2, 0, "041596", "071596"},
      {"F", "", "", "", 0, 0, "041596", "071596"},
      // A corporation's Form 990-T: 15 May (a Wednesday), extended six months to 15 November (a Friday).
      {"N", "", "", "", 0, 0, "051596", "111596"},
      // Form 5500: the last day of the seventh month (31 July, a Wednesday), extended to 15 October.
      {"B", "", "", "", 0, 0, "073196", "101596"},
      // Fiscal years: 15 December 1995 is a Friday, 15 June 1996 a Saturday (to the Monday).
      {"C", "093095", "", "", 99, 181, "121595", "061796"},
      {"P", "093095", "Y", "", 2, 0, "011596", "041596"},
      {"N", "063095", "", "", 0, 0, "111595", "051596"},
      {"B", "063095", "", "", 0, 0, "013196", "041596"},
      // 30 September 1995 is a Saturday.
      {"B", "022895", "", "", 0, 0, "100295", "121595"},
      // An entered extended date counts when the extension is answered, and moves off a weekend too.
      {"S", "", "Y", "091496", 90, 131, "031596", "091696"},
      {"S", "", "", "100196", 90, 131, "031596", "091696"},
      {"C", "", "Y", "101596", 99, 181, "031596", "101596"},
  };
  for (const Case& c : kCases) {
    Fresh();
    M().cb.ReturnTypeLetter = c.type;
    Set("C2", c.yearEnd);
    if (c.answerField > 0) Set("A" + std::to_string(c.answerField), c.answer);
    if (c.enteredField > 0) Set("C" + std::to_string(c.enteredField), c.entered);
    CALCDW::ComputeDueDate(M());
    const std::string what = std::string(c.type) + " ending \"" + c.yearEnd + "\" answer \"" + c.answer +
                             "\" entered \"" + c.entered + "\"";
    EXPECT_EQ(TextOf(A(CALCDW::kDueDateSlot)), c.due) << what;
    EXPECT_EQ(TextOf(A(CALCDW::kExtendedDueDateSlot)), c.extended) << what;
  }
}

// A block whose amounts end below the date slots still runs; a date goes only where the block has its slot.
TEST_F(DueDates, ABlockWithoutTheDateSlots) {
  struct Case {
    int upper;
    bool due, extended;
  };
  const Case kCases[] = {{1200, false, false}, {4989, false, false}, {4990, true, false}, {4991, true, true}};
  for (const Case& c : kCases) {
    Fresh();
    M().cb.ReturnTypeLetter = "P";
    M().cb.AmountsArray.Dim(0, c.upper);
    CALCDW::ComputeDueDate(M());
    if (c.due) {
      EXPECT_EQ(TextOf(A(CALCDW::kDueDateSlot)), "041596") << c.upper;
    }
    if (c.extended) {
      EXPECT_EQ(TextOf(A(CALCDW::kExtendedDueDateSlot)), "071596") << c.upper;
    }
    EXPECT_EQ(M().cb.AmountsArray.UBound(), c.upper);
  }
}

TEST_F(DueDates, NoneForAnIndividualReturn) {
  M().cb.ReturnTypeLetter = "I";
  A(CALCDW::kDueDateSlot) = rt::Currency::FromInt(7);
  CALCDW::ComputeDueDate(M());
  EXPECT_EQ(A(CALCDW::kDueDateSlot), rt::Currency::FromInt(7));
  EXPECT_EQ(A(CALCDW::kExtendedDueDateSlot), rt::Currency::FromInt(0));
}

}  // namespace
}  // namespace taxsuite
