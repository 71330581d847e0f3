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

constexpr K1AmountPage::PageDef kPage = {
    175, true, HasData, 570, 590, 19, 23, 1, {{{27, 35}, {43, 55}, {62, 63}}}, 64, Marks, nullptr};

}  // namespace

void FillK1Page4(Machine& m) {
  K1AmountPage::FillAmountPage(m, kPage);
}

}  // namespace taxsuite::P0065K14
