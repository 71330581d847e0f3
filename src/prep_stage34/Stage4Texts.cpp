/*
 * Puts the entity's entry fields into the forms the pages print. Names and address parts are taken
 * as text, while the dates of the tax year go through day numbers, from which month, day and year
 * are read back.
 */
#include "prep_stage34/Stage4Texts.h"

#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/CSZ.h"
#include "shared/EntryFields.h"
#include "shared/JULDATE.h"
#include "shared/TextHelpers.h"

namespace taxsuite::Stage4Texts {

namespace {

constexpr int kFirstName = 1, kSecondName = 2;  // EntryText73
constexpr int kYearBegin = 1, kYearEnd = 2;     // EntryText7
constexpr int kCity = 1, kState = 1, kZip = 1;  // EntryText25, EntryText5, EntryText15

rt::Currency DayNumber(const Machine& m, int field) {
  return JULDATE::DayNumberOf(FieldAmount(m, 'C', field));
}

int Whole(rt::Currency c) {
  return static_cast<int>(rt::ToInt32(c));
}

}  // namespace

void NameLines(Machine& m, int upper, int lower) {
  SharedCommon& cb = m.cb;
  if (Text::StartsBlank(cb.EntryText73(kSecondName).View())) {
    // Both lines are set in either case, so no earlier text stays on the form.
    cb.FormLines(upper) = "";
    cb.FormLines(lower) = cb.EntryText73(kFirstName).Str();
  } else {
    cb.FormLines(upper) = cb.EntryText73(kFirstName).Str();
    cb.FormLines(lower) = cb.EntryText73(kSecondName).Str();
  }
}

std::string CityLine(const Machine& m) {
  const SharedCommon& cb = m.cb;
  return CSZ::CSZ(cb.EntryText25(kCity).Str(), cb.EntryText5(kState).Str(), cb.EntryText15(kZip).Str());
}

YearParts TaxYearParts(const Machine& m) {
  const rt::Currency begin = DayNumber(m, kYearBegin), end = DayNumber(m, kYearEnd);
  // The values fill YearParts by position, so their order must follow its declaration. A year from
  // 7/1/1992 to 6/30/1993 gives 7, 1, 6, 30 and 93.
  return {Whole(JULDATE::MonthOfNumber(begin)), Whole(JULDATE::DayOfNumber(begin)),
          Whole(JULDATE::MonthOfNumber(end)), Whole(JULDATE::DayOfNumber(end)),
          Whole(JULDATE::YearOfNumber(end)) - 1900};
}

std::string MonthDay(int month, int day) {
  return std::to_string(month) + "/" + std::to_string(day);
}

std::string YearDigits(const Machine& m) {
  return Text::Trim(m.cb.TaxYearDigits);
}

}  // namespace taxsuite::Stage4Texts
