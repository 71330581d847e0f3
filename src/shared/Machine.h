// What every program and module gets: the common block and the run-time.
#pragma once

#include "runtime/Runtime.h"
#include "shared/SharedCommon.h"

namespace taxsuite {

struct Machine {
  SharedCommon cb;
  rt::Runtime rt;
};

}  // namespace taxsuite
