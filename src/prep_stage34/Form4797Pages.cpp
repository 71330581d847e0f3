#include "prep_stage34/Form4797Pages.h"

#include <string>

#include "calc_business/CALCMSC1.h"
#include "prep_stage34/SCH4797.h"
#include "prep_stage34/SaleItem.h"
#include "shared/EntryFields.h"
#include "shared/INDASH.h"
#include "shared/PageText.h"
#include "shared/SUPPLIST.h"

namespace taxsuite::Form4797Pages {

namespace {

using PageText::AmountText;
using PageText::EmptyLines;
using rt::Currency;
using SaleItem::PropertySaleItem;
using SaleItem::SaleFigures;

constexpr int kRowsPerPart = 6;
constexpr int kRowWidth = 8;
constexpr int kPartOneFirst = 4, kPartOneLast = 51, kPartOneLastLine = 61;
constexpr int kPartTwoFirst = 62, kPartTwoLast = 109;
constexpr int kPageFirst = 3, kPageLast = 123;
// Columns of a row.
constexpr int kColA = 0, kColB = 1, kColC = 2, kColD = 3, kColE = 4, kColF = 5, kColG = 6, kColH = 7;

bool StartsBlank(std::string_view text) {
  return text.empty() || text.front() == ' ' || text.front() == '\0';
}

// The rows of one Part of the page as the walk fills them.
struct PartRows {
  int used = 0;
  int next = 0;
  bool overflowed = false;
};

class PageOneRun {
 public:
  PageOneRun(Machine& m, const PageOneBases& bases) : m_(m), bases_(bases) {}

  void Run() {
    LastLineOfPartOne();
    partOne_.next = kPartOneFirst;
    partTwo_.next = kPartTwoFirst;
    if (Slot(bases_.installmentGain) > Currency()) {
      Line(kPartTwoFirst + kColA) = "From Form 6252";
      EmptyLines(m_, kPartTwoFirst + kColB, kPartTwoFirst + kColG);
      Line(kPartTwoFirst + kColH) = AmountText(Slot(bases_.installmentGain));
      partTwo_.used = 1;
      partTwo_.next = kPartTwoFirst + kRowWidth;
    }
    SaleItem::WalkSales(m_, [&](const PropertySaleItem& s, const SaleFigures& f) {
      Take(s, f);
      return true;
    });
    if (partOne_.overflowed) {
      SCH4797::PrintForm4797Statement(
          m_, "Part I - Sales or Exchanges of Property Used in a Trade or Business", -1);
    }
    if (partTwo_.overflowed) {
      SCH4797::PrintForm4797Statement(
          m_, "Part II - Sales or Exchanges of Property Used in a Trade or Business", 0);
    }
    if (IsEmptyPage()) EmptyLines(m_, kPageFirst, kPageLast);
    if (!bases_.statementKey.empty()) SUPPLIST::SUPPLIST(m_, std::string(bases_.statementKey), 0, 0, 0);
  }

 private:
  Currency& Slot(int slot) { return m_.cb.AmountsArray(slot); }
  Currency& B(int offset) { return Slot(bases_.b + offset); }
  std::string& Line(int k) { return m_.cb.FormLines(k); }

  void LastLineOfPartOne() {
    const Currency net = B(9);
    const Currency prior = B(10);
    const bool bothZero = rt::RoundHalfUp(net).IsZero() && rt::RoundHalfUp(prior).IsZero();
    if (net - prior <= Currency() && !bothZero) Line(kPartOneLastLine) = "0";
  }

  void Take(const PropertySaleItem& s, const SaleFigures& f) {
    if (f.traded) return;
    // Part III takes recapture property held long with a gain; page 1 leaves out casualties of other
    // property and installment sales.
    const bool shown =
        !SaleItem::IsPartThree(f) && !(!f.recapture && s.disposition == "C") && s.disposition != "I";
    PartRows& rows = f.held ? partOne_ : partTwo_;
    if (rows.used < kRowsPerPart) {
      if (shown) Place(rows, s, f);
    } else if (!rows.overflowed) {
      rows.overflowed = true;
      f.held ? OverflowPartOne() : OverflowPartTwo();
    }
  }

  void Place(PartRows& rows, const PropertySaleItem& s, const SaleFigures& f) {
    const int r = rows.next;
    Line(r + kColA) = s.description;
    Line(r + kColB) = INDASH::INDASH(s.dateAcquired, "D");
    Line(r + kColC) = INDASH::INDASH(s.dateSold, "D");
    Line(r + kColD) = s.price;
    Line(r + kColE) = f.section45Input ? s.input1 : s.depreciation;
    Line(r + kColF) = s.cost;
    if (f.gain >= Currency()) {
      Line(r + kColG) = "";
      Line(r + kColH) = AmountText(f.gain);
    } else {
      Line(r + kColG) = AmountText(rt::Abs(f.gain));
      Line(r + kColH) = "";
    }
    ++rows.used;
    rows.next += kRowWidth;
  }

  void OverflowPartOne() {
    EmptyLines(m_, kPartOneFirst, kPartOneLast);
    Summary(kPartOneFirst, B(0), B(1));
  }

  // With the Form 6252 row the summary stands in row 2, its gain less the Form 6252 amount.
  void OverflowPartTwo() {
    const Currency installment = Slot(bases_.installmentGain);
    const Currency gain = installment.IsZero() ? B(13) : B(13) - installment;
    const int row = installment > Currency() ? kPartTwoFirst + kRowWidth : kPartTwoFirst;
    EmptyLines(m_, row, kPartTwoLast);
    Summary(row, B(12), gain);
  }

  void Summary(int row, Currency loss, Currency gain) {
    Line(row + kColA) = m_.cb.OverflowNote.View();
    Line(row + kColG) = AmountText(loss);
    Line(row + kColH) = AmountText(gain);
  }

  bool IsEmptyPage() {
    if (!StartsBlank(m_.cb.EntryText15(bases_.enteredA).View())) return false;
    if (!StartsBlank(m_.cb.EntryText15(bases_.enteredB).View())) return false;
    for (int k : {0, 1, 3, 4, 5, 6, 10, 12, 13, 14, 15, 16, 19, 20, 21}) {
      if (!B(k).IsZero()) return false;
    }
    return !bases_.testsCasualtyGain || B(2).IsZero();
  }

  Machine& m_;
  const PageOneBases& bases_;
  PartRows partOne_, partTwo_;
};

// Recapture sheets.
constexpr int kPropertiesPerSheet = 4;
constexpr int kLinesPerProperty = 21;
constexpr int kFirstLine = 15;
constexpr int kSummaryFirst = 99;
constexpr int kFirstCount = 27, kLastCount = 31;

int32_t Percentage(const std::string& text) {
  const int32_t p = rt::ToInt32(rt::Val(text));  // to the nearest whole number, halves to even
  return p > 100 ? 100 : p;
}

// The percentage of an amount in whole dollars, rounded half up: the product in currency, the division in
// double precision.
Currency PercentOf(Currency amount, int32_t percent) {
  return rt::ToCurrency(rt::Int((amount * percent).ToDouble() / 100 + 0.5));
}

class RecaptureRun {
 public:
  RecaptureRun(Machine& m, const RecaptureBases& bases) : m_(m), bases_(bases) {}

  void Run() {
    if (m_.cb.FormInstance == 1) Summary();
    Currency count;
    for (int k = kFirstCount; k <= kLastCount; ++k) count += R(k);
    if (!rt::Int(count).IsZero()) Properties();
    for (std::string_view key : bases_.statementKeys) SUPPLIST::SUPPLIST(m_, std::string(key), 0, 0, 0);
  }

 private:
  Currency& R(int offset) { return m_.cb.AmountsArray(bases_.r + offset); }
  std::string& Line(int k) { return m_.cb.FormLines(k); }

  void Summary() {
    Line(kSummaryFirst) = AmountText(R(21));
    Line(kSummaryFirst + 1) = AmountText(R(22));
    Line(kSummaryFirst + 2) = AmountText(R(23) + R(24));
    for (int k = 0; k < 4; ++k) Line(kSummaryFirst + 3 + k) = m_.cb.EntryText15(bases_.partFour + k).View();
    Line(kSummaryFirst + 7) = AmountText(R(25));
    Line(kSummaryFirst + 8) = AmountText(R(26));
  }

  void Properties() {
    const int first = kPropertiesPerSheet * m_.cb.FormInstance - 3;
    const int last = first + kPropertiesPerSheet - 1;
    int counted = 0;
    int column = 0;
    SaleItem::WalkSales(m_, [&](const PropertySaleItem& s, const SaleFigures& f) {
      if (!f.recapture) return true;
      R(4) = f.gain;
      if (!(f.gain > Currency() && f.held)) return true;
      ++counted;
      if (counted < first) return true;
      if (counted > last) return false;
      Place(column++, s, f);
      return true;
    });
  }

  void Place(int column, const PropertySaleItem& s, const SaleFigures& f) {
    for (int k = 0; k < kLinesPerProperty; ++k) R(k) = Currency();
    Line(3 + 3 * column) = s.description;
    Line(4 + 3 * column) = INDASH::INDASH(s.dateAcquired, "D");
    Line(5 + 3 * column) = INDASH::INDASH(s.dateSold, "D");
    ComputeLines(s, f);
    for (int i = 0; i < kLinesPerProperty; ++i) Line(kFirstLine + column + 4 * i) = AmountText(R(i));
  }

  void ComputeLines(const PropertySaleItem& s, const SaleFigures& f) {
    using CALCMSC1::LesserNotBelowZero;
    const Currency gain = f.gain;
    R(0) = AmountOf(s.price);
    R(1) = AmountOf(s.cost);
    R(2) = f.depreciation;
    R(3) = R(1) - R(2);
    R(4) = gain;
    if (s.section == "45") {
      R(5) = f.depreciation;
      R(6) = LesserNotBelowZero(gain, R(5));
    } else if (s.section == "50") {
      R(7) = AmountOf(s.input1);
      R(8) = PercentOf(LesserNotBelowZero(gain, R(7)), Percentage(s.input2));
      const bool noInputs =
          StartsBlank(s.input2) && StartsBlank(s.input3) && StartsBlank(s.input4) && StartsBlank(s.input5);
      R(9) = noInputs ? Currency() : gain - R(7);
      if (R(7) < gain) {
        R(10) = AmountOf(s.input3);
        R(11) = LesserNotBelowZero(R(9), R(10));
      }
      if (bases_.section291) R(12) = AmountOf(s.input5);
      R(13) = R(8) + R(11) + R(12);
    } else if (s.section == "52") {
      R(14) = AmountOf(s.input1);
      R(15) = PercentOf(R(14), Percentage(s.input2));
      R(16) = LesserNotBelowZero(gain, R(15));
    } else if (s.section == "54") {
      R(17) = AmountOf(s.input1);
      R(18) = LesserNotBelowZero(gain, R(17));
    } else {
      R(19) = AmountOf(s.input1);
      R(20) = LesserNotBelowZero(gain, R(19));
    }
  }

  Machine& m_;
  const RecaptureBases& bases_;
};

}  // namespace

void PageOne(Machine& m, const PageOneBases& bases) {
  PageOneRun(m, bases).Run();
}

void RecaptureSheet(Machine& m, const RecaptureBases& bases) {
  RecaptureRun(m, bases).Run();
}

}  // namespace taxsuite::Form4797Pages
