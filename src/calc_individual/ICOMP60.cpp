/*
 * Carries adjusted gross income down to taxable income, reading and writing numbered slots of
 * AmountsArray. The deduction is the itemized or the standard amount, and exemptions shrink as
 * income passes a threshold that depends on the filing status. A second, separate pass does the
 * same for an alternative status from its own input slots and keeps the worksheet lines. Last
 * comes a code of 1 or 2 for each person's Form 2106, which compares the itemized amount with the
 * deduction taken and so must follow that choice.
 */
#include "calc_individual/ICOMP60.h"

#include <cstdint>

#include "calc_business/CALCMSC1.h"
#include "calc_individual/TaxHelpers.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP60 {

namespace {

using CALCMSC1::ExcessOverZero;
using rt::Currency;

constexpr int kAdjustedGrossIncome = 31;
constexpr int kExemptionCount = 2;
constexpr int kPage2Income = 36;
constexpr int kBoxes = 37;
constexpr int kStandard = 38;
constexpr int kItemized = 39;
constexpr int kDeductionTaken = 40;
constexpr int kAfterDeduction = 41;
constexpr int kExemptions = 42;
constexpr int kTaxableIncome = 43;
constexpr int kScheduleATotal = 178;

// Alternative-status computation.
constexpr int kAltIncomeIn = 1155;
constexpr int kAltItemizedIn = 1207;
constexpr int kAltIncome = 1156;
constexpr int kAltItemized = 1157;
constexpr int kAltBeforeExemptions = 400;
constexpr int kAltExemptions = 401;
constexpr int kAltTaxableIncome = 402;
constexpr int kAltExemptionCount = 432;
constexpr int kAltStatusCode = 1149;
constexpr int kAltPersonal = 2630;
constexpr int kAltBeforePhaseOut = 699;
constexpr int kAltOverThreshold = 705;  // 705 income, 706 threshold, 707 excess, 708 steps, 709 percentage
constexpr int kAltReduction = 2627;
constexpr int kAltAfterPhaseOut = 2628;
// The inputs 1155 and 1207 are not in this list, because ComputeAlternativeStatus still has to
// read them after the clearing.
constexpr int kAltClearedSlots[] = {1149, 1156, 1157, 400, 401,  402,  432,  1158, 699, 705,
                                    706,  707,  708,  709, 2627, 2628, 2630, 2640, 2641};

struct PhaseOut {
  Currency threshold;
  Currency limit;
  Currency step;
};

// Steps of the excess, a part of a step counting as a whole one.
Currency PhaseOutSteps(Currency excess, Currency step) {
  // An excess of 3,000 with a step of 2,500 gives 1.2 and becomes 2 steps; an excess of 5,000
  // gives exactly 2 and stays 2.
  Currency steps = rt::ToCurrency(rt::Divide(excess, step));
  if (rt::Int(steps) != steps) steps = rt::Int(steps) + Currency::FromInt(1);
  return steps;
}

// Exemptions reduced by 2 percent for each step (or part of one) of income over the threshold; none past
// the limit.
Currency PhasedOutExemptions(Currency exemptions, Currency income, const PhaseOut& p) {
  Currency excess = ExcessOverZero(income, p.threshold);
  // The limit is 49 steps in either table row (122,500 / 2,500 or 61,250 / 1,250), so 2 percent is
  // still left at the limit itself and nothing one dollar later.
  if (excess > p.limit) return Currency();
  Currency steps = PhaseOutSteps(excess, p.step);
  // Dividing by 50 is the 2 percent per step. With exemptions of 5,000, income of 124,700 and a
  // threshold of 114,700, the excess is 4 steps, the reduction 400 and the result 4,600.
  Currency reduction = rt::RoundedProduct(exemptions.ToDouble() * steps.ToDouble() / 50);
  return ExcessOverZero(exemptions, reduction);
}

// Status 3 has half the threshold, limit and step of the default row, which serves status 2, 5 and
// any code not listed.
PhaseOut RegularPhaseOut(int16_t status) {
  switch (status) {
    case 3:
      return {.threshold = Currency::FromInt(86025),
              .limit = Currency::FromInt(61250),
              .step = Currency::FromInt(1250)};
    case 1:
      return {.threshold = Currency::FromInt(114700),
              .limit = Currency::FromInt(122500),
              .step = Currency::FromInt(2500)};
    case 4:
      return {.threshold = Currency::FromInt(143350),
              .limit = Currency::FromInt(122500),
              .step = Currency::FromInt(2500)};
    default:
      return {.threshold = Currency::FromInt(172050),
              .limit = Currency::FromInt(122500),
              .step = Currency::FromInt(2500)};
  }
}

// Gives 0 to 4. The second person's flag and age count on status 2, or on status 3 when field 159
// is Y; for other returns they are ignored even if filled in.
int CountBoxes(const Machine& m) {
  int boxes = 0;
  if (FlagIs(m, 3, 'Y')) ++boxes;
  // An age of 65 is the first that counts.
  if (m.cb.PersonAges(1) > 64) ++boxes;
  if (m.cb.FilingStatus == 2 || (m.cb.FilingStatus == 3 && FlagIs(m, 159, 'Y'))) {
    if (FlagIs(m, 8, 'Y')) ++boxes;
    if (m.cb.PersonAges(2) > 64) ++boxes;
  }
  return boxes;
}

Currency BasicStandardDeduction(int16_t status) {
  switch (status) {
    case 2:
    case 5:
      return Currency::FromInt(6550);
    case 1:
      return Currency::FromInt(3900);
    case 4:
      return Currency::FromInt(5750);
    // Status 3 lands here with half of the joint amount, as does any code not listed.
    default:
      return Currency::FromInt(3275);
  }
}

// The earned income that limits the standard deduction of someone claimed as a dependant.
Currency DependantEarnedIncome(const Machine& m) {
  const auto& a = m.cb.AmountsArray;
  const auto& p = m.cb.PersonAmounts;
  // Slot 25 is the one amount taken off; the others add to the earned income.
  Currency earned = a(3) + a(8) - a(25) + a(17) + p(59) + p(60) + p(65) + p(66);
  for (int k = 0; k <= 9; ++k) {
    // Ten entries, with flags in every third field from 119 and amounts in C131 to C140. Just an N
    // keeps an amount out, so an entry with a blank flag counts.
    if (!FlagIs(m, 119 + 3 * k, 'N')) earned += FieldAmount(m, 'C', 131 + k);
  }
  return earned;
}

Currency DeductionTaken(const Machine& m) {
  const auto& a = m.cb.AmountsArray;
  constexpr int kChoice = 596;
  constexpr int kSpouseItemizes = 156;
  if (FlagIs(m, kChoice, 'I')) return a(kItemized);
  if (FlagIs(m, kChoice, 'S')) return a(kStandard);
  if (m.cb.FilingStatus == 3 && FlagIs(m, kSpouseItemizes, 'Y')) return a(kItemized);
  if (m.cb.FilingStatus == 3 && FlagIs(m, kSpouseItemizes, 'N')) return a(kStandard);
  return a(kItemized) > a(kStandard) ? a(kItemized) : a(kStandard);
}

void ComputeAlternativeStatus(Machine& m) {
  auto& a = m.cb.AmountsArray;
  a(kAltIncome) = a(kAltIncomeIn);
  a(kAltItemized) = a(kAltItemizedIn);
  // Held at 0 here, whereas the regular computation lets its income after the deduction go
  // negative.
  a(kAltBeforeExemptions) = ExcessOverZero(a(kAltIncome), a(kAltItemized));

  // The code is kept when it is 1 to 6; a blank or any other value becomes 1, so the switch below
  // can rely on that range.
  double code = rt::Val(m.cb.ReturnFlags(610).View());
  Currency personal = Currency::FromInt(1);
  if (code == 1 || code == 2 || code == 5 || code == 6) {
    a(kAltStatusCode) = rt::ToCurrency(code);
  } else if (code == 3 || code == 4) {
    a(kAltStatusCode) = rt::ToCurrency(code);
    // Codes 3 and 4 count two personal exemptions, unless the return itself is filed with status
    // 3.
    personal = Currency::FromInt(m.cb.FilingStatus == 3 ? 1 : 2);
  } else {
    a(kAltStatusCode) = Currency::FromInt(1);
  }
  a(kAltPersonal) = personal;
  a(kAltExemptions) = FieldAmount(m, 'B', 4) + personal + FieldAmount(m, 'B', 5) + FieldAmount(m, 'B', 6);
  // The same flag caps the standard deduction in the regular computation. Here it wipes out the
  // whole count, including what the three class B fields added.
  if (FlagIs(m, 5, 'Y')) {
    a(kAltPersonal) = Currency();
    a(kAltExemptions) = Currency();
  }
  // Saved now because slot 401 holds a count up to this point and is turned into a dollar amount
  // below.
  a(kAltExemptionCount) = a(kAltExemptions);

  PhaseOut p;
  // These codes are not FilingStatus values, so RegularPhaseOut cannot be used: code 2 shares the
  // row of code 1, the highest threshold belongs to code 6, and codes 3, 4 and 5 take the lowest.
  switch (rt::ToInt64(a(kAltStatusCode))) {
    case 1:
    case 2:
      p = {Currency::FromInt(114700), Currency::FromInt(122500), Currency::FromInt(2500)};
      break;
    case 6:
      p = {Currency::FromInt(172050), Currency::FromInt(122500), Currency::FromInt(2500)};
      break;
    default:
      p = {Currency::FromInt(86025), Currency::FromInt(61250), Currency::FromInt(1250)};
      break;
  }
  // At or below the threshold the worksheet slots keep the zeros set by the caller.
  if (a(kAltIncome) <= p.threshold) {
    a(kAltExemptions) = a(kAltExemptions) * m.cb.ExemptionAmount;
  } else {
    // the phase-out worksheet keeps every line
    a(kAltBeforePhaseOut) = a(kAltExemptions) * m.cb.ExemptionAmount;
    a(kAltOverThreshold) = a(kAltIncome);
    a(kAltOverThreshold + 1) = p.threshold;
    a(kAltOverThreshold + 2) = a(kAltOverThreshold) - a(kAltOverThreshold + 1);
    // Past the limit the steps, percentage and reduction stay 0, although the exemptions are lost
    // in full.
    if (a(kAltOverThreshold + 2) > p.limit) {
      a(kAltExemptions) = Currency();
    } else {
      Currency steps = PhaseOutSteps(a(kAltOverThreshold + 2), p.step);
      a(kAltOverThreshold + 3) = steps;
      // Four steps are stored as 0.08. The reduction is then taken from this stored percentage,
      // where the regular computation divides by 50 directly.
      a(kAltOverThreshold + 4) = rt::ToCurrency(steps.ToDouble() * 0.02);
      a(kAltReduction) = rt::RoundHalfUp(a(kAltBeforePhaseOut) * a(kAltOverThreshold + 4));
      a(kAltAfterPhaseOut) = ExcessOverZero(a(kAltBeforePhaseOut), a(kAltReduction));
      a(kAltExemptions) = a(kAltAfterPhaseOut);
    }
  }
  a(kAltTaxableIncome) = ExcessOverZero(a(kAltBeforeExemptions), a(kAltExemptions));
}

// Where the person's Form 2106 answers and amounts sit.
struct Form2106Person {
  int employeeExpenses;  // 3815 / 3816
  int otherExpenses;     // 480 / 490
  int answerField;       // A191 / A212
  int codeField;         // A192 / A213
  int vehicleField;      // A205 / A226
  int flagFields[2];     // A971, A972 / A973, A974
  int entryFields[2];    // C327, C328 / C367, C368
  int vehicleAmount;     // 471 / 481
  int businessAmount;    // 493 / 527
  int result;            // 2640 / 2641
};

constexpr Form2106Person kTaxpayer2106{.employeeExpenses = 3815,
                                       .otherExpenses = 480,
                                       .answerField = 191,
                                       .codeField = 192,
                                       .vehicleField = 205,
                                       .flagFields = {971, 972},
                                       .entryFields = {327, 328},
                                       .vehicleAmount = 471,
                                       .businessAmount = 493,
                                       .result = 2640};
constexpr Form2106Person kSpouse2106{.employeeExpenses = 3816,
                                     .otherExpenses = 490,
                                     .answerField = 212,
                                     .codeField = 213,
                                     .vehicleField = 226,
                                     .flagFields = {973, 974},
                                     .entryFields = {367, 368},
                                     .vehicleAmount = 481,
                                     .businessAmount = 527,
                                     .result = 2641};

// Leaves 0 in the result slot when the person has nothing that calls for the form, otherwise 1 or
// 2. The 0 comes from the clearing at the start of ComputeDeductionsAndExemptions.
void SetForm2106Code(Machine& m, const Form2106Person& p) {
  auto& a = m.cb.AmountsArray;
  // tested against 0 as whole numbers
  auto nonZero = [&](int slot) { return rt::ToInt64(a(slot)) != 0; };
  // Other expenses do not count alone: they need code A or H, or an itemized amount equal to the
  // deduction taken. Employee expenses or a Y answer are enough by themselves.
  bool files = nonZero(p.employeeExpenses) ||
               (nonZero(p.otherExpenses) && (FlagIs(m, p.codeField, 'A') || FlagIs(m, p.codeField, 'H'))) ||
               (nonZero(p.otherExpenses) && a(kItemized) == a(kDeductionTaken)) ||
               FlagIs(m, p.answerField, 'Y');
  if (!files) return;
  // One of these flags or entries is enough for code 1, whatever the vehicle amounts are.
  if (FlagIs(m, p.flagFields[0], 'Y') || FlagIs(m, p.flagFields[1], 'Y') || FlagIs(m, p.codeField, 'R') ||
      TaxHelpers::IsEntered(m.cb.EntryText7(p.entryFields[0])) ||
      TaxHelpers::IsEntered(m.cb.EntryText7(p.entryFields[1]))) {
    a(p.result) = Currency::FromInt(1);
  } else if (FlagIs(m, p.vehicleField, 'Y') && nonZero(p.vehicleAmount)) {
    // With a vehicle amount of 900, a business amount of 900 gives 2 and a business amount of
    // 1,200 gives 1.
    a(p.result) = Currency::FromInt(a(p.businessAmount) == a(p.vehicleAmount) ? 2 : 1);
  } else {
    // Also reached with the vehicle flag set but a zero vehicle amount, which gives 2.
    a(p.result) = Currency::FromInt(nonZero(p.vehicleAmount) ? 1 : 2);
  }
}

}  // namespace

void ComputeDeductionsAndExemptions(Machine& m) {
  auto& a = m.cb.AmountsArray;
  a(kPage2Income) = a(kAdjustedGrossIncome);
  a(kBoxes) = Currency();
  // Cleared before anything is computed, since several branches below write some of these slots
  // and leave the rest alone.
  for (int slot : kAltClearedSlots) a(slot) = Currency();

  a(kBoxes) = Currency::FromInt(CountBoxes(m));
  a(kItemized) = a(kScheduleATotal);
  a(kStandard) = BasicStandardDeduction(m.cb.FilingStatus);
  if (FlagIs(m, 5, 'Y') || FlagIs(m, 10, 'Y')) {
    // The cap is never under 650, so a person with no earned income still gets that much.
    Currency earned = CALCMSC1::GreaterOf(DependantEarnedIncome(m), Currency::FromInt(650));
    if (a(kStandard) > earned) a(kStandard) = earned;
  }
  int64_t perBox = (m.cb.FilingStatus == 1 || m.cb.FilingStatus == 4) ? 950 : 750;
  // Added after the cap, so the boxes are not limited by earned income. On status 1 with earned
  // income of 400 and one box, the deduction is 650 + 950 = 1,600.
  a(kStandard) += a(kBoxes) * perBox;

  a(kDeductionTaken) = DeductionTaken(m);
  // May be negative when the deduction exceeds the income; the floor of 0 is applied to taxable
  // income below.
  a(kAfterDeduction) = a(kPage2Income) - a(kDeductionTaken);

  Currency exemptions = a(kExemptionCount) * m.cb.ExemptionAmount;
  // The phase-out is measured on income before the deduction, not on what remains after it.
  a(kExemptions) = PhasedOutExemptions(exemptions, a(kPage2Income), RegularPhaseOut(m.cb.FilingStatus));
  a(kTaxableIncome) = ExcessOverZero(a(kAfterDeduction), a(kExemptions));

  ComputeAlternativeStatus(m);
  // Has to follow the choice of deduction, because it compares slot 39 with slot 40.
  SetForm2106Code(m, kTaxpayer2106);
  SetForm2106Code(m, kSpouse2106);
}

}  // namespace taxsuite::ICOMP60
