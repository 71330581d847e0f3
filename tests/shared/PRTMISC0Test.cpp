/*
 * Checks the building blocks of printed statements and forms: page heading, amount lines, totals,
 * text blocks, form slots and the counting of filled fields. The printing tests share the
 * Machine's channel 1, whose line count decides page breaks, and read the result from STMT.PRN.
 * The slot and counting tests print nothing; they fill arrays in the Machine's common block and
 * look at what the routine changed or returned. The closing test covers the two first-character
 * tests for yes and set fields.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StatementFixture.h"
#include "runtime/Currency.h"
#include "shared/PRTMISC0.h"
#include "shared/PRTMISC3.h"
#include "shared/SUPPINFO.h"

namespace taxsuite {
namespace {

using test::PrintedLines;

class PRTMISC0Test : public test::StatementTest {
 protected:
  // Closes the channel before reading, so a test that goes on printing has to start a page again.
  std::vector<std::string> Printed() {
    SUPPINFO::CloseChannel(m);
    return PrintedLines("STMT.PRN");
  }
};

TEST_F(PRTMISC0Test, HeadingTitleAndNameLineByReturnType) {
  struct Case {
    std::string type, name, number, nameLine;
  };
  const Case kCases[] = {
      {"I", "John & Mary Smith", "123456789",
       "Name: John & Mary Smith" + std::string(34, ' ') + " SSN: 123-45-6789"},
      {"F", "Smith Family Trust", "987654321",
       "Name: Smith Family Trust" + std::string(33, ' ') + " EIN: 98-7654321"},
      {"P", "Alpha Holdings Inc", "123456789",
       "Company: Alpha Holdings Inc" + std::string(27, ' ') + " EIN: 12-3456789"},
      {"C", "Beta Corp", "12-3456789", "Company: Beta Corp" + std::string(36, ' ') + " EIN: 12-3456789"},
  };
  for (const Case& c : kCases) {
    m.cb.ReturnTypeLetter = c.type;
    m.cb.HeadingVars(1) = c.name;
    m.cb.HeadingVars(6) = c.number;
    m.cb.PrintChannelTable(1).SetPageNumber(3);
    SUPPINFO::NewPage(m);
    PRTMISC0::ScheduleHeader(m);
    EXPECT_EQ(m.cb.ChannelLineCount(1), 6);
    std::vector<std::string> lines = Printed();
    ASSERT_GE(lines.size(), 7u);
    // The file may hold the pages of earlier cases, so the heading is taken from the end.
    const std::vector<std::string> head(lines.end() - 6, lines.end());
    EXPECT_EQ(head[0], std::string(80, ' '));
    EXPECT_EQ(head[1], std::string(80, ' '));
    EXPECT_EQ(head[2], std::string(21, ' ') + "Supporting Schedules - 1995" + std::string(18, ' ') +
                           "Page:  3" + std::string(6, ' '));
    EXPECT_EQ(head[3], c.nameLine + std::string(80 - c.nameLine.size(), ' ')) << "type " << c.type;
    EXPECT_EQ(head[3].find(c.type == "I" ? " SSN: " : " EIN: "), c.type == "I" || c.type == "F" ? 57u : 54u);
    EXPECT_EQ(head[4], std::string(80, '*'));
    EXPECT_EQ(head[5], std::string(80, ' '));
  }
}

// The amount is rounded to whole dollars, set to the right and never cut; the trimmed label gets
// the columns left over. At width 12, "99." takes three and leaves nine for "A very lo". Once the
// amount fills the width the label is dropped, and a wider amount runs past the width. A blank
// value prints 0 without the point, an entered 0 prints with it.
TEST_F(PRTMISC0Test, AmountLineMasksForSeveralWidths) {
  struct Case {
    std::string label, value;
    int16_t width;
    std::string want;
  };
  const Case kCases[] = {
      {"Tax", "", 10, "Tax      0"},                  // blank value: mask z#
      {" Tax ", " 0", 10, "Tax     0."},              // one digit: z###,.
      {"Meals", "1500", 20, "Meals         1,500."},  // four digits: z#######,.
      {"Rent", "12345", 20, "Rent         12,345."},  // five digits: z########,.
      {"", "-1500.5", 12, "     -1,501."},            // half away from zero
      {"Sales", "1234.56", 14, "Sales   1,235."},
      {"", "999999999", 15, "   999,999,999."},
      {"Big", "1234567890", 20, "Big   1,234,567,890."},
      {"A very long description here", "99", 12, "A very lo99."},  // the label gives way
      {"Total", " 1234567 ", 11, "T1,234,567."},                   // one column left for the label
      {"Total", "1234567", 10, "1,234,567."},                      // as wide as the line: alone
      {"Total", "1234567", 6, "1,234,567."},                       // wider: alone and whole
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(PRTMISC0::AmountLine(c.label, c.value, c.width), c.want)
        << "label \"" << c.label << "\" value \"" << c.value << "\" width " << c.width;
  }
}

TEST_F(PRTMISC0Test, PrintTotalBreaksAt55NotAt54) {
  struct Case {
    int count;
    bool breaks;
  };
  const Case kCases[] = {{54, false}, {55, true}, {57, true}};
  for (const Case& c : kCases) {
    std::filesystem::remove("STMT.PRN");
    // A case that broke the page left the number at 2, so it is set back for the next one.
    m.cb.PrintChannelTable(1).SetPageNumber(1);
    StartPage(c.count - 6);
    PRTMISC0::PrintTotal(m, rt::Currency::FromInt(-2500));
    std::vector<std::string> lines = Printed();
    std::vector<std::string> rules = {std::string(69, ' ') + std::string(11, '-'),
                                      std::string(73, ' ') + "-2,500.",
                                      std::string(69, ' ') + std::string(11, '=')};
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()), rules) << "count " << c.count;
    std::size_t feeds = 0;
    for (const std::string& l : lines) feeds += l == "\f";
    EXPECT_EQ(feeds, c.breaks ? 2u : 1u) << "count " << c.count;
    // The form feed, the lines before, seven entries for a new page's feed and heading, and the
    // three total lines; a footer would make it one too many.
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(1 + c.count + (c.breaks ? 7 : 0) + 3)) << "no footer";
    EXPECT_EQ(m.cb.PrintChannelTable(1).PageNumber(), c.breaks ? 2 : 1) << "count " << c.count;
    if (c.breaks) {
      // Past the old page come the form feed and two blank lines, then the line with the page
      // number.
      EXPECT_NE(lines[static_cast<std::size_t>(c.count) + 4].find("Page:  2"), std::string::npos);
    }
    // On a new page that is six heading lines and three for the total.
    EXPECT_EQ(m.cb.ChannelLineCount(1), c.breaks ? 9 : c.count + 3);
  }
}

// Printing starts at element 1 and stops at the last element with text, then adds a rule. A lone
// point prints as an empty line, which is how a block keeps a gap on purpose.
TEST_F(PRTMISC0Test, PrintBlockDownToTheLastLineThatIsNotBlank) {
  rt::DynArray<PRTMISC0::BlockLine> block;
  block.Dim(0, 5);
  for (auto& l : block.Elements()) l = "";
  block(0) = "never printed";
  block(1) = "Form 8825 #1";
  block(2) = ".";
  block(3) = "Kind of Property";
  block(5) = std::string(1, '\0');  // NULs are blank
  const std::string rule(80, '-');

  StartPage(0);  // a fresh page: no empty line first
  PRTMISC0::PrintBlock(m, block);
  StartPage(1);  // more than 6 lines: an empty line first
  PRTMISC0::PrintBlock(m, block);
  for (auto& l : block.Elements()) l = "";
  StartPage(4);  // all blank: the rule alone
  PRTMISC0::PrintBlock(m, block);
  std::vector<std::string> lines = Printed();
  // Entries 0 to 6 are the first page's form feed and heading.
  const std::vector<std::string> first(lines.begin() + 7, lines.begin() + 11);
  EXPECT_EQ(first, (std::vector<std::string>{test::Padded("Form 8825 #1"), std::string(80, ' '),
                                             test::Padded("Kind of Property"), rule}));
  // The first page takes 11 entries, and the second has a form feed, six heading lines and one
  // text line, so the block begins at 19.
  const std::vector<std::string> second(lines.begin() + 19, lines.begin() + 24);
  EXPECT_EQ(second, (std::vector<std::string>{std::string(80, ' '), test::Padded("Form 8825 #1"),
                                              std::string(80, ' '), test::Padded("Kind of Property"), rule}));
  EXPECT_EQ(lines.back(), rule);
  // The text line stands directly above the rule: an all-blank block gets no empty line first,
  // although the page has more than six lines.
  EXPECT_EQ(lines[lines.size() - 2], test::Padded("Line 4 of the statement"));
}

// The slot is rewritten in place, and only when it holds a bare number starting with a digit.
// Blanks, a leading blank, a leading letter or hyphens already there leave it as it was, so
// EinSlot does not regroup 123-45-6789.
TEST_F(PRTMISC0Test, SsnAndEinSlotsHyphenateNumbersBeginningWithAnyDigit) {
  struct Case {
    std::string slot, ssn, ein;
  };
  const Case kCases[] = {
      {"123456789", "123-45-6789", "12-3456789"},
      {"987654321", "987-65-4321", "98-7654321"},  // a leading 9 too
      {"012345678", "012-34-5678", "01-2345678"},
      {"123-45-6789", "123-45-6789", "123-45-6789"},
      {"", "", ""},
      {"   ", "   ", "   "},
      {" 123456789", " 123456789", " 123456789"},
      {"A12345678", "A12345678", "A12345678"},
  };
  for (const Case& c : kCases) {
    m.cb.FormLines(7) = c.slot;
    PRTMISC0::SsnSlot(m, 7);
    EXPECT_EQ(m.cb.FormLines(7), c.ssn) << "SSN of \"" << c.slot << "\"";
    // SsnSlot has overwritten the slot, so EinSlot needs the input put back.
    m.cb.FormLines(7) = c.slot;
    PRTMISC0::EinSlot(m, 7);
    EXPECT_EQ(m.cb.FormLines(7), c.ein) << "EIN of \"" << c.slot << "\"";
  }
}

// The two routines differ in their default. CheckYesSlot marks yes for a capital Y and no for the
// other answers here, blank included; CheckNoSlot marks no for N and yes otherwise. A slot number
// of 0 or below means there is no box to mark, so the X is dropped instead of landing in slot 0.
TEST_F(PRTMISC0Test, CheckSlotsMarkOneSlotAndLeaveSlotZeroAlone) {
  struct Case {
    bool yesRoutine;
    std::string answer;
    int16_t yes, no;
    std::string wantYes, wantNo;
  };
  const Case kCases[] = {
      {true, "Y", 10, 11, "X", ""},  {true, "N", 10, 11, "", "X"},  {true, " ", 10, 11, "", "X"},
      {true, "", 10, 11, "", "X"},   {true, "y", 10, 11, "", "X"},  {true, "N", 10, 0, "", ""},
      {false, "N", 10, 11, "", "X"}, {false, "Y", 10, 11, "X", ""}, {false, " ", 10, 11, "X", ""},
      {false, "Y", -1, 11, "", ""},
  };
  for (const Case& c : kCases) {
    // Marks from the case before would otherwise still be there, since the routines add an X.
    for (int i = 0; i <= 20; ++i) m.cb.FormLines(i) = "";
    if (c.yesRoutine) {
      PRTMISC0::CheckYesSlot(m, c.answer, c.yes, c.no);
    } else {
      PRTMISC0::CheckNoSlot(m, c.answer, c.yes, c.no);
    }
    std::string what = std::string(c.yesRoutine ? "CheckYesSlot" : "CheckNoSlot") + " \"" + c.answer + "\"";
    EXPECT_EQ(m.cb.FormLines(10), c.wantYes) << what;
    EXPECT_EQ(m.cb.FormLines(11), c.wantNo) << what;
    EXPECT_EQ(m.cb.FormLines(0), "") << what;
  }
}

// A field counts as filled when its first character is not a blank, so of fields 1 to 5 the third
// is left out and 4 remain. With a flag of -1 the answer must be Y or the count is 0; with a flag
// of 0 the answer is ignored. The class code is matched without regard to case or trailing blanks,
// and an unknown class counts 0.
TEST_F(PRTMISC0Test, CountFilledByClassRangeAndStep) {
  m.cb.EntryText15.Dim(0, 20);
  for (auto& f : m.cb.EntryText15.Elements()) f = "";
  m.cb.SecondClassD.Dim(0, 20);
  for (auto& f : m.cb.SecondClassD.Elements()) f = "";
  m.cb.EntryText15(1) = "100";
  m.cb.EntryText15(2) = "200";
  m.cb.EntryText15(3) = " 30";  // first character a blank
  m.cb.EntryText15(4) = "400";
  m.cb.EntryText15(5) = std::string(1, '\0') + "5";  // a NUL is not a blank
  m.cb.SecondClassD(9) = "Y";
  struct Case {
    int16_t flag;
    std::string answer, code;
    int16_t first, last, step;
    int16_t want, stepAfter;
  };
  const Case kCases[] = {
      {0, "", "D", 1, 5, 1, 4, 1},   {0, "", "D", 5, 1, -2, 2, -2},  // fields 5, 3, 1
      {0, "", "D", 1, 5, 0, 4, 1},   {-1, "Y", "D", 1, 2, 1, 2, 1},  {-1, "N", "D", 1, 5, 1, 0, 1},
      {-1, " ", "D", 1, 5, 1, 0, 1}, {0, "", "sd ", 1, 20, 1, 1, 1}, {0, "", "D", 5, 1, 1, 0, 1},
      {0, "", "X", 1, 5, 1, 0, 1},
  };
  for (const Case& c : kCases) {
    // The step is passed by reference: a step of 0, which would never reach the end, is replaced
    // by 1 in the caller's variable too.
    int16_t step = c.step;
    EXPECT_EQ(PRTMISC0::CountFilled(m, c.flag, c.answer, c.code, c.first, c.last, step), c.want)
        << "flag " << c.flag << " answer \"" << c.answer << "\" class \"" << c.code << "\" " << c.first
        << " to " << c.last << " step " << c.step;
    EXPECT_EQ(step, c.stepAfter);
  }
}

// Both look at the first character and return -1 for true and 0 for false. IsYes takes Y or 1 and
// not a small y; IsSet takes anything but a blank, a 0 or empty text, so N counts as set.
TEST(PRTMISC3Test, FirstCharacterTests) {
  struct Case {
    std::string text;
    int16_t isYes, isSet;
  };
  const Case kCases[] = {{"Y", -1, -1}, {"1", -1, -1}, {"N", 0, -1}, {"y", 0, -1},   {"0", 0, 0},
                         {" Y", 0, 0},  {"", 0, 0},    {"X", 0, -1}, {"Yes", -1, -1}};
  for (const Case& c : kCases) {
    EXPECT_EQ(PRTMISC3::IsYes(c.text), c.isYes) << "IsYes(\"" << c.text << "\")";
    EXPECT_EQ(PRTMISC3::IsSet(c.text), c.isSet) << "IsSet(\"" << c.text << "\")";
  }
}

}  // namespace
}  // namespace taxsuite
