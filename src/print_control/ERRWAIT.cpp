/*
 * Shows a short message on a double frame line and redraws the line afterwards; the same row,
 * column and length serve both the text and the redrawing.
 */
#include "print_control/ERRWAIT.h"

#include <optional>

#include "print_control/SOUNDIT.h"
#include "print_control/WAIT4KEY.h"
#include "runtime/Currency.h"

namespace taxsuite::ERRWAIT {

namespace {
constexpr uint8_t kDoubleAcross = 205;
}  // namespace

void TimedMessage(Machine& m, const std::string& text, int16_t row, std::string& key, int16_t seconds) {
  key.clear();
  const int length = static_cast<int>(text.size());
  // the half goes to the nearest whole column, halves to even
  const int column = 40 - rt::ToInt16(length / 2.0);
  SOUNDIT::Beep(m, 1);
  rt::Screen& s = m.rt.Screen();
  s.WriteAt(row, column, text, m.cb.BoxAttr);
  WAIT4KEY::WaitSeconds(m, seconds);
  // Tested first, so after a wait without a key the result stays empty as cleared above.
  if (m.rt.Keyboard().KeyWaiting()) {
    std::optional<rt::Key> k = m.rt.Keyboard().Inkey();
    if (k) key = k->Text();
  }
  s.FillAt(row, column, length, kDoubleAcross, m.cb.LineAttr);
}

}  // namespace taxsuite::ERRWAIT
