#include "calc_business/PCOMP0.h"

#include <string>

#include "calc_business/CALC4684.h"
#include "calc_business/CALC4797.h"
#include "calc_business/CALC625B.h"
#include "calc_business/CALC8825.h"

namespace taxsuite::PCOMP0 {

void RunStage(Machine& m, std::string_view program, std::string_view next) {
  // Fixed order: Form 4797 takes the installment-sale totals and the casualty results.
  CALC8825::ComputeForm8825(m);
  CALC625B::PostInstallmentSales(m);
  CALC4684::ComputeForm4684(m);
  CALC4797::ComputeForm4797(m);
  m.rt.Transcript(std::string(program) +
                  ": ComputeForm8825 PostInstallmentSales ComputeForm4684 ComputeForm4797 -> " +
                  std::string(next));
  m.rt.Chain(next);
}

void Main(Machine& m) {
  RunStage(m, "PCOMP0", "PCOMP1");
}

}  // namespace taxsuite::PCOMP0

namespace taxsuite::SCOMP0 {

// The literal carries the extension; the runner takes it off.
void Main(Machine& m) {
  PCOMP0::RunStage(m, "SCOMP0", "SCOMP1.EXE");
}

}  // namespace taxsuite::SCOMP0
