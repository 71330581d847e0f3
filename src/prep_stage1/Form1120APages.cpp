/*
 * Fills the lines of the short form's two pages from entered text, flags and amounts. Much of the
 * work is held in constant tables that name slots, fields and line numbers; functions of
 * ReturnPages and StatementPage take these tables, and the code here does the steps that fit none.
 * The first page ends with its two reference texts. The second marks questions and credits, writes
 * the balance-sheet sums, and last calls StatementPage::Prepare with one Page table that ties
 * together the statement titles, the marks and the print order.
 */
#include "prep_stage1/Form1120APages.h"

#include <string>

#include "prep_stage1/CSZLIMIT.h"
#include "prep_stage1/ReturnPages.h"
#include "prep_stage1/StatementPage.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/TextHelpers.h"

namespace taxsuite::Form1120APages {

namespace {

using ReturnPages::AnswerKind;

// Sets a box and never clears one: where the caller's condition fails, the line keeps whatever it
// held before.
void Mark(Machine& m, int16_t line) {
  m.cb.FormLines(line) = "X";
}

// Page 1.

// The short form has no lines for slots 620 and 628 among the other sale amounts.
constexpr ReturnPages::SlotRange kCasualtySlots[] = {{.first = 594, .last = 598},
                                                     {.first = 608, .last = 612}};
constexpr int16_t kOtherGroup1[] = {618, 619, 621, 622, 623, 624, 630, 631};
constexpr int16_t kOtherGroup2[] = {637, 638, 639};
constexpr int16_t kOtherGroup3[] = {673, 674};
// Gathers the page's slots for one call of CasualtyTestHolds. The groups go in by name, so a slot
// is added to its group above, while slot 634, text field 355 and the run 675 to 679 are changed
// here.
constexpr ReturnPages::CasualtyTest kCasualtyTest = {.casualty = kCasualtySlots,
                                                     .group1 = kOtherGroup1,
                                                     .single = 634,
                                                     .group2 = kOtherGroup2,
                                                     .textField = 355,
                                                     .sumFirst = 675,
                                                     .sumLast = 679,
                                                     .group3 = kOtherGroup3};

constexpr ReturnPages::Answer kPage1Answers[] = {
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 3, .lines = {10}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 4, .lines = {12}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 6, .lines = {13}},
    {.kind = AnswerKind::kOneOf,
     .fieldClass = 'A',
     .field = 18,
     .lines = {15, 16, 17},
     .values = "CAO",
     .otherClass = 'D',
     .otherField = 84,
     .otherLine = 18,
     .trimOther = true},
};
// Three equal indexes into three different arrays; changing one says nothing about the others.
constexpr int kCity = 1, kState = 1, kZip = 1;  // EntryText25, EntryText5, EntryText15
// The tail ", ST  12345" takes 11 characters, so 37 leaves room for 26 of the city. A 30-character
// city with a two-letter state makes a 41-character line even with the short ZIP, and is cut to 37
// + 30 - 41 = 26.
constexpr int16_t kCityLine = 9, kCityWidth = 37;
constexpr int kLine62Slot = 27;
constexpr int16_t kLine62 = 62, kReferenceLine = 29;
constexpr int kBackupField = 243;
constexpr int16_t kBackupLine = 59;

}  // namespace

void PreparePage1(Machine& m) {
  SharedCommon& cb = m.cb;
  ReturnPages::FiscalYear(m);
  cb.FormLines(kCityLine) = CSZLIMIT::FitCityStateZip(
      cb.EntryText25(kCity).Str(), cb.EntryText5(kState).Str(), cb.EntryText15(kZip).Str(), kCityWidth);
  ReturnPages::MarkAnswers(m, kPage1Answers);
  if (cb.AmountsArray(kLine62Slot) > rt::Currency()) Mark(m, kLine62);
  if (ReturnPages::CasualtyTestHolds(m, kCasualtyTest)) cb.FormLines(kReferenceLine) = "Form 4684";
  if (!ReturnPages::IsBlankField(cb.EntryText15(kBackupField).Str()))
    cb.FormLines(kBackupLine) = "Backup Withholding";
}

namespace {

// Page 2: the questions of Part II.

constexpr ReturnPages::Answer kPage2First[] = {
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 3, .lines = {3}},
};
constexpr ReturnPages::CreditLines kCredits = {
    .positive = {{.slot = 465, .line = 5}, {.slot = 449, .line = 6}, {.slot = 695, .line = 7}},
    .enteredLine = 8,
    .creditLine = 9,
    .other = {.slot = 212, .line = 10},
    .otherExactlyOne = false,
    .firstFieldLine = 11,
    .orphanDrugLine = 20,
    .line532 = 24,
    .line77 = 25};
constexpr ReturnPages::Answer kPage2Later[] = {
    {.kind = AnswerKind::kYesElse, .fieldClass = 'A', .field = 21, .lines = {35, 36}},
    {.kind = AnswerKind::kYesNo, .fieldClass = 'A', .field = 15, .lines = {37, 38}},
};
// This field answers a question and supplies its text at once, so it has three lines: the yes box,
// the no box and the text itself.
constexpr int kTextAnswerField = 88;  // EntryText15
constexpr int16_t kTextAnswerYes = 40, kTextAnswerNo = 41, kTextAnswerLine = 43;

// The balance-sheet lines that add up entered amounts (EntryText15; 0 for none).
struct SumLine {
  int16_t line;
  int16_t fields[3];
};
// Each row replaces one line with the total of two or three fields. The lines run from 62 to 87,
// clear of the range 92 to 104 that kStatementPage names for emptying, so the totals are not
// touched by it.
constexpr SumLine kSums[] = {
    {.line = 62, .fields = {100, 102, 105}}, {.line = 63, .fields = {118, 120, 123}},
    {.line = 64, .fields = {101, 103, 106}}, {.line = 65, .fields = {119, 121, 124}},
    {.line = 78, .fields = {127, 130, 0}},   {.line = 79, .fields = {139, 142, 0}},
    {.line = 86, .fields = {135, 136, 0}},   {.line = 87, .fields = {147, 148, 0}},
};

void Sums(Machine& m) {
  for (const SumLine& s : kSums) {
    double sum = 0;
    for (int16_t f : s.fields) {
      // A 0 only pads a row of two fields to three places; without this test EntryText15(0) would
      // be read.
      if (f > 0) sum += rt::Val(m.cb.EntryText15(f).View());
    }
    // The total is converted to Currency once, after the adding, so rounding falls on the sum and
    // not on the separate fields.
    m.cb.FormLines(s.line) = Text::Trim(rt::Str(rt::ToCurrency(sum)));
  }
}

// The supporting statements.

using StatementPage::ColumnsStatement;
using StatementPage::Keyed;
using StatementPage::ListStatement;
using StatementPage::OwnStatement;

// A row's position is its statement number: ListStatement(4) means "Additional Section 263A
// Expenses", and the empty row 0 makes the numbers start at 1. Inserting or removing a row shifts
// the numbers used in kPrintOrder, in the `statement` and `list` members of the column tables, and
// in the balance-sheet range 6 to 11 of kStatementPage.
constexpr StatementPage::Statement kStatements[] = {
    {"", "", 0},
    {"Form 1120-A - Income, Line 10", "Other Income", 7},
    {"Form 1120-A - Deductions, Line 17", "Taxes & Licenses", 8},
    {"Form 1120-A - Deductions, Line 22", "Other Deductions", 9},
    {"Form 1120-A - Part II, Line 5a(2)", "Additional Section 263A Expenses", 11},
    {"Form 1120-A - Part II, Line 5a(3)", "Other Costs", 12},
    {"Form 1120-A - Part III, Line 6", "Other Current Assets", 28},
    {"Form 1120-A - Part III, Line 9", "Other Investments", 29},
    {"Form 1120-A - Part III, Line 11", "Other Assets", 30},
    {"Form 1120-A - Part III, Line 14", "Other Current Liabilities", 31},
    {"Form 1120-A - Part III, Line 17", "Other Liabilities", 32},
    {"Form 1120-A - Schedule L, Line 24", "Appropriated Retained Earnings", 33},
    {"Form 1120-A - Part IV, Line 4", "Income Subject to Tax not on Books", 35},
    {"Form 1120-A - Part IV, Line 5", "Other Expenses Recorded on Books not Deductible", 36},
    {"Form 1120-A - Part IV, Line 6", "Other Book Income not Taxable", 37},
    {"Form 1120-A - Part IV, Line 7", "Other Deductions not Charged Against Book Income", 38},
    {"Form 1120-A - Schedule M-2, Line 3", "Other Increases", 39},
    {"Form 1120-A - Schedule M-2, Line 6", "Other Decreases", 40},
};

// The statements of fixed rows and lists.
constexpr StatementPage::ColumnRow kDeductionRows[] = {
    {.name = "Depletion", .source = 'D', .number = 21},
    {.name = "Advertising", .source = 'D', .number = 22},
    {.name = "Pension, profit sharing, etc.", .source = 'D', .number = 23},
    {.name = "Employee benefit programs", .source = 'D', .number = 24},
};
// List 3 and flag 9 repeat the number and flag of row 3 in kStatements; the three places have to
// be changed together.
constexpr StatementPage::ColumnList kDeductionLists[] = {
    {.list = 3, .flag = 9},
};
// Joins the four fixed rows with the entered list under one statement number, which is why
// kPrintOrder has this table in place of a ListStatement(3).
constexpr StatementPage::ColumnStatement kDeductions = {
    .statement = 3, .flag = 9, .rows = kDeductionRows, .lists = kDeductionLists};

constexpr StatementPage::ColumnRow kCostRows[] = {
    {.name = "Cost of labor", .source = 'D', .number = 39},
};
constexpr StatementPage::ColumnList kCostLists[] = {
    {.list = 5, .flag = 12},
};
constexpr StatementPage::ColumnStatement kCosts = {
    .statement = 5, .flag = 12, .rows = kCostRows, .lists = kCostLists};

// The investments list prints with the other assets; the flag is the one the costs statement passes.
constexpr StatementPage::ColumnRow kEmptyRow[] = {
    {.name = "", .source = 0, .number = 0},
};
// Two lists share one statement. Flags 29 and 30 are those of rows 7 and 8 in kStatements, and
// since both lists are carried here, kPrintOrder has neither ListStatement(7) nor
// ListStatement(8).
constexpr StatementPage::ColumnList kAssetLists[] = {
    {.list = 7, .flag = 29},
    {.list = 8, .flag = 30},
};
constexpr StatementPage::ColumnStatement kAssets = {
    .statement = 8, .flag = 12, .rows = kEmptyRow, .lists = kAssetLists};

// A number has meaning only together with its source letter: 'D' and '$' rows are mixed here, so
// copying a row means copying both.
constexpr StatementPage::ColumnRow kExpenseRows[] = {
    {.name = "Depreciation", .source = 'D', .number = 153},
    {.name = "Contributions carryover", .source = '$', .number = 88},
    {.name = "Travel & entertainment", .source = '$', .number = 89},
    {.name = "Penalties", .source = 'D', .number = 156},
};
constexpr StatementPage::ColumnList kExpenseLists[] = {
    {.list = 13, .flag = 36},
};
constexpr StatementPage::ColumnStatement kExpenses = {
    .statement = 13, .flag = 36, .rows = kExpenseRows, .lists = kExpenseLists};

// Source 0 with number 0 names no entry. The three blank rows still count, so the statement is
// handed four rows.
constexpr StatementPage::ColumnRow kBookIncomeRows[] = {
    {.name = "Tax-exempt interest", .source = 'D', .number = 178},
    {.name = "", .source = 0, .number = 0},
    {.name = "", .source = 0, .number = 0},
    {.name = "", .source = 0, .number = 0},
};
constexpr StatementPage::ColumnList kBookIncomeLists[] = {
    {.list = 14, .flag = 37},
};
constexpr StatementPage::ColumnStatement kBookIncome = {
    .statement = 14, .flag = 37, .rows = kBookIncomeRows, .lists = kBookIncomeLists};

// "Contribtutions" as the form's statement has always printed it.
constexpr StatementPage::ColumnRow kBookDeductionRows[] = {
    {.name = "Depreciation", .source = 'D', .number = 159},
    {.name = "Contribtutions carryover", .source = '$', .number = 91},
    {.name = "Section 179", .source = '$', .number = 99},
};
constexpr StatementPage::ColumnList kBookDeductionLists[] = {
    {.list = 15, .flag = 38},
};
constexpr StatementPage::ColumnStatement kBookDeductions = {
    .statement = 15, .flag = 38, .rows = kBookDeductionRows, .lists = kBookDeductionLists};

// Part II, line 2: the two holders of 50% of the voting stock; a new statement file starts with its heading.
constexpr StatementPage::Ownership kOwnership = {
    .answerFlag = 21,
    .firstName = 3,
    .lastName = 4,
    .heading = {"C-Corporation Form 1120A", "Part II, Line 2 - 50% Ownership in Voting Stock of Following",
                "                                                                      %  ",
                "       Name                          ID#                            Owned"},
    .headingForNewFile = true};

// The owner rows depend on the return at hand and cannot stand in a constant table. Wrapping the
// call in a function with this signature lets OwnStatement place it in kPrintOrder among the other
// steps.
void OwnershipStatement(Machine& m) {
  StatementPage::PrintOwnershipStatement(m, kOwnership, StatementPage::CorporationOwnerRows(m));
}

// The sequence of steps is the print order. A key's range is split wherever something must come
// between: C2 prints 1 to 2, then C6, then 3 to 5, then list statement 1, and goes on at 8. Moving
// a step moves its statement in the output, and widening a range over a gap would bring in numbers
// this order leaves out.
constexpr StatementPage::PrintStep kPrintOrder[] = {
    Keyed("C2", 1, 2),
    Keyed("C6", 0, 0),
    Keyed("C2", 3, 5),
    ListStatement(1),
    Keyed("C2", 8, 12),
    ListStatement(2),
    Keyed("C2", 15, 16),
    Keyed("C3", 1, 5),
    ColumnsStatement(kDeductions),
    Keyed("C3", 13, 13),
    Keyed("C4", 0, 0),
    Keyed("C7", 0, 0),
    Keyed("C8", 0, 0),
    Keyed("C8A", 0, 0),
    OwnStatement(OwnershipStatement),
    Keyed("C10", 0, 0),
    Keyed("C1B", 0, 0),
    Keyed("C5", 1, 2),
    ListStatement(4),
    ColumnsStatement(kCosts),
    Keyed("C5", 8, 14),
    Keyed("C11", 1, 6),
    ListStatement(6),
    Keyed("C11", 9, 10),
    Keyed("C11", 13, 19),
    ColumnsStatement(kAssets),
    Keyed("C11", 22, 27),
    Keyed("C11", 30, 31),
    Keyed("C11", 34, 40),
    Keyed("C12", 1, 2),
    ListStatement(9),
    Keyed("C12", 5, 6),
    ListStatement(10),
    Keyed("C12", 9, 11),
    Keyed("C12", 14, 17),
    Keyed("C12", 20, 21),
    Keyed("C12", 24, 26),
    Keyed("C12", 29, 30),
    Keyed("C13", 1, 3),
    ListStatement(12),
    Keyed("C13", 6, 9),
    ColumnsStatement(kExpenses),
    ColumnsStatement(kBookIncome),
    Keyed("C13", 14, 16),
    ColumnsStatement(kBookDeductions),
    Keyed("C14", 1, 1),
    ListStatement(16),
    Keyed("C14", 4, 6),
    ListStatement(17),
};

constexpr StatementPage::StatementMark kMarks[] = {
    {.flag = 35, .field = 152, .line = 99},
    {.flag = 36, .field = 157, .line = 102},
    {.flag = 37, .field = 158, .line = 94},
    {.flag = 38, .field = 162, .line = 97},
};

// No Section 179 label here, and the Part IV lines are emptied only after the statements.
constexpr StatementPage::Page kStatementPage = {.marksBefore = kMarks,
                                                .section179Slot = 0,
                                                .section179Line = 0,
                                                .marksAfter = {},
                                                .schedulesFlag = 34,
                                                .firstScheduleLine = 92,
                                                .lastScheduleLine = 104,
                                                .statements = kStatements,
                                                .firstBalanceSheet = 6,
                                                .lastBalanceSheet = 11,
                                                .order = kPrintOrder,
                                                .emptyAfterStatements = true};

}  // namespace

// Earlier steps write their lines directly, while the statement step may also empty lines, so a
// new mark within 92 to 104 needs its place in this order chosen with care.
void PreparePage2(Machine& m) {
  SharedCommon& cb = m.cb;
  ReturnPages::MarkAnswers(m, kPage2First);
  ReturnPages::MarkCredits(m, kCredits);
  ReturnPages::MarkAnswers(m, kPage2Later);
  if (!ReturnPages::IsEmptyField(cb.EntryText15(kTextAnswerField).View())) {
    Mark(m, kTextAnswerYes);
    cb.FormLines(kTextAnswerLine) = Text::RTrim(cb.EntryText15(kTextAnswerField).View());
  } else {
    Mark(m, kTextAnswerNo);
  }
  Sums(m);
  StatementPage::Prepare(m, kStatementPage);
}

}  // namespace taxsuite::Form1120APages
