/*
 * Computes the fuel tax credit from quantities entered in class C fields. Two lines use
 * whole-dollar rates, and the others come from a table in which each row names its slot, its
 * fields and their rates. The loop stores each row and adds it to a running total, so the slots
 * are cleared first. The sum of both parts is the credit, which is also copied to the Form 1040
 * slot.
 */
#include "calc_individual/ICOMP33.h"

#include <array>

#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP33 {

namespace {
constexpr int kFirstSlot = 824;
constexpr int kLastSlot = 836;
constexpr int kForm1040Credit = 624;

struct Quantity {
  int field;
  double rate;
};

// The rated rows: each row's products are summed and the sum rounded once.
struct Row {
  int slot;
  // Says how many of the four quantities are in use. In a row of three the last is zero-filled,
  // and the loop must not read it as field 0.
  int count;
  std::array<Quantity, 4> quantities;
};

// A row's slot should lie between 824 and 834, so that it is cleared on each run and does not
// collide with the totals in 835 and 836.
const Row kRows[] = {
    {.slot = 827,
     .count = 3,
     .quantities = {{{.field = 564, .rate = 0.184},
                     {.field = 565, .rate = 0.184},
                     {.field = 566, .rate = 0.184}}}},
    {.slot = 828,
     .count = 3,
     .quantities = {{{.field = 567, .rate = 0.13},
                     {.field = 568, .rate = 0.1424},
                     {.field = 569, .rate = 0.1532}}}},
    {.slot = 829,
     .count = 4,
     .quantities = {{{.field = 570, .rate = 0.244},
                     {.field = 571, .rate = 0.244},
                     {.field = 572, .rate = 0.244},
                     {.field = 573, .rate = 0.244}}}},
    {.slot = 830,
     .count = 4,
     .quantities = {{{.field = 87, .rate = 0.184},
                     {.field = 88, .rate = 0.183},
                     {.field = 89, .rate = 0.109},
                     {.field = 90, .rate = 0.4854}}}},
    {.slot = 831,
     .count = 3,
     .quantities = {{{.field = 91, .rate = 0.184},
                     {.field = 92, .rate = 0.183},
                     {.field = 1363, .rate = 0.14}}}},
    {.slot = 832,
     .count = 3,
     .quantities = {{{.field = 93, .rate = 0.219},
                     {.field = 94, .rate = 0.218},
                     {.field = 1364, .rate = 0.175}}}},
    {.slot = 833,
     .count = 3,
     .quantities = {{{.field = 95, .rate = 0.0396},
                     {.field = 96, .rate = 0.0298},
                     {.field = 97, .rate = 0.0216}}}},
    {.slot = 834,
     .count = 3,
     .quantities = {{{.field = 98, .rate = 0.175},
                     {.field = 99, .rate = 0.17},
                     {.field = 1365, .rate = 0.1875}}}},
};
constexpr int kRatedTotal = 835;

double QuantityOf(const Machine& m, int field) {
  return rt::Val(m.cb.EntryText7(field).View());
}
}  // namespace

void ComputeForm4136(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearSlots(a, kFirstSlot, kLastSlot);
  a(kForm1040Credit) = rt::Currency{};

  // The first two lines are whole-dollar rates per unit and are not rounded.
  a(824) = rt::ToCurrency(QuantityOf(m, 562) * 102);
  a(825) = rt::ToCurrency(QuantityOf(m, 563) * 198);
  // Quantities of 10 and 5 give 1,020 and 990, together 2,010.
  a(826) = a(824) + a(825);

  for (const Row& row : kRows) {
    double sum = 0;
    // Quantities of 100 in each field of row 828 add up to 13 + 14.24 + 15.32 = 42.56 before the
    // single rounding.
    for (int i = 0; i < row.count; ++i)
      sum += QuantityOf(m, row.quantities[i].field) * row.quantities[i].rate;
    a(row.slot) = rt::RoundedProduct(sum);
    // The total adds the rounded amounts, so it agrees with the row slots.
    a(kRatedTotal) += a(row.slot);
  }

  // Slot 826 holds the two unrounded lines and slot 835 the rated rows, so no quantity is counted
  // twice.
  a(836) = a(826) + a(kRatedTotal);
  a(kForm1040Credit) = a(836);
}

}  // namespace taxsuite::ICOMP33
