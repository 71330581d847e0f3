#include "calc_business/PCOMP04.h"

#include "calc_business/CALCMSC1.h"
#include "calc_business/LOADLIST.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::PCOMP04 {

namespace {

constexpr int16_t kMealsList = 4;
constexpr int kMealsField = 46;
constexpr int kOtherDeductions = 22;  // class D; carries list 4's total
constexpr int kOtherItemised = 10;    // class A
constexpr int kDepreciationElsewhere = 18;

}  // namespace

void ComputePage1Form1065(Machine& m) {
  auto& a = m.cb.AmountsArray;
  auto& d = m.cb.EntryText15;
  a(1) = rt::Currency();
  ClearSlots(a, 3, 8);
  ClearSlots(a, 10, 12);  // slot 9 is an input here, filled before this page runs

  a(1) = FieldAmount(m, 'D', 5) - FieldAmount(m, 'D', 6);
  a(3) = a(1) - a(2);
  a(4) = CALCMSC1::ValueOrDefault(d(8).View(), a(92));
  if (!Text::StartsBlank(d(220).View())) {
    a(5) = FieldAmount(m, 'D', 220);
  } else if (!a(242).IsZero()) {
    a(5) = a(242) - FieldAmount(m, 'D', 440);
  } else {
    a(5) = a(197);
  }
  a(6) = a(3) + a(4) + a(5) + FieldAmount(m, 'D', 7) + FieldAmount(m, 'D', 9);
  a(7) = Text::StartsBlank(d(11).View()) ? a(284) : FieldAmount(m, 'D', 11);
  a(8) = CALCMSC1::ExcessOverZero(FieldAmount(m, 'D', 10), a(7));
  a(10) = CALCMSC1::ExcessOverZero(a(9), FieldAmount(m, 'D', kDepreciationElsewhere));

  // Blank meals take out the entry of an earlier run.
  const rt::Currency half = rt::RoundedProduct(FieldAmount(m, 'D', kMealsField), 0.5);
  LOADLIST::PostToLine(m, kMealsList, "Meals & entertainment expenses", half, kOtherDeductions,
                       kOtherItemised);

  // The cents of each deduction field are dropped as it is added.
  rt::Currency total;
  for (int field = 12; field <= 22; ++field) {
    if (field != kDepreciationElsewhere) total = rt::Int(total + FieldAmount(m, 'D', field));
  }
  a(11) = rt::Int(total + a(8) + a(10));
  a(12) = rt::Int(a(6) - a(11));
}

}  // namespace taxsuite::PCOMP04
