/*
 * Turns an owner's allocated rental figures into form lines and into printed statements on channel
 * 5. Both routes work alike: a property's record is unpacked into the field arrays, its scratch
 * record supplies the owner's amounts, and an OwnerForm tells which fields, labels and sharing
 * rule apply. The field arrays hold one property at a time, so each print routine relies on the
 * property read last. Page columns and the table of later properties both hand over to the same
 * line-15 statement, which reconciles separately rounded item shares with the allocated figure.
 */
#include "prep_k1/K1Owner8825.h"

#include <algorithm>
#include <array>
#include <string>

#include "prep_k1/K1Headers.h"
#include "prep_k1/K1Shares.h"
#include "prep_k1/OwnerAllocation.h"
#include "prep_k1/ShareholderShares.h"
#include "runtime/FormatUsing.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/INDASH.h"
#include "shared/INPUT8.h"
#include "shared/PRTMISC0.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::K1Owner8825 {

namespace {

using OwnerAllocation::OwnerAllocationRecord;
using rt::Currency;
using Record = OwnerAllocationRecord;

constexpr int16_t kChannel = 5;

// FormLines of the Form 8825 pages: column c (1 to 4) of each.
constexpr int kOwnerName = 1;
constexpr int kOwnerId = 2;
// Figure 12 of column 4 lands in 10 + 4 + 44 = 58, so depreciation follows directly in 59 to 62,
// the note in 63 and other expenses in 64 to 67.
constexpr int kFigureLines = 10;         // figure k (1 to 12) of column c in 10 + c + 4(k - 1)
constexpr int kDepreciationLines = 58;   // + c
constexpr int kOtherExpensesNote = 63;   // "See Attached"
constexpr int kOtherExpensesLines = 63;  // + c
constexpr int kTotalExpensesLines = 82;  // + c
constexpr int kBottomLines = 87;         // rents, expenses and the two further items, 87 to 90
constexpr int kRoundingTitle = 91;
constexpr int kRoundingAmount = 92;
constexpr int kLine2Line = 99;

// The slots of the allocation from the first the caller names.
constexpr int kBottomSlots = 4;  // rents, expenses and the two further items
constexpr int kNetSlot = 4;
constexpr int kLine2Slot = 5;

// Callers test this before Figures, which has no check of its own that the file is there.
bool ScratchExists(Machine& m) {
  return m.rt.Files().Exists(OwnerAllocation::ScratchFileName(m.cb));
}

// Record n of the scratch file, a value of 0.0001 taken as 0.
OwnerAllocationRecord Figures(Machine& m, int32_t property) {
  OwnerAllocationRecord r = OwnerAllocation::ReadScratchRecord(m, property);
  // A leftover 0.0001 would fail the IsZero tests on other expenses and start a line-15 statement
  // for nothing.
  OwnerAllocation::ClearStrayUnits(r);
  return r;
}

// Replaces the contents of the field arrays, so text wanted from the previous property must be
// taken before this call.
void ReadProperty(Machine& m, int32_t property) {
  INPUT8::ReadRecord(m, property);
  INPUT8::UnpackRecord(m);
}

// A gain goes by the profit percentage and a loss by the loss percentage: at 25 and 40 percent,
// 1,000 gives 250 and -1,000 gives -400. The percentages are taken from the field arrays at each
// call, so the partner's fields must still be in them.
Currency PartnerShare(const Machine& m, Currency amount) {
  return K1Shares::ShareBySign(amount, K1Shares::PartnerFractions(m));
}

// One ownership fraction serves gains and losses alike, unlike the partner's rule; a zero amount
// returns before the fraction is worked out.
Currency ShareholderShare(const Machine& m, Currency amount) {
  if (amount.IsZero()) return {};
  return rt::RoundedProduct(amount.ToDouble() * ShareholderShares::OwnershipFraction(m));
}

// Only trailing blanks go; callers that centre or join the text trim the front themselves.
std::string H(const Machine& m, int field) {
  return Text::RTrim(m.cb.EntryText73(field).View());
}

// Leaves the channel open with a fresh schedule header on the page. If the channel already holds
// lines, the current page is first closed with the continued footer, so each statement begins on
// its own page. The caller closes the channel.
void StartStatement(Machine& m) {
  m.cb.CurrentChannel = kChannel;
  SUPPINFO::OpenChannel(m);
  if (SUPPINFO::LineCount(m) == 0) {
    PRTMISC0::ScheduleHeader(m);
  } else {
    SUPPINFO::ContinuedFooter(m);
    SUPPINFO::NewPage(m);
    PRTMISC0::ScheduleHeader(m);
  }
}

// The block is dimensioned from 1, hence k starts at 1 and not 0.
void PrintBlockOf(Machine& m, std::initializer_list<std::string> lines) {
  rt::DynArray<PRTMISC0::BlockLine> block;
  block.Dim(1, static_cast<int32_t>(lines.size()));
  int32_t k = 1;
  for (const std::string& line : lines) block(k++) = line;
  PRTMISC0::PrintBlock(m, block);
}

std::string Label(int32_t property) {
  return "(" + std::to_string(property) + ")";
}

// Each title is 25 characters wide and the order is that of figures 1 to 14, because the table
// finds a row by its figure number.
constexpr std::array<const char*, 14> kRowTitles = {
    "Gross Rents              ", "Advertising              ", "Auto & Travel            ",
    "Cleaning & maintenance   ", "Commsissions             ", "Insurance                ",
    "Legal & professional fees", "Interest expense         ", "Repairs                  ",
    "Taxes                    ", "Utilities                ", "Wages & salaries         ",
    "Depreciation             ", "Other                    "};

// The 29 leading blanks are the 25 of a row title plus the gap of 4 before an amount; 8 is the
// width of the amount picture, so the rules sit under the four columns.
std::string Groups(char c) {
  const std::string group(8, c);
  return std::string(29, ' ') + group + "    " + group + "    " + group + "    " + group;
}

}  // namespace

// Item r (0 to 9) pairs description 11 + r with amount 456 + r, so the last item is in 20 and 465.
const OwnerForm kPartner = {.nameField = 32,
                            .idField = 351,
                            .kindField = 48,
                            .locationField = 49,
                            .otherExpensesField = 439,
                            .itemisedFlag = 106,
                            .firstDescription = 11,
                            .firstItemAmount = 456,
                            .otherExpensesFlagSlot = 395,
                            .nameLabel = "Partner's Name:       ",
                            .idLabel = "Partner's SSN/EIN:    ",
                            .kindLabel = "Kind of property:     ",
                            .locationLabel = "Location of property: ",
                            .itemShare = PartnerShare,
                            .blankLineAfterTotal = true,
                            .newPageAfterTable = false,
                            .pointsBeforeKind = true,
                            .trimmedPageId = false};
// The ten items run in descriptions 36 to 45 and amounts 463 to 472.
const OwnerForm kShareholder = {.nameField = 19,
                                .idField = 210,
                                .kindField = 57,
                                .locationField = 58,
                                .otherExpensesField = 423,
                                .itemisedFlag = 92,
                                .firstDescription = 36,
                                .firstItemAmount = 463,
                                .otherExpensesFlagSlot = 704,
                                .nameLabel = "Shareholder's Name:    ",
                                .idLabel = "Shareholder's SSN/EIN: ",
                                .kindLabel = "Kind of property:      ",
                                .locationLabel = "Location of property:  ",
                                .itemShare = ShareholderShare,
                                .blankLineAfterTotal = false,
                                .newPageAfterTable = true,
                                .pointsBeforeKind = false,
                                .trimmedPageId = true};

void FillColumn(Machine& m, const OwnerForm& form, int32_t property, int column, int otherSlot,
                const Line15& statement) {
  auto& cb = m.cb;
  // The read must come first: the name, number, kind and location below, and the statement at the
  // end, all come from the fields it fills.
  ReadProperty(m, property);
  cb.FormLines(kOwnerName) = H(m, form.nameField);
  cb.FormLines(kOwnerId) = K1Headers::IdentifyingNumber(cb, form.idField);
  cb.FormLines(2 * column + 1) = H(m, form.kindField);
  cb.FormLines(2 * column + 2) = H(m, form.locationField);
  // Without a scratch file the descriptive lines stay filled, while the figure lines and otherSlot
  // keep what they held.
  if (!ScratchExists(m)) return;
  const OwnerAllocationRecord r = Figures(m, property);
  auto put = [&](int line, int k) { cb.FormLines(line) = K1Shares::AmountText(r.Figure(k)); };
  for (int k = Record::kRentsFigure; k < Record::kDepreciationFigure; ++k)
    put(kFigureLines + column + 4 * (k - 1), k);
  put(kDepreciationLines + column, Record::kDepreciationFigure);
  put(kOtherExpensesLines + column, Record::kOtherExpensesFigure);
  put(kTotalExpensesLines + column, Record::kTotalExpensesFigure);
  cb.AmountsArray(otherSlot) = Currency{};
  // The test is on the entered text, not on the owner's share, so an entry with a zero share still
  // gets the note. The statement can still print nothing when its own test asks for itemised
  // amounts.
  if (!Text::StartsBlank(cb.EntryText15(form.otherExpensesField).View())) {
    cb.FormLines(kOtherExpensesNote) = "See Attached";
    cb.AmountsArray(otherSlot) = r.Figure(Record::kOtherExpensesFigure);
    PrintLine15Statement(m, form, cb.AmountsArray(otherSlot), statement);
  }
}

void PageBottom(Machine& m, int firstSlot) {
  auto& cb = m.cb;
  const auto& a = cb.AmountsArray;
  const Currency net = a(firstSlot + kNetSlot), line2 = a(firstSlot + kLine2Slot);
  for (int k = 0; k < kBottomSlots; ++k)
    cb.FormLines(kBottomLines + k) = K1Shares::AmountText(a(firstSlot + k));
  if (net != line2) {
    cb.FormLines(kRoundingTitle) = "Rounding Adj";
    cb.FormLines(kRoundingAmount) = K1Shares::AmountText(line2 - net);
  }
  cb.FormLines(kLine2Line) = K1Shares::AmountText(line2);
  // Once per property of the page.
  if (line2.IsZero() && !cb.FormFieldText(kLine2Line).empty()) cb.FormFieldText(kLine2Line).erase(0, 1);
}

void PrintLine15Statement(Machine& m, const OwnerForm& form, Currency total, const Line15& statement) {
  auto& cb = m.cb;
  if (statement.withTest) {
    int16_t step = 1;
    const auto first = static_cast<int16_t>(form.firstItemAmount);
    // This comes before StartStatement, so a property that fails the test opens no channel and
    // prints no header.
    if (PRTMISC0::CountFilled(m, 1, cb.ReturnFlags(form.itemisedFlag).Str(), "D", first,
                              static_cast<int16_t>(first + 9), step) == 0)
      return;
  }
  StartStatement(m);
  const std::string rawId = cb.EntryText15(form.idField).Str();
  std::string id = Text::Trim(rawId);
  // Only an identifier of exactly nine characters with no leading blank is passed to INDASH; one
  // of another length, such as 11 with its dashes, prints as entered.
  if (!Text::StartsBlank(rawId) && Text::RTrim(rawId).size() == 9) id = INDASH::INDASH(id, "S");
  PrintBlockOf(m, {"Schedule K-1 / Form 8825", "Form 8825 - Rental Real Estate",
                   "Rental Real Estate Other Expenses, Line 15", "",
                   form.nameLabel + Text::Trim(cb.EntryText73(form.nameField).View()), form.idLabel + id, "",
                   form.kindLabel + H(m, form.kindField), form.locationLabel + H(m, form.locationField), "",
                   "Description                                                         Amount"});
  SUPPINFO::PrintLine(m, "");

  const int16_t width = SUPPINFO::Channel(m).LineWidth();
  Currency running;
  for (int r = 0; r < 10; ++r) {
    const std::string description = cb.EntryText21(form.firstDescription + r).Str();
    // An item without a description is left out of the running sum too, so its share shows up in
    // the adjustment line.
    if (Text::StartsBlank(description)) continue;
    const Currency share = form.itemShare(m, FieldAmount(m, 'D', form.firstItemAmount + r));
    SUPPINFO::PrintLine(m,
                        PRTMISC0::AmountLine(description.substr(0, 18), K1Shares::AmountText(share), width));
    running += share;
  }
  // Shares are rounded one by one and need not add up to the allocated figure. With a total of 500
  // and printed shares of 333 and 166, the adjustment is 1, and the column then foots to the
  // total.
  const Currency adjustment = total - running;
  if (!adjustment.IsZero()) {
    SUPPINFO::PrintLine(
        m, PRTMISC0::AmountLine(statement.adjustmentLabel, K1Shares::AmountText(adjustment), width));
  }
  SUPPINFO::PrintLine(m, Text::Repeat(" ", width - 11) + "-----------");
  // The word TOTAL takes 5 characters, so the amount line is 5 narrower to keep the amount under
  // the others.
  SUPPINFO::PrintLine(
      m, "TOTAL" + PRTMISC0::AmountLine("", K1Shares::AmountText(total), static_cast<int16_t>(width - 5)));
  SUPPINFO::PrintLine(m, Text::Repeat(" ", width - 11) + "===========");
  if (form.blankLineAfterTotal) SUPPINFO::PrintLine(m, "");
  if (statement.newPageAfter) SUPPINFO::NewPage(m);
  SUPPINFO::CloseChannel(m);
}

void PrintPropertyStatementPage(Machine& m, const OwnerForm& form, int j, int32_t records) {
  auto& cb = m.cb;
  // Page 1 covers properties 9 to 12 and page 2 starts at 13; with 14 records, page 2 stops at 14.
  const int32_t first = 4 * (j - 1) + 9;
  const int32_t last = std::min(first + 3, records);
  StartStatement(m);
  // No property has been read yet here, so the name and number come from the record the caller
  // left in the field arrays.
  std::string id = K1Headers::IdentifyingNumber(cb, form.idField);
  if (form.trimmedPageId) id = Text::Trim(id);
  PrintBlockOf(m, {"Prepared for: " + Text::Trim(cb.EntryText73(form.nameField).View()),
                   "EIN or SSN  : " + id, "", "                               Form 8825 - Rental Real Estate",
                   "                                    Income and Expenses"});

  std::array<std::string, 32> lines{};  // lines 1 to 31
  for (int c = 1; c <= 4; ++c) {
    lines[3 * c - 2] =
        Label(first + c - 1) + (form.pointsBeforeKind ? " Kind of property:." : " Kind of property:. ");
    lines[3 * c - 1] = "Location of property:.. ";
  }
  lines[13] = std::string(31, ' ') + Label(first) + std::string(8, ' ') + Label(first + 1) +
              std::string(8, ' ') + Label(first + 2) + std::string(8, ' ') + Label(first + 3);
  for (int k = 0; k < 14; ++k) lines[15 + k] = kRowTitles[k];
  lines[29] = Groups('-');
  lines[30] = "Total                    ";
  lines[31] = Groups('=');
  cb.AmountsArray(form.otherExpensesFlagSlot) = Currency{};

  const bool scratch = ScratchExists(m);
  std::array<Currency, 4> other{};
  for (int32_t n = first; n <= last; ++n) {
    const int c = n - first + 1;
    ReadProperty(m, n);
    // The location's title already reaches column 24; only the kind's needs the points to get there.
    const std::string lead = !form.pointsBeforeKind ? "" : n < 10 ? ". " : " ";
    lines[3 * c - 2] += lead + Text::Trim(cb.EntryText73(form.kindField).View()).substr(0, 45);
    lines[3 * c - 1] += Text::Trim(cb.EntryText73(form.locationField).View()).substr(0, 45);
    if (!scratch) continue;
    const OwnerAllocationRecord r = Figures(m, n);
    // The total row is rents less every expense: 10,000 with expenses of 6,000 and 1,500 gives
    // 2,500.
    Currency net = r.Figure(Record::kRentsFigure);
    for (int k = Record::kRentsFigure; k <= Record::kOtherExpensesFigure; ++k) {
      lines[14 + k] += "    " + rt::FormatUsing("###,###.", r.Figure(k));
      if (k >= Record::kFirstExpenseFigure) net -= r.Figure(k);
    }
    lines[30] += "    " + rt::FormatUsing("###,###.", net);
    other[static_cast<std::size_t>(c - 1)] = r.Figure(Record::kOtherExpensesFigure);
    if (!r.Figure(Record::kOtherExpensesFigure).IsZero())
      cb.AmountsArray(form.otherExpensesFlagSlot) = Currency::FromInt(1);
  }
  // The replacement is 24 characters for 24, so the amounts already appended to the row do not
  // shift.
  if (cb.AmountsArray(form.otherExpensesFlagSlot) == Currency::FromInt(1))
    lines[28].replace(0, 24, "Other - See Attached    ");
  for (int k = 1; k <= 31; ++k) SUPPINFO::PrintLine(m, lines[static_cast<std::size_t>(k)]);
  if (form.newPageAfterTable) SUPPINFO::NewPage(m);

  // A second pass is needed because the whole table must print before any statement, and by then
  // the field arrays hold only the last property. The other-expenses figures were kept in the
  // first pass, so only the entry record is read again.
  for (int32_t n = first; n <= last; ++n) {
    ReadProperty(m, n);
    const Currency figure14 = other[static_cast<std::size_t>(n - first)];
    if (scratch && !figure14.IsZero())
      PrintLine15Statement(m, form, figure14,
                           {.withTest = false, .adjustmentLabel = kAdjustmentLabel, .newPageAfter = false});
  }
  SUPPINFO::CloseChannel(m);
}

}  // namespace taxsuite::K1Owner8825
