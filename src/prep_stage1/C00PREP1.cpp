#include "prep_stage1/C00PREP1.h"

#include "prep_stage1/CoverPage.h"
#include "prep_stage1/ScheduleDPage.h"
#include "shared/PrepStageFrame.h"

namespace taxsuite::C00PREP1 {

namespace {

constexpr ScheduleDPage::Form kScheduleD = {
    {112, 8, 103, 3, 8, ScheduleDPage::kShortTermTitle},
    {113, 7, 106, 55, 60, "Line 7 - Long-Term Capital Gains and Losses"},
    "C15",
};

constexpr PageBlock kCoverPages[] = {{1, CoverPage::PreparePage1}};
constexpr PageBlock kScheduleDPages[] = {{1, ScheduleDPage::Page1<kScheduleD>}};

// The form codes in the order the program tests them.
constexpr FormBranch kForms[] = {{"20W", {}},  {"2848", {}},         {"20A", {}},  {"2220", {}},
                                 {"1120", {}}, {"CVR", kCoverPages}, {"3468", {}}, {"20D", kScheduleDPages}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"C00PREP1", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::C00PREP1
