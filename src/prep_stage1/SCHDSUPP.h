// The Schedule D statement: the capital sales of one term printed as a supporting statement when the term
// has more sales than its form has rows; and the view of a capital sale that the Schedule D pages share.
#pragma once

#include <string>

#include "runtime/Currency.h"
#include "shared/ItemList.h"
#include "shared/Machine.h"

namespace taxsuite::SCHDSUPP {

// The itemised list of the capital sales.
constexpr int kCapitalSalesList = 53;

// CapitalSaleItem: the first 68 bytes of a list-53 record.
struct CapitalSale {
  explicit CapitalSale(const ItemList::ItemRecord& r);
  std::string description;             // 20 characters
  std::string dateAcquired, dateSold;  // MMDDYY
  std::string price, basis;            // 7 characters each, as entered
  char term;                           // "S", "L", or decided by the dates

  // "S" short, "L" long; otherwise short when a date begins with a blank, else long after more than 365
  // days.
  bool IsLongTerm() const;
  // Sales price less basis, each the value of its text.
  rt::Currency Gain() const;
};

// Prints the sales of the term (false short, true long) on channel 1 under the title, with their total;
// nothing but the open and close of the channel when the term has no sale or the list file is missing.
void PrintScheduleDStatement(Machine& m, const std::string& title, bool longTerm);

}  // namespace taxsuite::SCHDSUPP
