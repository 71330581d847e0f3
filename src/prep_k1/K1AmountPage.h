// What K-1 pages 3 and 4 share: a block of partner amounts shared from the partnership's slots by the
// partner's fractions (or the designated partner's stored amounts), placed into FormLines by a start, a
// step and a few moved entries, with the page's print choice, its data test and the partner label.
#pragma once

#include <array>
#include <cstdint>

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

// Fills the page of `def` for the partner in the field arrays (FormInstance).
void FillAmountPage(Machine& m, const PageDef& def);

}  // namespace taxsuite::K1AmountPage
