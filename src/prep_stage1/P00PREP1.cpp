/*
 * Holds the partnership return's part of preparation stage 1, almost wholly as constant tables:
 * which answer fields mark which form lines, which amount slots decide the Form 4684 reference,
 * and which statements belong to page 4 and in what order. Main hands kForms to RunPrepStage,
 * where a form code is paired with page blocks that take the Machine alone. Several page functions
 * are templates bound to a table here, so one body serves more than one return. Pages 1 to 3 of
 * Form 1065 write into the FormLines of the shared Machine, so a wrong number in a table moves a
 * mark rather than breaking the build.
 */
#include "prep_stage1/P00PREP1.h"

#include "prep_stage1/CoverPage.h"
#include "prep_stage1/Form2848Page.h"
#include "prep_stage1/Form3468Page.h"
#include "prep_stage1/ReturnPages.h"
#include "prep_stage1/ScheduleDPage.h"
#include "prep_stage1/ScheduleFPage.h"
#include "prep_stage1/StatementPage.h"
#include "shared/PrepStageFrame.h"

namespace taxsuite::P00PREP1 {

namespace {

using ReturnPages::AnswerKind;

// Both ends count, which makes 25 slots. A single one that is not exactly 0 is enough for
// CasualtyTestHolds to go on to the other sale amounts, and cents count here: 0.40 is a casualty
// amount.
constexpr ReturnPages::SlotRange kCasualtySlots[] = {{.first = 188, .last = 212}};
// One of these slots rounding to a whole number other than 0 rules out the Form 4684 reference. An
// amount of 0.40 in slot 218 does not block it, while 12.00 does.
constexpr int16_t kReferenceGroup1[] = {218, 219, 221, 222, 223, 224, 230, 231, 288};
// Tested after the exact test of slot 234. The tests are joined by "or" and change nothing, so the
// split into groups affects their order but not the result.
constexpr int16_t kReferenceGroup2[] = {237, 238, 239};
// Tested last, after the running sum of slots 275 to 279.
constexpr int16_t kReferenceGroup3[] = {273, 274};

constexpr ReturnPages::Answer kPage1Answers[] = {
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 3, .lines = {14}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 4, .lines = {15}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 5, .lines = {16}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 6, .lines = {17}},
    {.kind = AnswerKind::kOneOf,
     .fieldClass = 'A',
     .field = 1,
     .lines = {18, 19, 20},
     .values = "CAO",
     .otherClass = 'F',
     .otherField = 2,
     .otherLine = 21},  // accounting method
};

constexpr ReturnPages::Answer kPage2Answers[] = {
    {.kind = AnswerKind::kOneOf,
     .fieldClass = 'A',
     .field = 13,
     .lines = {11, 12, 13},
     .values = "CLO",
     .otherClass = 'F',
     .otherField = 4,
     .otherLine = 14},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 95, .lines = {15}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 14, .lines = {16}},
    {.kind = AnswerKind::kYesNo, .fieldClass = 'A', .field = 15, .lines = {17, 18}},
    {.kind = AnswerKind::kYesNo, .fieldClass = 'A', .field = 16, .lines = {19, 20}},
    {.kind = AnswerKind::kOneOf, .fieldClass = 'A', .field = 17, .lines = {21, 22, 23}, .values = "123"},
    {.kind = AnswerKind::kYesElse, .fieldClass = 'A', .field = 18, .lines = {24, 25}},
    {.kind = AnswerKind::kYesElse, .fieldClass = 'A', .field = 19, .lines = {26, 27}},
    {.kind = AnswerKind::kYesElse, .fieldClass = 'A', .field = 20, .lines = {28, 29}},
    {.kind = AnswerKind::kYesElse, .fieldClass = 'A', .field = 21, .lines = {30, 31}},
    {.kind = AnswerKind::kYesElse, .fieldClass = 'A', .field = 22, .lines = {32, 33}},
    {.kind = AnswerKind::kYesElse, .fieldClass = 'A', .field = 23, .lines = {34, 35}},
    {.kind = AnswerKind::kYesElse, .fieldClass = 'A', .field = 24, .lines = {36, 37}},
    {.kind = AnswerKind::kFilled, .fieldClass = 'F', .field = 3, .lines = {39, 40}},
    {.kind = AnswerKind::kYesElse, .fieldClass = 'A', .field = 26, .lines = {41, 42}},
    {.kind = AnswerKind::kYesElse, .fieldClass = 'A', .field = 27, .lines = {43, 44}},
};

// Only two of the three `lines` are given and the third stays 0, so `values` must not grow past
// two characters without a third line: 'P' marks 45 and 'A' marks 46.
constexpr ReturnPages::Answer kPage3Answers[] = {
    {.kind = AnswerKind::kOneOf, .fieldClass = 'A', .field = 42, .lines = {45, 46}, .values = "PA"},
};

constexpr ReturnPages::Form k1065 = {.nameLines = {7, 9, 11},
                                     .page1Answers = kPage1Answers,
                                     .page1Extra = nullptr,
                                     .reference = {.test = {.casualty = kCasualtySlots,
                                                            .group1 = kReferenceGroup1,
                                                            .single = 234,
                                                            .group2 = kReferenceGroup2,
                                                            .textField = 306,
                                                            .sumFirst = 275,
                                                            .sumLast = 279,
                                                            .group3 = kReferenceGroup3},
                                                   .mustNotBeZero = 5,
                                                   .line = 30},
                                     .einLine = 2,
                                     .page2Answers = kPage2Answers,
                                     .idField = 29,
                                     .idLine = 46,
                                     .page3Answers = kPage3Answers};

// Page 4: the statement marks of Schedules L, M-1 and M-2, then every supporting statement of the return.

using StatementPage::Keyed;
using StatementPage::ListStatement;

constexpr StatementPage::Statement kStatements[] = {
    {"", "", 0},
    {"Form 1065 - Income, Line 4", "Ordinary Income/(Loss) from other partnerships/fiduciaries", 7},
    {"Form 1065 - Income, Line 7", "Other Income or Loss", 8},
    {"Form 1065 - Deductions, Line 14", "Taxes & Licenses", 9},
    {"Form 1065 - Deductions, Line 20", "Other Deductions", 10},
    {"Form 1065 - Schedule A, Line 4", "Additional Section 263A Expenses", 11},
    {"Form 1065 - Schedule A, Line 5", "Other Costs", 12},
    {"Form 1065 - Schedule K, Line 3b", "Expenses from Other Rental Activities", 28},
    {"Form 1065 - Schedule K, Line 4f", "Other Portfolio Income or Loss", 29},
    {"Form 1065 - Schedule K, Line 7", "Other Income or Loss", 30},
    {"Form 1065 - Schedule K, Line 8", "Charitable Contributions", 31},
    {"Form 1065 - Schedule K, Line 10", "Deductions Related to Portfolio Income or Loss", 32},
    {"Form 1065 - Schedule K, Line 11", "Other Deductions", 33},
    {"Form 1065 - Schedule K, Line 13b", "Qualified Rehabilitation Expenditures", 34},
    {"Form 1065 - Schedule K, Line 13c", "Other Rental Real Estate Credits", 35},
    {"Form 1065 - Schedule K, Line 13d", "Other Rental Activity Credits", 36},
    {"Form 1065 - Schedule K, Line 14", "Other Credits", 37},
    {"Form 1065 - Schedule K, Line 16e", "Other Adjustments and Preferences", 39},
    {"Form 1065 - Schedule K, Line 17c", "Gross Income from Outside the United States", 40},
    {"Form 1065 - Schedule K, Line 17d", "Total Applicable Deductions or Losses", 41},
    {"Form 1065 - Schedule K, Line 17f", "Reduction in Taxes Available for Credit", 43},
    {"Form 1065 - Schedule K, Line 17g", "Other Foreign Tax Information", 44},
    {"Form 1065 - Schedule K, Line 18b", "Total Section 59(e) Expenditures", 45},
    {"Form 1065 - Schedule K, Line 19", "Tax-Exempt Interest Income", 46},
    {"Form 1065 - Schedule K, Line 20", "Other Tax-Exempt Income", 47},
    {"Form 1065 - Schedule K, Line 21", "Nondeductible Expenses", 48},
    {"Form 1065 - Schedule K, Line 24", "Other Items", 49},
    {"Form 1065 - Schedule L, Line 6", "Other Current Assets", 51},
    {"Form 1065 - Schedule L, Line 8", "Other Investments", 52},
    {"Form 1065 - Schedule L, Line 13", "Other Assets", 53},
    {"Form 1065 - Schedule L, Line 17", "Other Current Liabilities ", 54},
    {"Form 1065 - Schedule L, Line 20", "Other Liabilities", 55},
    {"Form 1065 - Schedule M-1, Line 2", "Income Subject to Tax not on Books", 57},
    {"Form 1065 - Schedule M-1, Line 4", "Other Expenses Recorded on Books not Deductible", 58},
    {"Form 1065 - Schedule M-1, Line 6", "Other Book Income not Taxable", 59},
    {"Form 1065 - Schedule M-1, Line 7", "Other Deductions not Charged Against Book Income", 60},
    {"Form 1065 - Schedule M-2, Line 4", "Other Increases", 61},
    {"Form 1065 - Schedule M-2, Line 7", "Other Decreases", 62},
};

// The list steps run from 1 to 37 without a gap or a repeat, placed among the keyed ranges in the
// order of the return. Keyed numbers often leave room for them: "P2" stops at 2 and resumes at 5,
// with ListStatement(1) between. Not every gap has a list step, as "P8" goes from 26 to 29 and on
// to 32 with none, so the gaps cannot be used to derive the list.
constexpr StatementPage::PrintStep kPrintOrder[] = {
    Keyed("P2", 1, 2),   ListStatement(1),    Keyed("P2", 5, 6),   ListStatement(2),     Keyed("P2", 9, 14),
    ListStatement(3),    Keyed("P2", 17, 22), ListStatement(4),    Keyed("P3", 1, 3),    ListStatement(5),
    ListStatement(6),    Keyed("P3", 8, 13),  Keyed("P5", 1, 2),   ListStatement(7),     Keyed("P5", 5, 9),
    ListStatement(8),    Keyed("P5", 12, 13), ListStatement(9),    ListStatement(10),    Keyed("P5", 18, 18),
    ListStatement(11),   ListStatement(12),   Keyed("P5", 23, 25), ListStatement(13),    ListStatement(14),
    ListStatement(15),   ListStatement(16),   Keyed("P6A", 0, 0),  Keyed("P6", 9, 16),   ListStatement(17),
    Keyed("P6", 19, 20), ListStatement(18),   ListStatement(19),   Keyed("P6", 25, 26),  ListStatement(20),
    ListStatement(21),   ListStatement(22),   ListStatement(23),   ListStatement(24),    ListStatement(25),
    ListStatement(26),   Keyed("P7", 16, 29), Keyed("P8", 1, 6),   ListStatement(27),    Keyed("P8", 9, 9),
    ListStatement(28),   Keyed("P8", 12, 18), ListStatement(29),   Keyed("P8", 21, 26),  Keyed("P8", 29, 29),
    Keyed("P8", 32, 38), Keyed("P9", 1, 2),   ListStatement(30),   Keyed("P9", 5, 6),    ListStatement(31),
    Keyed("P9", 9, 11),  Keyed("P9", 14, 15), Keyed("P9", 18, 18), Keyed("P10", 1, 1),   ListStatement(32),
    Keyed("P10", 4, 6),  ListStatement(33),   ListStatement(34),   Keyed("P10", 11, 12), ListStatement(35),
    Keyed("P11", 1, 5),  ListStatement(36),   Keyed("P11", 8, 9),  ListStatement(37),
};

// Flags 57 to 60 are the end numbers of the four Schedule M-1 rows in kStatements, in the same
// order. The lines do not rise with them (65, 86, 67, 80), so a line cannot be worked out from its
// flag.
constexpr StatementPage::StatementMark kMarksBefore179[] = {
    {.flag = 57, .field = 146, .line = 65},
    {.flag = 58, .field = 150, .line = 86},
    {.flag = 59, .field = 151, .line = 67},
    {.flag = 60, .field = 154, .line = 80},
};
// Flags 61 and 62 belong in the same way to the two Schedule M-2 rows; here too the later flag has
// the lower line, 99 against 101.
constexpr StatementPage::StatementMark kMarksAfter179[] = {
    {.flag = 61, .field = 157, .line = 101},
    {.flag = 62, .field = 160, .line = 99},
};

constexpr StatementPage::Page kPage4 = {.marksBefore = kMarksBefore179,
                                        .section179Slot = 67,
                                        .section179Line = 77,
                                        .marksAfter = kMarksAfter179,
                                        .schedulesFlag = 56,
                                        .firstScheduleLine = 63,
                                        .lastScheduleLine = 111,
                                        .statements = kStatements,
                                        .firstBalanceSheet = 27,
                                        .lastBalanceSheet = 31,
                                        .order = kPrintOrder};

// Gives StatementPage::Prepare its table, so that page 4 fits the page block form of a function
// taking only the Machine.
void Form1065Page4(Machine& m) {
  StatementPage::Prepare(m, kPage4);
}

// The short-term title is shared with other returns, while the long-term title is spelled out
// because its line number belongs to this form. In both parts the total field lies five past the
// first field: 3 and 8, 37 and 42.
constexpr ScheduleDPage::Form kScheduleD = {
    .shortTerm = {.countSlot = 340,
                  .limit = 5,
                  .totalSlot = 84,
                  .firstField = 3,
                  .totalField = 8,
                  .title = ScheduleDPage::kShortTermTitle},
    .longTerm = {.countSlot = 341,
                 .limit = 5,
                 .totalSlot = 85,
                 .firstField = 37,
                 .totalField = 42,
                 .title = "Line 6 - Long-Term Capital Gains and Losses"},
    .supplistKey = "PSCHD"};

// The template argument fixes the table at compile time, which leaves plain functions of the
// Machine to store in the blocks.
constexpr PageBlock k1065Pages[] = {{.page = 1, .run = ReturnPages::Page1<k1065>},
                                    {.page = 2, .run = ReturnPages::Page2<k1065>},
                                    {.page = 3, .run = ReturnPages::Page3<k1065>},
                                    {.page = 4, .run = Form1065Page4}};
constexpr PageBlock kCoverPages[] = {{.page = 1, .run = CoverPage::PreparePage1}};
constexpr PageBlock kScheduleDPages[] = {{.page = 1, .run = ScheduleDPage::Page1<kScheduleD>}};
constexpr Form3468Page::Bases k3468 = {.marker = 0, .statementKey = "P3468"};
constexpr PageBlock k3468Pages[] = {{.page = 1, .run = Form3468Page::Page1Of<k3468>}};

// Field numbers of this return for the shared Form 2848 pages. The breaks split numbers 527 to 536
// into runs of two, four and four, and checks 134 to 141 into two, three and three. A range that
// moves must take its `skipAfter` values along. The first page 2 check, 96, stands apart from the
// other three.
constexpr Form2848Page::Fields k2848 = {.telephone = 522,
                                        .representatives = 128,
                                        .numbers = {.first = 527, .last = 536, .skipAfter = {528, 532}},
                                        .checks = {.first = 134, .last = 141, .skipAfter = {135, 138}},
                                        .line43 = 129,
                                        .page2Checks = {96, 130, 131, 132},
                                        .firstLetter = 133,
                                        .lastLetter = 139};
constexpr PageBlock k2848Pages[] = {{.page = 1, .run = Form2848Page::Page1<k2848>},
                                    {.page = 2, .run = Form2848Page::Page2<k2848>}};
constexpr PageBlock kScheduleFPages[] = {{.page = 1, .run = ScheduleFPage::Page1},
                                         {.page = 2, .run = ScheduleFPage::Page2}};

// The form codes in the order the program tests them. "WSD2" is recognised and prepares nothing.
constexpr FormBranch kForms[] = {
    {"2848", k2848Pages}, {"1065", k1065Pages}, {"SCHF", kScheduleFPages}, {"WSD2", {}},
    {"CVR", kCoverPages}, {"3468", k3468Pages}, {"65D", kScheduleDPages}};

}  // namespace

// Holds no logic of its own: a new form or page is added through kForms and its page blocks.
void Main(Machine& m) {
  RunPrepStage(m, {"P00PREP1", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::P00PREP1
