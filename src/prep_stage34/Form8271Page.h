// Form 8271 (tax shelter registration numbers): the shelters entered for the return, ten to a copy, each
// with its two numbers. The stage-4 programs fill the copy that FormInstance names; the K-1 form set places
// the same entries on its own pages.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::Form8271Page {

struct Bases {
  int names;    // class H: the first of the 30 shelter names
  int numbers;  // class D: name slot k has its numbers in numbers + 2k and numbers + 2k + 1
};

constexpr int kSlots = 30;
constexpr int kPerCopy = 10;

// The number of name slots that do not begin with a blank.
int Entries(const Machine& m, const Bases& bases);

// Entries first to first + 9 (numbered in slot order, blank names passed over) into FormLines 4 to 33,
// three elements each: the name as stored and its two numbers; the lines after the last entry keep theirs.
void PlaceEntries(Machine& m, const Bases& bases, int first);

// Form code "8271", page 1: copy 1, 2 or 3 of FormInstance; any other copy fills nothing.
void Page(Machine& m, const Bases& bases);

template <const Bases& kBases>
void PageOf(Machine& m) {
  Page(m, kBases);
}

}  // namespace taxsuite::Form8271Page
