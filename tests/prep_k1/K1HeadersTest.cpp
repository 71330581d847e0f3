/*
 * Checks the K-1 page headers at two levels: the partner number formatter runs on a bare machine,
 * while the page tests load a return and compare form lines. Some go through the full page; others
 * load a partner, preset the form lines and call one header routine directly, so that untouched
 * lines show.
 */
#include <gtest/gtest.h>

#include <string>

#include "K1Return.h"
#include "prep_k1/K1Headers.h"

namespace taxsuite {
namespace {

TEST(K1HeadersTest, PartnerIdentifyingNumber) {
  struct Case {
    const char* entered;
    const char* expected;
  };
  // Only nine characters with no leading blank gain dashes, giving 11 characters; the other
  // entries come back padded to 15, as 8 digits plus 7 blanks.
  const Case kCases[] = {
      {"123456789", "123-45-6789"},       {"  123456789", "  123456789    "},  // leading blanks: as it stands
      {"123-45-6789", "123-45-6789    "},                                      // already dashed
      {"12345678", "12345678       "},    {"", "               "},
  };
  for (const Case& c : kCases) {
    auto m = std::make_unique<Machine>();
    m->cb.EntryText15.Dim(0, 400);
    m->cb.EntryText15(351) = c.entered;
    EXPECT_EQ(K1Headers::PartnerIdentifyingNumber(m->cb), c.expected) << "entered \"" << c.entered << "\"";
  }
}

class K1PageHeaderTest : public test::K1ReturnTest {};

TEST_F(K1PageHeaderTest, FiscalYearAndEntityType) {
  Start(
      "C1 = \"070195\"\nC2 = \"063096\"\nD2 = \"123456789\"\nF1 = \"Springfield\"\nB1 = \"IL\"\n"
      "D1 = \"62701\"\n");
  Page(1, 3);
  EXPECT_EQ(Line(1), "7/1");
  EXPECT_EQ(Line(2), "6/30");
  // The year comes from the end date C2, 063096, not from the start in 95.
  EXPECT_EQ(Line(3), "96");
  EXPECT_EQ(Line(5), "12-3456789");
  EXPECT_EQ(Line(13), "X");  // limited partner
  EXPECT_EQ(Line(16), "Partnership");
  EXPECT_EQ(Line(11), "Springfield, IL  62701");
}

TEST_F(K1PageHeaderTest, CalendarYearAndUnknownTypeLeaveTheirLines) {
  Start("C1 = \"010195\"\nC2 = \"123195\"\n");
  LoadPartner(1);
  // A marker rather than blanks tells a line left alone from one overwritten with an empty text.
  for (int k : {1, 2, 3, 16}) m->cb.FormLines(k) = "kept";
  m->cb.ReturnFlags(64) = "Z";
  K1Headers::Page1Header(*m);
  for (int k : {1, 2, 3, 16}) EXPECT_EQ(Line(k), "kept") << "FormLines " << k;
}

TEST_F(K1PageHeaderTest, Page2TextLinesFillTheEmptyOddSlots) {
  Start();
  LoadPartner(1);
  auto& cb = m->cb;
  cb.ReturnFlags(69) = "Y";
  cb.ReturnFlags(50) = "Y";
  for (int f = 60; f <= 73; ++f) cb.EntryText73(f) = "line " + std::to_string(f);
  for (int k = 33; k <= 59; ++k) cb.FormLines(k) = "";
  cb.FormLines(35) = "taken";
  K1Headers::Page2TextLines(*m);
  // H70 to H73 first, then H60 to H69 into what is left; slot 35 is passed over; 13 slots for 14 lines.
  EXPECT_EQ(Line(33), "line 70");
  EXPECT_EQ(Line(35), "taken");
  EXPECT_EQ(Line(37), "line 71");
  EXPECT_EQ(Line(41), "line 73");
  EXPECT_EQ(Line(43), "line 60");
  // Nine slots, 43 to 59, take H60 to H68, so H69 is dropped.
  EXPECT_EQ(Line(59), "line 68");
  EXPECT_EQ(cb.FormLines(33).size(), 73u);  // as it stands, blanks included

  // A70 "Y" keeps H60 to H69 off the page.
  for (int k = 33; k <= 59; ++k) cb.FormLines(k) = "";
  cb.ReturnFlags(70) = "Y";
  K1Headers::Page2TextLines(*m);
  EXPECT_EQ(Line(39), "line 73");
  EXPECT_EQ(Line(41), "");
}

}  // namespace
}  // namespace taxsuite
