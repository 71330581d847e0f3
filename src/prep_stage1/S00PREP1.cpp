#include "prep_stage1/S00PREP1.h"

#include "shared/PrepStageFrame.h"

namespace taxsuite::S00PREP1 {

namespace {

// The form codes in the order the program tests them; the page blocks come with each form.
// "WSD1" is recognised and prepares nothing.
constexpr FormBranch kForms[] = {{"2848", {}}, {"2220", {}}, {"20S", {}}, {"WSD1", {}},
                                 {"3468", {}}, {"20SD", {}}, {"CVR", {}}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"S00PREP1", "NATFORMS.Exe", kForms});
}

}  // namespace taxsuite::S00PREP1
