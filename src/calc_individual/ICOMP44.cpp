#include "calc_individual/ICOMP44.h"

#include <cstdint>
#include <string>

#include "calc_business/CALCMSC1.h"
#include "calc_individual/IncomeAmounts.h"
#include "runtime/Currency.h"
#include "runtime/Errors.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ICOMP44 {

namespace {
using CALCMSC1::LesserNotBelowZero;
using IncomeAmounts::JointHalves;
using IncomeAmounts::Shares;
using IncomeAmounts::SplitTaxpayerSpouse;
using Text::StartsBlank;

constexpr int kWages = 3;
constexpr int kTotalIncome = 22;
constexpr int kHealthInsurance = 26;
constexpr int kEmployeeExpenses = 29;
constexpr int kScheduleCDataFile = 1;
constexpr int kScheduleFDataFile = 4;
constexpr int kScheduleCProfitBase = 1900;  // A(1900 + i): the profit of business record i
constexpr int kScheduleFProfitBase = 2500;  // A(2500 + i): the profit of farm record i

struct Columns {
  Machine& m;

  rt::Currency& A(int slot) { return m.cb.AmountsArray(slot); }
  rt::Currency& P(int element) { return m.cb.PersonAmounts(element); }
  void Add(int taxpayerElement, const Shares& shares) {
    P(taxpayerElement) += shares.taxpayer;
    P(taxpayerElement + 1) += shares.spouse;
  }
  void Set(int taxpayerElement, const Shares& shares) {
    P(taxpayerElement) = shares.taxpayer;
    P(taxpayerElement + 1) = shares.spouse;
  }
  Shares ByOwner(int ownerField, rt::Currency amount) const {
    return SplitTaxpayerSpouse(m, FlagOf(m, ownerField), amount);
  }
};

// Records of a data file by its size: a missing or empty file has none.
int RecordCount(Machine& m, int dataFile) {
  const DataFileEntry& entry = m.cb.DataFileTable(dataFile);
  const std::string name = Text::Trim(entry.Data());
  if (Text::IsBlank(name) || !m.rt.Files().Exists(name)) return 0;
  const int64_t size = m.rt.Files().Size(name);
  if (size <= 0) return 0;
  if (entry.RecordLength() <= 0) {
    rt::Raise(rt::kErrDivisionByZero,
              "data file " + std::to_string(dataFile) + " (" + name + ") has no record length");
  }
  return rt::ToInt32(static_cast<double>(size) / entry.RecordLength());
}

rt::Currency SumOfRecordAmounts(Machine& m, int dataFile, int firstSlotBefore) {
  rt::Currency sum;
  const int count = RecordCount(m, dataFile);
  for (int i = 1; i <= count; ++i) sum += m.cb.AmountsArray(firstSlotBefore + i);
  return sum;
}

void ClearOwnSlots(Columns& c) {
  for (int e : {82, 83, 84, 85, 146, 147}) c.P(e) = rt::Currency{};
  for (int s : {3443, 3444, 613, 4295, 618, 1, 676, 1150, 1153}) c.A(s) = rt::Currency{};
  // Only this routine writes the excess reimbursements and the employee-expense adjustments; a value left
  // from an earlier run would go into the person columns without being in the lines.
  for (int s : {3815, 3816, 3817, 3818}) c.A(s) = rt::Currency{};
}

void Exemptions(Columns& c) {
  Machine& m = c.m;
  const bool spouseCanBeClaimed = !FlagIs(m, 10, 'Y');
  int boxes = FlagIs(m, 5, 'Y') ? 0 : 1;
  if ((m.cb.FilingStatus == IncomeAmounts::kMarriedJointly && spouseCanBeClaimed) ||
      (m.cb.FilingStatus == IncomeAmounts::kMarriedSeparately && FlagIs(m, 159, 'Y') && spouseCanBeClaimed)) {
    ++boxes;
  }
  c.A(1) = rt::Currency::FromInt(boxes);
  c.A(2) = c.A(1) + FieldAmount(m, 'B', 4) + FieldAmount(m, 'B', 5) + FieldAmount(m, 'B', 6);
}

// A negative result in the person's slot is a reimbursement above the expenses, and so wages, unless the
// person's form field is "Y".
rt::Currency ExcessReimbursement(Columns& c, int formField, int vehicleSlot, int excessSlot) {
  if (FlagIs(c.m, formField, 'Y') || c.A(vehicleSlot) >= rt::Currency{}) return {};
  c.A(excessSlot) = rt::Abs(c.A(vehicleSlot));
  return c.A(excessSlot);
}

void Wages(Columns& c) {
  Machine& m = c.m;
  c.A(kWages) += c.A(844) + c.A(852) + c.A(674) + c.A(469) + c.A(820);
  c.A(kWages) += ExcessReimbursement(c, 191, 475, 3815);
  c.A(kWages) += ExcessReimbursement(c, 212, 485, 3816);
  c.A(676) = c.A(kWages) - c.P(29) - c.P(28);
  c.A(1150) = c.P(28) + c.P(29);
  c.A(1153) = FieldAmount(m, 'C', 1672);

  const Shares benefits = c.ByOwner(FlagIs(m, 244, 'Y') ? 247 : 248, c.A(674));
  c.P(110) += benefits.taxpayer + c.A(844);
  c.P(111) += benefits.spouse + c.A(852);
  if (!c.A(3815).IsZero()) c.Add(110, c.ByOwner(190, c.A(3815)));
  if (!c.A(3816).IsZero()) c.Add(110, c.ByOwner(211, c.A(3816)));
  c.Add(110, JointHalves(m, c.A(820)));
}

void InterestDividendsAndRefunds(Columns& c) {
  Machine& m = c.m;
  c.A(4) = c.A(194);
  c.A(5) = c.A(188) + c.A(189) + c.A(205) + c.A(3896);
  c.A(6) = c.A(202);
  c.A(7) = FieldAmount(m, 'C', 124);
  c.P(120) = rt::Currency{};
  c.P(121) = rt::Currency{};
  c.P(FlagIs(m, 117, 'S') ? 121 : 120) = c.A(7);
  c.A(35) = FieldAmount(m, 'C', 123) + FieldAmount(m, 'C', 1448);
  c.Set(118, JointHalves(m, c.A(35)));
}

void OtherIncome(Columns& c) {
  Machine& m = c.m;
  rt::Currency& other = c.A(21);
  for (int i = 0; i < 10; ++i) {
    const rt::Currency amount = FieldAmount(m, 'C', 131 + i);
    other += amount;
    c.Add(146, c.ByOwner(118 + 3 * i, amount));
  }
  c.A(4295) = rt::Abs(FieldAmount(m, 'C', 130) + c.A(1451));
  other -= c.A(4295);
  const Shares taken = JointHalves(m, c.A(4295));
  c.P(146) -= rt::Abs(taken.taxpayer);
  c.P(147) -= taken.spouse;
  for (int slot = 1523; slot <= 1555; slot += 8) {
    other += c.A(slot + 1);
    c.Add(146, JointHalves(m, c.A(slot + 1)));
    c.A(612) += c.A(slot);
  }
  other += c.A(268);
  other += c.A(443);
  c.Add(146, JointHalves(m, c.A(443)));
  other -= rt::Abs(c.A(697));
  c.P(FlagIs(m, 260, 'S') ? 147 : 146) -= rt::Abs(c.A(697));
  other += c.P(16) + c.P(17);
  c.P(146) += c.P(16);
  c.P(147) += c.P(17);
  other += c.A(1777);
  c.P(146) += c.P(52);
  c.P(147) += c.P(53);
}

// Line 26: 30 percent of the premiums, at most the person's earned income less the retirement plan
// deduction and the self-employment tax deduction (short schedule first, else long).
void HealthInsurance(Columns& c) {
  Machine& m = c.m;
  c.P(156) = rt::Currency{};
  c.P(157) = rt::Currency{};
  if (FlagIs(m, 531, 'Y')) {
    c.A(kHealthInsurance) = FieldAmount(m, 'C', 141) + FieldAmount(m, 'C', 142);
    c.P(156) = FieldAmount(m, 'C', 141);
    c.P(157) = FieldAmount(m, 'C', 142);
    return;
  }
  struct Person {
    int premiums, earnedIncome, plan, shortHalf, longHalf, deduction, notDeducted, notDeductedSlot;
  };
  const Person taxpayer{141, 143, 84, 467, 396, 156, 82, 3443};
  const Person spouse{142, 144, 85, 468, 426, 157, 83, 3444};
  const auto deduct = [&c, &m](const Person& p) {
    const rt::Currency premiums = FieldAmount(m, 'C', p.premiums);
    const rt::Currency candidate = rt::RoundHalfUp(premiums * rt::ToCurrency(0.3));
    rt::Currency taken = c.P(p.plan);
    if (!c.A(p.shortHalf).IsZero()) {
      taken += c.A(p.shortHalf);
    } else if (!c.A(p.longHalf).IsZero()) {
      taken += c.A(p.longHalf);
    }
    const rt::Currency limit = CALCMSC1::ExcessOverZero(FieldAmount(m, 'C', p.earnedIncome), taken);
    const rt::Currency deduction = LesserNotBelowZero(candidate, limit);
    c.A(kHealthInsurance) += deduction;
    c.P(p.deduction) = deduction;
    c.P(p.notDeducted) = premiums - deduction;
    c.A(p.notDeductedSlot) = premiums - deduction;
  };
  c.A(kHealthInsurance) = rt::Currency{};
  if (FieldAmount(m, 'C', taxpayer.premiums) > rt::Currency{}) deduct(taxpayer);
  if (IncomeAmounts::IsJoint(m) && FieldAmount(m, 'C', spouse.premiums) > rt::Currency{}) deduct(spouse);
}

void EmployeeExpenses(Columns& c) {
  Machine& m = c.m;
  c.A(kEmployeeExpenses) = FieldAmount(m, 'C', 149) + FieldAmount(m, 'C', 150) + FieldAmount(m, 'C', 151) +
                           FieldAmount(m, 'C', 152);
  c.P(182) = rt::Currency{};
  c.P(183) = rt::Currency{};
  for (int i = 0; i < 4; ++i) {
    const int field = 149 + i;
    if (!StartsBlank(m.cb.EntryText7(field).View()))
      c.Add(182, c.ByOwner(148 + 2 * i, FieldAmount(m, 'C', field)));
  }
  c.A(kEmployeeExpenses) += c.A(704);
  c.Add(182, JointHalves(m, c.A(704)));

  // A person's amount of kind "A" belongs on line 29 unless the person's form field is "Y".
  const auto adjustment = [&c, &m](int formField, int methodField, int amountSlot, int adjustmentSlot) {
    if (FlagIs(m, formField, 'Y') || !FlagIs(m, methodField, 'A') || c.A(amountSlot).IsZero()) return;
    c.A(adjustmentSlot) = c.A(amountSlot);
    c.A(kEmployeeExpenses) += c.A(amountSlot);
    c.A(618) += c.A(amountSlot);
  };
  adjustment(191, 192, 480, 3817);
  adjustment(212, 213, 490, 3818);
  c.Add(182, c.ByOwner(190, c.A(3817)));
  c.Add(182, c.ByOwner(211, c.A(3818)));
}
}  // namespace

void ComputeIncomeLines(Machine& m) {
  Columns c{m};
  ClearOwnSlots(c);
  Exemptions(c);
  Wages(c);
  InterestDividendsAndRefunds(c);

  c.A(8) = SumOfRecordAmounts(m, kScheduleCDataFile, kScheduleCProfitBase);
  c.A(9) = c.A(270) > rt::Currency{} ? c.A(270) : -rt::Abs(c.A(271));
  c.A(11) = c.A(1045);
  c.A(16) = c.A(341);
  c.A(17) = SumOfRecordAmounts(m, kScheduleFDataFile, kScheduleFProfitBase);

  c.A(18) = FieldAmount(m, 'C', 125) + FieldAmount(m, 'C', 126);
  c.P(140) = FieldAmount(m, 'C', 125);
  c.P(141) = FieldAmount(m, 'C', 126);
  c.A(19) = FieldAmount(m, 'C', 127) + FieldAmount(m, 'C', 128);
  c.P(142) = FieldAmount(m, 'C', 127);
  c.P(143) = FieldAmount(m, 'C', 128);
  c.A(20) = rt::Currency{};
  c.A(21) = rt::Currency{};
  OtherIncome(c);

  // Lines 8b, 12 (the amount column of line 13), 14 and 20a are amounts shown, not income.
  rt::Currency total = c.A(35);
  for (int slot : {3, 4, 6, 7, 8, 9, 11, 13, 15, 16, 17, 18, 20, 21}) total += c.A(slot);
  c.A(kTotalIncome) = total;

  c.A(10) = FlagIs(m, 273, 'Y') ? c.A(823) : c.A(819);
  c.Set(152, JointHalves(m, c.A(10)));

  c.A(25) = c.A(467) + c.A(396) + c.A(468) + c.A(426);
  c.P(84) = FieldAmount(m, 'C', 1371) + FieldAmount(m, 'C', 1373);
  c.P(85) =
      IncomeAmounts::IsJoint(m) ? FieldAmount(m, 'C', 1372) + FieldAmount(m, 'C', 1374) : rt::Currency{};
  c.A(27) = c.P(84) + c.P(85);
  c.P(158) = c.P(84);
  c.P(159) = c.P(85);
  c.P(160) = FieldAmount(m, 'C', 145);
  c.P(161) = FieldAmount(m, 'C', 107);
  c.A(613) = FieldAmount(m, 'C', 145) + FieldAmount(m, 'C', 107);

  c.P(162) = rt::Currency{};
  c.P(163) = rt::Currency{};
  for (int i = 0; i < 3; ++i) c.P(FlagIs(m, 274 + i, 'S') ? 163 : 162) += FieldAmount(m, 'C', 146 + i);

  c.P(154) = c.A(396) + c.A(467);
  c.P(155) = c.A(468) + c.A(426);
  HealthInsurance(c);

  c.A(28) = FieldAmount(m, 'C', 146) + FieldAmount(m, 'C', 147) + FieldAmount(m, 'C', 148);
  EmployeeExpenses(c);

  c.A(30) = c.A(25) + c.A(26) + c.A(27) + c.A(28) + c.A(29) + FieldAmount(m, 'C', 145) +
            FieldAmount(m, 'C', 107) + c.A(10);
  c.A(31) = c.A(kTotalIncome) - c.A(30);
}

}  // namespace taxsuite::ICOMP44
