#include "prep_stage34/C00PREP4.h"

#include "prep_stage34/Form8586Page.h"
#include "prep_stage34/Form90221Page.h"
#include "shared/PrepStageFrame.h"

namespace taxsuite::C00PREP4 {

namespace {

constexpr Form8586Page::Bases k8586 = {510, 515, 159, 160, 233, 525, 514, 231, true, "C8586", "C8586B"};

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

// The form codes in the order the program tests them; the page blocks of the others come with each form.
constexpr FormBranch kForms[] = {{"8586", k8586Pages}, {"90221", k90221Pages}, {"20X", {}},   {"8822", {}},
                                 {"WSD6B", {}},        {"WSD6A", {}},          {"WSD5B", {}}, {"WSD5A", {}},
                                 {"7004", {}},         {"6765", {}},           {"8827", {}}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"C00PREP4", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::C00PREP4
