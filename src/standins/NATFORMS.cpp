/*
 * Treats the print run as one loop over pages that is cut at every stage: each entry picks up from
 * the position and DispatchMark in the print-control record, so nothing may be kept in locals
 * across a Chain. Pages without a stage are written inside the loop. When no page is left, the
 * mark is cleared and ChainToPrintControl ends the entry.
 */
#include "standins/NATFORMS.h"

#include <optional>
#include <string>

#include "standins/PrintRun.h"

namespace taxsuite::NATFORMS {

using PrintRun::PagePosition;

void Main(Machine& m) {
  PrintCtlRecord& ctl = PrintRun::Control(m);
  std::string line = "NATFORMS";
  std::optional<PagePosition> next;
  switch (ctl.DispatchMark()) {
    case PrintRun::kPageAtStage:  // a federal form's stage handed back
      PrintRun::CheckHandBack(m);
      line += (PrintRun::WritePage(m, PrintRun::PageKind::kFederal) ? " printed " : " skipped ") +
              PrintRun::PageTag(m.cb);
      next = PrintRun::NextPage(m, PrintRun::CurrentPosition(m));
      break;
    case PrintRun::kPageWritten:  // REGFORMS wrote a state form's page
      next = PrintRun::NextPage(m, PrintRun::CurrentPosition(m));
      break;
    default:
      PrintRun::CheckStatementChannel(m);
      next = PrintRun::FirstPage(m);
      break;
  }
  while (next) {
    PrintRun::SetUpPage(m, *next);
    const std::string stage = PrintRun::StageProgram(m, m.cb.FormIndex);
    if (!stage.empty()) {
      // Must come before Chain: with another mark the next entry would skip writing this page or
      // start again at page 1.
      ctl.SetDispatchMark(PrintRun::kPageAtStage);
      m.rt.Transcript(line + " -> " + stage + " " + PrintRun::PageTag(m.cb));
      m.rt.Chain(stage);
    }
    // A form without a stage prints as the definition fills it.
    line += (PrintRun::WritePage(m, PrintRun::PageKind::kFederal) ? " printed " : " skipped ") +
            PrintRun::PageTag(m.cb);
    next = PrintRun::NextPage(m, *next);
  }
  ctl.SetDispatchMark(PrintRun::kRunOver);
  if (m.cb.ProgramId == PrintRun::kPrintControlId) PrintRun::FederalRunDone(m);
  PrintRun::ChainToPrintControl(m, line);
}

}  // namespace taxsuite::NATFORMS
