/*
 * Tests entry fields from the layout file to the key that leaves them, and the calculator with its
 * tape. Field tests feed a key script to a keyboard, call EditField and compare the field's value,
 * the screen row and the returned key. The calculator shows its result only while it runs, so its
 * test records the display at each key wait. Values are compared with their trailing blanks, since
 * a field's text is kept at its full width.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "runtime/Files.h"
#include "runtime/Keyboard.h"
#include "runtime/Screen.h"
#include "toolkit/Calculator.h"
#include "toolkit/FieldEntry.h"

namespace taxsuite::kit {
namespace {

class FieldEntry : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    workA.Dim(0, 1);
    workB.Dim(0, 1);
  }
  // Replaces the keyboard's source, so a test can call it again before each visit to a field. The
  // script must hold a key that ends the field, or the edit would run out of keys.
  void Keys(const std::string& script) {
    keyboard.SetSource(rt::ScriptedKeys::Parse(screen, script, "test keys"));
  }
  // The number says which field is being visited: a second call with the same number can carry on
  // where the last one left off. 0x1B is the attribute a field shows once it has been left.
  rt::Key Edit(EntryField& f, int number = 1, const std::vector<std::string>& choices = {}) {
    return EditField(screen, keyboard, f, number, {0x1B, 0x4F}, choices, {workA, workB});
  }
  static EntryField Field(const std::string& value, const std::string& kind, int width = 5) {
    EntryField f;
    f.row = 5;
    f.col = 10;
    f.width = width;
    f.value = value;
    f.kind = kind;
    return f;
  }

  rt::Screen screen;
  rt::Keyboard keyboard{screen};
  rt::DynArray<std::string> workA, workB;
};

TEST_F(FieldEntry, ReadsTheLayoutFile) {
  // Two header lines, the count of fields, then per field its row, column, width, value, kind and
  // prompt. The file is written as lay.dat and opened as LAY.DAT, so the lookup must ignore case.
  test::WriteFile("lay.dat",
                  "\"title\"\r\n\"columns\"\r\n2\r\n8, 46, 1, \"Y\", \"U\", \"Send them?\"\r\n"
                  "12, 46, 32, \"C:\\FONTS\\*.SFP\", \"\", \"\"\r\n");
  rt::FileTable files;
  const std::vector<EntryField> f = ReadEntryLayout(files, "LAY.DAT");
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].row, 8);
  EXPECT_EQ(f[0].col, 46);
  EXPECT_EQ(f[0].value, "Y");
  EXPECT_EQ(f[0].kind, "U");
  EXPECT_EQ(f[0].prompt, "Send them?");
  EXPECT_EQ(f[1].value, std::string("C:\\FONTS\\*.SFP") + std::string(18, ' '));  // kept 32 wide
  EXPECT_FALSE(files.IsOpen(1));
}

TEST_F(FieldEntry, ABadLayoutFileIsAnErrorNamingTheFileAndField) {
  struct Case {
    std::string bytes;  // empty: no file
    int number;
    std::string detail;
  };
  // A missing file gives 53, one that ends too soon 62, and a field that does not fit the screen
  // 5. Column 70 with width 12 would end at column 81, one past the edge.
  const Case kCases[] = {
      {"", 53, "lay.dat"},
      {"\"t\"\n\"c\"\n2\n1, 1, 5, \"a\", \"\", \"\"\n", 62, "lay.dat: ends before field 2 of 2"},
      {"\"t\"\n", 62, "lay.dat: ends before the second header line"},
      {"\"t\"\n\"c\"\n1\n26, 1, 5, \"a\", \"\", \"\"\n", 5, "lay.dat: field 1 of 1 at row 26"},
      {"\"t\"\n\"c\"\n1\n3, 70, 12, \"a\", \"\", \"\"\n", 5, "lay.dat: field 1 of 1 at row 3, column 70"},
      {"\"t\"\n\"c\"\n1\n3, 7, 0, \"a\", \"\", \"\"\n", 5, "width 0"},
  };
  for (const Case& c : kCases) {
    // Clears away the last case's file, so that empty bytes really mean no file whatever the order
    // of the cases.
    std::filesystem::remove("lay.dat");
    if (!c.bytes.empty()) test::WriteFile("lay.dat", c.bytes);
    rt::FileTable files;
    const std::optional<rt::RuntimeError> e = test::ErrorOf([&] { ReadEntryLayout(files, "lay.dat"); });
    ASSERT_TRUE(e) << c.bytes;
    EXPECT_EQ(e->Number(), c.number) << c.bytes;
    EXPECT_NE(e->Detail().find(c.detail), std::string::npos) << c.bytes << " got: " << e->Detail();
    EXPECT_FALSE(files.IsOpen(1)) << c.bytes;
  }
}

TEST(FieldEntryChoice, CompletesToTheChoiceTheTextNames) {
  const std::vector<std::string> choices = {"NONE      ", "LASERJET  ", "LASER     ", "DOT MATRIX"};
  struct Case {
    std::string typed;
    std::string expected;  // "-": none
  };
  // Case and outer blanks do not count. "laser " equals LASER and so wins although LASERJET stands
  // earlier in the list; empty text begins every choice and takes the first; "DOT MATRIX2" is
  // longer than the choice it resembles and names none.
  const Case kCases[] = {
      {"la", "LASERJET  "},      // the first that begins with it
      {"laser ", "LASER     "},  // an equal one before a longer one
      {"  dot", "DOT MATRIX"},  {"", "NONE      "}, {"INKJET", "-"}, {"DOT MATRIX2", "-"},
  };
  for (const Case& c : kCases) {
    const std::optional<std::string> got = CompleteChoice(c.typed, choices);
    EXPECT_EQ(got.value_or("-"), c.expected) << "typed \"" << c.typed << "\"";
  }
}

TEST_F(FieldEntry, EditsTheTextOfAField) {
  struct Case {
    std::string value;
    std::string kind;
    std::string keys;
    std::string expected;
  };
  // In "End xy" the cursor sits on the fifth cell: x overwrites e, the cursor cannot move on, and
  // y overwrites x, giving abcdy. In "Home Right Left Q" the cursor is back at the start, but a
  // move has been made, so Q replaces one letter and not the whole text.
  const Case kCases[] = {
      {"100", "N", "\"5\" Enter", "5    "},        // the first key at the start replaces the text
      {"100", "N", "Right \"5\" Enter", "150  "},  // after a move it overwrites in place
      {"100", "N", "\"2x.5\" Enter", "2.5  "},     // a number field takes no letters
      {"abc", "U", "End \"de\" Enter", "abcDE"},   // capitals; the cursor stops at the last cell
      {"abcde", "", "End \"xy\" Enter", "abcdy"},
      {"abcde", "", "Right Right Backspace Enter", "acde "},
      {"abcde", "", "Right Del Del Enter", "ade  "},
      {"abcde", "", "F3 \"z\" Enter", "z    "},
      {"abcde", "", "\"zz\" F3 F4 Enter", "abcde"},  // F4 puts back what the field held
      {"abcde", "", "Home Right Left \"Q\" Enter", "Qbcde"},
      {"ab", "", "Right Right Right Right Right Right \"!\" Tab", "ab  !"},
  };
  for (const Case& c : kCases) {
    EntryField f = Field(c.value, c.kind);
    Keys(c.keys);
    Edit(f);
    EXPECT_EQ(f.value, c.expected) << c.value << " + " << c.keys;
    EXPECT_EQ(screen.RowText(5).substr(9, 5), c.expected) << c.value << " + " << c.keys;
    EXPECT_EQ(screen.At(5, 10).attr, 0x1B) << "shown in the normal attribute once left";
  }
}

TEST_F(FieldEntry, ReturnsTheKeyThatEndsTheFieldAndIgnoresOthers) {
  const char* kEnding[] = {"Esc", "Enter", "Tab", "Shift-Tab", "Up",  "Down",
                           "F1",  "F2",    "F5",  "F6",        "F10", "Alt-H"};
  for (const char* name : kEnding) {
    EntryField f = Field("ab", "");
    // Four keys that mean nothing to a field come first. If one of them ended the edit, it would
    // be returned in place of the named key.
    Keys(std::string("PgDn F7 Alt-X Ctrl-A ") + name);
    EXPECT_EQ(Edit(f), *rt::KeyByName(name)) << name;
    EXPECT_EQ(f.value, "ab   ") << name;
  }
}

TEST_F(FieldEntry, AChoiceFieldIsCompletedWhenLeftAndHoldsTheCursorWhileItNamesNone) {
  const std::vector<std::string> choices = {"NONE      ", "LASER     ", "DOT MATRIX"};
  EntryField f = Field("NONE", "C", 10);
  // The refused keys leave "x" in place, so Backspace empties the field, and the "d" is completed
  // to DOT MATRIX when Tab leaves.
  Keys("\"x\" Enter Tab F10 Backspace \"d\" Tab");
  EXPECT_EQ(Edit(f, 1, choices), rt::keys::kTab);  // "x" names none: Enter, Tab and F10 are refused
  EXPECT_EQ(f.value, "DOT MATRIX");

  // Esc and the keys that leave for a moment take the text as typed
  f = Field("NONE", "C", 10);
  Keys("\"x\" Esc");
  EXPECT_EQ(Edit(f, 2, choices), rt::keys::kEsc);
  EXPECT_EQ(f.value, "x         ");
}

TEST_F(FieldEntry, KeepsItsPlaceInAFieldLeftForAMoment) {
  EntryField f = Field("abcde", "");
  // Right and then X leave the cursor on the third cell, which is where the Y of the next visit
  // must land.
  Keys("Right \"X\" F1");
  ASSERT_EQ(Edit(f, 3), rt::keys::kF1);
  EXPECT_EQ(f.value, "aXcde");
  Keys("\"Y\" Enter");  // back in the field: on at the cursor, not a fresh start
  Edit(f, 3);
  EXPECT_EQ(f.value, "aXYde");
  Keys("\"Z\" Enter");  // the Enter ended that visit: this one starts afresh
  Edit(f, 3);
  EXPECT_EQ(f.value, "Z    ");

  EntryField g = Field("12345", "N");
  // The field holds 19345 when Alt-H leaves it. F4 in the next visit must bring back 12345, so the
  // text to restore has to outlive the first call.
  Keys("Right \"9\" Alt-H");
  Edit(g, 4);
  Keys("F4 Enter");  // what the field held before the Alt-H, not at its return
  Edit(g, 4);
  EXPECT_EQ(g.value, "12345");
}

TEST(Calculator, WorksLeftToRightAndKeepsATape) {
  struct Case {
    std::string keys;
    std::string shown;
  };
  // There is no precedence: 9-4*3 is (9-4)*3 = 15. An operator after "=" goes on from the result,
  // so 2+3=*4= gives 5*4 = 20. Backspace turns 12 into 1, and the 5 then makes 15 before 1 is
  // added.
  const Case kCases[] = {
      {"\"12+30=\"", "42"},           {"\"7/2\" Enter", "3.5"}, {"\"9-4*3=\"", "15"},
      {"\"5/0=\"", "Error"},          {"\"2+3=*4=\"", "20"},    {"\"12\" Backspace \"5+1=\"", "16"},
      {"\"8*\" \"C\" \"3+3=\"", "6"},
  };
  for (const Case& c : kCases) {
    rt::Screen screen;
    rt::Keyboard keyboard{screen};
    std::vector<std::string> displays;  // the display row, inside the frame, at each key wait
    // Runs as the calculator waits for each key. The last entry is therefore the display at the
    // wait for Esc, after the whole sum has been worked; an all-blank row is stored as empty text.
    keyboard.AddWaitListener([&] {
      std::string d;
      for (int col = 54; col <= 75; ++col) d += static_cast<char>(screen.At(13, col).ch);
      displays.push_back(
          d.substr(d.find_first_not_of(' ') == std::string::npos ? d.size() : d.find_first_not_of(' ')));
    });
    keyboard.SetSource(rt::ScriptedKeys::Parse(screen, c.keys + " Esc", "keys"));
    rt::DynArray<std::string> tape;
    tape.Dim(0, 44);
    const std::string before = screen.Text();
    Calculator(screen, keyboard, tape, 0x70);
    EXPECT_EQ(displays.back(), c.shown) << c.keys;
    EXPECT_EQ(screen.Text(), before) << "the screen is put back";
  }
}

TEST(Calculator, TheTapeDropsItsOldestLineWhenFull) {
  rt::Screen screen;
  rt::Keyboard keyboard{screen};
  std::string keys;
  for (int i = 1; i <= 4; ++i) keys += "\"" + std::to_string(i) + "=\" ";
  keyboard.SetSource(rt::ScriptedKeys::Parse(screen, keys + "Esc", "keys"));
  rt::DynArray<std::string> tape;
  tape.Dim(0, 4);
  // The full tape would read "1 =", 1, "2 =", 2, "3 =", 3, "4 =", 4. With room for five lines the
  // first three drop off, which leaves the result 2 at index 0.
  Calculator(screen, keyboard, tape, 0x70);
  // each "n=" puts the number and its result: 8 lines into 5
  const std::vector<std::string> expected = {"2", "3 =", "3", "4 =", "4"};
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(tape(i), expected[static_cast<std::size_t>(i)]) << i;
}

}  // namespace
}  // namespace taxsuite::kit
