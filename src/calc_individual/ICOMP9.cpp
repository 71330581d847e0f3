/*
 * Runs either the five credit modules or the single clearing module, then chains to the next
 * stage. The first character of C542 picks the table, and RunStageModules still skips a module
 * whose own FormFlags element is zero.
 */
#include "calc_individual/ICOMP9.h"

#include "calc_individual/ICOMP70.h"
#include "calc_individual/ICOMP71.h"
#include "calc_individual/ICOMP72.h"
#include "calc_individual/ICOMP73.h"
#include "calc_individual/ICOMP74.h"
#include "calc_individual/ICOMP75.h"
#include "calc_individual/StageBody.h"

namespace taxsuite::ICOMP9 {

namespace {
constexpr int kCreditBranchField = 542;

// A blank first character (a NUL of a never-filled field counts as blank) selects the credit modules.
bool ComputesCredits(const Machine& m) {
  const char first = m.cb.EntryText7(kCreditBranchField).View().front();
  return first == ' ' || first == '\0';
}
}  // namespace

void Main(Machine& m) {
  // The order of the rows is the order of running and of the names in the transcript.
  const StageModule credits[] = {
      {"ICOMP70", 2, 11, ICOMP70::ComputeForm6765}, {"ICOMP71", 2, 12, ICOMP71::ComputeForm3468},
      {"ICOMP72", 2, 13, ICOMP72::ComputeForm5884}, {"ICOMP73", 2, 14, ICOMP73::ComputeFurtherBusinessCredit},
      {"ICOMP74", 2, 15, ICOMP74::ComputeForm3800},
  };
  const StageModule clearing[] = {
      {"ICOMP75", 2, 16, ICOMP75::ClearBusinessCreditWorksheets},
  };
  const std::string ran = ComputesCredits(m) ? RunStageModules(m, credits) : RunStageModules(m, clearing);
  // Does not return, so nothing placed after this call would run.
  HandOverFromStage(m, "ICOMP9", 9, ran);
}

}  // namespace taxsuite::ICOMP9
