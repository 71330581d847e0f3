#include "prep_stage34/S00PREP4.h"

#include "shared/PrepStageFrame.h"

namespace taxsuite::S00PREP4 {

namespace {

// The form codes in the order the program tests them; the page blocks come with each form.
constexpr FormBranch kForms[] = {{"8586", {}}, {"8825B", {}}, {"8825A", {}}, {"90221", {}},
                                 {"8822", {}}, {"7004", {}},  {"8271", {}}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"S00PREP4", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::S00PREP4
