/*
 * Describes the partnership's stage-2 forms as constant tables and passes them to RunPrepStage.
 * Each form code leads to page blocks, which pair a page number with a function taking only the
 * Machine. The small functions here bind the partnership's list keys and field numbers to page
 * code shared with other return types.
 */
#include "prep_depreciation/P00PREP2.h"

#include "prep_depreciation/DepreciationPass.h"
#include "prep_depreciation/Form4562Pages.h"
#include "prep_depreciation/Stage2Pages.h"
#include "prep_stage34/Form4684Page2.h"
#include "shared/PrepStageFrame.h"

namespace taxsuite::P00PREP2 {

namespace {

// Given as a template argument to the Form 4562 pages and the depreciation pass, which turns them
// into functions of the Machine alone.
constexpr ActivityList::ReturnKind kKind = ActivityList::ReturnKind::kPartnership;

void Summary(Machine& m) {
  Stage2Pages::Section179Summary(m, "P4562");
}

constexpr PageBlock kSummaryPages[] = {{1, Summary}};
constexpr std::string_view k4255Lists[] = {"P4255"};
// Column k of the form uses the k-th entry of each array and the flags firstFlag + 2(k - 1) and
// the next one. Column 3 thus reads flags 82 and 83, percentage slot 152 and date field 84.
constexpr Stage2Pages::Form4255Bases k4255 = {.firstFlag = 78,
                                              .percent = {140, 146, 152, 158},
                                              .date = {76, 80, 84, 88},
                                              .bare = false,
                                              .lists = k4255Lists};

void Form4255(Machine& m) {
  Stage2Pages::Form4255(m, k4255);
}
void Form4136(Machine& m) {
  // The pairs are matched by position with fixed text elements in Form4136Page2, so their order
  // matters: fields 54 and 103 govern elements 13 and 14.
  Stage2Pages::Form4136Page2(m, "P41361", "P41362", {{{54, 103}, {56, 104}, {60, 105}}});
}

constexpr Form4684Page2::Bases k4684 = {.casualtyFile = 4,
                                        .identification = 18,
                                        .casualtyDate = 15,
                                        .firstProperty = 18,
                                        .firstAmount = 228,
                                        .firstKind = 112,
                                        .firstLossSlot = 624,
                                        .shortCount = 186,
                                        .longCount = 187,
                                        .firstCharacterTests = true,
                                        .shortGainsAtChannelWidth = true};

constexpr PageBlock k4684Pages[] = {{1, Form4684Page2::SheetOf<k4684>},
                                    {2, Form4684Page2::SheetOf<k4684>},
                                    {3, Form4684Page2::SheetOf<k4684>}};
constexpr PageBlock k4255Pages[] = {{1, Form4255}};
constexpr PageBlock k4136Pages[] = {{2, Form4136}};
constexpr PageBlock k4562Pages[] = {{1, Form4562Pages::Page1Of<kKind>}, {2, Form4562Pages::Page2Of<kKind>}};
// RunOf goes through all the activities in one call and takes no page number.
constexpr PageBlock kDepreciationPages[] = {{kEveryPage, DepreciationPass::RunOf<kKind>}};

// The form codes in the order the program tests them; the page blocks come with each form.
constexpr FormBranch kForms[] = {{"6842", k4684Pages}, {"4136", k4136Pages}, {"4562A", kSummaryPages},
                                 {"4255", k4255Pages}, {"4562", k4562Pages}, {"DEPRE", kDepreciationPages}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"P00PREP2", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::P00PREP2
