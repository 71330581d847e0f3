// What the three Form 8271 pages of the K-1 form sets share: the return's tax-shelter entries (30 H fields
// with their two D companions each), ten to a page, printed only when Form 8271 is ticked in the forms list.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::K1Form8271Page {

// Where a return type keeps its entries and how its pages are labelled.
struct EntryFields {
  int printChoice;     // FormPrintFlags entry; "S" = not printed
  int firstEntry;      // H field of entry field 0
  int firstCompanion;  // D field of the first companion of entry field 0; field i has two from here + 2i
  const char* labelPrefix;
};
inline constexpr EntryFields kPartnership = {
    .printChoice = 176, .firstEntry = 100, .firstCompanion = 580, .labelPrefix = "#"};
inline constexpr EntryFields kShareholder = {
    .printChoice = 199, .firstEntry = 107, .firstCompanion = 567, .labelPrefix = "Shareholder #"};

// Places entries first to first + 9 (entries numbered in field order, blank fields passed over) into
// FormLines 4 to 33, three elements each, and the owner label into 34. The page is skipped with the print
// choice "S" (nothing written), without a ticked Form 8271, or with fewer than `minimum` entries.
void FillPage(Machine& m, int first, int minimum, const EntryFields& fields = kPartnership);

}  // namespace taxsuite::K1Form8271Page
