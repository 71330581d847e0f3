/*
 * Binds shared page routines to this stage's base numbers and statement keys, and hands them to
 * RunPrepStage as a table of form codes. The constants are template arguments, so each page
 * routine is instantiated at compile time with its own set. A form takes three linked pieces: its
 * bases, its one-entry page table and its row in kForms.
 */
#include "prep_stage34/P00PREP3.h"

#include "prep_stage34/CreditPages.h"
#include "prep_stage34/Form4797Pages.h"
#include "prep_stage34/Form6252Page.h"
#include "shared/PrepStageFrame.h"

namespace taxsuite::P00PREP3 {

namespace {

constexpr CreditPages::Form6765Bases k6765 = {.amount = 326, .election = 86};
constexpr CreditPages::Form5884Bases k5884 = {.marker = 0, .statementKey = "P5884"};
constexpr Form6252Page::StatementKey k6252Keys[] = {{"P6252", 3}};
constexpr Form6252Page::Bases k6252 = {.l = 288,
                                       .related = 99,
                                       .security = 102,
                                       .disposed = 103,
                                       .exception = 104,
                                       .percentage = 155,
                                       .paymentsThisYear = 422,
                                       .paymentsPriorYears = 423,
                                       .identifyingNumber = 2,
                                       .statements = k6252Keys};
// Designated initializers must follow the member order of the struct, and a member left out would
// take its default value.
constexpr Form4797Pages::PageOneBases k4797 = {.b = 218,
                                               .installmentGain = 311,
                                               .enteredA = 298,
                                               .enteredB = 306,
                                               .testsCasualtyGain = false,
                                               .statementKey = ""};
// Both keys go to the recapture sheet through kRecapture; S00PREP3 passes that sheet one key and
// gives its other 4797 key to page one.
constexpr std::string_view k4797Keys[] = {"P47971", "P47972"};
constexpr Form4797Pages::RecaptureBases kRecapture = {
    .r = 248, .partFour = 307, .section291 = false, .statementKeys = k4797Keys};

constexpr PageBlock k6765Pages[] = {{1, CreditPages::Form6765Page<k6765>}};
constexpr PageBlock k6252Pages[] = {{1, Form6252Page::PageOf<k6252>}};
constexpr PageBlock k5884Pages[] = {{1, CreditPages::Form5884Page<k5884>}};
// The two 4797 sheets have separate form codes, so each is block 1 of its own table, not blocks 1
// and 2 of one form.
constexpr PageBlock k4797APages[] = {{1, Form4797Pages::PageOneOf<k4797>}};
constexpr PageBlock k4797BPages[] = {{1, Form4797Pages::RecaptureSheetOf<kRecapture>}};

// The form codes in the order the program tests them.
constexpr FormBranch kForms[] = {{"6765", k6765Pages},
                                 {"6252", k6252Pages},
                                 {"5884", k5884Pages},
                                 {"4797A", k4797APages},
                                 {"4797B", k4797BPages}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"P00PREP3", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::P00PREP3
