/*
 * Writes the identification lines of the K-1 pages into FormLines from the entry fields and flags,
 * and supplies the number, label and text-line helpers that other pages use. The header functions
 * mostly write a line only when its condition holds, so an unmarked box or an unknown type leaves
 * the element as it was. Dates go through day numbers, from which month, day and year are taken
 * apart again.
 */
#include "prep_k1/K1Headers.h"

#include <string_view>

#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/CSZ.h"
#include "shared/EntryFields.h"
#include "shared/FilingInfo.h"
#include "shared/INDASH.h"
#include "shared/JULDATE.h"
#include "shared/PADSTR.h"
#include "shared/PRTMISC3.h"
#include "shared/SUPPLIST.h"
#include "shared/TextHelpers.h"

namespace taxsuite::K1Headers {

namespace {

using rt::Currency;

void Check(Machine& m, int line) {
  m.cb.FormLines(line) = "X";
}

std::string Plain(Currency n) {
  return Text::Trim(rt::Str(n));
}

// Month/day of an MMDDYY field held as a number, through its day number.
Currency DayNumber(const SharedCommon& cb, int field) {
  return JULDATE::DayNumberOf(AmountOf(cb.EntryText7(field).View()));
}
std::string MonthDay(Currency days) {
  return Plain(JULDATE::MonthOfNumber(days)) + "/" + Plain(JULDATE::DayOfNumber(days));
}

}  // namespace

void FiscalYear(Machine& m) {
  const auto& cb = m.cb;
  if (FilingInfo::IsCalendarYear(m)) return;
  const Currency first = DayNumber(cb, 1), last = DayNumber(cb, 2);
  m.cb.FormLines(1) = MonthDay(first);
  m.cb.FormLines(2) = MonthDay(last);
  // A last day in 1996 gives 96.
  m.cb.FormLines(3) = Plain(JULDATE::YearOfNumber(last) - Currency::FromInt(1900));
}

namespace {

// Other letters give an empty text, on which Page1Header leaves FormLines 16 alone.
std::string PartnerType(char letter) {
  switch (letter) {
    case 'C':
      return "Corporation";
    case 'A':
    case 'I':
      return "Individual";
    case 'P':
      return "Partnership";
    case 'E':
      return "Exempt Organ.";
    case 'N':
      return "Nominee";
    case 'O':
      return "Other";
    default:
      return {};
  }
}

std::string Ein(const SharedCommon& cb) {
  return INDASH::INDASH(cb.EntryText15(2).Str(), "E");
}

}  // namespace

std::string PartnerIdentifyingNumber(const SharedCommon& cb) {
  return IdentifyingNumber(cb, 351);
}

// Only the length is tested, not whether the characters are digits. "123456789" followed by blanks
// becomes "123-45-6789", while "12-3456789", with 10 characters, comes back unchanged, its
// trailing blanks included.
std::string IdentifyingNumber(const SharedCommon& cb, int field) {
  const std::string id = cb.EntryText15(field).Str();
  const std::string digits = Text::RTrim(id);
  if (Text::StartsBlank(id) || digits.size() != 9) return id;
  return digits.substr(0, 3) + "-" + digits.substr(3, 2) + "-" + digits.substr(5, 4);
}

std::string PartnerLabel(int16_t partner) {
  return OwnerLabel("Partner #", partner);
}

std::string OwnerLabel(const std::string& prefix, int16_t owner) {
  // Str puts a blank before a number that is not negative, hence the Trim; owner 12 gives the
  // prefix, "12" and four blanks.
  return prefix + PADSTR::LeftJustify(Text::Trim(rt::Str(owner)), " ", 6);
}

// `line` moves on for the caller, so repeated calls fill successive elements. With 33 taken and 35
// empty, the text goes into 35 and `line` becomes 37.
bool PlaceTextLine(Machine& m, int& line, int lastLine, const std::string& text) {
  while (line <= lastLine && !m.cb.FormLines(line).empty()) line += 2;
  if (line > lastLine) return false;
  m.cb.FormLines(line) = text;
  line += 2;  // an empty text uses up its element too
  return true;
}

// The order of the lines does not matter to the result, since any filled line ends the search with
// 0. A range without amount lines and with only blank texts leaves SkipPageFlag unchanged.
void SkipEmptyPage(Machine& m, int first, int last, bool (*isAmount)(int line)) {
  for (int line = first; line <= last; ++line) {
    const std::string& text = m.cb.FormLines(line);
    if (isAmount(line)) {
      if (PRTMISC3::IsSet(text) != 0) {
        m.cb.SkipPageFlag = 0;
        return;
      }
      m.cb.SkipPageFlag = -1;
    } else if (!Text::Trim(text).empty()) {
      m.cb.SkipPageFlag = 0;
      return;
    }
  }
}

void Page1Header(Machine& m) {
  auto& cb = m.cb;
  cb.FormLines(4) = PartnerIdentifyingNumber(cb);
  FiscalYear(m);
  cb.FormLines(5) = Ein(cb);
  switch (FlagOf(m, 63)) {
    case '1':
      Check(m, 12);
      break;
    case '2':
      Check(m, 13);
      break;
    case '3':
      Check(m, 14);
      break;
    default:
      break;
  }
  if (const std::string type = PartnerType(FlagOf(m, 64)); !type.empty()) cb.FormLines(16) = type;
  SUPPLIST::SUPPLIST(m, "PK1", 8, 10, 2);
  if (FlagIs(m, 65, 'D')) Check(m, 18);
  if (FlagIs(m, 65, 'F')) Check(m, 19);
  if (FlagIs(m, 23, 'Y')) Check(m, 26);
  if (FlagIs(m, 66, 'F')) Check(m, 30);
  if (FlagIs(m, 66, 'A')) Check(m, 31);
  cb.FormLines(11) = CSZ::CSZ(cb.EntryText25(1).Str(), cb.EntryText5(1).Str(), cb.EntryText15(1).Str());
}

void Page2Header(Machine& m) {
  auto& cb = m.cb;
  cb.FormLines(2) = Ein(cb);
  cb.FormLines(4) = PartnerIdentifyingNumber(cb);
  if (FlagIs(m, 42, 'P')) Check(m, 18);
  if (FlagIs(m, 42, 'A')) Check(m, 19);
}

// Both lists draw on one `slot`, so the second continues where the first stopped. The odd elements
// 33 to 59 are 14, just enough for 4 + 10 fields; each element already filled leaves one field
// fewer placed, as the result of PlaceTextLine is not used.
void Page2TextLines(Machine& m) {
  auto& cb = m.cb;
  int slot = 33;
  auto place = [&](int field) { PlaceTextLine(m, slot, 59, cb.EntryText73(field).Str()); };
  if (FlagIs(m, 69, 'Y')) {
    for (int field = 70; field <= 73; ++field) place(field);
  }
  if (FlagIs(m, 50, 'Y') && !FlagIs(m, 70, 'Y')) {
    for (int field = 60; field <= 69; ++field) place(field);
  }
}

}  // namespace taxsuite::K1Headers
