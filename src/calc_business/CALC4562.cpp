#include "calc_business/CALC4562.h"

#include <memory>

#include "calc_business/CALCMSC1.h"
#include "calc_business/CCOMP06.h"
#include "calc_business/DEPRC40F.h"
#include "calc_business/DetailRecords.h"
#include "calc_business/NCOMP08.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::CALC4562 {

namespace {

constexpr Form4562Bases kBases[] = {
    {.type = 'C',
     .lines = 796,
     .lastCleared = 20,
     .overrides = 0,
     .total1 = 880,
     .total2 = 881,
     .sumA = 0,
     .sumB = 0},
    {.type = 'S',
     .lines = 660,
     .lastCleared = 20,
     .overrides = 456,
     .total1 = 951,
     .total2 = 952,
     .sumA = 680,
     .sumB = 682},
    {.type = 'P',
     .lines = 342,
     .lastCleared = 19,
     .overrides = 451,
     .total1 = 522,
     .total2 = 523,
     .sumA = 549,
     .sumB = 389},
    {.type = 'N',
     .lines = 286,
     .lastCleared = 20,
     .overrides = 0,
     .total1 = 0,
     .total2 = 0,
     .sumA = 0,
     .sumB = 0},
};

const rt::Currency kDollarLimit = rt::Currency::FromInt(17500);
const rt::Currency kInvestmentLimit = rt::Currency::FromInt(200000);

// Section 179 lines, G + these.
constexpr int kDollarLimitLine = 0, kCost = 1, kReduction = 2, kYearLimit = 3;
constexpr int kFirstElected = 4, kSecondElected = 5, kTotalElected = 6, kTentative = 7;
constexpr int kPriorCarryover = 8, kIncomeLimit = 9, kDeduction = 10, kNextCarryover = 11;
// The sums of the list records behind them, G + these, and the business income of the limit.
constexpr int kCostSum = 15, kFirstElectedSum = 16, kSecondElectedSum = 17, kCarryoverSum = 18;
constexpr int kBusinessIncome = 19;
// The entered overrides of S and P, F + these: the cost, the two elected parts, the carryover and the limit.
constexpr int kCostOverride = 0, kFirstElectedOverride = 1, kSecondElectedOverride = 2;
constexpr int kCarryoverOverride = 3, kIncomeLimitOverride = 4;

constexpr int kCorpIncomeForLimit = 917;  // C: the deduction's limit, from list field 10
// The page-1 slots the business income is taken from: a corporation's income before the special
// deductions and its contributions, a non-profit's taxable income and contributions, a partnership's
// ordinary income and its Form 8825 net.
constexpr int kCorpBeforeSpecial = 17, kCorpContributions = 12;
constexpr int kNonProfitTaxable = 187, kNonProfitContributions = 181;
constexpr int kPartnershipOrdinary = 12, kPartnershipForm8825 = 339;
// An entered business income of S and P (class D) replaces the computed one.
constexpr int kScorpIncomeEntered = 460, kPartnershipIncomeEntered = 455;
// Slots 812 and 813 are the corporation's G+16 and G+17 themselves.
constexpr int kCorpFirstElectedSum = 812, kCorpSecondElectedSum = 813;
constexpr int kCurrentIncomeField = 10;  // list field: C's limit, N's business income

// Fields of the first list total (T1): 17-42, 45-51, 55, 59-68, 79-97, 106, 114, 122.
constexpr std::pair<int, int> kTotal1Ranges[] = {{17, 42}, {45, 51},   {55, 55},   {59, 68},
                                                 {79, 97}, {106, 106}, {114, 114}, {122, 122}};
constexpr int kTotal2Fields[] = {128, 134, 135};

class Computation {
 public:
  Computation(Machine& m, const Form4562Bases& b) : m_(m), b_(b), a_(m.cb.AmountsArray) {}

  void Run() {
    Clear();
    if (DEPRC40F::ListDataFile::Exists(m_)) {
      DEPRC40F::ListDataFile list(m_);
      const int64_t count = list.RecordCount();
      for (int64_t record = 1; record <= count; ++record) {
        list.Read(record);
        AddRecord(list);
        BusinessIncome(&list);
        AddTotals(list);
      }
    } else {
      BusinessIncome(nullptr);
    }
    Section179();
  }

 private:
  rt::Currency& G(int i) { return a_(b_.lines + i); }
  bool Overrides() const { return b_.overrides > 0; }

  void Clear() {
    ClearSlots(m_.cb.AmountsArray, b_.lines, b_.lines + b_.lastCleared);
    for (int slot : {b_.total1, b_.total2, b_.sumA, b_.sumB}) {
      if (slot > 0) a_(slot) = rt::Currency();
    }
    if (b_.type == 'C') a_(kCorpIncomeForLimit) = rt::Currency();
  }

  static rt::Currency Value(const DEPRC40F::ListDataFile& list, int field) {
    return rt::ToCurrency(list.Value(static_cast<int16_t>(field)));
  }
  static rt::Currency Sum(const DEPRC40F::ListDataFile& list, int first, int last) {
    rt::Currency s;
    for (int f = first; f <= last; ++f) s += Value(list, f);
    return s;
  }

  void AddRecord(const DEPRC40F::ListDataFile& list) {
    G(kCostSum) += Value(list, 2);
    G(kFirstElectedSum) += Value(list, 5) + Value(list, 8);
    G(kSecondElectedSum) += Sum(list, 80, 98);
    G(kCarryoverSum) += Value(list, 9);
    if (b_.sumA > 0) a_(b_.sumA) += Value(list, 11);
    if (b_.sumB > 0 && list.Field(0).starts_with('A')) {
      a_(b_.sumB) += Value(list, 5) + Value(list, 8) + Value(list, 9);
    }
  }

  void AddTotals(const DEPRC40F::ListDataFile& list) {
    if (b_.total1 > 0) {
      for (const auto& [first, last] : kTotal1Ranges) a_(b_.total1) += Sum(list, first, last);
    }
    if (b_.total2 > 0) {
      for (int f : kTotal2Fields) a_(b_.total2) += Value(list, f);
    }
  }

  // G+19, the business income of the limit; `list` is the current record's file, or none without a list.
  void BusinessIncome(const DEPRC40F::ListDataFile* list) {
    const auto entered = [&](int field) { return !Text::StartsBlank(m_.cb.EntryText15(field).View()); };
    rt::Currency income;
    switch (b_.type) {
      case 'S':
        income = entered(kScorpIncomeEntered)
                     ? FieldAmount(m_, 'D', kScorpIncomeEntered)
                     : a_(13) + a_(596) + a_(400) + (FieldAmount(m_, 'D', 76) - FieldAmount(m_, 'D', 77)) +
                           FieldAmount(m_, 'D', 8) + (FieldAmount(m_, 'D', 7) - FieldAmount(m_, 'D', 205)) +
                           FieldAmount(m_, 'D', 79);
        break;
      case 'P':
        income = entered(kPartnershipIncomeEntered)
                     ? FieldAmount(m_, 'D', kPartnershipIncomeEntered)
                     : a_(kPartnershipOrdinary) + a_(kPartnershipForm8825) + FieldAmount(m_, 'D', 35) +
                           FieldAmount(m_, 'D', 12) + (FieldAmount(m_, 'D', 32) - FieldAmount(m_, 'D', 33));
        break;
      case 'C':
        a_(kCorpBeforeSpecial) = rt::Currency();
        CCOMP06::ComputePage1Form1120(m_);
        // Without a list there is no current record: the limit then falls back to G+9.
        a_(kCorpIncomeForLimit) = list ? Value(*list, kCurrentIncomeField) : rt::Currency();
        income = a_(kCorpBeforeSpecial) + a_(kCorpContributions);
        // Slots 812 and 813 are G+16 and G+17 themselves, so this leaves the income's own sign.
        {
          const rt::Currency withElected = income + G(kFirstElectedSum) + G(kSecondElectedSum);
          if (withElected - a_(kCorpSecondElectedSum) - a_(kCorpFirstElectedSum) < rt::Currency())
            income = rt::Currency();
        }
        break;
      case 'N':
        a_(kNonProfitTaxable) = rt::Currency();
        NCOMP08::ComputeForm990T(m_);
        income = a_(kNonProfitTaxable) + a_(kNonProfitContributions);
        if (list && !Text::StartsBlank(list->Field(kCurrentIncomeField))) {
          income = Value(*list, kCurrentIncomeField);
        }
        break;
      default:
        break;
    }
    if (income > kDollarLimit) income = kDollarLimit;
    if (income < rt::Currency()) income = rt::Currency();
    G(kBusinessIncome) = income;
  }

  // An entered override field of S and P replaces the computed amount when it is not blank.
  rt::Currency OverrideOr(int offset, rt::Currency computed) {
    if (!Overrides()) return computed;
    const int field = b_.overrides + offset;
    return Text::StartsBlank(m_.cb.EntryText15(field).View()) ? computed : FieldAmount(m_, 'D', field);
  }

  void Section179() {
    using CALCMSC1::ExcessOverZero;
    using CALCMSC1::LesserNotBelowZero;
    G(kDollarLimitLine) = kDollarLimit;
    G(kCost) = OverrideOr(kCostOverride, G(kCostSum));
    G(kReduction) = ExcessOverZero(G(kCost), kInvestmentLimit);
    G(kYearLimit) = ExcessOverZero(G(kDollarLimitLine), G(kReduction));
    G(kFirstElected) = OverrideOr(kFirstElectedOverride, G(kFirstElectedSum));
    G(kSecondElected) = OverrideOr(kSecondElectedOverride, G(kSecondElectedSum));
    G(kTotalElected) = G(kFirstElected) + G(kSecondElected);
    G(kTentative) = LesserNotBelowZero(G(kYearLimit), G(kTotalElected));
    G(kPriorCarryover) = OverrideOr(kCarryoverOverride, G(kCarryoverSum));
    if (Overrides()) {
      G(kIncomeLimit) = OverrideOr(kIncomeLimitOverride, G(kBusinessIncome));
      if (G(kIncomeLimit) > G(kYearLimit)) G(kIncomeLimit) = G(kYearLimit);
    } else {
      G(kIncomeLimit) = LesserNotBelowZero(G(kYearLimit), G(kBusinessIncome));
    }
    rt::Currency limit = G(kIncomeLimit);
    if (b_.type == 'C') {
      if (a_(kCorpIncomeForLimit).IsZero()) a_(kCorpIncomeForLimit) = G(kIncomeLimit);
      limit = a_(kCorpIncomeForLimit);
    }
    G(kDeduction) = LesserNotBelowZero(G(kTentative) + G(kPriorCarryover), limit);
    G(kNextCarryover) = ExcessOverZero(G(kTentative) + G(kPriorCarryover), G(kDeduction));
  }

  Machine& m_;
  const Form4562Bases& b_;
  rt::DynArray<rt::Currency>& a_;
};

}  // namespace

std::optional<Form4562Bases> BasesOf(std::string_view returnType) {
  return DetailRecords::BasesFor<Form4562Bases>(kBases, returnType);
}

void ComputeForm4562Totals(Machine& m) {
  const std::optional<Form4562Bases> bases = BasesOf(m.cb.ReturnTypeLetter);
  if (!bases) return;
  Computation(m, *bases).Run();
}

}  // namespace taxsuite::CALC4562
