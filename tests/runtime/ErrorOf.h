// The run-time error number an operation raises, or 0 when it raises none.
#pragma once

#include <functional>

#include "runtime/Errors.h"

namespace taxsuite::rt::test {

inline int ErrorOf(const std::function<void()>& op) {
  try {
    op();
  } catch (const RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace taxsuite::rt::test
