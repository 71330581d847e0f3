// The Form 4797 sales statement: the sales of Part I or Part II that do not fit the page, listed with their
// totals on statement channel 1.
#pragma once

#include <cstdint>
#include <string>

#include "shared/Machine.h"

namespace taxsuite::SCH4797 {

// partFlag -1: the sales held long (Part I); 0: those held short (Part II). Recapture property of Part III,
// installment sales ("I") and traded property are not listed; nothing prints when the list file is absent
// or no sale is listed.
void PrintForm4797Statement(Machine& m, const std::string& title, int16_t partFlag);

}  // namespace taxsuite::SCH4797
