// The PC's text screen: 25 rows by 80 columns of cells (a CP437 byte and a DOS attribute), with a cursor.
// The cells live here; a back-end (none for the memory screen, ncurses for the live one) only shows them.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace taxsuite::rt {

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

// Attribute: background * 16 + foreground, +128 for blinking text.
constexpr int kBlinkBit = 128;
constexpr int kDefaultAttr = 7;  // light grey on black

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = kDefaultAttr;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Cursor position (rows and columns from 1), visibility and shape (start and stop scan lines).
struct Cursor {
  int row = 1;
  int col = 1;
  bool visible = true;
  int start = 6;
  int stop = 7;
  friend bool operator==(const Cursor&, const Cursor&) = default;
};

// The attribute of a COLOR pair: foreground 0..31 (16 and up blink), background 0..15 (8 and up taken as
// 0..7, the screen's blink mode); anything else is error 5.
int ColourAttr(int fore, int back);

// A saved rectangle of cells, rows top..bottom and columns left..right.
struct ScreenRect {
  int top = 1;
  int left = 1;
  int bottom = 1;
  int right = 1;
  std::vector<Cell> cells;
};

// The whole screen with its cursor and print colour, as the run-time saves it around a pop-up box.
struct ScreenImage {
  std::array<Cell, kScreenRows * kScreenCols> cells;
  Cursor cursor;
  int attr = kDefaultAttr;
};

class Screen;

// What shows the cells on a real display.
class ScreenBackend {
 public:
  virtual ~ScreenBackend() = default;
  // Bring the display up to the screen's cells and cursor.
  virtual void Present(const Screen& screen) = 0;
};

class Screen {
 public:
  Screen();
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // nullptr makes it the memory screen again.
  void SetBackend(std::unique_ptr<ScreenBackend> backend);
  bool IsLive() const { return backend_ != nullptr; }
  // Shows what changed since the last call; the keyboard calls it before every read and poll.
  void Present();

  const Cell& At(int row, int col) const;

  // Writes at a row and column without moving the cursor. Rows outside 1..25 are error 5; a column below 1
  // is taken as 1 and whatever runs past column 80 is cut.
  void WriteAt(int row, int col, std::string_view text, int attr);
  // `count` copies of one character (none for a count below 1), cut like WriteAt.
  void FillAt(int row, int col, int count, uint8_t ch, int attr);
  // Changes only the attributes of `count` cells (shadows), cut like WriteAt.
  void SetAttrAt(int row, int col, int count, int attr);

  // The cursor; LOCATE outside the screen is error 5.
  void Locate(int row, int col);
  const Cursor& CursorState() const { return cursor_; }
  void SetCursorVisible(bool visible);
  void SetCursorShape(int start, int stop);

  // Printing at the cursor in the print colour: CR, LF or CR LF starts a new line, every other byte shows as
  // its glyph; after column 80 the next row begins, and past row 25 the screen scrolls up one row.
  void SetColour(int fore, int back) { attr_ = ColourAttr(fore, back); }
  void SetAttr(int attr) { attr_ = attr & 0xFF; }
  int Attr() const { return attr_; }
  void Print(std::string_view text);
  void NewLine();
  // Blanks in the print colour, cursor home.
  void Clear();

  ScreenImage Save() const;
  void Restore(const ScreenImage& image);
  // A rectangle outside the screen is error 5.
  ScreenRect SaveRect(int top, int left, int bottom, int right) const;
  void RestoreRect(const ScreenRect& rect);

  // Row as Unicode text (UTF-8), 80 glyphs, NUL shown as a blank.
  std::string RowText(int row) const;
  // The 25 rows, trailing blanks removed, each ended by '\n'.
  std::string Text() const;
  // The rows that are not blank, without their leading and trailing blanks.
  std::vector<std::string> NonBlankRows() const;
  // Does some row contain the text (UTF-8)?
  bool Shows(std::string_view text) const;

 private:
  Cell& CellAt(int row, int col) {
    return cells_[static_cast<std::size_t>((row - 1) * kScreenCols + col - 1)];
  }
  static void CheckRow(int row);
  void PutAtCursor(uint8_t ch);
  void Scroll();

  std::array<Cell, kScreenRows * kScreenCols> cells_;
  Cursor cursor_;
  int attr_ = kDefaultAttr;
  bool dirty_ = true;
  std::unique_ptr<ScreenBackend> backend_;
};

}  // namespace taxsuite::rt
