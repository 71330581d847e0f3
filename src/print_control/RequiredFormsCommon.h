// The required-forms rules every return type shares, and the tick test of the forms list.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "shared/Machine.h"

namespace taxsuite::RequiredFormsCommon {

// Runs the shared rule of the code ("Z1", "Z2", "BILLING", "TRANS", "NOTES", "SUPPLE") and answers true,
// or answers false for a code of the type's own rules. A rule whose tests fail leaves `required`.
bool ApplyCommonRule(Machine& m, const std::string& code, int16_t& required);

// Is some entry of TickedForms, form line characters 5 to 11 trimmed, the code and ticked?
bool IsTicked(Machine& m, const std::string& code);

// The tests the type rules are made of. A slot is set when it is not 0, "whole" when its whole-number part
// is not 0; a field of EntryText15 when its first character is not a blank; a flag of ReturnFlags when it
// begins with "Y".
struct SlotRange {
  int16_t first;
  int16_t last;
};
bool SlotSet(Machine& m, int16_t slot, bool whole);
bool AnySlotSet(Machine& m, std::initializer_list<SlotRange> ranges, bool whole);
bool FieldSet(Machine& m, int16_t field);
bool AnyFieldSet(Machine& m, int16_t first, int16_t last);
// The field's text taken as a number is not 0.
bool FieldValueSet(Machine& m, int16_t field);
bool OptionBeginsYes(Machine& m, int16_t option);
// Is there a file under the data-file name of DataFileTable entry k?
bool DataFileExists(Machine& m, int16_t file);
// The whole records of data file k (its length over the record length of its layout); 0 without the file.
int32_t DataFileRecords(Machine& m, int16_t file);
// The value of a field of EntryText15 in property record `record` of data file 1, read through the data-file
// layer; nothing when data file 1 is missing or does not hold that record.
std::optional<double> PropertyFieldValue(Machine& m, int32_t record, int16_t field);
// Says on the message line that a depreciation list record points at no property record, and so is not
// counted.
void FlashMissingProperty(Machine& m, int64_t listRecord, int32_t property);

// Form 4797 page 1 ("4797A"): -1 when any counted slot or field is set, else 0; then -1 when the form line
// is ticked.
void CountRule(Machine& m, std::initializer_list<SlotRange> slots, std::initializer_list<int16_t> fields,
               const std::string& tickCode, int16_t& required);
// Form 4797 page 2 ("4797B"): -1 when the whole-number sum of the summed slots is above 0 or either single
// slot is set (whole); then -1 when the form line is ticked.
void SumRule(Machine& m, SlotRange summed, int16_t single1, int16_t single2, const std::string& tickCode,
             int16_t& required);

// The depreciation list data file's records (record number, activity kind, property record number) in turn
// until the visitor answers false; nothing without the file.
void ScanDepreciationList(Machine& m,
                          const std::function<bool(int64_t record, char kind, int16_t property)>& visit);

// Where a type keeps its foreign accounts: the data file, the two return flags that stop the scan, and the
// option field and flag of each account record.
struct ForeignAccounts {
  int16_t file;
  int16_t stopFlag1;
  int16_t stopFlag2;
  int16_t accountField;  // EntryTextG, the 32-character class
  int16_t kindFlag;      // ReturnFlags, "3" counts
};
// "TDF": raises required by one for every account record with an account and kind "3", then 1 when none
// counted and "TDF" or "TDF-1" is ticked.
void ForeignAccountRule(Machine& m, const ForeignAccounts& accounts, int16_t& required);

}  // namespace taxsuite::RequiredFormsCommon
