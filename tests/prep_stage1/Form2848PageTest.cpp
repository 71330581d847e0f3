/*
 * Runs both pages of Form 2848 through three stage programs that share one layout but read it from
 * differently numbered fields. A table holds the field numbers of each program, and the tests loop
 * over it, filling the fields through those numbers and expecting the same lines from each. The
 * representatives answer decides whether a block of lines on each page is filled or emptied, while
 * the lines after that block depend on their own fields.
 */
#include <map>
#include <string>

#include "Stage1Fixture.h"
#include "prep_stage1/C00PREP1.h"
#include "prep_stage1/P00PREP1.h"
#include "prep_stage1/S00PREP1.h"

namespace taxsuite {
namespace {

using test::Field;

// The fields of each program, as its return type numbers them.
struct Program {
  const char* name;
  void (*main)(Machine&);
  int telephone, representatives, firstNumber, firstCheck, line43;
  int page2Checks[4];
  int firstLetter;
};
const Program kPrograms[] = {
    {"P00PREP1", P00PREP1::Main, 522, 128, 527, 134, 129, {96, 130, 131, 132}, 133},
    {"S00PREP1", S00PREP1::Main, 525, 120, 530, 126, 121, {97, 122, 123, 124}, 125},
    {"C00PREP1", C00PREP1::Main, 494, 145, 499, 151, 146, {64, 147, 148, 165}, 150},
};

class Form2848PageTest : public test::Stage1Test {
 protected:
  void Flag(int n, const char* c) { m.cb.ReturnFlags(n) = c; }
  void Lines(int first, int last, const char* text) {
    for (int k = first; k <= last; ++k) m.cb.FormLines(k) = text;
  }
  // Name, address and telephone; the six representative numbers (the third blank) and the four fields
  // between them that the walk skips; the six representative boxes and the two skipped between them.
  void Page1Fields(const Program& p) {
    m.cb.EntryText73(1) = "ALPHA FARMS";
    m.cb.EntryText25(1) = "SPRINGFIELD";
    m.cb.EntryText5(1) = "IL";
    m.cb.EntryText15(1) = "627041234";
    m.cb.EntryText15(p.telephone) = "2015551234";
    // The skipped fields hold 9995550000, which is in no expected line, so a walk that read the
    // wrong field would show up at once.
    const char* const numbers[] = {"3125550101", "3125550102", "9995550000", "9995550000", "",
                                   "3125550104", "9995550000", "9995550000", "3125550105", "3125550106"};
    for (int i = 0; i < 10; ++i) m.cb.EntryText15(p.firstNumber + i) = numbers[i];
    const char* const checks[] = {"Y", "1", "Y", "N", "Y", "Y", " ", "y"};
    for (int i = 0; i < 8; ++i) Flag(p.firstCheck + i, checks[i]);
  }
};

TEST_F(Form2848PageTest, Page1NameAddressAndTheRepresentativesLinesInEachProgram) {
  for (const Program& p : kPrograms) {
    Fresh();
    Page("2848", 1);
    Page1Fields(p);
    m.cb.EntryText73(2) = "C/O J SMITH";
    Flag(p.representatives, "Y");
    Flag(p.line43, "1");
    m.cb.FormLines(20) = "as found";  // the blank number's line
    EXPECT_EQ(Run(p.main), p.name == std::string("S00PREP1") ? "NATFORMS.Exe" : "NATFORMS.exe");
    EXPECT_TRUE(LinesAre({{2, Field("ALPHA FARMS", 73)},
                          {3, Field("C/O J SMITH", 73)},
                          {7, "SPRINGFIELD, IL  62704-1234"},
                          {8, "(201)555-1234"},
                          {12, "(312)555-0101"},
                          {14, "(312)555-0102"},
                          {20, "as found"},
                          {22, "(312)555-0104"},
                          {28, "(312)555-0105"},
                          {30, "(312)555-0106"},
                          {16, "X"},
                          {17, "X"},
                          {25, "X"},
                          {43, "X"}}))
        << p.name;
  }
}

// A "1" is no "Y" for the representatives answer: lines 10 to 33 are emptied, line 43 still comes from
// its own field, and a one-line name goes to line 3.
TEST_F(Form2848PageTest, Page1WithoutRepresentativesEmptiesLines10To33) {
  for (const Program& p : kPrograms) {
    Fresh();
    Page("2848", 1);
    Page1Fields(p);
    Flag(p.representatives, "1");
    Flag(p.line43, "Y");
    Lines(1, 44, "as found");
    m.cb.EntryText15(p.telephone) = "";
    Run(p.main);
    std::map<int, std::string> expected = {
        {1, "as found"}, {2, ""},         {3, Field("ALPHA FARMS", 73)},      {4, "as found"},
        {5, "as found"}, {6, "as found"}, {7, "SPRINGFIELD, IL  62704-1234"}, {8, ""},
        {9, "as found"}, {43, "X"}};
    for (int k = 34; k <= 44; ++k) expected.emplace(k, "as found");
    EXPECT_TRUE(LinesAre(expected)) << p.name;
  }
}

TEST_F(Form2848PageTest, Page2ChecksAndLettersLinesOf11To16OnlyWithRepresentatives) {
  struct Case {
    const char* answer;
    std::map<int, std::string> expected;
  };
  const std::map<int, std::string> kLater = {{17, "as found"}, {18, "as found"}, {19, "as found"},
                                             {20, "as found"}, {21, "c"},        {22, "as found"},
                                             {23, "b"}};
  std::map<int, std::string> withRepresentatives = {{3, "X"},         {4, "X"},         {6, "X"},
                                                    {11, "a"},        {12, "as found"}, {13, "as found"},
                                                    {14, "as found"}, {15, "h"},        {16, "as found"}};
  std::map<int, std::string> without = {{3, "X"}, {4, "X"}, {6, "X"}, {11, ""}, {12, ""},
                                        {13, ""}, {14, ""}, {15, ""}, {16, ""}};
  withRepresentatives.insert(kLater.begin(), kLater.end());
  without.insert(kLater.begin(), kLater.end());
  const Case kCases[] = {{"Y", withRepresentatives}, {"1", without}, {" ", without}};
  for (const Program& p : kPrograms) {
    for (const Case& c : kCases) {
      Fresh();
      Page("2848", 2);
      Flag(p.representatives, c.answer);
      const char* const checks[] = {"Y", "1", "N", "Y"};
      for (int i = 0; i < 4; ++i) Flag(p.page2Checks[i], checks[i]);
      // "A" and "H" give their lower case, a lower-case letter, "I" and a blank leave their lines.
      const char* const letters[] = {"A", "h", "H", "I", " ", "C", "B"};
      for (int i = 0; i < 7; ++i) Flag(p.firstLetter + i, letters[i]);
      Lines(11, 23, "as found");
      Run(p.main);
      EXPECT_TRUE(LinesAre(c.expected)) << p.name << " answer \"" << c.answer << "\"";
    }
  }
}

}  // namespace
}  // namespace taxsuite
