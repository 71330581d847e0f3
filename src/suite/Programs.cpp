#include "suite/Programs.h"

#include "calc_business/BusinessPrograms.h"
#include "calc_individual/IndividualPrograms.h"
#include "prep_depreciation/DepreciationPrograms.h"
#include "prep_k1/K1Programs.h"
#include "prep_stage1/Stage1Programs.h"
#include "prep_stage34/Stage34Programs.h"
#include "print_control/PrintControlPrograms.h"
#include "standins/Standins.h"

namespace taxsuite {

ProgramRegistry BuildProgramRegistry() {
  ProgramRegistry r;
  RegisterStandins(r);
  RegisterBusinessPrograms(r);
  RegisterIndividualPrograms(r);
  RegisterStage1Programs(r);
  RegisterDepreciationPrograms(r);
  RegisterStage34Programs(r);
  RegisterK1Programs(r);
  RegisterPrintControlPrograms(r);
  return r;
}

}  // namespace taxsuite
