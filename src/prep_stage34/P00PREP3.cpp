#include "prep_stage34/P00PREP3.h"

#include "shared/PrepStageFrame.h"

namespace taxsuite::P00PREP3 {

namespace {

// The form codes in the order the program tests them; the page blocks come with each form.
constexpr FormBranch kForms[] = {{"6765", {}}, {"6252", {}}, {"5884", {}}, {"4797A", {}}, {"4797B", {}}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"P00PREP3", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::P00PREP3
