#include "suite/Programs.h"

#include "calc_business/BusinessPrograms.h"
#include "calc_individual/IndividualPrograms.h"
#include "standins/Standins.h"

namespace taxsuite {

ProgramRegistry BuildProgramRegistry() {
  ProgramRegistry r;
  RegisterStandins(r);
  RegisterBusinessPrograms(r);
  RegisterIndividualPrograms(r);
  return r;
}

}  // namespace taxsuite
