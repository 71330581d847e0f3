/*
 * Checks box frames, dividers, shadows and the saving of what lies under them, by drawing on an
 * in-memory screen and comparing cells. Most checks start from a patterned screen, where a cell
 * that was wrongly written or not put back stands out. Areas are given as top, left, bottom,
 * right, counted from 1, with the frame itself inside the area.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
#include "toolkit/Box.h"

namespace taxsuite::kit {
namespace {

using rt::Cell;

// A screen whose every cell differs from its neighbours, so a wrong restore or a stray write shows.
void Pattern(rt::Screen& s) {
  // Characters run from '!' up through 90 codes, so all are printable. Row 1, column 1 gives '!' +
  // 8 = ')' with attribute 2; one column on adds 1 and one row down adds 7, which keeps neighbours
  // apart.
  for (int r = 1; r <= rt::kScreenRows; ++r) {
    for (int c = 1; c <= rt::kScreenCols; ++c)
      s.FillAt(r, c, 1, static_cast<uint8_t>('!' + (r * 7 + c) % 90), (r + c) % 128);
  }
}

TEST(Box, FramesEachStyleAndBlanksTheInside) {
  struct Case {
    FrameStyle style;
    std::string topRow;  // as Unicode
    std::string side;
    std::string bottomRow;
  };
  const Case kCases[] = {
      {FrameStyle::kSingle, "┌──┐", "│", "└──┘"},
      {FrameStyle::kDouble, "╔══╗", "║", "╚══╝"},
      {FrameStyle::kDoubleTop, "╒══╕", "│", "╘══╛"},
      {FrameStyle::kDoubleSide, "╓──╖", "║", "╙──╜"},
  };
  for (const Case& c : kCases) {
    rt::Screen s;
    Pattern(s);
    const Cell outside = s.At(3, 9);
    DrawBox(s, BoxArea{3, 10, 6, 13}, c.style, 0x4F);
    // The offset counts bytes, and the nine pattern characters before the box take one byte each.
    // The frame characters take three each in UTF-8, so the length comes from the expected string:
    // 12 bytes for 4 columns.
    EXPECT_EQ(s.RowText(3).substr(9 * 1, c.topRow.size()), c.topRow) << static_cast<int>(c.style);
    EXPECT_EQ(s.RowText(6).substr(9, c.bottomRow.size()), c.bottomRow) << static_cast<int>(c.style);
    EXPECT_EQ(s.RowText(4).substr(9, c.side.size()), c.side);
    EXPECT_EQ(s.At(5, 11), (Cell{' ', 0x4F}));
    EXPECT_EQ(s.At(5, 13).attr, 0x4F);
    EXPECT_EQ(s.At(3, 9), outside);
  }
  rt::Screen s;
  // Row 26 lies below the 25-row screen, and the next area has its top and bottom on the same row,
  // which leaves no room for a frame.
  EXPECT_EQ(test::ErrorNumberOf([&] {
              DrawBox(s, BoxArea{20, 70, 26, 80}, FrameStyle::kDouble, 7);
            }),
            rt::kErrIllegalFunctionCall);
  EXPECT_EQ(test::ErrorNumberOf([&] {
              DrawBox(s, BoxArea{5, 5, 5, 9}, FrameStyle::kDouble, 7);
            }),
            rt::kErrIllegalFunctionCall);
}

TEST(Box, DividersJoinTheSides) {
  struct Case {
    FrameStyle box;
    bool doubleLine;
    const char* row;
  };
  // The joint depends on the box's sides and on the line, not on the box's top: kDoubleTop has
  // single sides and so joins a double line just as kSingle does.
  const Case kCases[] = {
      {FrameStyle::kSingle, false, "├───┤"},   {FrameStyle::kSingle, true, "╞═══╡"},
      {FrameStyle::kDouble, false, "╟───╢"},   {FrameStyle::kDouble, true, "╠═══╣"},
      {FrameStyle::kDoubleTop, true, "╞═══╡"}, {FrameStyle::kDoubleSide, false, "╟───╢"},
  };
  for (const Case& c : kCases) {
    rt::Screen s;
    const BoxArea b{2, 1, 6, 5};
    DrawBox(s, b, c.box, 7);
    DrawDivider(s, b, 4, c.box, c.doubleLine, 7);
    EXPECT_TRUE(s.RowText(4).starts_with(c.row))
        << "style " << static_cast<int>(c.box) << " double " << c.doubleLine << ": " << s.RowText(4);
  }
}

TEST(Box, ShadowDarkensTheCellsBelowAndRightAndKeepsTheirCharacters) {
  rt::Screen s;
  Pattern(s);
  const rt::ScreenImage before = s.Save();
  const BoxArea b{5, 10, 8, 20};
  DrawShadow(s, b);
  for (int r = 1; r <= rt::kScreenRows; ++r) {
    for (int c = 1; c <= rt::kScreenCols; ++c) {
      // The shadow lies one row down and two columns right. For rows 5 to 8 and columns 10 to 20
      // it covers columns 21 and 22 on rows 6 to 9, and row 9 from column 12 to 22.
      const bool right = r >= 6 && r <= 9 && (c == 21 || c == 22);
      const bool below = r == 9 && c >= 12 && c <= 22;
      const Cell was = before.cells[static_cast<std::size_t>((r - 1) * 80 + c - 1)];
      const Cell want = right || below ? Cell{was.ch, kShadowAttr} : was;
      ASSERT_EQ(s.At(r, c), want) << "row " << r << " column " << c;
    }
  }
  DrawShadow(s, BoxArea{20, 70, 25, 80});  // at the screen's edges: cut, no error
  EXPECT_EQ(s.At(25, 80).attr, before.cells[24 * 80 + 79].attr);
  // Two columns of shadow would end at column 82, so the area is cut to 80.
  EXPECT_EQ(WithShadow(BoxArea{20, 70, 25, 80}).right, 80);
}

TEST(SavedRect, NestedSavesPutBackWhatLayUnder) {
  rt::Screen s;
  Pattern(s);
  const rt::ScreenImage original = s.Save();
  {
    // Must be made before anything is drawn, and must take in the shadow too, or the darkened
    // cells would stay behind. The destructor puts the cells back at the end of the block, so
    // nested saves undo themselves from the innermost outwards.
    SavedRect under(s, WithShadow(BoxArea{4, 10, 12, 50}));
    DrawBox(s, BoxArea{4, 10, 12, 50}, FrameStyle::kDouble, 0x1F);
    DrawShadow(s, BoxArea{4, 10, 12, 50});
    const rt::ScreenImage withOuter = s.Save();
    {
      SavedRect inner(s, BoxArea{6, 20, 9, 30});
      DrawBox(s, BoxArea{6, 20, 9, 30}, FrameStyle::kSingle, 0x70);
    }
    EXPECT_EQ(s.Save().cells, withOuter.cells);
    SavedScreen whole(s);
    s.Clear();
    whole.Restore();
    whole.Restore();  // once only
    EXPECT_EQ(s.Save().cells, withOuter.cells);
  }
  EXPECT_EQ(s.Save().cells, original.cells);
}

}  // namespace
}  // namespace taxsuite::kit
