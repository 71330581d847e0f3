// The run-time error number an operation raises, 0 when it raises none.
#pragma once

#include <utility>

#include "runtime/Errors.h"

namespace taxsuite::test {

template <typename F>
int ErrorNumberOf(F&& f) {
  try {
    std::forward<F>(f)();
  } catch (const rt::RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

}  // namespace taxsuite::test
