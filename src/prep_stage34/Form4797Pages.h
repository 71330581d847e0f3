// Form 4797 in the stage-3 programs: page 1 (Parts I and II, six sales a Part, the sales statement when a
// Part holds more) and the Part III recapture sheets (four properties a sheet, the summary on sheet 1).
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::Form4797Pages {

struct PageOneBases {
  int b;                          // the calculation's Form 4797 block
  int installmentGain;            // the Form 6252 gain posted to Form 4797
  int enteredA, enteredB;         // class D fields tested for an empty page
  bool testsCasualtyGain;         // the empty-page test takes B+2 too
  std::string_view statementKey;  // itemised statements printed with page 1; empty for none
};

struct RecaptureBases {
  int r;                                            // the calculation's Part III block
  int partFour;                                     // the first of the four entered Part IV fields, class D
  bool section291;                                  // recapture input 5 is the section 291 amount
  std::span<const std::string_view> statementKeys;  // printed at the end of every sheet
};

// Form code "4797A", page 1.
void PageOne(Machine& m, const PageOneBases& bases);

// Form code "4797B", page 1: sheet FormInstance.
void RecaptureSheet(Machine& m, const RecaptureBases& bases);

// The page blocks of a program's bases.
template <const PageOneBases& kBases>
void PageOneOf(Machine& m) {
  PageOne(m, kBases);
}
template <const RecaptureBases& kBases>
void RecaptureSheetOf(Machine& m) {
  RecaptureSheet(m, kBases);
}

}  // namespace taxsuite::Form4797Pages
