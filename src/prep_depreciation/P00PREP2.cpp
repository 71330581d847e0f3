#include "prep_depreciation/P00PREP2.h"

#include "prep_depreciation/DepreciationPass.h"
#include "prep_depreciation/Form4562Pages.h"
#include "prep_depreciation/Stage2Pages.h"
#include "shared/PrepStageFrame.h"

namespace taxsuite::P00PREP2 {

namespace {

constexpr ActivityList::ReturnKind kKind = ActivityList::ReturnKind::kPartnership;

void Summary(Machine& m) {
  Stage2Pages::Section179Summary(m, "P4562");
}

constexpr PageBlock kSummaryPages[] = {{1, Summary}};
constexpr PageBlock k4562Pages[] = {{1, Form4562Pages::Page1Of<kKind>}, {2, Form4562Pages::Page2Of<kKind>}};
constexpr PageBlock kDepreciationPages[] = {{kEveryPage, DepreciationPass::RunOf<kKind>}};

// The form codes in the order the program tests them; the page blocks come with each form.
constexpr FormBranch kForms[] = {{"6842", {}}, {"4136", {}},         {"4562A", kSummaryPages},
                                 {"4255", {}}, {"4562", k4562Pages}, {"DEPRE", kDepreciationPages}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"P00PREP2", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::P00PREP2
