// The job list of a print-control program: the forms that may print, their marks and chosen copies, and
// the jobs handed to the forms programs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// The properties the property sheets (selection-string number 5) cover, four to a sheet: the five
// property slots of the return type summed, 1 when they are 0.
int SheetPropertyCount(Machine& m, PrintProgram program);

// One text per sheet of the depreciation list data file (selection-string number 10), in record order:
// "1120-S", "1065", "Sch F" or "8825 #" and the property; empty texts in CFRM, one per record. Nothing when
// the file is missing.
std::vector<std::string> ListDataSheets(Machine& m, PrintProgram program);

// The required-forms rule of the return type: sets `required` to -1 (or a copy count) when the return
// needs the form, to 0 when it does not, or leaves it.
using RequiredRule = void (*)(Machine& m, const std::string& code, int16_t& required);

// The forms master list of the return type: "00prt.dat" (option 71 "F...") or "00prtS.dat" after the
// return-type letter.
std::string FormsMasterList(Machine& m);

// Loads the forms master list into PrintQueue and returns the job list of the forms kept. In run mode 666 and
// under a form-code filter every form is kept with the program's own copy counts, unless the rule decides
// every form (the individual return's print run, whose forms take no business program's counts).
JobList LoadFormsList(Machine& m, PrintProgram program, RequiredRule rule, bool ruleDecidesEveryForm = false);

// Marks jobs from FormCodeFilter and RunMode without the forms list.
void SelectFiltered(Machine& m, JobList& jobs, PrintProgram program);

// Fills PrintJobs and the item, job and current-job counts of PrintCtl(1) from the job list. Running it
// again on the same list gives the same counts.
void BuildPrintJobs(Machine& m, JobList& jobs);

}  // namespace taxsuite::PrintJobList
