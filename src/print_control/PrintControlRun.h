// The main routine of the print-control programs SFRM, PFRM and CFRM. A print run passes through it many
// times (at the start, after each state hand-over, after the federal run and after each planner pass);
// every entry starts from the top and decides from the print-control record where the run goes next.
#pragma once

#include <string>
#include <string_view>

#include "print_control/PrintJobList.h"
#include "shared/Machine.h"

namespace taxsuite::PrintControlRun {

// What sets the three programs apart: the return type's job-list rules and its filing information.
struct Program {
  PrintJobList::PrintProgram kind;
  void (*filingInfo)(Machine& m);
};

// Runs one entry; it always ends by chaining.
void Main(Machine& m, const Program& program);

// The required-forms rule a program hands the forms-list loader.
PrintJobList::RequiredRule RequiredRuleOf(PrintJobList::PrintProgram kind);

// The saved selection of the program directory: "FDPRINT2.1" (the job list's upper bound), "FDPRINT.1"
// (job k in record k + 1 of 128 bytes) and "FDPRINT3.1" (each selection string's length and character
// codes, one number a line). Writing makes the three files anew; reading fills the job list and
// SelectionStrings 1..50 back.
void SaveSelection(Machine& m, const PrintJobList::JobList& jobs);
// Removes the three files of the saved selection (those that exist).
void RemoveSelection(Machine& m);
void ReadSelection(Machine& m, PrintJobList::JobList& jobs);

// The statement set of a state code: "NJ" and "OH" of a C, S or P return take the return's variant flag
// ("NJ2" prints as "NX", "OH2" as "O2", ...); other codes stay as they are.
std::string StatementSetOf(Machine& m, const std::string& code);

// Can the statement set name the state's files? Two letters or digits, nothing else.
bool IsStateCode(std::string_view set);

}  // namespace taxsuite::PrintControlRun
