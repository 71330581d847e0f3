/*
 * Ties shared page functions to the corporation's own field and slot numbers and runs them as one
 * preparation stage. The constant records are template arguments of the page functions, so a page
 * is compiled with its numbers fixed. The page blocks pair a page number with such a function,
 * kForms pairs a form code with its blocks, and Main only hands that table to RunPrepStage.
 */
#include "prep_stage34/C00PREP3.h"

#include "prep_stage34/CreditPages.h"
#include "prep_stage34/Form4684Page2.h"
#include "prep_stage34/Form4797Pages.h"
#include "prep_stage34/Form6252Page.h"
#include "shared/PrepStageFrame.h"

namespace taxsuite::C00PREP3 {

namespace {

constexpr CreditPages::Form5884Bases k5884 = {.marker = 909, .statementKey = "C5884"};
// k6252 refers to this array from a constant, so it has to be a constant with static lifetime
// itself and stand before k6252.
constexpr Form6252Page::StatementKey k6252Keys[] = {{"C6252", 2}, {"C6252A", 2}};
constexpr Form6252Page::Bases k6252 = {.l = 701,
                                       .related = 93,
                                       .security = 96,
                                       .disposed = 97,
                                       .exception = 98,
                                       .percentage = 179,
                                       .paymentsThisYear = 368,
                                       .paymentsPriorYears = 369,
                                       .identifyingNumber = 0,
                                       .statements = k6252Keys};
constexpr Form4797Pages::PageOneBases k4797 = {.b = 618,
                                               .installmentGain = 724,
                                               .enteredA = 340,
                                               .enteredB = 355,
                                               .testsCasualtyGain = true,
                                               .statementKey = ""};
// Two keys serve the recapture sheet, while page one takes a single key in its own record.
constexpr std::string_view k4797Keys[] = {"C47971", "C47972"};
constexpr Form4797Pages::RecaptureBases kRecapture = {
    .r = 648, .partFour = 356, .section291 = true, .statementKeys = k4797Keys};

constexpr Form4684Page2::Bases k4684 = {.casualtyFile = 2,
                                        .identification = 13,
                                        .casualtyDate = 50,
                                        .firstProperty = 17,
                                        .firstAmount = 436,
                                        .firstKind = 88,
                                        .firstLossSlot = 151,
                                        .shortCount = 586,
                                        .longCount = 587,
                                        .firstCharacterTests = false,
                                        .shortGainsAtChannelWidth = false};

// The form code "6842" runs the Form 4684 sheet. The three page numbers share one function and one
// set of bases, so what differs between the sheets has to come from the machine's state at run
// time.
constexpr PageBlock k4684Pages[] = {{1, Form4684Page2::SheetOf<k4684>},
                                    {2, Form4684Page2::SheetOf<k4684>},
                                    {3, Form4684Page2::SheetOf<k4684>}};
constexpr PageBlock k6252Pages[] = {{1, Form6252Page::PageOf<k6252>}};
constexpr PageBlock k5884Pages[] = {{1, CreditPages::Form5884Page<k5884>}};
// Form 4797 goes under two form codes, and both blocks are page 1 of their code; a request for
// "4797A" does not bring the recapture sheet with it.
constexpr PageBlock k4797APages[] = {{1, Form4797Pages::PageOneOf<k4797>}};
constexpr PageBlock k4797BPages[] = {{1, Form4797Pages::RecaptureSheetOf<kRecapture>}};

// The form codes in the order the program tests them; its Form 6765 is stage 4's.
constexpr FormBranch kForms[] = {{"6842", k4684Pages},
                                 {"6252", k6252Pages},
                                 {"5884", k5884Pages},
                                 {"4797A", k4797APages},
                                 {"4797B", k4797BPages}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"C00PREP3", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::C00PREP3
