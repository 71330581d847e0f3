/*
 * Checks how cover lines are centred, first through the centring function alone and then through
 * the whole cover page as three stage programs prepare it. The fixture fills the lines, widths and
 * preparer name, a test changes single fields, and Run executes a program on the shared machine
 * before the lines are compared. A line missing from an expected map counts as empty.
 */
#include <map>
#include <string>

#include "Stage1Fixture.h"
#include "prep_stage1/C00PREP1.h"
#include "prep_stage1/CoverPage.h"
#include "prep_stage1/P00PREP1.h"
#include "prep_stage1/S00PREP1.h"

namespace taxsuite {
namespace {

TEST(CoverPage, CentresInHalfTheFreeWidthHalvesToEven) {
  struct Case {
    const char* text;
    int16_t width;
    const char* expected;
  };
  // Blanks go in front only, so "ABC" in a width of 10 gives 4 + 3 = 7 characters, not 10. A half
  // goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
  const Case kCases[] = {
      {"ABCDE", 10, "  ABCDE"},   // free 5: 2 blanks
      {"ABC", 10, "    ABC"},     // free 7: 4 blanks
      {"  AB  ", 10, "    AB"},   // trimmed first; free 8: 4
      {"", 10, "     "},          // an empty line becomes half the width of blanks
      {"   ", 3, "  "},           // free 3: 2
      {" ABCD ", 4, " ABCD "},    // as long as the field: exactly as it was
      {" ABCDEF", 4, " ABCDEF"},  // longer
      {"A", 0, "A"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(CoverPage::Centred(c.text, c.width), c.expected) << "\"" << c.text << "\" width " << c.width;
  }
}

class CoverPageTest : public test::Stage1Test {
 protected:
  void Lines() {
    Page("CVR", 1);
    const char* const texts[] = {"ALPHA PARTNERS", "U.S. PARTNERSHIP RETURN", "1995", "", "", "", "", ""};
    for (int k = 1; k <= 8; ++k) {
      m.cb.FormLines(k) = texts[k - 1];
      m.cb.FormFieldWidth(k) = 20;
    }
    m.cb.FormFieldWidth(6) = 5;
    m.cb.EntryText32(61) = "PAT PREPARER";
  }
};

TEST_F(CoverPageTest, PreparerLineThenEveryLineCentredInEachProgram) {
  for (void (*stage)(Machine&) : {P00PREP1::Main, S00PREP1::Main, C00PREP1::Main}) {
    Fresh();
    Lines();
    Run(stage);
    EXPECT_TRUE(LinesAre({{1, "   ALPHA PARTNERS"},  // free 6: 3
                          {2, "U.S. PARTNERSHIP RETURN"},
                          {3, "        1995"},  // free 16: 8
                          {4, std::string(10, ' ')},
                          {5, "    PAT PREPARER"},  // free 8: 4
                          {6, "  "},                // width 5: free 5 gives 2
                          {7, std::string(10, ' ')},
                          {8, std::string(10, ' ')}}));
  }
}

TEST_F(CoverPageTest, PreparerOverrideIsTrimmed) {
  Lines();
  m.cb.EntryText32(62) = "  JO FIRM LLC";
  Run(C00PREP1::Main);
  EXPECT_EQ(m.cb.FormLines(5), "    JO FIRM LLC");  // 11 characters: free 9 gives 4.5, to even 4
}

TEST_F(CoverPageTest, NoPreparerOptionClearsLines5To8) {
  Lines();
  m.cb.EntryText32(62) = "JO FIRM LLC";
  m.cb.EntryText32(115) = "Y";
  m.cb.FormLines(7) = "something";
  Run(C00PREP1::Main);
  EXPECT_TRUE(LinesAre({{1, "   ALPHA PARTNERS"},
                        {2, "U.S. PARTNERSHIP RETURN"},
                        {3, "        1995"},
                        {4, std::string(10, ' ')}}));
}

}  // namespace
}  // namespace taxsuite
