// Pages 1 to 3 of Form 1065 and Form 1120S: the fiscal year, the name and address lines, the check boxes of
// the entered answers, the identifying numbers in their printed form and the form reference of page 1. The
// partnership and S-corporation stages run the same steps over their own fields, given as tables here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::ReturnPages {

enum class AnswerKind {
  kYes,      // "Y" marks lines[0]
  kYesNo,    // "Y" marks lines[0], "N" lines[1], anything else nothing
  kYesElse,  // "Y" marks lines[0], anything else (a blank too) lines[1]
  kFilled,   // a field that is not blank marks lines[0], else lines[1]
  kOneOf,    // the i-th character of `values` marks lines[i]; the last value also copies the other field
};

// An answer field (class letter and number) and the lines it marks.
struct Answer {
  AnswerKind kind;
  char fieldClass;
  int16_t field;
  int16_t lines[3];
  std::string_view values = {};
  char otherClass = 0;  // kOneOf: the text that goes with the last value, and its line
  int16_t otherField = 0;
  int16_t otherLine = 0;
  bool trimOther = false;  // the other text without its trailing blanks
};

struct SlotRange {
  int16_t first, last;
};

// Page 1: the casualty-form test, casualty amounts and no other sale amounts, over a form's slots.
struct CasualtyTest {
  std::span<const SlotRange> casualty;
  std::span<const int16_t> group1;  // whole numbers, like groups 2 and 3
  int16_t single;                   // exact
  std::span<const int16_t> group2;
  int16_t textField;  // EntryText15
  int16_t sumFirst, sumLast;
  std::span<const int16_t> group3;
};

// Some casualty slot is not 0, and no other sale amount stands.
bool CasualtyTestHolds(Machine& m, const CasualtyTest& t);

// The "Form 4684" reference into `line` when the test holds and the slot is not 0.
struct FormReference {
  CasualtyTest test;
  int16_t mustNotBeZero;
  int16_t line;
};

using PageStep = void (*)(Machine& m);

struct Form {
  int16_t nameLines[3];  // the second name line, the street, the city line
  std::span<const Answer> page1Answers;
  PageStep page1Extra;  // the steps of one form only, before the form reference; may be null
  FormReference reference;
  int16_t einLine;  // page 2: the employer identification number with its hyphen; 0 for none
  std::span<const Answer> page2Answers;
  int16_t idField, idLine;  // page 2: EntryText15 number written as 3-2-4 digits
  std::span<const Answer> page3Answers;
};

// Lines 1 to 3 of page 1 for a fiscal year: begin and end as month/day, the end's year less 1900; a calendar
// year of TaxYearDigits leaves them.
void FiscalYear(Machine& m);
// The fiscal-year lines from `firstLine` on, the year `yearsAhead` past the end's.
void PutFiscalYear(Machine& m, int16_t firstLine, int yearsAhead);
// The day number of the slot, rounded to a whole number, as MM/DD/YY into the line when it is not 0; the line
// is left as it is otherwise.
void PutSlotDate(Machine& m, int slot, int16_t line);
// The city, state and ZIP line of the return's address.
std::string CityStateZip(Machine& m);

// 3-2-4 digits when the field is not blank and holds nine characters before its trailing blanks; else the
// field as it stands.
std::string IdentifyingNumber(const std::string& field);

// The credit questions of the corporation's other information (Form 1120 page 3, Form 1120-A page 2): their
// lines are marked only when the credits slot is not 0; the orphan drug label and the two lines after it
// whatever that slot holds.
struct SlotLine {
  int16_t slot, line;
};
struct CreditLines {
  SlotLine positive[3];  // the slot above 0
  int16_t enteredLine;   // EntryText15(205) not empty
  int16_t creditLine;    // slot 737 above 0, or else slot 748
  SlotLine other;        // the slot exactly 1 (Form 1120), else above 0
  bool otherExactlyOne;
  int16_t firstFieldLine;   // the seven credit fields, one line each from here
  int16_t orphanDrugLine;   // its label when slot 737 is not 0
  int16_t line532, line77;  // slot 532 above 0; EntryText15(77) not empty
};
void MarkCredits(Machine& m, const CreditLines& c);

// A field of the return by class letter and number, as stored.
std::string Field(Machine& m, char fieldClass, int16_t number);
// Empty, or its first character a blank (or NUL).
bool IsBlankField(const std::string& s);
// Nothing left without its trailing blanks (a leading blank and text is not empty).
bool IsEmptyField(std::string_view s);
// The value of an entered number field written in decimal without blanks.
std::string NumberText(const std::string& field);
void MarkAnswers(Machine& m, std::span<const Answer> answers);

void PreparePage1(Machine& m, const Form& form);
void PreparePage2(Machine& m, const Form& form);
void PreparePage3(Machine& m, const Form& form);

// The page blocks of a form, for the stage's table.
template <const Form& kForm>
void Page1(Machine& m) {
  PreparePage1(m, kForm);
}
template <const Form& kForm>
void Page2(Machine& m) {
  PreparePage2(m, kForm);
}
template <const Form& kForm>
void Page3(Machine& m) {
  PreparePage3(m, kForm);
}

}  // namespace taxsuite::ReturnPages
