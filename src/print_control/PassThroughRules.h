// The required-forms rules of the two pass-through returns: the S corporation and the partnership test the
// same forms with their own slots, fields and flags.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "print_control/RequiredFormsCommon.h"
#include "shared/Machine.h"

namespace taxsuite::PassThroughRules {

using RequiredFormsCommon::ForeignAccounts;
using RequiredFormsCommon::SlotRange;

struct FieldRange {
  int16_t first;
  int16_t last;
};

// Numbers a type does not have are 0; an empty code is a form the type does not file.
struct Numbers {
  std::string_view returnCode;          // always required
  std::string_view selfEmploymentCode;  // flag set (and the slot, when there is one)
  int16_t selfEmploymentFlag;
  int16_t selfEmploymentSlot;
  std::string_view k1Code;  // with "LET": the owners' data file
  std::string_view scheduleDCode;
  std::initializer_list<SlotRange> scheduleDSlots;  // tested whole
  FieldRange scheduleDFields;
  std::initializer_list<SlotRange> scheduleFSlots;  // "65F", tested whole
  int16_t estimatedTaxSlot;                         // "2220": required when set
  int16_t taxBeforeCreditsSlot;                     // then below 500: not required
  int16_t estimatedTaxFlag;                         // then "F" required, "S" not
  FieldRange form3468Fields;
  int16_t form4136Slot;
  int16_t form4136Flag;
  int16_t form4255Slot;  // whole
  // "4562" and "DEPR" over the depreciation list: kind "A" by the return type's trade-or-business test
  // ('P' or 'S'), kind "B" by a field of the property record or of the return, kind "C" by a field of the
  // property record.
  char activityReturnType;
  int16_t kindBPropertyField;
  int16_t kindBReturnField;
  int16_t kindCPropertyField;
  std::initializer_list<SlotRange> form4562ASlots;
  std::initializer_list<SlotRange> form4684Slots;
  std::initializer_list<SlotRange> form4797ASlots;
  std::initializer_list<int16_t> form4797AFields;
  SlotRange form4797BSummed;
  int16_t form4797BSingle1;
  int16_t form4797BSingle2;
  int16_t form5884Slot;
  int16_t form6765Field;
  int16_t form6765Slot;  // whole
  int16_t form7004Flag;
  int16_t form8586Slot;
  int16_t form8800Flag;
  int16_t form8736Flag;
  ForeignAccounts foreignAccounts;
};

// Runs the rule of the code with the type's numbers; a code without a rule leaves `required`.
void Apply(Machine& m, const Numbers& n, const std::string& code, int16_t& required);

}  // namespace taxsuite::PassThroughRules
