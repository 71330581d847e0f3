#include "prep_stage1/S00PREP1.h"

#include <string>
#include <vector>

#include "prep_stage1/CoverPage.h"
#include "prep_stage1/Form2220Pages.h"
#include "prep_stage1/Form2848Page.h"
#include "prep_stage1/Form3468Page.h"
#include "prep_stage1/ReturnPages.h"
#include "prep_stage1/ScheduleDPage.h"
#include "prep_stage1/StatementPage.h"
#include "runtime/FormatUsing.h"
#include "runtime/NumberText.h"
#include "shared/INDASH.h"
#include "shared/PrepStageFrame.h"
#include "shared/TextHelpers.h"

namespace taxsuite::S00PREP1 {

namespace {

using ReturnPages::AnswerKind;

constexpr ReturnPages::SlotRange kCasualtySlots[] = {{452, 476}};
constexpr int16_t kReferenceGroup1[] = {477, 478, 479, 480, 481, 482, 483, 487, 489, 490, 492};
constexpr int16_t kReferenceGroup2[] = {496, 497, 498};
constexpr int16_t kReferenceGroup3[] = {527, 528};

constexpr ReturnPages::Answer kPage1Answers[] = {
    {AnswerKind::kYes, 'A', 2, {13}}, {AnswerKind::kYes, 'A', 3, {14}}, {AnswerKind::kYes, 'A', 4, {15}},
    {AnswerKind::kYes, 'A', 5, {16}}, {AnswerKind::kYes, 'A', 1, {17}},
};

constexpr ReturnPages::Answer kPage2Answers[] = {
    {AnswerKind::kOneOf, 'A', 12, {11, 12, 13}, "CLO", 'F', 2, 14},
    {AnswerKind::kYes, 'A', 19, {15}},
    {AnswerKind::kYes, 'A', 13, {16}},
    {AnswerKind::kYesNo, 'A', 14, {18, 19}},
    {AnswerKind::kYesNo, 'A', 15, {20, 21}},
    {AnswerKind::kOneOf, 'A', 16, {22, 23, 24}, "CAO", 'D', 43, 25},
    {AnswerKind::kYesElse, 'A', 17, {28, 29}},
    {AnswerKind::kYesElse, 'A', 18, {30, 31}},
    {AnswerKind::kFilled, 'G', 31, {32, 33}},
    {AnswerKind::kYesElse, 'A', 20, {35, 36}},
    {AnswerKind::kYes, 'A', 21, {37}},
    {AnswerKind::kYes, 'A', 22, {38}},
    {AnswerKind::kYes, 'A', 23, {40}},
};

constexpr ReturnPages::Answer kPage3Answers[] = {
    {AnswerKind::kOneOf, 'A', 37, {42, 43}, "PA"},
};

// Page 1 of Form 1120S only: the additional-tax label, line 53 and line 56.
struct TaxLabel {
  int16_t field;  // EntryText15
  const char* label;
};
constexpr TaxLabel kLabelF4255 = {27, "F4255"};
constexpr TaxLabel kLaterLabels[] = {{442, "LIFO"}, {443, "F8697"}};
constexpr int kRecaptureFlag = 93, kRecaptureSlot = 432;
constexpr int16_t kLabelLine = 47, kLabelAmountLine = 48;
constexpr int kLine53Field = 402;
constexpr int16_t kLine53Code = 53, kLine53Amount = 54;
constexpr int kLine56Slot = 21, kLine56Flag = 67;
constexpr int16_t kLine56 = 56;

void AdditionalTaxLabel(Machine& m) {
  SharedCommon& cb = m.cb;
  auto put = [&](const char* label, const std::string& amount) {
    cb.FormLines(kLabelLine) = label;
    cb.FormLines(kLabelAmountLine) = amount;
  };
  const std::string f4255 = cb.EntryText15(kLabelF4255.field).Str();
  if (!ReturnPages::IsBlankField(f4255)) return put(kLabelF4255.label, ReturnPages::NumberText(f4255));
  if (cb.ReturnFlags(kRecaptureFlag).View()[0] == 'Y' && !cb.AmountsArray(kRecaptureSlot).IsZero())
    return put(kLabelF4255.label, Text::Trim(rt::Str(cb.AmountsArray(kRecaptureSlot))));
  for (const TaxLabel& l : kLaterLabels) {
    const std::string field = cb.EntryText15(l.field).Str();
    if (!ReturnPages::IsBlankField(field)) return put(l.label, ReturnPages::NumberText(field));
  }
}

void Form1120SPage1Lines(Machine& m) {
  SharedCommon& cb = m.cb;
  AdditionalTaxLabel(m);
  const std::string line53 = cb.EntryText15(kLine53Field).Str();
  if (!ReturnPages::IsBlankField(line53)) {
    cb.FormLines(kLine53Code) = "T";
    cb.FormLines(kLine53Amount) = ReturnPages::NumberText(line53);
  }
  const char flag = cb.ReturnFlags(kLine56Flag).View()[0];
  if (!cb.AmountsArray(kLine56Slot).IsZero()) cb.FormLines(kLine56) = "X";
  if (flag == 'F') cb.FormLines(kLine56) = "X";
  if (flag == 'S') cb.FormLines(kLine56) = " ";
}

constexpr ReturnPages::Form k1120S = {
    {7, 8, 10},
    kPage1Answers,
    Form1120SPage1Lines,
    {{kCasualtySlots, kReferenceGroup1, 493, kReferenceGroup2, 437, 529, 533, kReferenceGroup3}, 4, 24},
    0,
    kPage2Answers,
    42,
    42,
    kPage3Answers,
};

// Page 4: the Schedule M-1 statement marks, then every supporting statement of the return.

using StatementPage::Keyed;
using StatementPage::ListStatement;
using StatementPage::OwnStatement;

constexpr StatementPage::Statement kStatements[] = {
    {"", "", 0},
    {"Form 1120S - Income, Line 5", "Other Income or Loss", 6},
    {"Form 1120S - Deductions, Line 12", "Taxes & Licenses", 7},
    {"Form 1120S - Deductions, Line 19", "Other Deductions", 8},
    {"Form 1120S - Schedule A, Line 4", "Additional Section 263A Expenses", 10},
    {"Form 1120S - Schedule A, Line 5", "Other Costs", 11},
    {"Form 1120S - Schedule K, Line 3b", "Expenses from Other Rental Activities", 24},
    {"Form 1120S - Schedule K, Line 4f", "Other Portfolio Income or Loss", 25},
    {"Form 1120S - Schedule K, Line 6", "Other Income or Loss", 26},
    {"Form 1120S - Schedule K, Line 7", "Charitable Contributions", 27},
    {"Form 1120S - Schedule K, Line 9", "Deductions Related to Portfolio Income or Loss", 28},
    {"Form 1120S - Schedule K, Line 10", "Other Deductions", 29},
    {"Form 1120S - Schedule K, Line 12c", "Qualified Rehabilitation Expenditures", 30},
    {"Form 1120S - Schedule K, Line 12d", "Other Rental Real Estate Credits", 31},
    {"Form 1120S - Schedule K, Line 12e", "Other Rental Activity Credits", 32},
    {"Form 1120S - Schedule K, Line 13", "Other Credits", 33},
    {"Form 1120S - Schedule K, Line 14e", "Other Adjustments and Preferences", 34},
    {"Form 1120S - Schedule K, Line 15c", "Gross Income from Outside the United States", 35},
    {"Form 1120S - Schedule K, Line 15d", "Total Applicable Deductions or Losses", 36},
    {"Form 1120S - Schedule K, Line 15f", "Reduction in Taxes Available for Credit", 38},
    {"Form 1120S - Schedule K, Line 15g", "Other Foreign Tax Information", 39},
    {"Form 1120S - Schedule K, Line 16b", "Total Section 59(e) Expenditures", 40},
    {"Form 1120S - Schedule K, Line 17", "Tax-Exempt Interest Income", 41},
    {"Form 1120S - Schedule K, Line 18", "Other Tax-Exempt Income", 42},
    {"Form 1120S - Schedule K, Line 19", "Nondeductible Expenses", 43},
    {"Form 1120S - Schedule K, Line 21", "Other Items", 44},
    {"Form 1120S - Schedule L, Line 6", "Other Current Assets", 46},
    {"Form 1120S - Schedule L, Line 9", "Other Investments", 47},
    {"Form 1120S - Schedule L, Line 14", "Other Assets", 48},
    {"Form 1120S - Schedule L, Line 18", "Other Current Liabilities", 49},
    {"Form 1120S - Schedule L, Line 21", "Other Liabilities", 50},
    {"Form 1120S - Schedule M-1, Line 2", "Income Subject to Tax not on Books", 52},
    {"Form 1120S - Schedule M-1, Line 3", "Other Expenses Recorded on Books not Deductible", 53},
    {"Form 1120S - Schedule M-1, Line 5", "Other Book Income not Taxable", 54},
    {"Form 1120S - Schedule M-1, Line 6", "Other Deductions not Charged Against Book Income", 55},
    {"Form 1120S - Schedule M-2, Line 3", "Other Additions", 57},
    {"Form 1120S - Schedule M-2, Line 5", "Other Reductions", 58},
};

// Schedule B: the corporations of the 50% voting-stock answer, one row for each filled name.
constexpr int kAddressBase = 0, kEinBase = 43, kPercentBase = 4;  // EntryTextG, EntryText15, EntryText5
constexpr StatementPage::Ownership kOwnership = {
    17,
    3,
    32,
    {"S-Corporation Form 1120S", "Schedule B - 50% Ownership in Voting Stock of Following",
     "                                                                      %  ",
     "       Name                      Address                 FEIN       Owned"},
};

// Row n = i - 2 of name field i takes its address, number and percentage by n.
std::string OwnershipRow(Machine& m, int16_t i) {
  const SharedCommon& cb = m.cb;
  const int n = i - 2;
  return cb.EntryText21(i).Str().substr(0, 19) + "  " + cb.EntryTextG(kAddressBase + n).Str().substr(0, 31) +
         "  " + INDASH::INDASH(Text::RTrim(cb.EntryText15(kEinBase + n).View()), "E") + "   " +
         rt::FormatUsing("###.##", rt::ToCurrency(rt::Val(cb.EntryText5(kPercentBase + n).View())));
}

void OwnershipStatement(Machine& m) {
  std::vector<std::string> rows;
  for (int16_t i = kOwnership.firstName; i <= kOwnership.lastName; ++i) {
    if (!ReturnPages::IsBlankField(m.cb.EntryText21(i).Str())) rows.push_back(OwnershipRow(m, i));
  }
  StatementPage::PrintOwnershipStatement(m, kOwnership, rows);
}

constexpr StatementPage::PrintStep kPrintOrder[] = {
    Keyed("S2", 1, 3),    ListStatement(1),     Keyed("S2", 6, 13),
    ListStatement(2),     Keyed("S2", 16, 16),  Keyed("S3", 1, 7),
    ListStatement(3),     Keyed("S3", 10, 13),  Keyed("SNEW4", 0, 0),
    Keyed("S4", 1, 3),    ListStatement(4),     ListStatement(5),
    Keyed("S4", 8, 14),   Keyed("S5", 1, 3),    OwnStatement(OwnershipStatement),
    Keyed("S5", 5, 11),   Keyed("S6", 1, 2),    ListStatement(6),
    Keyed("S6", 5, 9),    ListStatement(7),     Keyed("S6", 12, 12),
    ListStatement(8),     ListStatement(9),     Keyed("S6", 17, 17),
    ListStatement(10),    ListStatement(11),    Keyed("S6", 22, 24),
    Keyed("S7", 1, 1),    ListStatement(12),    ListStatement(13),
    ListStatement(14),    ListStatement(15),    Keyed("S7", 10, 14),
    ListStatement(16),    Keyed("S8", 1, 2),    ListStatement(17),
    ListStatement(18),    Keyed("S8", 8, 8),    ListStatement(19),
    ListStatement(20),    Keyed("S8", 13, 13),  ListStatement(21),
    ListStatement(22),    ListStatement(23),    ListStatement(24),
    Keyed("S8", 22, 22),  ListStatement(25),    Keyed("S8", 25, 27),
    Keyed("S9", 1, 6),    ListStatement(26),    Keyed("S9", 9, 10),
    ListStatement(27),    Keyed("S9", 13, 19),  ListStatement(28),
    Keyed("S9", 22, 27),  Keyed("S9", 30, 31),  Keyed("S9", 34, 40),
    Keyed("S10", 1, 2),   ListStatement(29),    Keyed("S10", 5, 6),
    ListStatement(30),    Keyed("S10", 9, 12),  Keyed("S10", 13, 14),
    Keyed("S10", 17, 18), Keyed("S10", 21, 24), Keyed("S11", 1, 1),
    ListStatement(31),    Keyed("S11", 4, 5),   ListStatement(32),
    ListStatement(33),    Keyed("S11", 10, 11), ListStatement(34),
    Keyed("S12", 1, 4),   ListStatement(35),    Keyed("S12", 7, 7),
    ListStatement(36),    Keyed("S12", 10, 13),
};

constexpr StatementPage::StatementMark kMarks[] = {
    {52, 177, 75}, {53, 180, 86}, {54, 181, 78}, {55, 184, 88}};

constexpr StatementPage::Page kPage4 = {
    kMarks, 68, 84, {}, 51, 71, 114, kStatements, 26, 30, kPrintOrder,
};

void Form1120SPage4(Machine& m) {
  StatementPage::Prepare(m, kPage4);
}

constexpr ScheduleDPage::Form kScheduleD = {
    {700, 6, 104, 3, 8, ScheduleDPage::kShortTermTitle},
    {701, 6, 105, 44, 49, "Line 7 - Long-Term Capital Gains and Losses"},
    "SSCHD2",
};

constexpr PageBlock k1120SPages[] = {{1, ReturnPages::Page1<k1120S>},
                                     {2, ReturnPages::Page2<k1120S>},
                                     {3, ReturnPages::Page3<k1120S>},
                                     {4, Form1120SPage4}};
constexpr PageBlock kScheduleDPages[] = {{1, ScheduleDPage::Page1<kScheduleD>}};
constexpr PageBlock kCoverPages[] = {{1, CoverPage::PreparePage1}};

constexpr Form2848Page::Fields k2848 = {
    525, 120, {530, 539, {531, 535}}, {126, 133, {127, 130}}, 121, {97, 122, 123, 124}, 125, 131,
};
constexpr PageBlock k2848Pages[] = {{1, Form2848Page::Page1<k2848>}, {2, Form2848Page::Page2<k2848>}};
constexpr Form2220Pages::Bases k2220 = {
    {96, 65, 66}, {1007, 1087, 1167, 1247}, {1025, 1105, 1185, 1265}, "S2220"};
constexpr Form3468Page::Bases k3468 = {0, "S3468"};
constexpr PageBlock k2220Pages[] = {{1, Form2220Pages::Page1Of<k2220>}, {2, Form2220Pages::Page2Of<k2220>}};
constexpr PageBlock k3468Pages[] = {{1, Form3468Page::Page1Of<k3468>}};

// The form codes in the order the program tests them. "WSD1" is recognised and prepares nothing.
constexpr FormBranch kForms[] = {{"2848", k2848Pages}, {"2220", k2220Pages}, {"20S", k1120SPages},
                                 {"WSD1", {}},         {"3468", k3468Pages}, {"20SD", kScheduleDPages},
                                 {"CVR", kCoverPages}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"S00PREP1", "NATFORMS.Exe", kForms});
}

}  // namespace taxsuite::S00PREP1
