// The kit's pop-up calculator: a running sum of the four operations, with a tape of the lines entered.
#pragma once

#include <string>

#include "runtime/DynArray.h"
#include "runtime/Keyboard.h"
#include "runtime/Screen.h"

namespace taxsuite::kit {

// Digits and a point make a number; "+", "-", "*" and "/" apply the operation before them and take the next;
// Enter or "=" gives the result; Backspace takes back a digit, "C" or Del clears; Esc closes the calculator
// and puts the screen back. Every number and result goes onto the tape, the caller's array (each element a
// line, the oldest dropped when it is full); the last lines of the tape are shown.
void Calculator(rt::Screen& screen, rt::Keyboard& keyboard, rt::DynArray<std::string>& tape, int attr);

// The text a result shows: the number without its leading blank, "Error" after a division by zero or a
// number too large to show.
std::string CalculatorText(double value);

}  // namespace taxsuite::kit
