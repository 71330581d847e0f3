/*
 * Checks how text typed by a user of the common block becomes a value or a member reference, and
 * how members are written back as text. ParseCommonRef splits an expression into member, indexes
 * and field, and ShowCommon looks that reference up in a block and returns pairs of label and
 * value. Refusals are checked by error number and, for lookups, by a piece of the message, since
 * several causes share a number.
 */
#include <gtest/gtest.h>

#include <memory>

#include "runtime/Errors.h"
#include "shared/CommonAccess.h"
#include "standins/STARTER.h"

namespace taxsuite {
namespace {

TEST(CommonAccess, CurrencyTextIsExact) {
  struct Case {
    const char* text;
    int64_t raw;
  };
  // Raw values count ten-thousandths, so 52000.50 is 520005000. The largest amount accepted is
  // exactly INT64_MAX.
  const Case kCases[] = {
      {"0", 0},     {"7369", 73690000}, {"52000.50", 520005000}, {"-42.5", -425000},
      {".5", 5000}, {"+1.0001", 10001}, {"0.1", 1000},           {"922337203685477.5807", INT64_MAX},
      {"-0", 0},
  };
  for (const Case& c : kCases) EXPECT_EQ(ParseCurrencyText(c.text).Raw(), c.raw) << c.text;

  struct Bad {
    const char* text;
    int number;
  };
  // A fifth decimal is refused, not rounded. Well-formed text that is too large gets the overflow
  // number instead: the last digit going from 7 to 8 is enough.
  const Bad kBad[] = {{"", rt::kErrTypeMismatch},
                      {"1.00001", rt::kErrTypeMismatch},
                      {"1,000", rt::kErrTypeMismatch},
                      {"12a", rt::kErrTypeMismatch},
                      {"1.2.3", rt::kErrTypeMismatch},
                      {"-", rt::kErrTypeMismatch},
                      {"\"5\"", rt::kErrTypeMismatch},
                      {"922337203685477.5808", rt::kErrOverflow},
                      {"99999999999999999999999", rt::kErrOverflow}};
  for (const Bad& b : kBad) {
    try {
      ParseCurrencyText(b.text);
      ADD_FAILURE() << b.text << " accepted";
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.Number(), b.number) << b.text << ": " << e.Detail();
    }
  }
}

TEST(CommonAccess, ExpressionsAndShorthand) {
  struct Case {
    const char* text;
    const char* member;
    std::vector<int64_t> index;
    const char* field;
  };
  // A class letter with a number is short for an array element, so D440 becomes EntryText15(440).
  // A leading S selects the second set: SH12 becomes SecondClassH(12).
  const Case kCases[] = {
      {"FilingStatus", "FilingStatus", {}, ""},
      {"AmountsArray(43)", "AmountsArray", {43}, ""},
      {"FormFlags(5, 5, 1)", "FormFlags", {5, 5, 1}, ""},
      {"HeadingVars(-3)", "HeadingVars", {-3}, ""},
      {"D440", "EntryText15", {440}, ""},
      {"A609", "ReturnFlags", {609}, ""},
      {"H1", "EntryText73", {1}, ""},
      {"SA3", "SecondClassA", {3}, ""},
      {"SH12", "SecondClassH", {12}, ""},
      {"DataFileTable(2).RecordLength", "DataFileTable", {2}, "RecordLength"},
      {"PFRM1", "PFRM1", {}, ""},  // no class letter P: left as a name, refused when used
  };
  for (const Case& c : kCases) {
    CommonRef r = ParseCommonRef(c.text);
    EXPECT_EQ(r.member, c.member) << c.text;
    EXPECT_EQ(r.index, c.index) << c.text;
    EXPECT_EQ(r.field, c.field) << c.text;
  }
  // These fail on their form alone, before any block is involved; nine indexes are already too
  // many.
  const char* kMalformed[] = {"",
                              "4D",
                              "AmountsArray(",
                              "AmountsArray()",
                              "AmountsArray(1,)",
                              "AmountsArray(x)",
                              "A(1)(2)",
                              "DataFileTable(2).",
                              "FormFlags(1,2,3,4,5,6,7,8,9)",
                              "D440 extra"};
  for (const char* m : kMalformed) EXPECT_THROW(ParseCommonRef(m), rt::RuntimeError) << m;
}

TEST(CommonAccess, ShowsValuesAsTheRunTimeWritesThem) {
  auto cb = std::make_unique<SharedCommon>();
  // Elements can be assigned only once their array has bounds. HeadingVars stays without any,
  // which cases in both tables below rely on.
  STARTER::DimensionArrays(*cb);
  cb->AmountsArray(43) = rt::Currency::FromRaw(73690000);
  cb->AmountsArray(44) = rt::Currency::FromRaw(-5000);
  cb->FilingStatus = 2;
  cb->ReturnTypeLetter = "P";
  cb->EntryText15(440) = "1500";
  struct Case {
    const char* expr;
    const char* value;
  };
  // Raw -5000 is minus a half and shows without a leading zero. Text is quoted, so the 11 blanks
  // that pad 1500 to 15 characters can be seen. An array named without an index gives its bounds
  // in pairs: FormFlags runs 0 to 9, 0 to 24 and 0 to 1.
  const Case kCases[] = {
      {"AmountsArray(43)", "7369"},   {"AmountsArray(44)", "-.5"},        {"AmountsArray(45)", "0"},
      {"FilingStatus", "2"},          {"ReturnTypeLetter", "\"P\""},      {"D440", "\"1500           \""},
      {"AmountsArray", "dim 0 4999"}, {"HeadingVars", "not dimensioned"}, {"FormFlags", "dim 0 9 0 24 0 1"},
  };
  for (const Case& c : kCases) {
    auto lines = ShowCommon(*cb, ParseCommonRef(c.expr));
    // This stops the test on a wrong count, because the next checks read lines[0].
    ASSERT_EQ(lines.size(), 1u) << c.expr;
    // The label repeats the expression as typed, so D440 is not expanded.
    EXPECT_EQ(lines[0].first, c.expr);
    EXPECT_EQ(lines[0].second, c.value) << c.expr;
  }
  // A record element without a field name is spread over several lines, labelled by field.
  auto record = ShowCommon(*cb, ParseCommonRef("DataFileTable(2)"));
  ASSERT_GE(record.size(), 4u);
  EXPECT_EQ(record[0].first, "DataFileTable(2).Layout");

  struct Bad {
    const char* expr;
    int number;
    const char* says;
  };
  const Bad kBad[] = {
      {"AmountArray(43)", 2, "unknown member \"AmountArray\""},
      {"AmountsArray(5000)", rt::kErrSubscriptOutOfRange, "index 5000 outside 0 to 4999"},
      {"FormFlags(5,5)", rt::kErrSubscriptOutOfRange, "has 3 dimensions"},
      {"HeadingVars(1)", rt::kErrSubscriptOutOfRange, "HeadingVars is not dimensioned"},
      {"FilingStatus(1)", 2, "FilingStatus is not an array"},
      {"AmountsArray(1).Layout", 2, "have no fields"},
      {"DataFileTable(2).Layuot", 2, "no field \"Layuot\""},
      {"PrintCtl(1).StateCode", 2, "needs an index"},
  };
  for (const Bad& b : kBad) {
    try {
      ShowCommon(*cb, ParseCommonRef(b.expr));
      ADD_FAILURE() << b.expr << " shown";
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.Number(), b.number) << b.expr << ": " << e.Detail();
      EXPECT_NE(e.Detail().find(b.says), std::string::npos) << b.expr << ": got " << e.Detail();
    }
  }
}

}  // namespace
}  // namespace taxsuite
