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
  int count;
  std::array<Quantity, 4> quantities;
};

const Row kRows[] = {
    {827, 3, {{{564, 0.184}, {565, 0.184}, {566, 0.184}}}},
    {828, 3, {{{567, 0.13}, {568, 0.1424}, {569, 0.1532}}}},
    {829, 4, {{{570, 0.244}, {571, 0.244}, {572, 0.244}, {573, 0.244}}}},
    {830, 4, {{{87, 0.184}, {88, 0.183}, {89, 0.109}, {90, 0.4854}}}},
    {831, 3, {{{91, 0.184}, {92, 0.183}, {1363, 0.14}}}},
    {832, 3, {{{93, 0.219}, {94, 0.218}, {1364, 0.175}}}},
    {833, 3, {{{95, 0.0396}, {96, 0.0298}, {97, 0.0216}}}},
    {834, 3, {{{98, 0.175}, {99, 0.17}, {1365, 0.1875}}}},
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
  a(826) = a(824) + a(825);

  for (const Row& row : kRows) {
    double sum = 0;
    for (int i = 0; i < row.count; ++i)
      sum += QuantityOf(m, row.quantities[i].field) * row.quantities[i].rate;
    a(row.slot) = rt::RoundedProduct(sum);
    a(kRatedTotal) += a(row.slot);
  }

  a(836) = a(826) + a(kRatedTotal);
  a(kForm1040Credit) = a(836);
}

}  // namespace taxsuite::ICOMP33
