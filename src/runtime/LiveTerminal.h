// The live terminal: the screen, keyboard and bell on the controlling terminal (ncurses; the one file that
// knows it is LiveTerminal.cpp).
#pragma once

namespace taxsuite::rt {

class Runtime;

// Puts the run-time's screen, keyboard and sound on the terminal (CP437 drawn as Unicode, the 16 DOS colours
// and blink) and its clock on the system clock. A terminal smaller than 80x25 shows a plain message instead
// of the screen, and keys are not taken, until it is enlarged. Error 68 when no terminal can be opened.
void UseLiveTerminal(Runtime& rt);

// Back to the memory screen (cells kept), an empty key script and silence; this ends a live terminal.
void UseMemoryTerminal(Runtime& rt);

}  // namespace taxsuite::rt
