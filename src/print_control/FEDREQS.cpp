/*
 * Gives the 1120S return its own table of numbers for the same rules the 1065 return runs through.
 * A print code is tried against the common rules first and goes to PassThroughRules with this
 * table only when they do not settle it.
 */
#include "print_control/FEDREQS.h"

#include "print_control/PassThroughRules.h"

namespace taxsuite::FEDREQS {

namespace {

// Designated initializers must stay in the order in which Numbers declares its members. The slot
// lists hold first and last numbers, so {96, 96} stands for one slot, and the empty Schedule F
// list names none.
const PassThroughRules::Numbers kNumbers = {
    .returnCode = "1120S",
    .selfEmploymentCode = "ENPIT",
    .selfEmploymentFlag = 23,
    .selfEmploymentSlot = 14,
    .k1Code = "20SK1",
    .scheduleDCode = "20SD",
    .scheduleDSlots = {{84, 87}, {102, 105}, {700, 701}, {96, 96}, {101, 101}},
    .scheduleDFields = {197, 200},
    .scheduleFSlots = {},
    .estimatedTaxSlot = 1327,
    .taxBeforeCreditsSlot = 1004,
    .estimatedTaxFlag = 67,
    .form3468Fields = {264, 274},
    .form4136Slot = 383,
    .form4136Flag = 0,
    .form4255Slot = 430,
    .activityReturnType = 'S',
    .kindBPropertyField = 462,
    .kindBReturnField = 0,
    .kindCPropertyField = 0,
    .form4562ASlots = {{661, 662}, {664, 668}, {670, 671}},
    .form4684Slots = {{458, 462}, {472, 476}},
    .form4797ASlots = {{477, 483}, {487, 487}, {489, 493}, {496, 498}},
    .form4797AFields = {429, 437},
    .form4797BSummed = {529, 533},
    .form4797BSingle1 = 527,
    .form4797BSingle2 = 528,
    .form5884Slot = 535,
    .form6765Field = 365,
    .form6765Slot = 583,
    .form7004Flag = 90,
    .form8586Slot = 611,
    .form8800Flag = 0,
    .form8736Flag = 0,
    .foreignAccounts = {.file = 5, .stopFlag1 = 79, .stopFlag2 = 80, .accountField = 46, .kindFlag = 81},
};

}  // namespace

void RequiredFormsS(Machine& m, const std::string& code, int16_t& required) {
  if (RequiredFormsCommon::ApplyCommonRule(m, code, required)) return;
  PassThroughRules::Apply(m, kNumbers, code, required);
}

}  // namespace taxsuite::FEDREQS
