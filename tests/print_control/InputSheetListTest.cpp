/*
 * Drives the input sheet list with scripted keys and checks the marks it returns, the key that
 * ended it and the screens it drew. A test builds a menu, queues its keys and calls the list once;
 * the list then reads the script until a key ends it, so a script has to close with such a key.
 * The fixture's arrays and settings pass from one call to the next, which some tests rely on and
 * others undo by building the menu again. atWaits holds the screen at each wait for a key, number
 * 0 being the one before the first key. The last tests send a laser header file to a printer port
 * and compare the bytes that arrive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PrintLibFixture.h"
#include "print_control/PROQRV1.h"
#include "runtime/Files.h"

namespace taxsuite::PROQRV1 {
namespace {

constexpr int kListColour = 0x4F;
constexpr int kCurrentColour = 0x1B;
constexpr char kMark = static_cast<char>(251);

// Ends in a blank so that more keys can be appended: 2 times "Up" gives "Up Up ".
std::string Times(const std::string& key, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += key + " ";
  return s;
}

std::string Padded(std::string s) {
  s.resize(kDescriptionWidth, ' ');
  return s;
}

// For failure messages: 7 and 3 show as "{ 7 3 }".
std::string Show(const std::vector<int16_t>& v) {
  std::string s = "{";
  for (int16_t x : v) s += " " + std::to_string(x);
  return s + " }";
}

class InputSheetListTest : public test::PrintLibTest {
 protected:
  void SetUp() override {
    PrintLibTest::SetUp();
    // Only colour 4 differs from the rest, so a cell's attribute alone tells whether it was drawn
    // in that colour.
    settings.colours.fill(kListColour);
    settings.colours[4] = kCurrentColour;
    table.Dim(0, 0);
  }
  // Entries "   Sheet 1" .. "   Sheet n" (a "-" entry where asked), a marks list as long as the menu.
  void Menu(int n, std::vector<int> rules = {}, int capacity = -1) {
    std::vector<std::string> d;
    for (int i = 1; i <= n; ++i) d.push_back("   Sheet " + std::to_string(i));
    // rules holds entry numbers from 1, the vector counts from 0. The list draws such an entry as
    // a line and the cursor keys pass over it.
    for (int r : rules) d[static_cast<std::size_t>(r - 1)] = "-";
    Menu(d, capacity);
  }
  // Entries run from 1; element 0 of the arrays is not filled. A negative capacity gives the marks
  // list one place per entry, a smaller one lets a test fill it up. restart = -1 makes the next
  // call begin at entry 1.
  void Menu(const std::vector<std::string>& d, int capacity = -1) {
    const int n = static_cast<int>(d.size());
    descriptions.Dim(0, n);
    numbers.Dim(0, n);
    for (int i = 1; i <= n; ++i) descriptions(i) = Padded(d[static_cast<std::size_t>(i - 1)]);
    marks.Dim(0, capacity < 0 ? n : capacity);
    count = 0;
    settings.restart = -1;
  }
  int16_t Run(const std::string& script) {
    // The keys are queued first because the call below returns only when one of them ends the
    // list.
    Keys(script);
    // From this cursor position the tests find entry 1 on row 7, with its text from column 5.
    Screen().Locate(6, 3);
    int16_t key = 0;
    InputSheetList(*m, descriptions, table, numbers, marks, count, key, settings);
    return key;
  }
  // Reads the first count places; what lies behind them in the array is no mark.
  std::vector<int16_t> Marks() const {
    std::vector<int16_t> v;
    for (int i = 1; i <= count; ++i) v.push_back(marks(i));
    return v;
  }
  // The entry marked by Enter after the keys: where the keys left the current entry.
  int CurrentAfter(const std::string& keys) {
    // Enter marks the current entry before it moves down, so the mark names the place the keys had
    // reached. The answer is -1 unless exactly one mark results, so the keys must leave none of
    // their own.
    Run(keys + " Enter Esc");
    return count == 1 ? marks(1) : -1;
  }

  rt::DynArray<std::string> descriptions;
  rt::DynArray<InputScreenEntry> table;
  rt::DynArray<int16_t> numbers;
  rt::DynArray<int16_t> marks;
  int16_t count = 0;
  ListSettings settings;
};

TEST_F(InputSheetListTest, MarksKeepTheOrderOfMarking) {
  struct Case {
    const char* name;
    int entries;
    int capacity;
    std::string keys;
    std::vector<int16_t> marks;
  };
  // From entry 1, six Downs reach 7 and Enter marks it and moves to 8; five Ups reach 3, marked,
  // on to 4; five Downs reach 9, marked, on to 10. Seven Ups more come back to 3, where a further
  // Enter takes the mark out.
  const std::string mark739 =
      Times("Down", 6) + "Enter " + Times("Up", 5) + "Enter " + Times("Down", 5) + "Enter ";
  std::vector<int16_t> all40;
  for (int16_t i = 1; i <= 40; ++i) all40.push_back(i);
  // In the full list the third Enter leaves the cursor on 4, two Ups reach 2 and the last Enter
  // unmarks it, so 1 remains. Alt-M gives 1 to 40 in order although entry 2 was marked first.
  const Case kCases[] = {
      {"7, 3 and 9 in that order", 12, -1, mark739, {7, 3, 9}},
      {"a second Enter on 3 takes it out", 12, -1, mark739 + Times("Up", 7) + "Enter", {7, 9}},
      {"Space marks as Enter does", 5, -1, "Space Space", {1, 2}},
      // the third Enter finds the list full, leaves 3 unmarked and still moves down to 4
      {"a full marks list", 5, 2, "Enter Enter Enter Up Up Enter", {1}},
      {"Alt-M marks every entry in order", 40, -1, "Down Enter Alt-M", all40},
      {"Alt-C clears every mark", 40, -1, "Alt-M Alt-C", {}},
  };
  for (const Case& c : kCases) {
    Menu(c.entries, {}, c.capacity);
    const int16_t key = Run(c.keys + " Esc");
    EXPECT_EQ(key, kKeyEsc) << c.name;
    EXPECT_EQ(Marks(), c.marks) << c.name << ": expected " << Show(c.marks) << ", got " << Show(Marks());
    for (int i = 1; i <= c.entries; ++i) {
      // The mark is written into the description while the list runs, so it has to be blank again
      // on return.
      EXPECT_EQ(descriptions(i).substr(0, 3), "   ") << c.name << ": the mark of entry " << i << " stays";
    }
  }
}

TEST_F(InputSheetListTest, TheMarkShowsInTheMarkCellWhileTheListRuns) {
  Menu(3);
  Run("Down Enter Esc");
  // row 7 is entry 1; the text starts at column 5; the mark cell is character 2
  ASSERT_GE(atWaits.size(), 3u);
  // Wait 2 follows Down and Enter, when entry 2 on row 8 has just been marked.
  const std::string row8 = WaitRow(2, 8);
  EXPECT_EQ(row8.substr(4, 10), std::string(" ") + kMark + " Sheet 2") << row8;
  EXPECT_EQ(descriptions(2), Padded("   Sheet 2"));
}

// The two Esc keys in the script close the help box and the calculator. Were either to end the
// list, the call would return the code of Esc and not that of the key under test. Leaving with Esc
// keeps the marks too.
TEST_F(InputSheetListTest, PrintKeysAndEscEndTheList) {
  struct Case {
    const char* key;
    int16_t code;
  };
  const Case kCases[] = {{"F10", kKeyF10}, {"Alt-P", kKeyAltP}, {"Ctrl-P", kKeyCtrlP}, {"Esc", kKeyEsc}};
  for (const Case& c : kCases) {
    Menu(4);
    // F1's help box and F2's calculator are no way out of the list
    const int16_t key = Run(std::string("Enter F1 Esc F2 Esc ") + c.key);
    EXPECT_EQ(key, c.code) << c.key;
    // The calculator's work array is dimensioned, which shows that F2 really ran it.
    EXPECT_TRUE(m->cb.CalculatorWork.IsDimensioned()) << c.key;
    EXPECT_EQ(Marks(), std::vector<int16_t>{1}) << c.key;
  }
}

// With 14 rows in the window, PgDn from entry 3 goes to 3 + 14 = 17 and PgUp from 30 to 30 - 14 =
// 16. Wrapping is for lists that fit: with 5 entries Up leads from 1 to 5, with 30 it stays.
TEST_F(InputSheetListTest, CursorKeys) {
  struct Case {
    const char* name;
    int entries;
    std::vector<int> rules;
    std::string keys;
    int current;
  };
  // 14 entries fit the window (rows 7 to 20)
  const Case kCases[] = {
      {"Up at the first entry wraps when the list fits", 5, {}, "Up", 5},
      {"Down at the last entry wraps when the list fits", 5, {}, "End Down", 1},
      {"Up at the first entry stays when the list does not fit", 30, {}, "Up", 1},
      {"Down at the last entry stays when the list does not fit", 30, {}, "End Down", 30},
      {"PgDn keeps the window row", 30, {}, "Down Down PgDn", 17},
      {"PgDn in the last window goes to the last entry", 30, {}, "PgDn PgDn PgDn", 30},
      {"PgUp in the first window goes to the first entry", 30, {}, "Down Down PgUp", 1},
      {"PgUp keeps the window row", 30, {}, "End PgUp", 16},
      {"Home", 30, {}, "End Home", 1},
      {"Down passes over a rule", 5, {2}, "Down", 3},
      {"Up passes over a rule", 5, {2}, "Down Up", 1},
  };
  for (const Case& c : kCases) {
    Menu(c.entries, c.rules);
    EXPECT_EQ(CurrentAfter(c.keys), c.current) << c.name;
  }
}

// The search starts behind the current entry, ignores case and the leading blanks, and goes on
// from the top at the end: from entry 1, S finds 2, 4, 5 and then 2 again.
TEST_F(InputSheetListTest, LettersFindTheNextDescriptionThatBeginsWithThem) {
  struct Case {
    std::string keys;
    int current;
  };
  const Case kCases[] = {
      {"\"s\"", 2},
      {"\"S\" \"S\"", 4},
      {"\"S\" \"S\" \"S\"", 5},
      {"\"S\" \"S\" \"S\" \"S\"", 2},  // round to the top once
      {"\"4\"", 3},
      {"\"q\"", 1},  // nothing begins with it: the entry stays
      // a marked entry begins with its mark: entry 2 is marked, so S finds 4
      {"Down Enter Home \"S\"", 4},
  };
  for (const Case& c : kCases) {
    Menu({"   Alpha", "   Sch B", "   4562-1", "   Sch D", "   Summary"});
    Run(c.keys + " Enter Esc");
    // back() on an empty vector is undefined, so the test has to stop here if nothing was marked.
    ASSERT_FALSE(Marks().empty()) << c.keys;
    // The last mark is read, as the last case already holds the mark of entry 2 when its search
    // begins.
    EXPECT_EQ(Marks().back(), c.current) << c.keys << ": marks " << Show(Marks());
  }
}

// The first call ends on entry 3 and the next one starts there, since the list sets restart back
// to 0 and keeps its place in settings.
TEST_F(InputSheetListTest, TheListStartsWhereItWasUnlessRestarted) {
  Menu(6);
  Run("Down Down Esc");
  EXPECT_EQ(CurrentAfter(""), 3);
  // The list takes existing marks from the array, not from count, so zeroing the place is enough
  // to remove the mark of entry 3.
  marks(1) = 0;
  settings.restart = -1;
  EXPECT_EQ(CurrentAfter(""), 1);
  EXPECT_EQ(settings.restart, 0);
}

// count stays 0 here; the list finds the two marks in the array and sets count itself.
TEST_F(InputSheetListTest, AnAscendingMarksListIsShownMarkedAgain) {
  Menu(6);
  marks(1) = 2;
  marks(2) = 5;
  Run("Esc");
  EXPECT_EQ(Marks(), (std::vector<int16_t>{2, 5}));
  const std::string row = WaitRow(0, 11);  // entry 5
  // Index 5 is column 6, the second character of the text that starts at column 5.
  EXPECT_EQ(row[5], kMark) << row;
}

// With 17 as the top entry on row 7, the rule at entry 20 falls on row 7 + 3 = 10.
TEST_F(InputSheetListTest, TheWindowScrollsAndDrawsRulesAndTheCurrentRow) {
  Menu(30, {20});
  Run("End Esc");
  ASSERT_EQ(atWaits.size(), 2u);
  // after End the window shows entries 17 to 30 on rows 7 to 20
  EXPECT_EQ(WaitRow(1, 7).substr(4, 12), "   Sheet 17 ");
  EXPECT_EQ(WaitRow(1, 10).substr(4, 48), std::string(48, static_cast<char>(196)));
  EXPECT_EQ(WaitRow(1, 20).substr(4, 12), "   Sheet 30 ");
  const rt::ScreenImage& img = atWaits[1];
  auto attr = [&](int row, int col) {
    // The cells lie row by row, 80 to a row, while rows and columns count from 1.
    return img.cells[static_cast<std::size_t>((row - 1) * 80 + col - 1)].attr;
  };
  EXPECT_EQ(attr(20, 5), kCurrentColour);
  EXPECT_EQ(attr(20, 53), kCurrentColour);  // the width and one more
  EXPECT_EQ(attr(19, 5), kListColour);
}

// Each entry names its label through numbers: entry 2 has label 3, and 0 stands for no label. On
// the panel the colours are the other way round from the list: the current entry's label has
// kListColour and the others kCurrentColour.
TEST_F(InputSheetListTest, ThePanelShowsTheLabelsAndLightsTheCurrentEntrysLabel) {
  // labels 1 and 2 on row 5, label 3 on row 6
  table.Dim(0, 3);
  const struct {
    const char* code;
    int row, col;
  } kLabels[] = {{"1065", 5, 58}, {"SCH K", 5, 66}, {"4562", 6, 58}};
  for (int i = 1; i <= 3; ++i) {
    const auto& l = kLabels[i - 1];
    table(i).SetScreenCode(l.code);
    table(i).SetRow(static_cast<int16_t>(l.row));
    table(i).SetColumn(static_cast<int16_t>(l.col));
    table(i).SetCodeLength(static_cast<int16_t>(std::string(l.code).size()));
  }
  Menu(4);
  numbers(1) = 1;
  numbers(2) = 3;
  numbers(3) = 2;
  numbers(4) = 0;
  Run("Down Esc");
  ASSERT_EQ(atWaits.size(), 2u);
  EXPECT_EQ(WaitRow(0, 5).substr(57, 13), "1065    SCH K");
  EXPECT_EQ(WaitRow(0, 6).substr(57, 4), "4562");
  const auto& img = atWaits[1];  // entry 2, label 3, is current
  auto attr = [&](int row, int col) {
    return img.cells[static_cast<std::size_t>((row - 1) * 80 + col - 1)].attr;
  };
  // The light begins one column before the label, at 57, and ends with its last character at 61;
  // column 62 is unlit again.
  EXPECT_EQ(attr(6, 57), kListColour);
  EXPECT_EQ(attr(6, 61), kListColour);
  EXPECT_EQ(attr(5, 58), kCurrentColour);  // label 1 is no longer lit
  EXPECT_EQ(attr(6, 62), kCurrentColour);
}

// From entry 1 (label 1) both Right and Left reach label 2 and so entry 4, as the row goes round.
// Label 3 stands alone on row 6, so entry 5 stays. From entry 4, Left returns to label 1, and of
// its entries 1 and 3 the test wants 3.
TEST_F(InputSheetListTest, LeftAndRightGoToTheOtherLabelOfThePanelRow) {
  table.Dim(0, 3);
  const int rows[] = {5, 5, 6};
  for (int i = 1; i <= 3; ++i) {
    table(i).SetScreenCode("L" + std::to_string(i));
    table(i).SetRow(static_cast<int16_t>(rows[i - 1]));
    table(i).SetColumn(static_cast<int16_t>(58 + 8 * (i - 1)));
    table(i).SetCodeLength(2);
  }
  struct Case {
    std::string keys;
    int current;
  };
  // entries 1..5 have the labels 1, 3, 1, 2, 3: row 5 holds labels 1 and 2
  const Case kCases[] = {{"Right", 4}, {"Left", 4}, {"End Left", 5}, {"End Up Left", 3}};
  for (const Case& c : kCases) {
    Menu(5);
    const int16_t labels[] = {1, 3, 1, 2, 3};
    for (int i = 1; i <= 5; ++i) numbers(i) = labels[i - 1];
    EXPECT_EQ(CurrentAfter(c.keys), c.current) << c.keys;
  }
}

// The five waits are the list, the box after F1, after "x" and after Enter, and the list again
// after the first Esc. The Enter typed into the box must not mark an entry.
TEST_F(InputSheetListTest, TheHelpBoxWaitsForEscAndPutsTheScreenBack) {
  Menu(3);
  Run("F1 \"x\" Enter Esc Esc");
  ASSERT_EQ(atWaits.size(), 5u);
  EXPECT_TRUE(WaitShows(1, "Entry Help"));
  EXPECT_TRUE(WaitShows(1, "Alt-P/F10..:  Print selected entries"));
  EXPECT_TRUE(WaitShows(2, "Esc: Exit Help"));  // other keys leave it open
  EXPECT_EQ(WaitRow(1, 20).substr(12, 1), std::string(1, static_cast<char>(200)));
  const auto& img = atWaits[1];
  EXPECT_EQ(img.cells[static_cast<std::size_t>(20 * 80 + 63)].attr, 8);  // shadow on row 21, column 64
  EXPECT_FALSE(WaitShows(4, "Entry Help"));
  EXPECT_EQ(WaitRow(4, 7), WaitRow(0, 7));
  EXPECT_TRUE(Marks().empty());
}

// ---- the laser header

class SendHeaderFileTest : public test::PrintLibTest {
 protected:
  // The port is read back from its print file, after Close so that the output is complete. Both
  // strings go in by reference, and the tests check how the call changes them.
  std::string Send(std::string& sheet, std::string& type) {
    rt::FileTable& files = m->rt.Files();
    files.Open(1, "LPT1:BIN", rt::FileMode::kOutput);
    SendHeaderFile(*m, "INPFORM.HP", sheet, type, 1);
    files.Close(1);
    return std::filesystem::exists("PRINTOUT/LPT1.PRN") ? test::ReadFile("PRINTOUT/LPT1.PRN") : "";
  }
};

// The blocks are 128 bytes long, so 300 bytes make two whole ones and a rest of 44. Offsets 10 and
// 40 lie in the first and 130 in the second; 245 to 264 crosses the border at 256, and 270 lies in
// the rest. In a whole block the first holder of each kind is filled.
TEST_F(SendHeaderFileTest, FillsThePlaceholdersOfWholeBlocksOnly) {
  const std::string sheetHolder = "ANY TEXT PLACED HERE";
  const std::string typeHolder = "TAX RETURN TYPE GOES HERE.....";
  std::string file(300, '.');
  file.replace(0, 5, "\x1b&l0O");
  file.replace(10, 20, sheetHolder);
  file.replace(40, 30, typeHolder);
  file.replace(80, 20, sheetHolder);  // a second one in the block stays
  file.replace(130, 30, typeHolder);
  file.replace(245, 20, sheetHolder);  // across the end of the second block
  file.replace(270, 20, sheetHolder);  // in the last, partial block
  test::WriteFile("INPFORM.HP", file);

  std::string sheet = "Schedule A Page 1 and more";
  std::string type = "Partnership Tax Return";
  const std::string out = Send(sheet, type);

  // Values are cut or padded to the 20 and 30 characters of their holders, so the file keeps its
  // length and the bytes behind them stay in place.
  std::string expected = file;
  expected.replace(10, 20, "Schedule A Page 1 an");
  expected.replace(40, 30, "Partnership Tax Return        ");
  expected.replace(130, 30, "Partnership Tax Return        ");
  EXPECT_EQ(out, expected);
  EXPECT_EQ(sheet, "Schedule A Page 1 an");
  EXPECT_EQ(type, "Partnership Tax Return        ");
}

TEST_F(SendHeaderFileTest, AMissingHeaderFileSendsNothing) {
  std::string sheet = "Form 6252";
  std::string type = "X";
  EXPECT_EQ(Send(sheet, type), "");
  // Without a file the sheet name is not padded to 20 characters either.
  EXPECT_EQ(sheet, "Form 6252");
}

}  // namespace
}  // namespace taxsuite::PROQRV1
