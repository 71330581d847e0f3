// The printer characteristics screen: a printer kind and a number for each printer slot of the print run.
#pragma once

#include "shared/Machine.h"
#include "toolkit/ScreenLibrary.h"

namespace taxsuite::PRTCHAR {

// Shows screen PRTCHAR from the program's open library with the slots' words of the print-control record
// (fields laid out by "prtChar.dat"), lets the user edit them and, when F10 ends the screen, stores them
// back; Esc leaves the words as they were. A missing "prtChar.dat" is error 53.
void PrinterSetupScreen(Machine& m, kit::ScreenLibrary& library);

}  // namespace taxsuite::PRTCHAR
