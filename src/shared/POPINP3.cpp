/*
 * Hands the federal list files to the shared loader of list heads.
 */
#include "shared/POPINP3.h"

#include "shared/ItemList.h"

namespace taxsuite::POPINP3 {

void POPINP3(Machine& m) {
  ItemList::LoadHeads(m, ItemList::FederalFiles(m.cb));
}

}  // namespace taxsuite::POPINP3
