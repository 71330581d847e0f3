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

// The supplemental statement of a K-1 line: its itemised list, the FormLines entry of the shareholder's
// amount (0: the corporation's field 119 at the share ratio), the switch that lets it print and its titles.
struct Statement {
  int16_t list;
  int formLine;
  int switchField;
  const char* lineTitle;
  const char* itemTitle;
};
constexpr Statement kPage1Statements[] = {
    {7, 25, 25, "Line 4f Schedule K-1 (Form 1120S)", "Other Portfolio Inc/Loss"},
    {8, 27, 26, "Line 6 Schedule K-1 (Form 1120S)", "Other Income/Loss"},
    {9, 28, 27, "Line 7 Schedule K-1 (Form 1120S)", "Charitable Contributions"},
    {10, 30, 28, "Line 9 Schedule K-1 (Form 1120S)", "Deductions - Portfolio Inc."},
    {11, 31, 29, "Line 10 Schedule K-1 (Form 1120S)", "Other Deductions"},
    {12, 40, 30, "Line 12c Schedule K-1 (Form 1120S)", "R.E. Rehab. Credit"},
    {13, 41, 31, "Line 12d Schedule K-1 (Form 1120S)", "Other Real Estate Credits"},
    {14, 42, 32, "Line 12e Schedule K-1 (Form 1120S)", "Rental Activity Credits"},
    {15, 43, 33, "Line 13 Schedule K-1 (Form 1120S)", "Other Credits"},
    {16, 49, 34, "Line 14e Schedule K-1 (Form 1120S)", "Other Adj. & Tax Pref. Items"},
};
constexpr Statement kPage2Statements[] = {
    {17, 7, 35, "Line 15c Schedule K-1 (Form 1120S)", "Gross Inc. Sources Outside U.S."},
    {18, 8, 36, "Line 15d Schedule K-1 (Form 1120S)", "Applicable Deductions & Losses"},
    {19, 12, 38, "Line 15f Schedule K-1 (Form 1120S)", "Reduction of taxes for credit"},
    {20, 13, 39, "Line 15g Schedule K-1 (Form 1120S)", "Other foreign tax information"},
    {21, 15, 40, "Line 16b Schedule K-1 (Form 1120S)", "Section 59(e) expenditures"},
    {22, 16, 41, "Line 17 Schedule K-1 (Form 1120S)", "Tax-exempt interest income"},
    {23, 17, 42, "Line 18 Schedule K-1 (Form 1120S)", "Other Tax-exempt income"},
    {24, 18, 43, "Line 19 Schedule K-1 (Form 1120S)", "Nondeductible expenses"},
    {25, 0, 44, "Line 21 Schedule K (Form 1120S)", "Items & amounts reported separately"},
};

std::string ShareholderLabel(const Machine& m) {
  return K1Headers::OwnerLabel("Shareholder #", m.cb.FormInstance);
}

// The statements of the page on channel 5, the owner block carried in the header state. The items are
// shared at the percentage kept to four decimals, not rounded as the ownership fraction is.
void PrintStatements(Machine& m, std::span<const Statement> statements, int16_t& headerState) {
  auto& cb = m.cb;
  const std::string name = cb.EntryText73(19).Str();
  const std::string address1 = cb.EntryText73(20).Str();
  const std::string address2 = cb.EntryText73(21).Str();
  const std::string id = cb.EntryText15(kIdField).Str();
  const Currency ratio = rt::ToCurrency(rt::Val(cb.EntryText15(283).View()) / 100);
  cb.CurrentChannel = kStatementChannel;
  SUPPINFO::OpenChannel(m);
  for (const Statement& s : statements) {
    const Currency amount = s.formLine != 0
                                ? AmountOf(cb.FormLines(s.formLine))
                                : rt::RoundedProduct(FieldAmount(m, 'D', 119).ToDouble() * ratio.ToDouble());
    if (amount.IsZero() || PRTLIST::ListItemCount(m, s.list) <= 0 || !FlagIs(m, s.switchField, 'Y')) continue;
    PRTLISTK::PrintK1Supplement(m, s.list, s.lineTitle, s.itemTitle, address1, address2, headerState, name,
                                id, ratio, amount);
  }
  cb.SavedStatementPage = headerState;
  SUPPINFO::CloseChannel(m);
}

bool AnyFilled(const Machine& m, bool text73, int first, int last) {
  for (int field = first; field <= last; ++field) {
    const auto text = text73 ? m.cb.EntryText73(field).View() : m.cb.EntryText15(field).View();
    if (!Text::StartsBlank(text)) return true;
  }
  return false;
}

bool Printed(const Machine& m, int choice) {
  return m.cb.FormPrintFlags(choice) != "S";
}

// Whether the later pages of the form set have something that line 23 refers to.
bool StatementsAttached(const Machine& m) {
  if (AnyFilled(m, false, 264, 274) && Printed(m, 179)) return true;
  bool page4 = false;
  for (int slot = 405; slot <= 432; ++slot)
    page4 = page4 || !rt::RoundHalfUp(m.cb.AmountsArray(slot)).IsZero();
  if (page4 && Printed(m, 186)) return true;
  if (AnyFilled(m, true, 107, 136) && Printed(m, 199)) return true;
  return AnyFilled(m, false, 411, 423) && Printed(m, 200);
}

// Line 23: the shareholder's text lines into the empty even FormLines 24 to 58.
void SupplementalLines(Machine& m) {
  int line = 24;
  auto place = [&](int first, int last) {
    for (int field = first; field <= last; ++field) {
      if (!K1Headers::PlaceTextLine(m, line, 58, Text::Trim(m.cb.EntryText73(field).View()))) return;
    }
  };
  if (FlagIs(m, 63, 'Y')) place(69, 75);
  if (FlagIs(m, 45, 'Y') && !FlagIs(m, 64, 'Y')) place(79, 88);
}

bool IsPage2Amount(int line) {
  return line == 7 || line == 8 || line == 11 || line == 12 || line == 13 || (line >= 15 && line <= 22);
}

constexpr PageBlock kPages[] = {{1, PreparePage1},
                                {2, PreparePage2},
                                {3, ShareholderPages::Page3},
                                {4, ShareholderPages::Page4},
                                {5, ShareholderPages::Page5},
                                {6, ShareholderPages::Page6},
                                {7, ShareholderPages::Page7},
                                {8, ShareholderPages::Page8},
                                {9, ShareholderPages::Page9}};
constexpr FormBranch kForms[] = {{"20SK", kPages}};

}  // namespace

void PreparePage1(Machine& m) {
  auto& cb = m.cb;
  cb.FormLines(11) = CSZ::CSZ(cb.EntryText25(1).Str(), cb.EntryText5(1).Str(), cb.EntryText15(1).Str());
  // Each shareholder's statements start on their own page 1.
  cb.CurrentChannel = kStatementChannel;
  cb.PrintChannelTable(kStatementChannel).SetPageNumber(1);
  cb.ChannelLineCount(kStatementChannel) = 0;

  K1Headers::FiscalYear(m);
  if (FlagIs(m, 61, 'F')) cb.FormLines(15) = "X";
  if (FlagIs(m, 61, 'A')) cb.FormLines(16) = "X";
  cb.FormLines(4) = K1Headers::IdentifyingNumber(cb, kIdField);
  ShareholderShares::AllocatePage1(m);
  Shareholder8825::RoundingAdjustmentPass(m);
  ShareholderShares::SetLine2(m);

  K1TRAN::PrintLetterWhenDue(m);
  POPINP3::POPINP3(m);
  int16_t headerState = 0;
  cb.SavedStatementPage = 0;
  PrintStatements(m, kPage1Statements, headerState);
  cb.FormLines(50) = ShareholderLabel(m);
}

void PreparePage2(Machine& m) {
  auto& cb = m.cb;
  if (FlagIs(m, 37, 'P')) {
    cb.FormLines(9) = "X";
  } else if (FlagIs(m, 37, 'A')) {
    cb.FormLines(10) = "X";
  }
  cb.FormLines(4) = K1Headers::IdentifyingNumber(cb, kIdField);
  ShareholderShares::AllocatePage2(m);
  if (!Text::StartsBlank(cb.EntryText15(260).View())) cb.FormLines(19) = cb.EntryText15(260).Str();
  for (int k = 0; k < 3; ++k) cb.FormLines(20 + k) = cb.EntryText15(261 + k).Str();
  SupplementalLines(m);
  if (StatementsAttached(m)) cb.FormLines(cb.FormLines(24).empty() ? 24 : 23) = "See Statement(s) Attached";

  int16_t headerState = cb.SavedStatementPage;
  PrintStatements(m, kPage2Statements, headerState);
  cb.FormLines(59) = ShareholderLabel(m);
  K1Headers::SkipEmptyPage(m, 5, 58, IsPage2Amount);
}

void Main(Machine& m) {
  RunPrepStage(m, {"S00PREP5", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::S00PREP5
