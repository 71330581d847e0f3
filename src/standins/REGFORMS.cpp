/*
 * Handles one page per entry: it insists on the kPageAtStage mark, checks and writes the page,
 * then chains to NATFORMS for the next.
 */
#include "standins/REGFORMS.h"

#include <string>

#include "runtime/Errors.h"
#include "standins/PrintRun.h"

namespace taxsuite::REGFORMS {

void Main(Machine& m) {
  PrintCtlRecord& ctl = PrintRun::Control(m);
  if (ctl.DispatchMark() != PrintRun::kPageAtStage) {
    rt::Raise(rt::kErrIllegalFunctionCall, "REGFORMS: no state form page was handed over (DispatchMark " +
                                               std::to_string(ctl.DispatchMark()) + ")");
  }
  PrintRun::CheckHandBack(m);
  // State forms have a negative stage. FormIndex can be used here because CheckHandBack has just
  // matched it to the job.
  if (m.cb.PrintQueue(m.cb.FormIndex).NextStage() >= 0) {
    rt::Raise(rt::kErrIllegalFunctionCall, "REGFORMS: form \"" + m.cb.FormCode + "\" is no state form");
  }
  const bool written = PrintRun::WritePage(m, PrintRun::PageKind::kState);
  // Set for a skipped page too, so NATFORMS moves past it.
  ctl.SetDispatchMark(PrintRun::kPageWritten);
  m.rt.Transcript("REGFORMS" + std::string(written ? " printed " : " skipped ") + PrintRun::PageTag(m.cb) +
                  " StatementSet=\"" + m.cb.StatementSet + "\" -> NATFORMS");
  m.rt.Chain("NATFORMS");
}

}  // namespace taxsuite::REGFORMS
