/*
 * Passes the machine's cb to STARTER, which dimensions the arrays.
 */
#include "IndividualReturn.h"

#include "standins/STARTER.h"

namespace taxsuite::test {

void DimensionIndividualReturn(Machine& m) {
  STARTER::DimensionArrays(m.cb);
}

}  // namespace taxsuite::test
