/*
 * Fills pages 1 to 3 of a return from a Form table: the fiscal year, name and address, answer
 * marks, identifying numbers and the Form 4684 reference. The PreparePage functions read entry
 * fields and amount slots from the shared Machine and write to its FormLines; a line whose
 * condition fails mostly keeps what it held. Answers go through MarkAnswers to MarkAnswer, which
 * looks only at a field's first character. The date, credit and field helpers can also be called
 * on their own.
 */
#include "prep_stage1/ReturnPages.h"

#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/CSZ.h"
#include "shared/EntryFields.h"
#include "shared/FilingInfo.h"
#include "shared/INDASH.h"
#include "shared/INPUT4.h"
#include "shared/JULDATE.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ReturnPages {

namespace {

constexpr int kYearBegin = 1, kYearEnd = 2;     // EntryText7
constexpr int kSecondName = 2, kStreet = 3;     // EntryText73
constexpr int kCity = 1, kState = 1, kZip = 1;  // EntryText25, EntryText5, EntryText15
constexpr int16_t kBeginLine = 1;               // FormLines

void Mark(Machine& m, int16_t line) {
  m.cb.FormLines(line) = "X";
}

// The trim keeps blanks out of joined text, so that month 3 and day 31 give "3/31".
std::string Whole(rt::Currency c) {
  return Text::Trim(rt::Str(c));
}

}  // namespace

void FiscalYear(Machine& m) {
  if (!FilingInfo::IsCalendarYear(m)) PutFiscalYear(m, kBeginLine, 0);
}

// Writes three lines in a row. An end date in 1997 gives "97" on the third line, or "98" when
// yearsAhead is 1.
void PutFiscalYear(Machine& m, int16_t firstLine, int yearsAhead) {
  SharedCommon& cb = m.cb;
  const auto dayNumber = [&](int field) {
    return JULDATE::DayNumberOf(AmountOf(Text::Trim(cb.EntryText7(field).View())));
  };
  const rt::Currency b = dayNumber(kYearBegin), e = dayNumber(kYearEnd);
  cb.FormLines(firstLine) = Whole(JULDATE::MonthOfNumber(b)) + "/" + Whole(JULDATE::DayOfNumber(b));
  cb.FormLines(firstLine + 1) = Whole(JULDATE::MonthOfNumber(e)) + "/" + Whole(JULDATE::DayOfNumber(e));
  cb.FormLines(firstLine + 2) =
      Whole(JULDATE::YearOfNumber(e) - rt::Currency::FromInt(1900) + rt::Currency::FromInt(yearsAhead));
}

void PutSlotDate(Machine& m, int slot, int16_t line) {
  // Rounding comes before the zero test, so a slot holding 0.3 counts as 0 and leaves the line
  // alone.
  const int32_t days = rt::ToInt32(m.cb.AmountsArray(slot));
  if (days == 0) return;
  std::string mask = "MM/DD/YY";
  m.cb.FormLines(line) = JULDATE::FormatDate(days, mask);
}

std::string CityStateZip(Machine& m) {
  const SharedCommon& cb = m.cb;
  return CSZ::CSZ(cb.EntryText25(kCity).Str(), cb.EntryText5(kState).Str(), cb.EntryText15(kZip).Str());
}

namespace {

// Closes the gap when there is no second name: street and city move up one line and lines[2] is
// not written. A name that starts with a blank counts as missing.
void NameAndAddress(Machine& m, const int16_t (&lines)[3]) {
  SharedCommon& cb = m.cb;
  const std::string cityLine = CityStateZip(m);
  if (IsBlankField(cb.EntryText73(kSecondName).Str())) {
    cb.FormLines(lines[0]) = cb.EntryText73(kStreet).Str();
    cb.FormLines(lines[1]) = cityLine;
  } else {
    cb.FormLines(lines[0]) = cb.EntryText73(kSecondName).Str();
    cb.FormLines(lines[1]) = cb.EntryText73(kStreet).Str();
    cb.FormLines(lines[2]) = cityLine;
  }
}

// Compares rounded values, so an amount of 0.40 counts as zero.
bool AnyNonZero(Machine& m, std::span<const int16_t> slots) {
  for (int16_t s : slots) {
    if (rt::ToInt64(m.cb.AmountsArray(s)) != 0) return true;
  }
  return false;
}

// True at the first other amount found. The single slot is tested exactly, so 0.40 there counts
// although it would not in a group.
bool OtherSaleAmounts(Machine& m, const CasualtyTest& r) {
  const rt::DynArray<rt::Currency>& a = m.cb.AmountsArray;
  if (AnyNonZero(m, r.group1) || !a(r.single).IsZero() || AnyNonZero(m, r.group2)) return true;
  if (!IsBlankField(m.cb.EntryText15(r.textField).Str())) return true;
  // A running whole number, rounded after each addition.
  int64_t sum = 0;
  // Five slots of 0.40 give 0 here, not 2, because each step falls back to 0.
  for (int16_t s = r.sumFirst; s <= r.sumLast; ++s) sum = rt::ToInt64(rt::Currency::FromInt(sum) + a(s));
  // A negative sum does not count, while a negative amount in a group does.
  return sum > 0 || AnyNonZero(m, r.group3);
}

// Compares capital letters only; an empty field is treated as a blank.
void MarkAnswer(Machine& m, const Answer& a) {
  const std::string field = Field(m, a.fieldClass, a.field);
  const char c = field.empty() ? ' ' : field[0];
  switch (a.kind) {
    case AnswerKind::kYes:
      if (c == 'Y') Mark(m, a.lines[0]);
      break;
    case AnswerKind::kYesNo:
      if (c == 'Y') Mark(m, a.lines[0]);
      if (c == 'N') Mark(m, a.lines[1]);
      break;
    case AnswerKind::kYesElse:
      Mark(m, c == 'Y' ? a.lines[0] : a.lines[1]);
      break;
    case AnswerKind::kFilled:
      Mark(m, IsBlankField(field) ? a.lines[1] : a.lines[0]);
      break;
    case AnswerKind::kOneOf: {
      // The position in `values` is also the index into `lines`, so `values` may hold at most
      // three characters. In "CAO", 'A' is at 1 and marks lines[1].
      const std::size_t i = a.values.find(c);
      if (i == std::string_view::npos) break;
      Mark(m, a.lines[i]);
      // Only the last value brings its text along: for "CAO" that is 'O', where i + 1 is 3.
      if (a.otherClass != 0 && i + 1 == a.values.size()) {
        const std::string other = Field(m, a.otherClass, a.otherField);
        m.cb.FormLines(a.otherLine) = a.trimOther ? Text::RTrim(other) : other;
      }
      break;
    }
  }
}

}  // namespace

bool CasualtyTestHolds(Machine& m, const CasualtyTest& t) {
  bool casualty = false;
  for (const SlotRange& range : t.casualty) {
    // Stops at the first amount found; later ranges are then passed over as well.
    for (int16_t s = range.first; s <= range.last && !casualty; ++s)
      casualty = !m.cb.AmountsArray(s).IsZero();
  }
  return casualty && !OtherSaleAmounts(m, t);
}

// "123456789" becomes "123-45-6789". A number that already has its hyphens is eleven characters
// long and comes back unchanged, and the characters are not checked to be digits.
std::string IdentifyingNumber(const std::string& field) {
  const std::string t = Text::RTrim(field);
  if (IsBlankField(field) || t.size() != 9) return field;
  return t.substr(0, 3) + "-" + t.substr(3, 2) + "-" + t.substr(5, 4);
}

std::string Field(Machine& m, char fieldClass, int16_t number) {
  return INPUT4::GetField(m, std::string(1, fieldClass), number);
}

bool IsBlankField(const std::string& s) {
  return s.empty() || s[0] == ' ' || s[0] == '\0';
}

bool IsEmptyField(std::string_view s) {
  return Text::RTrim(s).empty();
}

void MarkCredits(Machine& m, const CreditLines& c) {
  constexpr int kCreditsSlot = 58, kCreditSlot = 737, kOtherCreditSlot = 748, kEnteredField = 205;
  constexpr int kCreditFields[] = {207, 208, 209, 177, 210, 211, 212};  // EntryText15
  constexpr int kLine532Slot = 532, kLine77Field = 77;
  const rt::DynArray<rt::Currency>& a = m.cb.AmountsArray;
  const rt::Currency zero;
  if (!a(kCreditsSlot).IsZero()) {
    for (const SlotLine& s : c.positive) {
      if (a(s.slot) > zero) Mark(m, s.line);
    }
    if (!IsEmptyField(m.cb.EntryText15(kEnteredField).View())) Mark(m, c.enteredLine);
    if (a(kCreditSlot) > zero || a(kOtherCreditSlot) > zero) Mark(m, c.creditLine);
    const rt::Currency other = a(c.other.slot);
    // With otherExactlyOne set, a slot of 2 marks nothing; without it, 2 marks the line.
    if (c.otherExactlyOne ? other == rt::Currency::FromInt(1) : other > zero) Mark(m, c.other.line);
    int16_t line = c.firstFieldLine;
    for (int f : kCreditFields) {
      if (!IsEmptyField(m.cb.EntryText15(f).View())) Mark(m, line);
      // Advances for empty fields too, so each credit keeps its own line: field 177, the fourth,
      // belongs to firstFieldLine + 3.
      ++line;
    }
  }
  // Tests for not 0, so a negative amount also writes the label, though it does not mark
  // creditLine.
  if (!a(kCreditSlot).IsZero()) m.cb.FormLines(c.orphanDrugLine) = "Orphan Drug Credit";
  if (a(kLine532Slot) > zero) Mark(m, c.line532);
  if (!IsEmptyField(m.cb.EntryText15(kLine77Field).View())) Mark(m, c.line77);
}

std::string NumberText(const std::string& field) {
  return Whole(AmountOf(field));
}

void MarkAnswers(Machine& m, std::span<const Answer> answers) {
  for (const Answer& a : answers) MarkAnswer(m, a);
}

void PreparePage1(Machine& m, const Form& form) {
  FiscalYear(m);
  NameAndAddress(m, form.nameLines);
  MarkAnswers(m, form.page1Answers);
  // Runs after the answers, so the extra step can overwrite their marks.
  if (form.page1Extra != nullptr) form.page1Extra(m);
  const FormReference& r = form.reference;
  if (CasualtyTestHolds(m, r.test) && !m.cb.AmountsArray(r.mustNotBeZero).IsZero())
    m.cb.FormLines(r.line) = "Form 4684";
}

void PreparePage2(Machine& m, const Form& form) {
  if (form.einLine > 0) m.cb.FormLines(form.einLine) = INDASH::INDASH(m.cb.EntryText15(2).Str(), "E");
  MarkAnswers(m, form.page2Answers);
  // Written even when the field is blank, which then replaces what the line held.
  m.cb.FormLines(form.idLine) = IdentifyingNumber(m.cb.EntryText15(form.idField).Str());
}

void PreparePage3(Machine& m, const Form& form) {
  MarkAnswers(m, form.page3Answers);
}

}  // namespace taxsuite::ReturnPages
