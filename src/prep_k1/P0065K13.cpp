/*
 * Describes K-1 page 3 as a table for the shared amount-page filler, which places the partner's
 * amounts and then calls Credits to work out the credit lines from them.
 */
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
constexpr Credit kCredits[] = {
    {.line = 4, .from = 3, .rate = 0.10},   {.line = 6, .from = 5, .rate = 0.20},
    {.line = 9, .from = 8, .rate = 0.10},   {.line = 11, .from = 10, .rate = 0.13},
    {.line = 13, .from = 12, .rate = 0.25}, {.line = 16, .from = 15, .rate = 0.10},
    {.line = 19, .from = 18, .rate = 0.10}, {.line = 21, .from = 20, .rate = 0.065}};

// Any text counts as data, even a typed zero; only fields that start blank do not.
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

// Lines run 3, 5, 7 and so on, with a move replacing the line reached: 7 becomes 8, then 10, 12,
// 14 becomes 15, then 17, 19 becomes 18, and 20 takes the ninth amount.
constexpr K1AmountPage::PageDef kPage = {
    .printChoice = 174,
    .stopWhenNotPrinted = false,
    .hasData = HasData,
    .sharedSlots = 550,
    .storedSlots = 559,
    .count = 9,
    .firstLine = 3,
    .step = 2,
    .moves = {{{.from = 7, .to = 8}, {.from = 14, .to = 15}, {.from = 19, .to = 18}}},
    .labelLine = 40,
    .beforeAmounts = nullptr,
    .afterAmounts = Credits};

}  // namespace

void FillK1Page3(Machine& m) {
  K1AmountPage::FillAmountPage(m, kPage);
}

}  // namespace taxsuite::P0065K13
