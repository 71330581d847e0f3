/*
 * Forwards to the shared entry-field helpers, so flags, amounts and slots are read by one set of
 * rules.
 */
#include "calc_business/DetailRecords.h"

#include "shared/EntryFields.h"

namespace taxsuite::DetailRecords {

bool IsYes(const Machine& m, int flagField) {
  return FlagIs(m, flagField, 'Y');
}

rt::Currency ValueOf(std::string_view text) {
  return AmountOf(text);
}

rt::Currency ValueD(const Machine& m, int field) {
  return ValueOf(m.cb.EntryText15(field).View());
}

void ClearSlots(Machine& m, int first, int last) {
  // Qualified because this namespace's own ClearSlots hides the shared one.
  taxsuite::ClearSlots(m.cb.AmountsArray, first, last);
}

}  // namespace taxsuite::DetailRecords
