#include "prep_stage34/Form4684Page2.h"

#include <string>

#include "calc_business/CALCMSC1.h"
#include "calc_business/DetailRecords.h"
#include "prep_stage34/PageText.h"
#include "runtime/DynArray.h"
#include "runtime/NumberText.h"
#include "shared/INDASH.h"
#include "shared/INPUT8.h"
#include "shared/JULDATE.h"
#include "shared/PRTMISC0.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::Form4684Page2 {

namespace {

using PageText::AmountText;
using rt::Currency;

constexpr int16_t kCasualtyFile = 2;
constexpr int kProperties = 12;
constexpr int kPerSheet = 4;
constexpr int kDescription = 13;     // class G
constexpr int kCasualtyDate = 50;    // class C; the dates acquired follow
constexpr int kFirstProperty = 17;   // class F
constexpr int kFirstAmount = 436;    // class D, four per property
constexpr int kFirstKind = 88;       // class A: "B" business property
constexpr int kFirstLossSlot = 151;  // + FormInstance: the casualty's line 28
constexpr int kShortCount = 586, kLongCount = 587;
constexpr int kHeading = 3, kFirstColumn = 4, kLine28 = 40;
constexpr int kPartTwoFirst = 41, kPartTwoLast = 69;
constexpr int kRowsOnForm = 2;
constexpr int16_t kPageLines = SUPPINFO::kPageLines;
constexpr int16_t kTopOfPage = 6;

struct PropertyLines {
  Currency basis, reimbursement;
  Currency line22, line25, line26, line27;
};

class Casualty {
 public:
  explicit Casualty(Machine& m) : cb_(m.cb) {}

  bool Has(int i) const { return !Text::IsBlank(cb_.EntryText25(kFirstProperty + i).View()); }
  int Count() const {
    int n = 0;
    for (int i = 0; i < kProperties; ++i) n += Has(i) ? 1 : 0;
    return n;
  }
  std::string Description() const { return Text::Trim(cb_.EntryTextG(kDescription).View()); }
  std::string Acquired(int i) const { return std::string(cb_.EntryText7(kCasualtyDate + 1 + i).View()); }
  std::string Amount(int i, int k) const {
    return std::string(cb_.EntryText15(kFirstAmount + 4 * i + k).View());
  }

  PropertyLines Lines(int i) const {
    auto value = [&](int k) { return rt::ToCurrency(rt::Val(Amount(i, k))); };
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
    const int32_t days = JULDATE::DaysBetween(Acquired(i).substr(0, 6),
                                              std::string(cb_.EntryText7(kCasualtyDate).View()).substr(0, 6));
    const int year = static_cast<int>(rt::Val(Text::Trim(cb_.TaxYearDigits)));
    return days <= (year % 4 == 0 ? 366 : 365);
  }

  bool HasOfPeriod(bool shortTerm) const {
    for (int i = 0; i < kProperties; ++i) {
      if (Has(i) && IsShort(i) == shortTerm) return true;
    }
    return false;
  }

  bool IsBusiness(int i) const {
    return cb_.ReturnTypeLetter == "C" || cb_.ReturnFlags(kFirstKind + i).View().front() == 'B';
  }

 private:
  SharedCommon& cb_;
};

void PlaceProperty(Machine& m, const Casualty& c, int i, int column, int16_t sheet) {
  auto line = [&](int k) -> std::string& { return m.cb.FormLines(k); };
  line(kHeading) = c.Description() + "-Pg." + std::to_string(sheet);
  std::string description = Text::Trim(m.cb.EntryText25(kFirstProperty + i).View());
  const std::string acquired = Text::Trim(c.Acquired(i));
  if (!acquired.empty()) description += "; Acquired " + INDASH::INDASH(acquired, "D");
  line(column) = description;
  const PropertyLines p = c.Lines(i);
  line(column + 4) = c.Amount(i, 0);
  line(column + 8) = c.Amount(i, 1);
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
  if (sheet == 1) line(kLine28) = AmountText(m.cb.AmountsArray(kFirstLossSlot + m.cb.FormInstance));
}

// The statement of one Part II line: every casualty with property of the period, its three columns, and
// their totals.
class PeriodStatement {
 public:
  PeriodStatement(Machine& m, bool shortTerm, int firstElement)
      : m_(m), short_(shortTerm), firstElement_(firstElement) {}

  void Print() {
    if (!DetailRecords::DataFileExists(m_, kCasualtyFile)) return;
    m_.cb.CurrentChannel = 1;
    SUPPINFO::OpenChannel(m_);
    if (SUPPINFO::LineCount(m_) == 0) PRTMISC0::ScheduleHeader(m_);
    BuildHeading();
    if (kPageLines - SUPPINFO::LineCount(m_) < 12) {
      do {
        SUPPINFO::PrintLine(m_, "");
      } while (SUPPINFO::LineCount(m_) != kTopOfPage);
    }
    PrintHeading();
    const Casualty c(m_);
    int withProperties = 0;
    DetailRecords::ForEachRecord(m_, kCasualtyFile,
                                 [&](int32_t) { withProperties += c.Count() > 0 ? 1 : 0; });
    int printed = 0;
    Currency totals[3];
    DetailRecords::ForEachRecord(m_, kCasualtyFile, [&](int32_t) {
      Currency columns[3];  // business loss, income-producing loss, gains
      for (int i = 0; i < kProperties; ++i) {
        if (!c.Has(i) || c.IsShort(i) != short_) continue;
        m_.cb.FormLines(firstElement_) = m_.cb.OverflowNote.View();
        const PropertyLines p = c.Lines(i);
        if (p.line22 > Currency()) {
          columns[2] += p.line22;
        } else {
          columns[c.IsBusiness(i) ? 0 : 1] += p.line27;
        }
      }
      if (columns[0].IsZero() && columns[1].IsZero() && columns[2].IsZero()) return;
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
    if (SUPPINFO::LineCount(m_) + 1 <= kPageLines) SUPPINFO::PrintLine(m_, "");
    SUPPINFO::CloseChannel(m_);
  }

 private:
  static std::string Row(const std::string& label, const Currency (&columns)[3]) {
    return PRTMISC0::AmountLine(label, rt::Str(columns[0]), 46) +
           PRTMISC0::AmountLine("", rt::Str(columns[1]), 14) +
           PRTMISC0::AmountLine("", rt::Str(columns[2]), 14);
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
  bool short_;
  int firstElement_;
  rt::DynArray<PRTMISC0::BlockLine> heading_;
};

// One Part II line: the casualties on the form's rows, or the statement when there are more.
void PartTwoLine(Machine& m, int countSlot, bool shortTerm, int firstElement) {
  const Currency count = m.cb.AmountsArray(countSlot);
  if (count > Currency::FromInt(kRowsOnForm)) {
    PeriodStatement(m, shortTerm, firstElement).Print();
  } else if (count > Currency()) {
    const Casualty c(m);
    int row = 0;
    DetailRecords::ForEachRecord(m, kCasualtyFile, [&](int32_t) {
      if (c.HasOfPeriod(shortTerm)) m.cb.FormLines(firstElement + 4 * row++) = c.Description();
    });
  }
}

}  // namespace

void Sheet(Machine& m) {
  const int16_t sheet = m.cb.FormPage;
  if (sheet < 1 || sheet > 3) return;
  const Casualty c(m);
  const int count = c.Count();
  if (sheet > 1 && count <= kPerSheet * (sheet - 1)) {
    m.cb.SkipPageFlag = -1;
    return;
  }
  int number = 0;
  for (int i = 0; i < kProperties; ++i) {
    if (!c.Has(i)) continue;
    ++number;
    if (number < kPerSheet * sheet - 3 || number > kPerSheet * sheet) continue;
    PlaceProperty(m, c, i, kFirstColumn + (number - 1) % kPerSheet, sheet);
  }
  if (sheet != 1) return;
  if (m.cb.FormInstance != 1) {
    PageText::EmptyLines(m, kPartTwoFirst, kPartTwoLast);
    return;
  }
  PartTwoLine(m, kShortCount, true, kPartTwoFirst);
  PartTwoLine(m, kLongCount, false, 55);
}

}  // namespace taxsuite::Form4684Page2
