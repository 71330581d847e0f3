// Form 8822 (change of address) in the stage-4 programs: the kind-of-change boxes and the city lines of
// the three addresses, the second falling back to the entity's own address when its street is blank.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::Form8822Page {

// An address's city (class H), state (class B) and ZIP (class D).
struct Address {
  int city, state, zip;
};

struct Bases {
  int answers[3];  // class A: "Y" ticks FormLines 22, 23, 24
  Address first;
  int secondStreet;  // class H: blank takes the entity's address instead of the second one
  Address second, third;
};

// Form code "8822", page 1.
void Page(Machine& m, const Bases& bases);

template <const Bases& kBases>
void PageOf(Machine& m) {
  Page(m, kBases);
}

}  // namespace taxsuite::Form8822Page
