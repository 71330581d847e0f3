/*
 * Places up to twelve casualty properties on page 2 of Form 4684, four to a sheet, and fills Part
 * II from every casualty in the data file. Sheet is the entry point: it reads the current casualty
 * through Casualty, puts each property in its column, and on sheet 1 of the first casualty calls
 * PartTwoLine once for each holding period. PartTwoLine writes up to two casualties on the form or
 * hands a larger number to PeriodStatement, which prints them with totals. Casualty reads the
 * common block live, so the same code serves the current casualty and each one a file walk loads.
 */
#include "prep_stage34/Form4684Page2.h"

#include <string>
#include <string_view>

#include "calc_business/CALCMSC1.h"
#include "runtime/DynArray.h"
#include "runtime/NumberText.h"
#include "shared/DataFileWalk.h"
#include "shared/EntryFields.h"
#include "shared/FLASHMSG.h"
#include "shared/INDASH.h"
#include "shared/INPUT8.h"
#include "shared/JULDATE.h"
#include "shared/PRTMISC0.h"
#include "shared/PageText.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::Form4684Page2 {

namespace {

using PageText::AmountText;
using rt::Currency;

// Twelve properties at four a sheet make three sheets, the highest sheet number that Sheet
// accepts.
constexpr int kProperties = 12;
constexpr int kPerSheet = 4;
constexpr int kHeading = 3, kFirstColumn = 4, kLine28 = 40;
constexpr int kPartTwoFirst = 41, kPartTwoLast = 69;
constexpr int kRowsOnForm = 2;
constexpr int16_t kLastColumn = 74;
constexpr int16_t kPageLines = SUPPINFO::kPageLines;
constexpr int16_t kTopOfPage = 6;

// A line that Casualty::Lines does not reach stays zero, and the callers test for that.
struct PropertyLines {
  Currency basis, reimbursement;
  Currency line22, line25, line26, line27;
};

// Holds references and no copies of the entries. An object made before a DataFileWalk therefore
// shows whichever casualty the walk has loaded, and the bases must outlive it.
class Casualty {
 public:
  Casualty(Machine& m, const Bases& b) : cb_(m.cb), b_(b) {}

  bool Has(int i) const { return Filled(cb_.EntryText25(b_.firstProperty + i).View()); }
  int Count() const {
    int n = 0;
    for (int i = 0; i < kProperties; ++i) n += Has(i) ? 1 : 0;
    return n;
  }
  std::string Description() const { return Text::Trim(cb_.EntryTextG(b_.identification).View()); }
  std::string Property(int i) const { return Text::Trim(cb_.EntryText25(b_.firstProperty + i).View()); }
  // The acquisition dates follow directly after the casualty date, so property 0 is one slot past
  // it.
  std::string Acquired(int i) const { return std::string(cb_.EntryText7(b_.casualtyDate + 1 + i).View()); }
  bool HasAcquired(int i) const { return Filled(Acquired(i)); }
  // Each property has four amounts in a row: basis, reimbursement, value before and value after.
  // The second property (i = 1) starts at firstAmount + 4.
  std::string Amount(int i, int k) const {
    return std::string(cb_.EntryText15(b_.firstAmount + 4 * i + k).View());
  }

  PropertyLines Lines(int i) const {
    auto value = [&](int k) { return AmountOf(Amount(i, k)); };
    PropertyLines p;
    p.basis = value(0);
    p.reimbursement = value(1);
    if (p.reimbursement > p.basis) {
      p.line22 = p.reimbursement - p.basis;
    } else if (p.reimbursement < p.basis) {
      const Currency after = value(3);
      p.line25 = value(2) - after;
      // Destroyed or stolen property loses its whole basis.
      p.line26 = after.IsZero() ? p.basis : CALCMSC1::LesserNotBelowZero(p.basis, p.line25);
    }
    p.line27 = CALCMSC1::ExcessOverZero(p.line26, p.reimbursement);
    return p;
  }

  // Held one year or less, a leap tax year counting 366 days.
  bool IsShort(int i) const {
    const int32_t days = JULDATE::DaysBetween(
        Acquired(i).substr(0, 6), std::string(cb_.EntryText7(b_.casualtyDate).View()).substr(0, 6));
    const int year = static_cast<int>(rt::Val(Text::Trim(cb_.TaxYearDigits)));
    // A span of 366 days is thus short in tax year 2000 and long in 2001.
    return days <= (year % 4 == 0 ? 366 : 365);
  }

  bool HasOfPeriod(bool shortTerm) const {
    for (int i = 0; i < kProperties; ++i) {
      if (Has(i) && IsShort(i) == shortTerm) return true;
    }
    return false;
  }

  bool IsBusiness(int i) const {
    // On a return of type "C" every property counts as business, and the kind flags are not read.
    return cb_.ReturnTypeLetter == "C" || cb_.ReturnFlags(b_.firstKind + i).View().front() == 'B';
  }

 private:
  bool Filled(std::string_view text) const {
    // The two tests differ for text that begins with a space: " Truck" counts as blank under the
    // first-character test and as filled under the other.
    return b_.firstCharacterTests ? !Text::StartsBlank(text) : !Text::IsBlank(text);
  }

  SharedCommon& cb_;
  const Bases& b_;
};

void PlaceProperty(Machine& m, const Bases& b, const Casualty& c, int i, int column, int16_t sheet) {
  auto line = [&](int k) -> std::string& { return m.cb.FormLines(k); };
  line(kHeading) = c.Description() + "-Pg." + std::to_string(sheet);
  std::string description = c.Property(i);
  if (c.HasAcquired(i)) description += "; Acquired " + INDASH::INDASH(Text::Trim(c.Acquired(i)), "D");
  line(column) = description;
  const PropertyLines p = c.Lines(i);
  line(column + 4) = c.Amount(i, 0);
  line(column + 8) = c.Amount(i, 1);
  // The values before and after are shown just where Lines used them, so a gain or a break-even
  // property leaves them off.
  if (p.reimbursement < p.basis) {
    line(column + 16) = c.Amount(i, 2);
    line(column + 20) = c.Amount(i, 3);
  }
  line(column + 12) = AmountText(p.line22);
  line(column + 24) = AmountText(p.line25);
  line(column + 28) = AmountText(p.line26);
  if (!p.line27.IsZero()) {
    line(column + 32) = AmountText(p.line27);
  } else {
    std::string& text = m.cb.FormFieldText(column + 32);
    if (!text.empty()) text.erase(0, 1);
  }
  // Copies count from 1, so the first casualty's loss is in the slot after firstLossSlot.
  if (sheet == 1) line(kLine28) = AmountText(m.cb.AmountsArray(b.firstLossSlot + m.cb.FormInstance));
}

// The statement of one Part II line: every casualty with property of the period, its three columns, and
// their totals.
class PeriodStatement {
 public:
  PeriodStatement(Machine& m, const Bases& b, bool shortTerm, int firstElement)
      : m_(m), b_(b), short_(shortTerm), firstElement_(firstElement) {}

  void Print() {
    if (!DataFileWalk::Exists(m_, b_.casualtyFile, DataFileWalk::kFormWalk)) return;
    m_.cb.CurrentChannel = 1;
    SUPPINFO::OpenChannel(m_);
    if (SUPPINFO::LineCount(m_) == 0) PRTMISC0::ScheduleHeader(m_);
    BuildHeading();
    // With fewer than 12 lines left, the statement starts on a fresh page. The loop counts on
    // PrintLine to turn the page, since the line count has to come round to 6 for it to end.
    if (kPageLines - SUPPINFO::LineCount(m_) < 12) {
      do {
        SUPPINFO::PrintLine(m_, "");
      } while (SUPPINFO::LineCount(m_) != kTopOfPage);
    }
    PrintHeading();
    const Casualty c(m_, b_);
    int withProperties = 0;
    DataFileWalk::Walk(m_, b_.casualtyFile, DataFileWalk::kFormWalk,
                       [&](int32_t) { withProperties += c.Count() > 0 ? 1 : 0; });
    int printed = 0;
    Currency totals[3];
    DataFileWalk::Walk(m_, b_.casualtyFile, DataFileWalk::kFormWalk, [&](int32_t) {
      Currency columns[3];  // business loss, income-producing loss, gains
      for (int i = 0; i < kProperties; ++i) {
        if (!c.Has(i) || c.IsShort(i) != short_) continue;
        // The form's first row for this line gets the overflow note instead of a description.
        // Repeating the assignment for further properties changes nothing.
        m_.cb.FormLines(firstElement_) = m_.cb.OverflowNote.View();
        const PropertyLines p = c.Lines(i);
        // Gains go in one column whatever the kind of property; losses are split by kind. Nothing
        // is netted within a casualty: a business loss of 1,000 and a gain of 3,000 print as both
        // figures.
        if (p.line22 > Currency()) {
          columns[2] += p.line22;
        } else {
          columns[c.IsBusiness(i) ? 0 : 1] += p.line27;
        }
      }
      // A casualty without property of this period, or with all figures zero, gets no row. The
      // return leaves just this callback, and the walk goes on to the next casualty.
      if (columns[0].IsZero() && columns[1].IsZero() && columns[2].IsZero()) return;
      // A line count of 6 means that a page has just begun, so the column headings are repeated
      // there.
      if (SUPPINFO::LineCount(m_) == kTopOfPage) PrintHeading();
      ++printed;
      if (printed == withProperties && kPageLines - SUPPINFO::LineCount(m_) < 4) {
        SUPPINFO::ContinuedFooter(m_);
        SUPPINFO::NewPage(m_);
        PRTMISC0::ScheduleHeader(m_);
      }
      SUPPINFO::PrintLine(m_, Row(c.Description(), columns));
      for (int k = 0; k < 3; ++k) totals[k] += columns[k];
    });
    SUPPINFO::PrintLine(m_, "                                  ------------  ------------  ------------");
    SUPPINFO::PrintLine(m_, Row("TOTAL", totals));
    SUPPINFO::PrintLine(m_, "                                  ============  ============  ============");
    // The closing blank line is dropped when it would run past the page.
    if (SUPPINFO::LineCount(m_) + 1 <= kPageLines) SUPPINFO::PrintLine(m_, "");
    SUPPINFO::CloseChannel(m_);
  }

 private:
  // The columns end at 46, 60 and 74, or the gains of a one-year statement at the channel's width.
  std::string Row(const std::string& label, const Currency (&columns)[3]) const {
    // The widths add up to the column ends: 46, then 14 more to 60, then 14 more to 74. With a
    // channel width of 80 the gains field would be 20 wide instead.
    const int16_t last =
        short_ && b_.shortGainsAtChannelWidth ? m_.cb.PrintChannelTable(1).LineWidth() : kLastColumn;
    return PRTMISC0::AmountLine(label, rt::Str(columns[0]), 46) +
           PRTMISC0::AmountLine("", rt::Str(columns[1]), 14) +
           PRTMISC0::AmountLine("", rt::Str(columns[2]), static_cast<int16_t>(last - 60));
  }

  void BuildHeading() {
    heading_.Dim(0, 6);
    heading_(1) = short_ ? "Form 4684 - Page 2" : "Form 4684 - page 2";
    heading_(2) = short_ ? "Line 29 - Casualty or Theft of Property Held One Year or Less"
                         : "Line 34 - Casualty or Theft of Property Held More Than One Year";
    heading_(3) = "";
    heading_(4) = "                                    Trade or      Income-              ";
    heading_(5) = "Description of                      Business     Producing             ";
    heading_(6) = "Casualty or Theft                     Loss         Loss          Gains";
  }

  void PrintHeading() {
    PRTMISC0::PrintBlock(m_, heading_);
    SUPPINFO::PrintLine(m_, " ");
  }

  Machine& m_;
  const Bases& b_;
  bool short_;
  int firstElement_;
  rt::DynArray<PRTMISC0::BlockLine> heading_;
};

// One Part II line: the casualties on the form's rows, or the statement when there are more.
void PartTwoLine(Machine& m, const Bases& b, int countSlot, bool shortTerm, int firstElement) {
  // The stored count, not a fresh walk, decides the form: 3 or more print the statement, 1 or 2
  // use the rows, and 0 leaves the line untouched.
  const Currency count = m.cb.AmountsArray(countSlot);
  if (count > Currency::FromInt(kRowsOnForm)) {
    PeriodStatement(m, b, shortTerm, firstElement).Print();
  } else if (count > Currency()) {
    const Casualty c(m, b);
    int casualties = 0;
    // The rows lie four elements apart, so the short-term casualties go to 41 and 45 and the
    // long-term ones to 55 and 59. Counting goes on past the second so that the check after the
    // walk can compare.
    DataFileWalk::Walk(m, b.casualtyFile, DataFileWalk::kFormWalk, [&](int32_t) {
      if (!c.HasOfPeriod(shortTerm)) return;
      // The part has two rows; the field after them is already the next line of the form.
      if (casualties < kRowsOnForm) m.cb.FormLines(firstElement + 4 * casualties) = c.Description();
      ++casualties;
    });
    // The count slot said the rows would do: it is what disagrees with the casualty file.
    if (casualties > kRowsOnForm) {
      FLASHMSG::FLASHMSG(m, std::string(" Form 4684 line ") + (shortTerm ? "29" : "34") + ": " +
                                std::to_string(casualties) + " casualties, " + std::to_string(kRowsOnForm) +
                                " rows; AmountsArray(" + std::to_string(countSlot) +
                                ") = " + Text::LTrim(rt::Str(count)) + " ");
    }
  }
}

}  // namespace

void Sheet(Machine& m, const Bases& bases) {
  const int16_t sheet = m.cb.FormPage;
  if (sheet < 1 || sheet > 3) return;
  const Casualty c(m, bases);
  const int count = c.Count();
  // Sheet 2 needs at least five properties and sheet 3 at least nine. Sheet 1 is kept even with
  // none, because it carries Part II.
  if (sheet > 1 && count <= kPerSheet * (sheet - 1)) {
    m.cb.SkipPageFlag = -1;
    return;
  }
  int number = 0;
  for (int i = 0; i < kProperties; ++i) {
    if (!c.Has(i)) continue;
    // Counts filled properties, not slots, so gaps close up: entries in slots 0, 2 and 8 take the
    // first three columns. Sheet 2 takes numbers 5 to 8, and number 6 lands in column 4 + 5 % 4 =
    // 5.
    ++number;
    if (number < kPerSheet * sheet - 3 || number > kPerSheet * sheet) continue;
    PlaceProperty(m, bases, c, i, kFirstColumn + (number - 1) % kPerSheet, sheet);
  }
  if (sheet != 1) return;
  // Part II covers all casualties together, so it is filled on the first copy and emptied on the
  // others.
  if (m.cb.FormInstance != 1) {
    PageText::EmptyLines(m, kPartTwoFirst, kPartTwoLast);
    return;
  }
  // Comes after the properties are placed, because the walks load other casualties into the
  // entries that Casualty reads.
  PartTwoLine(m, bases, bases.shortCount, true, kPartTwoFirst);
  PartTwoLine(m, bases, bases.longCount, false, 55);
}

}  // namespace taxsuite::Form4684Page2
