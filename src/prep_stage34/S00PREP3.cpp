#include "prep_stage34/S00PREP3.h"

#include "shared/PrepStageFrame.h"

namespace taxsuite::S00PREP3 {

namespace {

// The form codes in the order the program tests them; the page blocks come with each form.
constexpr FormBranch kForms[] = {{"6252", {}}, {"6765", {}}, {"5884", {}}, {"4797A", {}}, {"4797B", {}}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"S00PREP3", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::S00PREP3
