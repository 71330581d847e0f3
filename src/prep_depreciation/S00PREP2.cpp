/*
 * Sets up the S corporation's stage-2 run: constant tables tie form codes to page functions, and
 * Main hands them to RunPrepStage with the program name. The page logic itself is shared; what is
 * particular to this return type is the return kind, the list keys and the field and slot numbers.
 */
#include "prep_depreciation/S00PREP2.h"

#include "prep_depreciation/DepreciationPass.h"
#include "prep_depreciation/Form4562Pages.h"
#include "prep_depreciation/Stage2Pages.h"
#include "prep_stage34/Form4684Page2.h"
#include "shared/PrepStageFrame.h"

namespace taxsuite::S00PREP2 {

namespace {

// Fixed at compile time, so the Form 4562 pages and the depreciation pass can stand in the tables
// without a separate argument for the kind.
constexpr ActivityList::ReturnKind kKind = ActivityList::ReturnKind::kSCorporation;

void Summary(Machine& m) {
  Stage2Pages::Section179Summary(m, "S4562");
}

constexpr PageBlock kSummaryPages[] = {{1, Summary}};
// Form4255 prints one list per key, in this order, after it has filled the form's lines.
constexpr std::string_view k4255Lists[] = {"S4255", "S4255A"};
// The flags come in pairs from firstFlag on, while percentages and dates are listed one by one.
// Column 4 reads flags 74 and 75, slot 423 and date field 62. With bare false the percent sign
// stays in the text.
constexpr Stage2Pages::Form4255Bases k4255 = {.firstFlag = 68,
                                              .percent = {405, 411, 417, 423},
                                              .date = {50, 54, 58, 62},
                                              .bare = false,
                                              .lists = k4255Lists};

void Form4255(Machine& m) {
  Stage2Pages::Form4255(m, k4255);
}
void Form4136(Machine& m) {
  // For the second pair, a blank field 30 beside a filled field 78 shortens text element 18; the
  // reverse case shortens element 19.
  Stage2Pages::Form4136Page2(m, "S41361", "S41362", {{{28, 77}, {30, 78}, {34, 79}}});
}

constexpr Form4684Page2::Bases k4684 = {.casualtyFile = 4,
                                        .identification = 44,
                                        .casualtyDate = 36,
                                        .firstProperty = 18,
                                        .firstAmount = 284,
                                        .firstKind = 104,
                                        .firstLossSlot = 704,
                                        .shortCount = 450,
                                        .longCount = 451,
                                        .firstCharacterTests = true,
                                        .shortGainsAtChannelWidth = true};

// All three page numbers lead to the same instantiation of the sheet, which takes its field
// numbers from k4684 as a template argument.
constexpr PageBlock k4684Pages[] = {{1, Form4684Page2::SheetOf<k4684>},
                                    {2, Form4684Page2::SheetOf<k4684>},
                                    {3, Form4684Page2::SheetOf<k4684>}};
constexpr PageBlock k4255Pages[] = {{1, Form4255}};
constexpr PageBlock k4136Pages[] = {{2, Form4136}};
constexpr PageBlock k4562Pages[] = {{1, Form4562Pages::Page1Of<kKind>}, {2, Form4562Pages::Page2Of<kKind>}};
constexpr PageBlock kDepreciationPages[] = {{kEveryPage, DepreciationPass::RunOf<kKind>}};

// The form codes in the order the program tests them; the page blocks come with each form.
constexpr FormBranch kForms[] = {{"6842", k4684Pages}, {"4255", k4255Pages},
                                 {"4136", k4136Pages}, {"4562A", kSummaryPages},
                                 {"4562", k4562Pages}, {"DEPRE", kDepreciationPages}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"S00PREP2", "NATFORMS.Exe", kForms});
}

}  // namespace taxsuite::S00PREP2
