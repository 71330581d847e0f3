#include "prep_stage34/IPREPFED.h"

#include <cstdint>
#include <string>

#include "prep_stage34/AUTOLOAD.h"
#include "prep_stage34/CopyRecompute.h"
#include "prep_stage34/ItemReader.h"
#include "prep_stage34/Stage4Statement.h"
#include "print_control/CLOSELPT.h"
#include "print_control/ERRDISP.h"
#include "print_control/FINDMSTR.h"
#include "print_control/PRTMISC.h"
#include "print_control/SOUNDIT.h"
#include "runtime/Currency.h"
#include "runtime/DynArray.h"
#include "runtime/Errors.h"
#include "runtime/Files.h"
#include "runtime/Paths.h"
#include "runtime/Runtime.h"
#include "shared/FLASHMSG.h"
#include "shared/INPUT8.h"
#include "shared/TextHelpers.h"

namespace taxsuite::IPREPFED {

namespace {

constexpr int16_t kDefaultFieldCount = 64;
constexpr int kScheduleCFile = 1;
constexpr int kForm4684File = 21;
constexpr int kFirst4684Flag = 1154;
constexpr int kLast4684Flag = 1163;

const PrintQueueRecord& CurrentForm(const Machine& m) {
  return m.cb.PrintQueue(m.cb.FormIndex);
}

bool Contains(const std::string& s, const char* part) {
  return s.find(part) != std::string::npos;
}

std::string PrintCode(const Machine& m) {
  return CurrentForm(m).PrintCode();
}

// The trap's exit: the error window; Enter retries the step, anything else ends the print run.
rt::TrapAnswer OnError(Machine& m, const rt::RuntimeError& error) {
  SOUNDIT::Beep(m, 1);
  rt::DynArray<std::string> lines;
  lines.Dim(1, 4);
  int16_t choice = ERRDISP::kRetry;
  ERRDISP::ShowError(m, ERRDISP::TrappedError{error.Number(), 0}, lines, m.cb.ProgramId, choice,
                     m.cb.BoxAttr);
  if (choice == ERRDISP::kRetry) return rt::TrapAnswer::kRetry;
  m.cb.RunMode = 10;
  CLOSELPT::CloseChannels(m);
  m.rt.Chain("BATCH");
}

// A page that cannot be prepared is not printed; the dispatcher goes on with the other forms.
[[noreturn]] void SkipPage(Machine& m, const std::string& why) {
  m.cb.SkipPageFlag = -1;
  FLASHMSG::FLASHMSG(m, " " + why + " ");
  m.rt.Chain("NATFORMS");
}

void NameTheForm(Machine& m) {
  PRTMISC::LoadCurrentJob(m);
  std::string code = m.cb.PrintJobs(m.cb.PrintCtl(1).JobIndex()).PrintCode();
  if (FINDMSTR::FindFormEntry(m, code) == 0) {
    m.cb.FormIndex = 0;
    SkipPage(m, "Print code \"" + Text::RTrim(code, Text::kBlankOrNul) + "\" is not in the forms list");
  }
  PRTMISC::FormFileNames(m);
}

// In these run modes page 1 of a form starts the statement file of channel 1 empty, except the form
// "SUPPLE" and the later copies of "TDF", which add to it.
void ResetStatementFile(Machine& m) {
  const auto& cb = m.cb;
  if (cb.RunMode != 666 && cb.RunMode != 111) return;
  if (cb.PrintRunFlags(10) != 0 || cb.RunModeOverride != 0 || cb.PrintCtl(1).Page() != 1) return;
  const std::string code = Text::Trim(PrintCode(m));
  if (code == "SUPPLE" || (code == "TDF" && cb.FormInstance > 1)) return;
  try {
    m.rt.Files().Kill(cb.PrintChannelTable(1).Target());
  } catch (const rt::RuntimeError&) {
    // a missing or locked file is left as it is
  }
}

// Page 3 of Schedule C goes with the copies that slots 1115 and 1116 name, page 1 with every other copy.
void ChooseScheduleCPage(Machine& m) {
  auto& cb = m.cb;
  if (CurrentForm(m).InstanceDataFile() != kScheduleCFile) return;
  if ((cb.FormPage != 1 && cb.FormPage != 3) || Contains(PrintCode(m), "8829")) return;
  const rt::Currency copy = rt::Currency::FromInt(cb.FormInstance);
  const bool third = cb.AmountsArray(1115) == copy || cb.AmountsArray(1116) == copy;
  cb.PrintCtl(1).SetPage(third ? 3 : 1);
  cb.PrintJobs(cb.PrintCtl(1).JobIndex()).SetValueAt93(third ? 1 : 2);
  NameTheForm(m);
}

template <typename T>
void Redim(rt::DynArray<T>& array, int16_t count) {
  array.Dim(0, count);
}

// FormLines and the arrays that a missing field list fills with defaults.
void RedimLinesAndFirstGroup(SharedCommon& cb, int16_t count) {
  Redim(cb.FormLines, count);
  Redim(cb.FormFieldIntA, count);
  Redim(cb.FormFieldIntB, count);
  Redim(cb.FormFieldWidth, count);
  Redim(cb.FormFieldKind, count);
  Redim(cb.FormFieldText, count);
  Redim(cb.FormFieldIntC, count);
}

void LoadFieldList(Machine& m) {
  auto& cb = m.cb;
  rt::FileTable& files = m.rt.Files();
  const int n = files.FreeFile();
  files.Open(n, cb.FormFieldListName, rt::FileMode::kInput);
  const rt::CloseOnExit closer(files, n);
  ItemReader reader(files, n, cb.FormFieldListName);
  const int16_t count = reader.Integer("field count");
  if (count < 0)
    rt::Raise(rt::kErrSubscriptOutOfRange, cb.FormFieldListName + ": field count " + std::to_string(count));
  cb.FormFieldCount = count;
  RedimLinesAndFirstGroup(cb, count);
  Redim(cb.FormFieldTextB, count);
  Redim(cb.FormFieldTextC, count);
  Redim(cb.FormFieldIntD, count);
  Redim(cb.FormFieldTextD, count);
  for (int i = 1; i <= count && !files.Eof(n); ++i) {
    reader.NextRecord();
    cb.FormFieldIntA(i) = reader.Integer("first integer");
    cb.FormFieldIntB(i) = reader.Integer("second integer");
    cb.FormFieldWidth(i) = reader.Integer("width");
    cb.FormFieldKind(i) = reader.Item().substr(0, 1);
    cb.FormFieldText(i) = reader.Item();
    reader.Integer("unkept integer");
    cb.FormFieldTextB(i) = reader.Item();
    cb.FormFieldTextC(i) = reader.Item();
    cb.FormFieldIntD(i) = reader.Integer("fourth integer");
    cb.FormFieldTextD(i) = reader.Item();
    reader.Integer("last integer");
  }
}

// Without a field list: 64 full-width lines; the second-group arrays keep what they hold.
void DefaultFieldTable(Machine& m) {
  auto& cb = m.cb;
  cb.FormFieldCount = kDefaultFieldCount;
  RedimLinesAndFirstGroup(cb, kDefaultFieldCount);
  for (int16_t i = 1; i <= kDefaultFieldCount; ++i) {
    cb.FormLines(i) = "";
    cb.FormFieldIntA(i) = i;
    cb.FormFieldIntB(i) = 2;
    cb.FormFieldWidth(i) = 78;
    cb.FormFieldKind(i) = " ";
    cb.FormFieldText(i) = "";
    cb.FormFieldIntC(i) = 0;
  }
}

void LoadSavedCopy(Machine& m) {
  auto& cb = m.cb;
  rt::FileTable& files = m.rt.Files();
  const int n = files.FreeFile();
  files.Open(n, cb.SavedFormFileName, rt::FileMode::kInput);
  const rt::CloseOnExit closer(files, n);
  for (int k = 1; k <= cb.FormFieldCount && !files.Eof(n); ++k) cb.FormLines(k) = files.LineInput(n);
}

// The copy of a Form 4684 page: the FormInstance-th of the casualty flags that hold the page's letter.
void Find4684Copy(Machine& m) {
  auto& cb = m.cb;
  if (cb.RunMode == 666 && cb.RunModeOverride == 0) return;
  const char* wanted = Contains(PrintCode(m), "4684A") ? "P" : "B";
  int count = 0;
  for (int flag = kFirst4684Flag; flag <= kLast4684Flag; ++flag) {
    if (cb.ReturnFlags(flag) == wanted && ++count == cb.FormInstance) {
      cb.FormInstance = static_cast<int16_t>(flag - (kFirst4684Flag - 1));
      return;
    }
  }
}

int32_t CopyRecord(Machine& m) {
  auto& cb = m.cb;
  switch (cb.CurrentDataFile) {
    case 12:
      return cb.AssignArrayA(cb.FormInstance);
    case 13:
      return cb.AssignArrayB(cb.FormInstance);
    case kScheduleCFile:
      // a Form 8829 copy is the Schedule C record it belongs to, and keeps that number
      if (Contains(PrintCode(m), "8829")) cb.FormInstance = cb.AssignArrayC(cb.FormInstance);
      return cb.FormInstance;
    case kForm4684File:
      Find4684Copy(m);
      return cb.FormInstance;
    default:
      return cb.FormInstance;
  }
}

// The copy's detail record into the field arrays and its figures recomputed. Every try starts from the
// data file and copy number the program found, so a retried step does not choose its record twice.
void LoadDetailRecord(Machine& m, int16_t kept, int16_t copy) {
  auto& cb = m.cb;
  cb.CurrentDataFile = kept;
  cb.FormInstance = copy;
  const int16_t file = CurrentForm(m).InstanceDataFile();
  if (kept == 2 || kept == 3 || file == 0) return;
  if (!m.rt.Files().Exists(cb.DataFileTable(file).Data())) return;
  cb.CurrentDataFile = file;
  INPUT8::ReadLayout(m);
  INPUT8::OpenDataFile(m);
  // data files 2 and 3 are opened and closed without a record: the field arrays stay as they are
  if (file != 2 && file != 3) {
    const int32_t record = CopyRecord(m);
    if (record < 1 || record > INPUT8::RecordCount(m)) {
      const std::string where = std::string(rt::TrimDosName(cb.DataFileTable(file).Data())) +
                                " has no record " + std::to_string(record) + " for copy " +
                                std::to_string(copy);
      Stage4Statement::CloseKeepingFile(m, file);  // an empty file of the return stays
      cb.CurrentDataFile = kept;
      cb.FormInstance = copy;
      SkipPage(m, where);
    }
    INPUT8::ReadRecord(m, record);
    INPUT8::UnpackRecord(m);
  }
  INPUT8::CloseDataFile(m, file);
  CopyRecompute::RecomputeCopy(m);
  cb.CurrentDataFile = kept;
}

void PrepareFormLines(Machine& m) {
  auto& cb = m.cb;
  rt::FileTable& files = m.rt.Files();
  rt::Guarded(m, [&] {
    if (files.Exists(cb.FormFieldListName)) {
      LoadFieldList(m);
    } else {
      DefaultFieldTable(m);
    }
  });
  bool saved = false;
  rt::Guarded(m, [&] {
    saved = files.Exists(cb.SavedFormFileName);
    if (saved) LoadSavedCopy(m);
  });
  if (saved) return;
  const int16_t kept = cb.CurrentDataFile;
  const int16_t copy = cb.FormInstance;
  rt::Guarded(m, [&] { LoadDetailRecord(m, kept, copy); });
  rt::Guarded(m, [&] {
    if (files.Exists(cb.FieldAssignmentFileName))
      AUTOLOAD::LoadFieldAssignments(m, cb.FieldAssignmentFileName);
  });
}

[[noreturn]] void HandOver(Machine& m) {
  const auto& cb = m.cb;
  bool toStage = false;
  std::string stage;
  rt::Guarded(m, [&] {
    const int16_t next = CurrentForm(m).NextStage();
    if (next <= 0 || m.rt.Files().Exists(cb.SavedFormFileName)) return;
    stage = Text::Trim(cb.ReturnTypeLetter) + "00Prep" + std::to_string(next) + ".exe";
    toStage = m.rt.ProgramExists(stage);
  });
  m.rt.Chain(toStage ? stage : "NATFORMS");
}

}  // namespace

void Main(Machine& m) {
  m.cb.ProgramId = "PREPFED";
  m.rt.SetTrap([&m](const rt::RuntimeError& e) { return OnError(m, e); });
  rt::Guarded(m, [&] { NameTheForm(m); });
  rt::Guarded(m, [&] { ResetStatementFile(m); });
  rt::Guarded(m, [&] { ChooseScheduleCPage(m); });
  PrepareFormLines(m);
  HandOver(m);
}

}  // namespace taxsuite::IPREPFED
