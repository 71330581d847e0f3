#include "prep_stage1/C00PREP1.h"

#include "shared/PrepStageFrame.h"

namespace taxsuite::C00PREP1 {

namespace {

// The form codes in the order the program tests them; the page blocks come with each form.
constexpr FormBranch kForms[] = {{"20W", {}},  {"2848", {}}, {"20A", {}},  {"2220", {}},
                                 {"1120", {}}, {"CVR", {}},  {"3468", {}}, {"20D", {}}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"C00PREP1", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::C00PREP1
