/*
 * Adds up the payments of a return and leaves the results in slots of AmountsArray. Withholding
 * and estimated payments are totalled first, rows flagged "D" then move from the one to the other,
 * and an entered C2444 can replace the estimate before the two are summed. Slot 74 is worked apart
 * and does not enter slot 73.
 */
#include "calc_individual/ICOMP81.h"

#include <cstdint>

#include "runtime/Currency.h"
#include "shared/DataFileWalk.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ICOMP81 {

namespace {
using rt::Currency;
using Text::StartsBlank;

constexpr int kWithheld = 71;
constexpr int kEstimated = 72;
constexpr int kTotalPayments = 73;
constexpr int kOtherPayments = 74;
constexpr int kEstimatedAsComputed = 88;
constexpr int kFromWithholdingRecords = 3598;

constexpr int16_t kWithholdingRecords = 20;
// The withholding rows: amounts C2589 on, five apart, with their flags A1046 on, four apart.
constexpr int kRows = 24;
int WithheldField(int row) {
  return 2589 + 5 * row;
}
int RowFlag(int row) {
  return 1046 + 4 * row;
}

bool Entered(const Machine& m, int field) {
  return !StartsBlank(m.cb.EntryText7(field).View());
}
}  // namespace

void ComputePayments(Machine& m) {
  auto& a = m.cb.AmountsArray;
  a(kWithheld) = a(3458);
  for (int row = 0; row < kRows; ++row) a(kWithheld) += FieldAmount(m, 'C', WithheldField(row));
  a(kEstimated) = Currency();
  a(kEstimatedAsComputed) = Currency();
  // The walk below only adds to this slot, so without the reset a second run would count the
  // records twice.
  a(kFromWithholdingRecords) = Currency();

  // Estimated payments of the withholding records the return marks (E 75 + i entered, A 975 + i "Y").
  DataFileWalk::Walk(
      m, kWithholdingRecords,
      [&](int32_t i) {
        if (!StartsBlank(m.cb.EntryText21(75 + i).View()) && FlagIs(m, 975 + i, 'Y'))
          a(kFromWithholdingRecords) += FieldAmount(m, 'C', 1313);
      },
      DataFileWalk::WalkRules{.restoreCurrentFile = true});

  a(kEstimated) = a(195) + a(203) + a(kFromWithholdingRecords) + a(1450);
  // Kept before the "D" rows and C2444 change the estimate.
  a(kEstimatedAsComputed) = a(kEstimated);
  // A row flagged "D" is an estimated payment, not withholding.
  for (int row = 0; row < kRows; ++row) {
    if (!FlagIs(m, RowFlag(row), 'D')) continue;
    a(kWithheld) -= FieldAmount(m, 'C', WithheldField(row));
    a(kEstimated) += FieldAmount(m, 'C', WithheldField(row));
  }
  // An entered C2444 replaces the whole estimate, moved rows included, so it has to come after the
  // loop and before the total.
  if (Entered(m, 2444)) a(kEstimated) = FieldAmount(m, 'C', 2444);
  a(kTotalPayments) = a(kWithheld) + a(kEstimated);

  a(kOtherPayments) = FieldAmount(m, 'C', 2446) + a(1733);
  if (FlagIs(m, 414, 'Y'))
    a(kOtherPayments) += FieldAmount(m, 'C', 418) + FieldAmount(m, 'C', 419) + FieldAmount(m, 'C', 420) +
                         FieldAmount(m, 'C', 421);
  if (Entered(m, 2445)) a(kOtherPayments) += FieldAmount(m, 'C', 2445);
}

}  // namespace taxsuite::ICOMP81
