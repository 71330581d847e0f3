#include "calc_individual/ICOMP19.h"

#include "calc_business/CALCMSC1.h"
#include "runtime/Currency.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP19 {

namespace {

using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;

constexpr int kFirstPriorYear = 946;  // net section 1231 results of the five prior years, oldest first
constexpr int kLastPriorYear = 950;

// The nonrecaptured section 1231 losses of the five prior years: a running total from the first loss on,
// set back to 0 whenever a gain lifts it above 0.
rt::Currency NonrecapturedLosses(const Machine& m) {
  int first = kFirstPriorYear;
  while (first <= kLastPriorYear && FieldAmount(m, 'C', first) >= rt::Currency()) ++first;
  rt::Currency total;
  for (int field = first; field <= kLastPriorYear; ++field) {
    const rt::Currency year = FieldAmount(m, 'C', field);
    total += year;
    if (year > rt::Currency() && total > rt::Currency()) total = rt::Currency();
  }
  return total < rt::Currency() ? rt::Abs(total) : rt::Currency();
}

// Part I: the section 1231 netting, the lookback and the gain for Schedule D.
void ComputePartI(Machine& m) {
  auto& a = m.cb.AmountsArray;
  a(1023) += a(1046);
  a(1023) -= rt::Abs(a(1794));
  a(1028) = a(1023) + a(954);
  a(1029) = a(1024) + a(1025) + a(1026) + a(1027) + a(955);
  a(1030) = a(1029) - a(1028);
  if (a(1030) <= rt::Currency()) {
    a(1035) = rt::Abs(a(1030));
    a(262) = rt::Currency();
    return;
  }
  a(1035) = rt::Currency();
  const rt::Currency lookback = NonrecapturedLosses(m);
  if (lookback.IsZero()) {
    a(262) = a(1030);
    return;
  }
  a(1031) = lookback;
  a(1032) = ExcessOverZero(a(1030), a(1031));
  a(262) = a(1032);
  // What the lookback recaptures is ordinary income.
  a(1036) = a(1032).IsZero() ? a(1030) : a(1031);
}

void ComputeOrdinary(Machine& m) {
  auto& a = m.cb.AmountsArray;
  a(1041) = a(1033) + a(1035) + a(1038) + a(956);
  a(1042) = a(1034) + a(1036) + a(1037) + a(1039) + a(1040) + FieldAmount(m, 'C', 951) + a(957);
  a(1043) = a(1042) - a(1041);
  a(1044) = rt::Currency();
  const bool scheduleALosses = !rt::RoundHalfUp(a(1003)).IsZero() || !rt::RoundHalfUp(a(1015)).IsZero();
  if (!a(1035).IsZero() && !a(1025).IsZero() && scheduleALosses) {
    a(1044) = LesserNotBelowZero(a(1035), a(1003) + a(1015));
  }
  a(1045) = a(1043) + a(1044);
}

}  // namespace

void ComputeForm4797Individual(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const bool partI = !a(1046).IsZero() || !a(1794).IsZero();
  if (partI) ComputePartI(m);
  const bool partII = !a(1047).IsZero() || !a(1795).IsZero();
  if (partII) {
    a(1033) += a(1047);
    a(1033) -= rt::Abs(a(1795));
  }
  if (partI || partII) ComputeOrdinary(m);
  // Halved whatever the filing status; the taxpayer's half is rounded up to whole dollars.
  const rt::Currency half = rt::ToCurrency(rt::RoundHalfUp(a(1045).ToDouble() / 2));
  m.cb.PersonAmounts(126) = half;
  m.cb.PersonAmounts(127) = a(1045) - half;
}

}  // namespace taxsuite::ICOMP19
