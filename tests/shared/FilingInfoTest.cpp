/*
 * Checks the filing information that the fiduciary, S corporation and partnership routines put
 * into FilingInfoArray. NewReturn builds a machine whose amounts reveal their slot, a test fills
 * in the dates and answers, and RunFilingInfo picks the routine by the return type. One test
 * covers the year end and due date for many calendars, the other compares the remaining items and
 * the array bounds.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "shared/FCOMP31.h"
#include "shared/Machine.h"
#include "shared/PCOMP10.h"
#include "shared/SCOMP15.h"

namespace taxsuite {
namespace {

using rt::Currency;
using rt::ToCurrency;

template <typename T>
void DimBlank(rt::DynArray<T>& a, int32_t lower, int32_t upper) {
  a.Dim(lower, upper);
  for (T& e : a.Elements()) e = "";  // blank-filled, as a loaded return's fields are
}

// A return of the given type with every amount slot n holding n + 0.25, so each item shows its slot.
std::unique_ptr<Machine> NewReturn(char type, const std::string& taxYear) {
  // The arrays are dimensioned here because the tests write to their elements directly. The
  // quarter is exact both in binary and in four decimals, so the amounts compare without rounding.
  auto m = std::make_unique<Machine>();
  m->cb.ReturnTypeLetter = std::string(1, type);
  m->cb.TaxYearDigits = taxYear;
  m->cb.AmountsArray.Dim(0, 300);
  for (int32_t n = 0; n <= 300; ++n) m->cb.AmountsArray(n) = ToCurrency(n + 0.25);
  DimBlank(m->cb.ReturnFlags, 1, 200);
  DimBlank(m->cb.EntryText7, 1, 200);
  DimBlank(m->cb.EntryText15, 1, 200);
  return m;
}

// Only F and S are named; any other letter, P among them, goes to the partnership routine.
void RunFilingInfo(Machine& m) {
  switch (m.cb.ReturnTypeLetter[0]) {
    case 'F':
      FCOMP31::FiduciaryFilingInfo(m);
      break;
    case 'S':
      SCOMP15::SCorpFilingInfo(m);
      break;
    default:
      PCOMP10::PartnershipFilingInfo(m);
  }
}

// Dates are stored as amounts that count whole days, so differences are day spans: 2450202 -
// 2450096 = 106, the days from 123195 to 041596 with the leap day.
Currency DayItem(int64_t days) {
  return Currency::FromInt(days);
}

TEST(FilingInfo, DueDatesAndYearEnds) {
  struct Case {
    const char* what;
    char type;
    std::string taxYear, yearEndField, extension, enteredDate;
    int64_t yearEnd, due;
  };
  // Built by count because a literal would end at its first NUL; this gives a field of seven real
  // NUL characters.
  const std::string nuls(7, '\0');
  // The due date is the 15th of the fourth month after the year end for P and F, and of the third
  // for S. An extension adds three months for P and six for S, unless S has an entered date. P and
  // S move a weekend date to Monday: 041595 becomes 041795, day 2449838 instead of 2449836, the
  // day F keeps.
  const Case kCases[] = {
      {"P calendar year: 041596, a Monday", 'P', "95", "123195 ", "N", "", 2450096, 2450202},
      {"P extended: 071596, a Monday", 'P', "95", "123195", "Y", "", 2450096, 2450293},
      {"P fiscal year ending 093095: month 13 is January 1996", 'P', "95", "093095", "", "", 2450004,
       2450111},
      {"P fiscal 063095 extended: 011596", 'P', "95", "063095", "Y", "", 2449912, 2450111},
      {"P blank year end: 31 December of the tax year", 'P', "95", "       ", "", "", 2450096, 2450202},
      {"P year end of NUL bytes: the default too", 'P', "95", nuls, "", "", 2450096, 2450202},
      {"P blank year end of 96: 041597", 'P', "96", "", "", "", 2450462, 2450567},
      {"P year end with a leading blank: the default", 'P', "95", " 93095", "", "", 2450096, 2450202},
      {"P 041595 is a Saturday: 041795", 'P', "94", "123194", "", "", 2449731, 2449838},
      {"S calendar year: 031596, a Friday", 'S', "95", "123195", "N", "", 2450096, 2450171},
      {"S extended: 091596 is a Sunday, 091696", 'S', "95", "123195", "Y", "", 2450096, 2450356},
      {"S extended to an entered date", 'S', "95", "123195", "Y", " 081596", 2450096, 2450324},
      {"S entered date on a Saturday: 091696", 'S', "95", "123195", "Y", "091496 ", 2450096, 2450356},
      {"S entered date without the extension answer", 'S', "95", "123195", "N", "081596", 2450096, 2450171},
      {"S lower-case y is no extension", 'S', "95", "123195", "y", "", 2450096, 2450171},
      {"S blank year end of 96: 031597 is a Saturday, 031797", 'S', "96", "       ", "", "", 2450462,
       2450538},
      {"S fiscal 033196: 061596 is a Saturday, 061796", 'S', "96", "033196", "", "", 2450187, 2450265},
      {"F calendar year: 041596, no extension", 'F', "95", "123195", "Y", "", 2450096, 2450202},
      {"F 041595 stays on its Saturday", 'F', "94", "123194", "", "", 2449731, 2449836},
      {"F blank year end: 123195 whatever the tax year", 'F', "96", "       ", "", "", 2450096, 2450202},
      {"F fiscal year ending 093095: 011596", 'F', "95", "093095", "", "", 2450004, 2450111},
  };
  for (const Case& c : kCases) {
    auto m = NewReturn(c.type, c.taxYear);
    m->cb.EntryText7(2) = c.yearEndField;
    // The answer goes into both flags, so one column of the table serves every return type,
    // whichever of the two its routine reads.
    m->cb.ReturnFlags(2) = c.extension;
    m->cb.ReturnFlags(90) = c.extension;
    m->cb.EntryText7(131) = c.enteredDate;
    RunFilingInfo(*m);
    // Item 16 is the year end and item 15 the due date.
    EXPECT_EQ(m->cb.FilingInfoArray(16), DayItem(c.yearEnd)) << c.what;
    EXPECT_EQ(m->cb.FilingInfoArray(15), DayItem(c.due)) << c.what;
  }
}

TEST(FilingInfo, ItemsComeFromTheirSlotsAndTheRestAreZero) {
  struct Case {
    char type;
    int32_t upper;
    std::map<int32_t, double> items;  // item -> expected amount (dates aside)
  };
  // An expected 26.25 means the item was copied from slot 26. Two kinds of item differ: F items 17
  // to 20 are day numbers, for 041596, 061796, 091696 and 011597, and S item 6 is the 1500.50
  // entered as text in field 33.
  const Case kCases[] = {
      {'F',
       21,
       {{2, 26.25},
        {3, 21.25},
        {4, 27.25},
        {5, 40.25},
        {6, 39.25},
        {7, 37.25},
        {8, 162.25},
        {9, 163.25},
        {10, 164.25},
        {11, 165.25},
        {12, 36.25},
        {13, 161.25},
        {14, 38.25},
        {17, 2450202},
        {18, 2450265},
        {19, 2450356},
        {20, 2450477},
        {21, 35.25}}},
      {'S',
       21,
       {{2, 13.25},
        {3, 13.25},
        {4, 16.25},
        {5, 24.25},
        {6, 1500.5},
        {7, 22.25},
        {12, 21.25},
        {13, 17.25},
        {14, 23.25},
        {21, 20.25}}},
      {'P', 20, {{2, 12.25}, {3, 12.25}}},
  };
  for (const Case& c : kCases) {
    auto m = NewReturn(c.type, "95");
    m->cb.EntryText7(2) = "123195";
    m->cb.EntryText15(33) = "  1500.50";
    // The array starts larger than any routine leaves it and full of 99, so a run must set new
    // bounds and must not let old items through.
    m->cb.FilingInfoArray.Dim(0, 40);
    for (Currency& e : m->cb.FilingInfoArray.Elements()) e = Currency::FromInt(99);  // a previous run's items
    RunFilingInfo(*m);
    // The bounds are asserted, not just expected, because the loop below indexes up to c.upper.
    ASSERT_EQ(m->cb.FilingInfoArray.LBound(), 0) << c.type;
    ASSERT_EQ(m->cb.FilingInfoArray.UBound(), c.upper) << c.type;
    for (int32_t item = 0; item <= c.upper; ++item) {
      // Items 15 and 16 are the dates, which depend on the calendar and are checked in the test
      // above.
      if (item == 15 || item == 16) continue;
      auto it = c.items.find(item);
      // An item missing from the map must be zero, so a value in an unexpected item fails too.
      Currency expected = it == c.items.end() ? Currency() : ToCurrency(it->second);
      EXPECT_EQ(m->cb.FilingInfoArray(item), expected) << c.type << " item " << item;
    }
  }
}

}  // namespace
}  // namespace taxsuite
