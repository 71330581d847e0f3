#include "prep_depreciation/P00PREP2.h"

#include "shared/PrepStageFrame.h"

namespace taxsuite::P00PREP2 {

namespace {

// The form codes in the order the program tests them; the page blocks come with each form.
constexpr FormBranch kForms[] = {{"6842", {}}, {"4136", {}}, {"4562A", {}},
                                 {"4255", {}}, {"4562", {}}, {"DEPRE", {}}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"P00PREP2", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::P00PREP2
