// What the owners' Form 8825 pages share: a property's column of the owner's figures from the scratch file,
// the line-15 statement of a property's itemised other expenses, and the statement pages of properties 9
// and up, for a partner or a shareholder.
#pragma once

#include <cstdint>

#include "runtime/Currency.h"
#include "shared/Machine.h"

namespace taxsuite::K1Owner8825 {

// Where a return type keeps the owner's and the property's fields, and how its statements read.
struct OwnerForm {
  int nameField;              // H
  int idField;                // D
  int kindField;              // H, of the property
  int locationField;          // H
  int otherExpensesField;     // D
  int itemisedFlag;           // A: "Y" when the other expenses are itemised
  int firstDescription;       // E, ten item descriptions
  int firstItemAmount;        // D, their amounts
  int otherExpensesFlagSlot;  // set to 1 when a statement page shows other expenses
  const char* nameLabel;
  const char* idLabel;
  const char* kindLabel;
  const char* locationLabel;
  // The owner's share of an item amount.
  rt::Currency (*itemShare)(const Machine& m, rt::Currency amount);
  bool blankLineAfterTotal;
  bool newPageAfterTable;  // the statement page ends its page before the item statements
  bool pointsBeforeKind;   // ". " (" " from 10 on) ahead of the kind on a statement page
  bool trimmedPageId;      // the statement page shows the identifying number without blanks
};
extern const OwnerForm kPartner;
extern const OwnerForm kShareholder;

// A caller's form of the line-15 statement.
struct Line15 {
  bool withTest;  // nothing prints unless the property is itemised and some item amount filled
  const char* adjustmentLabel;
  bool newPageAfter;
};
inline constexpr const char* kAdjustmentLabel = "Adjustment for Rounding/Special Alloc.";
inline constexpr Line15 kOnPage = {
    .withTest = true, .adjustmentLabel = kAdjustmentLabel, .newPageAfter = false};

// Property n (record n of data file 1, open and selected) into column c: its record unpacked, the owner's
// name and number, the kind and location, and when the scratch file exists the owner's figures 1 to 15,
// with "See Attached" and the line-15 statement when the property has other expenses; the figure is kept
// in `otherSlot`.
void FillColumn(Machine& m, const OwnerForm& form, int32_t property, int column, int otherSlot,
                const Line15& statement = kOnPage);

// The lines under page 8's columns from the allocation's slots first to first + 5: rents, expenses, the two
// further items (87 to 90), the rounding line when the net (first + 4) and line 2 (first + 5) differ (91, 92)
// and line 2 (99); a line 2 of 0 takes the first character off FormFieldText 99.
void PageBottom(Machine& m, int firstSlot);

// The line-15 statement of the property in the field arrays, at the owner's share, adjusted to `total`
// (the owner's other-expenses figure).
void PrintLine15Statement(Machine& m, const OwnerForm& form, rt::Currency total, const Line15& statement);

// Statement page j of the properties 4(j - 1) + 9 to 4(j - 1) + 12 (at most `records`), then their line-15
// statements.
void PrintPropertyStatementPage(Machine& m, const OwnerForm& form, int j, int32_t records);

}  // namespace taxsuite::K1Owner8825
