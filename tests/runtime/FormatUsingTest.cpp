/*
 * Checks the formatting of doubles, currency and text through a mask, mostly by tables of mask,
 * input and exact output. The number is rounded to the decimals of the mask first and measured
 * against its width afterwards, so rounding alone can make a value too wide. CheckDoubles runs the
 * tables of doubles, while currency has its own loop because it starts from a raw integer. Masks
 * that lack the field their value needs must raise an error and give no text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "TestSupport.h"
#include "runtime/Currency.h"
#include "runtime/Errors.h"
#include "runtime/FormatUsing.h"

namespace taxsuite::rt {
namespace {

using test::ErrorNumberOf;

struct Case {
  const char* mask;
  double in;
  const char* want;
};

// N is deduced from the array, so a table can grow without a count to keep in step.
template <std::size_t N>
void CheckDoubles(const Case (&cases)[N]) {
  for (const Case& c : cases) {
    EXPECT_EQ(FormatUsing(c.mask, c.in), c.want) << "FormatUsing(\"" << c.mask << "\", " << c.in << ")";
  }
}

// Commas in a mask ask for grouping and also count as positions: "###,###." is eight wide, so
// -12345.4 becomes "-12,345." and fills it exactly.
TEST(FormatUsing, TheSystemsMasksKeepTheirWidths) {
  const Case kCases[] = {
      {"###########,.", 1234567, "   1,234,567."},
      {"###########,.", 0, "           0."},
      {"###########,.", -1500.5, "      -1,501."},
      {"###########,.", 999999999, " 999,999,999."},
      {"###,###.", 123456, "123,456."},
      {"###,###.", -12345.4, "-12,345."},
      {"###,###.", 0, "      0."},
      {"#,###,###", 1234567, "1,234,567"},
      {"#,###,###", 12, "       12"},
      {"#,###,###", 999.5, "    1,000"},
      {"#######,", 123456, " 123,456"},
      {"#######,", -2.5, "      -3"},
      {"###.##", 50, " 50.00"},
      {"###.##", 12.345, " 12.35"},  // rounded as the 12.345 it shows, not its binary 12.34499...
      {"###.##", 0.004, "  0.00"},
      {"###.##", -0.005, " -0.01"},
      {"###.##", -99.5, "-99.50"},
      {"########, ", 1234567, "1,234,567 "},
      {"#########, ", 1500, "     1,500 "},
      {"####.#### ", 12.5, "  12.5000 "},
      {"###%", 75, " 75%"},
      {"### ", 5, "  5 "},
      {"########", 1371.4999, "    1371"},
      {"z#", 0, " 0"},
      {"z########,.", 15000, "    15,000."},
      {"Total $###,###.", 1500, "Total $  1,500."},
  };
  CheckDoubles(kCases);
  // Guards the table itself: a value that fits yields as many characters as its mask, so a
  // miscounted blank in an expected text fails here under the mask's name.
  for (const Case& c : kCases) EXPECT_EQ(std::string(c.want).size(), std::string(c.mask).size()) << c.mask;
}

TEST(FormatUsing, HalvesRoundAwayFromZero) {
  // Rounding looks at the magnitude and the sign is put back afterwards, so -2.5 gives -3. A
  // result that rounds to zero loses its sign, as -0.4 does.
  const Case kCases[] = {
      {"#", 2.5, "3"},       {"##", -2.5, "-3"},     {"#", 1.5, "2"},       {"#", 0.5, "1"},
      {"#", 0.4, "0"},       {"#", -0.4, "0"},       {".##", 0.125, ".13"}, {"#.##", -0.125, "-.13"},
      {"#.##", 0.5, "0.50"}, {"#.##", -0.5, "-.50"},  // the zero gives way to the sign
  };
  CheckDoubles(kCases);
}

TEST(FormatUsing, AValueTooWideShowsPercentAndTheWholeNumber) {
  // The percent sign stands directly before the number, after any literal text, and no digit is
  // dropped. With "###.##", 999.995 first rounds to 1000.00, which needs seven places where the
  // mask has six.
  const Case kCases[] = {
      {"#", -2.5, "%-3"},  // the minus sign takes a digit position
      {"#", 9.5, "%10"},
      {"###,###.", 1234567, "%1,234,567."},
      {"###,###.", -123456, "%-123,456."},
      {"#######,", 1234567, "%1,234,567"},
      {"#,###,###", -1234567, "%-1,234,567"},
      {"###########,.", 9999999999, "%9,999,999,999."},
      {"###.##", 999.995, "%1000.00"},
      {"###.##", -100, "%-100.00"},
      {"Total ## due", 123, "Total %123 due"},
      {"#", 1e20, "%100000000000000000000"},
  };
  CheckDoubles(kCases);
}

TEST(FormatUsing, CurrencyIsFormattedFromItsExactValue) {
  struct CurrencyCase {
    const char* mask;
    int64_t raw;
    const char* want;
  };
  // A raw value counts ten-thousandths, so 13714999 is 1371.4999 and 25 is 0.0025, which rounds to
  // 0.003. The largest raw value fills fifteen digit positions exactly, and the smallest overflows
  // the same mask only by its minus sign.
  const CurrencyCase kCases[] = {
      {"###########,.", 13714999, "       1,371."},
      {"###########,.", 5000, "           1."},
      {"###########,.", -5000, "          -1."},
      {"#######", -13715000, "  -1372"},
      {"#.###", 25, "0.003"},
      // 1,000,000,000,000.0005 has no exact double; through one it would come out .000.
      {"#############.###", 10000000000000005, "1000000000000.001"},
      {"###############.####", std::numeric_limits<int64_t>::max(), "922337203685477.5807"},
      {"###############.####", std::numeric_limits<int64_t>::min(), "%-922337203685477.5808"},
      {"#,###", std::numeric_limits<int64_t>::max(), "%922,337,203,685,478"},
  };
  for (const CurrencyCase& c : kCases) {
    EXPECT_EQ(FormatUsing(c.mask, Currency::FromRaw(c.raw)), c.want)
        << "FormatUsing(\"" << c.mask << "\", raw " << c.raw << ")";
  }
}

// The field is as wide as its two backslashes plus the blanks between them: ten blanks make twelve
// characters, and two adjacent backslashes make two.
TEST(FormatUsing, TextFieldPadsOrCuts) {
  EXPECT_EQ(FormatUsing("\\          \\", "Equipment"), "Equipment   ");
  EXPECT_EQ(FormatUsing("\\          \\", "Office furniture"), "Office furni");
  EXPECT_EQ(FormatUsing("[\\  \\]", ""), "[    ]");
  EXPECT_EQ(FormatUsing("\\\\", "ABC"), "AB");
}

TEST(FormatUsing, AMaskWithoutItsFieldIsErrorFive) {
  EXPECT_EQ(ErrorNumberOf([] { (void)FormatUsing("abc", 5.0); }), kErrIllegalFunctionCall);
  EXPECT_EQ(ErrorNumberOf([] { (void)FormatUsing("%,.", Currency()); }), kErrIllegalFunctionCall);
  EXPECT_EQ(ErrorNumberOf([] { (void)FormatUsing("###", "text"); }), kErrIllegalFunctionCall);
  // The mask is valid here. The value is at fault, since NaN has no digits to show, hence a
  // different error number.
  EXPECT_EQ(ErrorNumberOf([] { (void)FormatUsing("#", std::nan("")); }), kErrOverflow);
}

}  // namespace
}  // namespace taxsuite::rt
