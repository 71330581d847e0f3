#include "prep_stage34/Form8586Page.h"

#include <string>
#include <vector>

#include "prep_stage34/Stage4Statement.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/INDASH.h"
#include "shared/PADSTR.h"
#include "shared/PRTMISC0.h"
#include "shared/PageText.h"
#include "shared/SUPPINFO.h"
#include "shared/SUPPLIST.h"
#include "shared/TextHelpers.h"

namespace taxsuite::Form8586Page {

namespace {

using Stage4Statement::Statement;

constexpr int kOnFormBins = 4, kFurtherBins = 10, kEntities = 10;
constexpr int kYesBox = 6, kNoBox = 7, kFirstBinLine = 8, kLineFive = 13;
// The corporation's comparison slots and its emptied lines.
constexpr int kCompareA = 224, kCompared = 225, kCompareB = 226, kFieldTextLine = 31;
constexpr int kFirstEmptied = 17, kLastEmptied = 32;

using Text::StartsBlank;

class Form8586 {
 public:
  Form8586(Machine& m, const Bases& bases) : m_(m), b_(bases) {}

  void Run() {
    BuildingsBox();
    if (b_.corporation) Corporation();
    // Bins may print a statement of its own, so the itemised statements are called in two parts
    // around it to keep the order of the form.
    SUPPLIST::SUPPLIST(m_, std::string(b_.key), 1, 7, 0);
    Bins();
    SUPPLIST::SUPPLIST(m_, std::string(b_.key), 9, static_cast<int16_t>(b_.corporation ? 11 : 12), 0);
    if (b_.corporation) {
      CorporationLineFive();
    } else {
      LineFive();
    }
    SUPPLIST::SUPPLIST(m_, std::string(b_.secondKey), 0, 0, 0);
  }

 private:
  std::string D(int field) { return std::string(m_.cb.EntryText15(field).View()); }
  std::string& Line(int k) { return m_.cb.FormLines(k); }

  void BuildingsBox() {
    bool any = false;
    // Both loops stop at the first filled field, as one building number is enough for the Yes box.
    for (int i = 0; i < kOnFormBins && !any; ++i) any = !StartsBlank(D(b_.onForm + i));
    for (int i = 0; i < kFurtherBins && !any; ++i) any = !StartsBlank(D(b_.further + i));
    Line(any ? kYesBox : kNoBox) = "X";
  }

  void Corporation() {
    const rt::Currency a = m_.cb.AmountsArray(kCompareA);
    const rt::Currency b = m_.cb.AmountsArray(kCompareB);
    // The first character of the field text is dropped only when the compared slot is below the
    // larger of the other two: 500 against 400 and 700 drops it, 700 against the same two does
    // not.
    if (m_.cb.AmountsArray(kCompared) < (a > b ? a : b)) {
      std::string& text = m_.cb.FormFieldText(kFieldTextLine);
      if (!text.empty()) text.erase(0, 1);
    }
    PageText::EmptyLines(m_, kFirstEmptied, kLastEmptied);
  }

  void Bins() {
    if (!FlagIs(m_, b_.binAnswer, 'Y')) {
      int line = kFirstBinLine;
      for (int i = 0; i < kOnFormBins; ++i) {
        // The line advances only for a filled field, so gaps between the entries close up on the
        // form.
        if (!StartsBlank(D(b_.onForm + i))) Line(line++) = D(b_.onForm + i);
      }
      return;
    }
    Line(kFirstBinLine) = m_.cb.OverflowNote.View();
    Stage4Statement::BeginStatement(m_, {"Form 8586 - Line 3b", "Building Identification Numbers", "",
                                         PADSTR::LeftJustify("Description", " ", 65) + "BIN #"});
    int n = 1;
    auto print = [&](int field, bool further) {
      if (StartsBlank(D(field))) return;
      // Two-digit numbers take the blank after the word, so the digits end in one column.
      const std::string word = further && n > 9 ? "Building" : "Building ";
      SUPPINFO::PrintLine(m_, word + rt::Str(n) + std::string(50, ' ') + D(field));
      ++n;
    };
    for (int i = 0; i < kOnFormBins; ++i) print(b_.onForm + i, false);
    for (int i = 0; i < kFurtherBins; ++i) print(b_.further + i, true);
    SUPPINFO::PrintLine(m_, "");
    SUPPINFO::CloseChannel(m_);
  }

  int16_t FilledAmounts(int answer) {
    int16_t step = 1;
    return PRTMISC0::CountFilled(m_, -1, std::string(m_.cb.ReturnFlags(answer).View()), "D",
                                 static_cast<int16_t>(b_.amounts),
                                 static_cast<int16_t>(b_.amounts + kEntities - 1), step);
  }

  void LineFive() {
    if (!FlagIs(m_, b_.lineFiveAnswer, 'Y')) return;
    const int16_t count = FilledAmounts(b_.lineFiveAnswer);
    // A single entity fits on the form line itself; two or more need the statement.
    if (count > 1) {
      Line(kLineFive) = m_.cb.OverflowNote.View();
      EntityStatement(count, false);
    } else {
      Line(kLineFive) = D(b_.lineFiveEin);
    }
  }

  void CorporationLineFive() {
    const std::string amount = D(b_.lineFiveAmount);
    if (FlagIs(m_, b_.lineFiveAnswer, 'Y')) {
      Line(kLineFive) = m_.cb.OverflowNote.View();
      EntityStatement(FilledAmounts(b_.lineFiveAnswer), true);
    } else if (!Text::IsBlank(amount) && amount.front() != '0') {
      Line(kLineFive) = D(b_.lineFiveEin);
    }
    SUPPLIST::SUPPLIST(m_, std::string(b_.key), 13, 13, 0);
  }

  // The entities with their credits and the total; the corporation's own line-5 entry first.
  void EntityStatement(int16_t count, bool withLineFive) {
    const Statement s =
        Stage4Statement::BeginStatement(m_, {"Form 8586 - Line 5", "Credits from Flow-Through Entities", "",
                                             PADSTR::LeftJustify("EIN #", " ", 61) + "Credit Amount"});
    rt::Currency total;
    int k = 0;
    auto entry = [&](int einField, int amountField) {
      ++k;
      if (k == count) Stage4Statement::KeepWithTotal(m_, s, 4);
      SUPPINFO::PrintLine(m_,
                          PRTMISC0::AmountLine(INDASH::INDASH(D(einField), "E"), D(amountField), s.width));
      // The total is summed from the entries as they are printed, so it agrees with the list above
      // it.
      total += AmountOf(D(amountField));
    };
    if (withLineFive && !Text::IsBlank(D(b_.lineFiveAmount))) entry(b_.lineFiveEin, b_.lineFiveAmount);
    for (int i = 0; i < kEntities; ++i) {
      // The amount decides whether an entity is listed, and the shared index keeps it with its own
      // EIN even when slots before it are blank.
      if (!StartsBlank(D(b_.amounts + i))) entry(b_.eins + i, b_.amounts + i);
    }
    SUPPINFO::PrintLine(m_, std::string(62, ' ') + std::string(12, '-'));
    SUPPINFO::PrintLine(m_, PRTMISC0::AmountLine("TOTAL", Text::LTrim(rt::Str(total)), s.width));
    SUPPINFO::PrintLine(m_, std::string(62, ' ') + std::string(12, '='));
    if (SUPPINFO::LineCount(m_) + 1 <= s.pageLength) SUPPINFO::PrintLine(m_, "");
    SUPPINFO::CloseChannel(m_);
  }

  Machine& m_;
  const Bases& b_;
};

}  // namespace

void Page(Machine& m, const Bases& bases) {
  Form8586(m, bases).Run();
}

}  // namespace taxsuite::Form8586Page
