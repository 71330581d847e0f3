// TD F 90-22.1 (foreign bank and financial accounts) in the stage-4 programs: the filer block of every copy,
// on the first copy the accounts with signature authority and those of a domestic entity (on the form when
// there is one holder, else "See Attached Schedule" and their statement), and one account of the third kind
// per copy.
#pragma once

#include <array>
#include <cstdint>

#include "shared/Machine.h"

namespace taxsuite::Form90221Page {

struct CoOwner {
  int name;      // class H; its two address lines follow
  int ssn, ein;  // class D
};

// Where a return type keeps an account record's fields and its own answers (class A unless named).
struct Bases {
  int16_t accountFile;  // DataFileTable entry of the foreign accounts
  int kind;             // "1", "2" or "3"
  int coOwnerAnswer;
  std::array<CoOwner, 3> coOwners;
  int accountNumber;         // class G
  int holderName;            // class H
  int holderSsn, holderEin;  // class D
  int holderAddress;         // class H, two lines
  int thirdKindTexts;        // class G, five
  int thirdKindType;         // "1", "2" or "3"
  int otherTypeText;         // class E
  int valueClass;            // "1" to "4"
  int boxAnswers;            // two: boxes 21 and 22, either one leaves the third-kind block out
  int noInterestAnswer;
  int filerBox;  // FormLines
  // The corporation's ways: nothing without the data file, every count before the page, its own
  // emptied lines and no empty line to end a statement.
  bool corporation;
};

// Form code "90221", page 1.
void Page(Machine& m, const Bases& bases);

template <const Bases& kBases>
void PageOf(Machine& m) {
  Page(m, kBases);
}

}  // namespace taxsuite::Form90221Page
