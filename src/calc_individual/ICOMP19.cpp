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
constexpr int kFurtherOrdinaryGain = 951;  // class C

// Part I, section 1231.
constexpr int kPartILossIn = 1046;     // added to the Part I losses
constexpr int kPartIReduction = 1794;  // its absolute value taken off them
constexpr int kPartILosses = 1023;     // of the sales list
constexpr int kFurtherPartILosses = 954;
constexpr int kPartIGains = 1024;              // 1024 to 1027, and 955
constexpr int kGainTestedForScheduleA = 1025;  // tested by the Schedule A rule
constexpr int kFurtherPartIGains = 955;
constexpr int kPartILossTotal = 1028;
constexpr int kPartIGainTotal = 1029;
constexpr int kNet1231 = 1030;
constexpr int kNonrecaptured = 1031;
constexpr int kGainAfterLookback = 1032;
constexpr int kLossToOrdinary = 1035;
constexpr int kGainToOrdinary = 1036;
constexpr int kGainToScheduleD = 262;

// Part II, ordinary gains and losses.
constexpr int kPartIILossIn = 1047;
constexpr int kPartIIReduction = 1795;
constexpr int kPartIILosses = 1033;
constexpr int kFurtherOrdinaryLosses = 1038;
constexpr int kOtherOrdinaryLosses = 956;
constexpr int kOrdinaryGains = 1034;  // and 1037, 1039, 1040, 957
constexpr int kOrdinaryLossTotal = 1041;
constexpr int kOrdinaryGainTotal = 1042;
constexpr int kNetOrdinary = 1043;
constexpr int kScheduleALossCap1 = 1003;  // the two amounts whose sum caps the Schedule A part
constexpr int kScheduleALossCap2 = 1015;
constexpr int kScheduleAPart = 1044;
constexpr int kOrdinaryResult = 1045;  // to line 14 of Form 1040

constexpr int kPersonOrdinaryResult = 126;  // the taxpayer's half, the spouse's in 127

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
  a(kPartILosses) += a(kPartILossIn);
  a(kPartILosses) -= rt::Abs(a(kPartIReduction));
  a(kPartILossTotal) = a(kPartILosses) + a(kFurtherPartILosses);
  a(kPartIGainTotal) =
      a(kPartIGains) + a(kPartIGains + 1) + a(kPartIGains + 2) + a(kPartIGains + 3) + a(kFurtherPartIGains);
  a(kNet1231) = a(kPartIGainTotal) - a(kPartILossTotal);
  if (a(kNet1231) <= rt::Currency()) {
    a(kLossToOrdinary) = rt::Abs(a(kNet1231));
    a(kGainToScheduleD) = rt::Currency();
    return;
  }
  a(kLossToOrdinary) = rt::Currency();
  const rt::Currency lookback = NonrecapturedLosses(m);
  if (lookback.IsZero()) {
    a(kGainToScheduleD) = a(kNet1231);
    return;
  }
  a(kNonrecaptured) = lookback;
  a(kGainAfterLookback) = ExcessOverZero(a(kNet1231), a(kNonrecaptured));
  a(kGainToScheduleD) = a(kGainAfterLookback);
  // What the lookback recaptures is ordinary income.
  a(kGainToOrdinary) = a(kGainAfterLookback).IsZero() ? a(kNet1231) : a(kNonrecaptured);
}

void ComputeOrdinary(Machine& m) {
  auto& a = m.cb.AmountsArray;
  a(kOrdinaryLossTotal) =
      a(kPartIILosses) + a(kLossToOrdinary) + a(kFurtherOrdinaryLosses) + a(kOtherOrdinaryLosses);
  a(kOrdinaryGainTotal) = a(kOrdinaryGains) + a(kGainToOrdinary) + a(1037) + a(1039) + a(1040) +
                          FieldAmount(m, 'C', kFurtherOrdinaryGain) + a(957);
  a(kNetOrdinary) = a(kOrdinaryGainTotal) - a(kOrdinaryLossTotal);
  a(kScheduleAPart) = rt::Currency();
  const bool scheduleALosses =
      !rt::RoundHalfUp(a(kScheduleALossCap1)).IsZero() || !rt::RoundHalfUp(a(kScheduleALossCap2)).IsZero();
  if (!a(kLossToOrdinary).IsZero() && !a(kGainTestedForScheduleA).IsZero() && scheduleALosses) {
    a(kScheduleAPart) = LesserNotBelowZero(a(kLossToOrdinary), a(kScheduleALossCap1) + a(kScheduleALossCap2));
  }
  a(kOrdinaryResult) = a(kNetOrdinary) + a(kScheduleAPart);
}

}  // namespace

void ComputeForm4797Individual(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const bool partI = !a(kPartILossIn).IsZero() || !a(kPartIReduction).IsZero();
  if (partI) ComputePartI(m);
  const bool partII = !a(kPartIILossIn).IsZero() || !a(kPartIIReduction).IsZero();
  if (partII) {
    a(kPartIILosses) += a(kPartIILossIn);
    a(kPartIILosses) -= rt::Abs(a(kPartIIReduction));
  }
  if (partI || partII) ComputeOrdinary(m);
  // Halved whatever the filing status; the taxpayer's half is rounded up to whole dollars.
  const rt::Currency half = rt::ToCurrency(rt::RoundHalfUp(a(kOrdinaryResult).ToDouble() / 2));
  m.cb.PersonAmounts(kPersonOrdinaryResult) = half;
  m.cb.PersonAmounts(kPersonOrdinaryResult + 1) = a(kOrdinaryResult) - half;
}

}  // namespace taxsuite::ICOMP19
