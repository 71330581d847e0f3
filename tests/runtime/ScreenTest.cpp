/*
 * Drives the text screen through its calls for writing, printing, saving and dumping, then reads
 * back cells, cursor and text. WriteAt and FillAt address cells directly, while Print goes through
 * the cursor and the colour set before it. Rows and columns count from 1. Each test builds the
 * Screen it needs, so no test depends on another. Calls with bad arguments are compared by error
 * number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "TestSupport.h"
#include "runtime/Cp437.h"
#include "runtime/Errors.h"
#include "runtime/Screen.h"

namespace taxsuite::rt {
namespace {

using test::ErrorNumberOf;

TEST(Screen, WriteAtPutsCellsWithoutMovingTheCursorAndCutsAtTheEdge) {
  Screen s;
  s.Locate(3, 4);
  // A, B and C fill columns 78 to 80; D and E would fall on 81 and 82.
  s.WriteAt(5, 78, "ABCDE", 0x1E);
  EXPECT_EQ(s.At(5, 78), (Cell{'A', 0x1E}));
  EXPECT_EQ(s.At(5, 80), (Cell{'C', 0x1E}));
  EXPECT_EQ(s.At(6, 1), Cell{}) << "text past column 80 is cut, not wrapped";
  s.WriteAt(7, -3, "xy", 7);
  EXPECT_EQ(s.At(7, 1).ch, 'x') << "a column below 1 clamps to 1";
  EXPECT_EQ(s.CursorState().row, 3);
  EXPECT_EQ(s.CursorState().col, 4);
  // Rows are not clamped as low columns are: 0 and 26 both raise.
  EXPECT_EQ(ErrorNumberOf([&] { s.WriteAt(26, 1, "x", 7); }), kErrIllegalFunctionCall);
  EXPECT_EQ(ErrorNumberOf([&] { s.WriteAt(0, 1, "x", 7); }), kErrIllegalFunctionCall);
  EXPECT_EQ(ErrorNumberOf([&] { s.Locate(1, 81); }), kErrIllegalFunctionCall);
}

TEST(Screen, PrintWrapsAtColumn80AndScrollsAtTheBottom) {
  Screen s;
  s.WriteAt(1, 1, "first row", 7);
  s.SetColour(14, 1);
  s.Locate(2, 79);
  s.Print("abc");
  EXPECT_EQ(s.At(2, 80), (Cell{'b', 0x1E}));
  EXPECT_EQ(s.At(3, 1), (Cell{'c', 0x1E}));
  EXPECT_EQ(s.CursorState().col, 2);
  s.Print("\r\nz");
  EXPECT_EQ(s.At(4, 1).ch, 'z');

  // The scroll moves b from row 2 to row 1 and the new ! from row 25 to row 24.
  s.Locate(25, 80);
  s.Print("!");  // the last cell: the screen scrolls at once
  EXPECT_EQ(s.RowText(1).substr(0, 9), std::string(9, ' ')) << "row 2 moved up";
  EXPECT_EQ(s.At(1, 80).ch, 'b');
  EXPECT_EQ(s.At(24, 80).ch, '!');
  EXPECT_EQ(s.At(25, 1), (Cell{' ', 0x1E})) << "the new row is blank in the print colour";
  EXPECT_EQ(s.CursorState().row, 25);
  EXPECT_EQ(s.CursorState().col, 1);
}

TEST(Screen, ColourAttributes) {
  EXPECT_EQ(ColourAttr(7, 0), 7);
  // Adding 16 to the foreground sets the blink bit: 128 + 64 + 14 = 206.
  EXPECT_EQ(ColourAttr(14 + 16, 4), 128 + 4 * 16 + 14);
  EXPECT_EQ(ColourAttr(15, 9), 1 * 16 + 15) << "backgrounds 8..15 take the low three bits";
  EXPECT_EQ(ErrorNumberOf([] { ColourAttr(32, 0); }), kErrIllegalFunctionCall);
  EXPECT_EQ(ErrorNumberOf([] { ColourAttr(1, -1); }), kErrIllegalFunctionCall);
}

TEST(Screen, NestedRectanglesAndTheWholeScreenRestoreExactly) {
  Screen s;
  // A different letter and attribute in each row make a row restored to the wrong place show.
  for (int r = 1; r <= kScreenRows; ++r) s.WriteAt(r, 1, std::string(80, static_cast<char>('a' + r % 26)), r);
  s.Locate(12, 40);
  s.SetCursorVisible(false);
  const ScreenImage original = s.Save();

  // The inner rectangle lies within the outer one, so they are restored in reverse order of
  // saving.
  ScreenRect outer = s.SaveRect(5, 10, 15, 60);
  s.FillAt(7, 10, 51, '#', 0x4F);
  const ScreenImage afterOuter = s.Save();
  ScreenRect inner = s.SaveRect(6, 20, 9, 30);
  s.FillAt(7, 20, 11, '@', 0x70);
  s.RestoreRect(inner);
  EXPECT_EQ(s.Save().cells, afterOuter.cells);
  s.RestoreRect(outer);
  EXPECT_EQ(s.Save().cells, original.cells);

  s.Clear();
  s.Locate(1, 1);
  s.SetCursorVisible(true);
  s.Restore(original);
  EXPECT_EQ(s.Save().cells, original.cells);
  EXPECT_EQ(s.CursorState(), original.cursor) << "the whole screen comes back with its cursor";

  EXPECT_EQ(ErrorNumberOf([&] { s.SaveRect(5, 10, 4, 20); }), kErrIllegalFunctionCall);
  EXPECT_EQ(ErrorNumberOf([&] { s.SaveRect(1, 1, 26, 80); }), kErrIllegalFunctionCall);
}

TEST(Screen, TextDumpShowsCp437AsUnicode) {
  Screen s;
  s.WriteAt(2, 3, "\xC9\xCD\xBB \x10\x11 \x82t\xE9", 7);
  // The explicit length keeps the NUL, at which a plain literal would end.
  s.WriteAt(3, 1, std::string("\0x", 2), 7);
  EXPECT_TRUE(s.RowText(2).starts_with("  ╔═╗ ►◄ ét\u0398 ")) << s.RowText(2);
  const std::string text = s.Text();
  EXPECT_TRUE(text.starts_with("\n  ╔═╗ ►◄ ét\u0398\n")) << "rows lose their trailing blanks:\n" << text;
  EXPECT_NE(text.find("\n x\n"), std::string::npos) << "NUL shows as a blank";
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
  EXPECT_TRUE(s.Shows("╔═╗"));
  EXPECT_FALSE(s.Shows("╔═╗x"));
}

TEST(Cp437, EveryByteButNulComesBackFromItsGlyph) {
  // Coming back from 255 glyphs also proves that no two of these bytes share one.
  for (int b = 1; b < 256; ++b) {
    char32_t u = Cp437ToUnicode(static_cast<uint8_t>(b));
    EXPECT_EQ(UnicodeToCp437(u), std::optional<uint8_t>(static_cast<uint8_t>(b))) << "byte " << b;
  }
  EXPECT_EQ(Cp437ToUnicode(0xCD), U'\u2550');
  EXPECT_EQ(UnicodeToCp437(U'\u20AC'), std::nullopt);
}

}  // namespace
}  // namespace taxsuite::rt
