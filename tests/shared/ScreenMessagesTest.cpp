#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "runtime/Keyboard.h"
#include "shared/ERRMSG.h"
#include "shared/FIXLINE.h"
#include "shared/FLASHMSG.h"
#include "shared/Machine.h"
#include "shared/POPST3.h"

namespace taxsuite {
namespace {

using rt::Cell;

struct Messages : ::testing::Test {
  std::unique_ptr<Machine> m = std::make_unique<Machine>();
  rt::Screen& screen = m->rt.Screen();
  std::vector<rt::ScreenImage> atWaits;  // the screen at each key wait

  void SetUp() override {
    m->cb.NormalForeColour = 7;
    m->cb.NormalBackColour = 1;
    m->cb.MessageForeColour = 14;
    m->cb.MessageBackColour = 4;
    m->cb.LineAttr = 0x1B;
    m->cb.BoxAttr = 0x4F;
    for (int r = 1; r <= rt::kScreenRows; ++r) {
      for (int c = 1; c <= rt::kScreenCols; ++c) {
        screen.FillAt(r, c, 1, static_cast<uint8_t>('0' + (r + c) % 40), (r * 3 + c) % 128);
      }
    }
    screen.Locate(5, 7);
    m->rt.Keyboard().AddWaitListener([this] { atWaits.push_back(screen.Save()); });
  }
  void Keys(std::string_view script) {
    m->rt.Keyboard().SetSource(rt::ScriptedKeys::Parse(screen, script, "test keys"));
  }
  static Cell At(const rt::ScreenImage& img, int row, int col) {
    return img.cells[static_cast<std::size_t>((row - 1) * rt::kScreenCols + col - 1)];
  }
  int16_t ShowBox(const std::vector<std::string>& texts, int16_t mode) {
    rt::DynArray<std::string> lines;
    lines.Dim(0, 4);
    for (std::size_t i = 0; i < texts.size(); ++i) lines(static_cast<int>(i) + 1) = texts[i];
    int16_t key = mode;
    ERRMSG::ERRMSG(*m, lines, key, m->cb.BoxAttr);
    return key;
  }
};

TEST_F(Messages, ErrmsgPlacesUpToFourLinesInItsFrame) {
  struct Case {
    std::size_t length;
    int column;
  };
  // 14 + INT((50 - n) / 2) below 50 characters, else 14.
  const Case kCases[] = {{1, 38}, {10, 34}, {47, 15}, {48, 15}, {49, 14}, {50, 14}, {52, 14}};
  for (const Case& c : kCases) {
    for (int count = 1; count <= 4; ++count) {
      std::vector<std::string> texts;
      for (int i = 0; i < count; ++i) texts.push_back(std::string(c.length, static_cast<char>('A' + i)));
      atWaits.clear();
      Keys("Enter");
      ShowBox(texts, 0);
      ASSERT_EQ(atWaits.size(), 1u);
      const rt::ScreenImage& shown = atWaits[0];
      const int rows[] = {10, 12, 13, 14};
      for (int i = 0; i < count; ++i) {
        const int row = rows[i];
        const uint8_t ch = static_cast<uint8_t>('A' + i);
        EXPECT_EQ(At(shown, row, c.column), (Cell{ch, 0x4F})) << "line " << i + 1 << " of " << c.length;
        EXPECT_NE(At(shown, row, c.column - 1).ch, ch) << "line " << i + 1 << " of " << c.length;
        const int end = c.column + static_cast<int>(c.length) - 1;
        EXPECT_EQ(At(shown, row, end).ch, ch) << "line " << i + 1 << " of " << c.length;
      }
      for (int row : {9, 11, 15}) EXPECT_EQ(At(shown, row, 40), (Cell{' ', 0x4F})) << "row " << row;
    }
  }
  const rt::ScreenImage& shown = atWaits.back();
  EXPECT_EQ(At(shown, 8, 14), (Cell{201, 0x4F}));
  EXPECT_EQ(At(shown, 8, 66), (Cell{187, 0x4F}));
  EXPECT_EQ(At(shown, 16, 14), (Cell{200, 0x4F}));
  EXPECT_EQ(At(shown, 16, 66), (Cell{188, 0x4F}));
  EXPECT_EQ(At(shown, 8, 40).ch, 205);
  EXPECT_EQ(At(shown, 11, 14).ch, 186);
  EXPECT_EQ(At(shown, 12, 14).ch, 'B') << "a line of 49 or more starts on the frame";
  EXPECT_EQ(At(shown, 7, 14), At(screen.Save(), 7, 14)) << "nothing outside the frame";
}

TEST_F(Messages, ErrmsgRestoresTheScreenUnderTheBoxExactly) {
  const rt::ScreenImage before = screen.Save();
  Keys("Esc");
  EXPECT_EQ(ShowBox({"List Reference Error", "Invalid record numbers for list  3",
                     "Please exit return and try again.  ", "Press any key to continue"},
                    0),
            ERRMSG::kEsc);
  EXPECT_NE(atWaits.at(0).cells, before.cells);
  EXPECT_EQ(screen.Save().cells, before.cells);
  EXPECT_EQ(screen.CursorState(), before.cursor);
}

TEST_F(Messages, ErrmsgKeys) {
  struct Case {
    int16_t mode;
    const char* keys;
    int16_t result;
    std::size_t keysRead;
  };
  const Case kCases[] = {
      {0, "Enter", 0, 1},      {0, "Esc", 1, 1},
      {0, "Alt-Q", 5, 1},      {0, "Alt-P", 25, 1},
      {0, "\"a\" Esc", 0, 1},  {0, "F1 Esc", 0, 1},
      {3, "Alt-W Esc", 0, 1},  {-1, "\"aQ\" F1 Alt-W Esc", 1, 5},
      {-1, "0;16", 5, 1},      {-1, "\"p\" 0;25", 25, 2},
      {-1, "Tab Enter", 0, 2},
  };
  for (const Case& c : kCases) {
    atWaits.clear();
    Keys(c.keys);
    EXPECT_EQ(ShowBox({"Message"}, c.mode), c.result) << "mode " << c.mode << " keys " << c.keys;
    EXPECT_EQ(atWaits.size(), c.keysRead) << "mode " << c.mode << " keys " << c.keys;
  }
}

TEST_F(Messages, ErrmsgWaitingOnlyForTheFourKeysFailsWhenTheScriptRunsOutAndStillRestores) {
  const rt::ScreenImage before = screen.Save();
  Keys("\"xyz\"");
  EXPECT_EQ(test::ErrorNumberOf([&] { ShowBox({"Stuck"}, ERRMSG::kOnlyTheFourKeys); }), rt::kErrInputPastEnd);
  EXPECT_EQ(atWaits.size(), 4u);
  EXPECT_EQ(screen.Save().cells, before.cells);
}

TEST_F(Messages, ErrmsgCutsAnOverlongLineAtTheScreenEdge) {
  Keys("Enter");
  ShowBox({std::string(90, 'L')}, 0);
  EXPECT_EQ(At(atWaits.at(0), 10, 14).ch, 'L');
  EXPECT_EQ(At(atWaits.at(0), 10, 80).ch, 'L');
  EXPECT_EQ(At(atWaits.at(0), 11, 1), At(screen.Save(), 11, 1));
}

TEST_F(Messages, FlashmsgCentresABlinkingTextBetweenTriangles) {
  struct Case {
    std::size_t length;
    int column;  // of the left triangle: 39 - n / 2, to the nearest (halves to even), at least 1
  };
  const Case kCases[] = {{0, 39}, {1, 38}, {2, 38}, {3, 38}, {5, 36}, {20, 29}, {76, 1}, {77, 1}, {78, 1}};
  const int normal = 1 * 16 + 7;
  const int message = 128 + 4 * 16 + 14;
  for (const Case& c : kCases) {
    const rt::ScreenImage before = screen.Save();
    FLASHMSG::FLASHMSG(*m, std::string(c.length, 'M'));
    const int right = c.column + static_cast<int>(c.length) + 1;
    EXPECT_EQ(screen.At(24, c.column), (Cell{17, normal})) << "length " << c.length;
    for (int col = c.column + 1; col < right; ++col) {
      ASSERT_EQ(screen.At(24, col), (Cell{'M', static_cast<uint8_t>(message)})) << c.length << " col " << col;
    }
    EXPECT_EQ(screen.At(24, right), (Cell{16, normal})) << "length " << c.length;
    if (c.column > 1) {
      EXPECT_EQ(screen.At(24, c.column - 1), At(before, 24, c.column - 1));
    }
    EXPECT_FALSE(screen.CursorState().visible);
    EXPECT_EQ(screen.Attr(), normal);
    screen.Restore(before);
  }
}

TEST_F(Messages, FlashmsgCutsAnOverlongTextToTheRow) {
  const rt::ScreenImage before = screen.Save();
  FLASHMSG::FLASHMSG(*m, std::string(120, 'M'));
  EXPECT_EQ(screen.At(24, 1).ch, 17);
  EXPECT_EQ(screen.At(24, 79).ch, 'M');
  EXPECT_EQ(screen.At(24, 80).ch, 16);
  for (int row : {1, 25}) {
    for (int col = 1; col <= rt::kScreenCols; ++col) ASSERT_EQ(screen.At(row, col), At(before, row, col));
  }
}

TEST_F(Messages, FixlineDrawsTheRuleAboveTheMessageLine) {
  const rt::ScreenImage before = screen.Save();
  FIXLINE::FIXLINE(*m);
  EXPECT_EQ(screen.At(24, 1), At(before, 24, 1));
  for (int col = 2; col <= 79; ++col) ASSERT_EQ(screen.At(24, col), (Cell{205, 0x1B})) << "col " << col;
  EXPECT_EQ(screen.At(24, 80), At(before, 24, 80));
  EXPECT_EQ(screen.CursorState(), before.cursor);
}

TEST_F(Messages, EntryHelpListsTheKeysAndPutsTheScreenBack) {
  const rt::ScreenImage before = screen.Save();
  std::string shownText;
  m->rt.Keyboard().AddWaitListener([&] { shownText = screen.Text(); });
  Keys("Esc");
  POPST3::EntryHelp(*m);
  const char* kShown[] = {"║                 Entry Help                 ║",
                          "╟──────",
                          "Alt-D     : Delete Item",
                          "Alt-F3    : Delete Data on Entire Screen",
                          "Alt-H or ?: Context Sensitive Help",
                          "F9/F10    : Previous/Next Screen"};
  for (const char* t : kShown) EXPECT_NE(shownText.find(t), std::string::npos) << t << "\n" << shownText;
  EXPECT_EQ(screen.Save().cells, before.cells);
}

}  // namespace
}  // namespace taxsuite
