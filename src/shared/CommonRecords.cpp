#include "shared/CommonRecords.h"

#include <string>

#include "runtime/Errors.h"

namespace taxsuite {

std::size_t PrintCtlRecord::WordPos(std::size_t first, int k, int count) {
  if (k < 1 || k > count) {
    rt::Raise(rt::kErrSubscriptOutOfRange,
              "print-control word " + std::to_string(k) + " outside 1 to " + std::to_string(count));
  }
  return first + 2 * static_cast<std::size_t>(k - 1);
}

std::size_t PrintCtlRecord::StatePos(int i) {
  if (i < 1 || i > kStates) {
    rt::Raise(rt::kErrSubscriptOutOfRange,
              "state " + std::to_string(i) + " outside 1 to " + std::to_string(kStates));
  }
  return 29 + 2 * static_cast<std::size_t>(i - 1);
}

}  // namespace taxsuite
