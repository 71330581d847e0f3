/*
 * Holds the steps of a print run that the programs chained to each other share. FirstPage and
 * NextPage work out positions from PrintJobs, PrintQueue and the form definitions; SetUpPage
 * stores a position in the print-control record and fills the common block for it; CheckHandBack
 * compares the two again after the stage, and WritePage prints from the common block. The steps
 * count on that order, because the record and the common block are their only link. The output
 * file is opened by the first page that is really written.
 */
#include "standins/PrintRun.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/Errors.h"
#include "runtime/Paths.h"
#include "shared/FLASHMSG.h"
#include "shared/INPUT8.h"
#include "shared/TextHelpers.h"
#include "standins/FormDefinition.h"
#include "standins/STARTER.h"
#include "toolkit/BitString.h"

namespace taxsuite::PrintRun {

namespace {

std::string Num(int v) {
  return std::to_string(v);
}

// Fixed-width codes are padded, so they are cut here before they are compared, shown or used to
// load a definition.
std::string Code(std::string_view fixed) {
  return Text::RTrim(fixed, Text::kBlankOrNul);
}

int16_t PageCount(Machine& m, int16_t job) {
  const PrintQueueRecord& q = m.cb.PrintQueue(QueueEntryOfJob(m, job));
  return FormDefinitions::Load(m, Code(q.FormCode())).pageCount;
}

// The first page of the first job from `job` on that has a copy to print.
std::optional<PagePosition> FirstPageFrom(Machine& m, int16_t job) {
  const int16_t jobs = Control(m).JobCount();
  // Checked before the loop so that a wrong job count gives a message with both numbers; a count
  // of 0 needs no jobs array and simply yields no page.
  if (jobs > 0 && (!m.cb.PrintJobs.IsDimensioned() || m.cb.PrintJobs.UBound() < jobs)) {
    rt::Raise(
        rt::kErrSubscriptOutOfRange,
        "the print-control record counts " + Num(jobs) + " jobs, PrintJobs holds " +
            (m.cb.PrintJobs.IsDimensioned() ? "elements up to " + Num(m.cb.PrintJobs.UBound()) : "none"));
  }
  for (int16_t j = job; j <= jobs; ++j) {
    if (FindQueueEntry(m, j) == 0) {
      // a job of no form in the list is not printed; the run goes on with the other forms
      FLASHMSG::FLASHMSG(
          m, " Print code \"" + Code(m.cb.PrintJobs(j).PrintCode()) + "\" is not in the forms list ");
      continue;
    }
    std::vector<int16_t> copies = ChosenCopies(m, j);
    // A job with a selection string but a copy count below 1 has no copies, and the loop goes on
    // to the next job.
    if (!copies.empty()) return PagePosition{j, copies.front(), 1};
  }
  return std::nullopt;
}

void LoadCopyRecord(Machine& m, int16_t dataFile, int16_t copy) {
  if (dataFile == 0) return;
  // The INPUT8 calls work on CurrentDataFile, so the caller's value is kept here and put back on
  // each return and before the error below.
  const int16_t saved = m.cb.CurrentDataFile;
  m.cb.CurrentDataFile = dataFile;
  DataFileEntry& entry = m.cb.DataFileTable(dataFile);
  if (!m.rt.Files().Exists(entry.Data())) {
    m.cb.CurrentDataFile = saved;
    return;
  }
  INPUT8::ReadLayout(m);
  INPUT8::OpenDataFile(m);
  const int32_t records = INPUT8::RecordCount(m);
  // Checked before the read. The file is closed and CurrentDataFile restored first, because Raise
  // leaves the function.
  if (copy < 1 || copy > records) {
    INPUT8::CloseDataFile(m, dataFile);
    m.cb.CurrentDataFile = saved;
    rt::Raise(rt::kErrBadRecordNumber, std::string(rt::TrimDosName(entry.Data())) + ": copy " + Num(copy) +
                                           " of form \"" + m.cb.FormCode + "\", the file holds " +
                                           Num(records) + " records");
  }
  INPUT8::ReadRecord(m, copy);
  INPUT8::UnpackRecord(m);
  INPUT8::CloseDataFile(m, dataFile);
  m.cb.CurrentDataFile = saved;
}

bool IsIndividual(const SharedCommon& cb) {
  return Text::Trim(cb.ReturnTypeLetter) == "I";
}

int32_t FormLinesBound() {
  // Takes the upper bound the starter's defaults give FormLines. Without such an entry the 0 lets
  // the page's highest field number decide the size.
  for (const STARTER::ArrayDefault& d : STARTER::ArrayDefaults()) {
    if (d.member == "FormLines") return d.bounds[0].upper;
  }
  return 0;
}

void FillFields(Machine& m, const FormDefinition& def, int16_t page) {
  std::span<const FormFieldDef> fields = def.FieldsOf(page);
  int16_t highest = 0;
  for (const FormFieldDef& f : fields) highest = std::max(highest, f.number);
  // Room for the lines the stages write beyond the definition's fields.
  const int32_t upper = std::max<int32_t>(highest, FormLinesBound());
  m.cb.FormLines.Dim(0, upper);
  m.cb.FormFieldWidth.Dim(0, upper);
  m.cb.FormFieldText.Dim(0, upper);
  // The highest number, not the number of fields: fields 1, 2 and 7 give 7, and a page without
  // fields gives 0.
  m.cb.FormFieldCount = highest;
  for (const FormFieldDef& f : fields) {
    m.cb.FormFieldWidth(f.number) = f.width;
    m.cb.FormFieldText(f.number) = f.text;
    m.cb.FormLines(f.number) = FormDefinitions::LineText(m, f);
  }
}

// Output channel 1 of the print-control record, opened when it is not.
int PrintTarget(Machine& m) {
  rt::FileTable& files = m.rt.Files();
  PrintCtlRecord& ctl = Control(m);
  // The flag alone is not enough: the file number must also be open in the file table. Once both
  // hold, later pages reuse the file, so the Kill below cannot remove pages already written
  // through it.
  if (ctl.OutputOpenFlag(1) == -1 && files.IsOpen(ctl.OutputFileNumber(1))) return ctl.OutputFileNumber(1);
  std::string target;
  if (m.cb.PrintPhaseFlagC == -1) {
    target = PrintFileName(m.cb);
    // Opened for appending either way, so statements the stages append to the same file stay in order.
    if (ctl.AppendChoice() != 'A') files.Kill(target);
  } else {
    target = m.cb.EntryText32.Contains(4) ? Text::Trim(m.cb.EntryText32(4).View()) : "";
    if (target.empty()) target = "LPT1";
  }
  const int n = files.FreeFile();
  files.Open(n, target, rt::FileMode::kAppend);
  // Number and flag go into the record so that the next page finds the open file, even after a
  // stage has run in between.
  ctl.SetOutputFileNumber(1, static_cast<int16_t>(n));
  ctl.SetOutputOpenFlag(1, -1);
  return n;
}

}  // namespace

PrintCtlRecord& Control(Machine& m) {
  if (!m.cb.PrintCtl.Contains(1)) rt::Raise(rt::kErrSubscriptOutOfRange, "PrintCtl has no element 1");
  return m.cb.PrintCtl(1);
}

int16_t FindQueueEntry(Machine& m, int16_t job) {
  const std::string code = Code(m.cb.PrintJobs(job).PrintCode());
  // Entries count from 1, which leaves 0 free to mean none. When two entries share a print code,
  // the first one wins.
  if (m.cb.PrintQueue.IsDimensioned()) {
    for (int32_t i = 1; i <= m.cb.PrintQueue.UBound(); ++i) {
      if (Code(m.cb.PrintQueue(i).PrintCode()) == code) return static_cast<int16_t>(i);
    }
  }
  return 0;
}

int16_t QueueEntryOfJob(Machine& m, int16_t job) {
  if (const int16_t entry = FindQueueEntry(m, job); entry != 0) return entry;
  const std::string code = Code(m.cb.PrintJobs(job).PrintCode());
  rt::Raise(rt::kErrIllegalFunctionCall,
            "print job " + Num(job) + ": no form \"" + code + "\" in PrintQueue");
}

std::vector<int16_t> ChosenCopies(Machine& m, int16_t job) {
  const PrintJobRecord& j = m.cb.PrintJobs(job);
  const int16_t count = j.CopyCount();
  // Decided before the copy count is looked at, so a job without a selection prints copy 1 even
  // when its count is 0.
  if (j.SelectionIndex() == 0) return {1};
  std::vector<int16_t> copies;
  if (count < 1) return copies;
  // With a count of 3, bits 1 and 3 give copies 1 and 3, while no set bit gives 1, 2 and 3. Bits
  // above the count are not looked at.
  const std::string& bits = m.cb.SelectionStrings(j.SelectionIndex());
  for (int16_t c = 1; c <= count; ++c) {
    if (kit::BitIsSet(bits, c)) copies.push_back(c);
  }
  if (copies.empty()) {
    for (int16_t c = 1; c <= count; ++c) copies.push_back(c);
  }
  return copies;
}

std::optional<PagePosition> FirstPage(Machine& m) {
  return FirstPageFrom(m, 1);
}

std::optional<PagePosition> NextPage(Machine& m, const PagePosition& at) {
  // Advances the page first, then the copy, then the job. For a two-page form with copies 1 and 3
  // the order is copy 1 page 1, copy 1 page 2, copy 3 page 1, copy 3 page 2, then the next job.
  if (at.page < PageCount(m, at.job)) return PagePosition{at.job, at.copy, static_cast<int16_t>(at.page + 1)};
  for (int16_t c : ChosenCopies(m, at.job)) {
    // The first greater number is the next copy only because ChosenCopies returns them in rising
    // order.
    if (c > at.copy) return PagePosition{at.job, c, 1};
  }
  return FirstPageFrom(m, static_cast<int16_t>(at.job + 1));
}

PagePosition CurrentPosition(Machine& m) {
  const PrintCtlRecord& ctl = Control(m);
  return {ctl.JobIndex(), ctl.CopyNumber(), ctl.Page()};
}

void SetUpPage(Machine& m, const PagePosition& at) {
  PrintCtlRecord& ctl = Control(m);
  // The position goes into the record as well as the common block: CurrentPosition reads it back
  // after the stage, and CheckHandBack needs both to compare.
  ctl.SetJobIndex(at.job);
  ctl.SetPage(at.page);
  ctl.SetCopyNumber(at.copy);
  const int16_t entry = QueueEntryOfJob(m, at.job);
  const PrintQueueRecord& q = m.cb.PrintQueue(entry);
  m.cb.FormIndex = entry;
  // Set before LoadCopyRecord, whose error message names the form by it.
  m.cb.FormCode = Code(q.FormCode());
  m.cb.FormPage = at.page;
  m.cb.FormInstance = at.copy;
  // Cleared for each page; otherwise one page's skip would also suppress the pages after it.
  m.cb.SkipPageFlag = 0;
  if (!IsIndividual(m.cb)) LoadCopyRecord(m, q.InstanceDataFile(), at.copy);
  FillFields(m, FormDefinitions::Load(m, m.cb.FormCode), at.page);
}

std::string StageProgram(Machine& m, int16_t queueEntry) {
  if (IsIndividual(m.cb)) return "IPREPFED";
  const int16_t stage = m.cb.PrintQueue(queueEntry).NextStage();
  if (stage == 0) return {};
  // State forms carry a negative stage, so both -3 and 3 give a name ending in "00PREP3".
  return m.cb.ReturnTypeLetter + "00PREP" + Num(std::abs(stage));
}

// Must run before WritePage, which takes its heading from FormCode, FormPage and FormInstance and
// would print a changed value under the wrong form. The first difference found raises the error.
void CheckHandBack(Machine& m) {
  const PagePosition at = CurrentPosition(m);
  const int16_t entry = QueueEntryOfJob(m, at.job);
  const std::string code = Code(m.cb.PrintQueue(entry).FormCode());
  const std::string where = " (form \"" + code + "\" page " + Num(at.page) + " copy " + Num(at.copy) + ")";
  const std::string stage = StageProgram(m, entry);
  auto changed = [&](std::string_view what, const std::string& was, const std::string& now) {
    rt::Raise(rt::kErrIllegalFunctionCall,
              stage + " changed " + std::string(what) + " from " + was + " to " + now + where);
  };
  if (m.cb.FormCode != code) changed("FormCode", "\"" + code + "\"", "\"" + m.cb.FormCode + "\"");
  if (m.cb.FormPage != at.page) changed("FormPage", Num(at.page), Num(m.cb.FormPage));
  if (m.cb.FormIndex != entry) changed("FormIndex", Num(entry), Num(m.cb.FormIndex));
  if (!IsIndividual(m.cb) && m.cb.FormInstance != at.copy)
    changed("FormInstance", Num(at.copy), Num(m.cb.FormInstance));
}

bool WritePage(Machine& m, PageKind kind) {
  // Returns before PrintTarget, so a skipped page neither opens nor empties the print file.
  if (m.cb.SkipPageFlag != 0) return false;
  rt::FileTable& files = m.rt.Files();
  const int n = PrintTarget(m);
  std::string heading;
  if (kind == PageKind::kState) {
    const std::string set = Text::Trim(m.cb.StatementSet);
    heading = "STATE " + (set.empty() ? std::string() : set + " ");
  }
  heading += "FORM " + m.cb.FormCode + " PAGE " + Num(m.cb.FormPage) + " COPY " + Num(m.cb.FormInstance);
  files.PrintLine(n, heading);
  if (m.cb.FormLines.IsDimensioned()) {
    // Element 0 is not printed. Blank lines are left out but the others keep their numbers, so the
    // printed numbers can jump, for example from 3 to 7.
    for (int32_t k = std::max<int32_t>(1, m.cb.FormLines.LBound()); k <= m.cb.FormLines.UBound(); ++k) {
      const std::string& text = m.cb.FormLines(k);
      if (Text::IsBlank(text)) continue;
      std::string number = Num(k);
      // Pads the number to four places: 7 gets three blanks in front, 12345 none.
      files.PrintLine(n, std::string(number.size() < 4 ? 4 - number.size() : 0, ' ') + number + " " +
                             Text::RTrim(text, Text::kBlankOrNul));
    }
  }
  files.PrintLine(n, "\f");
  return true;
}

std::string PrintFileName(const SharedCommon& cb) {
  return cb.ReturnBaseName + ".prt";
}

void CheckStatementChannel(Machine& m) {
  if (!IsIndividual(m.cb) || m.cb.PrintPhaseFlagC != -1) return;
  const std::string printFile = PrintFileName(m.cb);
  const std::string target(rt::TrimDosName(m.cb.PrintChannelTable(1).Target()));
  // Compared without regard to case, so "RET1.PRT" counts as the print file "RET1.prt".
  if (Text::UpperCase(Text::Trim(target)) != Text::UpperCase(printFile)) return;
  rt::Raise(rt::kErrIllegalFunctionCall,
            "statement channel 1 prints to the print file " + printFile + "; give it a file of its own");
}

std::string PageTag(const SharedCommon& cb) {
  return cb.FormCode + "/" + Num(cb.FormPage) + "/" + Num(cb.FormInstance);
}

void FederalRunDone(Machine& m) {
  PrintCtlRecord& ctl = Control(m);
  ctl.SetPhase(2);
  // With a PrintCopyLimit of 3, words 2 to 5 all become 2.
  for (int word = 2; word <= 5; ++word) ctl.SetCountWord(word, static_cast<int16_t>(m.cb.PrintCopyLimit - 1));
  m.cb.PrintPhaseFlagA = -1;
}

void ChainToPrintControl(Machine& m, std::string line) {
  const std::string control = m.cb.ReturnTypeLetter + "FRM";
  if (m.cb.ProgramId == kPrintControlId && m.rt.ProgramExists(control)) {
    // The transcript line is written before Chain, as control does not come back to write it
    // afterwards.
    m.rt.Transcript(line + " -> " + control);
    m.rt.Chain(control);
  }
  m.rt.Transcript(line + " end");
}

}  // namespace taxsuite::PrintRun
