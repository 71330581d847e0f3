/*
 * Checks text of a fixed byte width given as a template argument. A fresh value is all NUL bytes,
 * while assigning or constructing from a string fills the width with blanks or cuts the excess,
 * and neither a NUL inside the source nor a change of width alters that rule.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/FixedText.h"

namespace taxsuite::rt {
namespace {

TEST(FixedText, FreshTextIsNulBytes) {
  FixedText<5> t;
  EXPECT_EQ(t.Str(), std::string(5, '\0'));
  EXPECT_EQ(FixedText<1>().Str(), std::string(1, '\0'));
}

TEST(FixedText, AssignmentPadsWithBlanksOrCuts) {
  struct Case {
    std::string in;
    std::string want;
  };
  const Case kCases[] = {
      {"AB", "AB   "},
      {"ABCDE", "ABCDE"},
      {"ABCDEFG", "ABCDE"},
      {"", "     "},
      {std::string("A\0B", 3), std::string("A\0B  ", 5)},  // bytes pass as they are
  };
  for (const Case& c : kCases) {
    FixedText<5> t;
    t = c.in;
    EXPECT_EQ(t.Str(), c.want) << "assigned \"" << c.in << "\"";
    EXPECT_EQ(FixedText<5>(c.in).Str(), c.want) << "constructed from \"" << c.in << "\"";
  }
}

TEST(FixedText, AssignsFromItselfAndOtherWidths) {
  FixedText<5> t("ABCDE");
  // The source is a view into t's own bytes, shifted by one, so the copy overlaps its target and
  // "BCDE" has to survive until it has moved.
  t = t.View().substr(1);
  EXPECT_EQ(t, "BCDE ");
  FixedText<3> narrow;
  narrow = t;
  EXPECT_EQ(narrow, "BCD");
  FixedText<8> wide;
  wide = narrow;
  EXPECT_EQ(wide, "BCD     ");
  EXPECT_EQ(std::string(wide), "BCD     ");
  EXPECT_FALSE(wide == "BCD");  // all eight bytes compare
}

}  // namespace
}  // namespace taxsuite::rt
