// The job list of a print-control program: the forms that may print, their marks and chosen copies, and
// the jobs handed to the forms programs.
#pragma once

#include "shared/CommonRecords.h"
#include "shared/Machine.h"

namespace taxsuite::PrintJobList {

// Which print-control program runs: the three differ in a few codes and slots.
enum class PrintProgram { kS, kP, kC };

// Elements 1..m hold the jobs; element 0 stays empty.
using JobList = rt::DynArray<PrintJobRecord>;

// Character 2 of the title: '*' when the form is marked.
bool IsMarked(const PrintJobRecord& job);
void SetMarked(PrintJobRecord& job, bool on);

// Sets the copy count (byte 90) and a fresh selection string of form k of PrintQueue from the return's
// data files, notes and amounts. A form without a selection-string number keeps the list's count.
void FindSingleFormCopies(Machine& m, int k, PrintProgram program);

// Marks jobs from FormCodeFilter and RunMode without the forms list.
void SelectFiltered(Machine& m, JobList& jobs, PrintProgram program);

// Fills PrintJobs and the item, job and current-job counts of PrintCtl(1) from the job list. Running it
// again on the same list gives the same counts.
void BuildPrintJobs(Machine& m, JobList& jobs);

}  // namespace taxsuite::PrintJobList
