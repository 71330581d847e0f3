/*
 * Shows the help text of one field in a window and pages through it until Esc. HelpWindow forms
 * the member name from screen code and field number, reads the whole member in pieces and closes
 * the library before it draws anything. The size of the text then determines the page size and the
 * window's place. A missing or empty member shows a short message instead, while any other read
 * failure goes back through `errorStatus` with the screen untouched.
 */
#include "print_control/HELPWIND.h"

#include <algorithm>

#include "runtime/Keyboard.h"
#include "runtime/NumberText.h"
#include "shared/PADSTR.h"
#include "shared/TextHelpers.h"
#include "toolkit/Box.h"

namespace taxsuite::HELPWIND {

namespace {

// The three sizes belong together: 8 lines of 60 characters fill a piece of 480.
constexpr int16_t kPieceLines = 8;
constexpr int16_t kPieceSize = 480;
constexpr std::size_t kLineWidth = 60;
constexpr int kPageSize = 8;
constexpr char kNotAvailable[] = "Help not available for this field.";
constexpr int kNotAvailableWidth = 42;
constexpr char kUpArrow = 24, kDownArrow = 25;  // CP437

struct Window {
  kit::BoxArea box;
  int pageSize;
};

// Where the window goes: by the field and the text, or the fixed window; kept on the screen.
Window Place(int pageSize, int textWidth, int16_t fieldRow, bool byField) {
  // The seven extra rows are two borders, the title, two dividers, the page number and the key
  // hint.
  const int height = pageSize + 7;
  int top, left, right;
  if (byField) {
    const int w = std::clamp(textWidth, 1, static_cast<int>(kLineWidth));
    // Centers the box with room for the frame and a margin: width 42 gives columns 18 to 63, and
    // the full 60 gives 9 to 72, the same as the fixed window.
    left = (76 - w) / 2 + 1;
    right = left + w + 3;
    top = fieldRow < 20 - pageSize ? fieldRow + 1 : fieldRow - pageSize - 6;
  } else {
    left = 9;
    right = 72;
    top = (19 - pageSize) / 2 + 1;
  }
  // Keeps the whole box on the screen whatever row the field is in.
  top = std::clamp(top, 1, rt::kScreenRows - height + 1);
  return {{top, left, top + height - 1, right}, pageSize};
}

// Text cut to the window's inside.
std::string Fit(const std::string& s, int width) {
  return s.size() > static_cast<std::size_t>(width) ? s.substr(0, static_cast<std::size_t>(width)) : s;
}

void DrawPage(rt::Screen& s, const Window& w, const std::vector<std::string>& lines, int page, int pages,
              int attr) {
  const kit::BoxArea& b = w.box;
  const int inside = b.right - b.left - 1;
  kit::DrawBox(s, b, kit::FrameStyle::kSingle, attr);
  const std::string title = "Help Display";
  s.WriteAt(b.top + 1, b.left + 1 + std::max(0, (inside - static_cast<int>(title.size())) / 2),
            Fit(title, inside), attr);
  kit::DrawDivider(s, b, b.top + 2, kit::FrameStyle::kSingle, false, attr);
  for (int i = 0; i < w.pageSize; ++i) {
    // Pages count from 1 and lines from 0, so page 2 of 8-line pages begins at index 8; a short
    // last page simply stops early.
    const std::size_t k = static_cast<std::size_t>((page - 1) * w.pageSize + i);
    if (k < lines.size()) s.WriteAt(b.top + 3 + i, b.left + 2, Fit(lines[k], inside - 1), attr);
  }
  kit::DrawDivider(s, b, b.top + 3 + w.pageSize, kit::FrameStyle::kSingle, false, attr);
  s.WriteAt(b.top + 4 + w.pageSize, b.left + 2,
            Fit("Page" + rt::Str(page) + " of" + rt::Str(pages), inside - 1), attr);
  std::string hint;
  if (page < pages && page > 1) {
    hint = std::string("PgUp/PgDn ") + kUpArrow + kDownArrow;
  } else if (page < pages) {
    hint = std::string("PgDn      ") + kDownArrow;
  } else if (page > 1) {
    hint = std::string("PgUp       ") + kUpArrow;
  }
  s.WriteAt(b.top + 5 + w.pageSize, b.left + 2, Fit("Esc: Done   " + hint, inside - 1), attr);
}

}  // namespace

// The code is cut or filled with "X" to five characters and the number padded to three digits:
// "AB" and field 7 give "ABXXX007.ftx".
std::string HelpMemberName(const std::string& screenCode, int16_t field) {
  std::string code = screenCode.substr(0, 5);
  code.resize(5, 'X');
  return code + PADSTR::RightJustify(Text::Trim(rt::Str(static_cast<int32_t>(field))), "0", 3) + ".ftx";
}

std::vector<std::string> ReadHelpLines(Machine& m, HelpLibraryReader& reader, const std::string& library,
                                       const std::string& member, int16_t& status) {
  std::vector<std::string> lines;
  status = 0;
  for (;;) {
    std::string piece;
    // Set again for each piece, because the reader changes it: it goes in as the room available
    // and comes back as the number of lines.
    int16_t count = kPieceLines;
    reader.ReadHelpMember(m.rt.Files(), library, member, piece, count, kPieceSize, status);
    if (status != HelpLibraryReader::kComplete && status != HelpLibraryReader::kMoreLines &&
        status != HelpLibraryReader::kBufferFull && status != HelpLibraryReader::kNotFound) {
      // Drops the pieces already read, so a failure never yields half a text.
      lines.clear();
      break;
    }
    // the lines of a piece stand 60 characters apiece
    for (int k = 0; k < count; ++k) {
      const std::size_t from = static_cast<std::size_t>(k) * kLineWidth;
      // Lines counted beyond the end of the piece become empty ones: 3 lines in 120 characters
      // give two texts and one blank.
      lines.push_back(from < piece.size() ? piece.substr(from, kLineWidth) : std::string());
    }
    if (status == HelpLibraryReader::kComplete || status == HelpLibraryReader::kNotFound) break;
  }
  // The close reports into its own variable so that the status of the reading survives for the
  // caller.
  int16_t closed = 0;
  reader.CloseHelpLibrary(library, closed);
  return lines;
}

void HelpWindow(Machine& m, HelpLibraryReader& reader, const std::string& library,
                const std::string& screenCode, int16_t field, int16_t fieldRow, const std::string& placement,
                int16_t& errorStatus) {
  errorStatus = 0;
  int16_t status = 0;
  std::vector<std::string> lines =
      ReadHelpLines(m, reader, library, HelpMemberName(screenCode, field), status);
  if (status != HelpLibraryReader::kComplete && status != HelpLibraryReader::kNotFound) {
    errorStatus = status;
    return;
  }
  int pageSize = std::min(kPageSize, static_cast<int>(lines.size()));
  int width = 0;
  if (status == HelpLibraryReader::kNotFound || lines.empty()) {
    // a member with no line at all has nothing to show either
    lines = {kNotAvailable, ""};
    pageSize = 2;
    width = kNotAvailableWidth;
  } else {
    for (const std::string& l : lines) width = std::max(width, static_cast<int>(Text::RTrim(l).size()));
  }
  // Rounds up: 17 lines at 8 a page make 3 pages. The page size is at least 1 here, since an empty
  // text was replaced above.
  const int pages = (static_cast<int>(lines.size()) + pageSize - 1) / pageSize;
  const bool byField = !placement.empty() && placement[0] == 'Y';
  const Window w = Place(pageSize, width, fieldRow, byField);

  rt::Screen& s = m.rt.Screen();
  // Every page uses the same box, so one saved rectangle is enough to restore what was below.
  kit::SavedRect under(s, w.box);
  int page = 1;
  for (;;) {
    DrawPage(s, w, lines, page, pages, m.cb.BoxAttr);
    const rt::Key k = m.rt.Keyboard().Read();
    if (k == rt::keys::kEsc) break;
    // The arrow keys turn whole pages just as PgUp and PgDn do, and stop at the first and last
    // page.
    if ((k == rt::keys::kPgDn || k == rt::keys::kDown) && page < pages) ++page;
    if ((k == rt::keys::kPgUp || k == rt::keys::kUp) && page > 1) --page;
  }
  under.Restore();
}

}  // namespace taxsuite::HELPWIND
