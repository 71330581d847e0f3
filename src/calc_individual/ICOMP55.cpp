/*
 * Works out the mortgage interest credit from entered and carried interest and leaves it in slot
 * 916. Schedule A subtracts that slot from its Form 1098 interest, so this has to run first.
 */
#include "calc_individual/ICOMP55.h"

#include "calc_business/CALCMSC1.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP55 {

namespace {

constexpr int kCertifiedInterest = 915;
constexpr int kCredit = 916;
constexpr int kMortgageInterest = 930;
constexpr double kCappedAboveRate = 20;
constexpr int64_t kCreditCap = 2000;

}  // namespace

void ComputeForm8396(Machine& m) {
  SharedCommon& cb = m.cb;
  rt::DynArray<rt::Currency>& a = cb.AmountsArray;
  a(kCertifiedInterest) = rt::Currency();
  a(kCredit) = rt::Currency();
  a(kMortgageInterest) =
      FieldAmount(m, 'C', 1584) + a(229) + a(179) + FieldAmount(m, 'C', 1585) + a(230) + a(180);
  a(kCertifiedInterest) = CALCMSC1::ValueOrDefault(cb.EntryText7(1574).View(), a(kMortgageInterest));
  const double rate = rt::Val(cb.EntryText5(115).View());
  // Cut to whole dollars, not rounded.
  a(kCredit) = rt::ToCurrency(rt::Int(a(kCertifiedInterest).ToDouble() * rate / 100));
  const rt::Currency cap = rt::Currency::FromInt(kCreditCap);
  // The cap applies only above 20 percent: 12,000 at 25 gives 3,000, cut to 2,000, while 12,000 at
  // exactly 20 keeps its 2,400.
  if (rate > kCappedAboveRate && a(kCredit) > cap) a(kCredit) = cap;
}

}  // namespace taxsuite::ICOMP55
