/*
 * Supplies RunPrepStage with the same five form codes and page routines as P00PREP3, but with this
 * stage's own base numbers and statement keys. Each set is a template argument, so the two stages
 * share the page logic and differ in data. The rows of kForms differ in order too: 6252 stands
 * ahead of 6765 here.
 */
#include "prep_stage34/S00PREP3.h"

#include "prep_stage34/CreditPages.h"
#include "prep_stage34/Form4797Pages.h"
#include "prep_stage34/Form6252Page.h"
#include "shared/PrepStageFrame.h"

namespace taxsuite::S00PREP3 {

namespace {

constexpr CreditPages::Form6765Bases k6765 = {.amount = 574, .election = 56};
constexpr CreditPages::Form5884Bases k5884 = {.marker = 0, .statementKey = "S5884"};
constexpr Form6252Page::StatementKey k6252Keys[] = {{"S6252", 3}};
// No single offset leads from the P00PREP3 set to this one: related goes from 99 to 84, 15 lower,
// percentage from 155 to 129, 26 lower, and l from 288 to 536, 248 higher. A new member needs its
// own number looked up for each stage.
constexpr Form6252Page::Bases k6252 = {.l = 536,
                                       .related = 84,
                                       .security = 87,
                                       .disposed = 88,
                                       .exception = 89,
                                       .percentage = 129,
                                       .paymentsThisYear = 359,
                                       .paymentsPriorYears = 360,
                                       .identifyingNumber = 0,
                                       .statements = k6252Keys};
// Page one runs here with testsCasualtyGain on and a statement key of its own, S47971; P00PREP3
// turns that flag off, so a change to the shared routine has to hold for both settings.
constexpr Form4797Pages::PageOneBases k4797 = {.b = 477,
                                               .installmentGain = 559,
                                               .enteredA = 429,
                                               .enteredB = 437,
                                               .testsCasualtyGain = true,
                                               .statementKey = "S47971"};
constexpr std::string_view k4797Keys[] = {"S47972"};
constexpr Form4797Pages::RecaptureBases kRecapture = {
    .r = 502, .partFour = 438, .section291 = false, .statementKeys = k4797Keys};

constexpr PageBlock k6765Pages[] = {{1, CreditPages::Form6765Page<k6765>}};
constexpr PageBlock k6252Pages[] = {{1, Form6252Page::PageOf<k6252>}};
constexpr PageBlock k5884Pages[] = {{1, CreditPages::Form5884Page<k5884>}};
constexpr PageBlock k4797APages[] = {{1, Form4797Pages::PageOneOf<k4797>}};
constexpr PageBlock k4797BPages[] = {{1, Form4797Pages::RecaptureSheetOf<kRecapture>}};

// The form codes in the order the program tests them.
constexpr FormBranch kForms[] = {{"6252", k6252Pages},
                                 {"6765", k6765Pages},
                                 {"5884", k5884Pages},
                                 {"4797A", k4797APages},
                                 {"4797B", k4797BPages}};

}  // namespace

// A page table does nothing until a row of kForms names it, since kForms is what the runner
// receives.
void Main(Machine& m) {
  RunPrepStage(m, {"S00PREP3", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::S00PREP3
