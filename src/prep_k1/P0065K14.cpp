/*
 * Describes K-1 page 4 as a table for the shared amount-page filler, with the marks set ahead of
 * the amounts.
 */
#include "prep_k1/P0065K14.h"

#include "prep_k1/K1AmountPage.h"

namespace taxsuite::P0065K14 {

namespace {

bool HasData(const Machine& m) {
  for (int slot = 140; slot <= 176; ++slot) {
    if (!m.cb.AmountsArray(slot).IsZero()) return true;
  }
  return false;
}

void Marks(Machine& m) {
  K1AmountPage::RecoveryMarks(m, 78);
}

// Nineteen amounts on lines one apart: 23 to 26, then 27 jumps to 35 and 43 to 55, ending at 61.
constexpr K1AmountPage::PageDef kPage = {
    .printChoice = 175,
    .stopWhenNotPrinted = true,
    .hasData = HasData,
    .sharedSlots = 570,
    .storedSlots = 590,
    .count = 19,
    .firstLine = 23,
    .step = 1,
    .moves = {{{.from = 27, .to = 35}, {.from = 43, .to = 55}, {.from = 62, .to = 63}}},
    .labelLine = 64,
    .beforeAmounts = Marks,
    .afterAmounts = nullptr};

}  // namespace

void FillK1Page4(Machine& m) {
  K1AmountPage::FillAmountPage(m, kPage);
}

}  // namespace taxsuite::P0065K14
