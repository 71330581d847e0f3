/*
 * Checks how supporting statements are printed from list files and from rows held in arrays, by
 * comparing the printed file line by line. The fixture writes the list files and loads them into
 * the Machine; a test then opens the print channel, prints, closes it and reads STMT.PRN back. The
 * item count that the print routines hand back is checked beside the text, since it keeps its old
 * value when nothing prints. The line count and the printed file outlive a single print, so tests
 * that print repeatedly reset both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StatementFixture.h"
#include "shared/POPINP3.h"
#include "shared/POPST3.h"
#include "shared/PRTLIST.h"
#include "shared/SUPPINFO.h"

namespace taxsuite {
namespace {

using test::Blanks;
using test::Padded;
using test::PrintedLines;
using test::SameLines;

class PRTLISTTest : public test::StatementTest {
 protected:
  // List files must be written before POPINP3 runs, so a test that writes its own calls POPINP3
  // again, or POPST3 for a statement set.
  void SetUp() override {
    StatementTest::SetUp();
    // A record is a list number, a description and amounts as text. List 4 is broken up by a
    // record of list 6 and holds a blank item, so printing it must gather its records from both
    // sides and drop the blank one.
    test::WriteListFiles("SAMPLE.OVF", "SAMPLE.LST",
                         {
                             {4, "Meals & entertainment expenses", "1501", "", "", "", ""},
                             {4, "Travel", "250.50", "", "", "", ""},
                             {6, "", "", "", "", "", ""},
                             {4, "", "", "", "", "", ""},  // a blank item
                             {4, "Telephone", "-100", "", "", "", ""},
                             {7, "", "75", "", "", "", ""},  // an amount alone
                             {9, "Cash", "1000", "2500", "", "", ""},
                             {9, "Receivables", "", "300", "", "", ""},
                             {6, "", "", "", "", "", ""},
                         });
    POPINP3::POPINP3(m);
  }
  // PrintList between OpenChannel and CloseChannel, as the stages call it.
  std::vector<std::string> Print(int16_t list, const std::string& kind, int16_t& count) {
    SUPPINFO::OpenChannel(m);
    PRTLIST::PrintList(m, list, "Form 1065, Line 20", "Other Deductions", kind, count);
    // The channel is closed before the file is read, so the comparison sees the finished output.
    SUPPINFO::CloseChannel(m);
    return PrintedLines("STMT.PRN");
  }
  // A form feed and six lines, seven entries in all. The page line comes to 80 columns with a
  // one-digit page number: 21 + 27 + 18 + 7 + 1 + 6.
  std::vector<std::string> Heading(int page) {
    return {"\f",
            Blanks(80),
            Blanks(80),
            Blanks(21) + "Supporting Schedules - 1995" + Blanks(18) + "Page:  " + std::to_string(page) +
                Blanks(6),
            Padded("Company: Alpha Holdings Inc" + Blanks(27) + " EIN: 12-3456789"),
            std::string(80, '*'),
            Blanks(80)};
  }
};

TEST_F(PRTLISTTest, ListStatementWithItemsAndItsTotal) {
  // A starting value of 99 shows that the count is set, not added to.
  int16_t count = 99;
  std::vector<std::string> want = Heading(1);
  for (const std::string& l : std::vector<std::string>{
           Padded("Form 1065, Line 20"),
           Padded("Other Deductions"),
           Blanks(80),
           "Description" + Blanks(63) + "Amount",
           std::string(80, '-'),
           Padded("Meals & entertainment expenses", 74) + "1,501.",
           Padded("Travel", 76) + "251.",  // 250.50 to the whole dollar, half away from zero
           Padded("Telephone", 75) + "-100.",
           Blanks(69) + std::string(11, '-'),
           Padded("TOTAL", 74) + "1,652.",  // 1501 + 250.50 - 100 = 1651.50
           Blanks(69) + std::string(11, '='),
       }) {
    want.push_back(l);
  }
  EXPECT_TRUE(SameLines(want, Print(4, "R", count)));
  EXPECT_EQ(count, 3) << "the blank item is not printed";
  // Six heading lines and eleven of the statement make 17; the form feed is not counted.
  EXPECT_EQ(m.cb.ChannelLineCount(1), 17);
}

// With nothing to print, neither a heading nor a form feed goes out, and the caller's count stays
// at 7. Callers must therefore set the count themselves before the call if they want 0 for an
// empty list.
TEST_F(PRTLISTTest, EmptyListPrintsNothingAndLeavesTheCount) {
  struct Case {
    int16_t list;
    const char* what;
  };
  const Case kCases[] = {{5, "no items"}, {6, "blank items only"}, {150, "the last list, empty"}};
  for (const Case& c : kCases) {
    int16_t count = 7;
    EXPECT_TRUE(Print(c.list, "R", count).empty()) << c.what;
    EXPECT_EQ(count, 7) << c.what;
    EXPECT_EQ(m.cb.ChannelLineCount(1), 0) << c.what;
  }
  std::filesystem::remove("SAMPLE.OVF");
  int16_t count = 7;
  EXPECT_TRUE(Print(4, "R", count).empty()) << "no list file";
  EXPECT_FALSE(std::filesystem::exists("SAMPLE.OVF")) << "a missing list file is not created";
  EXPECT_EQ(count, 7);
}

// The kind picks the two column headings and leaves the layout alone: 48 columns of description
// and two amounts of 16 make 80. A blank amount beside a filled one prints as 0., as for
// Receivables, and each column has its own total.
TEST_F(PRTLISTTest, TwoAmountKindsPrintTheirColumns) {
  struct Case {
    std::string kind, first, second;
  };
  const Case kCases[] = {{"B", "Beginning", "Ending"},
                         {"A", "State", "Everywhere"},
                         {"O", "State", "Everywhere"},
                         {"M", "Regular", "Alt. Minimum"}};
  for (const Case& c : kCases) {
    // Output and line count go back to the start, so that each kind begins on a new first page and
    // the fixed line positions below hold.
    std::filesystem::remove("STMT.PRN");
    m.cb.ChannelLineCount(1) = 0;
    int16_t count = 0;
    std::vector<std::string> lines = Print(9, c.kind, count);
    std::vector<std::string> want = {
        "Description" + Blanks(37) + Blanks(16 - c.first.size()) + c.first + Blanks(16 - c.second.size()) +
            c.second,
        std::string(80, '-'),
        Padded("Cash", 48) + Blanks(10) + "1,000." + Blanks(10) + "2,500.",
        Padded("Receivables", 48) + Blanks(14) + "0." + Blanks(12) + "300.",
        Blanks(48) + Blanks(5) + std::string(11, '-') + Blanks(5) + std::string(11, '-'),
        Padded("TOTAL", 48) + Blanks(10) + "1,000." + Blanks(10) + "2,800.",
        Blanks(48) + Blanks(5) + std::string(11, '=') + Blanks(5) + std::string(11, '='),
    };
    ASSERT_EQ(lines.size(), 17u) << "kind " << c.kind;
    // The ten lines skipped are the form feed, six heading lines, two titles and a blank line.
    EXPECT_TRUE(SameLines(want, std::vector<std::string>(lines.begin() + 10, lines.end())))
        << "kind " << c.kind;
    EXPECT_EQ(count, 2);
  }
}

// An amount that can't be held raises an overflow error whose detail gives file, record, list and
// the text itself, enough for a user to find the entry.
TEST_F(PRTLISTTest, AnAmountTooLargeNamesTheListFileAndRecord) {
  test::WriteListFiles("SAMPLE.OVF", "SAMPLE.LST",
                       {
                           {4, "Rent", "1200", "", "", "", ""},
                           {4, "Typed by hand", "9876", "", "", "", ""},
                       });
  POPINP3::POPINP3(m);
  // the amount typed over in the list file after its index was written
  std::string bytes = test::ReadFile("SAMPLE.OVF");
  // The new text has the same four characters' length as the old, so the record positions in the
  // index still fit the file.
  bytes.replace(bytes.find("9876"), 4, "1E99");
  test::WriteFile("SAMPLE.OVF", bytes);
  int16_t count = 0;
  const auto e = test::ErrorOf([&] { Print(4, "R", count); });
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->Number(), rt::kErrOverflow);
  EXPECT_NE(e->Detail().find("SAMPLE.OVF record 2 (list 4): amount \"1E99\""), std::string::npos)
      << e->Detail();
}

// Applies the same rule as printing: list 4 has four records but counts 3, and list 7 counts 1 for
// an amount without a description.
TEST_F(PRTLISTTest, ListItemCountCountsItemsWithText) {
  struct Case {
    int16_t list, want;
  };
  const Case kCases[] = {{4, 3}, {5, 0}, {6, 0}, {7, 1}, {9, 2}};
  for (const Case& c : kCases) EXPECT_EQ(PRTLIST::ListItemCount(m, c.list), c.want) << "list " << c.list;
}

// List 4 has three items in the main files and one in the NJ files, so a count of 1 shows which
// files were read.
TEST_F(PRTLISTTest, StatementSetListsAreReadFromTheSetsFiles) {
  test::WriteListFiles("SAMPLE.VNJ", "SAMPLE.LNJ", {{4, "State item", "10", "", "", "", ""}});
  m.cb.StatementSet = "NJ";
  POPST3::POPST3(m);
  EXPECT_EQ(PRTLIST::ListItemCount(m, 4), 1);
  int16_t count = 0;
  std::vector<std::string> lines = Print(4, "R", count);
  EXPECT_EQ(count, 1);
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[12], Padded("State item", 77) + "10.");
}

// Rows come from the arrays and then from the lists whose flag is Y. Rows 1, 2 and 4 count and the
// wholly empty row 3 does not, which with list 4's three items makes 6. The 1 in the second amount
// makes row 4 count but is not in the total, as kind R prints one amount.
TEST_F(PRTLISTTest, FixedRowsAndListsInOneStatement) {
  rt::DynArray<std::string> names, flags;
  rt::DynArray<rt::Currency> amounts, amountsB;
  rt::DynArray<int16_t> lists;
  names.Dim(0, 4);
  amounts.Dim(0, 4);
  amountsB.Dim(0, 4);
  names(1) = "Depletion";
  amounts(1) = rt::Currency::FromInt(500);
  names(2) = "Advertising";                // a name counts with amounts of 0
  amountsB(4) = rt::Currency::FromInt(1);  // a second amount alone counts too
  flags.Dim(0, 2);
  lists.Dim(0, 2);
  flags(1) = "Y";
  lists(1) = 4;
  // List 7 holds an amount of 75, which would show in the totals if this N were ignored.
  flags(2) = "N";
  lists(2) = 7;
  struct Case {
    std::string flag, listFlag;
    int16_t want;       // count after the call; 42 = left as it was
    std::string total;  // the TOTAL line's amount, "" when nothing prints
  };
  const Case kCases[] = {
      {"Y", "Y", 6, "2,152."},    // 500 + 0 + 0 + 1651.50 from list 4
      {"  Y", "Y", 6, "2,152."},  // leading blanks of the flag skipped
      {"N", "Y", 3, "1,652."},    // rows not taken, list 4 still is
      {"Y", "N", 3, "500."},     {"N", "N", 42, ""},
  };
  for (const Case& c : kCases) {
    std::filesystem::remove("STMT.PRN");
    m.cb.ChannelLineCount(1) = 0;
    flags(1) = c.listFlag;
    int16_t count = 42;
    SUPPINFO::OpenChannel(m);
    PRTLIST::PrintListCols(m, c.flag, names, amounts, amountsB, flags, lists, "Form 1120, Line 26",
                           "Other Deductions", "R", count);
    SUPPINFO::CloseChannel(m);
    std::vector<std::string> lines = PrintedLines("STMT.PRN");
    std::string what = "flag \"" + c.flag + "\" list flag " + c.listFlag;
    EXPECT_EQ(count, c.want) << what;
    if (c.total.empty()) {
      EXPECT_TRUE(lines.empty()) << what;
    } else {
      // Heading with form feed 7, opening 5, the counted rows, and 3 for the total with its rules.
      ASSERT_EQ(lines.size(), static_cast<std::size_t>(7 + 5 + c.want + 3)) << what;
      EXPECT_EQ(lines[lines.size() - 2], Padded("TOTAL", 80 - c.total.size()) + c.total) << what;
    }
  }
}

// A statement's opening is not split over two pages, and the total never stands on a page without
// an item above it. To keep the second rule the last item moves to the next page early, even when
// it would itself still fit.
TEST_F(PRTLISTTest, StatementKeepsItsOpeningAndItsLastRowWithTheTotal) {
  struct Case {
    int linesBefore;        // counted lines on the page before the statement
    std::string firstOnP2;  // the first line after the second page's heading
  };
  const Case kCases[] = {
      {46, Padded("Telephone", 75) + "-100."},  // the last row would leave no room for the total
      {49, Padded("Form 1065, Line 20")},       // the opening does not fit: all on the next page
  };
  for (const Case& c : kCases) {
    std::filesystem::remove("STMT.PRN");
    SetChannel(1, "STMT.PRN", 80);
    // The page heading already counts as six lines, so 40 more bring the count to 46.
    StartPage(c.linesBefore - 6);
    int16_t count = 0;
    PRTLIST::PrintList(m, 4, "Form 1065, Line 20", "Other Deductions", "R", count);
    SUPPINFO::CloseChannel(m);
    std::vector<std::string> lines = PrintedLines("STMT.PRN");
    std::size_t footer = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].find("Continued on Page 2") != std::string::npos) footer = i;
    }
    ASSERT_GT(footer, 0u) << "before " << c.linesBefore;
    // Index 0 is the form feed, 1 to 57 the counted lines, 58 the blank line and 59 the footer.
    EXPECT_EQ(footer, 1u + 57u + 1u) << "the footer follows line 57 and the blank line";
    ASSERT_GT(lines.size(), footer + 8);
    // After the footer come a form feed and six heading lines, so the page's own text starts eight
    // entries on.
    EXPECT_EQ(lines[footer + 8], c.firstOnP2) << "before " << c.linesBefore;
    EXPECT_EQ(lines.back(), Blanks(69) + std::string(11, '='));
  }
}

}  // namespace
}  // namespace taxsuite
