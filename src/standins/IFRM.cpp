#include "standins/IFRM.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "print_control/FINDMSTR.h"
#include "print_control/PrintJobList.h"
#include "runtime/Paths.h"
#include "shared/INPUT8.h"
#include "shared/TextHelpers.h"

namespace taxsuite::IFRM {

namespace {

// The copies of a form: the records of its data file, else the list's count (at least one).
void CopiesOfForm(Machine& m, const std::string& code, int16_t& copies) {
  std::string key = code;
  const int16_t entry = FINDMSTR::FindFormEntry(m, key);
  copies = 1;
  if (entry == 0) return;
  const PrintQueueRecord& form = m.cb.PrintQueue(entry);
  const int16_t file = form.InstanceDataFile();
  if (file == 0) {
    copies = std::max<int16_t>(1, form.CopyCount());
    return;
  }
  copies = 0;
  const std::string data(rt::TrimDosName(m.cb.DataFileTable(file).Data()));
  if (data.empty() || !m.rt.Files().Exists(data)) return;
  m.cb.CurrentDataFile = file;  // the loader restores it
  INPUT8::ReadLayout(m);
  const int64_t length = m.cb.DataFileTable(file).RecordLength();
  if (length > 0) copies = static_cast<int16_t>(m.rt.Files().RecordCountOf(data, static_cast<int>(length)));
}

// A blank target of statement channel 1 prints to a file of its own; NATFORMS refuses the print file.
void SetUpStatementChannel(Machine& m) {
  PrintChannelRecord& channel = m.cb.PrintChannelTable(1);
  if (Text::Trim(channel.Target()).empty()) channel.SetTarget(m.cb.ReturnBaseName + ".STM");
}

}  // namespace

void Main(Machine& m) {
  if (!m.cb.PrintCtl.Contains(1)) m.cb.PrintCtl.Dim(0, 1);
  // Every form by its copies: neither the forms filter nor the forms list screen of the real program.
  m.cb.FormsFilterOn = 0;
  PrintJobList::JobList jobs = PrintJobList::LoadFormsList(m, PrintJobList::PrintProgram::kP, CopiesOfForm,
                                                           /*ruleDecidesEveryForm=*/true);
  PrintCtlRecord& ctl = m.cb.PrintCtl(1);
  ctl.SetFederalChoice('A');
  PrintJobList::BuildPrintJobs(m, jobs);
  SetUpStatementChannel(m);
  m.cb.PrintPhaseFlagC = -1;
  ctl.SetAppendChoice(' ');
  ctl.SetOutputOpenFlag(1, 0);
  ctl.SetDispatchMark(-99);
  m.rt.Transcript("IFRM " + std::to_string(ctl.JobCount()) + " jobs, " +
                  std::to_string(ctl.PrintItemCount()) + " form copies -> NATFORMS");
  m.rt.Chain("NATFORMS");
}

}  // namespace taxsuite::IFRM
