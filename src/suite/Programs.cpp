#include "suite/Programs.h"

#include "standins/Standins.h"

namespace taxsuite {

ProgramRegistry BuildProgramRegistry() {
  ProgramRegistry r;
  RegisterStandins(r);
  return r;
}

}  // namespace taxsuite
