#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "K1Return.h"
#include "StatementLines.h"
#include "prep_k1/P0065K18.h"
#include "prep_k1/P0065K19.h"
#include "runtime/FormatUsing.h"

namespace taxsuite {
namespace {

namespace fs = std::filesystem;

// One property with rents of 1,000 and other expenses of 160 itemised as 100 and 61; more properties of
// rents 10 follow when asked.
class Owner8825Test : public test::K1ReturnTest {
 protected:
  void StartWith(int moreProperties) {
    test::WriteFile(
        "PPROP.LAY",
        "300,11\r\nD,427\r\nD,428\r\nD,439\r\nD,466\r\nA,106\r\nE,11\r\nE,12\r\nD,456\r\nD,457\r\nH,48\r\nH,"
        "49\r\n");
    std::string lines =
        "PrintChannelTable(5).LineWidth = 80\n"
        "DataFileTable(1).Layout = \"PPROP.LAY\"\nDataFileTable(1).Data = \"PARTNERS.P01\"\n"
        "record 1: D427=\"1000\" D439=\"160\" A106=\"Y\" E11=\"Supplies\" D456=\"100\" E12=\"Fees\" "
        "D457=\"61\" "
        "H48=\"Duplex\" H49=\"Springfield\"\n";
    for (int k = 0; k < moreProperties; ++k) lines += "record 1: D427=\"10\" H48=\"Lot\" H49=\"Elm\"\n";
    Start(lines);
  }
  void Run(int page, int16_t partner) {
    LoadPartner(partner);
    m->cb.FormLines.Dim(0, 499);
    m->cb.FormFieldText.Dim(0, 499);
    m->cb.FormPage = page;
    m->cb.SkipPageFlag = 0;
    if (page == 8) P0065K18::FillOwner8825Page(*m);
    if (page == 9) P0065K19::FillOwner8825More(*m);
  }
  std::vector<std::string> StatementLines() { return test::DosLines(test::ReadFile("K1STMT.TXT")); }
  int Count(const std::vector<std::string>& lines, const std::string& start, const std::string& end) {
    return test::CountLines(lines, start, end);
  }
};

TEST_F(Owner8825Test, Page8ShowsThePartnersFiguresAndTheLine15Statement) {
  StartWith(0);
  Page(1, 1);  // writes the scratch file and slots 541 to 546
  m->cb.FormFieldText.Dim(0, 499);
  Run(8, 1);
  // Partner 1 at 50 %: rents 500, other expenses 80; D440 and D441 give 500 and -350.
  EXPECT_EQ(Line(1), "Alpha Holdings Inc");
  EXPECT_EQ(Line(3), "Duplex");
  EXPECT_EQ(Line(4), "Springfield");
  EXPECT_EQ(Line(11), "500");
  EXPECT_EQ(Line(15), "0");
  EXPECT_EQ(Line(63), "See Attached");
  EXPECT_EQ(Line(64), "80");
  EXPECT_EQ(Line(83), "80");
  EXPECT_EQ(Line(87), "500");
  EXPECT_EQ(Line(88), "80");
  EXPECT_EQ(Line(89), "500");
  EXPECT_EQ(Line(90), "-350");
  // Slot 545: 500 - 80 + 500 - 350 = 570; slot 546: 500 - 350 + 840 x .5 = 570, no rounding line.
  EXPECT_EQ(Line(91), "");
  EXPECT_EQ(Line(99), "570");
  EXPECT_EQ(m->cb.FormLines(100), "#1     ");

  // The items at 50 %: 100 -> 50 and 61 -> 31 (30.5 rounded half up) against the partner's 80 (amounts
  // end with the point of their mask).
  const auto lines = StatementLines();
  EXPECT_EQ(Count(lines, "Rental Real Estate Other Expenses, Line 15", ""), 1);
  EXPECT_EQ(Count(lines, "Supplies", " 50."), 1);
  EXPECT_EQ(Count(lines, "Fees", " 31."), 1);
  EXPECT_EQ(Count(lines, "Adjustment for Rounding/Special Alloc.", " -1."), 1);
  EXPECT_EQ(Count(lines, "TOTAL", " 80."), 1);
}

TEST_F(Owner8825Test, Page9OfTheLastPartnerDeletesTheScratchFile) {
  StartWith(4);  // five properties
  Page(1, 3);    // the pass
  ASSERT_TRUE(fs::exists("K18825.$$$"));
  Run(9, 3);
  EXPECT_EQ(m->cb.SkipPageFlag, 0);
  EXPECT_EQ(Line(3), "Lot");  // property 5 in column 1
  // The last partner's rents of property 5: 10 less 5 and 3 of partners 1 and 2.
  EXPECT_EQ(Line(11), "2");
  EXPECT_EQ(Line(87), "Partner #3");
  EXPECT_EQ(m->cb.AmountsArray(387), rt::Currency::FromInt(5));
  EXPECT_FALSE(fs::exists("K18825.$$$"));
}

// A scratch file that cannot be deleted (here: still open) is left for the next pass; page 9 goes on.
TEST_F(Owner8825Test, Page9IgnoresAScratchFileThatCannotBeDeleted) {
  StartWith(4);
  Page(1, 3);
  auto& files = m->rt.Files();
  const int held = files.FreeFile();
  files.Open(held, "K18825.$$$", rt::FileMode::kRandom, 256);
  EXPECT_NO_THROW(Run(9, 3));
  EXPECT_EQ(Line(87), "Partner #3");
  files.Close(held);
  EXPECT_TRUE(fs::exists("K18825.$$$"));
}

// A page 9 that fails still ends the last partner's form set: the scratch file, cut to four records after
// page 1, has no record for property 5, so the page stops with error 62 and the file goes all the same.
TEST_F(Owner8825Test, Page9ThatFailsDeletesTheLastPartnersFile) {
  StartWith(4);
  Page(1, 3);
  fs::resize_file("K18825.$$$", 4 * 256);
  const auto e = test::ErrorOf([&] { Run(9, 3); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Number(), 62);
  EXPECT_NE(std::string(e->what()).find("K18825.$$$"), std::string::npos) << e->what();
  EXPECT_FALSE(fs::exists("K18825.$$$"));
}

// Page 9 ends the form set however it goes: the last partner's file goes with fewer than five properties
// too, and so when the pages are not printed; another partner's stays for its own pages.
TEST_F(Owner8825Test, Page9OfTheLastPartnerDeletesTheFileOnEveryPath) {
  struct Case {
    const char* label;
    int moreProperties;
    const char* notPrinted;
    int16_t partner;
    bool kept;
  };
  const Case kCases[] = {{"one property", 0, " ", 3, false},
                         {"four properties", 3, " ", 3, false},
                         {"not printed", 4, "S", 3, false},
                         {"not the last partner", 0, " ", 2, true}};
  for (const Case& c : kCases) {
    StartWith(c.moreProperties);
    Page(1, c.partner);
    ASSERT_TRUE(fs::exists("K18825.$$$")) << c.label;
    m->cb.FormPrintFlags(177) = c.notPrinted;
    Run(9, c.partner);
    EXPECT_EQ(m->cb.SkipPageFlag, -1) << c.label;
    EXPECT_EQ(fs::exists("K18825.$$$"), c.kept) << c.label;
  }
}

// Ten properties: page 9 shows 5 to 8 and one statement page of properties 9 and 10, labelled to (12).
TEST_F(Owner8825Test, PropertiesFrom9OnGoToAStatementPage) {
  StartWith(9);
  Page(1, 1);
  Run(9, 1);
  const auto lines = StatementLines();
  EXPECT_EQ(Count(lines, "(9) Kind of property:.. Lot", ""), 1);
  EXPECT_EQ(Count(lines, "(10) Kind of property:. Lot", ""), 1);
  EXPECT_EQ(Count(lines, "(11) Kind of property:.", ""), 1);
  // The locations line up with the kinds in column 25.
  EXPECT_EQ(Count(lines, "Location of property:.. Elm", ""), 2);
  EXPECT_EQ(Count(lines, std::string(31, ' ') + "(9)        (10)        (11)        (12)", ""), 1);
  // Rents of 10 at 50 % in both columns; the net is the same, no expenses.
  const std::string five = "    " + rt::FormatUsing("###,###.", rt::Currency::FromInt(5));
  EXPECT_EQ(Count(lines, "Gross Rents              " + five + five, ""), 1);
  EXPECT_EQ(Count(lines, "Total                    " + five + five, ""), 1);
  EXPECT_EQ(lines.back(), "\f");  // the partner's statements end with a form feed
}

}  // namespace
}  // namespace taxsuite
