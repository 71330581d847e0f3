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

constexpr int kCorpIncomeForLimit = 917;  // C: the deduction's limit, from list field 10
constexpr int kCurrentIncomeField = 10;   // list field: C's limit, N's business income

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
    G(15) += Value(list, 2);
    G(16) += Value(list, 5) + Value(list, 8);
    G(17) += Sum(list, 80, 98);
    G(18) += Value(list, 9);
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
        income = entered(460)
                     ? FieldAmount(m_, 'D', 460)
                     : a_(13) + a_(596) + a_(400) + (FieldAmount(m_, 'D', 76) - FieldAmount(m_, 'D', 77)) +
                           FieldAmount(m_, 'D', 8) + (FieldAmount(m_, 'D', 7) - FieldAmount(m_, 'D', 205)) +
                           FieldAmount(m_, 'D', 79);
        break;
      case 'P':
        income = entered(455) ? FieldAmount(m_, 'D', 455)
                              : a_(12) + a_(339) + FieldAmount(m_, 'D', 35) + FieldAmount(m_, 'D', 12) +
                                    (FieldAmount(m_, 'D', 32) - FieldAmount(m_, 'D', 33));
        break;
      case 'C':
        a_(17) = rt::Currency();
        CCOMP06::ComputePage1Form1120(m_);
        // Without a list there is no current record: the limit then falls back to G+9.
        a_(kCorpIncomeForLimit) = list ? Value(*list, kCurrentIncomeField) : rt::Currency();
        income = a_(17) + a_(12);
        // Slots 812 and 813 are G+16 and G+17 themselves, so this leaves the income's own sign.
        if ((income + G(16) + G(17)) - a_(813) - a_(812) < rt::Currency()) income = rt::Currency();
        break;
      case 'N':
        a_(187) = rt::Currency();
        NCOMP08::ComputeForm990T(m_);
        income = a_(187) + a_(181);
        if (list && !Text::StartsBlank(list->Field(kCurrentIncomeField))) {
          income = Value(*list, kCurrentIncomeField);
        }
        break;
      default:
        break;
    }
    if (income > kDollarLimit) income = kDollarLimit;
    if (income < rt::Currency()) income = rt::Currency();
    G(19) = income;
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
    G(0) = kDollarLimit;
    G(1) = OverrideOr(0, G(15));
    G(2) = ExcessOverZero(G(1), kInvestmentLimit);
    G(3) = ExcessOverZero(G(0), G(2));
    G(4) = OverrideOr(1, G(16));
    G(5) = OverrideOr(2, G(17));
    G(6) = G(4) + G(5);
    G(7) = LesserNotBelowZero(G(3), G(6));
    G(8) = OverrideOr(3, G(18));
    if (Overrides()) {
      G(9) = OverrideOr(4, G(19));
      if (G(9) > G(3)) G(9) = G(3);
    } else {
      G(9) = LesserNotBelowZero(G(3), G(19));
    }
    rt::Currency limit = G(9);
    if (b_.type == 'C') {
      if (a_(kCorpIncomeForLimit).IsZero()) a_(kCorpIncomeForLimit) = G(9);
      limit = a_(kCorpIncomeForLimit);
    }
    G(10) = LesserNotBelowZero(G(7) + G(8), limit);
    G(11) = ExcessOverZero(G(7) + G(8), G(10));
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
