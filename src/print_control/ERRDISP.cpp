/*
 * Shows an error window and turns the key pressed into a choice. ShowError saves what lies
 * beneath, builds four standard text rows from the error, lets the caller's lines replace them,
 * and then reads keys until ChoiceOf accepts one. The choice and the attribute go back through the
 * caller's variables, and the screen is restored last.
 */
#include "print_control/ERRDISP.h"

#include <array>
#include <string_view>

#include "runtime/Currency.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "shared/TextHelpers.h"
#include "toolkit/Box.h"

namespace taxsuite::ERRDISP {

namespace {

// The window: frame rows 7 to 18, columns 16 to 65; text rows 1 to 10 and columns 0 to 47 inside.
constexpr kit::BoxArea kWindow{.top = 7, .left = 16, .bottom = 18, .right = 65};
// Columns 17 to 64, between the sides of the frame.
constexpr int kUsable = 48;
constexpr int kRowOf[] = {2, 4, 5, 6};  // element i of the caller's lines -> window row

bool IsPrinterError(int number) {
  return number == rt::kErrDeviceTimeout || number == rt::kErrDeviceFault || number == rt::kErrOutOfPaper ||
         number == rt::kErrDeviceIO;
}

std::string CallerLine(const rt::DynArray<std::string>& lines, int i) {
  // The bounds are tested before the element is read, so a caller may pass an array that was never
  // dimensioned.
  if (!lines.IsDimensioned() || lines.Dimensions() != 1 || !lines.Contains(i)) return {};
  return lines(i);
}

// A window row: trimmed, one blank when empty, at most 48 characters, centred.
void WriteRow(rt::Screen& s, int row, const std::string& text, int attr) {
  std::string t = Text::Trim(text);
  if (t.empty()) t = " ";
  if (t.size() > kUsable) t.resize(kUsable);
  // A text of 33 characters leaves 15 columns; half of that, 7.5, rounds to the even 8, where
  // integer division would give 7.
  const int column = rt::ToInt16((kUsable - static_cast<int>(t.size())) / 2.0);
  s.WriteAt(kWindow.top + row, kWindow.left + 1 + column, t, attr);
}

int16_t ChoiceOf(const rt::Key& key, bool& accepted) {
  // the code of the key's last character: the scan code of an extended key
  const uint8_t code = key.IsExtended() ? key.scan : key.code;
  // Tells the 0 of kRetry from the 0 returned for a key that is not accepted.
  accepted = true;
  switch (code) {
    case 13:
      return kRetry;
    case 27:
      return kGiveUp;
    case 'R':
    case 'r':
      return kLetterR;
    case 'c':
      return kLetterC;
    default:
      accepted = false;
      return 0;
  }
}

}  // namespace

std::string ErrorTableText(int number) {
  // the window's table is the run-time's own error table
  if (number < 1 || number > 77) return "****";
  return std::string(rt::ErrorText(number));
}

void ShowError(Machine& m, const TrappedError& error, const rt::DynArray<std::string>& lines,
               const std::string& programId, int16_t& choice, int16_t& attribute) {
  rt::Screen& s = m.rt.Screen();
  const bool cursorWasVisible = s.CursorState().visible;
  s.SetCursorVisible(false);
  if (attribute == 0) attribute = kDefaultAttr;
  // Saved before the box is drawn, together with the cells that the shadow will change.
  kit::SavedRect under(s, kit::WithShadow(kWindow));
  kit::DrawBox(s, kWindow, kit::FrameStyle::kDouble, attribute);
  kit::DrawShadow(s, kWindow);
  // The offsets 11 and 17 centre texts of 26 and 14 characters in the 48 columns.
  s.WriteAt(kWindow.top + 9, kWindow.left + 1 + 11, "Press \"ENTER\" to retry, or", attribute);
  s.WriteAt(kWindow.top + 10, kWindow.left + 1 + 17, "\"Esc\" to exit.", attribute);

  std::array<std::string, 4> rows;
  if (error.number > 0) {
    rows[0] =
        IsPrinterError(error.number) ? "A PRINTER ERROR has been detected" : "An ERROR has been detected";
    rows[1] = ErrorTableText(error.number);
    rows[2] = error.line > 0 ? "Line: " + rt::Str(error.line) : " ";
    const std::string id = Text::Trim(programId);
    rows[3] = id.empty() ? " " : "Program: " + id;
  }
  for (int i = 1; i <= 4; ++i) {
    const std::string given = CallerLine(lines, i);
    // A line of blanks counts as given and so empties the standard row; without an error number
    // the rows are the caller's alone.
    if (error.number <= 0 || !given.empty()) rows[static_cast<std::size_t>(i - 1)] = given;
    WriteRow(s, kRowOf[i - 1], rows[static_cast<std::size_t>(i - 1)], attribute);
  }

  for (;;) {
    bool accepted = false;
    const int16_t c = ChoiceOf(m.rt.Keyboard().Read(), accepted);
    if (accepted) {
      choice = c;
      break;
    }
  }
  under.Restore();
  if (cursorWasVisible) s.SetCursorVisible(true);
}

}  // namespace taxsuite::ERRDISP
