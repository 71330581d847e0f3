/*
 * Lays out supporting-schedule text and fills in FormLines slots. Printed lines go through
 * SUPPINFO::PrintLine, which counts them on the current channel and, past the page limit, calls
 * back into ScheduleHeader. That recursion ends because the count restarts at 0 on the new page
 * and the heading is only six lines long. PrintLine does not open the channel, so it must be open
 * beforehand. The slot and count routines print nothing and work on the shared data in m.cb.
 */
#include "shared/PRTMISC0.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "runtime/FormatUsing.h"
#include "runtime/NumberText.h"
#include "shared/CommonAccess.h"
#include "shared/EntryFields.h"
#include "shared/HeadingVars.h"
#include "shared/INDASH.h"
#include "shared/PADSTR.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::PRTMISC0 {

namespace {

constexpr int kTotalRuleWidth = 11;

// Any type other than "I" or "F", a blank one included, gets the company wording with an EIN.
std::string NameLine(const SharedCommon& cb) {
  std::string type = Text::Trim(cb.ReturnTypeLetter);
  const std::string& name = cb.HeadingVars(Heading::kEntityName);
  const std::string& number = cb.HeadingVars(Heading::kIdentifyingNumber);
  if (type == "I")
    return PADSTR::LeftJustify("Name: " + name, " ", 57) + " SSN: " + INDASH::INDASH(number, "S");
  if (type == "F")
    return PADSTR::LeftJustify("Name: " + name, " ", 57) + " EIN: " + INDASH::INDASH(number, "E");
  return PADSTR::LeftJustify("Company: " + name, " ", 54) + " EIN: " + INDASH::INDASH(number, "E");
}

// The slot's text with a hyphen after each of the given character counts.
void Hyphenate(Machine& m, int16_t slot, std::initializer_list<std::size_t> cuts, std::size_t length) {
  std::string& s = m.cb.FormLines(slot);
  if (Text::IsBlank(s) || s[0] < '0' || s[0] > '9' || s.find('-') != std::string::npos) return;
  std::string out;
  std::size_t from = 0;
  for (std::size_t cut : cuts) {
    // With cuts 3 and 5 and length 9, "123456789" gives "123-", then "45-", and the tail after the
    // loop adds "6789". Characters past the length are dropped. The min keeps substr from throwing
    // when the text is shorter than a cut.
    out += s.substr(std::min(from, s.size()), cut - from) + "-";
    from = cut;
  }
  s = out + s.substr(std::min(from, s.size()), length - from);
}

void MarkSlot(Machine& m, int16_t slot) {
  if (slot > 0) m.cb.FormLines(slot) = "X";
}

bool FirstIs(const std::string& s, char c) {
  return !s.empty() && s[0] == c;
}

template <typename T>
struct IsFieldArray : std::false_type {};
// Lets CountFilled pick out the members that are arrays of fixed text, whatever their width N.
template <std::size_t N>
struct IsFieldArray<rt::DynArray<rt::FixedText<N>>> : std::true_type {};

template <std::size_t N>
int16_t CountIn(const rt::DynArray<rt::FixedText<N>>& fields, int first, int last, int step) {
  int16_t count = 0;
  // The sign of step sets the direction: 10 to 1 by -3 visits 10, 7, 4 and 1. A step of 0 would
  // never advance, so CountFilled replaces it first.
  for (int i = first; step > 0 ? i <= last : i >= last; i += step) {
    if (fields(i).View()[0] != ' ') ++count;
  }
  return count;
}

}  // namespace

void ScheduleHeader(Machine& m) {
  // The rule may switch CurrentChannel, so it has to run before the channel's record, width and
  // page number are taken.
  SUPPINFO::ApplyStateFormRule(m);
  const PrintChannelRecord& ch = SUPPINFO::Channel(m);
  int16_t width = ch.LineWidth();
  std::string page = PADSTR::RightJustify(rt::Str(ch.PageNumber()), " ", 3);
  SUPPINFO::PrintLine(m, "");
  SUPPINFO::PrintLine(m, "");
  SUPPINFO::PrintLine(m, Text::Repeat(" ", 21) + "Supporting Schedules - 19" + m.cb.TaxYearDigits +
                             Text::Repeat(" ", 18) + "Page:" + page);
  SUPPINFO::PrintLine(m, NameLine(m.cb));
  SUPPINFO::PrintLine(m, Text::Repeat("*", width));
  SUPPINFO::PrintLine(m, "");
}

std::string AmountLine(const std::string& label, const std::string& value, int16_t width) {
  std::string mask = "z#";
  if (!Text::IsBlank(value)) {
    auto length = static_cast<int>(Text::Trim(value).size());
    // The mask grows with the text to leave room for commas. For "1234567" the length is 7 and
    // groups is 3, which makes 11 "#" signs for the nine characters of 1,234,567.
    auto groups = static_cast<int>(std::lround((length + 1) / 3.0));  // never a half: thirds
    mask = "z" + std::string(static_cast<std::size_t>(length + groups + 1), '#') + ",.";
  }
  std::string amount = Text::Trim(rt::FormatUsing(mask, AmountOf(value)));
  auto room = static_cast<int>(width) - static_cast<int>(amount.size());
  if (room <= 0) return amount;
  return PADSTR::LeftJustify(Text::Trim(label), " ", static_cast<int16_t>(room)) + amount;
}

void PrintBlock(Machine& m, const rt::DynArray<BlockLine>& block) {
  int last = 0;
  // Scans backwards and stops at the first line with text, so blank lines inside the block still
  // print while trailing ones do not.
  for (int i = block.UBound(); i >= std::max(1, block.LBound()) && last == 0; --i) {
    if (!Text::IsBlank(block(i).View())) last = i;
  }
  if (last > 0) {
    SUPPINFO::ApplyStateFormRule(m);
    // The heading counts as six lines, so a block directly under it gets no extra empty line.
    if (SUPPINFO::LineCount(m) > 6) SUPPINFO::PrintLine(m, "");
    for (int i = 1; i <= last; ++i) {
      std::string line = block(i).Str();
      SUPPINFO::PrintLine(m, Text::RTrim(line) == "." ? std::string() : line);
    }
  }
  SUPPINFO::PrintLine(m, Text::Repeat("-", SUPPINFO::Channel(m).LineWidth()));
}

void PrintTotal(Machine& m, rt::Currency amount) {
  SUPPINFO::ApplyStateFormRule(m);
  if (SUPPINFO::LineCount(m) + 3 > SUPPINFO::kPageLines) {
    SUPPINFO::LineCount(m) = 0;
    // A page of its own number: the page before it keeps the one it was printed under.
    SUPPINFO::AdvancePage(m);
    SUPPINFO::NewPage(m);
    ScheduleHeader(m);
  }
  int16_t width = SUPPINFO::Channel(m).LineWidth();
  std::string lead = Text::Repeat(" ", width - kTotalRuleWidth);
  SUPPINFO::PrintLine(m, lead + std::string(kTotalRuleWidth, '-'));
  SUPPINFO::PrintLine(m, AmountLine("", rt::Str(amount), width));
  SUPPINFO::PrintLine(m, lead + std::string(kTotalRuleWidth, '='));
}

void SsnSlot(Machine& m, int16_t slot) {
  Hyphenate(m, slot, {3, 5}, 9);
}

void EinSlot(Machine& m, int16_t slot) {
  Hyphenate(m, slot, {2}, 9);
}

void CheckYesSlot(Machine& m, const std::string& answer, int16_t yesSlot, int16_t noSlot) {
  // Differs from CheckNoSlot only when the answer begins with neither "Y" nor "N": an empty answer
  // marks the no slot here and the yes slot there. Lower-case letters count as neither.
  MarkSlot(m, FirstIs(answer, 'Y') ? yesSlot : noSlot);
}

void CheckNoSlot(Machine& m, const std::string& answer, int16_t yesSlot, int16_t noSlot) {
  MarkSlot(m, FirstIs(answer, 'N') ? noSlot : yesSlot);
}

int16_t CountFilled(Machine& m, int16_t flag, const std::string& answer, const std::string& classCode,
                    int16_t first, int16_t last, int16_t& step) {
  // This return comes before the step is corrected, so a step of 0 stays 0 for the caller here.
  if (flag != 0 && !FirstIs(answer, 'Y')) return 0;
  if (step == 0) step = 1;
  std::string_view array = FieldClassArray(Text::UpperCase(Text::RTrim(classCode)));
  int16_t count = 0;
  // The lambda is instantiated for members of other types too; if constexpr drops the count for
  // those, and the result stays 0.
  VisitMember(m.cb, array, [&](const MemberLayout&, auto& member) {
    if constexpr (IsFieldArray<std::decay_t<decltype(member)>>::value)
      count = CountIn(member, first, last, step);
  });
  return count;
}

}  // namespace taxsuite::PRTMISC0
