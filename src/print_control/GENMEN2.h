// The key loop around the run-time's menu routine.
#pragma once

#include <cstdint>
#include <functional>

#include "shared/Machine.h"

namespace taxsuite::GENMEN2 {

// What the run-time's menu routine is handed and hands back: it shows the menu with `current` highlighted
// in the two attributes, lets the user move, and returns the key that ended it in `key` (extended keys
// negative) and the item last moved to in `lastItem`.
struct MenuCall {
  int16_t itemCount = 0;
  int16_t current = 1;
  int normalAttr = 0;
  int highlightAttr = 0;
  int16_t key = 0;
  int16_t lastItem = 0;
};
using MenuRoutine = std::function<void(MenuCall&)>;

// Runs the menu until Esc (key 27), F9, F10, PgUp, PgDn, F1 to the function key of the last item (the key
// code positive, the current item the code minus 58), Enter (the highlighted item) or the digit of an item
// ("1" to the last item's digit). Attribute choice 0: items in LineAttr, the highlight in BoxAttr; otherwise
// the other way round.
void MenuKeys(Machine& m, const MenuRoutine& menu, int16_t itemCount, int16_t& current, int16_t& key,
              int16_t attributeChoice);

}  // namespace taxsuite::GENMEN2
