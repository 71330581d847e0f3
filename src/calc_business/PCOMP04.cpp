#include "calc_business/PCOMP04.h"

#include "calc_business/CALCMSC1.h"
#include "calc_business/DetailRecords.h"
#include "calc_business/LOADLIST.h"

namespace taxsuite::PCOMP04 {

namespace {

constexpr int16_t kMealsList = 4;
constexpr int kMealsField = 46;
constexpr int kOtherDeductions = 22;  // class D; carries list 4's total
constexpr int kOtherItemised = 10;    // class A
constexpr int kDepreciationElsewhere = 18;

}  // namespace

void ComputePage1Form1065(Machine& m) {
  using DetailRecords::StartsBlank;
  using DetailRecords::ValueD;
  auto& a = m.cb.AmountsArray;
  auto& d = m.cb.EntryText15;
  a(1) = rt::Currency();
  for (int slot = 3; slot <= 12; ++slot) {
    if (slot != 9) a(slot) = rt::Currency();
  }

  a(1) = ValueD(m, 5) - ValueD(m, 6);
  a(3) = a(1) - a(2);
  a(4) = CALCMSC1::ValueOrDefault(d(8).View(), a(92));
  if (!StartsBlank(d(220).View())) {
    a(5) = ValueD(m, 220);
  } else if (!a(242).IsZero()) {
    a(5) = a(242) - ValueD(m, 440);
  } else {
    a(5) = a(197);
  }
  a(6) = a(3) + a(4) + a(5) + ValueD(m, 7) + ValueD(m, 9);
  a(7) = StartsBlank(d(11).View()) ? a(284) : ValueD(m, 11);
  a(8) = CALCMSC1::ExcessOverZero(ValueD(m, 10), a(7));
  a(10) = CALCMSC1::ExcessOverZero(a(9), ValueD(m, kDepreciationElsewhere));

  // Blank meals take out the entry of an earlier run.
  const rt::Currency half = DetailRecords::RoundedShare(ValueD(m, kMealsField), 0.5);
  LOADLIST::PostToLine(m, kMealsList, "Meals & entertainment expenses", half, kOtherDeductions,
                       kOtherItemised);

  // The cents of each deduction field are dropped as it is added.
  rt::Currency total;
  for (int field = 12; field <= 22; ++field) {
    if (field != kDepreciationElsewhere) total = rt::Int(total + ValueD(m, field));
  }
  a(11) = rt::Int(total + a(8) + a(10));
  a(12) = rt::Int(a(6) - a(11));
}

}  // namespace taxsuite::PCOMP04
