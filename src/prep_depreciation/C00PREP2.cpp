#include "prep_depreciation/C00PREP2.h"

#include "shared/PrepStageFrame.h"

namespace taxsuite::C00PREP2 {

namespace {

// The form codes in the order the program tests them; the page blocks come with each form.
constexpr FormBranch kForms[] = {{"3800", {}}, {"4626", {}}, {"4136", {}}, {"626W", {}},
                                 {"4255", {}}, {"4562", {}}, {"DEPRE", {}}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"C00PREP2", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::C00PREP2
