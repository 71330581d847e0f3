// The framed message box: up to four lines, and a wait for a key.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/DynArray.h"
#include "shared/Machine.h"

namespace taxsuite::ERRMSG {

// Key results.
constexpr int16_t kEnter = 0;  // also any other key that ends the box
constexpr int16_t kEsc = 1;
constexpr int16_t kAltQ = 5;
constexpr int16_t kAltP = 25;
// Wait mode: only Enter, Esc, Alt-Q and Alt-P end the box.
constexpr int16_t kOnlyTheFourKeys = -1;

// Shows lines(1) to lines(4) in a double frame (rows 8 to 16, columns 14 to 66) in the attribute, waits for a
// key and puts the screen back as it was. `key` comes in as the wait mode and goes out as the result. The
// array must reach element 4 (error 9 otherwise, as for any subscript).
void ERRMSG(Machine& m, const rt::DynArray<std::string>& lines, int16_t& key, int16_t& attribute);

}  // namespace taxsuite::ERRMSG
