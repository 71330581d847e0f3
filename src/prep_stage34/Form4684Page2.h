// Form 4684 page 2 (casualties and thefts of business property): one casualty four properties to a sheet on
// pages 1 to 3, and on the first copy's sheet 1 the Part II rows of all casualties, or their statement when
// more casualties than the form's rows hold have property of a holding period. The corporation's stage 3
// and the partnership's and S corporation's stage 2 share it, each with its own field and slot numbers.
#pragma once

#include <cstdint>

#include "shared/Machine.h"

namespace taxsuite::Form4684Page2 {

struct Bases {
  int16_t casualtyFile;           // DataFileTable entry of the casualty records
  int identification;             // class G, the casualty's description
  int casualtyDate;               // class C; the dates acquired of the twelve properties follow
  int firstProperty;              // class F, the twelve property descriptions
  int firstAmount;                // class D, four per property: basis, reimbursement, value before and after
  int firstKind;                  // class A: "B" business property (not read for a corporation)
  int firstLossSlot;              // + FormInstance: the copy's loss total
  int shortCount, longCount;      // casualties with property held a year or less, and more than a year
  bool firstCharacterTests;       // a description or date acquired counts by its first character alone
  bool shortGainsAtChannelWidth;  // the one-year statement's gains end at channel 1's width, not column 74
};

// Form code "6842", pages 1 to 3 (FormPage); other pages are left alone.
void Sheet(Machine& m, const Bases& bases);

template <const Bases& kBases>
void SheetOf(Machine& m) {
  Sheet(m, kBases);
}

}  // namespace taxsuite::Form4684Page2
