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

// The supplemental statements: the itemised list behind a K-1 line, its titles, and where the partner's
// amount of the line comes from: a FormLines entry of the page, or (line 0) a partnership field shared here.
struct Statement {
  int16_t list;
  const char* lineTitle;
  const char* itemTitle;
  int formLine;
  int partnershipField;
};
constexpr Statement kPage1Statements[] = {
    {7, "Line 3b Schedule K (Form 1065)", "Expense Items - Other Rent.", 0, 33},
    {8, "Line 4f Schedule K-1 (Form 1065)", "Other Portfolio Inc/Loss", 45, 0},
    {9, "Line 7 Schedule K-1 (Form 1065)", "Other Income/Loss", 48, 0},
    {10, "Line 8 Schedule K-1 (Form 1065)", "Charitable Contributions", 49, 0},
    {11, "Line 10 Schedule K-1 (Form 1065)", "Deductions - Portfolio Inc.", 51, 0},
    {12, "Line 11 Schedule K-1 (Form 1065)", "Other Deductions", 52, 0},
    {13, "Line 13b Schedule K-1 (Form 1065)", "R.E. Rehab. Credit", 60, 0},
    {14, "Line 13c Schedule K-1 (Form 1065)", "Other Real Estate Credits", 61, 0},
    {15, "Line 13d Schedule K-1 (Form 1065)", "Rental Activity Credits", 62, 0},
    {16, "Line 14 Schedule K-1 (Form 1065)", "Other Credits", 63, 0},
};
constexpr Statement kPage2Statements[] = {
    {17, "Line 16e Schedule K-1 (Form 1065)", "Other Adj. & Tax Pref. Items", 13, 0},
    {18, "Line 17c Schedule K-1 (Form 1065)", "Gross Inc. Sources Outside U.S.", 16, 0},
    {19, "Line 17d Schedule K-1 (Form 1065)", "Applicable Deductions & Losses", 17, 0},
    {20, "Line 17f Schedule K-1 (Form 1065)", "Reduction of taxes for credit", 21, 0},
    {21, "Line 17g Schedule K-1 (Form 1065)", "Other foreign tax information", 22, 0},
    {22, "Line 18b Schedule K-1 (Form 1065)", "Section 59(e) expenditures", 24, 0},
    {23, "Line 19 Schedule K-1 (Form 1065)", "Tax-exempt interest income", 25, 0},
    {24, "Line 20 Schedule K-1 (Form 1065)", "Other Tax-exempt income", 26, 0},
    {25, "Line 21 Schedule K-1 (Form 1065)", "Nondeductible expenses", 27, 0},
    {26, "Line 24 Schedule K (Form 1065)", "Items & amounts reported separately", 0, 84},
};

// Prints the statements of the page on channel 5, the owner block carried in the header state.
void PrintStatements(Machine& m, std::span<const Statement> statements, int16_t& headerState) {
  auto& cb = m.cb;
  const K1Shares::Fractions fr = K1Shares::PartnerFractions(m);
  const std::string address1 = Text::RTrim(cb.EntryText73(33).View());
  const std::string address2 = Text::RTrim(cb.EntryText73(34).View());
  const std::string name = Text::RTrim(cb.EntryText73(32).View());
  const std::string id = Text::RTrim(cb.EntryText15(351).View());
  for (const Statement& s : statements) {
    rt::Currency amount;
    double ratio = 0;
    if (s.partnershipField != 0) {
      const rt::Currency value = FieldAmount(m, 'D', s.partnershipField);
      ratio = value > rt::Currency{} ? fr.profit : fr.loss;
      amount = rt::RoundedProduct(value.ToDouble() * ratio);
    } else {
      amount = AmountOf(cb.FormLines(s.formLine));
      ratio = amount > rt::Currency{} ? fr.profit : fr.loss;
    }
    if (cb.FormInstance == 0) ratio = 0;
    if (amount.IsZero() || PRTLIST::ListItemCount(m, s.list) <= 0) continue;
    PRTLISTK::PrintK1Supplement(m, s.list, s.lineTitle, s.itemTitle, address1, address2, headerState, name,
                                id, rt::ToCurrency(ratio), amount);
  }
}

bool NotPrinted(const Machine& m, int choice) {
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
  if (AnyFilled15(m, 209, 219) && !NotPrinted(m, 174)) return true;
  bool page4 = false;
  for (int slot = 140; slot <= 176; ++slot) page4 = page4 || !rt::Int(m.cb.AmountsArray(slot)).IsZero();
  if (page4 && !NotPrinted(m, 175)) return true;
  bool form8271 = false;
  for (int field = 100; field <= 129; ++field) {
    form8271 = form8271 || !Text::StartsBlank(m.cb.EntryText73(field).View());
  }
  if (form8271 && !NotPrinted(m, 176)) return true;
  return AnyFilled15(m, 427, 439) && !NotPrinted(m, 177);
}

bool IsAmountLine(int line) {
  return (line >= 5 && line <= 13) || line == 16 || line == 17 || (line >= 20 && line <= 22) ||
         (line >= 24 && line <= 31);
}

constexpr PageBlock kPages[] = {{1, PreparePage1},
                                {2, PreparePage2},
                                {3, P0065K13::FillK1Page3},
                                {4, P0065K14::FillK1Page4},
                                {5, P0065K15::Fill8271Page1},
                                {6, P0065K16::Fill8271Page2},
                                {7, P0065K17::Fill8271Page3},
                                {8, P0065K18::FillOwner8825Page},
                                {9, P0065K19::FillOwner8825More}};
constexpr FormBranch kForms[] = {{"65K1", kPages}};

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

  K1TRAN::PrintLetterWhenDue(m);

  // The supplemental statements of lists 7 to 16 start the statement header state that page 2 carries on.
  POPINP3::POPINP3(m);
  int16_t headerState = 0;
  cb.CurrentChannel = kStatementChannel;
  SUPPINFO::OpenChannel(m);
  PrintStatements(m, kPage1Statements, headerState);
  cb.SavedStatementPage = headerState;
  SUPPINFO::CloseChannel(m);
  cb.FormLines(64) = K1Headers::PartnerLabel(cb.FormInstance);
}

void PreparePage2(Machine& m) {
  auto& cb = m.cb;
  K1Headers::Page2Header(m);
  K1Shares::AllocatePage2(m);
  K1Headers::Page2TextLines(m);
  if (LaterPagesHaveData(m)) {
    cb.FormLines(cb.FormLines(33).empty() ? 33 : 32) = "See Statement(s) Attached";
  }
  POPINP3::POPINP3(m);
  cb.CurrentChannel = kStatementChannel;
  SUPPINFO::OpenChannel(m);
  int16_t headerState = cb.SavedStatementPage;
  PrintStatements(m, kPage2Statements, headerState);
  SUPPINFO::CloseChannel(m);
  K1Form4136::Form4136Statement(m);
  cb.FormLines(61) = K1Headers::PartnerLabel(cb.FormInstance);
  K1Headers::SkipEmptyPage(m, 5, 60, IsAmountLine);  // an empty page 2 is not printed
}

void Main(Machine& m) {
  RunPrepStage(m, {"P00PREP5", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::P00PREP5
