// Reads of a text file whose end, reached too early, names the file and what was being read.
#pragma once

#include <string>
#include <string_view>

#include "runtime/Errors.h"

namespace taxsuite::rt {

// Runs the read; the file's end before the item (error 62) comes back naming the file and the item.
template <typename Read>
auto ReadNaming(std::string_view file, std::string_view item, Read&& read) {
  try {
    return read();
  } catch (const RuntimeError& e) {
    if (e.Number() == kErrInputPastEnd) {
      Raise(kErrInputPastEnd, std::string(file) + ": ends before " + std::string(item));
    }
    throw;
  }
}

}  // namespace taxsuite::rt
