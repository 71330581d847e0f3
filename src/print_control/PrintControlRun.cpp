/*
 * Decides on each entry which program a print run goes to next, and leaves by chaining to it.
 * Run::Main reads the print-control record and the shared common block, where phase, current
 * state, planner pass and pass flags last from one entry to the next, while the Run object starts
 * empty. Control goes through form selection, the first state pass, the destination menu and the
 * federal hand-over, or goes on with a planner or second state pass already under way. Steps
 * wrapped in Try bring their runtime errors to OnError, which retries or leaves for BATCH. The
 * free functions near the end save, remove and read back the selection for a later entry.
 */
#include "print_control/PrintControlRun.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "print_control/CLOSELPT.h"
#include "print_control/ERRDISP.h"
#include "print_control/FEDREQC.h"
#include "print_control/FEDREQP.h"
#include "print_control/FEDREQS.h"
#include "print_control/FormsList.h"
#include "print_control/GENMEN2.h"
#include "print_control/LOADVARR.h"
#include "print_control/PRTCHAR.h"
#include "print_control/SCRNLIB.h"
#include "print_control/SOFTFONT.h"
#include "print_control/SOUNDIT.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "shared/ERRMSG.h"
#include "shared/EntryFields.h"
#include "shared/FEDPREP.h"
#include "shared/FIXLINE.h"
#include "shared/FLASHMSG.h"
#include "shared/RunModes.h"
#include "shared/STATENAM.h"
#include "shared/TextHelpers.h"
#include "toolkit/Box.h"
#include "toolkit/ScreenLibrary.h"

namespace taxsuite::PrintControlRun {

namespace {

using PrintJobList::JobList;
using PrintJobList::PrintProgram;

constexpr int kSelectionStrings = 50;
// Must not be less than kJobBytes, since a job is mapped at offset 0 of the record and copied
// whole out of its buffer.
constexpr int kSavedRecordLength = 128;
constexpr int kJobBytes = static_cast<int>(sizeof(PrintJobRecord));
constexpr int kFontOption = 13;  // "D...": download soft fonts
constexpr int16_t kFederalMark = -99;
constexpr int16_t kEscResult = 27;
constexpr int kWordAll = 1;                    // word at 263
constexpr int kFederalWords[] = {2, 3, 4, 5};  // 265 .. 271
constexpr int kStateWords[] = {6, 7, 8};       // 273 .. 277
constexpr int kPlannerWords[] = {9, 10};       // 279, 281
constexpr uint8_t kAltC = 46, kAltD = 32;

// The saved selection, one unit of three files: the job records, the job list's bound, the selection strings.
constexpr std::string_view kRecordsFile = "FDPRINT.1";
constexpr std::string_view kBoundFile = "FDPRINT2.1";
constexpr std::string_view kStringsFile = "FDPRINT3.1";
constexpr std::string_view kSelectionFiles[] = {kRecordsFile, kBoundFile, kStringsFile};

std::string SavedFile(Machine& m, std::string_view name) {
  return m.cb.ProgramDirectory + std::string(name);
}

// The run-time's menu routine: the items stand on every `step`-th row from `row` at `col`, as the screen
// shows them; the highlight moves with the cursor keys and a digit, and any other key ends the menu.
GENMEN2::MenuRoutine VerticalMenu(Machine& m, int row, int col, int width, int step) {
  // The geometry is copied into the routine and only the machine is held by reference, so the
  // routine may outlive this call but not the machine.
  return [&m, row, col, width, step](GENMEN2::MenuCall& call) {
    rt::Screen& s = m.rt.Screen();
    const int n = call.itemCount;
    int current = call.current >= 1 && call.current <= n ? call.current : 1;
    auto draw = [&] {
      for (int i = 1; i <= n; ++i)
        s.SetAttrAt(row + (i - 1) * step, col, width, i == current ? call.highlightAttr : call.normalAttr);
    };
    for (;;) {
      draw();
      const rt::Key key = m.rt.Keyboard().Read();
      if (key == rt::keys::kUp || key == rt::keys::kDown) {
        // The highlight wraps round: with three items, Up from 1 gives 3 and Down from 3 gives 1.
        current = key == rt::keys::kUp ? (current > 1 ? current - 1 : n) : (current < n ? current + 1 : 1);
        continue;
      }
      // A digit within the item count moves the highlight and returns at once. A digit beyond it
      // returns too but moves nothing, so callers test the key again with IsDigitOf.
      if (!key.IsExtended() && key.code >= '1' && key.code < '1' + n) {
        current = key.code - '0';
        draw();
      }
      // Extended keys are reported as the negated scan code, which keeps them apart from
      // characters: Alt+C with scan code 46 gives -46, a full stop gives 46.
      call.key = key.IsExtended() ? static_cast<int16_t>(-key.scan) : static_cast<int16_t>(key.code);
      call.lastItem = static_cast<int16_t>(current);
      return;
    }
  };
}

bool IsDigitOf(int16_t key, int items) {
  return key >= '1' && key < '1' + items;
}

// The program-level state of one entry: zero at every entry, as a freshly loaded program starts.
class Run {
 public:
  Run(Machine& m, const Program& program) : m_(m), cb_(m.cb), program_(program) {}

  // The noreturn methods rely on Chain not coming back; a path that ran off their end would be
  // undefined behaviour.
  [[noreturn]] void Main();

 private:
  PrintCtlRecord& Ctl() { return cb_.PrintCtl(1); }

  // A step under the program's trap. Key reads stay outside it: a live one cannot fail, and an unattended run
  // whose key script has ended must report the screen that asked for the key, not the error window.
  template <typename Op>
  void Try(Op&& op) {
    rt::Guarded(m_, std::forward<Op>(op));
  }

  // One word at the copy limit is enough for false: with a limit of 1, the words 0, 0, 1, 0 give
  // false and four zeros give true.
  template <std::size_t N>
  bool AllBelowLimit(const int (&words)[N]) {
    for (int w : words) {
      if (Ctl().CountWord(w) >= cb_.PrintCopyLimit) return false;
    }
    return true;
  }

  bool Exists(const std::string& name) {
    bool found = false;
    Try([&] { found = m_.rt.Files().Exists(name); });
    return found;
  }
  bool ProgramExists(std::string_view name) { return m_.rt.ProgramExists(name); }

  rt::TrapAnswer OnError(const rt::RuntimeError& error);
  void CloseOut();
  void CloseChannels();
  [[noreturn]] void HandOver(std::string_view program);
  [[noreturn]] void CancelRun();

  void SelectForms();
  void FirstStatePass();
  [[noreturn]] void FederalHandOver();
  [[noreturn]] void StatePassOver();
  [[noreturn]] void SecondStatePass();
  [[noreturn]] void NextStateOfSecondPass();
  [[noreturn]] void EndOfRun();
  bool StateStep(bool firstPass);
  void PointStateChannels(bool deleteOld);
  void PlannerBlock();
  void PlannerPass(int pass, std::string_view extension, std::string_view marker);

  void ShowScreen(const std::string& name);
  void DestinationMenu();
  bool OverwriteOrAppend();
  bool Print4Wait();
  bool SoftFontStep();

  Machine& m_;
  SharedCommon& cb_;
  const Program& program_;
  // While this is set, PlannerBlock does nothing and EndOfRun chains straight to BATCH.
  bool cancelled_ = false;
  JobList jobs_;
  std::string screen_;
  kit::ScreenLibrary library_;
};

// ---- printer set-up and soft fonts
void PrinterSetup(Machine& m, kit::ScreenLibrary& library) {
  PRTCHAR::PrinterSetupScreen(m, library);
}
void DownloadFonts(Machine& m, kit::ScreenLibrary& library, int16_t& port, int16_t& result) {
  SOFTFONT::DownloadSoftFonts(m, library, port, result);
}

// ---- the error trap and the hand-overs

rt::TrapAnswer Run::OnError(const rt::RuntimeError& error) {
  SOUNDIT::Beep(m_, 1);
  rt::DynArray<std::string> lines;
  lines.Dim(1, 4);
  int16_t choice = ERRDISP::kRetry;
  ERRDISP::ShowError(m_, ERRDISP::TrappedError{error.Number(), 0}, lines, cb_.ProgramId, choice, cb_.BoxAttr);
  // A retry goes back to the guard around the failed step, so the run mode and the shared counts
  // must stay untouched until the choice is known.
  if (choice == ERRDISP::kRetry) return rt::TrapAnswer::kRetry;
  if (cb_.RunMode != RunModes::kKeptOnError) cb_.RunMode = RunModes::kErrorExit;
  if (cb_.ProgramId.empty()) throw error;  // no program of ours to leave by: the error ends the chain
  // An error in the close-out must not come back here: with the trap gone it is passed over, and the run
  // ends in BATCH all the same.
  m_.rt.ClearTrap();
  try {
    CloseOut();
  } catch (const rt::RuntimeError&) {
  }
  // The same two resets as in CancelRun. Each risky step has its own catch, so a failure in one
  // stops neither the next nor the chain to BATCH.
  cb_.PrintCopyLimit = 0;
  try {
    Ctl().SetCountWord(kWordAll, 0);
  } catch (const rt::RuntimeError&) {
  }
  m_.rt.Chain("BATCH");
}

// The channels stay open while states remain: with 3 states, current state 3 still keeps them and
// 4 closes them, as does a state count of 0. A batch flag of -1 keeps them open in any case. The
// screen library is closed either way.
void Run::CloseOut() {
  Try([&] {
    if (cb_.BatchRunFlag != -1 && (Ctl().StateCount() == 0 || Ctl().CurrentState() > Ctl().StateCount()))
      CLOSELPT::CloseChannels(m_);
    library_.Close();
  });
}

void Run::CloseChannels() {
  Try([&] { CLOSELPT::CloseChannels(m_); });
}

void Run::HandOver(std::string_view program) {
  CloseOut();
  m_.rt.Chain(program);
}

// cancelled_ is lost with this object, so the cancel is passed on through the shared block. The
// resets come before HandOver, which does not return.
void Run::CancelRun() {
  cb_.PrintCopyLimit = 0;
  Ctl().SetCountWord(kWordAll, 0);
  HandOver("BATCH");
}

// ---- the main routine

void Run::Main() {
  // OnError can leave for BATCH only when a program id is set, so the id is filled in before the
  // trap is installed.
  cb_.ProgramId = "FRM";
  m_.rt.SetTrap([this](const rt::RuntimeError& e) { return OnError(e); });
  cb_.StatementSet = "";
  // A counter of -1 starts the planner passes anew: it becomes 0 here and PlannerBlock raises it
  // to 1. A positive counter resumes them, so 1 leads to pass 2, unless PrintPhaseFlagB is set
  // while SecondOutputMode is -1.
  if (Ctl().PlannerPassCounter() == -1) {
    Ctl().SetPlannerPassCounter(0);
    PlannerBlock();
  } else if (!(cb_.PrintPhaseFlagB != 0 && cb_.SecondOutputMode == -1) && Ctl().PlannerPassCounter() > 0) {
    PlannerBlock();
  }
  if (cb_.StatePassActive != 0) StatePassOver();
  Try([&] {
    FEDPREP::SetPreparerName(m_);
    LOADVARR::LoadHeadingVars(m_);
  });
  // The override goes round the selection, the first state pass and the destination menu;
  // BuildPrintJobs then takes the whole list without looking at marks.
  if (cb_.RunModeOverride != 0) {
    Try([&] { jobs_ = PrintJobList::LoadFormsList(m_, program_.kind, RequiredRuleOf(program_.kind)); });
    Try([&] { PrintJobList::BuildPrintJobs(m_, jobs_); });
    FederalHandOver();
  }
  if (Ctl().FederalChoice() != 'N') SelectForms();
  FirstStatePass();
  if (cb_.BatchRunFlag == 0 && cb_.PrintPhaseFlagA != -1 && cb_.SecondOutputMode != -1 &&
      cb_.PrintCopyLimit == 1)
    DestinationMenu();
  // CloseOut keeps the channels open while states remain, so a cancelled run closes them
  // explicitly.
  if (cancelled_) {
    CloseOut();
    CloseChannels();
    CancelRun();
  }
  FederalHandOver();
}

// The forms list, the selection made or read back, and PrintJobs.
void Run::SelectForms() {
  Try([&] { jobs_ = PrintJobList::LoadFormsList(m_, program_.kind, RequiredRuleOf(program_.kind)); });
  const int16_t phase = Ctl().Phase();
  // At phase 2 the choice has been made by an earlier entry and is read back instead of being
  // asked for again. The list loaded above has no job marked, so the marks come from that file.
  if (phase == 2 && cb_.BatchRunFlag != -1) {
    // The three files are one unit: any set but a whole one is no error, the jobs are built again from the
    // forms list.
    if (std::all_of(std::begin(kSelectionFiles), std::end(kSelectionFiles),
                    [&](std::string_view file) { return Exists(SavedFile(m_, file)); })) {
      // ReadSelection changes jobs_ only after all three files have been read, so the freshly
      // loaded list is still whole when the error is passed over.
      try {
        ReadSelection(m_, jobs_);
      } catch (const rt::RuntimeError&) {
      }
    }
  } else {
    if (phase == 0) {
      // A selection left by an earlier return must never be read back for this one.
      Try([&] { RemoveSelection(m_); });
      const bool filtered = !cb_.FormCodeFilter.empty();
      // The menu needs choice 'S' and a copy limit of 1. A filter or either of the two run modes
      // marks forms by code instead, without showing a screen.
      if (cb_.PrintCopyLimit == 1 && Ctl().FederalChoice() == 'S') {
        if (cb_.RunMode == RunModes::kEveryForm || cb_.RunMode == RunModes::kFilteredNoMenu || filtered) {
          Try([&] { PrintJobList::SelectFiltered(m_, jobs_, program_.kind); });
        } else {
          ShowScreen("PRINT2");
          bool chosen = false;
          Try([&] { chosen = FormsList::ChooseForms(m_, program_.kind, jobs_); });
          if (!chosen) {
            cancelled_ = true;
            CancelRun();
          }
        }
      } else if (cb_.PrintCopyLimit != 1 && filtered && cb_.RunMode != RunModes::kEveryForm) {
        Try([&] { PrintJobList::SelectFiltered(m_, jobs_, program_.kind); });
      }
    }
    // This build comes before the save for two reasons: it gives the job count, as an empty
    // selection is not saved, and it sets the copy bits of marked forms that had none chosen,
    // which belong in the saved strings.
    if (cb_.RunMode != RunModes::kEveryForm && phase == 0) {
      Try([&] { PrintJobList::BuildPrintJobs(m_, jobs_); });
      if (Ctl().JobCount() != 0) Try([&] { SaveSelection(m_, jobs_); });
    }
  }
  // The read-back and every-form paths have built nothing yet. Where the jobs were built above,
  // this second build gives the same counts, because forms without chosen copies now have all
  // their bits set.
  Try([&] { PrintJobList::BuildPrintJobs(m_, jobs_); });
}

// The first state pass: with the states chosen one by one, each state's input program before the federal
// forms.
void Run::FirstStatePass() {
  if (Ctl().StateChoice() != 'S' || Ctl().Phase() >= 2) return;
  // The state number lives in the control record and is raised on entry, so coming back from one
  // state's input program leads to the next state.
  Ctl().SetCurrentState(static_cast<int16_t>(Ctl().CurrentState() + 1));
  while (Ctl().CurrentState() <= Ctl().StateCount()) {
    Ctl().SetPhase(1);
    Ctl().SetPlannerPassCounter(0);
    if (!StateStep(true)) {
      Ctl().SetCurrentState(static_cast<int16_t>(Ctl().CurrentState() + 1));
      continue;
    }
    // Without the state program the method returns at phase 1 and Main goes on to the federal
    // forms.
    if (ProgramExists("REGENTRY.EXE")) HandOver("REGENTRY");
    return;
  }
  // All states are done. PlannerBlock may chain away here; if it returns, the counters are reset
  // for phase 2 and the program starts over under its own name, which for type letter "S" is SFRM.
  PlannerBlock();
  Ctl().SetPlannerPassCounter(0);
  Ctl().SetCurrentState(0);
  Ctl().SetPhase(2);
  HandOver(cb_.ReturnTypeLetter + "FRM");
}

// The federal hand-over (choice "A" or "S", or the override): to NATFORMS, or back to the state pass when
// no federal form reaches the copy limit; with any other choice, on to the second state pass.
void Run::FederalHandOver() {
  const char federal = Ctl().FederalChoice();
  if (federal == 'A' || federal == 'S' || cb_.RunModeOverride != 0) {
    CloseOut();
    // With nothing federal to print, the second state pass starts from here. The flag tells later
    // entries that it is under way.
    if (AllBelowLimit(kFederalWords)) {
      cb_.StatePassActive = -1;
      StatePassOver();
    }
    Ctl().SetDispatchMark(kFederalMark);
    Try([&] { program_.filingInfo(m_); });
    HandOver("NATFORMS");
  }
  Ctl().SetPlannerPassCounter(0);
  SecondStatePass();
}

// A second state pass under way goes on with its next state, or the run ends.
void Run::StatePassOver() {
  cb_.PrintRunFlags(1) = 0;
  cb_.StatePassCounter = 0;
  if (Ctl().CurrentState() >= Ctl().StateCount()) {
    // EndOfRun does not return, so the flag is cleared first; left at -1, it would bring the next
    // entry back to this method.
    cb_.StatePassActive = 0;
    EndOfRun();
  }
  NextStateOfSecondPass();
}

// The second state pass: each state's input program after the federal forms, or the end of the run.
void Run::SecondStatePass() {
  if (!ProgramExists("REGENTRY.EXE")) {
    FIXLINE::FIXLINE(m_);
    FLASHMSG::FLASHMSG(m_, " Please Wait ");
    PlannerBlock();
    HandOver("BATCH");
  }
  if (Ctl().StateChoice() == 'N') {
    PlannerBlock();
    HandOver("BATCH");
  }
  Ctl().SetPhase(2);
  Ctl().SetPlannerPassCounter(0);
  cb_.StatePassActive = -1;
  // No state form reaches the copy limit. Moving the current state to the last one makes
  // StatePassOver end the run instead of visiting the states.
  if (AllBelowLimit(kStateWords)) {
    Ctl().SetCurrentState(Ctl().StateCount());
    StatePassOver();
  }
  NextStateOfSecondPass();
}

void Run::NextStateOfSecondPass() {
  for (;;) {
    Ctl().SetCurrentState(static_cast<int16_t>(Ctl().CurrentState() + 1));
    const int16_t state = Ctl().CurrentState();
    // Past the last state the pass is over whatever the choice: there is no state code to print.
    if (state > Ctl().StateCount()) {
      cb_.StatePassActive = 0;
      EndOfRun();
    }
    // With the states chosen one by one, a marker file decides: state 2 is printed only if
    // STPrint.2 stands in the program directory.
    if (Ctl().StateChoice() == 'S' && !Exists(SavedFile(m_, "STPrint." + std::to_string(state)))) continue;
    if (!StateStep(false)) continue;
    // A batch run skips a state whose return file is missing. If that was the last state, the run
    // ends here instead of taking another turn.
    if (cb_.BatchRunFlag != 0 && !Exists(cb_.StateFileStem)) {
      if (state >= Ctl().StateCount()) {
        cb_.StatePassActive = 0;
        PlannerBlock();
        HandOver("BATCH");
      }
      continue;
    }
    PointStateChannels(cb_.SecondOutputMode != -1 && cb_.PrintPhaseFlagA != -1);
    // The current state is within the count at this point, so CloseOut leaves the channels open
    // and closes just the screen library.
    CloseOut();
    cb_.PrintRunFlags(1) = 0;
    cb_.StatePassCounter = 0;
    HandOver("REGENTRY");
  }
}

// A cancelled run leaves with no planner pass. Otherwise the channels are closed before
// PlannerBlock, which may chain away and not return; a batch run leaves out that extra close.
void Run::EndOfRun() {
  if (cancelled_) m_.rt.Chain("BATCH");
  if (cb_.BatchRunFlag != 0) {
    PlannerBlock();
    HandOver("BATCH");
  }
  CloseOut();
  CloseChannels();
  PlannerBlock();
  HandOver("BATCH");
}

// False for a state code that cannot name the state's files: that state is passed over.
bool Run::StateStep(bool firstPass) {
  bool usable = true;
  Try([&] {
    const std::string set = StatementSetOf(m_, Ctl().StateCode(Ctl().CurrentState()));
    usable = IsStateCode(set);
    if (!usable) return;
    // The names are set together and only for a usable code, so a rejected one leaves the previous
    // names as they were. Base name "R1" with set "NX" gives the stem "R1.NX" and then "R1.NXN".
    cb_.StatementSet = set;
    cb_.CurrentStateName = STATENAM::StateName(cb_.StatementSet);
    cb_.StateFileStem = cb_.ReturnBaseName + "." + cb_.StatementSet;
    cb_.StateFileNameN = cb_.StateFileStem + "N";
  });
  if (!usable) {
    const std::string code = Ctl().StateCode(Ctl().CurrentState());
    FIXLINE::FIXLINE(m_);
    FLASHMSG::FLASHMSG(m_, " State " + std::to_string(Ctl().CurrentState()) + ": code [" + code +
                               "] is not a state - skipped ");
    return false;
  }
  // In the second pass the caller points the channels itself, after its own file check and with
  // its own rule for deleting old files.
  if (!firstPass) return true;
  PointStateChannels(true);
  CloseOut();
  cb_.PrintRunFlags(1) = 0;
  cb_.StatePassCounter = 0;
  return true;
}

// Channels 8 and 9 print into the state's channel files.
void Run::PointStateChannels(bool deleteOld) {
  for (int channel : {8, 9}) {
    // The channel number is appended to the stem: "R1.NX" gives "R1.NX8" and "R1.NX9".
    const std::string target = cb_.StateFileStem + std::to_string(channel);
    cb_.PrintChannelTable(channel).SetTarget(target);
    if (deleteOld)
      Try([&] {
        if (m_.rt.Files().Exists(target)) m_.rt.Files().Kill(target);
      });
  }
}

// ---- the planner passes

void Run::PlannerBlock() {
  // Each call raises the stored counter and acts on the new value. With neither print file present
  // it runs through 1, 2 and 3 in one call; when a pass has something to print, PlannerPass chains
  // away and the next entry goes on from the stored counter. Callers must expect both a return and
  // a chain.
  if (cb_.RunMode == RunModes::kEveryForm || Ctl().PlannerChoice() == 'N' || cancelled_ ||
      AllBelowLimit(kPlannerWords))
    return;
  // SelectForms takes phase 0 for a first entry, removing the saved selection and asking for
  // forms, so the phase must move on before the planner hands control back.
  if (Ctl().Phase() == 0) Ctl().SetPhase(1);
  Ctl().SetPlannerPassCounter(static_cast<int16_t>(Ctl().PlannerPassCounter() + 1));
  if (Ctl().PlannerPassCounter() == 1) PlannerPass(1, ".tl1", "tlprint.1");
  if (Ctl().PlannerPassCounter() == 2) PlannerPass(2, ".tl2", "tlprint.2");
  if (Ctl().PlannerPassCounter() != 3) return;
  // Up to phase 1 the caller goes on with its own work. Without states the phase is raised and the
  // counter cleared, so that the passes can run again in the later phase.
  if (Ctl().Phase() <= 1) {
    if (Ctl().StateChoice() == 'N') {
      Ctl().SetPhase(static_cast<int16_t>(Ctl().Phase() + 1));
      Ctl().SetPlannerPassCounter(0);
    }
    return;
  }
  // From phase 2 on, finishing the planner passes ends the run, and the caller's code after
  // PlannerBlock is not reached.
  if (cb_.BatchRunFlag != -1) CloseOut();
  m_.rt.Chain("Batch");
}

// Hands the planner its print file, or counts the pass done when there is nothing to print.
void Run::PlannerPass(int pass, std::string_view extension, std::string_view marker) {
  // Stands in for the increment PlannerBlock makes on the entry after a printed pass, so the next
  // pass follows within the same call.
  auto passDone = [&] { Ctl().SetPlannerPassCounter(static_cast<int16_t>(Ctl().PlannerPassCounter() + 1)); };
  if (!Exists(cb_.ReturnBaseName + std::string(extension))) return passDone();
  const char choice = Ctl().PlannerChoice();
  if (choice == 'S' && Ctl().Phase() == 2) {
    if (!Exists(SavedFile(m_, marker))) return passDone();
  } else if (choice == 'A' && pass == 1) {
    // With choice 'A' the first pass moves the phase on, for instance from 1 to 2, and the third
    // count in PlannerBlock then ends the run.
    Ctl().SetPhase(static_cast<int16_t>(Ctl().Phase() + 1));
  }
  cb_.PlannerPrintSelect.Dim(0, 3);
  cb_.PlannerPrintSelect(0) = static_cast<int16_t>(pass);
  HandOver("tlentry");
}

// ---- the screens

void Run::ShowScreen(const std::string& name) {
  screen_ = name;
  rt::Screen& s = m_.rt.Screen();
  bool shown = library_.Show(s, name);
  // The library is opened on demand and the screen tried a second time. If it is already open and
  // lacks the screen, the message follows at once.
  if (!shown && !library_.IsOpen()) {
    Try([&] {
      SCRNLIB::OpenScreenLibrary(m_, library_);
      shown = library_.Show(s, name);
    });
  }
  if (!shown) {
    rt::DynArray<std::string> lines;
    lines.Dim(1, 4);
    lines(1) = "Screen Display Error";
    lines(2) = "Could not display screen:";
    lines(3) = name;
    lines(4) = "Press any key to continue";
    int16_t key = ERRMSG::kEnter;
    int16_t attr = cb_.BoxAttr;
    ERRMSG::ERRMSG(m_, lines, key, attr);
  }
  if (cb_.BatchRunFlag == -1) return;
  const std::string who = cb_.ReturnTypeLetter == "I" ? "Name: " + Text::Trim(cb_.EntryText15(2).View())
                                                      : "Company: " + Text::Trim(cb_.EntryText73(1).View());
  s.WriteAt(3, 1, who, cb_.LineAttr);
  if (name == "PRINT2") s.WriteAt(6, 33, "Federal Forms", cb_.LineAttr);
  if (name == "PRINT5") s.WriteAt(13, 29, cb_.EntityNameLine.substr(0, 34), cb_.LineAttr);
}

// The destination menu (PRINT3): 1 the printer, 2 the second output mode, 3 the print file.
void Run::DestinationMenu() {
  cancelled_ = false;
  // Both output flags start cleared, so choosing the printer needs no assignment of its own.
  cb_.SecondOutputMode = 0;
  cb_.PrintPhaseFlagC = 0;
  if (cb_.RunMode == RunModes::kEveryForm || cb_.RunMode == RunModes::kFilteredNoMenu) {
    cb_.SecondOutputMode = -1;
    return;
  }
  const GENMEN2::MenuRoutine menu = VerticalMenu(m_, 12, 23, 34, 2);
  for (;;) {
    // Shown again on each turn, because a declined step comes back with its own box or screen
    // still in view.
    ShowScreen("PRINT3");
    int16_t current = 1;
    int16_t key = 0;
    GENMEN2::MenuKeys(m_, menu, 3, current, key, 0);
    if (key == kEscResult) {
      cancelled_ = true;
      return;
    }
    if (key != '\r' && !IsDigitOf(key, 3)) continue;
    if (current == 3) {
      if (Exists(cb_.ReturnBaseName + ".prt") && !OverwriteOrAppend()) continue;
      if (!SoftFontStep()) continue;
      ShowScreen("PRINT5");
      cb_.PrintPhaseFlagC = -1;
      CloseChannels();
      return;
    }
    if (current == 2) {
      cb_.SecondOutputMode = -1;
      return;
    }
    SOUNDIT::Beep(m_, 1);
    ShowScreen("PRINT4");
    if (!Print4Wait()) continue;
    if (!SoftFontStep()) continue;
    ShowScreen("PRINT5");
    return;
  }
}

// The print file exists: overwrite it or append to it. False for any other key.
bool Run::OverwriteOrAppend() {
  SOUNDIT::Beep(m_, 1);
  rt::Screen& s = m_.rt.Screen();
  constexpr int kTop = 15, kLeft = 26, kInside = 26;
  const std::string across(kInside, '\xCD');
  s.WriteAt(kTop, kLeft, "\xC9" + across + "\xBB", cb_.BoxAttr);
  constexpr std::string_view kRows[] = {"    FILE ALREADY EXISTS   ", "", "  1. Overwrite old forms  ", "",
                                        "  2. Append new forms     ", ""};
  int row = kTop + 1;
  for (std::string_view text : kRows) {
    std::string inside(text);
    // Padding to the inner width makes the blank rows wipe what was on the screen beneath the box.
    inside.resize(kInside, ' ');
    s.WriteAt(row++, kLeft, "\xBA" + inside + "\xBA", cb_.BoxAttr);
  }
  s.WriteAt(row, kLeft, "\xC8" + across + "\xBC", cb_.BoxAttr);
  int16_t current = 1;
  int16_t key = 0;
  // Row 18 is kTop + 3, where the first choice stands, and a step of 2 reaches the second on row
  // 20. These figures must follow kTop, kLeft and kRows if the box changes.
  GENMEN2::MenuKeys(m_, VerticalMenu(m_, 18, 27, 26, 2), 2, current, key, 0);
  if (key != '\r' && !IsDigitOf(key, 2)) return false;
  // An overwrite clears an append left from an earlier run.
  Ctl().SetAppendChoice(current == 2 ? 'A' : ' ');
  return true;
}

// The key wait of PRINT4 ("is the printer ready"): false after Esc.
bool Run::Print4Wait() {
  rt::Screen& s = m_.rt.Screen();
  if (cb_.FontsDownloaded != -1) s.FillAt(17, 16, 46, ' ', s.At(17, 16).attr);
  for (;;) {
    const rt::Key key = m_.rt.Keyboard().Read();
    if (key == rt::keys::kEsc) {
      cancelled_ = true;
      return false;
    }
    if (key.IsExtended() && (key.scan == kAltD || key.scan == kAltC)) {
      kit::SavedScreen under(s);
      if (key.scan == kAltD) {
        // The result is ignored: leaving the download with Esc just brings back this key wait.
        SoftFontStep();
        under.Restore();
        SOUNDIT::Beep(m_, 1);
      } else {
        Try([&] { PrinterSetup(m_, library_); });
        SOUNDIT::Beep(m_, 1);
        under.Restore();
      }
      continue;
    }
    return true;
  }
}

// Downloads the soft fonts to the first printer slot that takes them; false when the download was left
// with Esc.
bool Run::SoftFontStep() {
  if (!cb_.EntryText32(kFontOption).View().starts_with('D') || cb_.FontsDownloaded == -1) return true;
  // The loop returns after the first slot whose flag is 1, so flags 0, 1, 1 send the fonts to slot
  // 2 and slot 3 is not tried. The port is written back whatever the result.
  for (int k = 1; k <= PrintCtlRecord::kPrinterSlots; ++k) {
    if (Ctl().SlotFlag(k) != 1) continue;
    int16_t port = Ctl().SlotDownload(k);
    int16_t result = 0;
    Try([&] { DownloadFonts(m_, library_, port, result); });
    Ctl().SetSlotDownload(k, port);
    return result != kEscResult;
  }
  return true;
}

// ---- the saved selection

std::string JobBytes(const PrintJobRecord& job) {
  return std::string(reinterpret_cast<const char*>(job.Bytes().data()), job.Bytes().size());
}

}  // namespace

PrintJobList::RequiredRule RequiredRuleOf(PrintProgram kind) {
  switch (kind) {
    case PrintProgram::kS:
      return &FEDREQS::RequiredFormsS;
    case PrintProgram::kP:
      return &FEDREQP::RequiredFormsP;
    case PrintProgram::kC:
      break;
  }
  return &FEDREQC::RequiredFormsC;
}

void RemoveSelection(Machine& m) {
  rt::FileTable& files = m.rt.Files();
  for (std::string_view file : kSelectionFiles) files.Kill(SavedFile(m, file));
}

void SaveSelection(Machine& m, const JobList& jobs) {
  rt::FileTable& files = m.rt.Files();
  const std::string bound = SavedFile(m, kBoundFile);
  const std::string records = SavedFile(m, kRecordsFile);
  const std::string strings = SavedFile(m, kStringsFile);
  // The old files go first, so that a shorter list does not leave surplus records behind and a
  // save broken off halfway does not mix old files with new ones.
  RemoveSelection(m);
  // A list without dimensions is saved as bound 0 with one zeroed record, which still makes a
  // complete set of three files.
  const int upper = jobs.IsDimensioned() ? jobs.UBound() : 0;
  {
    const int n = files.FreeFile();
    files.Open(n, bound, rt::FileMode::kOutput);
    rt::CloseOnExit closer(files, n);
    files.PrintLine(n, std::to_string(upper));
  }
  {
    std::string record;
    const int n = files.FreeFile();
    files.Open(n, records, rt::FileMode::kRandom, kSavedRecordLength);
    rt::CloseOnExit closer(files, n);
    // From here on, assigning to `record` is what fills the buffer for PutRecord. The mapping
    // refers to this local string and is dropped before it goes out of scope.
    files.MapField(n, 0, kJobBytes, record);
    for (int k = 0; k <= upper; ++k) {
      record = jobs.IsDimensioned() ? JobBytes(jobs(k)) : std::string(kJobBytes, '\0');
      files.PutRecord(n, k + 1);
    }
    files.DropMapping(n);
  }
  const int n = files.FreeFile();
  files.Open(n, strings, rt::FileMode::kOutput);
  rt::CloseOnExit closer(files, n);
  for (int i = 1; i <= kSelectionStrings; ++i) {
    const std::string& bits = m.cb.SelectionStrings(i);
    files.PrintLine(n, std::to_string(bits.size()));
    for (unsigned char c : bits) files.PrintLine(n, std::to_string(c));
  }
}

void ReadSelection(Machine& m, JobList& jobs) {
  rt::FileTable& files = m.rt.Files();
  const std::string bound = SavedFile(m, kBoundFile);
  const std::string records = SavedFile(m, kRecordsFile);
  const std::string strings = SavedFile(m, kStringsFile);
  // Reads one whole number, naming the file and the item in any error. The cast to int and back
  // refuses fractions, as 2.5 becomes 2 and differs; the range is tested first because casting a
  // double too large for int is undefined.
  auto number = [&](int n, const std::string& name, const std::string& what, double low, double high) {
    double v = 0;
    try {
      v = files.InputNumber(n);
    } catch (const rt::RuntimeError& e) {
      rt::Raise(e.Number(), name + ": " + what + ": " + e.what());
    }
    if (v < low || v > high || v != static_cast<double>(static_cast<int>(v)))
      rt::Raise(rt::kErrIllegalFunctionCall,
                name + ": " + what + " " + rt::Str(v) + " is not " + rt::Str(low) + " to " + rt::Str(high));
    return static_cast<int>(v);
  };
  int upper = 0;
  {
    const int n = files.FreeFile();
    files.Open(n, bound, rt::FileMode::kInput);
    rt::CloseOnExit closer(files, n);
    upper = number(n, bound, "job list bound", 0, 32767);
  }
  JobList read;
  read.Dim(0, upper);
  {
    const int n = files.FreeFile();
    files.Open(n, records, rt::FileMode::kRandom, kSavedRecordLength);
    rt::CloseOnExit closer(files, n);
    for (int k = 0; k <= upper; ++k) {
      // A file with fewer records than the bound calls for is refused: bound 4 needs 5 records.
      if (k + 1 > files.RecordCount(n))
        rt::Raise(rt::kErrInputPastEnd, records + ": record " + std::to_string(k + 1) + " of job " +
                                            std::to_string(k) + " is missing");
      files.GetRecord(n, k + 1);
      const std::string_view bytes = files.RecordBuffer(n);
      std::copy_n(bytes.begin(), kJobBytes, read(k).Bytes().begin());
    }
  }
  rt::DynArray<std::string> bits;
  bits.Dim(0, kSelectionStrings);
  {
    const int n = files.FreeFile();
    files.Open(n, strings, rt::FileMode::kInput);
    rt::CloseOnExit closer(files, n);
    for (int i = 1; i <= kSelectionStrings; ++i) {
      const std::string which = "selection string " + std::to_string(i);
      const int length = number(n, strings, which + " length", 0, 32767);
      std::string s(static_cast<std::size_t>(length), '\0');
      for (int j = 0; j < length; ++j)
        s[static_cast<std::size_t>(j)] = static_cast<char>(number(n, strings, which, 0, 255));
      bits(i) = std::move(s);
    }
  }
  // Nothing is taken over until all three files have read whole.
  jobs = std::move(read);
  // Dimensioned again only when missing or too short; in a larger array the strings above 50 stay
  // as they are.
  if (!m.cb.SelectionStrings.IsDimensioned() || m.cb.SelectionStrings.UBound() < kSelectionStrings)
    m.cb.SelectionStrings.Dim(0, kSelectionStrings);
  for (int i = 1; i <= kSelectionStrings; ++i) m.cb.SelectionStrings(i) = bits(i);
}

// The ranges are spelled out because isalnum depends on the locale and must not be given a
// negative char. "N2" passes; "N" and "N " do not.
bool IsStateCode(std::string_view set) {
  return set.size() == 2 && std::all_of(set.begin(), set.end(), [](char c) {
           return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
         });
}

std::string StatementSetOf(Machine& m, const std::string& code) {
  const std::string& type = m.cb.ReturnTypeLetter;
  int flag = 0;
  if (type == "C") flag = 16;
  if (type == "S") flag = 9;
  if (type == "P") flag = 67;
  if (flag == 0 || (code != "NJ" && code != "OH")) return code;
  // The flag character is appended and the result looked up: "NJ" with flag '4' gives "NJ4" and so
  // "N3". A character the table does not list leaves the plain code.
  const std::string variant = code + std::string(1, FlagOf(m, flag));
  struct Variant {
    std::string_view from, to;
  };
  constexpr Variant kVariants[] = {{"OH1", "OH"}, {"OH0", "OH"}, {"OH2", "O2"}, {"NJ1", "NJ"},
                                   {"NJ0", "NJ"}, {"NJ2", "NX"}, {"NJ3", "N2"}, {"NJ4", "N3"}};
  for (const Variant& v : kVariants) {
    if (variant == v.from) return std::string(v.to);
  }
  return code;
}

void Main(Machine& m, const Program& program) {
  Run(m, program).Main();
}

}  // namespace taxsuite::PrintControlRun
