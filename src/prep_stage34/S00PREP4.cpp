/*
 * Sets up seven form codes for RunPrepStage, each tied to a page routine that is instantiated with
 * the base numbers and keys held here. Six of the codes also appear in P00PREP4 and use the same
 * templates with other numbers; 7004 is particular to this stage. Main passes the finished table
 * on and does no form work itself, so an edit to a shared page routine affects both stages, while
 * an edit to a set here stays within this one.
 */
#include "prep_stage34/S00PREP4.h"

#include "prep_stage34/ExtensionPages.h"
#include "prep_stage34/Form8271Page.h"
#include "prep_stage34/Form8586Page.h"
#include "prep_stage34/Form8822Page.h"
#include "prep_stage34/Form8825Pages.h"
#include "prep_stage34/Form90221Page.h"
#include "shared/PrepStageFrame.h"

namespace taxsuite::S00PREP4 {

namespace {

// These numbers do not follow the order of the P00PREP4 set: onForm lies below further here, 541
// and 546, but above it there, 558 and 538. Neither set can be made from the other by adding a
// constant.
constexpr Form8586Page::Bases k8586 = {.onForm = 541,
                                       .further = 546,
                                       .binAnswer = 134,
                                       .lineFiveAnswer = 135,
                                       .amounts = 337,
                                       .eins = 556,
                                       .lineFiveEin = 556,
                                       .lineFiveAmount = 0,
                                       .corporation = false,
                                       .key = "S8586",
                                       .secondKey = "S8586B"};
// Part of this set is the P00PREP4 set less 16: lines goes from 427 to 411, expenses from 428 to
// 412, line15 from 439 to 423 and identification from 442 to 426. The rest breaks the pattern, as
// line14 goes from 466 to 462, so each number has to be checked by itself.
constexpr Form8825Pages::Bases k8825 = {.description = 57,
                                        .lines = 411,
                                        .line14 = 462,
                                        .line15 = 423,
                                        .expenses = 412,
                                        .otherDescriptions = 36,
                                        .otherAmounts = 463,
                                        .statementAnswer = 92,
                                        .identification = 426,
                                        .totalSlot = 593,
                                        .fieldTextSlot = 596,
                                        .pageBLength = 57,
                                        .propertyKey = "S88251",
                                        .pageKey = "S88252"};
// The steps match those in P00PREP4 from other starting numbers: cities 90, 92, 94, states 57, 58,
// 59 and zips 520, 522, 524, with secondStreet at 91 between the first two cities.
constexpr Form8822Page::Bases k8822 = {.answers = {116, 117, 118},
                                       .first = {.city = 90, .state = 57, .zip = 520},
                                       .secondStreet = 91,
                                       .second = {.city = 92, .state = 58, .zip = 522},
                                       .third = {.city = 94, .state = 59, .zip = 524}};
// The reasons are listed one by one because they are not consecutive: 2, 3 and then 94. The
// members filerLine and filerYesLine are both 18 here but stay separate, so each can be changed
// without the other.
constexpr ExtensionPages::Form7004Bases k7004 = {.dueAnswer = 90,
                                                 .dueDate = 131,
                                                 .reasons = {2, 3, 94},
                                                 .filerAnswer = 0,
                                                 .filerLine = 18,
                                                 .filerYesLine = 18,
                                                 .firstId = 403,
                                                 .key = "S7004"};
constexpr Form8271Page::Bases k8271 = {.names = 107, .numbers = 567};

// In the co-owner rows the first column rises by three, 137, 140, 143, but the pairs beside it are
// 97 and 98, 336 and 347, 348 and 349. The middle pair is not consecutive, so a row cannot be
// worked out from its first number.
constexpr Form90221Page::Bases k90221 = {.accountFile = 5,
                                         .kind = 81,
                                         .coOwnerAnswer = 82,
                                         .coOwners = {{{137, 97, 98}, {140, 336, 347}, {143, 348, 349}}},
                                         .accountNumber = 46,
                                         .holderName = 76,
                                         .holderSsn = 95,
                                         .holderEin = 96,
                                         .holderAddress = 77,
                                         .thirdKindTexts = 47,
                                         .thirdKindType = 83,
                                         .otherTypeText = 47,
                                         .valueClass = 95,
                                         .boxAnswers = 79,
                                         .noInterestAnswer = 78,
                                         .filerBox = 7,
                                         .corporation = false};

constexpr PageBlock k8586Pages[] = {{1, Form8586Page::PageOf<k8586>}};
constexpr PageBlock k90221Pages[] = {{1, Form90221Page::PageOf<k90221>}};
// The bool argument is what separates the two 8825 sheets: both instantiations share k8825, and
// each has its own form code and its own block 1.
constexpr PageBlock k8825APages[] = {{1, Form8825Pages::PageOf<k8825, false>}};
constexpr PageBlock k8825BPages[] = {{1, Form8825Pages::PageOf<k8825, true>}};
constexpr PageBlock k8822Pages[] = {{1, Form8822Page::PageOf<k8822>}};
constexpr PageBlock k7004Pages[] = {{1, ExtensionPages::Form7004Of<k7004>}};
constexpr PageBlock k8271Pages[] = {{1, Form8271Page::PageOf<k8271>}};

// The form codes in the order the program tests them; the page blocks of the others come with each form.
constexpr FormBranch kForms[] = {{"8586", k8586Pages},   {"8825B", k8825BPages}, {"8825A", k8825APages},
                                 {"90221", k90221Pages}, {"8822", k8822Pages},   {"7004", k7004Pages},
                                 {"8271", k8271Pages}};

}  // namespace

// The name given here is this stage's own, while NATFORMS.exe is the same in the four stage
// programs that call RunPrepStage. The 8825B row comes before 8825A in this table, the reverse of
// P00PREP4.
void Main(Machine& m) {
  RunPrepStage(m, {"S00PREP4", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::S00PREP4
