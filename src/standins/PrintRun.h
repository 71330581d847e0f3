// What the forms dispatcher and the state forms program share: the position of a print run, kept in the
// print-control record because the common block is all that survives a stage's hand-back; the set-up of a
// page before its stage; the check of what the stage handed back; and the page written to the print target.
//
// The position is the record's job index, copy number and page, which the dispatcher sets before every page
// anyway; the word at byte 12 (`DispatchMark`), which the print-control programs set to -99 before they hand
// over, says where the run stands when the dispatcher is entered:
//   kPageAtStage  the page at the position went to its stage; the stage hands back to NATFORMS (a federal
//                 form) or REGFORMS (a state form), which checks and writes the page;
//   kPageWritten  REGFORMS wrote the page at the position; NATFORMS goes on with the next page;
//   anything else (-99 from print control, 0 after a finished run, or a fresh return file): the run starts
//                 at the first page of the first job.
// Pages go in job order, a job's chosen copies in number order, a copy's pages in page order, so an owner's
// page 1 comes before the owner's later pages and the last owner comes last.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/Machine.h"

namespace taxsuite::PrintRun {

constexpr int16_t kRunOver = 0;
constexpr int16_t kPageAtStage = 1;
constexpr int16_t kPageWritten = 2;

struct PagePosition {
  int16_t job = 0;
  int16_t copy = 0;
  int16_t page = 0;
};

// Element 1 of PrintCtl (error 9 when the block has none).
PrintCtlRecord& Control(Machine& m);

// The PrintQueue entry whose print code (trailing blanks and NULs removed) equals the job's: 0 when there is
// none for FindQueueEntry, error 5 for QueueEntryOfJob. The run passes over a job of no entry with a message.
int16_t FindQueueEntry(Machine& m, int16_t job);
int16_t QueueEntryOfJob(Machine& m, int16_t job);

// The copies of job `job` that print, in number order: copy 1 alone for a job without a selection string;
// otherwise the copies 1 to its copy count whose bits are set in its selection string, every copy when none
// is set; none when the copy count is below 1.
std::vector<int16_t> ChosenCopies(Machine& m, int16_t job);

// The first page of the run, the page after `at`, and the position the record holds; nothing after the last.
std::optional<PagePosition> FirstPage(Machine& m);
std::optional<PagePosition> NextPage(Machine& m, const PagePosition& at);
PagePosition CurrentPosition(Machine& m);

// Sets up the page: the record's job index, page and copy, FormIndex, FormCode (the queue entry's form code
// without trailing blanks), FormPage, FormInstance, SkipPageFlag = 0; the copy's detail record (record
// FormInstance of the form's instance data file, when the form has one and the file exists; a copy beyond
// the file's records is error 63; not on an individual return, whose copies IPREPFED loads) unpacked into
// the field arrays; FormLines, FormFieldWidth and
// FormFieldText dimensioned anew and filled from the form definition, FormFieldCount its highest field.
void SetUpPage(Machine& m, const PagePosition& at);

// The preparation stage a queue entry names: return-type letter + "00PREP" + the stage (its magnitude for a
// state form); empty when it names none. Every page of an individual return goes to IPREPFED, which
// prepares it and chains on to the stage.
std::string StageProgram(Machine& m, int16_t queueEntry);

// Raises error 5 naming the stage when FormCode, FormPage, FormIndex or FormInstance is not what SetUpPage
// set for the position. On an individual return the position is the record's as IPREPFED leaves it (its
// page choice of Schedule C) and FormInstance is not checked (IPREPFED gives a Form 8829 copy its Schedule C
// record and a Form 4684 copy its casualty).
void CheckHandBack(Machine& m);

enum class PageKind { kFederal, kState };

// Writes the page unless SkipPageFlag is set: a heading line with the form, page and copy ("STATE " and the
// statement set, when there is one, in front for a state page), one line per non-blank field (number and
// text), and a form feed, on output channel 1 of the print-control record, which it opens when it is not
// open: the print file ReturnBaseName + ".prt" when printing to a file (PrintPhaseFlagC -1; appended to when
// the record's append choice is "A", else emptied first), otherwise the printer port of option 4 (LPT1 when
// it is blank). Returns whether it wrote.
bool WritePage(Machine& m, PageKind kind);

// The print file when printing to a file: ReturnBaseName + ".prt".
std::string PrintFileName(const SharedCommon& cb);

// Statement channel 1 and the print file must be two files on an individual return printing to a file:
// IPREPFED deletes the channel's target at page 1 of a form in run modes 666 and 111. Error 5 when the
// target names the print file.
void CheckStatementChannel(Machine& m);

// "1065/2/1": form code, page and copy, for transcripts.
std::string PageTag(const SharedCommon& cb);

// The ProgramId the print-control programs set at every entry: the run is theirs.
constexpr std::string_view kPrintControlId = "FRM";

// The federal run is over, as the print-control program reads it on its next entry: phase 2, the federal
// count words (2 to 5) below PrintCopyLimit and PrintPhaseFlagA -1 (no destination menu again).
void FederalRunDone(Machine& m);

// Chains to the return type's print-control program (letter + "FRM") when the run is the print-control
// program's (ProgramId "FRM") and the build holds it; otherwise returns, and the caller ends the run.
void ChainToPrintControl(Machine& m, std::string line);

}  // namespace taxsuite::PrintRun
