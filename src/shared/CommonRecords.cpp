/*
 * Raises the run-time's subscript error with text built from the arguments, such as "state 85
 * outside 1 to 84".
 */
#include "shared/CommonRecords.h"

#include <string>

#include "runtime/Errors.h"

namespace taxsuite {

void RaiseFieldIndex(std::string_view noun, int k, int count) {
  rt::Raise(rt::kErrSubscriptOutOfRange,
            std::string(noun) + " " + std::to_string(k) + " outside 1 to " + std::to_string(count));
}

}  // namespace taxsuite
