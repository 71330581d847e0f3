// A partner's share of the partnership's Schedule K and capital account, as the K-1 pages print it: the
// partner's fractions, the rounding, and the shares of the page 1 and page 2 lines.
#pragma once

#include <string>

#include "runtime/Currency.h"
#include "shared/Machine.h"

namespace taxsuite::K1Shares {

// The partner in the field arrays: its profit, loss and capital percentages, each rounded half up to four
// places of a percent and taken as a fraction. Profit is D357 unless blank, else D356; loss D360, else D359;
// capital D363 when its value is not 0, else D361 when not 0, else 0.
struct Fractions {
  double profit = 0;
  double loss = 0;
  double capital = 0;
};
Fractions PartnerFractions(const Machine& m);
// The same three as percentages, rounded, before the division by 100.
Fractions PartnerPercents(const Machine& m);

// The percentage times 10,000 taken to currency, plus 0.5, the whole part, divided by 10,000.
double RoundPercent(double percent);
// The total times the profit fraction when above 0, times the loss fraction when below, rounded; 0 for 0.
rt::Currency ShareBySign(rt::Currency total, const Fractions& f);
// The text of the amount without its leading blank ("0", "-400", "12.5").
std::string AmountText(rt::Currency amount);

// Page 1: the fractions (capital in slot 1107), K-1 lines 1 to 14 into FormLines 37 to 63, the FormLines 15
// amount (slot 370), the capital account (slots 516, 378, 1108, 1109, 521, 379, 385) into FormLines 28 and
// 32 to 36.
void AllocatePage1(Machine& m);

// Page 2: K-1 lines 15a to 24b into FormLines 5 to 31 (14, 15, 18, 19 and 23 skipped); the distributions
// come from the page 1 run of the same partner.
void AllocatePage2(Machine& m);

// The transmittal letter's figures of the partner in the field arrays (FormInstance as the designated-partner
// test): the item shares 0 to 48 but 45 and 46 in slots 3000 + i, form line 15 (slot 370, 3067), and the
// capital account with its own-entry rules taken from the flags alone (slots 516, 378, 784, 785, 521, 379,
// 385, copied to 3060 to 3066, 3045 and 3046); slot 3001 = line 2 as page 1 prints it.
void AllocateLetterAmounts(Machine& m);

// K-1 line 2 as page 1 prints it: when the rounding adjustment's slot 546 is not 0, the partner's own flagged
// amount or percentage of the line when it has one, else slot 546; when it is 0, the line's share
// `allocated`.
rt::Currency Line2(const Machine& m, rt::Currency allocated);

// FormLines 38 (K-1 line 2) from Line2 when slot 546 is not 0; otherwise it keeps the line's share.
void SetLine2(Machine& m);

}  // namespace taxsuite::K1Shares
