// Form 6252 in the stage-3 programs: the page of one installment sale (FormInstance; its record is in the
// field arrays), with its check boxes, the lines of the sale's computation and its itemised statements.
#pragma once

#include <span>
#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::Form6252Page {

struct StatementKey {
  std::string_view key;
  int slot;  // the list slot: the entries of the current sale only
};

struct Bases {
  int l;                                       // the sale's lines in AmountsArray
  int related, security, disposed, exception;  // the answers A to D, class A
  int percentage;                              // the entered gross profit percentage, class C
  int paymentsThisYear, paymentsPriorYears;    // class D
  int identifyingNumber;                       // class D; 0: the page shows none
  std::span<const StatementKey> statements;
};

// Form code "6252", page 1.
void Page(Machine& m, const Bases& bases);

// The page block of a program's bases.
template <const Bases& kBases>
void PageOf(Machine& m) {
  Page(m, kBases);
}

}  // namespace taxsuite::Form6252Page
