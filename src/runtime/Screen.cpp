/*
 * Keeps the text screen in memory as an array of cells with a cursor and a current attribute, and
 * hands it to a backend when there is one. Print writes at the cursor with the current attribute
 * and moves on, while the WriteAt family takes its own position and attribute and leaves the
 * cursor alone. Changes only mark the screen dirty; nothing is drawn until Present is called. Rows
 * and columns count from 1.
 */
#include "runtime/Screen.h"

#include <algorithm>
#include <utility>

#include "runtime/Cp437.h"
#include "runtime/Errors.h"

namespace taxsuite::rt {

namespace {
void CheckColumn(int col) {
  if (col < 1 || col > kScreenCols) Raise(kErrIllegalFunctionCall, "screen column " + std::to_string(col));
}

// The columns of a run of `count` cells from `col` that lie on the screen: [first, last], empty when first >
// last.
std::pair<int, int> Clip(int col, int count) {
  int first = std::max(col, 1);
  // A run is cut at the right edge: 5 cells from column 78 cover 78 to 80. A count of 0 gives an
  // empty range.
  int last = std::min(first + count - 1, kScreenCols);
  return {first, last};
}
}  // namespace

// Packs both colours into one attribute: fore in the low four bits, back in the next three, and 16
// added to fore means blink. COLOR 30, 1 gives 14 + 16 plus the blink bit. Backgrounds 8 to 15 are
// accepted but fold to 0 to 7.
int ColourAttr(int fore, int back) {
  if (fore < 0 || fore > 31 || back < 0 || back > 15) {
    Raise(kErrIllegalFunctionCall, "COLOR " + std::to_string(fore) + ", " + std::to_string(back));
  }
  return ((fore & 16) ? kBlinkBit : 0) | ((back & 7) << 4) | (fore & 15);
}

Screen::Screen() = default;
Screen::~Screen() = default;

void Screen::SetBackend(std::unique_ptr<ScreenBackend> backend) {
  backend_ = std::move(backend);
  // The new backend has drawn nothing yet, so the whole screen counts as changed.
  dirty_ = true;
  Present();
}

void Screen::Present() {
  if (backend_ && dirty_) backend_->Present(*this);
  // Cleared even without a backend; SetBackend marks the screen dirty again when one arrives.
  dirty_ = false;
}

void Screen::CheckRow(int row) {
  if (row < 1 || row > kScreenRows) Raise(kErrIllegalFunctionCall, "screen row " + std::to_string(row));
}

const Cell& Screen::At(int row, int col) const {
  CheckRow(row);
  CheckColumn(col);
  // Cells lie row after row: row 2, column 1 is index 80.
  return cells_[static_cast<std::size_t>((row - 1) * kScreenCols + col - 1)];
}

void Screen::WriteAt(int row, int col, std::string_view text, int attr) {
  CheckRow(row);
  auto [first, last] = Clip(col, static_cast<int>(text.size()));
  for (int c = first; c <= last; ++c) {
    CellAt(row, c) =
        Cell{static_cast<uint8_t>(text[static_cast<std::size_t>(c - first)]), static_cast<uint8_t>(attr)};
  }
  dirty_ = true;
}

void Screen::FillAt(int row, int col, int count, uint8_t ch, int attr) {
  CheckRow(row);
  auto [first, last] = Clip(col, count);
  for (int c = first; c <= last; ++c) CellAt(row, c) = Cell{ch, static_cast<uint8_t>(attr)};
  dirty_ = true;
}

// Recolours cells and leaves their characters as they are.
void Screen::SetAttrAt(int row, int col, int count, int attr) {
  CheckRow(row);
  auto [first, last] = Clip(col, count);
  for (int c = first; c <= last; ++c) CellAt(row, c).attr = static_cast<uint8_t>(attr);
  dirty_ = true;
}

void Screen::Locate(int row, int col) {
  // Both checks come before the cursor is changed, so a refused position leaves it where it was.
  CheckRow(row);
  CheckColumn(col);
  cursor_.row = row;
  cursor_.col = col;
  dirty_ = true;
}

void Screen::SetCursorVisible(bool visible) {
  cursor_.visible = visible;
  dirty_ = true;
}

void Screen::SetCursorShape(int start, int stop) {
  if (start < 0 || start > 31 || stop < 0 || stop > 31) {
    Raise(kErrIllegalFunctionCall, "cursor shape " + std::to_string(start) + ", " + std::to_string(stop));
  }
  cursor_.start = start;
  cursor_.stop = stop;
  dirty_ = true;
}

// Moves rows 2 to 25 up by one and blanks the last in the current attribute. It does not mark the
// screen dirty; NewLine does that for it.
void Screen::Scroll() {
  std::move(cells_.begin() + kScreenCols, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kScreenCols, cells_.end(), Cell{' ', static_cast<uint8_t>(attr_)});
}

void Screen::NewLine() {
  cursor_.col = 1;
  if (cursor_.row == kScreenRows) {
    Scroll();
  } else {
    ++cursor_.row;
  }
  dirty_ = true;
}

// The cursor never rests beyond the last column. A full row of 80 characters followed by a line
// end therefore moves down two rows. Print marks the screen dirty once after all its characters.
void Screen::PutAtCursor(uint8_t ch) {
  CellAt(cursor_.row, cursor_.col) = Cell{ch, static_cast<uint8_t>(attr_)};
  if (cursor_.col == kScreenCols) {
    NewLine();  // writing the last column moves on at once, and at the bottom row scrolls
  } else {
    ++cursor_.col;
  }
}

void Screen::Print(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      // The pair is recognised only within one text; split over two calls it makes two line ends.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;  // CR LF is one line end
      NewLine();
    } else {
      PutAtCursor(static_cast<uint8_t>(c));
    }
  }
  dirty_ = true;
}

// Blanks take the current attribute, so a colour set before clearing fills the screen. The cursor
// goes home but keeps its shape and visibility.
void Screen::Clear() {
  cells_.fill(Cell{' ', static_cast<uint8_t>(attr_)});
  cursor_.row = 1;
  cursor_.col = 1;
  dirty_ = true;
}

// The image holds the current attribute too, so printing after Restore goes on in the old colours.
ScreenImage Screen::Save() const {
  return ScreenImage{cells_, cursor_, attr_};
}

void Screen::Restore(const ScreenImage& image) {
  cells_ = image.cells;
  cursor_ = image.cursor;
  attr_ = image.attr;
  dirty_ = true;
}

// Both corners are included: rows 5 to 7 and columns 10 to 14 give 3 x 5 = 15 cells. They are
// stored row by row, the order RestoreRect reads them in.
ScreenRect Screen::SaveRect(int top, int left, int bottom, int right) const {
  CheckRow(top);
  CheckRow(bottom);
  CheckColumn(left);
  CheckColumn(right);
  if (bottom < top || right < left) {
    Raise(kErrIllegalFunctionCall, "screen rectangle " + std::to_string(top) + "," + std::to_string(left) +
                                       "-" + std::to_string(bottom) + "," + std::to_string(right));
  }
  ScreenRect rect{top, left, bottom, right, {}};
  rect.cells.reserve(static_cast<std::size_t>((bottom - top + 1) * (right - left + 1)));
  for (int r = top; r <= bottom; ++r) {
    for (int c = left; c <= right; ++c) rect.cells.push_back(At(r, c));
  }
  return rect;
}

void Screen::RestoreRect(const ScreenRect& rect) {
  const std::size_t width = static_cast<std::size_t>(rect.right - rect.left + 1);
  // Everything is checked before the first cell is written, so a refused rectangle leaves the
  // screen unchanged. The size test keeps the index below within the saved cells.
  if (rect.top < 1 || rect.bottom > kScreenRows || rect.left < 1 || rect.right > kScreenCols ||
      rect.bottom < rect.top || rect.right < rect.left ||
      rect.cells.size() != width * static_cast<std::size_t>(rect.bottom - rect.top + 1)) {
    Raise(kErrIllegalFunctionCall, "restore of a screen rectangle that was not saved");
  }
  std::size_t i = 0;
  for (int r = rect.top; r <= rect.bottom; ++r) {
    for (int c = rect.left; c <= rect.right; ++c) CellAt(r, c) = rect.cells[i++];
  }
  dirty_ = true;
}

// The result is UTF-8, where one cell may take several bytes, so a byte offset is not a column.
std::string Screen::RowText(int row) const {
  CheckRow(row);
  std::string out;
  for (int c = 1; c <= kScreenCols; ++c) AppendUtf8(out, Cp437ToUnicode(At(row, c).ch));
  return out;
}

std::string Screen::Text() const {
  std::string out;
  for (int r = 1; r <= kScreenRows; ++r) {
    std::string line = RowText(r);
    // For a blank row the search gives npos, and npos + 1 wraps to 0, so the whole line is erased
    // and only its line end remains.
    line.erase(line.find_last_not_of(' ') + 1);
    out += line;
    out += '\n';
  }
  return out;
}

// Blank rows are left out, so an index in the result is not a row number.
std::vector<std::string> Screen::NonBlankRows() const {
  std::vector<std::string> rows;
  for (int r = 1; r <= kScreenRows; ++r) {
    std::string line = RowText(r);
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    rows.push_back(line.substr(first, line.find_last_not_of(' ') + 1 - first));
  }
  return rows;
}

// Looks within single rows: a text that wraps onto the next row is not found. The text must be
// UTF-8, as RowText gives it.
bool Screen::Shows(std::string_view text) const {
  for (int r = 1; r <= kScreenRows; ++r) {
    if (RowText(r).find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace taxsuite::rt
