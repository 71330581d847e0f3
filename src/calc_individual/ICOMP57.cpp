#include "calc_individual/ICOMP57.h"

#include <cstdint>

#include "calc_business/CALCMSC1.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ICOMP57 {

namespace {
using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;
using Text::StartsBlank;

constexpr int kFirstSlot = 650;
constexpr int kLastSlot = 664;
constexpr int kExcludedBenefits = 673;  // from the dependent care benefits of stage 5
constexpr int kAdjustedGrossIncome = 31;

// The qualifying-person counts are class E fields.
constexpr int kPersons = 89;
constexpr int kPriorYearPersons = 37;

double Persons(const Machine& m, int field) {
  return rt::Val(m.cb.EntryText21(field).View());
}

rt::Currency DollarLimit(double persons) {
  return rt::Currency::FromInt(persons > 1 ? 4800 : 2400);
}

// The credit percentage of an adjusted gross income: 30 percent up to 10,000, one point less for each
// 2,000 or part of it above, and 20 percent above 28,000.
rt::Currency CreditPercentage(rt::Currency income) {
  if (income <= rt::Currency{}) return rt::Currency{};
  if (income <= rt::Currency::FromInt(10000)) return rt::ToCurrency(0.30);
  if (income > rt::Currency::FromInt(28000)) return rt::ToCurrency(0.20);
  // The division works on the income taken to a whole number, as an integer division does.
  const int64_t steps = (28000 - rt::ToInt64(income)) / 2000;
  return rt::ToCurrency(0.20 + static_cast<double>(steps + 1) / 100);
}

rt::Currency RoundedCredit(rt::Currency expenses, rt::Currency percentage) {
  return rt::Int(expenses * percentage + rt::ToCurrency(0.50));
}

// Earned-income entries of flag triples 118..147 with their amounts C131..C140: the taxpayer's parts go
// into taxpayer, the spouse's are summed into spouse.
void AddEarnedIncomeEntries(const Machine& m, rt::Currency& taxpayer, rt::Currency& spouse) {
  for (int k = 0; k <= 9; ++k) {
    const int flag = 118 + 3 * k;
    if (!FlagIs(m, flag + 1, 'Y') || FlagIs(m, flag + 2, 'Y')) continue;
    rt::Currency taxpayerPart;
    rt::Currency spousePart;
    const int16_t owner = static_cast<unsigned char>(m.cb.ReturnFlags(flag).View().front());
    CALCMSC1::SplitTaxpayerSpouse(m, owner, FieldAmount(m, 'C', 131 + k), taxpayerPart, spousePart);
    taxpayer += taxpayerPart;
    spouse += spousePart;
  }
}

void CurrentYearCredit(Machine& m) {
  auto& a = m.cb.AmountsArray;
  auto& p = m.cb.PersonAmounts;
  const double persons = Persons(m, kPersons);

  a(650) = CALCMSC1::SumFieldRange(m, "C", 432, 434, 1);
  if (FlagIs(m, 245, 'Y')) a(650) += CALCMSC1::SumFieldRange(m, "C", 441, 443, 1);
  a(651) = a(650);

  if (FlagIs(m, 246, 'Y')) {
    a(662) = ExcessOverZero(a(651), FieldAmount(m, 'C', 445) - FieldAmount(m, 'C', 2432));
    a(652) = DollarLimit(persons);
    a(653) = a(kExcludedBenefits);
    a(654) = a(652) - a(653);
    if (a(654) < rt::Currency{}) {
      a(651) = rt::Currency{};
      return;
    }
    a(655) = LesserNotBelowZero(a(662), a(654));
    a(651) = a(655);
  }

  if (a(651) <= rt::Currency{}) return;
  if (a(655).IsZero()) {
    if (a(651) > rt::Currency::FromInt(2400) && persons == 1) a(651) = rt::Currency::FromInt(2400);
    if (a(651) > rt::Currency::FromInt(4800) && persons >= 2) a(651) = rt::Currency::FromInt(4800);
  }

  rt::Currency spouseEntries;
  a(656) = FieldAmount(m, 'C', 435) + p(13);
  AddEarnedIncomeEntries(m, a(656), spouseEntries);
  a(656) = a(656) - p(96);

  if (m.cb.FilingStatus == 2) {
    a(657) = FieldAmount(m, 'C', 436) + p(12) + spouseEntries;
    a(657) = ExcessOverZero(a(657), p(95));
    a(659) = LesserNotBelowZero(LesserNotBelowZero(a(651), a(656)), a(657));
  } else {
    a(657) = a(656);
    a(659) = LesserNotBelowZero(a(651), a(656));
  }
  a(658) = a(kAdjustedGrossIncome);
  a(660) = CreditPercentage(a(658));
  a(661) = RoundedCredit(a(659), a(660));
}

// Expenses of the prior year paid this year, at the prior year's percentage.
void PriorYearCredit(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const rt::Currency paid = FieldAmount(m, 'C', 104);
  const rt::Currency expenses = paid + FieldAmount(m, 'C', 437);
  const int personsField =
      StartsBlank(m.cb.EntryText21(kPriorYearPersons).View()) ? kPersons : kPriorYearPersons;
  const rt::Currency limit = DollarLimit(Persons(m, personsField));
  const rt::Currency allowed = LesserNotBelowZero(limit - FieldAmount(m, 'C', 105), FieldAmount(m, 'C', 106));
  const rt::Currency qualified = LesserNotBelowZero(expenses, allowed);
  const rt::Currency claimed = LesserNotBelowZero(paid, FieldAmount(m, 'C', 106));
  a(664) = RoundedCredit(qualified - claimed, CreditPercentage(FieldAmount(m, 'D', 101)));
  a(661) += a(664);
}
}  // namespace

void ComputeForm2441(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearSlots(a, kFirstSlot, kLastSlot);

  if (FlagIs(m, 244, 'Y')) {  // the credit as entered
    a(661) = FieldAmount(m, 'C', 439);
    a(663) = a(661);
    return;
  }
  if (Persons(m, kPersons) < 1) return;
  if (m.cb.FilingStatus == 3 && !FlagIs(m, 80, 'Y')) return;

  CurrentYearCredit(m);
  if (FlagIs(m, 422, 'Y')) PriorYearCredit(m);
  if (a(661) < rt::Currency{}) a(661) = rt::Currency{};
}

}  // namespace taxsuite::ICOMP57
