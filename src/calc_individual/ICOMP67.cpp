#include "calc_individual/ICOMP67.h"

#include "calc_business/CALCMSC1.h"
#include "calc_individual/ICOMP69.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ICOMP67 {

namespace {
using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;
using CALCMSC1::ValueOrDefault;
using Text::StartsBlank;

constexpr int kFirstSlot = 1572;
constexpr int kLastSlot = 1712;
constexpr int kDeductionsToApportion = 3407;
constexpr int kCodeSlotBase = 1606;  // 1607 to 1614: credit by category code 1 to 8
constexpr int kTotalCredit = 1615;
constexpr int kCreditAfterReduction = 1616;
constexpr int kForm1040Credit = 55;
constexpr int kMortgageCreditAllowed = 921;
constexpr int kCountries = 3;
constexpr int kFieldsPerCountry = 15;

struct Category {
  int codeField;    // class A: the code 1 to 8 of the summary slot
  int answerField;  // class A: "Y" = the entered-limitation rule
  int fieldBase;    // class C: the first country's fields; carryover, reduction and adjustments follow them
  int nameBase;     // class D: the country names, every second field
  int enteredBase;  // class C: taxable income, foreign-source taxable income and tax as entered
  int block;        // the category's amounts
};

const Category kCategories[] = {
    {.codeField = 180,
     .answerField = 181,
     .fieldBase = 166,
     .nameBase = 78,
     .enteredBase = 2555,
     .block = 1572},
    {.codeField = 182,
     .answerField = 183,
     .fieldBase = 214,
     .nameBase = 84,
     .enteredBase = 2558,
     .block = 1619},
    {.codeField = 184,
     .answerField = 185,
     .fieldBase = 262,
     .nameBase = 90,
     .enteredBase = 2561,
     .block = 1666},
};

// Block offsets (a country c from 1 adds 5 (c - 1) to the first five).
constexpr int kGrossIncome = 0;
constexpr int kOtherDeductions = 1;
constexpr int kDeductionsPool = 2;
constexpr int kRatio = 3;
constexpr int kApportioned = 4;
constexpr int kCountryDeductions = 5;
constexpr int kTotalDeductions = 16;
constexpr int kForeignTaxableIncome = 17;
constexpr int kTaxesPaid = 21;
constexpr int kDeductionLine = 22;
constexpr int kTaxesCopy = 25;
constexpr int kTaxesWithCarryover = 26;
constexpr int kTaxesAvailable = 27;
constexpr int kTaxableIncomeCopy = 28;
constexpr int kNumerator = 29;
constexpr int kDenominator = 30;
constexpr int kFraction = 31;
constexpr int kTaxToLimit = 32;
constexpr int kMaximumCredit = 33;
constexpr int kCategoryCredit = 34;

// The deduction line of the apportionment: the itemized deductions that are apportioned (after their share of
// the overall limitation when it applies), or the standard deduction.
rt::Currency DeductionsToApportion(const Machine& m) {
  const auto& a = m.cb.AmountsArray;
  const bool itemized = a(40) == a(39);
  if (a(178) < a(182) && itemized) {
    const rt::Currency threshold = rt::Currency::FromInt(m.cb.FilingStatus == 3 ? 57350 : 114700);
    const rt::Currency limited = ExcessOverZero(a(182), a(153) + a(161) + a(169) + FieldAmount(m, 'C', 1620));
    rt::Currency reduction;
    rt::Currency share;
    if (limited > rt::Currency{}) {
      const rt::Currency eightyPercent = rt::RoundHalfUp(limited * rt::ToCurrency(0.8));
      const rt::Currency excess = ExcessOverZero(a(31), threshold);
      if (excess > rt::Currency{}) {
        reduction = LesserNotBelowZero(eightyPercent, rt::RoundHalfUp(excess * rt::ToCurrency(0.03)));
      }
      share = rt::ToCurrency(rt::Divide(reduction, limited));
    }
    rt::Currency total;
    for (int slot : {155, 153, 168}) total += a(slot) - rt::RoundHalfUp(a(slot) * share);
    return total;
  }
  if (itemized) return a(155) + a(153) + a(168);
  return a(40);
}

// Four places, a half rounded up.
rt::Currency LimitationFraction(rt::Currency numerator, rt::Currency denominator) {
  const rt::Currency tenThousandths = rt::RoundedProduct(rt::Divide(numerator, denominator) * 10000);
  const rt::Currency fraction = rt::Currency::FromRaw(tenThousandths.Raw() / rt::Currency::kScale);
  return fraction > rt::Currency::FromInt(1) ? rt::Currency::FromInt(1) : fraction;
}

struct Deductions {
  rt::Currency line;   // the deduction line L
  rt::Currency other;  // other deductions O
  bool standard;       // the standard deduction is taken
};

void ApportionCountries(Machine& m, const Category& cat, const Deductions& d, char code, bool entered) {
  auto block = [&](int offset) -> rt::Currency& { return m.cb.AmountsArray(cat.block + offset); };
  const double allSources = rt::Val(m.cb.EntryText7(312).View());
  for (int c = 1; c <= kCountries; ++c) {
    const int f = cat.fieldBase + kFieldsPerCountry * (c - 1);
    const int o = 5 * (c - 1);
    const bool named = !StartsBlank(m.cb.EntryText15(cat.nameBase + 2 * (c - 1)).View());
    if (named || code == '7') {
      block(kGrossIncome) += FieldAmount(m, 'C', f);
      block(o + kOtherDeductions) = d.other;
      block(o + kDeductionsPool) = d.line + d.other;
      if (allSources != 0) {
        // The ratio is kept to four places (the currency value already is).
        const rt::Currency ratio = rt::ToCurrency(rt::Val(m.cb.EntryText7(f + 2).View()) / allSources);
        block(o + kRatio) = ratio > rt::Currency::FromInt(1) ? rt::Currency::FromInt(1) : ratio;
      }
      block(o + kApportioned) = rt::RoundHalfUp(block(o + kDeductionsPool) * block(o + kRatio));
      block(o + kCountryDeductions) = FieldAmount(m, 'C', f + 1) + block(o + kApportioned) +
                                      (d.standard ? rt::Currency{} : FieldAmount(m, 'C', f + 3)) +
                                      FieldAmount(m, 'C', f + 4) + FieldAmount(m, 'C', f + 5);
      block(kTotalDeductions) += block(o + kCountryDeductions);
      for (int column = 11; column <= 14; ++column) {
        block(kForeignTaxableIncome + c) += FieldAmount(m, 'C', f + column);
        block(kTaxesPaid) += FieldAmount(m, 'C', f + column);
      }
    }
    if (entered) block(o + kRatio) = rt::Currency::FromInt(1);
  }
  block(kForeignTaxableIncome) = block(kGrossIncome) - block(kTotalDeductions);
}

// The category's credit, or nothing when the ordinary rule finds no foreign-source taxable income.
bool ComputeCategory(Machine& m, const Category& cat, const Deductions& d) {
  auto& a = m.cb.AmountsArray;
  auto block = [&](int offset) -> rt::Currency& { return a(cat.block + offset); };
  const char code = m.cb.ReturnFlags(cat.codeField).View().front();
  const bool entered = FlagIs(m, cat.answerField, 'Y');
  block(kDeductionLine) = d.line;
  ApportionCountries(m, cat, d, code, entered);

  rt::Currency taxes;
  if (entered) {
    block(kNumerator) = FieldAmount(m, 'C', cat.enteredBase + 1);
    block(kDenominator) = FieldAmount(m, 'C', cat.enteredBase);
    taxes = block(kTaxesPaid);
  } else {
    block(kTaxesCopy) = block(kTaxesPaid);
    block(kTaxesWithCarryover) = FieldAmount(m, 'C', cat.fieldBase + 45) + block(kTaxesCopy);
    block(kTaxesAvailable) =
        ExcessOverZero(block(kTaxesWithCarryover), FieldAmount(m, 'C', cat.fieldBase + 46));
    block(kTaxableIncomeCopy) = block(kForeignTaxableIncome);
    block(kNumerator) = FieldAmount(m, 'C', cat.fieldBase + 47) + block(kTaxableIncomeCopy);
    if (block(kNumerator) <= rt::Currency{}) return false;
    block(kDenominator) = a(41);
    // The capital-gain worksheet's tax: the net capital gain counts at its rate's share only.
    if (m.cb.TaxMethod == 6) block(kDenominator) = a(41) - rt::RoundHalfUp(a(273) * rt::ToCurrency(0.2929));
    taxes = block(kTaxesAvailable);
  }

  if (block(kDenominator) > rt::Currency{}) {
    block(kFraction) = LimitationFraction(block(kNumerator), block(kDenominator));
  }
  if (entered) {
    block(kTaxToLimit) = FieldAmount(m, 'C', cat.enteredBase + 2);
  } else {
    ICOMP69::LimitForm8396Credit(m);
    const rt::Currency mortgage = a(kMortgageCreditAllowed);
    block(kTaxToLimit) = a(52) - (mortgage > rt::Currency{} ? mortgage : rt::Currency{}) - a(54) - a(53);
  }
  block(kMaximumCredit) = rt::RoundHalfUp(block(kFraction) * block(kTaxToLimit));
  block(kCategoryCredit) = LesserNotBelowZero(taxes, block(kMaximumCredit));
  return true;
}

// Codes 1 to 8 have a summary slot each; a character below "0" (a blank) is code 1.
int SummaryCode(char code) {
  const int n = static_cast<unsigned char>(code) - '0';
  return n < 0 ? 1 : n;
}
}  // namespace

void ComputeForeignTaxCredit(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearSlots(a, kFirstSlot, kLastSlot);
  a(kDeductionsToApportion) = DeductionsToApportion(m);

  Deductions d;
  d.line = ValueOrDefault(m.cb.EntryText7(310).View(), a(kDeductionsToApportion));
  d.other = FieldAmount(m, 'C', 311);
  if (FlagIs(m, 187, 'Y')) {
    for (int field = 2533; field <= 2537; ++field) d.other += FieldAmount(m, 'C', field);
  }
  d.standard = a(kDeductionsToApportion) == a(38);

  for (const Category& cat : kCategories) {
    if (!ComputeCategory(m, cat, d)) continue;
    const rt::Currency credit = a(cat.block + kCategoryCredit);
    const int n = SummaryCode(m.cb.ReturnFlags(cat.codeField).View().front());
    // A code without a summary slot of its own ("0", "9" and above) counts in the total only: its slot
    // would be another category's amount or the total itself.
    if (n >= 1 && n <= 8) a(kCodeSlotBase + n) += credit;
    a(kTotalCredit) += credit;
  }

  if (FlagIs(m, 189, 'Y')) {
    for (int n = 1; n <= 8; ++n) {
      a(kCodeSlotBase + n) += FieldAmount(m, 'C', 314 + n);
      a(kTotalCredit) += FieldAmount(m, 'C', 314 + n);
    }
  }
  a(kCreditAfterReduction) = ExcessOverZero(a(kTotalCredit), FieldAmount(m, 'C', 313));
  a(kForm1040Credit) = a(kCreditAfterReduction);
}

}  // namespace taxsuite::ICOMP67
