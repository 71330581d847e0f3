#include "prep_depreciation/S00PREP2.h"

#include "shared/PrepStageFrame.h"

namespace taxsuite::S00PREP2 {

namespace {

// The form codes in the order the program tests them; the page blocks come with each form.
constexpr FormBranch kForms[] = {{"6842", {}},  {"4255", {}}, {"4136", {}},
                                 {"4562A", {}}, {"4562", {}}, {"DEPRE", {}}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"S00PREP2", "NATFORMS.Exe", kForms});
}

}  // namespace taxsuite::S00PREP2
