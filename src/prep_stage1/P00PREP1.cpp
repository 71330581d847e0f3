#include "prep_stage1/P00PREP1.h"

#include "shared/PrepStageFrame.h"

namespace taxsuite::P00PREP1 {

namespace {

// The form codes in the order the program tests them; the page blocks come with each form.
// "WSD2" is recognised and prepares nothing.
constexpr FormBranch kForms[] = {{"2848", {}}, {"1065", {}}, {"SCHF", {}}, {"WSD2", {}},
                                 {"CVR", {}},  {"3468", {}}, {"65D", {}}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"P00PREP1", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::P00PREP1
