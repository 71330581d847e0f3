/*
 * Supplies the preparation stage for the Form 1120 family: Main hands RunPrepStage a table that
 * leads from a form code to its pages and from each page to a function taking only the Machine.
 * The four pages of Form 1120 are worked out here, by reading entered fields, flags and amount
 * slots and writing marks and texts into FormLines. The other forms are mostly constant tables of
 * field and slot numbers given to shared page templates. Results pass through the Machine alone,
 * since the page functions return nothing.
 */
#include "prep_stage1/C00PREP1.h"

#include <string>
#include <string_view>

#include "prep_stage1/CoverPage.h"
#include "prep_stage1/Form1120APages.h"
#include "prep_stage1/Form1120WPage.h"
#include "prep_stage1/Form2220Pages.h"
#include "prep_stage1/Form2848Page.h"
#include "prep_stage1/Form3468Page.h"
#include "prep_stage1/ReturnPages.h"
#include "prep_stage1/ScheduleDPage.h"
#include "prep_stage1/StatementPage.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/INDASH.h"
#include "shared/PrepStageFrame.h"
#include "shared/TextHelpers.h"

namespace taxsuite::C00PREP1 {

namespace {

using ReturnPages::AnswerKind;

// Form 1120 page 1.

constexpr ReturnPages::SlotRange kCasualtySlots[] = {{.first = 594, .last = 598},
                                                     {.first = 608, .last = 612}};
// Slot 620 stands in this group and is also tested by itself on page 1 as kExactlyZeroSlot, so a
// change to its number belongs in both places.
constexpr int16_t kOtherGroup1[] = {618, 619, 620, 621, 622, 623, 624, 628, 630, 631};
constexpr int16_t kOtherGroup2[] = {637, 638, 639};
constexpr int16_t kOtherGroup3[] = {673, 674};
// Only lists the fields and slots; the rule that combines them is in
// ReturnPages::CasualtyTestHolds. Page 1 adds a condition of its own to the result.
constexpr ReturnPages::CasualtyTest kCasualtyTest = {.casualty = kCasualtySlots,
                                                     .group1 = kOtherGroup1,
                                                     .single = 634,
                                                     .group2 = kOtherGroup2,
                                                     .textField = 355,
                                                     .sumFirst = 675,
                                                     .sumLast = 679,
                                                     .group3 = kOtherGroup3};
// Form 1120 asks besides that slot 620 is exactly 0 or slot 6 is not 0 as a whole number.
constexpr int kExactlyZeroSlot = 620, kWholeNotZeroSlot = 6;
constexpr int16_t kReferenceLine = 28;

constexpr ReturnPages::Answer kPage1Checks[] = {
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 1, .lines = {4}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 2, .lines = {7}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 3, .lines = {12}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 4, .lines = {14}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 5, .lines = {15}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 6, .lines = {16}},
};
constexpr int16_t kCityLine = 11;
constexpr int kLine66Slot = 27, kLine66Flag = 45;
constexpr int16_t kLine66 = 66;
constexpr int kBackupField = 243;
constexpr int16_t kBackupLine = 59, kWithholdingLine = 61;

void Form1120Page1(Machine& m) {
  SharedCommon& cb = m.cb;
  ReturnPages::FiscalYear(m);
  cb.FormLines(kCityLine) = ReturnPages::CityStateZip(m);
  ReturnPages::MarkAnswers(m, kPage1Checks);
  // The order of the next three tests sets the precedence: the amount proposes the mark and the
  // flag then overrides it. With 150 in slot 27 the line gets "X", but flag "S" turns it back to a
  // blank; with 0 in the slot, flag "F" marks it all the same. Any other flag leaves the amount's
  // result.
  const char flag = FlagOf(m, kLine66Flag);
  if (cb.AmountsArray(kLine66Slot) > rt::Currency()) cb.FormLines(kLine66) = "X";
  if (flag == 'F') cb.FormLines(kLine66) = "X";
  if (flag == 'S') cb.FormLines(kLine66) = " ";
  // The second half passes when slot 620 is 0 to the last decimal or slot 6 is not 0 as a whole
  // number. An amount of 0.30 in slot 6 is 0 as a whole number and does not count.
  if (ReturnPages::CasualtyTestHolds(m, kCasualtyTest) &&
      (cb.AmountsArray(kExactlyZeroSlot).IsZero() || rt::ToInt64(cb.AmountsArray(kWholeNotZeroSlot)) != 0))
    cb.FormLines(kReferenceLine) = "Form 4684";
  // One field decides both lines: its content is not printed, only the two words, which stand on
  // separate lines of the form.
  if (!ReturnPages::IsBlankField(cb.EntryText15(kBackupField).Str())) {
    cb.FormLines(kBackupLine) = "Backup";
    cb.FormLines(kWithholdingLine) = "Withholding";
  }
}

// Form 1120 pages 2 and 3: check boxes and answer texts of the schedules.

void Mark(Machine& m, int16_t line) {
  m.cb.FormLines(line) = "X";
}
bool IsEmpty15(Machine& m, int field) {
  return ReturnPages::IsEmptyField(m.cb.EntryText15(field).View());
}
// The text form of a number that is not negative begins with a blank in the sign's place, which
// LTrim removes so that 55 prints as "55".
std::string Number(double value) {
  return Text::LTrim(rt::Str(rt::ToCurrency(value)));
}
// The field text of the line from its second character on, when the field begins with a zero.
void DropLeadZero(Machine& m, int field, int16_t line) {
  if (m.cb.EntryText15(field).View()[0] != '0') return;
  std::string& text = m.cb.FormFieldText(line);
  // The empty case is kept apart because substr(1) on an empty string throws out_of_range.
  text = text.empty() ? text : text.substr(1);
}

// Lines whose field text loses its first character when the entered field (EntryText15) begins with "0".
struct LeadZero {
  int field;
  int16_t line;
};
constexpr LeadZero kPage2LeadZeros[] = {{.field = 37, .line = 3}, {.field = 42, .line = 9}};

constexpr ReturnPages::Answer kPage2Answers[] = {
    {.kind = AnswerKind::kOneOf,
     .fieldClass = 'A',
     .field = 13,
     .lines = {11, 12, 13},
     .values = "CLO",
     .otherClass = 'H',
     .otherField = 4,
     .otherLine = 14,
     .trimOther = true},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 62, .lines = {15}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 14, .lines = {16}},
    {.kind = AnswerKind::kYesNo, .fieldClass = 'A', .field = 15, .lines = {18, 19}},
    {.kind = AnswerKind::kYesNo, .fieldClass = 'A', .field = 101, .lines = {20, 21}},
};

void Form1120Page2(Machine& m) {
  for (const LeadZero& z : kPage2LeadZeros) DropLeadZero(m, z.field, z.line);
  ReturnPages::MarkAnswers(m, kPage2Answers);
}

// Page 3: the credit questions, answered only when slot 58 is not 0.
constexpr ReturnPages::CreditLines kCredits = {
    .positive = {{.slot = 458, .line = 16}, {.slot = 441, .line = 17}, {.slot = 686, .line = 18}},
    .enteredLine = 19,
    .creditLine = 20,
    .other = {.slot = 229, .line = 21},
    .otherExactlyOne = true,
    .firstFieldLine = 22,
    .orphanDrugLine = 31,
    .line532 = 36,
    .line77 = 37};

constexpr ReturnPages::Answer kPage3First[] = {
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 17, .lines = {3}},
    {.kind = AnswerKind::kYes, .fieldClass = 'A', .field = 3, .lines = {9}},
};
constexpr ReturnPages::Answer kPage3Method[] = {
    {.kind = AnswerKind::kOneOf,
     .fieldClass = 'A',
     .field = 18,
     .lines = {42, 43, 44},
     .values = "CAO",
     .otherClass = 'D',
     .otherField = 84,
     .otherLine = 45,
     .trimOther = true},
};

void Form1120Page3(Machine& m) {
  SharedCommon& cb = m.cb;
  ReturnPages::MarkAnswers(m, kPage3First);
  // These two boxes depend on whether anything was entered in fields 74 and 75, not on a "Y".
  if (!IsEmpty15(m, 74)) Mark(m, 13);
  if (!IsEmpty15(m, 75)) Mark(m, 14);
  ReturnPages::MarkCredits(m, kCredits);
  DropLeadZero(m, 78, 41);
  ReturnPages::MarkAnswers(m, kPage3Method);
  // Yes/no pairs: "Y" marks the first line and writes the further lines, anything else marks the second.
  const bool y19 = FlagIs(m, 19, 'Y');
  Mark(m, y19 ? 54 : 55);
  if (FlagIs(m, 20, 'Y')) {
    Mark(m, 59);
    cb.FormLines(63) = INDASH::INDASH(cb.EntryText15(85).Str(), "E");
    cb.FormLines(65) = Text::RTrim(cb.EntryTextG(1).View());
  } else {
    Mark(m, 60);
  }
  // The same flag A21 is the answer flag of the ownership statement printed with page 4, so the
  // box here and that statement rest on one entry.
  if (FlagIs(m, 21, 'Y')) {
    Mark(m, 68);
    // The line shows the sum of two entered fields: "40" and "15" print as "55". A field left
    // blank adds 0.
    cb.FormLines(71) = Number(rt::Val(cb.EntryText7(20).View()) + rt::Val(cb.EntryText7(21).View()));
  } else {
    Mark(m, 69);
  }
  Mark(m, FlagIs(m, 22, 'Y') ? 74 : 75);
  if (FlagIs(m, 23, 'Y')) {
    Mark(m, 46);
    // Going through a number instead of copying the text normalizes the entry: "007" prints as
    // "7".
    cb.FormLines(49) = Number(rt::Val(cb.EntryText5(9).View()));
  } else {
    Mark(m, 47);
  }
  if (!IsEmpty15(m, 88)) {
    Mark(m, 52);
    cb.FormLines(56) = Text::RTrim(cb.EntryText15(88).View());
  } else {
    Mark(m, 53);
  }
  Mark(m, FlagIs(m, 24, 'Y') ? 57 : 58);
  // Three details go with this answer. The first two are copied as text without their trailing
  // blanks; the third is converted to a number first.
  if (FlagIs(m, 25, 'Y')) {
    Mark(m, 61);
    cb.FormLines(64) = Text::RTrim(cb.EntryText7(23).View());
    cb.FormLines(66) = Text::RTrim(cb.EntryText21(5).View());
    cb.FormLines(67) = Number(rt::Val(cb.EntryText5(11).View()));
  } else {
    Mark(m, 62);
  }
  // These two have no second box: any answer but "Y" leaves the line untouched.
  if (FlagIs(m, 26, 'Y')) Mark(m, 70);
  if (FlagIs(m, 27, 'Y')) Mark(m, 76);
}

// Page 4: the marks of Schedules L, M-1 and M-2, then every supporting statement of the return.

using StatementPage::Keyed;
using StatementPage::ListStatement;
using StatementPage::OwnStatement;

// The position in this table is the number that ListStatement takes in kPrintOrder. The blank
// first row keeps position 0 unused, so that ListStatement(1) is Other Income and
// ListStatement(17) is Other Decreases. A row inserted in the middle shifts the numbers after it,
// and with them the Schedule L range 6 to 11 in kPage4.
constexpr StatementPage::Statement kStatements[] = {
    {"", "", 0},
    {"Form 1120 - Income, Line 10", "Other Income", 7},
    {"Form 1120 - Deductions, Line 17", "Taxes & Licenses", 8},
    {"Form 1120 - Deductions, Line 26", "Other Deductions", 9},
    {"Form 1120 - Schedule A, Line 4", "Additional Section 263A Expenses", 11},
    {"Form 1120 - Schedule A, Line 5", "Other Costs", 12},
    {"Form 1120 - Schedule L, Line 6", "Other Current Assets", 28},
    {"Form 1120 - Schedule L, Line 9", "Other Investments", 29},
    {"Form 1120 - Schedule L, Line 14", "Other Assets", 30},
    {"Form 1120 - Schedule L, Line 18", "Other Current Liabilities", 31},
    {"Form 1120 - Schedule L, Line 21", "Other Liabilities", 32},
    {"Form 1120 - Schedule L, Line 24", "Appropriated Retained Earnings", 33},
    {"Form 1120 - Schedule M-1, Line 4", "Income Subject to Tax not on Books", 35},
    {"Form 1120 - Schedule M-1, Line 5", "Other Expenses Recorded on Books not Deductible", 36},
    {"Form 1120 - Schedule M-1, Line 7", "Other Book Income not Taxable", 37},
    {"Form 1120 - Schedule M-1, Line 8b", "Other Deductions not Charged Against Book Income", 38},
    {"Form 1120 - Schedule M-2, Line 3", "Other Increases", 39},
    {"Form 1120 - Schedule M-2, Line 6", "Other Decreases", 40},
};

// Schedule K: the two holders of 50% of the voting stock; both lines print once one is filled.
constexpr StatementPage::Ownership kOwnership = {
    .answerFlag = 21,
    .firstName = 3,
    .lastName = 4,
    .heading = {"C-Corporation Form 1120", "Schedule K - 50% Ownership in Voting Stock of Following",
                "                                                                      %  ",
                "       Name                          ID#                            Owned"},
};
// Wraps the shared printer in a function of the Machine alone, the form in which kPrintOrder can
// hold it.
void OwnershipStatement(Machine& m) {
  StatementPage::PrintOwnershipStatement(m, kOwnership, StatementPage::CorporationOwnerRows(m));
}

// The sequence of this table is the sequence of printing. Keyed ranges are split where a list
// statement comes between them: "C2" runs from 1 to 5, then statement 1 follows, then "C2" goes on
// at 8. Each of the statements 1 to 17 appears once, in rising order, and the ownership statement
// stands between "C8A" and "C10".
constexpr StatementPage::PrintStep kPrintOrder[] = {
    Keyed("C2", 1, 5),    ListStatement(1),     Keyed("C2", 8, 12),
    ListStatement(2),     Keyed("C2", 15, 16),  Keyed("C3", 1, 10),
    ListStatement(3),     Keyed("C3", 13, 13),  Keyed("C4", 0, 0),
    Keyed("C5", 1, 3),    ListStatement(4),     ListStatement(5),
    Keyed("C5", 8, 14),   Keyed("C6", 0, 0),    Keyed("C7", 0, 0),
    Keyed("C8", 0, 0),    Keyed("C8A", 0, 0),   OwnStatement(OwnershipStatement),
    Keyed("C10", 0, 0),   Keyed("C11", 1, 6),   ListStatement(6),
    Keyed("C11", 9, 10),  ListStatement(7),     Keyed("C11", 13, 19),
    ListStatement(8),     Keyed("C11", 22, 27), Keyed("C11", 30, 31),
    Keyed("C11", 34, 40), Keyed("C12", 1, 2),   ListStatement(9),
    Keyed("C12", 5, 6),   ListStatement(10),    Keyed("C12", 9, 11),
    ListStatement(11),    Keyed("C12", 14, 17), Keyed("C12", 20, 21),
    Keyed("C12", 24, 26), Keyed("C12", 29, 30), Keyed("C13", 1, 3),
    ListStatement(12),    Keyed("C13", 6, 9),   ListStatement(13),
    ListStatement(14),    Keyed("C13", 14, 16), ListStatement(15),
    Keyed("C14", 1, 1),   ListStatement(16),    Keyed("C14", 4, 6),
    ListStatement(17),
};

// The marks are split in two lists because the section 179 line is handled between them. The order
// is that of the flags and not of the form lines, which run 88, 105, 85, 102.
constexpr StatementPage::StatementMark kMarksBefore179[] = {{.flag = 35, .field = 152, .line = 88},
                                                            {.flag = 36, .field = 157, .line = 105},
                                                            {.flag = 37, .field = 158, .line = 85},
                                                            {.flag = 38, .field = 162, .line = 102}};
// The first row has flag 0 and brings its own text, "Penalties"; the other rows give a flag and no
// text.
constexpr StatementPage::StatementMark kMarksAfter179[] = {
    {.flag = 0, .field = 156, .line = 100, .text = "Penalties"},
    {.flag = 39, .field = 163, .line = 123},
    {.flag = 40, .field = 167, .line = 120}};

constexpr StatementPage::Page kPage4 = {
    .marksBefore = kMarksBefore179,
    .section179Slot = 99,
    .section179Line = 98,
    .marksAfter = kMarksAfter179,
    .schedulesFlag = 34,
    .firstScheduleLine = 77,
    .lastScheduleLine = 128,
    .statements = kStatements,
    .firstBalanceSheet = 6,
    .lastBalanceSheet = 11,
    .order = kPrintOrder,
};

// Page 4 has no logic of its own; what it marks and prints is changed in the tables, not here.
void Form1120Page4(Machine& m) {
  StatementPage::Prepare(m, kPage4);
}

constexpr PageBlock k1120Pages[] = {{.page = 1, .run = Form1120Page1},
                                    {.page = 2, .run = Form1120Page2},
                                    {.page = 3, .run = Form1120Page3},
                                    {.page = 4, .run = Form1120Page4}};

// Schedule D.

constexpr ScheduleDPage::Form kScheduleD = {
    .shortTerm = {.countSlot = 112,
                  .limit = 8,
                  .totalSlot = 103,
                  .firstField = 3,
                  .totalField = 8,
                  .title = ScheduleDPage::kShortTermTitle},
    .longTerm = {.countSlot = 113,
                 .limit = 7,
                 .totalSlot = 106,
                 .firstField = 55,
                 .totalField = 60,
                 .title = "Line 7 - Long-Term Capital Gains and Losses"},
    .supplistKey = "C15",
};

// The date slots follow a fixed pattern of four blocks 80 apart, from 927 to 1167 for page 1, and
// page 2 uses the slot 18 further on in each block, such as 945 for 927. A block that moves
// therefore changes both lists.
constexpr Form2220Pages::Bases k2220 = {.flags = {63, 43, 44},
                                        .page1Dates = {927, 1007, 1087, 1167},
                                        .page2Dates = {945, 1025, 1105, 1185},
                                        .statementKey = "C2220"};
constexpr Form3468Page::Bases k3468 = {.marker = 909, .statementKey = "C3468"};

constexpr PageBlock kCoverPages[] = {{.page = 1, .run = CoverPage::PreparePage1}};
constexpr PageBlock k1120APages[] = {{.page = 1, .run = Form1120APages::PreparePage1},
                                     {.page = 2, .run = Form1120APages::PreparePage2}};
// The table of the form is a template argument, which makes each page a plain function that fits
// the same `run` member as the pages written out in this namespace. The table must stay a
// compile-time constant for that.
constexpr PageBlock kScheduleDPages[] = {{.page = 1, .run = ScheduleDPage::Page1<kScheduleD>}};
constexpr PageBlock k1120WPages[] = {{.page = 1, .run = Form1120WPage::Page1}};
constexpr PageBlock k2220Pages[] = {{.page = 1, .run = Form2220Pages::Page1Of<k2220>},
                                    {.page = 2, .run = Form2220Pages::Page2Of<k2220>}};
constexpr PageBlock k3468Pages[] = {{.page = 1, .run = Form3468Page::Page1Of<k3468>}};

// The runs 499 to 508 and 151 to 158 are each given with two break points in `skipAfter`. Both
// pages of the form draw on this one table.
constexpr Form2848Page::Fields k2848 = {
    .telephone = 494,
    .representatives = 145,
    .numbers = {.first = 499, .last = 508, .skipAfter = {500, 504}},
    .checks = {.first = 151, .last = 158, .skipAfter = {152, 155}},
    .line43 = 146,
    .page2Checks = {64, 147, 148, 165},
    .firstLetter = 150,
    .lastLetter = 156,
};
constexpr PageBlock k2848Pages[] = {{.page = 1, .run = Form2848Page::Page1<k2848>},
                                    {.page = 2, .run = Form2848Page::Page2<k2848>}};

// The form codes in the order the program tests them.
constexpr FormBranch kForms[] = {{"20W", k1120WPages}, {"2848", k2848Pages},    {"20A", k1120APages},
                                 {"2220", k2220Pages}, {"1120", k1120Pages},    {"CVR", kCoverPages},
                                 {"3468", k3468Pages}, {"20D", kScheduleDPages}};

}  // namespace

// Control passes to RunPrepStage, which gets the stage's own name, a program name and the form
// table. A form is added by giving it a row in kForms with its page blocks; nothing here needs to
// change.
void Main(Machine& m) {
  RunPrepStage(m, {"C00PREP1", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::C00PREP1
