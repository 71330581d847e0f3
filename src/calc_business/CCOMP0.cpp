#include "calc_business/CCOMP0.h"

#include "calc_business/CALC4684.h"
#include "calc_business/CALC4797.h"
#include "calc_business/CALC625B.h"
#include "calc_business/CCOMP00.h"
#include "calc_business/CCOMP01.h"
#include "calc_business/CCOMP02.h"

namespace taxsuite::CCOMP0 {

void Main(Machine& m) {
  // Fixed order: Form 4797 takes the installment-sale totals and the casualty results, Schedule D the
  // installment-sale totals and the Form 4797 gain that goes to it.
  CALC625B::PostInstallmentSales(m);
  CALC4684::ComputeForm4684(m);
  CALC4797::ComputeForm4797(m);
  CCOMP00::ComputeScheduleA1120(m);
  CCOMP01::ComputeScheduleC1120(m);
  CCOMP02::ComputeScheduleD1120(m);
  m.rt.Transcript(
      "CCOMP0: PostInstallmentSales ComputeForm4684 ComputeForm4797 ComputeScheduleA1120 "
      "ComputeScheduleC1120 ComputeScheduleD1120 -> CCOMP1");
  m.rt.Chain("CCOMP1");
}

}  // namespace taxsuite::CCOMP0
