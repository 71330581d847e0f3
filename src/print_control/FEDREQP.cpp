/*
 * Holds the slot, field and flag numbers of the 1065 return and hands them to the rules that the
 * 1120S return also uses. The decisions themselves are made in RequiredFormsCommon and
 * PassThroughRules, so a changed number belongs in the table here, while a changed rule affects
 * both returns. The table is constant and one call keeps nothing for the next.
 */
#include "print_control/FEDREQP.h"

#include "print_control/PassThroughRules.h"

namespace taxsuite::FEDREQP {

namespace {

// Schedule D: the two terms' totals (84, 85) and counts (340, 341). Schedule F: the farm amounts of its page.
const PassThroughRules::Numbers kNumbers = {
    .returnCode = "1065",
    .selfEmploymentCode = "65SE",
    .selfEmploymentFlag = 38,
    .selfEmploymentSlot = 0,
    .k1Code = "65K1",
    .scheduleDCode = "65D",
    .scheduleDSlots = {{84, 85}, {340, 341}},
    .scheduleDFields = {161, 165},
    .scheduleFSlots = {{89, 91}},
    .estimatedTaxSlot = 0,
    .taxBeforeCreditsSlot = 0,
    .estimatedTaxFlag = 0,
    .form3468Fields = {209, 219},
    .form4136Slot = 0,
    .form4136Flag = 107,
    .form4255Slot = 165,
    .activityReturnType = 'P',
    .kindBPropertyField = 0,
    .kindBReturnField = 223,
    .kindCPropertyField = 466,
    .form4562ASlots = {{343, 344}, {346, 350}, {352, 353}},
    .form4684Slots = {{194, 198}, {208, 212}},
    .form4797ASlots = {{218, 219}, {221, 224}, {228, 228}, {230, 234}, {237, 239}},
    .form4797AFields = {298, 306},
    .form4797BSummed = {275, 279},
    .form4797BSingle1 = 273,
    .form4797BSingle2 = 274,
    .form5884Slot = 285,
    .form6765Field = 314,
    .form6765Slot = 335,
    .form7004Flag = 0,
    .form8586Slot = 637,
    .form8800Flag = 144,
    .form8736Flag = 2,
    .foreignAccounts = {.file = 5, .stopFlag1 = 93, .stopFlag2 = 94, .accountField = 19, .kindFlag = 108},
};

}  // namespace

// The common rules come first, and a true result ends the call, so the table is consulted only for
// codes they leave open.
void RequiredFormsP(Machine& m, const std::string& code, int16_t& required) {
  if (RequiredFormsCommon::ApplyCommonRule(m, code, required)) return;
  PassThroughRules::Apply(m, kNumbers, code, required);
}

}  // namespace taxsuite::FEDREQP
