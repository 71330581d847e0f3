/*
 * Sets up the corporation's second preparation stage as tables and hands them to the shared stage
 * runner. Main passes the form codes with their page blocks, and each block names the routine for
 * a page. The routines are shared ones, fitted to this return either by the kKind template
 * argument or by small local wrappers that add fixed settings.
 */
#include "prep_depreciation/C00PREP2.h"

#include "prep_depreciation/DepreciationPass.h"
#include "prep_depreciation/Form4562Pages.h"
#include "prep_depreciation/Stage2Pages.h"
#include "shared/PrepStageFrame.h"

namespace taxsuite::C00PREP2 {

namespace {

// Passed as a template argument below, so that the page and depreciation routines become plain
// functions for this return type.
constexpr ActivityList::ReturnKind kKind = ActivityList::ReturnKind::kCorporation;

constexpr std::string_view k4255Lists[] = {"C4255"};
constexpr Stage2Pages::Form4255Bases k4255 = {.firstFlag = 46,
                                              .percent = {505, 511, 517, 523},
                                              .date = {64, 68, 72, 76},
                                              .bare = true,
                                              .lists = k4255Lists};

// PageBlock holds a function called with the machine alone, so this wrapper supplies the settings.
void Form4255(Machine& m) {
  Stage2Pages::Form4255(m, k4255);
}
void Form4136(Machine& m) {
  Stage2Pages::Form4136Page2(m, "C41361", "C41362", {{{42, 91}, {44, 92}, {48, 93}}});
}

constexpr PageBlock k4255Pages[] = {{1, Form4255}};
constexpr PageBlock k4136Pages[] = {{2, Form4136}};
constexpr PageBlock k3800Pages[] = {{1, Stage2Pages::Form3800Page1}, {2, Stage2Pages::Form3800Page2}};
constexpr PageBlock k4626Pages[] = {{1, Stage2Pages::Form4626Page1}, {2, Stage2Pages::Form4626Page2}};
constexpr PageBlock k626WPages[] = {{1, Stage2Pages::Form626WPage1}};
constexpr PageBlock k4562Pages[] = {{1, Form4562Pages::Page1Of<kKind>}, {2, Form4562Pages::Page2Of<kKind>}};
// The depreciation pass is entered for kEveryPage instead of under a page number.
constexpr PageBlock kDepreciationPages[] = {{kEveryPage, DepreciationPass::RunOf<kKind>}};

// The form codes in the order the program tests them; the page blocks come with each form.
constexpr FormBranch kForms[] = {{"3800", k3800Pages},         {"4626", k4626Pages}, {"4136", k4136Pages},
                                 {"626W", k626WPages},         {"4255", k4255Pages}, {"4562", k4562Pages},
                                 {"DEPRE", kDepreciationPages}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"C00PREP2", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::C00PREP2
