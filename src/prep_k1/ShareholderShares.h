// A shareholder's share of the S corporation's Schedule K lines as the K-1 pages print them: one ownership
// fraction per shareholder, the shareholder's own entered amounts and percentages, and the remainders of
// the shareholder that takes them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "runtime/Currency.h"
#include "shared/Machine.h"

namespace taxsuite::ShareholderShares {

// D283 of the shareholder in the field arrays, rounded half up to four places of a percent, as a fraction.
double OwnershipFraction(const Machine& m);

// Whom the lines are shared for: the ownership fraction, the record number that the remainder test
// compares with slot 1356, and whether the shares are taken as if no shareholder took the remainders.
struct LineAllocation {
  double fraction = 0;
  int32_t shareholder = 0;
  bool noRemainder = false;
};

// The shares of lines first to last (0 to 42) in order, given to `put`; line 16 is the sum of the shares of
// lines 3, 4, 5 and 8 unless an own entry or the remainder rule gives it its own amount.
void AllocateLines(const Machine& m, const LineAllocation& allocation, int first, int last,
                   const std::function<void(int i, rt::Currency share)>& put);

// Lines 0 to 32 of Schedule K (slots 750 + i) into FormLines 17 to 49, amounts without their leading blank.
void AllocatePage1(Machine& m);

// Lines 33 to 42 into FormLines 7, 8, 11, 12, 13 and 15 to 19, amounts without blanks.
void AllocatePage2(Machine& m);

// The shareholder's own line 2 when A62 is "Y": D219 as entered, else D474 percent of slot 35, rounded.
std::optional<rt::Currency> OwnLine2(const Machine& m);

// K-1 line 2 as page 1 prints it: the shareholder's own line 2 when it has one, else slot 608 when it is not
// 0, else the line's share `allocated`.
rt::Currency Line2(const Machine& m, rt::Currency allocated);

// FormLines 18 (line 2) from Line2 when slot 608 is not 0 or the shareholder has its own line 2; otherwise
// it keeps the line's share.
void SetLine2(Machine& m);

}  // namespace taxsuite::ShareholderShares
