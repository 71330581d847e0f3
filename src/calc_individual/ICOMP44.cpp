/*
 * Builds the lines of Form 1040 down to adjusted gross income and, beside them, splits many of
 * them between taxpayer and spouse. The lines are slots of AmountsArray; the split is held in
 * PersonAmounts, where the spouse's element follows the taxpayer's. ComputeIncomeLines clears
 * several slots, then works through income and adjustments, partly in helpers that reach both
 * arrays through Columns. Wages, interest, gains, record profits and the self-employment tax must
 * already be in their slots. The totals are taken only after the lines they add up.
 */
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

// Form 1040 page 1, by line.
constexpr int kBoxesChecked = 1;            // 6a, 6b
constexpr int kExemptionCount = 2;          // 6e
constexpr int kWages = 3;                   // 7
constexpr int kTaxableInterest = 4;         // 8a
constexpr int kTaxExemptInterest = 5;       // 8b
constexpr int kDividends = 6;               // 9
constexpr int kStateRefunds = 35;           // 10
constexpr int kAlimonyReceived = 7;         // 11
constexpr int kBusinessIncome = 8;          // 12
constexpr int kCapitalGain = 9;             // 13
constexpr int kOtherGains = 11;             // 14
// A slot of AmountsArray, not to be confused with element 13 of PersonAmounts, which holds earned
// income. This slot and the next are only read here, so they must be filled beforehand.
constexpr int kTaxableIra = 13;             // 15b
constexpr int kTaxablePensions = 15;        // 16b
constexpr int kScheduleEIncome = 16;        // 17
constexpr int kFarmIncome = 17;             // 18
constexpr int kUnemployment = 18;           // 19
constexpr int kSocialSecurity = 19;         // 20a
constexpr int kTaxableSocialSecurity = 20;  // 20b
constexpr int kOtherIncome = 21;            // 21
constexpr int kTotalIncome = 22;            // 22
constexpr int kMovingExpenses = 10;         // 24
constexpr int kHalfSelfEmploymentTax = 25;  // 25
constexpr int kHealthInsurance = 26;        // 26
constexpr int kKeoghAndSep = 27;            // 27
constexpr int kEarlyWithdrawal = 28;        // 28
constexpr int kEmployeeExpenses = 29;       // 29
constexpr int kTotalAdjustments = 30;       // 30
constexpr int kAdjustedGrossIncome = 31;    // 31

// Side slots this routine writes.
constexpr int kEnteredAdjustments = 613;  // C145 + C107, part of line 30
constexpr int kPairFirstsTotal = 612;     // the first amount of each pair at 1523, 1531, ..., 1555
constexpr int kWagesLessElements = 676;   // wages less P28 and P29
constexpr int kElements28And29 = 1150;
constexpr int kEnteredC1672 = 1153;
constexpr int kSubtractedOther = 4295;      // |C130 + A1451|, taken from line 21
constexpr int kExcessReimbursement = 3815;  // 3815 taxpayer, 3816 spouse
constexpr int kExpenseAdjustment = 3817;    // 3817 taxpayer, 3818 spouse
constexpr int kExpenseAdjustments = 618;    // their sum
constexpr int kHealthNotDeducted = 3443;    // 3443 taxpayer, 3444 spouse

// Slots that earlier routines filled.
constexpr int kTaxpayerTips = 844;
constexpr int kSpouseTips = 852;
constexpr int kDependentCareBenefits = 674;
constexpr int kWagesOnly = 469;
constexpr int kMovingReimbursement = 820;  // above the expenses
constexpr int kInterestIn = 194;
constexpr int kDividendsIn = 202;
constexpr int kScheduleDGain = 270;
constexpr int kScheduleDLoss = 271;
constexpr int kForm4797Gain = 1045;
constexpr int kScheduleEIn = 341;
constexpr int kForm3903 = 819;
constexpr int kForm3903F = 823;
constexpr int kTaxpayerShortHalfSeTax = 467;
constexpr int kTaxpayerLongHalfSeTax = 396;
constexpr int kSpouseShortHalfSeTax = 468;
constexpr int kSpouseLongHalfSeTax = 426;
// The pairs begin at 1523, 1531, 1539, 1547 and 1555, and the second amount of a pair is in the
// slot after the first.
constexpr int kFirstPairSlot = 1523;  // five pairs, eight slots apart
constexpr int kLastPairSlot = 1555;
constexpr int kPairStep = 8;

// PersonAmounts elements: the taxpayer's, and the spouse's in the next element.
constexpr int kPersonHealthNotDeducted = 82;
constexpr int kPersonKeoghAndSep = 84;
constexpr int kPersonWages = 110;
constexpr int kPersonStateRefunds = 118;
constexpr int kPersonAlimony = 120;
constexpr int kPersonUnemployment = 140;
constexpr int kPersonSocialSecurity = 142;
constexpr int kPersonOtherIncome = 146;
constexpr int kPersonMoving = 152;
constexpr int kPersonHalfSeTax = 154;
constexpr int kPersonHealthInsurance = 156;
constexpr int kPersonKeoghCopy = 158;
constexpr int kPersonEnteredAdjustments = 160;  // C145 and C107
constexpr int kPersonEarlyWithdrawal = 162;
constexpr int kPersonLine29 = 182;

// Fields.
constexpr int kTaxpayerClaimedElsewhere = 5;  // A5
constexpr int kSpouseClaimedElsewhere = 10;   // A10
constexpr int kSeparateSpouseBox = 159;       // A159
constexpr int kFirstDependantCount = 4;       // B4 to B6
constexpr int kAlimonyAmount = 124;           // C124
constexpr int kAlimonyOwner = 117;            // A117
constexpr int kRefundAmount = 123;            // C123
constexpr int kRefundAddition = 1448;         // C1448
// The owner fields go up in threes: entry i belongs to field 118 + 3 x i, so the tenth entry,
// C140, belongs to A145.
constexpr int kFirstOtherIncome = 131;        // C131 to C140, owners A118, A121, ..., A145
constexpr int kFirstOtherIncomeOwner = 118;
constexpr int kOtherIncomeDeducted = 130;        // C130
constexpr int kUnemploymentTaxpayer = 125;       // C125, C126
constexpr int kSocialSecurityTaxpayer = 127;     // C127, C128
constexpr int kMovingForm3903F = 273;            // A273
constexpr int kEnteredAdjustmentTaxpayer = 145;  // C145
constexpr int kEnteredAdjustmentSpouse = 107;    // C107
constexpr int kFirstPenalty = 146;               // C146 to C148, owners A274 to A276
constexpr int kFirstPenaltyOwner = 274;
constexpr int kFirstLine29Amount = 149;  // C149 to C152, owners A148, A150, A152, A154
constexpr int kFirstLine29Owner = 148;
constexpr int kHealthAsEntered = 531;  // A531

constexpr int kScheduleCDataFile = 1;
constexpr int kScheduleFDataFile = 4;
// Records count from 1, so the base is the slot before the first profit. There is room for 600
// business records before the first farm profit at 2501.
constexpr int kScheduleCProfitBase = 1900;  // A(1900 + i): the profit of business record i
constexpr int kScheduleFProfitBase = 2500;  // A(2500 + i): the profit of farm record i

// Gives the helpers short access to both arrays. It holds a reference to the machine, so what they
// write is there at once for the next step.
struct Columns {
  Machine& m;

  rt::Currency& A(int slot) { return m.cb.AmountsArray(slot); }
  rt::Currency& P(int element) { return m.cb.PersonAmounts(element); }
  // Adds to what the two elements hold, so they must start from zero or from an amount that is
  // meant to count.
  void Add(int taxpayerElement, const Shares& shares) {
    P(taxpayerElement) += shares.taxpayer;
    P(taxpayerElement + 1) += shares.spouse;
  }
  // Replaces both elements, for columns that have a single source.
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
  // The size is looked at before the record length, so an empty file has no records even when its
  // length is not set.
  if (m.rt.Files().Size(name) <= 0) return 0;
  if (entry.RecordLength() <= 0) {
    // A file with data but no record length stops the calculation with an error; counting it as
    // empty would silently drop its profits.
    rt::Raise(rt::kErrDivisionByZero,
              "data file " + std::to_string(dataFile) + " (" + name + ") has no record length");
  }
  return static_cast<int>(m.rt.Files().RecordCountOf(name, entry.RecordLength()));
}

// With three business records it adds slots 1901 to 1903. The count comes from the file, so
// amounts in slots beyond the last record are left out.
rt::Currency SumOfRecordAmounts(Machine& m, int dataFile, int firstSlotBefore) {
  rt::Currency sum;
  const int count = RecordCount(m, dataFile);
  for (int i = 1; i <= count; ++i) sum += m.cb.AmountsArray(firstSlotBefore + i);
  return sum;
}

// The wage line and the wage columns are not among these slots, because Wages adds to the amounts
// it finds there.
void ClearOwnSlots(Columns& c) {
  // The other-income columns are built by adding and subtracting, so without this they would carry
  // on from an earlier run.
  for (int e : {kPersonHealthNotDeducted, kPersonHealthNotDeducted + 1, kPersonKeoghAndSep,
                kPersonKeoghAndSep + 1, kPersonOtherIncome, kPersonOtherIncome + 1})
    c.P(e) = rt::Currency{};
  for (int s : {kHealthNotDeducted, kHealthNotDeducted + 1, kEnteredAdjustments, kSubtractedOther,
                kExpenseAdjustments, kBoxesChecked, kWagesLessElements, kElements28And29, kEnteredC1672})
    c.A(s) = rt::Currency{};
  // Only this routine writes the excess reimbursements and the employee-expense adjustments; a value left
  // from an earlier run would go into the person columns without being in the lines.
  for (int s : {kExcessReimbursement, kExcessReimbursement + 1, kExpenseAdjustment, kExpenseAdjustment + 1})
    c.A(s) = rt::Currency{};
}

// The taxpayer has a box unless claimed elsewhere. The spouse adds one on a joint return, and on a
// separate return only with "Y" in A159. A joint return with neither claimed and two dependants in
// B4 gives 2 + 2 = 4.
void Exemptions(Columns& c) {
  Machine& m = c.m;
  const bool spouseCanBeClaimed = !FlagIs(m, kSpouseClaimedElsewhere, 'Y');
  int boxes = FlagIs(m, kTaxpayerClaimedElsewhere, 'Y') ? 0 : 1;
  if ((m.cb.FilingStatus == IncomeAmounts::kMarriedJointly && spouseCanBeClaimed) ||
      (m.cb.FilingStatus == IncomeAmounts::kMarriedSeparately && FlagIs(m, kSeparateSpouseBox, 'Y') &&
       spouseCanBeClaimed)) {
    ++boxes;
  }
  c.A(kBoxesChecked) = rt::Currency::FromInt(boxes);
  c.A(kExemptionCount) = c.A(kBoxesChecked) + FieldAmount(m, 'B', kFirstDependantCount) +
                         FieldAmount(m, 'B', kFirstDependantCount + 1) +
                         FieldAmount(m, 'B', kFirstDependantCount + 2);
}

// A negative result in the person's slot is a reimbursement above the expenses, and so wages, unless the
// person's form field is "Y".
rt::Currency ExcessReimbursement(Columns& c, int formField, int vehicleSlot, int excessSlot) {
  // A result of zero or more adds nothing, and the excess slot keeps its cleared zero. A result of
  // -300 puts 300 in the excess slot and returns 300 for the wage line.
  if (FlagIs(c.m, formField, 'Y') || c.A(vehicleSlot) >= rt::Currency{}) return {};
  c.A(excessSlot) = rt::Abs(c.A(vehicleSlot));
  return c.A(excessSlot);
}

// The taxpayer's and the spouse's fields and slots of the employee-expense form.
struct ExpenseForm {
  int formField;    // A191 / A212: "Y" keeps the amounts off the lines
  int ownerField;   // A190 / A211
  int methodField;  // A192 / A213
  int vehicleSlot;  // 475 / 485
  int kindASlot;    // 480 / 490
};
constexpr ExpenseForm kTaxpayerForm{
    .formField = 191, .ownerField = 190, .methodField = 192, .vehicleSlot = 475, .kindASlot = 480};
constexpr ExpenseForm kSpouseForm{
    .formField = 212, .ownerField = 211, .methodField = 213, .vehicleSlot = 485, .kindASlot = 490};

// Completes the line first and the person columns after it. Both start from the wages already in
// their slots, so those must be filled afresh before another run, or the additions would count
// twice.
void Wages(Columns& c) {
  Machine& m = c.m;
  c.A(kWages) += c.A(kTaxpayerTips) + c.A(kSpouseTips) + c.A(kDependentCareBenefits) + c.A(kWagesOnly) +
                 c.A(kMovingReimbursement);
  c.A(kWages) +=
      ExcessReimbursement(c, kTaxpayerForm.formField, kTaxpayerForm.vehicleSlot, kExcessReimbursement);
  c.A(kWages) +=
      ExcessReimbursement(c, kSpouseForm.formField, kSpouseForm.vehicleSlot, kExcessReimbursement + 1);
  c.A(kWagesLessElements) = c.A(kWages) - c.P(29) - c.P(28);
  c.A(kElements28And29) = c.P(28) + c.P(29);
  c.A(kEnteredC1672) = FieldAmount(m, 'C', 1672);

  // The benefits' owner is A247 when A244 is "Y", else A248.
  const Shares benefits = c.ByOwner(FlagIs(m, 244, 'Y') ? 247 : 248, c.A(kDependentCareBenefits));
  c.P(kPersonWages) += benefits.taxpayer + c.A(kTaxpayerTips);
  c.P(kPersonWages + 1) += benefits.spouse + c.A(kSpouseTips);
  // The owner field, not the slot the excess is kept in, decides how it is split between the
  // persons.
  if (!c.A(kExcessReimbursement).IsZero())
    c.Add(kPersonWages, c.ByOwner(kTaxpayerForm.ownerField, c.A(kExcessReimbursement)));
  if (!c.A(kExcessReimbursement + 1).IsZero())
    c.Add(kPersonWages, c.ByOwner(kSpouseForm.ownerField, c.A(kExcessReimbursement + 1)));
  // This reimbursement has no owner field to go by, so it is divided by JointHalves.
  c.Add(kPersonWages, JointHalves(m, c.A(kMovingReimbursement)));
}

void InterestDividendsAndRefunds(Columns& c) {
  Machine& m = c.m;
  c.A(kTaxableInterest) = c.A(kInterestIn);
  c.A(kTaxExemptInterest) = c.A(188) + c.A(189) + c.A(205) + c.A(3896);
  c.A(kDividends) = c.A(kDividendsIn);
  c.A(kAlimonyReceived) = FieldAmount(m, 'C', kAlimonyAmount);
  // Both columns are emptied first, so that a change of owner leaves nothing with the other
  // person. The whole amount then goes to one column, and an owner other than "S" means the
  // taxpayer.
  c.P(kPersonAlimony) = rt::Currency{};
  c.P(kPersonAlimony + 1) = rt::Currency{};
  c.P(FlagIs(m, kAlimonyOwner, 'S') ? kPersonAlimony + 1 : kPersonAlimony) = c.A(kAlimonyReceived);
  c.A(kStateRefunds) = FieldAmount(m, 'C', kRefundAmount) + FieldAmount(m, 'C', kRefundAddition);
  c.Set(kPersonStateRefunds, JointHalves(m, c.A(kStateRefunds)));
}

void OtherIncome(Columns& c) {
  Machine& m = c.m;
  rt::Currency& other = c.A(kOtherIncome);
  for (int i = 0; i < 10; ++i) {
    const rt::Currency amount = FieldAmount(m, 'C', kFirstOtherIncome + i);
    other += amount;
    c.Add(kPersonOtherIncome, c.ByOwner(kFirstOtherIncomeOwner + 3 * i, amount));
  }
  // The sign of the sum does not matter: 500 and -500 both lower the line by 500.
  c.A(kSubtractedOther) = rt::Abs(FieldAmount(m, 'C', kOtherIncomeDeducted) + c.A(1451));
  other -= c.A(kSubtractedOther);
  const Shares taken = JointHalves(m, c.A(kSubtractedOther));
  c.P(kPersonOtherIncome) -= rt::Abs(taken.taxpayer);
  c.P(kPersonOtherIncome + 1) -= taken.spouse;
  for (int slot = kFirstPairSlot; slot <= kLastPairSlot; slot += kPairStep) {
    // Only the second amount of a pair is other income; the first goes to the total in slot 612.
    other += c.A(slot + 1);
    c.Add(kPersonOtherIncome, JointHalves(m, c.A(slot + 1)));
    c.A(kPairFirstsTotal) += c.A(slot);
  }
  other += c.A(268);
  other += c.A(443);
  c.Add(kPersonOtherIncome, JointHalves(m, c.A(443)));
  // Also subtracted whatever its sign. It comes off one person's column only, the one that A260
  // names.
  other -= rt::Abs(c.A(697));
  c.P(FlagIs(m, 260, 'S') ? kPersonOtherIncome + 1 : kPersonOtherIncome) -= rt::Abs(c.A(697));
  other += c.P(16) + c.P(17);
  c.P(kPersonOtherIncome) += c.P(16);
  c.P(kPersonOtherIncome + 1) += c.P(17);
  // The line takes a single amount from slot 1777, while the columns take theirs from elements 52
  // and 53.
  other += c.A(1777);
  c.P(kPersonOtherIncome) += c.P(52);
  c.P(kPersonOtherIncome + 1) += c.P(53);
}

// Line 26: 30 percent of the premiums, at most the person's earned income less the retirement plan
// deduction and the self-employment tax deduction (short schedule first, else long).
void HealthInsurance(Columns& c) {
  Machine& m = c.m;
  // Emptied first, because a person without premiums is passed over below and would keep an old
  // deduction.
  c.P(kPersonHealthInsurance) = rt::Currency{};
  c.P(kPersonHealthInsurance + 1) = rt::Currency{};
  // With "Y" the entered amounts stand: neither the 30 percent nor the earned income limit
  // applies, and nothing is recorded as not deducted.
  if (FlagIs(m, kHealthAsEntered, 'Y')) {
    c.A(kHealthInsurance) = FieldAmount(m, 'C', 141) + FieldAmount(m, 'C', 142);
    c.P(kPersonHealthInsurance) = FieldAmount(m, 'C', 141);
    c.P(kPersonHealthInsurance + 1) = FieldAmount(m, 'C', 142);
    return;
  }
  struct Person {
    // The numbers point into different places: premiums and earnedIncome are class C fields, plan,
    // deduction and notDeducted are PersonAmounts elements, and the two halves and notDeductedSlot
    // are amount slots.
    int premiums, earnedIncome, plan, shortHalf, longHalf, deduction, notDeducted, notDeductedSlot;
  };
  const Person taxpayer{.premiums = 141,
                        .earnedIncome = 143,
                        .plan = kPersonKeoghAndSep,
                        .shortHalf = kTaxpayerShortHalfSeTax,
                        .longHalf = kTaxpayerLongHalfSeTax,
                        .deduction = kPersonHealthInsurance,
                        .notDeducted = kPersonHealthNotDeducted,
                        .notDeductedSlot = kHealthNotDeducted};
  const Person spouse{.premiums = 142,
                      .earnedIncome = 144,
                      .plan = kPersonKeoghAndSep + 1,
                      .shortHalf = kSpouseShortHalfSeTax,
                      .longHalf = kSpouseLongHalfSeTax,
                      .deduction = kPersonHealthInsurance + 1,
                      .notDeducted = kPersonHealthNotDeducted + 1,
                      .notDeductedSlot = kHealthNotDeducted + 1};
  // Premiums of 2,000 give a candidate of 600. With earned income of 10,000, a plan deduction of
  // 1,000 and half the tax at 500, the limit is 8,500, so 600 is deducted and 1,400 is not. With
  // earned income of 1,800 the limit is 300, and 1,700 is left over.
  const auto deduct = [&c, &m](const Person& p) {
    const rt::Currency premiums = FieldAmount(m, 'C', p.premiums);
    const rt::Currency candidate = rt::RoundHalfUp(premiums * rt::ToCurrency(0.3));
    rt::Currency taken = c.P(p.plan);
    // Schedule SE works one schedule per person and clears the other's half, so the first half
    // that is not zero is the person's deduction.
    if (!c.A(p.shortHalf).IsZero()) {
      taken += c.A(p.shortHalf);
    } else if (!c.A(p.longHalf).IsZero()) {
      taken += c.A(p.longHalf);
    }
    // Stops at zero: when the deductions use up the earned income, no premium is deductible.
    const rt::Currency limit = CALCMSC1::ExcessOverZero(FieldAmount(m, 'C', p.earnedIncome), taken);
    const rt::Currency deduction = LesserNotBelowZero(candidate, limit);
    c.A(kHealthInsurance) += deduction;
    c.P(p.deduction) = deduction;
    c.P(p.notDeducted) = premiums - deduction;
    c.A(p.notDeductedSlot) = premiums - deduction;
  };
  // Starts from zero because the line is the sum of what deduct adds for the two persons.
  c.A(kHealthInsurance) = rt::Currency{};
  if (FieldAmount(m, 'C', taxpayer.premiums) > rt::Currency{}) deduct(taxpayer);
  // The spouse's premiums count only on a joint return; otherwise the spouse's column stays at
  // zero.
  if (IncomeAmounts::IsJoint(m) && FieldAmount(m, 'C', spouse.premiums) > rt::Currency{}) deduct(spouse);
}

void EmployeeExpenses(Columns& c) {
  Machine& m = c.m;
  c.A(kEmployeeExpenses) =
      FieldAmount(m, 'C', kFirstLine29Amount) + FieldAmount(m, 'C', kFirstLine29Amount + 1) +
      FieldAmount(m, 'C', kFirstLine29Amount + 2) + FieldAmount(m, 'C', kFirstLine29Amount + 3);
  // The columns are filled by adding alone, so they start from zero here.
  c.P(kPersonLine29) = rt::Currency{};
  c.P(kPersonLine29 + 1) = rt::Currency{};
  for (int i = 0; i < 4; ++i) {
    const int field = kFirstLine29Amount + i;
    // A blank entry is passed over together with its owner field.
    if (!StartsBlank(m.cb.EntryText7(field).View()))
      c.Add(kPersonLine29, c.ByOwner(kFirstLine29Owner + 2 * i, FieldAmount(m, 'C', field)));
  }
  c.A(kEmployeeExpenses) += c.A(704);
  c.Add(kPersonLine29, JointHalves(m, c.A(704)));

  // A person's amount of kind "A" belongs on line 29 unless the person's form field is "Y".
  const auto adjustment = [&c, &m](const ExpenseForm& form, int adjustmentSlot) {
    // Passing over a form leaves its adjustment slot at the zero set by ClearOwnSlots, which the
    // column split below relies on.
    if (FlagIs(m, form.formField, 'Y') || !FlagIs(m, form.methodField, 'A') || c.A(form.kindASlot).IsZero())
      return;
    c.A(adjustmentSlot) = c.A(form.kindASlot);
    c.A(kEmployeeExpenses) += c.A(form.kindASlot);
    c.A(kExpenseAdjustments) += c.A(form.kindASlot);
  };
  adjustment(kTaxpayerForm, kExpenseAdjustment);
  adjustment(kSpouseForm, kExpenseAdjustment + 1);
  c.Add(kPersonLine29, c.ByOwner(kTaxpayerForm.ownerField, c.A(kExpenseAdjustment)));
  c.Add(kPersonLine29, c.ByOwner(kSpouseForm.ownerField, c.A(kExpenseAdjustment + 1)));
}
}  // namespace

// The order of the steps counts: slots are cleared before anything is added to them, the plan
// deductions come before the health insurance, and each total follows its parts.
void ComputeIncomeLines(Machine& m) {
  Columns c{m};
  ClearOwnSlots(c);
  Exemptions(c);
  Wages(c);
  InterestDividendsAndRefunds(c);

  c.A(kBusinessIncome) = SumOfRecordAmounts(m, kScheduleCDataFile, kScheduleCProfitBase);
  // A gain above zero is taken as it is; otherwise the loss is subtracted whatever sign it is
  // stored with, so 3,000 and -3,000 both give -3,000. With neither, the line is 0.
  c.A(kCapitalGain) =
      c.A(kScheduleDGain) > rt::Currency{} ? c.A(kScheduleDGain) : -rt::Abs(c.A(kScheduleDLoss));
  c.A(kOtherGains) = c.A(kForm4797Gain);
  c.A(kScheduleEIncome) = c.A(kScheduleEIn);
  c.A(kFarmIncome) = SumOfRecordAmounts(m, kScheduleFDataFile, kScheduleFProfitBase);

  c.A(kUnemployment) =
      FieldAmount(m, 'C', kUnemploymentTaxpayer) + FieldAmount(m, 'C', kUnemploymentTaxpayer + 1);
  c.P(kPersonUnemployment) = FieldAmount(m, 'C', kUnemploymentTaxpayer);
  c.P(kPersonUnemployment + 1) = FieldAmount(m, 'C', kUnemploymentTaxpayer + 1);
  c.A(kSocialSecurity) =
      FieldAmount(m, 'C', kSocialSecurityTaxpayer) + FieldAmount(m, 'C', kSocialSecurityTaxpayer + 1);
  c.P(kPersonSocialSecurity) = FieldAmount(m, 'C', kSocialSecurityTaxpayer);
  c.P(kPersonSocialSecurity + 1) = FieldAmount(m, 'C', kSocialSecurityTaxpayer + 1);
  // Set to zero at this point, so the total below has no taxable social security in it.
  c.A(kTaxableSocialSecurity) = rt::Currency{};
  // OtherIncome changes the line only by adding and subtracting, so it has to start from zero.
  c.A(kOtherIncome) = rt::Currency{};
  OtherIncome(c);

  // Lines 8b, 15a, 16a and 20a are amounts shown, not income.
  rt::Currency total = c.A(kStateRefunds);
  for (int slot : {kWages, kTaxableInterest, kDividends, kAlimonyReceived, kBusinessIncome, kCapitalGain,
                   kOtherGains, kTaxableIra, kTaxablePensions, kScheduleEIncome, kFarmIncome, kUnemployment,
                   kTaxableSocialSecurity, kOtherIncome})
    total += c.A(slot);
  c.A(kTotalIncome) = total;

  // One of the two forms supplies the line, never both; an answer other than "Y" takes Form 3903.
  c.A(kMovingExpenses) = FlagIs(m, kMovingForm3903F, 'Y') ? c.A(kForm3903F) : c.A(kForm3903);
  c.Set(kPersonMoving, JointHalves(m, c.A(kMovingExpenses)));

  // For one person only the short or the long half is filled, so adding the four slots counts
  // nothing twice.
  c.A(kHalfSelfEmploymentTax) = c.A(kTaxpayerShortHalfSeTax) + c.A(kTaxpayerLongHalfSeTax) +
                                c.A(kSpouseShortHalfSeTax) + c.A(kSpouseLongHalfSeTax);
  // Has to be set before HealthInsurance runs, which takes the plan deduction off the earned
  // income limit.
  c.P(kPersonKeoghAndSep) = FieldAmount(m, 'C', 1371) + FieldAmount(m, 'C', 1373);
  c.P(kPersonKeoghAndSep + 1) =
      IncomeAmounts::IsJoint(m) ? FieldAmount(m, 'C', 1372) + FieldAmount(m, 'C', 1374) : rt::Currency{};
  c.A(kKeoghAndSep) = c.P(kPersonKeoghAndSep) + c.P(kPersonKeoghAndSep + 1);
  c.P(kPersonKeoghCopy) = c.P(kPersonKeoghAndSep);
  c.P(kPersonKeoghCopy + 1) = c.P(kPersonKeoghAndSep + 1);
  c.P(kPersonEnteredAdjustments) = FieldAmount(m, 'C', kEnteredAdjustmentTaxpayer);
  c.P(kPersonEnteredAdjustments + 1) = FieldAmount(m, 'C', kEnteredAdjustmentSpouse);
  // Kept as a figure of its own; the total of the adjustments reads the two fields again and does
  // not use this slot.
  c.A(kEnteredAdjustments) =
      FieldAmount(m, 'C', kEnteredAdjustmentTaxpayer) + FieldAmount(m, 'C', kEnteredAdjustmentSpouse);

  // The loop adds up to three penalties to one column, so both columns must start empty.
  c.P(kPersonEarlyWithdrawal) = rt::Currency{};
  c.P(kPersonEarlyWithdrawal + 1) = rt::Currency{};
  for (int i = 0; i < 3; ++i) {
    // Only "S" sends a penalty to the spouse; a blank owner leaves it with the taxpayer.
    c.P(FlagIs(m, kFirstPenaltyOwner + i, 'S') ? kPersonEarlyWithdrawal + 1 : kPersonEarlyWithdrawal) +=
        FieldAmount(m, 'C', kFirstPenalty + i);
  }

  c.P(kPersonHalfSeTax) = c.A(kTaxpayerLongHalfSeTax) + c.A(kTaxpayerShortHalfSeTax);
  c.P(kPersonHalfSeTax + 1) = c.A(kSpouseShortHalfSeTax) + c.A(kSpouseLongHalfSeTax);
  HealthInsurance(c);

  c.A(kEarlyWithdrawal) = FieldAmount(m, 'C', kFirstPenalty) + FieldAmount(m, 'C', kFirstPenalty + 1) +
                          FieldAmount(m, 'C', kFirstPenalty + 2);
  EmployeeExpenses(c);

  c.A(kTotalAdjustments) = c.A(kHalfSelfEmploymentTax) + c.A(kHealthInsurance) + c.A(kKeoghAndSep) +
                           c.A(kEarlyWithdrawal) + c.A(kEmployeeExpenses) +
                           FieldAmount(m, 'C', kEnteredAdjustmentTaxpayer) +
                           FieldAmount(m, 'C', kEnteredAdjustmentSpouse) + c.A(kMovingExpenses);
  // There is no floor at zero: income of 10,000 with adjustments of 12,000 gives -2,000.
  c.A(kAdjustedGrossIncome) = c.A(kTotalIncome) - c.A(kTotalAdjustments);
}

}  // namespace taxsuite::ICOMP44
