// What K-1 pages 3 and 4 share: a block of partner amounts shared from the partnership's slots by the
// partner's fractions (or the designated partner's stored amounts), placed into FormLines by a start, a
// step and a few moved entries, with the page's print choice, its data test and the partner label.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "runtime/Currency.h"
#include "shared/Machine.h"

namespace taxsuite::K1AmountPage {

struct Move {
  int from;
  int to;
};

struct PageDef {
  int printChoice;          // FormPrintFlags entry; "S" = not printed
  bool stopWhenNotPrinted;  // return at once on "S" (page 4) or go on filling (page 3)
  bool (*hasData)(const Machine& m);
  int sharedSlots;  // the first slot shared by the fractions
  int storedSlots;  // the designated partner's stored amounts
  int count;
  int firstLine;
  int step;
  std::array<Move, 3> moves;
  int labelLine;
  void (*beforeAmounts)(Machine& m);  // may be null
  void (*afterAmounts)(Machine& m);   // may be null
};

// Amounts 0 to count - 1 as texts without their leading blank into FormLines from `firstLine` on by `step`;
// a line that equals a move's `from` is taken to its `to` before the amount is written.
void PlaceAmounts(Machine& m, int firstLine, int step, std::span<const Move> moves, int count,
                  const std::function<rt::Currency(int k)>& amountOf);

// Page 4's labels: ReturnFlags firstFlag to firstFlag + 7, when "Y", put "(Recovery)" and "(Reduced)" in
// turn into FormLines 4, 5, 7, 8, 10, 11, 13 and 14.
void RecoveryMarks(Machine& m, int firstFlag);

// Fills the page of `def` for the partner in the field arrays (FormInstance).
void FillAmountPage(Machine& m, const PageDef& def);

}  // namespace taxsuite::K1AmountPage
