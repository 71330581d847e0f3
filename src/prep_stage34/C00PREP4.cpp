/*
 * Sets up a preparation stage from two kinds of page functions: templates that take the
 * corporation's field and slot numbers as a constant record, and plain functions that carry their
 * numbers themselves. The page blocks give a form's page numbers their functions, kForms lists the
 * blocks by form code, and Main passes the table to RunPrepStage. A changed number in a record
 * therefore alters the page without any change to the page code.
 */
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

constexpr Form8586Page::Bases k8586 = {.onForm = 510,
                                       .further = 515,
                                       .binAnswer = 159,
                                       .lineFiveAnswer = 160,
                                       .amounts = 233,
                                       .eins = 525,
                                       .lineFiveEin = 514,
                                       .lineFiveAmount = 231,
                                       .corporation = true,
                                       .key = "C8586",
                                       .secondKey = "C8586B"};
// The three places have their own city, state and zip numbers, and these do not run on evenly: the
// cities are 31, 33 and 35, the zips 489, 491 and 493, but the states 61, 62 and 63. Only the
// second place has its street number set here.
constexpr Form8822Page::Bases k8822 = {.answers = {141, 142, 143},
                                       .first = {.city = 31, .state = 61, .zip = 489},
                                       .secondStreet = 32,
                                       .second = {.city = 33, .state = 62, .zip = 491},
                                       .third = {.city = 35, .state = 63, .zip = 493}};
constexpr ExtensionPages::Form7004Bases k7004 = {.dueAnswer = 99,
                                                 .dueDate = 181,
                                                 .reasons = {4, 5, 1},
                                                 .filerAnswer = 54,
                                                 .filerLine = 5,
                                                 .filerYesLine = 10,
                                                 .firstId = 0,
                                                 .key = "C7004"};
// Both pages of Form 6765 are built from this one record, so a change made for the second page
// also reaches the first.
constexpr CreditPages::Form6765Bases k6765 = {
    .amount = 739, .election = 139, .detail = 748, .pageTwo = 737, .statementKey = "C6765"};

// The three co-owner rows step by 3 in their first number (61, 64, 67) and by 2 in the other two
// (246 and 247, then 248 and 249, then 250 and 251). Equal numbers under different names, such as
// 58 for kind and holderName, are separate settings, and changing one leaves the other.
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
// Page 2 is a function of its own here, unlike a sheet that repeats under several page numbers.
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
