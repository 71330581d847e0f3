/*
 * Works out the tax on an income by the table method below 100,000 and from the rate schedule
 * directly from there up. ComputeRegularTax first turns the income into a taxable figure t: the
 * income itself, or the midpoint of its table row. A t under 19,000 is taxed at a flat 15 percent;
 * a larger one goes through ScheduleTax with the bracket list chosen by status. The result is
 * rounded half up to whole dollars, and TaxMethod tells the caller which way was used.
 */
#include "calc_individual/CALCTAX.h"

#include <span>

namespace taxsuite::CALCTAX {

namespace {

using rt::Currency;

// Rows must stand in ascending floor order, and each base must equal the previous base plus the
// previous bracket's width times its rate. In schedule X, 3,502.50 + 33,200 * 0.28 = 12,798.50.
struct Bracket {
  int64_t floorCents;  // hundredths, so the 36 percent base of Y-2 (18,309.25) stays exact
  int64_t baseCents;
  double rate;
};

// 1995 rate schedules: floor, tax at the floor, rate over the floor.
constexpr Bracket kScheduleX[] = {
    {.floorCents = 0, .baseCents = 0, .rate = 0.15},
    {.floorCents = 2335000, .baseCents = 350250, .rate = 0.28},
    {.floorCents = 5655000, .baseCents = 1279850, .rate = 0.31},
    {.floorCents = 11795000, .baseCents = 3183250, .rate = 0.36},
    {.floorCents = 25650000, .baseCents = 8171050, .rate = 0.396},
};
constexpr Bracket kScheduleY1[] = {
    {.floorCents = 0, .baseCents = 0, .rate = 0.15},
    {.floorCents = 3900000, .baseCents = 585000, .rate = 0.28},
    {.floorCents = 9425000, .baseCents = 2132000, .rate = 0.31},
    {.floorCents = 14360000, .baseCents = 3661850, .rate = 0.36},
    {.floorCents = 25650000, .baseCents = 7726250, .rate = 0.396},
};
constexpr Bracket kScheduleY2[] = {
    {.floorCents = 0, .baseCents = 0, .rate = 0.15},
    {.floorCents = 1950000, .baseCents = 292500, .rate = 0.28},
    {.floorCents = 4712500, .baseCents = 1066000, .rate = 0.31},
    {.floorCents = 7180000, .baseCents = 1830925, .rate = 0.36},
    {.floorCents = 12825000, .baseCents = 3863125, .rate = 0.396},
};
constexpr Bracket kScheduleZ[] = {
    {.floorCents = 0, .baseCents = 0, .rate = 0.15},
    {.floorCents = 3125000, .baseCents = 468750, .rate = 0.28},
    {.floorCents = 8075000, .baseCents = 1854750, .rate = 0.31},
    {.floorCents = 13080000, .baseCents = 3406300, .rate = 0.36},
    {.floorCents = 25650000, .baseCents = 7931500, .rate = 0.396},
};

Currency FromCents(int64_t cents) {
  return Currency::FromRaw(cents * (Currency::kScale / 100));
}

// Base, product and half rounded together, so a base with 50 cents takes the product's fraction along.
Currency ScheduleTax(std::span<const Bracket> schedule, bool floorReachedTopsZ, Currency t) {
  const Bracket* use = &schedule[0];
  // The last floor reached wins, so the scan runs to the end without a break.
  for (std::size_t i = 1; i < schedule.size(); ++i) {
    Currency floor = FromCents(schedule[i].floorCents);
    // schedule Z's 36 percent bracket starts at its floor, the others just above theirs
    bool reached = (floorReachedTopsZ && i == 3) ? t >= floor : t > floor;
    if (reached) use = &schedule[i];
  }
  return rt::RoundedProduct(FromCents(use->baseCents).ToDouble() +
                            (t - FromCents(use->floorCents)).ToDouble() * use->rate);
}

}  // namespace

void ComputeRegularTax(Machine& m, int16_t status, rt::Currency income, rt::Currency& tax) {
  // Set before any return, so incomes under 25 also report method 1.
  m.cb.TaxMethod = 1;
  Currency t;
  if (income >= Currency::FromInt(100000)) {
    t = income;
  } else if (income >= Currency::FromInt(3000)) {
    // the midpoint of the table row of 50 dollars that holds the income
    int64_t n = rt::ToInt64(rt::RoundHalfUp(income));
    // Integer division drops to the row's start: 30,010 gives 30,000 + 25 = 30,025. Rounding comes
    // first, so 3,049.50 counts as 3,050 and lands in the next row.
    t = Currency::FromInt(n / 50 * 50 + 25);
  } else if (income >= Currency::FromInt(25)) {
    int64_t n = rt::ToInt64(rt::RoundHalfUp(income));
    t = Currency::FromInt(n / 25 * 25) + FromCents(1250);
  } else {
    // Below 5, zero and negative income included, the tax is 0.
    tax = income >= Currency::FromInt(15)  ? Currency::FromInt(3)
          : income >= Currency::FromInt(5) ? Currency::FromInt(2)
                                           : Currency();
    return;
  }

  Currency result;
  // 19,000 lies under the lowest 28 percent floor, 19,500 of Y-2, so status cannot matter here.
  if (t < Currency::FromInt(19000)) {
    result = rt::RoundedProduct(t, 0.15);
  } else {
    std::span<const Bracket> schedule = kScheduleZ;
    int16_t method = 5;
    bool isZ = false;
    if (status == 1) {
      schedule = kScheduleX;
      method = 2;
    } else if (status == 2 || status == 5) {
      schedule = kScheduleY1;
      method = 3;
    } else if (status == 3) {
      schedule = kScheduleY2;
      method = 4;
    } else {
      // Status 4 and any code not tested above take schedule Z.
      isZ = true;
    }
    result = ScheduleTax(schedule, isZ, t);
    // Tests income, not t: 99,999.50 gives a t of 100,025 but still counts as the table.
    if (income >= Currency::FromInt(100000)) m.cb.TaxMethod = method;
  }
  tax = rt::RoundHalfUp(result);
}

}  // namespace taxsuite::CALCTAX
