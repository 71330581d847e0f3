// The screen, keyboard, clock and sound of a run, as `taxsuite run` sets them up.
#pragma once

#include <string>

#include "shared/Machine.h"

namespace taxsuite {

// --keys SCRIPT: the scripted keyboard from the file, on the memory screen. Without it: the live terminal
// when standard input and output are terminals, else the memory screen and no keys (a key wait fails at
// once).
// --screen-log FILE: the text of the screen appended to FILE at every key wait. The clock is the system's.
// A key script or log that cannot be opened is a run-time error naming it.
void SetUpScreenAndKeys(Machine& m, const std::string& keysFile, const std::string& screenLog);
// The screen log alone (nothing when `screenLog` is empty), for a run that sets up its keys first and
// creates the log only once its start has succeeded.
void StartScreenLog(Machine& m, const std::string& screenLog);

// Ends a live terminal, so that what the run says on standard error afterwards is seen.
void EndScreen(Machine& m);

}  // namespace taxsuite
