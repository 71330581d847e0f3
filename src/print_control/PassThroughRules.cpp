/*
 * Decides whether one form code is required for a pass-through return, with the return type's own
 * slots, fields and flags passed in as a table. Apply picks the first branch that matches the code
 * and either tests the data directly or hands over to a helper. The result travels in the caller's
 * required word: -1 for a yes, a count for some codes, and unchanged when no test applies, so the
 * caller has to set its starting value.
 */
#include "print_control/PassThroughRules.h"

#include "shared/DepreciationActivity.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::PassThroughRules {

namespace {

using namespace RequiredFormsCommon;

constexpr int16_t kProperties = 1, kOwners = 2, kInstallmentSales = 3;
constexpr int16_t kSkipWorksheets = 82;  // option: "Y" leaves the worksheets out
constexpr int kSmallTax = 500;

// A slot number of 0 means the flag alone decides. The skip option is looked at only once the rule
// has fired; otherwise the caller's value stands.
void SelfEmployment(Machine& m, const Numbers& n, int16_t& required) {
  if (FlagIs(m, n.selfEmploymentFlag, 'Y') &&
      (n.selfEmploymentSlot == 0 || SlotSet(m, n.selfEmploymentSlot, false))) {
    required = -1;
    if (OptionBeginsYes(m, kSkipWorksheets)) required = 0;
  }
}

// The order matters because each later test overrides the earlier ones. With the slot set and a
// tax of 499 the answer drops to 0, yet a flag beginning with F brings it back to -1; a tax of
// exactly 500 is not below the limit.
void EstimatedTax(Machine& m, const Numbers& n, int16_t& required) {
  if (SlotSet(m, n.estimatedTaxSlot, false)) required = -1;
  if (m.cb.AmountsArray(n.taxBeforeCreditsSlot) < rt::Currency::FromInt(kSmallTax)) required = 0;
  const std::string_view flag = m.cb.ReturnFlags(n.estimatedTaxFlag).View();
  if (flag.starts_with('F')) required = -1;
  if (flag.starts_with('S')) required = 0;
}

// With firstOnly the first entry that counts sets -1 and ends the scan. Otherwise each one adds 1
// to the caller's value: three qualifying entries take 0 to 3.
void Depreciation(Machine& m, const Numbers& n, bool firstOnly, int16_t& required) {
  // A property the list points at that data file 1 does not hold is not counted.
  const auto propertySet = [&](int64_t record, int16_t property, int16_t field) {
    const std::optional<double> value = PropertyFieldValue(m, property, field);
    // The message appears only when the property file exists; without the file the entry is passed
    // over silently.
    if (!value && DataFileExists(m, kProperties)) FlashMissingProperty(m, record, property);
    return value.value_or(0) != 0;
  };
  ScanDepreciationList(m, [&](int64_t record, char kind, int16_t property) {
    bool counts = false;
    if (kind == 'A') {
      counts = DepreciationActivity::TradeOrBusinessQualifies(m.cb, n.activityReturnType);
    } else if (kind == 'B') {
      // With no property field number, kind B tests a field of the return itself, so the entry's
      // property is not looked up.
      counts = n.kindBPropertyField != 0 ? propertySet(record, property, n.kindBPropertyField)
                                         : FieldValueSet(m, n.kindBReturnField);
    } else if (kind == 'C' && n.kindCPropertyField != 0) {
      counts = propertySet(record, property, n.kindCPropertyField);
    }
    // True carries the scan on to the next entry.
    if (!counts) return true;
    if (firstOnly) {
      required = -1;
      return false;
    }
    ++required;
    return true;
  });
}

void ListSchedule(Machine& m, const Numbers& n, int16_t& required) {
  const std::string name = Text::Trim(m.cb.ListDataFileName);
  // The record length is checked before it is used to count records.
  if (name.empty() || !m.rt.Files().Exists(name) || m.cb.ListDataRecordLength < 1) return;
  const int64_t records = m.rt.Files().RecordCountOf(name, m.cb.ListDataRecordLength);
  // A single record is not enough; the list needs at least two, plus a set slot.
  if (records > 1 && AnySlotSet(m, n.form4562ASlots, false)) required = -1;
}

}  // namespace

void Apply(Machine& m, const Numbers& n, const std::string& code, int16_t& required) {
  // Without the empty check, a form the type does not file would match an empty code.
  const auto is = [&](std::string_view c) { return !c.empty() && code == c; };
  const auto need = [&](bool b) {
    // A failed test does not write 0; it leaves the word as it came in.
    if (b) required = -1;
  };
  if (is(n.returnCode)) {
    required = -1;
  } else if (is(n.selfEmploymentCode)) {
    SelfEmployment(m, n, required);
  } else if (is(n.k1Code) || code == "LET") {
    need(DataFileExists(m, kOwners));
  } else if (is(n.scheduleDCode)) {
    need(AnySlotSet(m, n.scheduleDSlots, true) ||
         AnyFieldSet(m, n.scheduleDFields.first, n.scheduleDFields.last));
  } else if (code == "65F" && n.scheduleFSlots.size() != 0) {
    // When the table has no slot ranges, this code matches no branch and the word is left alone.
    // The same goes for 2220, 7004, 8800 and 8736 when their number is 0.
    need(AnySlotSet(m, n.scheduleFSlots, true));
  } else if ((code == "2220" || code == "2220A") && n.estimatedTaxSlot != 0) {
    EstimatedTax(m, n, required);
  } else if (code == "2848" || code == "8271" || code == "8822") {
    need(IsTicked(m, code));
  } else if (code == "3468") {
    need(AnyFieldSet(m, n.form3468Fields.first, n.form3468Fields.last));
  } else if (code == "3468A") {
    need(DataFileExists(m, kOwners) && AnyFieldSet(m, n.form3468Fields.first, n.form3468Fields.last));
  } else if (code == "4136") {
    // The slot takes precedence; the flag is read only for a type that has no slot.
    need(n.form4136Slot != 0 ? SlotSet(m, n.form4136Slot, false) : FlagIs(m, n.form4136Flag, 'Y'));
  } else if (code == "4255") {
    need(SlotSet(m, n.form4255Slot, true));
  } else if (code == "4255A") {
    need(DataFileExists(m, kOwners) && SlotSet(m, n.form4255Slot, true));
  } else if (code == "4562" || code == "DEPR") {
    Depreciation(m, n, code == "DEPR", required);
  } else if (code == "4562A") {
    ListSchedule(m, n, required);
  } else if (code == "4684") {
    need(AnySlotSet(m, n.form4684Slots, false));
  } else if (code == "4797A") {
    CountRule(m, n.form4797ASlots, n.form4797AFields, "4797-1", required);
  } else if (code == "4797B") {
    SumRule(m, n.form4797BSummed, n.form4797BSingle1, n.form4797BSingle2, "4797-2", required);
  } else if (code == "5884") {
    need(SlotSet(m, n.form5884Slot, false));
  } else if (code == "6252") {
    need(DataFileExists(m, kInstallmentSales));
  } else if (code == "6765") {
    need(FieldSet(m, n.form6765Field) || SlotSet(m, n.form6765Slot, true));
  } else if (code == "7004" && n.form7004Flag != 0) {
    need(FlagIs(m, n.form7004Flag, 'Y'));
  } else if (code == "8586") {
    need(SlotSet(m, n.form8586Slot, false));
  } else if (code == "8800" && n.form8800Flag != 0) {
    need(FlagIs(m, n.form8800Flag, 'Y'));
  } else if (code == "8825A") {
    need(DataFileExists(m, kProperties));
  } else if (code == "8825B") {
    // Four properties do not call for this form; the fifth does.
    need(DataFileRecords(m, kProperties) > 4);
  } else if (code == "8736" && n.form8736Flag != 0) {
    need(FlagIs(m, n.form8736Flag, 'Y'));
  } else if (code == "TDF") {
    ForeignAccountRule(m, n.foreignAccounts, required);
  }
}

}  // namespace taxsuite::PassThroughRules
