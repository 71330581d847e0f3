/*
 * Prepares the nine pages of a partner's K-1 form set: the stage frame gets a table of page
 * functions, of which pages 1 and 2 are written here and the others in their own modules. Page 1
 * must come first. It resets statement channel 5, writes the scratch file that the Form 8825 pages
 * read, and saves the statement header state from which page 2 goes on. Both pages print their
 * supplemental statements through PrintStatements, driven by the two tables below.
 */
#include "prep_k1/P00PREP5.h"

#include <span>
#include <string>

#include "prep_k1/K1Form4136.h"
#include "prep_k1/K1Headers.h"
#include "prep_k1/K1Shares.h"
#include "prep_k1/K1TRAN.h"
#include "prep_k1/OwnerAllocation.h"
#include "prep_k1/P0065K13.h"
#include "prep_k1/P0065K14.h"
#include "prep_k1/P0065K15.h"
#include "prep_k1/P0065K16.h"
#include "prep_k1/P0065K17.h"
#include "prep_k1/P0065K18.h"
#include "prep_k1/P0065K19.h"
#include "prep_k1/PRTLISTK.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/POPINP3.h"
#include "shared/PRTLIST.h"
#include "shared/PrepStageFrame.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::P00PREP5 {

namespace {

constexpr int16_t kStatementChannel = 5;

// The partner's name and address lines (EntryText73) and identifying number (EntryText15).
constexpr int kNameField = 32;
constexpr int kAddressField1 = 33;
constexpr int kAddressField2 = 34;
constexpr int kIdField = 351;

// The user's print choices (FormPrintFlags) of the later pages: "S" is not printed.
constexpr int kPage3Choice = 174;
constexpr int kPage4Choice = 175;
constexpr int kForm8271Choice = 176;
// Governs both Form 8825 pages, 8 and 9.
constexpr int kForm8825Choice = 177;

// FormLines.
constexpr int kPage1Label = 64;
constexpr int kFirstTextLine = 33;  // page 2: "See Statement(s) Attached" here when it is empty
constexpr int kNoteLine = 32;       // else here
constexpr int kFirstPage2Line = 5;
constexpr int kLastPage2Line = 60;
constexpr int kPage2Label = 61;

// The supplemental statements: the itemised list behind a K-1 line, its titles, and where the partner's
// amount of the line comes from: a FormLines entry of the page, or (line 0) a partnership field shared here.
struct Statement {
  int16_t list;
  const char* lineTitle;
  const char* itemTitle;
  int formLine;
  // When this is not 0 it decides and formLine is not looked at.
  int partnershipField;
};
// List 7 has no line of its own on the page to read, so the partner's amount is shared from
// partnership field 33.
constexpr Statement kPage1Statements[] = {
    {.list = 7,
     .lineTitle = "Line 3b Schedule K (Form 1065)",
     .itemTitle = "Expense Items - Other Rent.",
     .formLine = 0,
     .partnershipField = 33},
    {.list = 8,
     .lineTitle = "Line 4f Schedule K-1 (Form 1065)",
     .itemTitle = "Other Portfolio Inc/Loss",
     .formLine = 45,
     .partnershipField = 0},
    {.list = 9,
     .lineTitle = "Line 7 Schedule K-1 (Form 1065)",
     .itemTitle = "Other Income/Loss",
     .formLine = 48,
     .partnershipField = 0},
    {.list = 10,
     .lineTitle = "Line 8 Schedule K-1 (Form 1065)",
     .itemTitle = "Charitable Contributions",
     .formLine = 49,
     .partnershipField = 0},
    {.list = 11,
     .lineTitle = "Line 10 Schedule K-1 (Form 1065)",
     .itemTitle = "Deductions - Portfolio Inc.",
     .formLine = 51,
     .partnershipField = 0},
    {.list = 12,
     .lineTitle = "Line 11 Schedule K-1 (Form 1065)",
     .itemTitle = "Other Deductions",
     .formLine = 52,
     .partnershipField = 0},
    {.list = 13,
     .lineTitle = "Line 13b Schedule K-1 (Form 1065)",
     .itemTitle = "R.E. Rehab. Credit",
     .formLine = 60,
     .partnershipField = 0},
    {.list = 14,
     .lineTitle = "Line 13c Schedule K-1 (Form 1065)",
     .itemTitle = "Other Real Estate Credits",
     .formLine = 61,
     .partnershipField = 0},
    {.list = 15,
     .lineTitle = "Line 13d Schedule K-1 (Form 1065)",
     .itemTitle = "Rental Activity Credits",
     .formLine = 62,
     .partnershipField = 0},
    {.list = 16,
     .lineTitle = "Line 14 Schedule K-1 (Form 1065)",
     .itemTitle = "Other Credits",
     .formLine = 63,
     .partnershipField = 0},
};
constexpr Statement kPage2Statements[] = {
    {.list = 17,
     .lineTitle = "Line 16e Schedule K-1 (Form 1065)",
     .itemTitle = "Other Adj. & Tax Pref. Items",
     .formLine = 13,
     .partnershipField = 0},
    {.list = 18,
     .lineTitle = "Line 17c Schedule K-1 (Form 1065)",
     .itemTitle = "Gross Inc. Sources Outside U.S.",
     .formLine = 16,
     .partnershipField = 0},
    {.list = 19,
     .lineTitle = "Line 17d Schedule K-1 (Form 1065)",
     .itemTitle = "Applicable Deductions & Losses",
     .formLine = 17,
     .partnershipField = 0},
    {.list = 20,
     .lineTitle = "Line 17f Schedule K-1 (Form 1065)",
     .itemTitle = "Reduction of taxes for credit",
     .formLine = 21,
     .partnershipField = 0},
    {.list = 21,
     .lineTitle = "Line 17g Schedule K-1 (Form 1065)",
     .itemTitle = "Other foreign tax information",
     .formLine = 22,
     .partnershipField = 0},
    {.list = 22,
     .lineTitle = "Line 18b Schedule K-1 (Form 1065)",
     .itemTitle = "Section 59(e) expenditures",
     .formLine = 24,
     .partnershipField = 0},
    {.list = 23,
     .lineTitle = "Line 19 Schedule K-1 (Form 1065)",
     .itemTitle = "Tax-exempt interest income",
     .formLine = 25,
     .partnershipField = 0},
    {.list = 24,
     .lineTitle = "Line 20 Schedule K-1 (Form 1065)",
     .itemTitle = "Other Tax-exempt income",
     .formLine = 26,
     .partnershipField = 0},
    {.list = 25,
     .lineTitle = "Line 21 Schedule K-1 (Form 1065)",
     .itemTitle = "Nondeductible expenses",
     .formLine = 27,
     .partnershipField = 0},
    {.list = 26,
     .lineTitle = "Line 24 Schedule K (Form 1065)",
     .itemTitle = "Items & amounts reported separately",
     .formLine = 0,
     .partnershipField = 84},
};

// Prints the statements of the page on channel 5, the owner block carried in the header state.
void PrintStatements(Machine& m, std::span<const Statement> statements, int16_t& headerState) {
  // Goes through the table in order and prints a statement only where the partner has an amount
  // and the list has items. The page's FormLines must be allocated before the call, since most
  // amounts are read back from them.
  auto& cb = m.cb;
  const K1Shares::Fractions fr = K1Shares::PartnerFractions(m);
  const std::string address1 = Text::RTrim(cb.EntryText73(kAddressField1).View());
  const std::string address2 = Text::RTrim(cb.EntryText73(kAddressField2).View());
  const std::string name = Text::RTrim(cb.EntryText73(kNameField).View());
  const std::string id = Text::RTrim(cb.EntryText15(kIdField).View());
  for (const Statement& s : statements) {
    rt::Currency amount;
    double ratio = 0;
    if (s.partnershipField != 0) {
      const rt::Currency value = FieldAmount(m, 'D', s.partnershipField);
      // The sign picks the fraction: -3000 at a loss fraction of 0.25 gives -750. Zero also takes
      // the loss fraction, but is passed over below.
      ratio = value > rt::Currency{} ? fr.profit : fr.loss;
      amount = rt::RoundedProduct(value.ToDouble() * ratio);
    } else {
      amount = AmountOf(cb.FormLines(s.formLine));
      // The amount on the line is already the partner's share, so the ratio here is only handed on
      // to the statement and not applied again.
      ratio = amount > rt::Currency{} ? fr.profit : fr.loss;
    }
    // Instance 0 is given a ratio of 0, while the amount found above stands.
    if (cb.FormInstance == 0) ratio = 0;
    // A zero amount drops the statement even when its list has items, and the header state then
    // stays as it was.
    if (amount.IsZero() || PRTLIST::ListItemCount(m, s.list) <= 0) continue;
    // The header state goes in by reference, so each statement follows on from the one before. The
    // ratio is cut down to currency precision, four decimals, only here; the amount was worked out
    // with the full fraction.
    PRTLISTK::PrintK1Supplement(m, s.list, s.lineTitle, s.itemTitle, address1, address2, headerState, name,
                                id, rt::ToCurrency(ratio), amount);
  }
}

bool NotPrinted(const Machine& m, int choice) {
  // Any other choice, blank included, lets the page print.
  return m.cb.FormPrintFlags(choice) == "S";
}

bool AnyFilled15(const Machine& m, int first, int last) {
  for (int field = first; field <= last; ++field) {
    if (!Text::StartsBlank(m.cb.EntryText15(field).View())) return true;
  }
  return false;
}

// Whether any of the later pages of the form set has something to print.
bool LaterPagesHaveData(const Machine& m) {
  // The same fields that page 3 tests for itself; a change to one range needs the other changed
  // too, or the note on page 2 would point to a page that does not print.
  if (AnyFilled15(m, 209, 219) && !NotPrinted(m, kPage3Choice)) return true;
  bool page4 = false;
  // Only whole amounts count here, so a slot of 0.50 does not call for the note.
  for (int slot = 140; slot <= 176; ++slot) page4 = page4 || !rt::Int(m.cb.AmountsArray(slot)).IsZero();
  if (page4 && !NotPrinted(m, kPage4Choice)) return true;
  bool form8271 = false;
  for (int field = 100; field <= 129; ++field) {
    form8271 = form8271 || !Text::StartsBlank(m.cb.EntryText73(field).View());
  }
  if (form8271 && !NotPrinted(m, kForm8271Choice)) return true;
  // Looks at the entry fields loaded at this moment, not at the number of property records.
  return AnyFilled15(m, 427, 439) && !NotPrinted(m, kForm8825Choice);
}

bool IsAmountLine(int line) {
  return (line >= 5 && line <= 13) || line == 16 || line == 17 || (line >= 20 && line <= 22) ||
         (line >= 24 && line <= 31);
}

// The frame finds each page's function by its number here; pages 1 and 2 belong to this module
// because they share the statement tables and the header state.
constexpr PageBlock kPages[] = {{.page = 1, .run = PreparePage1},
                                {.page = 2, .run = PreparePage2},
                                {.page = 3, .run = P0065K13::FillK1Page3},
                                {.page = 4, .run = P0065K14::FillK1Page4},
                                {.page = 5, .run = P0065K15::Fill8271Page1},
                                {.page = 6, .run = P0065K16::Fill8271Page2},
                                {.page = 7, .run = P0065K17::Fill8271Page3},
                                {.page = 8, .run = P0065K18::FillOwner8825Page},
                                {.page = 9, .run = P0065K19::FillOwner8825More}};
constexpr FormBranch kForms[] = {{.code = "65K1", .pages = kPages}};

}  // namespace

void PreparePage1(Machine& m) {
  auto& cb = m.cb;
  // Each partner's statements start on their own page 1.
  cb.CurrentChannel = kStatementChannel;
  cb.PrintChannelTable(kStatementChannel).SetPageNumber(1);
  cb.ChannelLineCount(kStatementChannel) = 0;

  K1Headers::Page1Header(m);
  K1Shares::AllocatePage1(m);
  OwnerAllocation::RoundingAdjustmentPass(m);
  K1Shares::SetLine2(m);

  // The letter shares channel 5 with the statements and leaves its line count at 0, so it has to
  // be out before they start.
  K1TRAN::PrintLetterWhenDue(m);

  // The supplemental statements of lists 7 to 16 start the statement header state that page 2 carries on.
  POPINP3::POPINP3(m);
  // Zero starts the statement headers afresh for each partner.
  int16_t headerState = 0;
  cb.CurrentChannel = kStatementChannel;
  SUPPINFO::OpenChannel(m);
  PrintStatements(m, kPage1Statements, headerState);
  // The local ends with this function, so the state is kept in the common area until page 2 runs.
  cb.SavedStatementPage = headerState;
  SUPPINFO::CloseChannel(m);
  cb.FormLines(kPage1Label) = K1Headers::PartnerLabel(cb.FormInstance);
}

// Fills page 2 and continues the statements begun on page 1, so it relies on the state saved there
// for the same partner.
void PreparePage2(Machine& m) {
  auto& cb = m.cb;
  K1Headers::Page2Header(m);
  K1Shares::AllocatePage2(m);
  K1Headers::Page2TextLines(m);
  if (LaterPagesHaveData(m)) {
    cb.FormLines(cb.FormLines(kFirstTextLine).empty() ? kFirstTextLine : kNoteLine) =
        "See Statement(s) Attached";
  }
  POPINP3::POPINP3(m);
  cb.CurrentChannel = kStatementChannel;
  SUPPINFO::OpenChannel(m);
  // Works on a copy that is not stored back; page 2 is the last to use this state.
  int16_t headerState = cb.SavedStatementPage;
  PrintStatements(m, kPage2Statements, headerState);
  SUPPINFO::CloseChannel(m);
  K1Form4136::Form4136Statement(m);
  cb.FormLines(kPage2Label) = K1Headers::PartnerLabel(cb.FormInstance);
  K1Headers::SkipEmptyPage(m, kFirstPage2Line, kLastPage2Line,
                           IsAmountLine);  // an empty page 2 is not printed
}

void Main(Machine& m) {
  // The form code in the table selects the branch, and the frame runs its pages.
  RunPrepStage(m, {"P00PREP5", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::P00PREP5
