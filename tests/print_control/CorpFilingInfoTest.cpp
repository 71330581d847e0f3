/*
 * Tests CCOMP20::CorpFilingInfo, which fills FilingInfoArray from a return's amounts and entered
 * texts. NewCorporation builds the input and DimBlank blanks its text arrays; each test then
 * changes what it needs, makes the call and reads the result from the same machine. One test
 * covers the two computed dates, the other the items copied from amount slots.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "print_control/CCOMP20.h"
#include "shared/Machine.h"

namespace taxsuite {
namespace {

using rt::ToCurrency;

template <typename T>
void DimBlank(rt::DynArray<T>& a, int32_t lower, int32_t upper) {
  a.Dim(lower, upper);
  for (T& e : a.Elements()) e = "";
}

// A corporation return whose amount slot n holds n + 0.25, so each item shows the slot it came from.
std::unique_ptr<Machine> NewCorporation() {
  auto m = std::make_unique<Machine>();
  m->cb.ReturnTypeLetter = "C";
  m->cb.TaxYearDigits = "95";
  m->cb.AmountsArray.Dim(0, 300);
  // Both ends are filled, 301 slots. The quarter makes a rounded or cut amount fail the comparison
  // as surely as a wrong slot would.
  for (int32_t n = 0; n <= 300; ++n) m->cb.AmountsArray(n) = ToCurrency(n + 0.25);
  DimBlank(m->cb.ReturnFlags, 1, 200);
  DimBlank(m->cb.EntryText7, 1, 200);
  return m;
}

// The 15th of the third month after the year end is due, six months later with an extension, and a
// weekend moves to Monday. Blank year end: 2450096 + 31 + 29 + 15 = 2450171, with 29 because 1996
// is a leap year.
TEST(CorpFilingInfo, DueDatesAndYearEnds) {
  struct Case {
    const char* what;
    std::string yearEnd, extension, entered;
    int64_t yearEndDays, dueDays;
  };
  // day numbers: 31 December 1995 is 2450096
  const Case kCases[] = {
      {"blank year end: 031596, a Friday", "       ", "", "", 2450096, 2450171},
      {"blank year end extended: 091596 is a Sunday, 091696", "", "Y", "", 2450096, 2450356},
      {"year end 093095: 121595, a Friday", "093095", "N", "", 2450004, 2450080},
      {"093095 extended: 061596 is a Saturday, 061796", "093095 ", "Y", "", 2450004, 2450265},
      {"year end 073195: 101595 is a Sunday, 101695", "073195", "", "", 2449943, 2450020},
      {"entered extended date used as entered", "123195", "Y", "081996 ", 2450096, 2450328},
      {"entered date on a Saturday: 081796 to 081996", "123195", "Yes", "081796", 2450096, 2450328},
      {"entered date on a Sunday: 081896 to 081996", "123195", "Y", "081896", 2450096, 2450328},
      {"entered date without the extension: 031596", "123195", "N", "081996", 2450096, 2450171},
      {"year end with a leading blank: the calendar year", " 93095", "", "", 2450096, 2450171},
  };
  for (const Case& c : kCases) {
    // A new return for each case keeps entries of the case before from leaking in.
    auto m = NewCorporation();
    m->cb.EntryText7(2) = c.yearEnd;
    m->cb.ReturnFlags(99) = c.extension;
    m->cb.EntryText7(181) = c.entered;
    CCOMP20::CorpFilingInfo(*m);
    EXPECT_EQ(m->cb.FilingInfoArray(16), rt::Currency::FromInt(c.yearEndDays)) << c.what;
    EXPECT_EQ(m->cb.FilingInfoArray(15), rt::Currency::FromInt(c.dueDays)) << c.what;
  }
}

TEST(CorpFilingInfo, ItemsComeFromTheirSlots) {
  auto m = NewCorporation();
  // Wrong bounds and a leftover 7 are planted first, so the checks below can tell a new
  // dimensioning from a reused array.
  m->cb.FilingInfoArray.Dim(0, 40);
  m->cb.FilingInfoArray(0) = rt::Currency::FromInt(7);
  CCOMP20::CorpFilingInfo(*m);
  EXPECT_EQ(m->cb.FilingInfoArray.LBound(), 0);
  EXPECT_EQ(m->cb.FilingInfoArray.UBound(), 21);
  // Items 15 and 16 are left out because they hold the computed dates, not a slot's amount.
  const std::pair<int, int> kItemSlot[] = {{1, 66},   {2, 20},   {3, 17},   {4, 21},  {5, 31},
                                           {6, 30},   {7, 28},   {8, 143},  {9, 144}, {10, 145},
                                           {11, 146}, {12, 27},  {13, 151}, {14, 29}, {17, 147},
                                           {18, 148}, {19, 149}, {20, 150}, {21, 26}};
  for (const auto& [item, slot] : kItemSlot)
    EXPECT_EQ(m->cb.FilingInfoArray(item), ToCurrency(slot + 0.25)) << "item " << item;
  // dimensioned afresh: item 0 is not set
  EXPECT_EQ(m->cb.FilingInfoArray(0), rt::Currency::FromInt(0));
}

}  // namespace
}  // namespace taxsuite
