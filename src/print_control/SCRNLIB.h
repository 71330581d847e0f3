// Prepares the screen library of a print-control program: its colour table and its file.
#pragma once

#include "shared/Machine.h"
#include "toolkit/ScreenLibrary.h"

namespace taxsuite::SCRNLIB {

// Hands the library elements 1 to 20 of ScreenBuffer (the low byte of each) as its colour table, opens the
// file named by ScreenLibraryName and shows every screen in those colours from then on. What the opening
// gives is not looked at: a library that did not open shows nothing.
void OpenScreenLibrary(Machine& m, kit::ScreenLibrary& library);

// Hands the library elements 1 to 20 of ScreenBuffer as its colour table and shows every screen in it.
void UseColourTable(Machine& m, kit::ScreenLibrary& library);

}  // namespace taxsuite::SCRNLIB
