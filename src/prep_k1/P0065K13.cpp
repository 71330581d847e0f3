#include "prep_k1/P0065K13.h"

#include "prep_k1/K1AmountPage.h"
#include "prep_k1/K1Shares.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::P0065K13 {

namespace {

struct Credit {
  int line;
  int from;
  double rate;
};
constexpr Credit kCredits[] = {{4, 3, 0.10},   {6, 5, 0.20},   {9, 8, 0.10},   {11, 10, 0.13},
                               {13, 12, 0.25}, {16, 15, 0.10}, {19, 18, 0.10}, {21, 20, 0.065}};

bool HasData(const Machine& m) {
  for (int field = 209; field <= 219; ++field) {
    if (!Text::StartsBlank(m.cb.EntryText15(field).View())) return true;
  }
  return false;
}

void Credits(Machine& m) {
  for (const Credit& c : kCredits) {
    const double amount = rt::Val(m.cb.FormLines(c.from));
    m.cb.FormLines(c.line) = K1Shares::AmountText(rt::RoundedProduct(amount * c.rate));
  }
}

constexpr K1AmountPage::PageDef kPage = {
    174, false, HasData, 550, 559, 9, 3, 2, {{{7, 8}, {14, 15}, {19, 18}}}, 40, nullptr, Credits};

}  // namespace

void FillK1Page3(Machine& m) {
  K1AmountPage::FillAmountPage(m, kPage);
}

}  // namespace taxsuite::P0065K13
