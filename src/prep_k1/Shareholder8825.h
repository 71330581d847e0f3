// The Form 8825 figures of an S corporation's shareholders: each property's rents and expense lines at the
// shareholder's ownership fraction, kept per property in the scratch file K18825.$$$, and the rounding pass
// that gives the last shareholder the properties' amounts less the others' rounded figures.
#pragma once

#include <cstdint>

#include "runtime/Currency.h"
#include "shared/Machine.h"

namespace taxsuite::Shareholder8825 {

// Where the pass stands: the shareholder being processed (0 outside a pass) and the running sum of the
// shareholders' rounded shares of the corporation's net (slot 715) before. Zero at the start of every run of
// the program.
struct PassState {
  int32_t position = 0;
  rt::Currency netShares;
  bool progress = true;  // the " Calculating Rounding Adjustments " message inside the pass
};

// Shares every property of data file 1 to the shareholder in the field arrays: scratch record n for
// property n, slots 715 (the corporation's net, not shared), 593, 603 to 607 and 608 (K-1 line 2). Does
// nothing when data file 1 does not exist.
void AllocateShareholder8825(Machine& m, PassState& pass);

// Page 1 of a shareholder's K-1: any scratch file deleted first; then any shareholder but the last (slot 797)
// alone; for the last every shareholder of data file 2 allocated in order, then " Printing FEDERAL forms ".
// The letter's pass of a state run shows no progress and " Printing STATE forms " after.
void RoundingAdjustmentPass(Machine& m, bool stateRun = false);

}  // namespace taxsuite::Shareholder8825
