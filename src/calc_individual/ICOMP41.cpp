#include "calc_individual/ICOMP41.h"

#include "runtime/NumberText.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP41 {

namespace {

constexpr int kFiftyPercentGroup = 1412;
constexpr int kThirtyPercentGroup = 1413;

struct GiftTable {
  int rows;
  int firstCode;  // class A
  int codeStep;
  int firstAmount;  // class C
  int amountStep;
};

constexpr GiftTable kTables[] = {
    {.rows = 5, .firstCode = 427, .codeStep = 1, .firstAmount = 1170, .amountStep = 5},
    {.rows = 4, .firstCode = 440, .codeStep = 2, .firstAmount = 1197, .amountStep = 6},
};

}  // namespace

void SplitGiftCarryovers(Machine& m) {
  SharedCommon& cb = m.cb;
  rt::Currency& fifty = cb.AmountsArray(kFiftyPercentGroup);
  rt::Currency& thirty = cb.AmountsArray(kThirtyPercentGroup);
  fifty = rt::Currency();
  thirty = rt::Currency();
  for (const GiftTable& t : kTables) {
    for (int r = 0; r < t.rows; ++r) {
      const rt::Currency amount = FieldAmount(m, 'C', t.firstAmount + t.amountStep * r);
      // Only code "2" is the 30 percent group; any other code, a blank among them, is the 50 percent group.
      if (FlagIs(m, t.firstCode + t.codeStep * r, '2')) {
        thirty += amount;
      } else {
        fifty += amount;
      }
    }
  }
}

}  // namespace taxsuite::ICOMP41
