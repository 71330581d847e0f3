#include "calc_individual/ICOMP75.h"

namespace taxsuite::ICOMP75 {

void ClearBusinessCreditWorksheets(Machine& /*m*/) {}

}  // namespace taxsuite::ICOMP75
