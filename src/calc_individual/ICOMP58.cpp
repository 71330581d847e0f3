#include "calc_individual/ICOMP58.h"

#include <cstdint>

#include "calc_business/CALCMSC1.h"
#include "calc_individual/IncomeAmounts.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/DataFileWalk.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ICOMP58 {

namespace {
using CALCMSC1::ExcessOverZero;
using CALCMSC1::GreaterOf;
using CALCMSC1::LesserNotBelowZero;
using rt::Currency;
using Text::StartsBlank;

constexpr int16_t kExemptFile = 19;
constexpr int kAdditionalTaxes = 68;
constexpr int kEntries = 12;

// One person's slots, fields and the slots that stand outside the run.
struct Person {
  int b;              // the run of 25 slots
  int f;              // the run of class C fields
  int excessFromIra;  // excess contributions of the IRA deduction
  int noIraExcess;    // class A flag: the excess is not taken over
  int maximum;        // the maximum contribution of the IRA deduction
  int contribution;   // class B
  int distributionsTakenOut;
  int lumpSumTakenOut;
  int firstOffset, secondOffset, lumpSumTax, fifteenPercentTax;
  bool spouse;
};

constexpr Person kTaxpayer{.b = 1221,
                           .f = 1062,
                           .excessFromIra = 4292,
                           .noIraExcess = 523,
                           .maximum = 3594,
                           .contribution = 189,
                           .distributionsTakenOut = 2368,
                           .lumpSumTakenOut = 2110,
                           .firstOffset = 940,
                           .secondOffset = 941,
                           .lumpSumTax = 934,
                           .fifteenPercentTax = 935,
                           .spouse = false};
constexpr Person kSpouse{.b = 1246,
                         .f = 1087,
                         .excessFromIra = 4293,
                         .noIraExcess = 524,
                         .maximum = 3595,
                         .contribution = 190,
                         .distributionsTakenOut = 2366,
                         .lumpSumTakenOut = 2367,
                         .firstOffset = 942,
                         .secondOffset = 943,
                         .lumpSumTax = 937,
                         .fifteenPercentTax = 938,
                         .spouse = true};

bool Blank(const Machine& m, int field) {
  return StartsBlank(m.cb.EntryText7(field).View());
}

// Whole dollars, a half rounded up, of an amount times a rate.
Currency Tax(Currency amount, double rate) {
  return rt::RoundHalfUp(amount * rt::ToCurrency(rate));
}

// An early-distribution entry is the spouse's only when its owner field is "S".
bool OwnedBySpouse(const Machine& m, int entry) {
  return FlagIs(m, 473 + 4 * entry, 'S');
}

void AddExemptAmounts(Machine& m) {
  auto& a = m.cb.AmountsArray;
  DataFileWalk::Walk(
      m, kExemptFile,
      [&](int32_t i) {
        if (StartsBlank(m.cb.EntryText21(75 + i).View()) || !FlagIs(m, 1140 + i, 'Y')) return;
        if (!OwnedBySpouse(m, i - 1)) {
          a(kTaxpayer.b + 8) += FieldAmount(m, 'C', 2554);
        } else if (IncomeAmounts::IsJoint(m)) {
          // only a joint return has the spouse's run; otherwise the spouse's entries count for nobody
          a(kSpouse.b + 8) += FieldAmount(m, 'C', 2554);
        }
      },
      DataFileWalk::WalkRules{.restoreCurrentFile = true});
}

// The part of the 10 percent tax that reduces a 15 percent tax with threshold T.
Currency OffsetAmount(const Machine& m, const Person& p, Currency threshold) {
  const Currency s = FieldAmount(m, 'C', p.f + 4) + FieldAmount(m, 'C', p.f + 7) +
                     FieldAmount(m, 'C', p.f + 8) + FieldAmount(m, 'C', p.f + 9);
  return s - threshold > Currency() ? Tax(s - threshold, 0.10) : Currency();
}

Currency Offset(const Machine& m, const Person& p, int enteredField, Currency threshold) {
  if (!Blank(m, enteredField)) return FieldAmount(m, 'C', enteredField);
  if (!m.cb.AmountsArray(p.b + 10).IsZero()) return OffsetAmount(m, p, threshold);
  return Currency();
}

// A 15 percent tax: on excess distributions or on an excess lump sum.
struct FifteenPercent {
  int first;     // five slots: the amount, the threshold's floor, the threshold, the excess and the tax
  int field;     // three fields: the amount, the entered threshold and the entered offset
  int takenOut;  // the field of the amount taken out
  int64_t floorWhenEntered, floor;
  int offset;  // the slot of the offset
};

// The tax over the threshold, less the offset; the threshold's floor is the lower one when a threshold is
// entered.
Currency FifteenPercentTax(Machine& m, const Person& p, const FifteenPercent& t) {
  auto& a = m.cb.AmountsArray;
  const int s = t.first;
  a(s) = ExcessOverZero(FieldAmount(m, 'C', t.field), FieldAmount(m, 'C', t.takenOut));
  a(s + 1) = Currency::FromInt(Blank(m, t.field + 1) ? t.floor : t.floorWhenEntered);
  a(s + 2) = GreaterOf(FieldAmount(m, 'C', t.field + 1), a(s + 1));
  a(s + 3) = ExcessOverZero(a(s), a(s + 2));
  a(s + 4) = Tax(a(s + 3), 0.15);
  a(t.offset) = Offset(m, p, t.field + 2, a(s + 2));
  return ExcessOverZero(a(s + 4), a(t.offset));
}

void ComputePerson(Machine& m, const Person& p) {
  auto& a = m.cb.AmountsArray;
  const int b = p.b;
  const int f = p.f;

  // Early distributions: 10 percent of what is not exempt.
  for (int k = 0; k < kEntries; ++k) {
    if (!FlagIs(m, 1141 + k, 'Y') || OwnedBySpouse(m, k) != p.spouse) continue;
    const int replaced = 1312 + 5 * k;
    a(b + 7) += Blank(m, replaced) ? FieldAmount(m, 'C', 1311 + 5 * k) : FieldAmount(m, 'C', replaced);
  }
  a(b + 9) = ExcessOverZero(a(b + 7), a(b + 8));
  a(b + 10) = Tax(a(b + 9), 0.10);

  if (FlagIs(m, p.noIraExcess, 'Y')) a(b + 11) = Currency();

  // Excess contributions: 6 percent, capped by 6 percent of the arrangement's value when that is entered.
  a(b) = FieldAmount(m, 'C', f) + a(b + 11);
  a(b + 1) = a(b) - FieldAmount(m, 'C', f + 1);
  Currency maximum = a(p.maximum);
  if (maximum > Currency::FromInt(2000)) maximum = Currency::FromInt(2000);
  const Currency contribution = FieldAmount(m, 'B', p.contribution);
  if (contribution < maximum) {
    a(b + 1) = maximum - contribution;
    if (a(b + 1) < Currency()) a(b + 1) = Currency();
    if (a(b + 1) > Currency::FromInt(2000)) a(b + 1) = Currency::FromInt(2000);
  }
  if (a(b + 1) < Currency()) a(b + 1) = Currency();
  if (a(b) > Currency()) a(b + 1) = Currency();

  const auto& person = m.cb.PersonAmounts;
  a(b + 2) = p.spouse ? person(19) : ExcessOverZero(a(13), person(19));
  a(b + 3) = a(b + 1) + a(b + 2) + FieldAmount(m, 'C', f + 2);
  a(b + 4) = ExcessOverZero(FieldAmount(m, 'C', f + 1), a(b + 3));
  a(b + 5) = a(b) + a(b + 4);

  a(b + 6) = Tax(a(b + 5), 0.06);
  if (!Blank(m, f + 3)) {
    const double capped = rt::Int(rt::Val(m.cb.EntryText7(f + 3).View()) * 0.06 + 0.50);
    a(b + 6) = LesserNotBelowZero(a(b + 6), rt::ToCurrency(capped));
  }
  if (a(b + 6) < Currency()) a(b + 6) = Currency();

  // Required distributions not taken: 50 percent.
  a(b + 12) = ExcessOverZero(FieldAmount(m, 'C', f + 17), FieldAmount(m, 'C', f + 18));
  a(b + 13) = Tax(a(b + 12), 0.50);

  a(b + 19) = FifteenPercentTax(m, p,
                                {.first = b + 14,
                                 .field = f + 19,
                                 .takenOut = p.distributionsTakenOut,
                                 .floorWhenEntered = 148500,
                                 .floor = 150000,
                                 .offset = p.firstOffset});
  a(p.lumpSumTax) = FifteenPercentTax(m, p,
                                      {.first = b + 20,
                                       .field = f + 22,
                                       .takenOut = p.lumpSumTakenOut,
                                       .floorWhenEntered = 722755,
                                       .floor = 750000,
                                       .offset = p.secondOffset});
  a(p.fifteenPercentTax) = a(b + 19) + a(p.lumpSumTax);

  a(kAdditionalTaxes) += a(b + 6) + a(b + 10) + a(b + 13) + a(p.fifteenPercentTax);
}
}  // namespace

void ComputeForm5329(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const Currency taxpayerExcess = a(kTaxpayer.excessFromIra);
  const Currency spouseExcess = a(kSpouse.excessFromIra);
  ClearSlots(a, 1221, 1270);
  ClearSlots(a, 934, 943);
  a(kTaxpayer.b + 11) = taxpayerExcess;
  a(kSpouse.b + 11) = spouseExcess;
  a(kAdditionalTaxes) = Currency();

  AddExemptAmounts(m);
  ComputePerson(m, kTaxpayer);
  if (IncomeAmounts::IsJoint(m)) ComputePerson(m, kSpouse);
}

}  // namespace taxsuite::ICOMP58
