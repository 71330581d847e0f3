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

constexpr Form8586Page::Bases k8586 = {558, 538, 142, 143, 569, 548, 548, 0, false, "P8586", "P8586B"};
constexpr Form8825Pages::Bases k8825 = {48,  427, 466, 439, 428, 11,       456,
                                        106, 442, 330, 339, 54,  "P88251", "P88252"};
constexpr Form8822Page::Bases k8822 = {{124, 125, 126}, {75, 37, 517}, 76, {77, 38, 519}, {79, 39, 521}};
constexpr Form8271Page::Bases k8271 = {100, 580};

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
constexpr PageBlock k8800Pages[] = {{1, ExtensionPages::Form8800}};
constexpr PageBlock k8271Pages[] = {{1, Form8271Page::PageOf<k8271>}};
constexpr PageBlock k8736Pages[] = {{1, ExtensionPages::Form8736}};

// The form codes in the order the program tests them; the page blocks of the others come with each form.
constexpr FormBranch kForms[] = {{"8586", k8586Pages}, {"8825A", k8825APages}, {"90221", k90221Pages},
                                 {"8822", k8822Pages}, {"8800", k8800Pages},   {"8825B", k8825BPages},
                                 {"8271", k8271Pages}, {"8736", k8736Pages}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"P00PREP4", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::P00PREP4
