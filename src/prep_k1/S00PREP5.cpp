/*
 * Prepares a shareholder's K-1 form set by handing RunPrepStage a table that maps the form code to
 * its nine page runs; pages 1 and 2 are prepared here and the others in ShareholderPages. Both
 * runs fill FormLines from the entry fields and the allocated shares, then print the supplemental
 * statements whose amounts they read back from FormLines, so allocation has to come before the
 * statements. Page 1 also resets the statement channel and leaves its header state in
 * SavedStatementPage, from which page 2 goes on.
 */
#include "prep_k1/S00PREP5.h"

#include <span>
#include <string>

#include "prep_k1/K1Headers.h"
#include "prep_k1/K1Shares.h"
#include "prep_k1/K1TRAN.h"
#include "prep_k1/PRTLISTK.h"
#include "prep_k1/Shareholder8825.h"
#include "prep_k1/ShareholderPages.h"
#include "prep_k1/ShareholderShares.h"
#include "runtime/NumberText.h"
#include "shared/CSZ.h"
#include "shared/EntryFields.h"
#include "shared/POPINP3.h"
#include "shared/PRTLIST.h"
#include "shared/PrepStageFrame.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::S00PREP5 {

namespace {

using rt::Currency;

constexpr int16_t kStatementChannel = 5;
constexpr int kIdField = 210;

// The shareholder's fields.
constexpr int kNameField = 19;  // EntryText73, with the address lines 20 and 21
constexpr int kAddressField1 = 20;
constexpr int kAddressField2 = 21;
constexpr int kOwnershipPercent = 283;
constexpr int kOwnLine20 = 260;          // the own entries of lines 20, 21, 22a and 22b
constexpr int kPage2OwnEntries = 3;      // lines 21, 22a and 22b after line 20
constexpr int kCorporationLine21 = 119;  // the corporation's amount behind statement 25

// ReturnFlags.
constexpr int kPage1Boxes = 61;       // "F" or "A": the X of the page 1 box of that letter
constexpr int kLine15eType = 37;      // "P" or "A": the line 15e check boxes
constexpr int kFirstTextLines = 63;   // "Y": EntryText73 69 to 75 on line 23
constexpr int kSecondTextLines = 45;  // "Y", unless kNoSecondTextLines is: 79 to 88
constexpr int kNoSecondTextLines = 64;

// The user's print choices (FormPrintFlags) of the later pages: "S" is not printed.
constexpr int kPage3Choice = 179;
constexpr int kPage4Choice = 186;
constexpr int kForm8271Choice = 199;
constexpr int kForm8825Choice = 200;

// FormLines of page 1.
constexpr int kCityStateZip = 11;
constexpr int kIdentifyingNumber = 4;  // also on page 2
constexpr int kBoxF = 15;              // kPage1Boxes "F"
constexpr int kBoxA = 16;              // kPage1Boxes "A"
constexpr int kPage1Label = 50;

// FormLines of page 2.
constexpr int kLine15eP = 9;
constexpr int kLine15eA = 10;
constexpr int kLine20 = 19;  // then 21, 22a and 22b
constexpr int kNoteLine = 23;
constexpr int kFirstTextLine = 24;  // line 23's text lines in the empty even lines to 58
constexpr int kLastTextLine = 58;
constexpr int kPage2Label = 59;
constexpr int kFirstPage2Line = 5;

// The supplemental statement of a K-1 line: its itemised list, the FormLines entry of the shareholder's
// amount (0: the corporation's field 119 at the share ratio), the switch that lets it print and its titles.
struct Statement {
  int16_t list;
  int formLine;
  int switchField;
  const char* lineTitle;
  const char* itemTitle;
};
// Statements print in table order. formLine and switchField index different arrays, even where the
// numbers agree: in the first row 25 is both the FormLines entry holding the amount and the flag
// that must be "Y", while the second row uses 27 and 26.
constexpr Statement kPage1Statements[] = {
    {.list = 7,
     .formLine = 25,
     .switchField = 25,
     .lineTitle = "Line 4f Schedule K-1 (Form 1120S)",
     .itemTitle = "Other Portfolio Inc/Loss"},
    {.list = 8,
     .formLine = 27,
     .switchField = 26,
     .lineTitle = "Line 6 Schedule K-1 (Form 1120S)",
     .itemTitle = "Other Income/Loss"},
    {.list = 9,
     .formLine = 28,
     .switchField = 27,
     .lineTitle = "Line 7 Schedule K-1 (Form 1120S)",
     .itemTitle = "Charitable Contributions"},
    {.list = 10,
     .formLine = 30,
     .switchField = 28,
     .lineTitle = "Line 9 Schedule K-1 (Form 1120S)",
     .itemTitle = "Deductions - Portfolio Inc."},
    {.list = 11,
     .formLine = 31,
     .switchField = 29,
     .lineTitle = "Line 10 Schedule K-1 (Form 1120S)",
     .itemTitle = "Other Deductions"},
    {.list = 12,
     .formLine = 40,
     .switchField = 30,
     .lineTitle = "Line 12c Schedule K-1 (Form 1120S)",
     .itemTitle = "R.E. Rehab. Credit"},
    {.list = 13,
     .formLine = 41,
     .switchField = 31,
     .lineTitle = "Line 12d Schedule K-1 (Form 1120S)",
     .itemTitle = "Other Real Estate Credits"},
    {.list = 14,
     .formLine = 42,
     .switchField = 32,
     .lineTitle = "Line 12e Schedule K-1 (Form 1120S)",
     .itemTitle = "Rental Activity Credits"},
    {.list = 15,
     .formLine = 43,
     .switchField = 33,
     .lineTitle = "Line 13 Schedule K-1 (Form 1120S)",
     .itemTitle = "Other Credits"},
    {.list = 16,
     .formLine = 49,
     .switchField = 34,
     .lineTitle = "Line 14e Schedule K-1 (Form 1120S)",
     .itemTitle = "Other Adj. & Tax Pref. Items"},
};
// The last row has formLine 0 because its amount is computed from the corporation's figure and not
// read from the form.
constexpr Statement kPage2Statements[] = {
    {.list = 17,
     .formLine = 7,
     .switchField = 35,
     .lineTitle = "Line 15c Schedule K-1 (Form 1120S)",
     .itemTitle = "Gross Inc. Sources Outside U.S."},
    {.list = 18,
     .formLine = 8,
     .switchField = 36,
     .lineTitle = "Line 15d Schedule K-1 (Form 1120S)",
     .itemTitle = "Applicable Deductions & Losses"},
    {.list = 19,
     .formLine = 12,
     .switchField = 38,
     .lineTitle = "Line 15f Schedule K-1 (Form 1120S)",
     .itemTitle = "Reduction of taxes for credit"},
    {.list = 20,
     .formLine = 13,
     .switchField = 39,
     .lineTitle = "Line 15g Schedule K-1 (Form 1120S)",
     .itemTitle = "Other foreign tax information"},
    {.list = 21,
     .formLine = 15,
     .switchField = 40,
     .lineTitle = "Line 16b Schedule K-1 (Form 1120S)",
     .itemTitle = "Section 59(e) expenditures"},
    {.list = 22,
     .formLine = 16,
     .switchField = 41,
     .lineTitle = "Line 17 Schedule K-1 (Form 1120S)",
     .itemTitle = "Tax-exempt interest income"},
    {.list = 23,
     .formLine = 17,
     .switchField = 42,
     .lineTitle = "Line 18 Schedule K-1 (Form 1120S)",
     .itemTitle = "Other Tax-exempt income"},
    {.list = 24,
     .formLine = 18,
     .switchField = 43,
     .lineTitle = "Line 19 Schedule K-1 (Form 1120S)",
     .itemTitle = "Nondeductible expenses"},
    {.list = 25,
     .formLine = 0,
     .switchField = 44,
     .lineTitle = "Line 21 Schedule K (Form 1120S)",
     .itemTitle = "Items & amounts reported separately"},
};

std::string ShareholderLabel(const Machine& m) {
  return K1Headers::OwnerLabel("Shareholder #", m.cb.FormInstance);
}

// The statements of the page on channel 5, the owner block carried in the header state. The items are
// shared at the percentage kept to four decimals, not rounded as the ownership fraction is.
void PrintStatements(Machine& m, std::span<const Statement> statements, int16_t& headerState) {
  auto& cb = m.cb;
  const std::string name = cb.EntryText73(kNameField).Str();
  const std::string address1 = cb.EntryText73(kAddressField1).Str();
  const std::string address2 = cb.EntryText73(kAddressField2).Str();
  const std::string id = cb.EntryText15(kIdField).Str();
  // A percentage of 33.333333 becomes the ratio 0.3333, so an item of 10,000 is shown as 3,333.
  // What this loses against the amount on the form comes out in the statement's adjustment line.
  const Currency ratio = rt::ToCurrency(rt::Val(cb.EntryText15(kOwnershipPercent).View()) / 100);
  cb.CurrentChannel = kStatementChannel;
  // PrintK1Supplement expects the channel to be open, so it is opened once before the loop and
  // closed once after it, even when no statement qualifies.
  SUPPINFO::OpenChannel(m);
  for (const Statement& s : statements) {
    const Currency amount =
        s.formLine != 0
            ? AmountOf(cb.FormLines(s.formLine))
            : rt::RoundedProduct(FieldAmount(m, 'D', kCorporationLine21).ToDouble() * ratio.ToDouble());
    // All three conditions are needed: an amount on the line, items in the list and the switch at
    // "Y". A line whose share is zero therefore gets no statement even if its list has items.
    if (amount.IsZero() || PRTLIST::ListItemCount(m, s.list) <= 0 || !FlagIs(m, s.switchField, 'Y')) continue;
    PRTLISTK::PrintK1Supplement(m, s.list, s.lineTitle, s.itemTitle, address1, address2, headerState, name,
                                id, ratio, amount);
  }
  // Saved for the page 2 run, which must know whether the owner block has been printed already.
  cb.SavedStatementPage = headerState;
  SUPPINFO::CloseChannel(m);
}

// One field that does not start blank is enough; the flag chooses between the 73- and the
// 15-character entry fields.
bool AnyFilled(const Machine& m, bool text73, int first, int last) {
  for (int field = first; field <= last; ++field) {
    const auto text = text73 ? m.cb.EntryText73(field).View() : m.cb.EntryText15(field).View();
    if (!Text::StartsBlank(text)) return true;
  }
  return false;
}

// Any value other than "S" means printed, so a choice left empty counts as printed.
bool Printed(const Machine& m, int choice) {
  return m.cb.FormPrintFlags(choice) != "S";
}

// Whether the later pages of the form set have something that line 23 refers to.
bool StatementsAttached(const Machine& m) {
  if (AnyFilled(m, false, 264, 274) && Printed(m, kPage3Choice)) return true;
  bool page4 = false;
  // The slots are judged in whole dollars, as 0.49 rounds to zero and does not count as something
  // to attach.
  for (int slot = 405; slot <= 432; ++slot)
    page4 = page4 || !rt::RoundHalfUp(m.cb.AmountsArray(slot)).IsZero();
  if (page4 && Printed(m, kPage4Choice)) return true;
  if (AnyFilled(m, true, 107, 136) && Printed(m, kForm8271Choice)) return true;
  return AnyFilled(m, false, 411, 423) && Printed(m, kForm8825Choice);
}

// Line 23: the shareholder's text lines into the empty even FormLines 24 to 58.
void SupplementalLines(Machine& m) {
  int line = kFirstTextLine;
  auto place = [&](int first, int last) {
    for (int field = first; field <= last; ++field) {
      // A false result ends the group being placed; its remaining fields are not tried.
      if (!K1Headers::PlaceTextLine(m, line, kLastTextLine, Text::Trim(m.cb.EntryText73(field).View())))
        return;
    }
  };
  if (FlagIs(m, kFirstTextLines, 'Y')) place(69, 75);
  if (FlagIs(m, kSecondTextLines, 'Y') && !FlagIs(m, kNoSecondTextLines, 'Y')) place(79, 88);
}

bool IsPage2Amount(int line) {
  return line == 7 || line == 8 || line == 11 || line == 12 || line == 13 || (line >= 15 && line <= 22);
}

constexpr PageBlock kPages[] = {{.page = 1, .run = PreparePage1},
                                {.page = 2, .run = PreparePage2},
                                {.page = 3, .run = ShareholderPages::Page3},
                                {.page = 4, .run = ShareholderPages::Page4},
                                {.page = 5, .run = ShareholderPages::Page5},
                                {.page = 6, .run = ShareholderPages::Page6},
                                {.page = 7, .run = ShareholderPages::Page7},
                                {.page = 8, .run = ShareholderPages::Page8},
                                {.page = 9, .run = ShareholderPages::Page9}};
constexpr FormBranch kForms[] = {{.code = "20SK", .pages = kPages}};

}  // namespace

void PreparePage1(Machine& m) {
  auto& cb = m.cb;
  cb.FormLines(kCityStateZip) =
      CSZ::CSZ(cb.EntryText25(1).Str(), cb.EntryText5(1).Str(), cb.EntryText15(1).Str());
  // Each shareholder's statements start on their own page 1.
  cb.CurrentChannel = kStatementChannel;
  cb.PrintChannelTable(kStatementChannel).SetPageNumber(1);
  cb.ChannelLineCount(kStatementChannel) = 0;

  K1Headers::FiscalYear(m);
  // The flag holds one letter, so at most one of the two boxes is marked, and any other value
  // leaves both alone.
  if (FlagIs(m, kPage1Boxes, 'F')) cb.FormLines(kBoxF) = "X";
  if (FlagIs(m, kPage1Boxes, 'A')) cb.FormLines(kBoxA) = "X";
  cb.FormLines(kIdentifyingNumber) = K1Headers::IdentifyingNumber(cb, kIdField);
  ShareholderShares::AllocatePage1(m);
  Shareholder8825::RoundingAdjustmentPass(m);
  ShareholderShares::SetLine2(m);

  K1TRAN::PrintLetterWhenDue(m);
  POPINP3::POPINP3(m);
  // Starting at 0 makes the first statement that prints bring the owner block with it.
  int16_t headerState = 0;
  cb.SavedStatementPage = 0;
  PrintStatements(m, kPage1Statements, headerState);
  cb.FormLines(kPage1Label) = ShareholderLabel(m);
}

void PreparePage2(Machine& m) {
  auto& cb = m.cb;
  if (FlagIs(m, kLine15eType, 'P')) {
    cb.FormLines(kLine15eP) = "X";
  } else if (FlagIs(m, kLine15eType, 'A')) {
    cb.FormLines(kLine15eA) = "X";
  }
  cb.FormLines(kIdentifyingNumber) = K1Headers::IdentifyingNumber(cb, kIdField);
  // The allocation runs before the shareholder's own entries are placed, so that an entry replaces
  // the allocated figure and not the reverse.
  ShareholderShares::AllocatePage2(m);
  if (!Text::StartsBlank(cb.EntryText15(kOwnLine20).View()))
    cb.FormLines(kLine20) = cb.EntryText15(kOwnLine20).Str();
  for (int k = 1; k <= kPage2OwnEntries; ++k)
    cb.FormLines(kLine20 + k) = cb.EntryText15(kOwnLine20 + k).Str();
  SupplementalLines(m);
  if (StatementsAttached(m))
    cb.FormLines(cb.FormLines(kFirstTextLine).empty() ? kFirstTextLine : kNoteLine) =
        "See Statement(s) Attached";

  // If page 1 printed the owner block this is at least 13 and the block is not repeated; if it
  // printed no statement this is 0 and the block comes with the first one here. The page 1 run of
  // the same shareholder must therefore come first.
  int16_t headerState = cb.SavedStatementPage;
  PrintStatements(m, kPage2Statements, headerState);
  cb.FormLines(kPage2Label) = ShareholderLabel(m);
  // This comes last because it judges FormLines 5 to 58, which the steps above fill.
  K1Headers::SkipEmptyPage(m, kFirstPage2Line, kLastTextLine, IsPage2Amount);
}

void Main(Machine& m) {
  RunPrepStage(m, {"S00PREP5", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::S00PREP5
