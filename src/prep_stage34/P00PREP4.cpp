#include "prep_stage34/P00PREP4.h"

#include "shared/PrepStageFrame.h"

namespace taxsuite::P00PREP4 {

namespace {

// The form codes in the order the program tests them; the page blocks come with each form.
constexpr FormBranch kForms[] = {{"8586", {}}, {"8825A", {}}, {"90221", {}}, {"8822", {}},
                                 {"8800", {}}, {"8825B", {}}, {"8271", {}},  {"8736", {}}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"P00PREP4", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::P00PREP4
