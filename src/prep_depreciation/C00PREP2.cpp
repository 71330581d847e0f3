#include "prep_depreciation/C00PREP2.h"

#include "prep_depreciation/DepreciationPass.h"
#include "prep_depreciation/Form4562Pages.h"
#include "shared/PrepStageFrame.h"

namespace taxsuite::C00PREP2 {

namespace {

constexpr ActivityList::ReturnKind kKind = ActivityList::ReturnKind::kCorporation;

constexpr PageBlock k4562Pages[] = {{1, Form4562Pages::Page1Of<kKind>}, {2, Form4562Pages::Page2Of<kKind>}};
constexpr PageBlock kDepreciationPages[] = {{kEveryPage, DepreciationPass::RunOf<kKind>}};

// The form codes in the order the program tests them; the page blocks come with each form.
constexpr FormBranch kForms[] = {{"3800", {}},
                                 {"4626", {}},
                                 {"4136", {}},
                                 {"626W", {}},
                                 {"4255", {}},
                                 {"4562", k4562Pages},
                                 {"DEPRE", kDepreciationPages}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"C00PREP2", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::C00PREP2
