/*
 * Builds the investment credit from entered amounts at fixed rates, then caps it by the tax
 * liability limit. The lines add up in slot 718; if that is not above zero, the limit part of the
 * worksheet stays cleared. Otherwise the tax and the credits already taken are copied in, the
 * limit is computed and stored, and slot 730 receives the credit allowed.
 */
#include "calc_individual/ICOMP71.h"

#include "calc_business/CALCMSC1.h"
#include "calc_individual/TaxHelpers.h"
#include "runtime/Currency.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP71 {

namespace {
using namespace TaxHelpers;
using CALCMSC1::LesserNotBelowZero;

struct RatedLine {
  int slot;
  int field;
  double rate;
};

// Each slot is its class C field times the rate: 2,000 in C522 gives 130 in slot 717. C520 has no
// row because it joins the total at its full amount.
const RatedLine kLines[] = {
    {.slot = 710, .field = 514, .rate = 0.10}, {.slot = 711, .field = 515, .rate = 0.20},
    {.slot = 712, .field = 516, .rate = 0.10}, {.slot = 713, .field = 517, .rate = 0.13},
    {.slot = 714, .field = 518, .rate = 0.25}, {.slot = 715, .field = 519, .rate = 0.10},
    {.slot = 716, .field = 521, .rate = 0.10}, {.slot = 717, .field = 522, .rate = 0.065},
};
constexpr int kOtherCredits = 1449;
constexpr int kCreditBeforeLimit = 718;
constexpr int kSeparateHalfThreshold = 157;  // "Y": a separate filer takes half the threshold
}  // namespace

void ComputeForm3468(Machine& m) {
  auto& a = m.cb.AmountsArray;
  // Slot 718 is built up with +=, so without this a second run would add to the first run's total.
  ClearSlots(a, 710, 734);
  a(kOtherCredits) = rt::Currency{};

  for (const RatedLine& line : kLines)
    a(line.slot) = rt::RoundedProduct(FieldAmount(m, 'C', line.field), line.rate);
  a(kOtherCredits) = FieldAmount(m, 'C', 523) + a(4296);
  for (const RatedLine& line : kLines) a(kCreditBeforeLimit) += a(line.slot);
  a(kCreditBeforeLimit) += FieldAmount(m, 'C', 520) + a(kOtherCredits);
  if (a(kCreditBeforeLimit) <= rt::Currency{}) return;

  a(719) = a(52);
  a(720) = a(53);
  a(721) = a(54);
  a(731) = a(921);
  a(722) = a(55);
  a(723) = a(1376);
  const bool halfThreshold = m.cb.FilingStatus == 3 && FlagIs(m, kSeparateHalfThreshold, 'Y');
  const TaxLiabilityLimit t = ComputeTaxLiabilityLimit(m, a(720) + a(721) + a(731) + a(722) + a(723),
                                                       rt::Currency::FromInt(halfThreshold ? 12500 : 25000));
  StoreTaxLiabilityLimit(m, 724, t);
  // The cap is read five slots past the start of the stored limit (724 + 5 = 729), so the store
  // must come first.
  a(730) = LesserNotBelowZero(a(kCreditBeforeLimit), a(729));
}

}  // namespace taxsuite::ICOMP71
