/*
 * Holds the S-corporation return's part of preparation stage 1: constant tables for the shared
 * page functions, plus the steps that only Form 1120S needs. Main passes kForms to RunPrepStage,
 * and the page blocks lead from a form code to the functions bound to these tables. Page 1 calls
 * back into Form1120SPage1Lines through the page1Extra pointer, and page 4 gets OwnershipStatement
 * as one step of its print order. All of them work on the shared Machine, reading entry fields,
 * flags and amount slots. Several tables refer to each other by position or number, so they have
 * to be changed together.
 */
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
#include "shared/EntryFields.h"
#include "shared/INDASH.h"
#include "shared/PrepStageFrame.h"
#include "shared/TextHelpers.h"

namespace taxsuite::S00PREP1 {

namespace {

using ReturnPages::AnswerKind;

// Has 25 slots with both ends counted. They are tested exactly, so a few cents in one of them are
// enough for the casualty part of the Form 4684 test.
constexpr ReturnPages::SlotRange kCasualtySlots[] = {{.first = 452, .last = 476}};
// These block the Form 4684 reference once rounded to whole numbers, so 0.40 in slot 477 has no
// effect and 12.00 does. Slots left out of the run, such as 488 and 491, are not looked at by this
// test.
constexpr int16_t kReferenceGroup1[] = {477, 478, 479, 480, 481, 482, 483, 487, 489, 490, 492};
// Looked at after slot 493, which is tested exactly and not rounded.
constexpr int16_t kReferenceGroup2[] = {496, 497, 498};
// Looked at last, once the text field and the sum of slots 529 to 533 have given no hit.
constexpr int16_t kReferenceGroup3[] = {527, 528};

// Each row marks its line for 'Y' and does nothing otherwise, so a line is not cleared when the
// answer is 'N' or blank. Field 1 comes last because the rows follow the line numbers, 13 to 17;
// the order has no effect on the result.
constexpr ReturnPages::Answer kPage1Answers[] = {
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 2, .lines = {13}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 3, .lines = {14}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 4, .lines = {15}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 5, .lines = {16}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 1, .lines = {17}},
};

constexpr ReturnPages::Answer kPage2Answers[] = {
    {.kind = AnswerKind::kOneOf,
     .fieldClass = 'A',
     .field = 12,
     .lines = {11, 12, 13},
     .values = "CLO",
     .otherClass = 'F',
     .otherField = 2,
     .otherLine = 14},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 19, .lines = {15}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 13, .lines = {16}},
    {.kind = AnswerKind::kYesNo, .fieldClass = 'A', .field = 14, .lines = {18, 19}},
    {.kind = AnswerKind::kYesNo, .fieldClass = 'A', .field = 15, .lines = {20, 21}},
    {.kind = AnswerKind::kOneOf,
     .fieldClass = 'A',
     .field = 16,
     .lines = {22, 23, 24},
     .values = "CAO",
     .otherClass = 'D',
     .otherField = 43,
     .otherLine = 25},
    {.kind = AnswerKind::kYesElse, .fieldClass = 'A', .field = 17, .lines = {28, 29}},
    {.kind = AnswerKind::kYesElse, .fieldClass = 'A', .field = 18, .lines = {30, 31}},
    {.kind = AnswerKind::kFilled, .fieldClass = 'G', .field = 31, .lines = {32, 33}},
    {.kind = AnswerKind::kYesElse, .fieldClass = 'A', .field = 20, .lines = {35, 36}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 21, .lines = {37}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 22, .lines = {38}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 23, .lines = {40}},
};

// 'P' marks 42 and 'A' marks 43. Another character, or none, leaves both lines as they are.
constexpr ReturnPages::Answer kPage3Answers[] = {
    {.kind = AnswerKind::kOneOf, .fieldClass = 'A', .field = 37, .lines = {42, 43}, .values = "PA"},
};

// Page 1 of Form 1120S only: the additional-tax label, line 53 and line 56.
struct TaxLabel {
  int16_t field;  // EntryText15
  const char* label;
};
// Kept apart from the later labels because it has a second source, the recapture slot, which must
// be tried before they are.
constexpr TaxLabel kLabelF4255 = {.field = 27, .label = "F4255"};
// The order is the priority: with both fields filled, "LIFO" is written and "F8697" is not.
constexpr TaxLabel kLaterLabels[] = {
    {.field = 442, .label = "LIFO"},
    {.field = 443, .label = "F8697"},
};
// The flag and the slot count only together: 'Y' with an amount of 0 gives no label.
constexpr int kRecaptureFlag = 93, kRecaptureSlot = 432;
constexpr int16_t kLabelLine = 47, kLabelAmountLine = 48;
constexpr int kLine53Field = 402;
constexpr int16_t kLine53Code = 53, kLine53Amount = 54;
constexpr int kLine56Slot = 21, kLine56Flag = 67;
constexpr int16_t kLine56 = 56;

void AdditionalTaxLabel(Machine& m) {
  SharedCommon& cb = m.cb;
  // Writes both lines at once, so a label cannot end up beside the amount of another source.
  auto put = [&](const char* label, const std::string& amount) {
    cb.FormLines(kLabelLine) = label;
    cb.FormLines(kLabelAmountLine) = amount;
  };
  const std::string f4255 = cb.EntryText15(kLabelF4255.field).Str();
  // An entered amount wins over the recapture slot. The test is for a blank field, not for zero,
  // so an entered "0" also takes the label and ends the search.
  if (!ReturnPages::IsBlankField(f4255)) return put(kLabelF4255.label, ReturnPages::NumberText(f4255));
  // When this fails, the search goes on to the later labels even if the flag is 'Y'.
  if (FlagIs(m, kRecaptureFlag, 'Y') && !cb.AmountsArray(kRecaptureSlot).IsZero())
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
  const char flag = FlagOf(m, kLine56Flag);
  // The next three tests run from weakest to strongest and must stay in that order. With an amount
  // in slot 21 and flag 'S', the line first gets "X" and then a blank, so the flag decides; with
  // another flag value the amount alone decides.
  if (!cb.AmountsArray(kLine56Slot).IsZero()) cb.FormLines(kLine56) = "X";
  if (flag == 'F') cb.FormLines(kLine56) = "X";
  // Writes a blank instead of leaving the line, because the amount test may just have marked it.
  if (flag == 'S') cb.FormLines(kLine56) = " ";
}

constexpr ReturnPages::Form k1120S = {.nameLines = {7, 8, 10},
                                      .page1Answers = kPage1Answers,
                                      .page1Extra = Form1120SPage1Lines,
                                      .reference = {.test = {.casualty = kCasualtySlots,
                                                             .group1 = kReferenceGroup1,
                                                             .single = 493,
                                                             .group2 = kReferenceGroup2,
                                                             .textField = 437,
                                                             .sumFirst = 529,
                                                             .sumLast = 533,
                                                             .group3 = kReferenceGroup3},
                                                    .mustNotBeZero = 4,
                                                    .line = 24},
                                      .einLine = 0,
                                      .page2Answers = kPage2Answers,
                                      .idField = 42,
                                      .idLine = 42,
                                      .page3Answers = kPage3Answers};

// Page 4: the Schedule M-1 statement marks, then every supporting statement of the return.

using StatementPage::Keyed;
using StatementPage::ListStatement;
using StatementPage::OwnStatement;

// Row 0 is a filler that lets ListStatement count from 1, up to 36 here. A row added in the middle
// moves all that follow, which also touches kPrintOrder and the balance sheet range 26 to 30 in
// kPage4. The end numbers of the Schedule M-1 rows, 52 to 55, return as flags in kMarks.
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
// Name fields 3 to 32 allow up to 30 rows. The headings are spaced by hand to stand over the
// columns of OwnershipRow, so a change of width there needs a change here.
constexpr StatementPage::Ownership kOwnership = {
    .answerFlag = 17,
    .firstName = 3,
    .lastName = 32,
    .heading = {"S-Corporation Form 1120S", "Schedule B - 50% Ownership in Voting Stock of Following",
                "                                                                      %  ",
                "       Name                      Address                 FEIN       Owned"}};

// Row n = i - 2 of name field i takes its address, number and percentage by n.
std::string OwnershipRow(Machine& m, int16_t i) {
  const SharedCommon& cb = m.cb;
  const int n = i - 2;
  // Name and address are cut to 19 and 31 characters but not padded, so the columns line up only
  // as far as the stored texts have their full width. The number loses its trailing blanks before
  // it is given its hyphen.
  return cb.EntryText21(i).Str().substr(0, 19) + "  " + cb.EntryTextG(kAddressBase + n).Str().substr(0, 31) +
         "  " + INDASH::INDASH(Text::RTrim(cb.EntryText15(kEinBase + n).View()), "E") + "   " +
         rt::FormatUsing("###.##", AmountOf(cb.EntryText5(kPercentBase + n)));
}

// Goes through all the name fields and skips blank ones instead of stopping there, so a gap in the
// entries does not lose later corporations. Each row still uses its own field number, so the
// skipped names do not shift addresses or percentages. The rows may be empty when they are passed
// on.
void OwnershipStatement(Machine& m) {
  std::vector<std::string> rows;
  for (int16_t i = kOwnership.firstName; i <= kOwnership.lastName; ++i) {
    if (!ReturnPages::IsBlankField(m.cb.EntryText21(i).Str())) rows.push_back(OwnershipRow(m, i));
  }
  StatementPage::PrintOwnershipStatement(m, kOwnership, rows);
}

// The list steps use rows 1 to 36 of kStatements once each and in rising order. The ownership
// statement has no row there: it is built by its own function and stands between "S5" 1 to 3 and
// "S5" 5 to 11, at the place of the number left out. Reordering steps here changes the order of
// the statements without touching the texts.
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

// One mark for each Schedule M-1 row of kStatements, tied by the flag. The Schedule M-2 rows, 57
// and 58, have no mark in this return.
constexpr StatementPage::StatementMark kMarks[] = {
    {.flag = 52, .field = 177, .line = 75},
    {.flag = 53, .field = 180, .line = 86},
    {.flag = 54, .field = 181, .line = 78},
    {.flag = 55, .field = 184, .line = 88},
};

constexpr StatementPage::Page kPage4 = {.marksBefore = kMarks,
                                        .section179Slot = 68,
                                        .section179Line = 84,
                                        .marksAfter = {},
                                        .schedulesFlag = 51,
                                        .firstScheduleLine = 71,
                                        .lastScheduleLine = 114,
                                        .statements = kStatements,
                                        .firstBalanceSheet = 26,
                                        .lastBalanceSheet = 30,
                                        .order = kPrintOrder};

// Binds the page 4 table, since a page block function receives nothing but the Machine.
void Form1120SPage4(Machine& m) {
  StatementPage::Prepare(m, kPage4);
}

constexpr ScheduleDPage::Form kScheduleD = {
    .shortTerm = {.countSlot = 700,
                  .limit = 6,
                  .totalSlot = 104,
                  .firstField = 3,
                  .totalField = 8,
                  .title = ScheduleDPage::kShortTermTitle},
    .longTerm = {.countSlot = 701,
                 .limit = 6,
                 .totalSlot = 105,
                 .firstField = 44,
                 .totalField = 49,
                 .title = "Line 7 - Long-Term Capital Gains and Losses"},
    .supplistKey = "SSCHD2"};

// Pages 1 to 3 differ from those of the partnership return only through k1120S; page 4 has its own
// function.
constexpr PageBlock k1120SPages[] = {{.page = 1, .run = ReturnPages::Page1<k1120S>},
                                     {.page = 2, .run = ReturnPages::Page2<k1120S>},
                                     {.page = 3, .run = ReturnPages::Page3<k1120S>},
                                     {.page = 4, .run = Form1120SPage4}};
constexpr PageBlock kScheduleDPages[] = {{.page = 1, .run = ScheduleDPage::Page1<kScheduleD>}};
constexpr PageBlock kCoverPages[] = {{.page = 1, .run = CoverPage::PreparePage1}};

// Has the same shape as the partnership table: runs of two, four and four numbers, and of two,
// three and three checks. The telephone and number fields lie 3 higher than there, and the check
// and letter fields 8 lower, except the first page 2 check, 97, which is 1 higher.
constexpr Form2848Page::Fields k2848 = {.telephone = 525,
                                        .representatives = 120,
                                        .numbers = {.first = 530, .last = 539, .skipAfter = {531, 535}},
                                        .checks = {.first = 126, .last = 133, .skipAfter = {127, 130}},
                                        .line43 = 121,
                                        .page2Checks = {97, 122, 123, 124},
                                        .firstLetter = 125,
                                        .lastLetter = 131};
constexpr PageBlock k2848Pages[] = {{.page = 1, .run = Form2848Page::Page1<k2848>},
                                    {.page = 2, .run = Form2848Page::Page2<k2848>}};
// Within each page the four date slots are 80 apart, and a page 2 slot lies 18 past its page 1
// counterpart: 1007 and 1025, 1247 and 1265. A slot that breaks this pattern is worth a second
// look when the table is edited.
constexpr Form2220Pages::Bases k2220 = {.flags = {96, 65, 66},
                                        .page1Dates = {1007, 1087, 1167, 1247},
                                        .page2Dates = {1025, 1105, 1185, 1265},
                                        .statementKey = "S2220"};
// Differs from the partnership's table only in the statement key.
constexpr Form3468Page::Bases k3468 = {.marker = 0, .statementKey = "S3468"};
constexpr PageBlock k2220Pages[] = {{.page = 1, .run = Form2220Pages::Page1Of<k2220>},
                                    {.page = 2, .run = Form2220Pages::Page2Of<k2220>}};
constexpr PageBlock k3468Pages[] = {{.page = 1, .run = Form3468Page::Page1Of<k3468>}};

// The form codes in the order the program tests them. "WSD1" is recognised and prepares nothing.
constexpr FormBranch kForms[] = {{"2848", k2848Pages}, {"2220", k2220Pages}, {"20S", k1120SPages},
                                 {"WSD1", {}},         {"3468", k3468Pages}, {"20SD", kScheduleDPages},
                                 {"CVR", kCoverPages}};

}  // namespace

// The form codes in kForms belong to this stage: Form 1120S is asked for as "20S" and its Schedule
// D as "20SD".
void Main(Machine& m) {
  RunPrepStage(m, {"S00PREP1", "NATFORMS.Exe", kForms});
}

}  // namespace taxsuite::S00PREP1
