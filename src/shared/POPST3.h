// The statement-set list loader, and the entry-help box of the data-entry keys.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::POPST3 {

// Loads ListHeadTable from the list index of the statement set StatementSet (ReturnBaseName + ".L" + set)
// checked against its list file (ReturnBaseName + ".V" + set), as the federal loader does.
void POPST3(Machine& m);

// Saves the screen, shows the framed "Entry Help" box of the data-entry keys in BoxAttr, waits for a key and
// puts the screen back.
void EntryHelp(Machine& m);

}  // namespace taxsuite::POPST3
