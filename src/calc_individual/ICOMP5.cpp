#include "calc_individual/ICOMP5.h"

#include <cstdint>

#include "calc_individual/ICOMP42.h"
#include "calc_individual/ICOMP43.h"
#include "calc_individual/ICOMP44.h"
#include "calc_individual/ICOMP45.h"
#include "calc_individual/ICOMP46.h"
#include "calc_individual/ICOMP47.h"
#include "calc_individual/SPPASNUM.h"
#include "calc_individual/StageBody.h"

namespace taxsuite::ICOMP5 {

namespace {
constexpr int kTotalIncome = 22;
constexpr int kTaxableSocialSecurity = 20;

// Line 20b comes back out of total income before the second social security run puts the final one in;
// this happens whether or not any module ran.
void TakeOutTaxableBenefits(Machine& m) {
  m.cb.AmountsArray(kTotalIncome) -= m.cb.AmountsArray(kTaxableSocialSecurity);
}
}  // namespace

void Main(Machine& m) {
  int16_t socialSecurityCalls = 0;  // ICOMP45's own count of its runs in this program
  const auto socialSecurity = [&socialSecurityCalls](Machine& mm) {
    ICOMP45::ComputeTaxableSocialSecurity(mm, socialSecurityCalls);
  };
  const StageModule modules[] = {
      {"ICOMP42", 5, 7, ICOMP42::ComputeEarnedIncome},
      {"ICOMP43", 4, 1, ICOMP43::ComputeDependentCareBenefits},
      {"ICOMP44", 1, 1, ICOMP44::ComputeIncomeLines},
      {"ICOMP45", 2, 4, socialSecurity},
      {"ICOMP46", 2, 5, ICOMP46::ComputeIraDeduction},
      {"ICOMP47", 2, 6, ICOMP47::ComputeNontaxableRatio},
      {"", kAlwaysRuns, 0, TakeOutTaxableBenefits},
      {"ICOMP45", 2, 4, socialSecurity},
      // The per-person income totals of the Schedule E summary, now with this run's income lines and
      // adjustments, so that a run gives the same totals whatever the block held before it.
      {"", 8, 20, SPPASNUM::FillIncomeTotals},
  };
  const std::string ran = RunStageModules(m, modules);
  HandOverFromStage(m, "ICOMP5", 5, ran);
}

}  // namespace taxsuite::ICOMP5
