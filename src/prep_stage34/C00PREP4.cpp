#include "prep_stage34/C00PREP4.h"

#include "shared/PrepStageFrame.h"

namespace taxsuite::C00PREP4 {

namespace {

// The form codes in the order the program tests them; the page blocks come with each form.
constexpr FormBranch kForms[] = {{"8586", {}},  {"90221", {}}, {"20X", {}},   {"8822", {}},
                                 {"WSD6B", {}}, {"WSD6A", {}}, {"WSD5B", {}}, {"WSD5A", {}},
                                 {"7004", {}},  {"6765", {}},  {"8827", {}}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"C00PREP4", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::C00PREP4
