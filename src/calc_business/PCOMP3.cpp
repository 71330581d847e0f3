#include "calc_business/PCOMP3.h"

#include "calc_business/CALC4562.h"
#include "calc_business/CALCDW.h"
#include "calc_business/CALCTDF.h"
#include "calc_business/PCOMP04.h"
#include "calc_business/PCOMP05.h"
#include "calc_business/PCOMP06.h"
#include "calc_business/PCOMP07.h"
#include "calc_business/PCOMP08.h"

namespace taxsuite::PCOMP3 {

namespace {

// Fixed order: M-1 works back from Schedule K's total, the allocation takes Schedule K and M-1's net
// income per books, and M-2 the partners' capital totals of the allocation.
void Compute(Machine& m) {
  PCOMP04::ComputePage1Form1065(m);
  CALC4562::ComputeForm4562Totals(m);
  PCOMP05::ComputeScheduleK1065(m);
  PCOMP06::ComputeScheduleM1Form1065(m);
  PCOMP08::AllocateScheduleK1(m);
  PCOMP07::ComputeScheduleM2Form1065(m);
  CALCTDF::CountForeignAccounts(m);
  CALCDW::ComputeDueDate(m);
}

}  // namespace

void Main(Machine& m) {
  Compute(m);
  m.rt.Transcript(
      "PCOMP3: ComputePage1Form1065 ComputeForm4562Totals ComputeScheduleK1065 ComputeScheduleM1Form1065 "
      "AllocateScheduleK1 ComputeScheduleM2Form1065 CountForeignAccounts ComputeDueDate -> PCOMP");
  m.rt.Chain("PCOMP");
}

}  // namespace taxsuite::PCOMP3
