/*
 * Checks how CCOMP02::ComputeScheduleD1120 sorts capital sales into short and long term and nets
 * the two. The first test writes a chained record file and its index, so that the sales are found
 * through list 53. The second has no list files and feeds the netting from entry fields and from
 * slots that other forms fill. Both read the results from slots 103 to 114.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StageReturn.h"
#include "calc_business/CCOMP02.h"

namespace taxsuite {
namespace {

using test::Amount;

// Pads with blanks or cuts, so the result is exactly width bytes and the fields after it keep
// their offsets.
std::string Field(const std::string& s, std::size_t width) {
  return (s + std::string(width, ' ')).substr(0, width);
}

// A capital-sale item of list 53 as the data-entry program lays it out.
struct Sale {
  // next holds the record number of the following sale, and "0" ends the chain. The dates are
  // month, day and two-digit year. A term of "L" or "S" outranks the dates; with another value the
  // holding period decides.
  std::string next, description, acquired, sold, price, cost, term;
};

// The fields take 10 + 10 + 1 + 20 + 6 + 6 + 7 + 7 + 1 = 68 bytes, and blanks fill the record to
// 150. The list number is one raw byte at offset 20, not digits.
std::string Bytes(const Sale& s, const std::string& previous) {
  std::string r = Field(s.next, 10) + Field(previous, 10) + std::string(1, static_cast<char>(53)) +
                  Field(s.description, 20) + Field(s.acquired, 6) + Field(s.sold, 6) + Field(s.price, 7) +
                  Field(s.cost, 7) + Field(s.term, 1);
  return r + std::string(150 - r.size(), ' ');
}

class ScheduleD1120 : public test::CorpReturnTest {
 protected:
  // The sales as records 2 onwards (record 1 belongs to another list), chained in order.
  std::string WriteSales(const std::vector<Sale>& sales) {
    std::string bytes = Bytes({"0", "Other list", "", "", "", "", ""}, "0");
    // Replaces the 53 that Bytes wrote, which makes record 1 part of list 54.
    bytes[20] = 54;
    // Sale i is record i + 2, so its predecessor is record i + 1: the second sale (i = 1) is
    // record 3 and points back to 2.
    for (std::size_t i = 0; i < sales.size(); ++i)
      bytes += Bytes(sales[i], i == 0 ? "0" : std::to_string(i + 1));
    test::WriteFile("TEST.OVF", bytes);
    std::string index;
    // The index has one line per list, and the first number is the list's first record. Only list
    // 53 has one, record 2; the others are empty.
    for (int list = 1; list <= 150; ++list) index += list == 53 ? " 2, 0, 0\r\n" : " 0, 0, 0\r\n";
    test::WriteFile("TEST.LST", index);
    return bytes;
  }
};

TEST_F(ScheduleD1120, SalesSortByTermAndHoldingPeriod) {
  const std::string bytes = WriteSales({
      {"3", "LONG BY TERM", "010195", "013195", "5000", "4000", "L"},    // 30 days, but "L": long
      {"4", "YEAR EXACTLY", "010195", "010196", "2000", "2500", " "},    // 365 days: short
      {"5", "YEAR AND A DAY", "010195", "010296", "3000", "1000", " "},  // 366 days: long
      {"6", "SHORT BY TERM", "010190", "123195", "700", "200", "S"},
      {"0", "NO DATE", "", "123195", "100.25", "0", "X"},  // a date blank: short
  });
  // Old amounts in every result slot: a slot that is added to without being cleared first would be
  // 9 too high.
  for (int slot = 103; slot <= 114; ++slot) A(slot) = rt::Currency::FromInt(9);
  CCOMP02::ComputeScheduleD1120(M());

  EXPECT_EQ(A(112), rt::Currency::FromInt(3));
  EXPECT_EQ(A(103), Amount("100.25")) << "-500 + 500 + 100.25";
  EXPECT_EQ(A(113), rt::Currency::FromInt(2));
  EXPECT_EQ(A(106), rt::Currency::FromInt(3000)) << "1,000 + 2,000";
  // With no carryover and no amounts from other forms, the net short-term figure equals the sales
  // alone.
  EXPECT_EQ(A(105), Amount("100.25"));
  EXPECT_EQ(A(109), rt::Currency::FromInt(3000));
  EXPECT_EQ(A(110), Amount("100.25"));
  EXPECT_EQ(A(111), rt::Currency::FromInt(3000));
  EXPECT_EQ(A(114), Amount("3100.25"));
  EXPECT_EQ(test::ReadFile("TEST.OVF"), bytes) << "every record goes back as it was";

  CCOMP02::ComputeScheduleD1120(M());
  EXPECT_EQ(A(112), rt::Currency::FromInt(3)) << "a second run counts afresh";
  EXPECT_EQ(A(114), Amount("3100.25"));
}

TEST_F(ScheduleD1120, NetsTheTwoTerms) {
  struct Case {
    const char* name;
    const char* shortCarry;                           // field 168
    const char* shortOther;                           // field 169, subtracted
    const char* longOther;                            // field 170
    int installmentShort, form4797, installmentLong;  // slots 722, 643, 723
    const char* netShort;
    const char* netLong;
    const char* shortOverLongLoss;
    const char* longOverShortLoss;
    const char* total;
  };
  // Net short is field 168 - field 169 + slot 722; net long is field 170 + slots 643 and 723, so
  // "both gains" gives 2,000 + 500 = 2,500. A loss in one term comes off the gain in the other,
  // down to 0 at the lowest: 5,000 - 2,000 = 3,000. In the rows with a gain of 0.50, that gain
  // comes off the other term too: 1,000 - 0.50 = 999.50.
  const Case kCases[] = {
      {"short gain, long loss", "5000", "", "-2000", 0, 0, 0, "5000", "-2000", "3000", "0", "3000"},
      {"short gain under the long loss", "300", "", "-500", 0, 0, 0, "300", "-500", "0", "0", "0"},
      {"both gains", "", "", "", 1500, 2000, 500, "1500", "2500", "1500", "2500", "4000"},
      {"long gain under 1", "1000", "", "0.50", 0, 0, 0, "1000", "0.5", "999.5", "0.5", "1000"},
      {"long gain, short loss", "", "400", "", 0, 1000, 0, "-400", "1000", "0", "600", "600"},
      {"long gain under the short loss", "", "3000", "1000", 0, 0, 0, "-3000", "1000", "0", "0", "0"},
      {"short gain of 0.50, long gain", "0.50", "", "200", 0, 0, 0, "0.5", "200", "0.5", "199.5", "200"},
  };
  for (const Case& c : kCases) {
    Fresh();
    SetD(168, c.shortCarry);
    SetD(169, c.shortOther);
    SetD(170, c.longOther);
    A(722) = rt::Currency::FromInt(c.installmentShort);
    A(643) = rt::Currency::FromInt(c.form4797);
    A(723) = rt::Currency::FromInt(c.installmentLong);
    CCOMP02::ComputeScheduleD1120(M());
    EXPECT_EQ(A(105), Amount(c.netShort)) << c.name << ": net short-term, got " << A(105).ToDouble();
    EXPECT_EQ(A(109), Amount(c.netLong)) << c.name << ": net long-term, got " << A(109).ToDouble();
    EXPECT_EQ(A(110), Amount(c.shortOverLongLoss)) << c.name << ": line 110, got " << A(110).ToDouble();
    EXPECT_EQ(A(111), Amount(c.longOverShortLoss)) << c.name << ": line 111, got " << A(111).ToDouble();
    EXPECT_EQ(A(114), Amount(c.total)) << c.name << ": line 114, got " << A(114).ToDouble();
    // The three amounts from other forms are also shown unchanged on lines of their own.
    EXPECT_EQ(A(104), rt::Currency::FromInt(c.installmentShort)) << c.name;
    EXPECT_EQ(A(107), rt::Currency::FromInt(c.form4797)) << c.name;
    EXPECT_EQ(A(108), rt::Currency::FromInt(c.installmentLong)) << c.name;
    EXPECT_EQ(A(112) + A(113), rt::Currency::FromInt(0)) << c.name << ": no list file, no sales";
  }
}

}  // namespace
}  // namespace taxsuite
