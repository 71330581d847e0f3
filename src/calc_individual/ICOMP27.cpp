#include "calc_individual/ICOMP27.h"

#include "calc_business/CALCMSC1.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ICOMP27 {

namespace {

using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;
using Text::StartsBlank;

constexpr int16_t kFilingSeparate = 3;

// Two entered amounts of a credit group, added in double precision.
rt::Currency Group(const Machine& m, int firstField) {
  const auto& c = m.cb.EntryText7;
  return rt::ToCurrency(rt::Val(c(firstField).View()) + rt::Val(c(firstField + 1).View()));
}

// Limits and caps that a separate filer has at half.
rt::Currency ByStatus(const Machine& m, int64_t whole) {
  return rt::Currency::FromInt(m.cb.FilingStatus == kFilingSeparate ? whole / 2 : whole);
}

rt::Currency ModifiedIncome(const Machine& m) {
  const auto& field = m.cb.EntryText7(1218);
  return Text::IsBlank(field.View()) ? m.cb.AmountsArray(1735) : FieldAmount(m, 'C', 1218);
}

// The four lines of an allowance from first on: what the income stays below its limit, half of it rounded
// up and capped at 25,000 (12,500), the passive-loss allowance already used, and the allowance left.
void StoreAllowanceLeft(Machine& m, int first, rt::Currency belowLimit) {
  auto& a = m.cb.AmountsArray;
  const rt::Currency half = rt::ToCurrency(rt::RoundHalfUp(belowLimit.ToDouble() * 0.5));
  const rt::Currency cap = ByStatus(m, 25000);
  a(first) = belowLimit;
  a(first + 1) = half > cap ? cap : half;
  a(first + 2) = a(1434);
  a(first + 3) = ExcessOverZero(a(first + 1), a(first + 2));
}

// Groups 1 to 3 of the special allowances; the credit allowed, or nothing when group 2 has no credits
// left to consider (then the tax on passive income and group 1 are all).
rt::Currency SpecialAllowances(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const rt::Currency passiveTax = FieldAmount(m, 'C', 1391);
  bool group1 = false;
  if (!a(4250).IsZero()) {
    a(4256) = LesserNotBelowZero(a(4250), a(4255));
    a(4257) = ByStatus(m, 150000);
    a(4258) = ModifiedIncome(m);
    if (a(4258) >= a(4257)) {
      a(4263) = rt::Currency();
    } else {
      StoreAllowanceLeft(m, 4259, a(4257) - a(4258));
      a(4263) = LesserNotBelowZero(a(4256), FieldAmount(m, 'C', 1392));
      group1 = true;
    }
  }
  bool group2 = false;
  if (!a(4251).IsZero()) {
    a(4266) = a(4255);
    a(4267) = a(4263);
    a(4268) = ExcessOverZero(a(4266), a(4267));
    if (a(4268).IsZero()) return passiveTax + a(4263);
    a(4269) = LesserNotBelowZero(a(4251), a(4268));
    if (group1 && a(4258) <= ByStatus(m, 100000)) {
      a(2637) = FieldAmount(m, 'C', 1392);  // no phase-out: the tax of the group 1 allowance
      a(4276) = a(4267);
      a(4277) = ExcessOverZero(a(2637), a(4276));
      a(4278) = LesserNotBelowZero(a(4269), a(4277));
    } else {
      a(4270) = ByStatus(m, 250000);
      a(4271) = ModifiedIncome(m);
      if (a(4271) >= a(4270)) {
        a(4278) = rt::Currency();
      } else {
        StoreAllowanceLeft(m, 4272, a(4270) - a(4271));
        a(2637) = FieldAmount(m, 'C', 1443);
        a(4276) = a(4267);
        a(4277) = ExcessOverZero(a(2637), a(4276));
        a(4278) = LesserNotBelowZero(a(4269), a(4277));
      }
    }
    group2 = true;
  }
  if (!a(4252).IsZero()) {
    a(4279) = group2 ? a(4268) : ExcessOverZero(a(4255), a(4263));
    a(4280) = a(4278);
    a(4281) = ExcessOverZero(a(4279), a(4280));
    if (a(4281).IsZero()) {
      a(4283) = rt::Currency();
    } else {
      a(4282) = LesserNotBelowZero(a(4252), a(4281));
      a(4283) = LesserNotBelowZero(a(4282), FieldAmount(m, 'C', 1444));
    }
  }
  return passiveTax + a(4263) + a(4278) + a(4283);
}

rt::Currency CreditAllowed(Machine& m) {
  auto& a = m.cb.AmountsArray;
  for (int group = 0; group < 4; ++group) a(4250 + group) = Group(m, 1383 + 2 * group);
  a(4254) = a(4250) + a(4251) + a(4252) + a(4253);
  const rt::Currency passiveTax = FieldAmount(m, 'C', 1391);
  a(4255) = ExcessOverZero(a(4254), passiveTax);
  if (a(4255).IsZero()) return a(4254);  // the tax on net passive income covers every credit
  // A separate filer who lived with the spouse has no special allowance, only the tax on passive income.
  if (m.cb.FilingStatus == kFilingSeparate && FlagIs(m, 158, 'Y')) return passiveTax;
  return SpecialAllowances(m);
}

}  // namespace

void ComputeForm8582CR(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearSlots(a, 4250, 4285);
  a(2637) = rt::Currency();
  if (!FlagIs(m, 277, 'Y')) return;
  a(4284) = CreditAllowed(m);
  a(4285) = StartsBlank(m.cb.EntryText7(1445).View()) ? a(4284) : FieldAmount(m, 'C', 1445);
}

}  // namespace taxsuite::ICOMP27
