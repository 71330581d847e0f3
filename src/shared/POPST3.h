// The statement-set list loader's module; here, for now, the entry-help box.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::POPST3 {

// Saves the screen, shows the framed "Entry Help" box of the data-entry keys in BoxAttr, waits for a key and
// puts the screen back.
void EntryHelp(Machine& m);

}  // namespace taxsuite::POPST3
