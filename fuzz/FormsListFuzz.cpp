// The forms master list of any bytes: loaded into PrintQueue and the job list with the partnership's
// required-forms rules, or a numbered error; never a crash, and the list file unchanged.
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "print_control/FEDREQP.h"
#include "print_control/PrintJobList.h"
#include "runtime/Errors.h"

using namespace taxsuite;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view list = fuzz::AsText(data, size);
  fuzz::ScratchDir dir;
  fuzz::WriteBytes("P00prtS.dat", list);
  auto m = std::make_unique<Machine>();
  m->rt.Files().UseSettings(rt::Settings{});
  const SharedCommon& from = fuzz::StarterBlock();
  m->cb.EntryText32 = from.EntryText32;
  m->cb.FormPrintFlags = from.FormPrintFlags;
  m->cb.AmountsArray = from.AmountsArray;
  m->cb.ReturnFlags = from.ReturnFlags;
  m->cb.EntryText15 = from.EntryText15;
  m->cb.EntryTextG = from.EntryTextG;
  m->cb.DataFileTable = from.DataFileTable;
  m->cb.TickedForms = from.TickedForms;
  m->cb.PrintCtl = from.PrintCtl;
  m->cb.ReturnTypeLetter = "P";
  m->cb.FormsFilterOn = -1;
  try {
    PrintJobList::JobList jobs =
        PrintJobList::LoadFormsList(*m, PrintJobList::PrintProgram::kP, &FEDREQP::RequiredFormsP);
    PrintJobList::BuildPrintJobs(*m, jobs);
  } catch (const rt::RuntimeError&) {
  }
  fuzz::CheckUnchanged("P00prtS.dat", list);
  return 0;
}
