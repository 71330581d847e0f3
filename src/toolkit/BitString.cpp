/*
 * Reads, changes and creates strings used as packed bits, eight to a character. Bit 10, for
 * example, lies in the character at index 1 under mask 0x20 (0x80 shifted right by 2).
 */
#include "toolkit/BitString.h"

#include "runtime/Errors.h"

namespace taxsuite::kit {

namespace {
unsigned char Mask(int j) {
  return static_cast<unsigned char>(0x80u >> (j % 8));
}
}  // namespace

bool BitIsSet(std::string_view bits, int j) {
  if (j < 0 || static_cast<std::size_t>(j / 8) >= bits.size()) return false;
  return (static_cast<unsigned char>(bits[static_cast<std::size_t>(j / 8)]) & Mask(j)) != 0;
}

void SetBit(std::string& bits, int j, bool on) {
  if (j < 0 || static_cast<std::size_t>(j / 8) >= bits.size()) {
    rt::Raise(rt::kErrIllegalFunctionCall,
              "bit " + std::to_string(j) + " of a string of " + std::to_string(bits.size()) + " characters");
  }
  auto& c = reinterpret_cast<unsigned char&>(bits[static_cast<std::size_t>(j / 8)]);
  c = static_cast<unsigned char>(on ? (c | Mask(j)) : (c & ~Mask(j)));
}

// A highest bit of 7 needs one byte and 8 needs two; a negative one still gives one byte.
std::string ZeroBits(int highest) {
  return std::string(static_cast<std::size_t>(highest < 0 ? 1 : highest / 8 + 1), '\0');
}

}  // namespace taxsuite::kit
