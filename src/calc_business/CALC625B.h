// Form 6252, installment sale income: the lines of one sale from its detail record, and the posting of
// every sale of the return's installment-sale data file into the gain totals that Form 4797 and the
// capital-gain schedules take.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::CALC625B {

struct Form6252Bases {
  char type;
  int lines;          // G: the sale's lines G+0 to G+20, the totals G+21 to G+26
  int amounts;        // f, class D
  int dates;          // d, class C: acquired, sold, (unused), the entered gross profit percentage
  int flags;          // a, class A
  int16_t dataFile;   // the installment sales
  int adjustment;     // the sales that take part in it add their line 16 less lines 26 and 37
  int cleared;        // cleared with the totals, written by Form 4797
  int relatedPrice;   // class D: the related party's selling price (line 30)
  int contractPrice;  // class D: the contract price of the year of first sale (line 31)
  bool clearsAdjustment;
};

// The sale's lines, G + offset.
namespace Line {
inline constexpr int k7 = 0, k10 = 1, k12 = 2, k13 = 3, k14 = 4, k15 = 5, k16 = 6, k17 = 7, k18 = 8, k19 = 9,
                     k20 = 10, k22 = 11, k24 = 12, k25 = 13, k26 = 14, k32 = 15, k33 = 16, k34 = 17, k35 = 18,
                     k36 = 19, k37 = 20;
}  // namespace Line

// The totals over all sales, G + offset.
namespace Total {
inline constexpr int kShortCapital = 21, kLongCapital = 22, kOrdinary = 23, kSection1231 = 24, kUnused = 25,
                     kRecaptureOrdinary = 26;
}  // namespace Total

// The bases of a return type ("C", "S", "P" or "F"); none for another.
std::optional<Form6252Bases> BasesOf(std::string_view returnType);

// The lines of the sale whose record the class arrays hold, into G+0 to G+20 (cleared first).
void ComputeForm6252(Machine& m);

// Every sale of the installment-sale data file through ComputeForm6252, its taxable part added to the
// totals by its character code; G+0 to G+20 are left at 0.
void PostInstallmentSales(Machine& m);

}  // namespace taxsuite::CALC625B
