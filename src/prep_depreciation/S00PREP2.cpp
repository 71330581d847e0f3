#include "prep_depreciation/S00PREP2.h"

#include "prep_depreciation/DepreciationPass.h"
#include "prep_depreciation/Form4562Pages.h"
#include "prep_depreciation/Stage2Pages.h"
#include "shared/PrepStageFrame.h"

namespace taxsuite::S00PREP2 {

namespace {

constexpr ActivityList::ReturnKind kKind = ActivityList::ReturnKind::kSCorporation;

void Summary(Machine& m) {
  Stage2Pages::Section179Summary(m, "S4562");
}

constexpr PageBlock kSummaryPages[] = {{1, Summary}};
constexpr PageBlock k4562Pages[] = {{1, Form4562Pages::Page1Of<kKind>}, {2, Form4562Pages::Page2Of<kKind>}};
constexpr PageBlock kDepreciationPages[] = {{kEveryPage, DepreciationPass::RunOf<kKind>}};

// The form codes in the order the program tests them; the page blocks come with each form.
constexpr FormBranch kForms[] = {{"6842", {}},         {"4255", {}},
                                 {"4136", {}},         {"4562A", kSummaryPages},
                                 {"4562", k4562Pages}, {"DEPRE", kDepreciationPages}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"S00PREP2", "NATFORMS.Exe", kForms});
}

}  // namespace taxsuite::S00PREP2
