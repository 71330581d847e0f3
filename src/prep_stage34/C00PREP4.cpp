#include "prep_stage34/C00PREP4.h"

#include "prep_stage34/ContributionWorksheets.h"
#include "prep_stage34/CreditPages.h"
#include "prep_stage34/ExtensionPages.h"
#include "prep_stage34/Form1120XPages.h"
#include "prep_stage34/Form8586Page.h"
#include "prep_stage34/Form8822Page.h"
#include "prep_stage34/Form90221Page.h"
#include "shared/PrepStageFrame.h"

namespace taxsuite::C00PREP4 {

namespace {

constexpr Form8586Page::Bases k8586 = {510, 515, 159, 160, 233, 525, 514, 231, true, "C8586", "C8586B"};
constexpr Form8822Page::Bases k8822 = {{141, 142, 143}, {31, 61, 489}, 32, {33, 62, 491}, {35, 63, 493}};
constexpr ExtensionPages::Form7004Bases k7004 = {99, 181, {4, 5, 1}, 54, 5, 10, 0, "C7004"};
constexpr CreditPages::Form6765Bases k6765 = {739, 139, 748, 737, "C6765"};

constexpr Form90221Page::Bases k90221 = {.accountFile = 3,
                                         .kind = 58,
                                         .coOwnerAnswer = 59,
                                         .coOwners = {{{61, 246, 247}, {64, 248, 249}, {67, 250, 251}}},
                                         .accountNumber = 15,
                                         .holderName = 58,
                                         .holderSsn = 244,
                                         .holderEin = 245,
                                         .holderAddress = 59,
                                         .thirdKindTexts = 16,
                                         .thirdKindType = 60,
                                         .otherTypeText = 9,
                                         .valueClass = 61,
                                         .boxAnswers = 56,
                                         .noInterestAnswer = 55,
                                         .filerBox = 7,
                                         .corporation = true};

constexpr PageBlock k8586Pages[] = {{1, Form8586Page::PageOf<k8586>}};
constexpr PageBlock k90221Pages[] = {{1, Form90221Page::PageOf<k90221>}};
constexpr PageBlock k1120XPages[] = {{1, Form1120XPages::Page1}, {2, Form1120XPages::Page2}};
constexpr PageBlock k8822Pages[] = {{1, Form8822Page::PageOf<k8822>}};
constexpr PageBlock kWsd6BPages[] = {{1, ContributionWorksheets::Wsd6B}};
constexpr PageBlock kWsd6APages[] = {{1, ContributionWorksheets::Wsd6A}};
constexpr PageBlock kWsd5BPages[] = {{1, ContributionWorksheets::Wsd5B}};
constexpr PageBlock kWsd5APages[] = {{1, ContributionWorksheets::Wsd5A}};
constexpr PageBlock k7004Pages[] = {{1, ExtensionPages::Form7004Of<k7004>}};
constexpr PageBlock k6765Pages[] = {{1, CreditPages::Form6765Page<k6765>},
                                    {2, CreditPages::Form6765SecondPage<k6765>}};
constexpr PageBlock k8827Pages[] = {{1, CreditPages::Form8827}};

// The form codes in the order the program tests them; the page blocks of the others come with each form.
constexpr FormBranch kForms[] = {{"8586", k8586Pages},   {"90221", k90221Pages}, {"20X", k1120XPages},
                                 {"8822", k8822Pages},   {"WSD6B", kWsd6BPages}, {"WSD6A", kWsd6APages},
                                 {"WSD5B", kWsd5BPages}, {"WSD5A", kWsd5APages}, {"7004", k7004Pages},
                                 {"6765", k6765Pages},   {"8827", k8827Pages}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"C00PREP4", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::C00PREP4
