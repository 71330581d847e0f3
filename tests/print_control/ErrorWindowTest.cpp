/*
 * Tests the error window of ERRDISP and the short waits of SOUNDIT, ERRWAIT and WAIT4KEY against a
 * scripted keyboard, a fake clock and a recorded sound. A test queues its keys first, because the
 * call under test does not return until a key or the clock ends its wait. The window is gone by
 * then, so its text is read from the screens kept in atWaits at each key wait, while the live
 * screen shows what was restored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PrintLibFixture.h"
#include "print_control/ERRDISP.h"
#include "print_control/ERRWAIT.h"
#include "print_control/SOUNDIT.h"
#include "print_control/WAIT4KEY.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::PrintLibTest;

// The window's text rows on the screen: window row r is screen row 7 + r, window column c is column 17 + c.
constexpr int kRow2 = 9, kRow4 = 11, kRow5 = 12, kRow6 = 13;

class ShowErrorTest : public PrintLibTest {
 protected:
  // The given texts go to elements 1 and up and element 0 stays empty, so at most four fit the
  // bounds 0 to 4. The choice starts at -7, which no case expects, so a call that leaves it unset
  // is noticed. The attribute goes through the member because ShowError may write to it.
  int16_t Show(int number, int line, std::vector<std::string> given, const std::string& id = "FRM",
               int16_t attr = 0x70) {
    rt::DynArray<std::string> lines;
    lines.Dim(0, 4);
    for (std::size_t i = 0; i < given.size(); ++i) lines(static_cast<int>(i) + 1) = given[i];
    int16_t choice = -7;
    attribute = attr;
    ERRDISP::ShowError(*m, {number, line}, lines, id, choice, attribute);
    return choice;
  }
  // Holds the attribute as ShowError left it, for a test to read after Show returns.
  int16_t attribute = 0;
};

TEST_F(ShowErrorTest, PrinterErrorWithEmptyLinesShowsTheSystemsRows) {
  Keys("Enter");
  Show(25, 0, {});
  ASSERT_EQ(atWaits.size(), 1u);
  // centred in the 48 columns: (48 - n) / 2 to the nearest, halves to even, from column 17
  struct Case {
    int row;
    std::string text;
    int column;
  };
  const Case kCases[] = {{kRow2, "A PRINTER ERROR has been detected", 17 + 8},  // 7.5 -> 8
                         {kRow4, "Device fault", 17 + 18},
                         {kRow6, "Program: FRM", 17 + 18},
                         {16, "Press \"ENTER\" to retry, or", 17 + 11},
                         {17, "\"Esc\" to exit.", 17 + 17}};
  for (const Case& c : kCases) {
    // WaitRow gives the row as a string counted from 0, hence the column less one in the
    // comparison.
    const std::string row = WaitRow(0, c.row);
    EXPECT_EQ(row.find(c.text), static_cast<std::size_t>(c.column - 1))
        << "row " << c.row << " expected \"" << c.text << "\" at column " << c.column << ", got: " << row;
  }
  // no line number: the fifth row is blank inside the frame
  EXPECT_EQ(Cells(kRow5, 17, 48), std::string(48, ' '));
  // the screen and the cursor come back
  EXPECT_EQ(Screen().Text(), std::string(25, '\n'));
  EXPECT_TRUE(Screen().CursorState().visible);
}

TEST_F(ShowErrorTest, RowsByErrorNumber) {
  struct Case {
    int number;
    int line;
    std::vector<std::string> given;
    std::string id;
    std::string row2, row4, row5, row6;
  };
  const Case kCases[] = {
      {53,
       0,
       {"  Cannot find the forms list  "},
       "FRM",
       "Cannot find the forms list",
       "File not found",
       "",
       "Program: FRM"},
      {5, 0, {}, "", "An ERROR has been detected", "Illegal function call", "", ""},
      {78, 0, {}, " PROQRV ", "An ERROR has been detected", "****", "", "Program: PROQRV"},
      {57,
       120,
       {"", "", "", "mine"},
       "X",
       "A PRINTER ERROR has been detected",
       "Device I/O error",
       "Line: " + rt::Str(120),
       "mine"},
      {62,
       0,
       {"", "Input past end of the list"},
       "X",
       "An ERROR has been detected",
       "Input past end of the list",
       "",
       "Program: X"},
      // no error: the caller's lines alone
      {0, 0, {"one", "", "three"}, "FRM", "one", "", "three", ""},
      {-3, 9, {}, "FRM", "", "", "", ""},
  };
  for (const Case& c : kCases) {
    // Screens of the case before must go, or the count of one and the index 0 below would refer to
    // the wrong window.
    atWaits.clear();
    Keys("Esc");
    Show(c.number, c.line, c.given, c.id);
    ASSERT_EQ(atWaits.size(), 1u);
    const std::pair<int, std::string> rows[] = {
        {kRow2, c.row2}, {kRow4, c.row4}, {kRow5, c.row5}, {kRow6, c.row6}};
    for (const auto& [row, want] : rows) {
      const std::string got = WaitRow(0, row);
      // the 48 columns inside the frame
      const std::string inside = got.substr(16, 48);
      // A blank row gives npos here and must be taken as empty before substr, which throws on a
      // start past the end.
      const std::size_t a = inside.find_first_not_of(' ');
      const std::string shown =
          a == std::string::npos ? "" : inside.substr(a, inside.find_last_not_of(' ') - a + 1);
      EXPECT_EQ(shown, want) << "error " << c.number << " row " << row;
    }
  }
}

// Enter gives 0, Esc 1, R in either case 2 and a small c 3. A capital C is not accepted: in "Cx"
// F1 Enter the window waits four times, passing over C, x and F1 before Enter closes it with 0.
TEST_F(ShowErrorTest, OnlyTheFiveKeysCloseTheWindow) {
  struct Case {
    const char* keys;
    int16_t choice;
    std::size_t waits;
  };
  const Case kCases[] = {{"Enter", 0, 1},      {"Esc", 1, 1},           {"\"R\"", 2, 1},
                         {"\"r\"", 2, 1},      {"\"c\"", 3, 1},         {"\"Cx\" F1 Enter", 0, 4},
                         {"\"Cy\" Esc", 1, 3}, {"Alt-Q F9 \"c\"", 3, 3}};
  for (const Case& c : kCases) {
    atWaits.clear();
    Keys(c.keys);
    EXPECT_EQ(Show(24, 0, {}), c.choice) << c.keys;
    EXPECT_EQ(atWaits.size(), c.waits) << c.keys;
  }
}

TEST_F(ShowErrorTest, AttributeZeroBecomes112InTheCallersVariable) {
  Keys("Enter");
  Show(25, 0, {}, "FRM", 0);
  EXPECT_EQ(attribute, 112);
  // The "when" condition holds Enter back until the window's text is on the screen.
  Keys("when \"Device fault\" Enter");
  // the window's cells in the caller's attribute, drawn before the key wait
  int16_t attr = 0;
  rt::DynArray<std::string> lines;
  lines.Dim(0, 4);
  int16_t choice = 9;
  std::vector<int> seen;
  // Cell (11, 40) lies inside "Device fault", which starts at column 35 and is 12 characters long,
  // so the sample is taken from a written cell. It must be taken during the wait, as the window is
  // removed before the call returns.
  m->rt.Keyboard().AddWaitListener([&] { seen.push_back(Screen().At(kRow4, 40).attr); });
  ERRDISP::ShowError(*m, {25, 0}, lines, "FRM", choice, attr);
  EXPECT_EQ(attr, 112);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], 112);
  EXPECT_EQ(choice, 0);
}

TEST_F(ShowErrorTest, ScreenAndHiddenCursorComeBack) {
  // The text lies under the window and has its own attribute, so comparing cells shows that
  // colours come back as well as characters. The cursor is hidden first because a window that
  // simply turned it on at the end would pass the other tests.
  Screen().WriteAt(10, 20, "under the window", 0x1E);
  Screen().SetCursorVisible(false);
  const rt::ScreenImage before = Screen().Save();
  Keys("Esc");
  Show(53, 0, {});
  EXPECT_EQ(Screen().Save().cells, before.cells);
  EXPECT_FALSE(Screen().CursorState().visible);
}

// The array has no bounds at all here, so reading any element without a check would fail before
// the window is drawn.
TEST_F(ShowErrorTest, ShortOrUndimensionedArrayCountsAsEmpty) {
  rt::DynArray<std::string> none;
  int16_t choice = 5, attr = 0;
  Keys("Enter");
  ERRDISP::ShowError(*m, {25, 0}, none, "FRM", choice, attr);
  EXPECT_EQ(choice, 0);
  ASSERT_EQ(atWaits.size(), 1u);
  EXPECT_TRUE(WaitShows(0, "Device fault"));
}

// Numbers just outside the table, 0 and 78, give four asterisks instead of an error. The window
// shows the same text for 78.
TEST(ErrorTable, TextsOfTheWindow) {
  const std::pair<int, std::string> kCases[] = {{1, "Next Without For"},
                                                {7, "Out Of Memory"},
                                                {27, "Out of Paper"},
                                                {35, "Unprintable Error"},
                                                {39, "CASE ELSE expected"},
                                                {61, "Disk Full"},
                                                {62, "Input past end of File"},
                                                {69, "Communication buffer overflow"},
                                                {77, "Deadlock"},
                                                {0, "****"},
                                                {78, "****"}};
  for (const auto& [n, text] : kCases) EXPECT_EQ(ERRDISP::ErrorTableText(n), text) << n;
}

class WaitsTest : public PrintLibTest {};

// Kind 0 sounds like kind 2, so only kind 1 gives the 1000 tone.
TEST_F(WaitsTest, BeepKinds) {
  SOUNDIT::Beep(*m, 1);
  SOUNDIT::Beep(*m, 2);
  SOUNDIT::Beep(*m, 0);
  const std::vector<rt::RecordingSound::Event> want = {{1000, 1, false}, {500, 2, false}, {500, 2, false}};
  EXPECT_EQ(sound_->Events(), want);
}

TEST_F(WaitsTest, TimedMessageRunsOutWithoutAKey) {
  // A value left over from before must be emptied, or the caller would take it for a key pressed
  // during the message.
  std::string key = "stale";
  // started 0.5 s into 9:00:00: the wait lasts while the time has not passed 9:00:03
  ERRWAIT::TimedMessage(*m, " No Font Files Found - Check Path ", 24, key, 3);
  EXPECT_EQ(key, "");
  // The limit counts from the whole second: from 9:00:00.5 to 9:00:03 is 2.5 seconds, not 3. The
  // upper bound leaves room for the last pause between two looks at the clock.
  EXPECT_GE(clock_->Elapsed(), 2.5);
  EXPECT_LT(clock_->Elapsed(), 2.8);
  // 34 characters centred about column 40: column 23; the frame row comes back in LineAttr
  EXPECT_EQ(Cells(24, 23, 34), std::string(34, '\xCD'));
  EXPECT_EQ(Screen().At(24, 23).attr, 0x1B);
  // Columns 22 and 57 are the cells just before and after the message (23 + 34 = 57); they stay
  // blank, so only the message's own width is redrawn.
  EXPECT_EQ(Screen().At(24, 22).ch, ' ');
  EXPECT_EQ(Screen().At(24, 57).ch, ' ');
  const std::vector<rt::RecordingSound::Event> want = {{1000, 1, false}};
  EXPECT_EQ(sound_->Events(), want);
}

TEST_F(WaitsTest, TimedMessageReturnsAKeyAtOnce) {
  std::string key;
  Keys("when \"Printer not ready\" \"x\"");
  ERRWAIT::TimedMessage(*m, "Printer not ready", 10, key, 30);
  EXPECT_EQ(key, "x");
  EXPECT_LT(clock_->Elapsed(), 1.0);
  // 17 characters: 40 - 8.5 -> 40 - 8 (halves to even) = 32
  EXPECT_EQ(Cells(10, 32, 17), std::string(17, '\xCD'));
  EXPECT_EQ(Screen().At(10, 31).ch, ' ');
}

TEST_F(WaitsTest, TimedMessageShowsTheTextWhileWaiting) {
  std::string key;
  Keys("when \"Ready\" F1");
  ERRWAIT::TimedMessage(*m, "Ready", 5, key, 2);
  // an extended key as INKEY$ gives it
  EXPECT_EQ(key, std::string("\0;", 2));
}

TEST_F(WaitsTest, WaitForKeyEmptiesTheBuffer) {
  // The script has two lines, and the keys of one line arrive together. The a ends the wait and
  // the b is thrown away with it.
  Keys("\"ab\"\n\"c\"");
  WAIT4KEY::WaitForKey(*m, 4);
  EXPECT_LT(clock_->Elapsed(), 0.5);
  // the line's two keys are gone; the next line's key stays for later
  std::optional<rt::Key> next = m->rt.Keyboard().Inkey();
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->code, 'c');
  // The buffer is empty now, so this wait runs its full time, again counted from the whole second
  // at which it starts.
  const double start = clock_->SecondsSinceMidnight();
  WAIT4KEY::WaitForKey(*m, 4);
  EXPECT_GT(clock_->SecondsSinceMidnight(), std::floor(start) + 4);
  EXPECT_LT(clock_->SecondsSinceMidnight(), std::floor(start) + 4.2);
}

TEST_F(WaitsTest, WaitAcrossMidnightEnds) {
  // The time of day falls back to 0 at midnight, so a plain comparison with 86399 + 2 = 86401
  // would never be passed. The wait should take 86401 - 86399.2 = 1.8 seconds.
  m->rt.SetClock(std::make_unique<rt::FakeClock>(rt::Date{1996, 3, 15}, 86399.2));
  WAIT4KEY::WaitForKey(*m, 2);
  // SetClock has replaced the fixture's clock, so the elapsed time is read from the one now
  // installed.
  auto& clock = static_cast<rt::FakeClock&>(m->rt.Clock());
  // from 23:59:59 the wait ends once the time passes 0:00:01 of the next day
  EXPECT_GE(clock.Elapsed(), 1.8);
  EXPECT_LT(clock.Elapsed(), 2.0);
}

}  // namespace
}  // namespace taxsuite
