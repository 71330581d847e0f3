/*
 * Takes 40 percent of C540, adds slot 1442 and caps the sum by the tax liability limit, leaving
 * the allowed credit in slot 1290. Without a positive credit it stops before the limit lines,
 * which stay cleared.
 */
#include "calc_individual/ICOMP72.h"

#include "calc_business/CALCMSC1.h"
#include "calc_individual/TaxHelpers.h"
#include "runtime/Currency.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP72 {

namespace {
using namespace TaxHelpers;
using CALCMSC1::LesserNotBelowZero;

constexpr int kCreditBeforeLimit = 1275;
// The threshold does not depend on the filing status on this form.
constexpr int64_t kThreshold = 25000;
}  // namespace

void ComputeForm5884(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearSlots(a, 1271, 1292);
  a(1271) = rt::RoundedProduct(FieldAmount(m, 'C', 540), 0.40);
  a(kCreditBeforeLimit) = a(1271) + a(1442);
  if (a(kCreditBeforeLimit) <= rt::Currency{}) return;

  a(1276) = a(52);
  a(1277) = a(53);
  a(1278) = a(54);
  a(1279) = a(921);
  a(1280) = a(55);
  a(1283) = a(1376);
  rt::Currency taken;
  // Slots 1281 and 1282 are not filled here and add zero after the clearing. Slot 1276 is left out
  // because it holds the tax, not a credit.
  for (int slot = 1277; slot <= 1283; ++slot) taken += a(slot);
  const TaxLiabilityLimit t = ComputeTaxLiabilityLimit(m, taken, rt::Currency::FromInt(kThreshold));
  StoreTaxLiabilityLimit(m, 1284, t);
  a(1290) = LesserNotBelowZero(a(kCreditBeforeLimit), a(1289));
}

}  // namespace taxsuite::ICOMP72
