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

// ReturnFlags 78 to 85, when "Y", mark lines 4, 5, 7, 8, 10, 11, 13 and 14 in turn.
void Marks(Machine& m) {
  constexpr int kLines[8] = {4, 5, 7, 8, 10, 11, 13, 14};
  for (int k = 0; k < 8; ++k) {
    if (m.cb.ReturnFlags(78 + k).View().front() == 'Y') {
      m.cb.FormLines(kLines[k]) = k % 2 == 0 ? "(Recovery)" : "(Reduced)";
    }
  }
}

constexpr K1AmountPage::PageDef kPage = {
    175, true, HasData, 570, 590, 19, 23, 1, {{{27, 35}, {43, 55}, {62, 63}}}, 64, Marks, nullptr};

}  // namespace

void FillK1Page4(Machine& m) {
  K1AmountPage::FillAmountPage(m, kPage);
}

}  // namespace taxsuite::P0065K14
