/*
 * Fills a page of partner amounts as its PageDef describes, either by multiplying the
 * partnership's slots by the partner's fractions or by taking stored amounts unchanged.
 * FillAmountPage decides on skipping first, then runs the optional hooks around the amounts. The
 * identifying number and label are written even when there is no data; only a page that stops on
 * "S" goes without them.
 */
#include "prep_k1/K1AmountPage.h"

#include "prep_k1/K1Headers.h"
#include "prep_k1/K1Shares.h"
#include "runtime/Currency.h"
#include "shared/EntryFields.h"

namespace taxsuite::K1AmountPage {

namespace {

using rt::Currency;

constexpr int kEveryEntryCounts = 750;  // 1: allocation mode A
constexpr int kDesignatedPartner = 752;
constexpr int kAllocationMode = 1106;  // 2: the designated partner takes the stored remainders (mode B)

// The designated partner of allocation mode B prints the stored remainders as they stand.
bool TakesStoredAmounts(const Machine& m) {
  const auto& a = m.cb.AmountsArray;
  return a(kAllocationMode) == Currency::FromInt(2) &&
         a(kDesignatedPartner) == Currency::FromInt(m.cb.FormInstance) && a(kEveryEntryCounts).IsZero();
}

void FillAmounts(Machine& m, const PageDef& def) {
  const K1Shares::Fractions fr = K1Shares::PartnerFractions(m);
  const bool stored = TakesStoredAmounts(m);
  // Slot and entry share the offset k. The sign picks the fraction: 1000 at a profit fraction of
  // .25 gives 250, while -1000, like zero, goes by the loss fraction.
  PlaceAmounts(m, def.firstLine, def.step, def.moves, def.count, [&](int k) {
    if (stored) return m.cb.AmountsArray(def.storedSlots + k);
    const Currency shared = m.cb.AmountsArray(def.sharedSlots + k);
    return rt::RoundedProduct(shared.ToDouble() * (shared > Currency{} ? fr.profit : fr.loss));
  });
}

}  // namespace

// At most one move applies per amount, so a move's target is not itself moved on. Starting at 5
// with step 2 and the move 9 to 20, the amounts land in 5, 7, 20 and 22.
void PlaceAmounts(Machine& m, int firstLine, int step, std::span<const Move> moves, int count,
                  const std::function<Currency(int k)>& amountOf) {
  int line = firstLine;
  for (int k = 0; k < count; ++k) {
    for (const Move& move : moves) {
      if (line == move.from) {
        line = move.to;
        break;
      }
    }
    m.cb.FormLines(line) = K1Shares::AmountText(amountOf(k));
    line += step;
  }
}

void RecoveryMarks(Machine& m, int firstFlag) {
  constexpr int kLines[8] = {4, 5, 7, 8, 10, 11, 13, 14};
  for (int k = 0; k < 8; ++k) {
    if (FlagIs(m, firstFlag + k, 'Y')) {
      m.cb.FormLines(kLines[k]) = k % 2 == 0 ? "(Recovery)" : "(Reduced)";
    }
  }
}

void FillAmountPage(Machine& m, const PageDef& def) {
  if (m.cb.FormPrintFlags(def.printChoice) == "S") {
    m.cb.SkipPageFlag = -1;
    if (def.stopWhenNotPrinted) return;
  }
  if (!def.hasData(m)) {
    m.cb.SkipPageFlag = -1;
  } else {
    if (def.beforeAmounts) def.beforeAmounts(m);
    FillAmounts(m, def);
    if (def.afterAmounts) def.afterAmounts(m);
  }
  m.cb.FormLines(2) = K1Headers::PartnerIdentifyingNumber(m.cb);
  m.cb.FormLines(def.labelLine) = K1Headers::PartnerLabel(m.cb.FormInstance);
}

}  // namespace taxsuite::K1AmountPage
