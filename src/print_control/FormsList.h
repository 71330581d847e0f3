// The forms list of a print-control program: the user marks the forms to print and, for forms printed in
// several copies, the copies.
#pragma once

#include <string>
#include <vector>

#include "print_control/PrintJobList.h"
#include "shared/Machine.h"

namespace taxsuite::FormsList {

// Runs the list of the job list's titles over the screen PRINT2 the caller has shown: 12 rows from row 8
// at column 9. Space or Enter marks a form (and opens its copies list when it has several copies), Alt-S
// opens the copies list, a letter or digit finds the next form by its name, F10 ends the list and Esc
// cancels it. Returns false when cancelled.
bool ChooseForms(Machine& m, PrintJobList::PrintProgram program, PrintJobList::JobList& jobs);

// The rows of the job's copies list, copy 1 first, each without its three-character mark cell.
std::vector<std::string> CopyRows(Machine& m, PrintJobList::PrintProgram program, const PrintJobRecord& job);

}  // namespace taxsuite::FormsList
