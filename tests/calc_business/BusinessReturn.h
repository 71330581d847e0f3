// A return in the common block for the business helpers' tests: every class array holds blank fields 0 to
// 100, as a loaded return's do.
#pragma once

#include <memory>

#include "shared/Machine.h"

namespace taxsuite::test {

inline std::unique_ptr<Machine> NewBusinessReturn(int16_t filingStatus = 1) {
  auto m = std::make_unique<Machine>();
  SharedCommon& cb = m->cb;
  cb.FilingStatus = filingStatus;
  auto blank = [](auto& classArray) {
    classArray.Dim(0, 100);
    for (auto& field : classArray.Elements()) field = "";
  };
  blank(cb.ReturnFlags);
  blank(cb.EntryText5);
  blank(cb.EntryText7);
  blank(cb.EntryText15);
  blank(cb.EntryText21);
  blank(cb.EntryText25);
  blank(cb.EntryTextG);
  blank(cb.EntryText73);
  return m;
}

}  // namespace taxsuite::test
