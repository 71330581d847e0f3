// Field access by class letter: a field of the return named at run time by its class and number.
#pragma once

#include <string>
#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::INPUT4 {

// The whole element `index` of the class array chosen by the first character of `cls` ("A".."H"), trailing
// blanks included; "ERROR" for any other first character, and for an empty class.
std::string GetField(Machine& m, std::string_view cls, int index);

// Assigns the value to element `index` of the class array, padded with blanks or cut to the class width.
// Here the class must be "A".."H" as a whole; any other class changes nothing.
void SetField(Machine& m, std::string_view cls, int index, std::string_view value);

}  // namespace taxsuite::INPUT4
