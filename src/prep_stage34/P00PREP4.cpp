/*
 * Sets up eight form codes for RunPrepStage by pairing each with a page routine. Six of them run
 * templates instantiated with the base numbers and keys held here, while 8800 and 8736 name
 * routines that take no constants from this stage. Control goes from Main into RunPrepStage with
 * kForms, whose rows lead through the page tables to the routines. The work on the pages
 * themselves lies in those routines, so a change here alters which numbers a page is built with,
 * not how it is built.
 */
#include "prep_stage34/P00PREP4.h"

#include "prep_stage34/ExtensionPages.h"
#include "prep_stage34/Form8271Page.h"
#include "prep_stage34/Form8586Page.h"
#include "prep_stage34/Form8822Page.h"
#include "prep_stage34/Form8825Pages.h"
#include "prep_stage34/Form90221Page.h"
#include "shared/PrepStageFrame.h"

namespace taxsuite::P00PREP4 {

namespace {

// The members eins and lineFiveEin are separate although both are 548, so moving one leaves the
// other where it is.
constexpr Form8586Page::Bases k8586 = {.onForm = 558,
                                       .further = 538,
                                       .binAnswer = 142,
                                       .lineFiveAnswer = 143,
                                       .amounts = 569,
                                       .eins = 548,
                                       .lineFiveEin = 548,
                                       .lineFiveAmount = 0,
                                       .corporation = false,
                                       .key = "P8586",
                                       .secondKey = "P8586B"};
// One set serves both 8825 sheets, as PageOf takes it with false for 8825A and with true for
// 8825B. A number changed for one sheet therefore reaches the instantiation of the other as well.
constexpr Form8825Pages::Bases k8825 = {.description = 48,
                                        .lines = 427,
                                        .line14 = 466,
                                        .line15 = 439,
                                        .expenses = 428,
                                        .otherDescriptions = 11,
                                        .otherAmounts = 456,
                                        .statementAnswer = 106,
                                        .identification = 442,
                                        .totalSlot = 330,
                                        .fieldTextSlot = 339,
                                        .pageBLength = 54,
                                        .propertyKey = "P88251",
                                        .pageKey = "P88252"};
// The three places do not advance in step: the cities go 75, 77, 79 and the zips 517, 519, 521, by
// two, but the states go 37, 38, 39, by one. The number 76 between the first two cities belongs to
// secondStreet.
constexpr Form8822Page::Bases k8822 = {.answers = {124, 125, 126},
                                       .first = {.city = 75, .state = 37, .zip = 517},
                                       .secondStreet = 76,
                                       .second = {.city = 77, .state = 38, .zip = 519},
                                       .third = {.city = 79, .state = 39, .zip = 521}};
constexpr Form8271Page::Bases k8271 = {.names = 100, .numbers = 580};

// The co-owner rows are written out because no single step produces them: the first column rises
// by three, 130, 133, 136, while the other two hold 54 and 55, then 279 and 280, then 281 and 300.
constexpr Form90221Page::Bases k90221 = {.accountFile = 5,
                                         .kind = 108,
                                         .coOwnerAnswer = 127,
                                         .coOwners = {{{130, 54, 55}, {133, 279, 280}, {136, 281, 300}}},
                                         .accountNumber = 19,
                                         .holderName = 139,
                                         .holderSsn = 52,
                                         .holderEin = 53,
                                         .holderAddress = 140,
                                         .thirdKindTexts = 20,
                                         .thirdKindType = 91,
                                         .otherTypeText = 3,
                                         .valueClass = 158,
                                         .boxAnswers = 93,
                                         .noInterestAnswer = 25,
                                         .filerBox = 5,
                                         .corporation = false};

constexpr PageBlock k8586Pages[] = {{1, Form8586Page::PageOf<k8586>}};
constexpr PageBlock k90221Pages[] = {{1, Form90221Page::PageOf<k90221>}};
constexpr PageBlock k8825APages[] = {{1, Form8825Pages::PageOf<k8825, false>}};
constexpr PageBlock k8825BPages[] = {{1, Form8825Pages::PageOf<k8825, true>}};
constexpr PageBlock k8822Pages[] = {{1, Form8822Page::PageOf<k8822>}};
// Form8800 is named without a template argument, as is Form8736 below, so there is no base set
// here to adjust for either form.
constexpr PageBlock k8800Pages[] = {{1, ExtensionPages::Form8800}};
constexpr PageBlock k8271Pages[] = {{1, Form8271Page::PageOf<k8271>}};
constexpr PageBlock k8736Pages[] = {{1, ExtensionPages::Form8736}};

// The form codes in the order the program tests them; the page blocks of the others come with each form.
constexpr FormBranch kForms[] = {{"8586", k8586Pages}, {"8825A", k8825APages}, {"90221", k90221Pages},
                                 {"8822", k8822Pages}, {"8800", k8800Pages},   {"8825B", k8825BPages},
                                 {"8271", k8271Pages}, {"8736", k8736Pages}};

}  // namespace

// The rows of kForms keep their order on the way to the runner, and 90221, 8822 and 8800 stand
// between the two 8825 codes, so the sheets of that form are not neighbours in the table.
void Main(Machine& m) {
  RunPrepStage(m, {"P00PREP4", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::P00PREP4
