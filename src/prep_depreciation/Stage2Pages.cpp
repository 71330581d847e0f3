/*
 * Completes stage-2 pages by overwriting selected FormLines and FormFieldText elements with values
 * or captions chosen from amount slots and entry fields; lines it does not choose stay as they
 * are. Several functions also print supplementary lists, named by short keys, through the List
 * helper. What differs between return types arrives as arguments, while the Form 3800 and 4626
 * functions use fixed slot numbers.
 */
#include "prep_depreciation/Stage2Pages.h"

#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/PageText.h"
#include "shared/SUPPLIST.h"
#include "shared/TextHelpers.h"

namespace taxsuite::Stage2Pages {

namespace {

using rt::Currency;

void List(Machine& m, std::string_view key) {
  SUPPLIST::SUPPLIST(m, std::string(key), 0, 0, 0);
}

Currency Exact(double x) {
  return rt::ToCurrency(x);
}

// The percentage text of a recapture fraction; false for a value the form does not print.
bool PercentText(Currency value, bool recovery, std::string& text) {
  struct Percent {
    double value;
    const char* text;
  };
  static constexpr Percent kRecovery[] = {{0.8, " 80.00 %"}, {1, "100.00 %"}};
  static constexpr Percent kReduced[] = {
      {0.3334, " 33.34 %"}, {0.6667, " 66.67 %"}, {1, "100.00 %"}, {0, "  0.00"}};
  // The two tables differ: 0.8 is accepted only for a recovery, and 0.3334, 0.6667 and 0 only
  // without one. On a miss, text is left unchanged.
  const std::span<const Percent> table = recovery ? std::span<const Percent>(kRecovery) : kReduced;
  for (const Percent& p : table) {
    // Both sides are Currency, so a fraction such as 0.3334 is compared without binary rounding
    // differences.
    if (value == Exact(p.value)) {
      text = p.text;
      return true;
    }
  }
  return false;
}

void RemoveFirst(Machine& m, int element) {
  std::string& text = m.cb.FormFieldText(element);
  if (!text.empty()) text.erase(0, 1);
}

std::string Slot(const Machine& m, int slot) {
  return PageText::AmountText(m.cb.AmountsArray(slot));
}

}  // namespace

void Section179Summary(Machine& m, const std::string& key) {
  m.cb.FormLines(2) = "4562 Sec. 179 Summary Sheet";
  if (rt::Val(m.cb.FormLines(9)) > 0) m.cb.FormLines(7) = std::string(m.cb.OverflowNote.View());
  List(m, key);
}

void Form4255(Machine& m, const Form4255Bases& b) {
  for (int k = 1; k <= 4; ++k) {
    const int flag = b.firstFlag + 2 * (k - 1);
    const bool recovery = FlagIs(m, flag, 'Y');
    if (recovery) m.cb.FormLines(3 * k + 1) = "(Recovery)";
    if (FlagIs(m, flag + 1, 'Y')) m.cb.FormLines(3 * k + 2) = "(Reduced)";
    std::string text;
    if (PercentText(m.cb.AmountsArray(b.percent[static_cast<std::size_t>(k - 1)]), recovery, text)) {
      // " 80.00 %" becomes "80.00". The zero text has no percent sign, so find returns npos and
      // the whole text is kept before trimming.
      if (b.bare) text = Text::Trim(text.substr(0, text.find('%')));
      m.cb.FormLines(30 + k) = text;
    }
  }
  // Clears the percentage of a column whose date begins with a space. It must follow the first
  // loop, which would otherwise fill the line again.
  for (int k = 1; k <= 4; ++k) {
    if (m.cb.EntryText7(b.date[static_cast<std::size_t>(k - 1)]).View().front() == ' ')
      m.cb.FormLines(30 + k) = "";
  }
  for (std::string_view key : b.lists) List(m, key);
}

void Form4136Page2(Machine& m, std::string_view firstList, std::string_view secondList,
                   const std::array<std::array<int, 2>, 3>& pairs) {
  List(m, firstList);
  List(m, secondList);
  constexpr std::array<std::array<int, 2>, 3> kFieldTexts = {{{13, 14}, {18, 19}, {25, 26}}};
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const bool aBlank = Text::IsBlank(m.cb.EntryText7(pairs[i][0]).View());
    const bool bBlank = Text::IsBlank(m.cb.EntryText7(pairs[i][1]).View());
    // When just one field of a pair is blank, the text element belonging to the blank one loses
    // its first character. Two blank or two filled fields change nothing.
    if (aBlank && !bBlank) RemoveFirst(m, kFieldTexts[i][0]);
    if (bBlank && !aBlank) RemoveFirst(m, kFieldTexts[i][1]);
  }
}

void Form3800Page1(Machine& m) {
  if (m.cb.AmountsArray(827) > Currency()) m.cb.FormLines(37) = "Sec. 38(c)(2)";
}

void Form3800Page2(Machine& m) {
  if (rt::Val(m.cb.EntryText15(217).View()) == 0) PageText::EmptyLines(m, 4, 21);
  List(m, "C3800");
}

void Form4626Page1(Machine& m) {
  if (m.cb.AmountsArray(875) != Currency()) {
    m.cb.FormLines(35) = Slot(m, 875);
    m.cb.FormLines(34) = Slot(m, 544);
    m.cb.FormLines(33) = "Sec. 443(d)(1)";
  } else {
    m.cb.FormLines(35) = Slot(m, 544);
  }
}

void Form4626Page2(Machine& m) {
  m.cb.FormLines(3) = Slot(m, m.cb.AmountsArray(875) != Currency() ? 875 : 544);
  if (m.cb.AmountsArray(878) != Currency()) {
    m.cb.FormLines(10) = Slot(m, 877);
    m.cb.FormLines(12) = Slot(m, 878);
    m.cb.FormLines(11) = "Sec. 443(d)(2)";
  } else {
    m.cb.FormLines(12) = Slot(m, 461);
  }
  List(m, "C46261");
  List(m, "C46262");
}

void Form626WPage1(Machine& m) {
  List(m, "C4626A");
}

}  // namespace taxsuite::Stage2Pages
