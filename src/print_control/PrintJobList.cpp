/*
 * Turns a forms master list into the jobs to be printed. LoadFormsList reads the list into
 * PrintQueue, lets the run settings and the caller's rule decide which forms to keep, and finds
 * their copies. SelectFiltered marks jobs by form code with an asterisk in the title, and
 * BuildPrintJobs copies the marked jobs, or the whole list, to PrintJobs and stores the counts.
 * The copies chosen are held apart from the jobs, as bits numbered from 1 in SelectionStrings
 * under the form's selection index. Loading comes first, since it replaces both the queue and the
 * strings.
 */
#include "print_control/PrintJobList.h"

#include <algorithm>
#include <string>
#include <vector>

#include "print_control/PRTALLOW.h"
#include "print_control/RequiredFormsCommon.h"
#include "runtime/Currency.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "shared/DepreciationActivity.h"
#include "shared/EntryFields.h"
#include "shared/INPUT8.h"
#include "shared/RunModes.h"
#include "shared/TextHelpers.h"
#include "toolkit/BitString.h"

namespace taxsuite::PrintJobList {

namespace {

constexpr std::size_t kMarkCell = 1;  // character 2 of the title
constexpr int kShortFormFlag = 54;    // CFRM: Form 1120-A is filed in place of Form 1120

int TdfCountSlot(PrintProgram p) {
  switch (p) {
    case PrintProgram::kS:
      return 618;
    case PrintProgram::kP:
      return 642;
    case PrintProgram::kC:
      break;
  }
  return 795;
}

// Gives the shared string itself, so bits set through the result are seen by later steps.
std::string& SelectionOf(Machine& m, int16_t number) {
  return m.cb.SelectionStrings(number);
}

void SetCopies(std::string& bits, int from, int to) {
  for (int j = from; j <= to; ++j) kit::SetBit(bits, j, true);
}

// Looks at bits 1 to `copies` only, so spare bits in the last byte do not count.
int CountCopies(const std::string& bits, int copies) {
  int n = 0;
  for (int j = 1; j <= copies; ++j) n += kit::BitIsSet(bits, j) ? 1 : 0;
  return n;
}

void MarkTdf(Machine& m, int i, PrintProgram program) {
  const int16_t selection = m.cb.PrintQueue(i).SelectionIndex();
  if (selection == 0) return;  // no copies to choose: the job prints once
  const rt::Currency slot = m.cb.AmountsArray(TdfCountSlot(program));
  int n = 1;
  if (slot > rt::Currency::FromInt(1)) n = rt::ToInt16(slot);  // nearest, halves to even
  std::string& bits = SelectionOf(m, selection);
  // The count is held to the copies the string carries: a larger one would set bits past its end.
  const int carried = static_cast<int>(bits.size()) * 8 - 1;
  // Bit 0 is not a copy, so a string of 2 bytes carries 15 copies, and a mark of 0 or 16 is
  // ignored.
  const int mark = m.cb.SelectionMarkValue;
  if (mark > 0 && mark <= carried) kit::SetBit(bits, mark, true);
  SetCopies(bits, 1, std::min(n, carried));
}

// Copies of a form whose sheets are the records of a data file, a few records a sheet.
int DataFileCopies(Machine& m, int16_t file, int16_t selection, PrintProgram program) {
  // Left pointing at this file on return; LoadFormsList puts the earlier value back after its
  // loop.
  m.cb.CurrentDataFile = file;
  const int perCopy = (file == 1 && program != PrintProgram::kC) ? 4 : 1;
  const DataFileEntry& entry = m.cb.DataFileTable(file);
  rt::FileTable& files = m.rt.Files();
  const std::string data = Text::Trim(entry.Data());
  if (data.empty() || !files.Exists(data)) return 0;
  const std::string layout = Text::Trim(entry.Layout());
  const int n = files.FreeFile();
  files.Open(n, layout, rt::FileMode::kInput);
  double length = 0;
  {
    rt::CloseOnExit closer(files, n);
    length = files.InputNumber(n);
  }
  if (length < 1) rt::Raise(rt::kErrBadRecordLength, layout + ": record length " + rt::Str(length));
  const double records = static_cast<double>(files.RecordCountOf(data, rt::ToInt32(length)));
  // Rounds up: 9 records at 4 a copy give 2, and the remainder makes it 3.
  int copies = rt::ToInt32(records) / perCopy;
  if (records != static_cast<double>(copies) * perCopy) ++copies;
  // An empty file therefore ends at -1, which the job builders treat like 0.
  if (selection == 2 && program != PrintProgram::kC) --copies;  // the first record is not a sheet of its own
  return copies;
}

int NoteCopies(Machine& m) {
  int n = 0;
  for (int f = 90; f <= 99; ++f) n += Text::RTrim(m.cb.EntryTextG(f).View()).empty() ? 0 : 1;
  return n;
}

// Four properties to a sheet, rounded up: 5 give (5 + 3) / 4 = 2.
int PropertySheetCopies(Machine& m, PrintProgram program) {
  return (SheetPropertyCount(m, program) + 3) / 4;
}

// Ten to a sheet, rounded up once the fraction is dropped: 21 gives 3. An amount of 0 still gives
// one sheet.
int ShareholderSheetCopies(Machine& m, PrintProgram program) {
  const int64_t v = rt::ToInt64(rt::Int(m.cb.AmountsArray(program == PrintProgram::kS ? 616 : 547)));
  int64_t copies = v / 10 + (v % 10 > 0 ? 1 : 0);
  if (copies == 0) copies = 1;
  return static_cast<int>(copies);
}

// Does the property record of data file 1 carry a non-zero field and a "Y" flag? A record the file does not
// hold is not counted, as a missing file is not.
bool PropertyPasses(Machine& m, int32_t listRecord, int32_t record, char returnType) {
  m.cb.CurrentDataFile = 1;
  INPUT8::ReadLayout(m);
  const std::string data = Text::Trim(m.cb.DataFileTable(1).Data());
  if (data.empty() || !m.rt.Files().Exists(data)) return false;
  INPUT8::OpenDataFile(m);
  bool passes = false;
  // The file is open across calls that can raise, so the catch closes it before passing the error
  // on.
  try {
    if (record < 1 || record > INPUT8::RecordCount(m)) {
      RequiredFormsCommon::FlashMissingProperty(m, listRecord, record);
    } else {
      INPUT8::ReadRecord(m, record);
      INPUT8::UnpackRecord(m);
      passes = DepreciationActivity::RentalQualifies(m, returnType);
    }
  } catch (...) {
    INPUT8::CloseDataFile(m, 1);
    throw;
  }
  INPUT8::CloseDataFile(m, 1);
  return passes;
}

// The copies-list text of a counted list record ("" when the record does not count).
std::string ListRecordSheet(Machine& m, int32_t listRecord, char kind, int32_t property,
                            PrintProgram program) {
  const std::string rental = "8825 #" + std::to_string(property);
  if (program == PrintProgram::kS) {
    // The kind letter is read by return type: 'B' is a rental property here, but farming on a P
    // return, where rentals are 'C'.
    if (kind == 'A') return DepreciationActivity::TradeOrBusinessQualifies(m.cb, 'S') ? "1120-S" : "";
    if (kind == 'B') return PropertyPasses(m, listRecord, property, 'S') ? rental : "";
    return "";
  }
  if (kind == 'A') return DepreciationActivity::TradeOrBusinessQualifies(m.cb, 'P') ? "1065" : "";
  if (kind == 'B') return DepreciationActivity::FarmingQualifies(m) ? "Sch F" : "";
  if (kind == 'C') return PropertyPasses(m, listRecord, property, 'P') ? rental : "";
  return "";
}

// Copies of a form with one sheet per counted record of the depreciation list data file.
int ListDataCopies(Machine& m, PrintProgram program) {
  // Without the list file the form still prints once, whereas ListDataSheets gives an empty list
  // for the same case.
  const std::string name = Text::Trim(m.cb.ListDataFileName);
  if (name.empty() || !m.rt.Files().Exists(name)) return 1;
  return static_cast<int>(ListDataSheets(m, program).size());
}

int CopiesBySelection(Machine& m, int16_t selection, PrintProgram program) {
  switch (selection) {
    case 9:
      return NoteCopies(m);
    case 5:
      return PropertySheetCopies(m, program);
    case 10:
      return ListDataCopies(m, program);
    case 12:
      if (program != PrintProgram::kC) return ShareholderSheetCopies(m, program);
      break;
    default:
      break;
  }
  return 1;
}

constexpr int kFormItems = 13;
constexpr int kSelectionStrings = 50;
constexpr uint8_t kTickMark = 251;
constexpr int kFormsOption = 71;

int16_t IntItem(const std::string& item) {
  return rt::ToInt16(rt::Val(item));
}

// Each setter is tied to an item's position, so a column inserted into the master list shifts all
// the indexes after it.
void ReadForm(const std::vector<std::string>& items, PrintQueueRecord& f) {
  f.SetLeadValue(IntItem(items[0]));
  f.SetPrintCode(items[1]);
  f.SetPrintFlagIndex(IntItem(items[2]));
  f.SetName(items[3]);
  f.SetDescription(items[4]);
  f.SetNextStage(IntItem(items[5]));
  f.SetFormAttribute(IntItem(items[6]));
  f.SetValueAt72(IntItem(items[7]));
  f.SetFormCode(items[8]);
  f.SetInstanceDataFile(IntItem(items[9]));
  f.SetSelectionIndex(IntItem(items[10]));
  f.SetCopyCount(IntItem(items[11]));
  f.SetExtraText(items[12]);
}

// Reads the whole list into PrintQueue (0..n); a short or malformed list names the file and the form.
void ReadFormsList(Machine& m, const std::string& name) {
  rt::FileTable& files = m.rt.Files();
  const int n = files.FreeFile();
  files.Open(n, name, rt::FileMode::kInput);
  rt::CloseOnExit closer(files, n);
  // Stays 0 while the header is read, which lets the catch tell a header error from one in a
  // numbered form.
  int form = 0;
  try {
    const int16_t headers = IntItem(files.InputItem(n));
    for (int i = 0; i < headers; ++i) files.LineInput(n);
    const int16_t count = IntItem(files.InputItem(n));
    if (count < 0) rt::Raise(rt::kErrIllegalFunctionCall, "forms count " + std::to_string(count));
    m.cb.PrintQueue.Dim(0, count);
    for (form = 1; form <= count; ++form) ReadForm(files.InputItems(n, kFormItems), m.cb.PrintQueue(form));
  } catch (const rt::RuntimeError& e) {
    rt::Raise(e.Number(),
              name + (form > 0 ? ": form " + std::to_string(form) : ": header") + ": " + e.what());
  }
}

// Has the user ticked the input screen of this form?
bool ScreenTicked(Machine& m, const std::string& code) {
  const auto& screens = m.cb.InputScreenTable;
  const auto& ticks = m.cb.TickedForms;
  if (!screens.IsDimensioned() || !ticks.IsDimensioned()) return false;
  for (int j = screens.LBound(); j <= screens.UBound(); ++j) {
    // The form code is looked for anywhere in the screen code, so one screen can serve several
    // forms.
    if (screens(j).ScreenCode().find(code) == std::string::npos) continue;
    for (int t = ticks.LBound(); t <= ticks.UBound(); ++t) {
      if (ticks(t).InputScreenIndex() == j && ticks(t).Tick() == kTickMark) return true;
    }
  }
  return false;
}

// The keep value of the rule: 0 leaves the form out, above 0 is its copy count, -1 counts its copies.
int16_t AskRule(Machine& m, int k, RequiredRule rule) {
  // Stays 0, which leaves the form out, if the rule sets nothing.
  int16_t keep = 0;
  rule(m, Text::UpperCase(Text::Trim(m.cb.PrintQueue(k).PrintCode())), keep);
  return keep;
}

PrintJobRecord JobOf(const PrintQueueRecord& f) {
  PrintJobRecord job;
  job.SetPrintCode(f.PrintCode());
  // The leading blanks keep the mark's cell free: SetMarked overwrites the second of them.
  job.SetTitle("   " + f.Name() + " : " + f.Description() + " ");
  job.SetSelectionIndex(f.SelectionIndex());
  job.SetCopyCount(f.CopyCount());
  job.SetCopyLabel(f.ExtraText());
  job.SetValueAt93(f.ValueAt72());
  return job;
}

PrintCtlRecord& Ctl(Machine& m) {
  return m.cb.PrintCtl(1);
}

void BuildAll(Machine& m, JobList& jobs) {
  const int n = jobs.UBound();
  // `items` counts sheets and `count` counts jobs. Both start at n and are corrected: three jobs,
  // one of them with 4 copies, end at 6 items and 3 jobs.
  int items = n;
  int count = n;
  // Sized for the whole list. Left-out jobs leave spare entries at the end, so the stored job
  // count, not the bound, tells how many are filled.
  m.cb.PrintJobs.Dim(0, n);
  int next = 1;
  for (int i = 1; i <= n; ++i) {
    PrintJobRecord& job = jobs(i);
    const int copies = job.CopyCount();
    if (job.SelectionIndex() != 0) {
      const bool leftOut =
          copies <= 0 || (m.cb.RunModeOverride != 0 && job.Title().find("4562") != std::string::npos);
      if (leftOut) {
        --items;
        --count;
        continue;
      }
      SetCopies(SelectionOf(m, job.SelectionIndex()), 1, copies);
    }
    PrintJobRecord& out = m.cb.PrintJobs(next++);
    out = job;
    SetMarked(out, true);
    if (copies > 1) items += copies - 1;
  }
  Ctl(m).SetPrintItemCount(static_cast<int16_t>(items));
  Ctl(m).SetJobCount(static_cast<int16_t>(count));
}

void BuildMarked(Machine& m, JobList& jobs) {
  // Here both counts grow from 0, and a job with a selection index counts by its chosen copies:
  // one plain job and one with 3 of 5 copies chosen give 4 items and 2 jobs.
  int items = 0;
  int count = 0;
  Ctl(m).SetJobIndex(0);
  for (int i = 1; i <= jobs.UBound(); ++i) {
    PrintJobRecord& job = jobs(i);
    if (!IsMarked(job)) continue;
    ++items;
    ++count;
    if (job.SelectionIndex() == 0) continue;
    --items;
    const int copies = job.CopyCount();
    // A negative count is taken as none: it must never lower the items of the other forms.
    if (copies <= 0) {
      --count;
      // Removing the mark keeps the copying loop below in step with `count`, by which PrintJobs is
      // dimensioned.
      SetMarked(job, false);
      continue;
    }
    std::string& bits = SelectionOf(m, job.SelectionIndex());
    const int chosen = CountCopies(bits, copies);
    if (chosen > 0) {
      items += chosen;
    } else {
      SetCopies(bits, 1, copies);  // no copy chosen means every copy
      items += copies;
    }
  }
  Ctl(m).SetPrintItemCount(static_cast<int16_t>(items));
  Ctl(m).SetJobCount(static_cast<int16_t>(count));
  // With nothing marked, PrintJobs keeps its earlier content, so readers must go by the job count.
  if (count <= 0) return;
  m.cb.PrintJobs.Dim(0, count);
  int next = 1;
  for (int i = 1; i <= jobs.UBound(); ++i) {
    if (IsMarked(jobs(i))) m.cb.PrintJobs(next++) = jobs(i);
  }
}

}  // namespace

// Adds five neighbouring amounts, 529 to 533 for kS. A sum of 0 counts as one property, so the
// form still gets a sheet.
int SheetPropertyCount(Machine& m, PrintProgram program) {
  const int first = program == PrintProgram::kS ? 529 : program == PrintProgram::kP ? 275 : 675;
  rt::Currency sum;
  for (int s = first; s < first + 5; ++s) sum = sum + m.cb.AmountsArray(s);
  const int n = rt::ToInt32(sum);
  return n == 0 ? 1 : n;
}

std::vector<std::string> ListDataSheets(Machine& m, PrintProgram program) {
  rt::FileTable& files = m.rt.Files();
  const std::string name = Text::Trim(m.cb.ListDataFileName);
  if (name.empty() || !files.Exists(name)) return {};
  const int length = m.cb.ListDataRecordLength;
  if (length < 1) rt::Raise(rt::kErrBadRecordLength, name + ": record length " + std::to_string(length));
  const int n = files.FreeFile();
  files.Open(n, name, program == PrintProgram::kC ? rt::FileMode::kInput : rt::FileMode::kRandom, length);
  rt::CloseOnExit closer(files, n);
  const int32_t records = static_cast<int32_t>(files.RecordCountOf(name, length));
  // Here each record counts; the texts are empty and only their number carries meaning.
  if (program == PrintProgram::kC) return std::vector<std::string>(static_cast<std::size_t>(records));
  std::vector<std::string> sheets;
  for (int32_t r = 1; r <= records && r <= files.RecordCount(n); ++r) {
    files.GetRecord(n, r);
    const std::string_view head = files.RecordBuffer(n);
    if (head.size() < 3) rt::Raise(rt::kErrBadRecordLength, name + ": record " + std::to_string(r));
    // The low byte comes first: bytes 2 and 1 give 2 + 256 = 258. Going through uint8_t keeps a
    // byte above 127 from spreading its sign into the upper bits.
    const auto property =
        static_cast<int16_t>(static_cast<uint8_t>(head[1]) | (static_cast<uint8_t>(head[2]) << 8));
    std::string sheet = ListRecordSheet(m, r, head[0], property, program);
    if (!sheet.empty()) sheets.push_back(std::move(sheet));
  }
  return sheets;
}

bool IsMarked(const PrintJobRecord& job) {
  return job.Title()[kMarkCell] == '*';
}

void SetMarked(PrintJobRecord& job, bool on) {
  std::string title = job.Title();
  title[kMarkCell] = on ? '*' : ' ';
  job.SetTitle(title);
}

void FindSingleFormCopies(Machine& m, int k, PrintProgram program) {
  PrintQueueRecord& form = m.cb.PrintQueue(k);
  const int16_t selection = form.SelectionIndex();
  if (selection == 0) return;
  const int16_t file = form.InstanceDataFile();
  const int copies =
      file != 0 ? DataFileCopies(m, file, selection, program) : CopiesBySelection(m, selection, program);
  form.SetCopyCount(static_cast<int16_t>(copies));
  // Bit 0 is unused, hence the extra byte: 7 copies fit in 1 byte, 8 need 2. The bits start clear,
  // meaning no copy chosen yet.
  m.cb.SelectionStrings(selection) = std::string(static_cast<std::size_t>(copies / 8 + 1), '\0');
}

std::string FormsMasterList(Machine& m) {
  const bool federal = m.cb.EntryText32(kFormsOption).View().starts_with('F');
  return Text::Trim(m.cb.ReturnTypeLetter) + (federal ? "00prt.dat" : "00prtS.dat");
}

JobList LoadFormsList(Machine& m, PrintProgram program, RequiredRule rule, bool ruleDecidesEveryForm) {
  const int16_t savedFile = m.cb.CurrentDataFile;
  ReadFormsList(m, FormsMasterList(m));
  // Entry 0 is needed as well, because a form kept with a count but without a selection index
  // writes its string there.
  m.cb.SelectionStrings.Dim(0, kSelectionStrings);
  std::vector<PrintJobRecord> kept;
  for (int k = 1; k <= m.cb.PrintQueue.UBound(); ++k) {
    const PrintQueueRecord& f = m.cb.PrintQueue(k);
    int16_t keep = 0;
    // A form code filter keeps every form here, as SelectFiltered picks from the list later. The
    // every-form run mode does so only without the override.
    const bool everyForm =
        (m.cb.RunMode == RunModes::kEveryForm && m.cb.RunModeOverride == 0) || !m.cb.FormCodeFilter.empty();
    if (everyForm && !ruleDecidesEveryForm) {
      keep = -1;
    } else if (m.cb.FormsFilterOn != 0) {
      const std::string code = Text::Trim(f.PrintCode());
      if (PRTALLOW::FormAvailable(m, code, Text::Trim(f.Name()), 0) == 0) continue;
      // 'S' drops the form, and 'F' keeps it without asking the rule unless the override is on.
      // With any other flag the rule decides, though for 'Y' a ticked input screen can turn its 0
      // into a keep.
      const char flag = m.cb.FormPrintFlags(f.PrintFlagIndex()).View()[0];
      if (flag == 'S') continue;
      if (flag == 'F' && m.cb.RunModeOverride == 0) {
        keep = -1;
      } else {
        keep = AskRule(m, k, rule);
        if (keep == 0 && m.cb.RunModeOverride == 0 && flag == 'Y' && ScreenTicked(m, code)) keep = -1;
      }
    } else {
      keep = AskRule(m, k, rule);
    }
    if (keep == 0) continue;
    if (keep == -1) {
      FindSingleFormCopies(m, k, program);
    } else if (keep > 0) {
      m.cb.PrintQueue(k).SetCopyCount(keep);
      m.cb.SelectionStrings(f.SelectionIndex()) = std::string(static_cast<std::size_t>(keep / 8 + 1), '\0');
    }
    // Taken from the queue only now, so that the job carries the copy count just stored there.
    kept.push_back(JobOf(m.cb.PrintQueue(k)));
  }
  m.cb.CurrentDataFile = savedFile;
  JobList jobs;
  jobs.Dim(0, static_cast<int32_t>(kept.size()));
  for (std::size_t i = 0; i < kept.size(); ++i) jobs(static_cast<int32_t>(i + 1)) = kept[i];
  return jobs;
}

void SelectFiltered(Machine& m, JobList& jobs, PrintProgram program) {
  // The text that picks companion forms in every-form mode. It becomes "LET" once 20SK1 on an S
  // return or 65K1 on a P return has matched.
  std::string kind = "SUPPLE";
  const std::string& filter = m.cb.FormCodeFilter;
  const int last = jobs.UBound();
  for (int i = 1; i <= last; ++i) {
    PrintJobRecord& job = jobs(i);
    // An empty filter is found in any code, so it matches the first job.
    if (job.PrintCode().find(filter) == std::string::npos) continue;
    SetMarked(job, true);
    const std::string code = Text::Trim(job.PrintCode());
    job.SetPrintCode(code);  // left-aligned, padded to the width
    if (code == "4797B") {
      // This form takes the one before it along, so the order of the master list matters.
      if (i > 1) SetMarked(jobs(i - 1), true);
    } else if ((code == "20SK1" && program == PrintProgram::kS) ||
               (code == "65K1" && program == PrintProgram::kP)) {
      kind = "LET";
    } else if (code == "1120" && program == PrintProgram::kC) {
      // With the flag at 'Y' the next job stands in for this one, which relies on the two being
      // neighbours in the list.
      if (FlagIs(m, kShortFormFlag, 'Y')) {
        SetMarked(job, false);
        if (i < last) SetMarked(jobs(i + 1), true);
      }
    } else if (code == "TDF") {
      MarkTdf(m, i, program);
    }
    // A match without '#' in its code ends the search; after one with '#' it goes on, so several
    // such forms can be marked.
    if (job.PrintCode().find('#') == std::string::npos) break;
  }
  if (m.cb.RunMode != RunModes::kEveryForm) return;
  for (int i = 1; i <= last; ++i) {
    if (jobs(i).PrintCode().find(kind) != std::string::npos) SetMarked(jobs(i), true);
  }
}

void BuildPrintJobs(Machine& m, JobList& jobs) {
  // The override counts like choice 'A': BuildAll takes jobs whether marked or not, so neither
  // path needs a selection step first.
  if (Ctl(m).FederalChoice() == 'A' || m.cb.RunModeOverride != 0) {
    BuildAll(m, jobs);
  } else {
    BuildMarked(m, jobs);
  }
}

}  // namespace taxsuite::PrintJobList
