/*
 * Runs a modal pop-up calculator that works strictly from left to right, without operator
 * precedence: 2 + 3 * 4 = gives 20. Keys build up a text entry; an operator or Enter turns it into
 * a number, applies the operation that was waiting and makes the new one wait. The tape belongs to
 * the caller, so its lines outlast the pop-up, while the total and the entry do not.
 */
#include "toolkit/Calculator.h"

#include <cmath>

#include "runtime/NumberText.h"
#include "toolkit/Box.h"

namespace taxsuite::kit {

namespace {

constexpr BoxArea kBox{.top = 5, .left = 52, .bottom = 16, .right = 77};
// 77 - 52 - 1 = 24 columns inside the frame; the tape and the display use 22 of them, leaving a
// blank at each side.
constexpr int kInside = kBox.right - kBox.left - 1;
constexpr int kTapeRows = 6;
constexpr std::size_t kMaxDigits = 15;

std::string RightAligned(const std::string& s, int width) {
  // Text that is too long loses its left end, so the last digits and the operator stay visible.
  if (static_cast<int>(s.size()) >= width) return s.substr(s.size() - static_cast<std::size_t>(width));
  return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

// An empty element marks a free line. Once none is left, all lines move down one index and the
// first is lost.
void AddToTape(rt::DynArray<std::string>& tape, const std::string& line) {
  const int32_t lo = tape.LBound(), hi = tape.UBound();
  for (int32_t i = lo; i <= hi; ++i) {
    if (tape(i).empty()) {
      tape(i) = line;
      return;
    }
  }
  for (int32_t i = lo; i < hi; ++i) tape(i) = tape(i + 1);
  tape(hi) = line;
}

void Draw(rt::Screen& s, const rt::DynArray<std::string>& tape, const std::string& display, int attr) {
  DrawBox(s, kBox, FrameStyle::kDouble, attr);
  s.WriteAt(kBox.top, kBox.left + (kInside - 12) / 2 + 1, " Calculator ", attr);
  std::vector<std::string> lines;
  for (int32_t i = tape.LBound(); i <= tape.UBound(); ++i) {
    if (!tape(i).empty()) lines.push_back(tape(i));
  }
  // With 10 lines on the tape, first is 4 and the last six are drawn.
  const std::size_t first = lines.size() > kTapeRows ? lines.size() - kTapeRows : 0;
  for (std::size_t i = first; i < lines.size(); ++i) {
    s.WriteAt(kBox.top + 1 + static_cast<int>(i - first), kBox.left + 2, RightAligned(lines[i], kInside - 2),
              attr);
  }
  DrawDivider(s, kBox, kBox.top + kTapeRows + 1, FrameStyle::kDouble, false, attr);
  s.WriteAt(kBox.top + kTapeRows + 2, kBox.left + 2, RightAligned(display, kInside - 2), attr);
  s.WriteAt(kBox.bottom - 1, kBox.left + 2, "Esc: Done  C: Clear", attr);
}

}  // namespace

std::string CalculatorText(double value) {
  if (!std::isfinite(value) || std::fabs(value) >= 1e15) return "Error";
  std::string t = rt::Str(value);
  return !t.empty() && t[0] == ' ' ? t.substr(1) : t;
}

void Calculator(rt::Screen& screen, rt::Keyboard& keyboard, rt::DynArray<std::string>& tape, int attr) {
  SavedRect under(screen, WithShadow(kBox));
  double total = 0;
  char pending = '=';  // the operation that waits for the number being typed
  std::string entry;
  std::string display = "0";

  auto apply = [&](char next) {
    if (entry.empty() && pending != '=') {  // an operation typed twice replaces the first
      pending = next;
      return;
    }
    // With no entry and '=' pending, the last total becomes the operand, so a result can be
    // carried on: after 2 + 3 =, typing * 4 = gives 20.
    const double x = entry.empty() ? total : rt::Val(entry);
    AddToTape(tape, CalculatorText(x) + " " + next);
    switch (pending) {
      case '+':
        total += x;
        break;
      case '-':
        total -= x;
        break;
      case '*':
        total *= x;
        break;
      case '/':
        // NAN makes CalculatorText return "Error" below.
        total = x == 0 ? NAN : total / x;
        break;
      default:
        total = x;
        break;
    }
    display = CalculatorText(total);
    // Without this reset a NAN total would spoil every later sum; the display keeps "Error" until
    // something replaces it.
    if (display == "Error") total = 0;
    if (next == '=') AddToTape(tape, display);
    pending = next;
    entry.clear();
  };

  for (;;) {
    Draw(screen, tape, entry.empty() ? display : entry, attr);
    const rt::Key k = keyboard.Read();
    if (k == rt::keys::kEsc) break;
    // Extended keys become 0 here so that their codes are not taken for typed characters.
    const char c = k.IsExtended() ? 0 : static_cast<char>(k.code);
    if ((c >= '0' && c <= '9') || (c == '.' && entry.find('.') == std::string::npos)) {
      // The point counts towards the 15 characters; further digits are ignored.
      if (entry.size() < kMaxDigits) entry += c;
    } else if (c == '+' || c == '-' || c == '*' || c == '/') {
      apply(c);
    } else if (c == '=' || k == rt::keys::kEnter) {
      apply('=');
    } else if (k == rt::keys::kBackspace) {
      if (!entry.empty()) entry.pop_back();
    } else if (c == 'C' || c == 'c' || k == rt::keys::kDel) {
      // Clearing drops the waiting operation too, but leaves the tape as it is.
      total = 0;
      pending = '=';
      entry.clear();
      display = "0";
    }
  }
  under.Restore();
}

}  // namespace taxsuite::kit
