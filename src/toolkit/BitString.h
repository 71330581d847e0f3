// Bit strings of the toolkit: bit j of a string lies in character j \ 8 + 1 under the mask 128 shifted right
// by j MOD 8, so bit 0 is the most significant bit of the first character.
#pragma once

#include <string>
#include <string_view>

namespace taxsuite::kit {

// A bit beyond the end of the string (or a negative one) is not set.
bool BitIsSet(std::string_view bits, int j);
// Sets or clears bit j; a bit beyond the end is error 5 (the string keeps its length).
void SetBit(std::string& bits, int j, bool on);
// The zero string that holds bits 0 to `highest`: highest \ 8 + 1 zero bytes.
std::string ZeroBits(int highest);

}  // namespace taxsuite::kit
