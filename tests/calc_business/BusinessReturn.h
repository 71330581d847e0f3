// A return in the common block for the business helpers' tests: every class array holds blank fields 0 to
// 100, as a loaded return's do.
#pragma once

#include <memory>

#include "shared/FieldClasses.h"
#include "shared/Machine.h"

namespace taxsuite::test {

inline std::unique_ptr<Machine> NewBusinessReturn(int16_t filingStatus = 1) {
  auto m = std::make_unique<Machine>();
  SharedCommon& cb = m->cb;
  cb.FilingStatus = filingStatus;
  for (char letter = 'A'; letter <= 'H'; ++letter) {
    FieldClass::Visit(cb, letter, [](auto& classArray) {
      classArray.Dim(0, 100);
      for (auto& field : classArray.Elements()) field = "";
    });
  }
  return m;
}

}  // namespace taxsuite::test
