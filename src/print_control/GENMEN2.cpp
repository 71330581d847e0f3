/*
 * Calls the menu routine repeatedly until it reports a key that may end the menu. One MenuCall
 * serves all rounds, so after an ignored key the highlight returns to the item last moved to.
 */
#include "print_control/GENMEN2.h"

#include <cstdlib>

namespace taxsuite::GENMEN2 {

namespace {
constexpr int kEsc = 27, kEnter = 13;
constexpr int kF1 = 59, kF9 = 67, kF10 = 68, kPgUp = 73, kPgDn = 81;
constexpr int kDigitOne = 49;
}  // namespace

void MenuKeys(Machine& m, const MenuRoutine& menu, int16_t itemCount, int16_t& current, int16_t& key,
              int16_t attributeChoice) {
  MenuCall call;
  call.itemCount = itemCount;
  call.normalAttr = attributeChoice == 0 ? m.cb.LineAttr : m.cb.BoxAttr;
  call.highlightAttr = attributeChoice == 0 ? m.cb.BoxAttr : m.cb.LineAttr;
  for (;;) {
    current = call.lastItem > 0 ? call.lastItem : 1;
    call.current = current;
    menu(call);
    // Extended keys arrive negative; without the sign they compare with the positive codes.
    const int code = std::abs(static_cast<int>(call.key));
    if (call.lastItem > 0) current = call.lastItem;
    if (code == kEsc) {
      key = kEsc;
      return;
    }
    if (code == kF9 || code == kF10 || code == kPgUp || code == kPgDn ||
        (code >= kF1 && code <= kF1 - 1 + itemCount)) {
      key = static_cast<int16_t>(code);
      // F3 (61) gives item 3. F9, F10, PgUp and PgDn give 9, 10, 15 and 23 whatever the item
      // count, so check `key` before using `current` as an item.
      current = static_cast<int16_t>(code - 58);
      return;
    }
    if (code == kEnter || (code >= kDigitOne && code <= kDigitOne - 1 + itemCount)) {
      key = static_cast<int16_t>(code);
      return;
    }
  }
}

}  // namespace taxsuite::GENMEN2
