/*
 * Checks the supplemental statement that PRTLISTK writes to K1STMT.TXT, first by calling it
 * directly and then through the printed pages. The direct tests load a partner, run POPINP3, open
 * the statement channel, print, and close the channel before reading the file back as lines. The
 * header value passes from one statement to the next, which keeps the owner block from printing
 * again.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "K1Return.h"
#include "prep_k1/PRTLISTK.h"
#include "runtime/FormatUsing.h"
#include "shared/POPINP3.h"
#include "shared/SUPPINFO.h"

namespace taxsuite {
namespace {

using rt::Currency;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // getline splits at '\n' alone, so a CRLF line end would leave a '\r' in the text that later
    // searches match against.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

int CountContaining(const std::vector<std::string>& lines, const std::string& part) {
  int n = 0;
  // Counts lines, not occurrences: a line that holds the text twice still adds 1.
  for (const auto& l : lines) n += l.find(part) != std::string::npos ? 1 : 0;
  return n;
}

std::string Amount(int64_t whole) {
  // Expected amounts go through a mask too, so padding and digit grouping are part of the match
  // and a shifted column fails.
  return rt::FormatUsing("###########,.", Currency::FromInt(whole));
}

class SupplementTest : public test::K1ReturnTest {};

// Two items of 1,000 and 2,000 at a ratio of .3333: 333 (333.3) and 667 (666.6).
TEST_F(SupplementTest, ItemsAtTheShareAdjustedToTheLineAmount) {
  Start("item 9: \"Royalty pool\" 1000\nitem 9: \"Working interest\" 2000\n");
  LoadPartner(1);
  POPINP3::POPINP3(*m);
  // A value set beforehand shows at the end that printing on the statement channel leaves the
  // caller's channel selected.
  m->cb.CurrentChannel = 5;
  SUPPINFO::OpenChannel(*m);
  int16_t header = 0;
  // The shares 333 + 667 meet 1,000 exactly but exceed 999 by one. header is declared outside the
  // loop so that the second call sees what the first one left.
  for (int64_t lineAmount : {1000, 999}) {
    PRTLISTK::PrintK1Supplement(*m, 9, "Line 7 Schedule K-1 (Form 1065)", "Other Income/Loss",
                                "12 Main Street", "Springfield", header, "Alpha Holdings Inc", "11-1111111",
                                rt::ToCurrency(0.3333), Currency::FromInt(lineAmount));
  }
  SUPPINFO::CloseChannel(*m);
  EXPECT_EQ(header, 13);

  const auto lines = Lines(test::ReadFile("K1STMT.TXT"));
  EXPECT_EQ(CountContaining(lines, "Supplemental Information For Schedule K-1"), 1) << "owner block once";
  EXPECT_EQ(CountContaining(lines, "            Prepared for: Alpha Holdings Inc"), 1);
  // Amounts start 40 columns after the indent of 10: 12 characters + 28 blanks here, 16 + 24 for
  // the second item.
  const std::string item1 = std::string(10, ' ') + "Royalty pool" + std::string(18 + 10, ' ') + Amount(333);
  EXPECT_EQ(CountContaining(lines, item1), 2);
  EXPECT_EQ(CountContaining(lines, "Working interest" + std::string(14 + 10, ' ') + Amount(667)), 2);
  // Only the second statement misses its line amount: 999 - 1,000.
  EXPECT_EQ(CountContaining(lines, "          Adjustment for Rounding/Special Alloc.  " + Amount(-1)), 1);
  EXPECT_EQ(CountContaining(lines, "          Adjustment"), 1);
  EXPECT_EQ(CountContaining(lines, "          TOTAL" + std::string(35, ' ') + Amount(1000)), 1);
  // The total is the line amount, 999, and not the items' sum of 1,000; the adjustment line
  // bridges the two.
  EXPECT_EQ(CountContaining(lines, "          TOTAL" + std::string(35, ' ') + Amount(999)), 1);
  EXPECT_EQ(m->cb.CurrentChannel, 5);
}

TEST_F(SupplementTest, BlankListPrintsNothing) {
  Start("item 9: \"\"\n");
  LoadPartner(1);
  POPINP3::POPINP3(*m);
  m->cb.CurrentChannel = 5;
  SUPPINFO::OpenChannel(*m);
  int16_t header = 0;
  PRTLISTK::PrintK1Supplement(*m, 9, "t1", "t2", "", "", header, "n", "i", rt::ToCurrency(0.5),
                              Currency::FromInt(10));
  // Both calls share header, so an owner block from either would show in the checks below.
  PRTLISTK::PrintK1Supplement(*m, 12, "t1", "t2", "", "", header, "n", "i", rt::ToCurrency(0.5),
                              Currency::FromInt(10));  // a list without items
  SUPPINFO::CloseChannel(*m);
  EXPECT_EQ(header, 0);
  EXPECT_EQ(test::ReadFile("K1STMT.TXT"), "");
}

// Through the stage: K-1 line 7 (slot 44 3,001: the partner's 1,501) on page 1, line 21 (D83 400: 200) on
// page 2, one owner block for both pages.
TEST_F(SupplementTest, StagePrintsTheStatementsOfPages1And2) {
  Start(
      "AmountsArray(44) = 3001\nD83 = \"400\"\n"
      "item 9: \"Royalty pool\" 1000\nitem 9: \"Working interest\" 2000\nitem 25: \"Penalties\" 400\n");
  Page(1, 1);
  EXPECT_EQ(Line(48), "1501");
  // Page 1 leaves the same 13 as the direct calls, and page 2 goes on from it without a second
  // owner block.
  EXPECT_EQ(m->cb.SavedStatementPage, 13);
  Page(2, 1);
  EXPECT_EQ(Line(27), "200");

  const auto lines = Lines(test::ReadFile("K1STMT.TXT"));
  EXPECT_EQ(CountContaining(lines, "Supplemental Information For Schedule K-1"), 1);
  EXPECT_EQ(CountContaining(lines, "          Line 7 Schedule K-1 (Form 1065)"), 1);
  EXPECT_EQ(CountContaining(lines, "          Line 21 Schedule K-1 (Form 1065)"), 1);
  // 500 + 1,000 of 1,501: one dollar of rounding.
  EXPECT_EQ(CountContaining(lines, "Adjustment for Rounding/Special Alloc.  " + Amount(1)), 1);
  EXPECT_EQ(CountContaining(lines, "TOTAL" + std::string(35, ' ') + Amount(1501)), 1);
  EXPECT_EQ(CountContaining(lines, "Penalties" + std::string(21 + 10, ' ') + Amount(200)), 1);
}

}  // namespace
}  // namespace taxsuite
