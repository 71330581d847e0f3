#include "prep_stage34/Form4797Pages.h"

#include <string>

#include "calc_business/CALC4797.h"
#include "calc_business/CALCMSC1.h"
#include "prep_stage34/SCH4797.h"
#include "prep_stage34/SaleItem.h"
#include "shared/EntryFields.h"
#include "shared/INDASH.h"
#include "shared/PageText.h"
#include "shared/SUPPLIST.h"
#include "shared/TextHelpers.h"

namespace taxsuite::Form4797Pages {

namespace {

namespace B = CALC4797::B;
namespace R = CALC4797::R;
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

using Text::StartsBlank;

// The rows of one Part of the page as the walk fills them.
struct PartRows {
  // Rows filled so far, at most kRowsPerPart; the Form 6252 row counts as one.
  int used = 0;
  // Form line of column a in the next free row; Run sets it before the walk.
  int next = 0;
  // Set by the first sale that finds the Part full; it keeps the summary from being written again
  // and tells Run to print the statement.
  bool overflowed = false;
};

class PageOneRun {
 public:
  PageOneRun(Machine& m, const PageOneBases& bases) : m_(m), bases_(bases) {}

  void Run() {
    LastLineOfPartOne();
    partOne_.next = kPartOneFirst;
    partTwo_.next = kPartTwoFirst;
    // The Form 6252 gain claims the first row of Part II before any sale is placed, which leaves
    // five rows for sales.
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
    // The statements wait for the end of the walk, when it is known which Parts overflowed.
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
  Currency& Block(int offset) { return Slot(bases_.b + offset); }
  std::string& Line(int k) { return m_.cb.FormLines(k); }

  // The line gets "0" when the prior losses use up the net amount: 500 less 800 is below zero. It
  // is left alone when the net amount is larger, and when both round to zero, as 0.20 and 0.30 do.
  void LastLineOfPartOne() {
    const Currency net = Block(B::kNet1231);
    const Currency prior = Block(B::kPriorLosses);
    const bool bothZero = rt::RoundHalfUp(net).IsZero() && rt::RoundHalfUp(prior).IsZero();
    if (net - prior <= Currency() && !bothZero) Line(kPartOneLastLine) = "0";
  }

  void Take(const PropertySaleItem& s, const SaleFigures& f) {
    if (f.traded) return;
    // Part III takes recapture property held long with a gain; page 1 leaves out casualties of other
    // property and installment sales.
    const bool shown =
        !SaleItem::IsPartThree(f) && !(!f.recapture && s.disposition == "C") && s.disposition != "I";
    // The holding period alone picks the Part; a sale that is not shown takes no row while the
    // Part has room.
    PartRows& rows = f.held ? partOne_ : partTwo_;
    if (rows.used < kRowsPerPart) {
      if (shown) Place(rows, s, f);
    } else if (!rows.overflowed) {
      // The count of used rows stays at six from here on, so no later sale can be placed over the
      // summary row.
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
    // A loss of 300 stands in column g as 300 without its sign; a gain, or a result of exactly
    // zero, goes to column h. The other column is emptied.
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

  // The summary takes the Part's totals from the calculation block, because the walk is still
  // under way and sums of the rows so far would lack the later sales.
  void OverflowPartOne() {
    EmptyLines(m_, kPartOneFirst, kPartOneLast);
    Summary(kPartOneFirst, Block(B::kLongLoss), Block(B::kLongGain));
  }

  // With the Form 6252 row the summary stands in row 2, its gain less the Form 6252 amount.
  void OverflowPartTwo() {
    const Currency installment = Slot(bases_.installmentGain);
    // The Form 6252 gain already has its own row, so it is taken off here: of a block gain of
    // 9,000 with 2,000 from Form 6252, the summary shows 7,000.
    const Currency gain = installment.IsZero() ? Block(B::kShortGain) : Block(B::kShortGain) - installment;
    const int row = installment > Currency() ? kPartTwoFirst + kRowWidth : kPartTwoFirst;
    EmptyLines(m_, row, kPartTwoLast);
    Summary(row, Block(B::kShortLoss), gain);
  }

  void Summary(int row, Currency loss, Currency gain) {
    Line(row + kColA) = m_.cb.OverflowNote.View();
    Line(row + kColG) = AmountText(loss);
    Line(row + kColH) = AmountText(gain);
  }

  // The amounts are tested unrounded, so even 0.01 in one of them keeps the page filled.
  bool IsEmptyPage() {
    if (!StartsBlank(m_.cb.EntryText15(bases_.enteredA).View())) return false;
    if (!StartsBlank(m_.cb.EntryText15(bases_.enteredB).View())) return false;
    for (int k : {B::kLongLoss, B::kLongGain, B::kInstallment1231, B::kLikeKindLoss, B::kLikeKindGain,
                  B::kRecaptureGain, B::kPriorLosses, B::kShortLoss, B::kShortGain, B::kNetLossToOrdinary,
                  B::kNetGainToOrdinary, B::kRecapture, B::kInstallmentOrdinary, B::kLikeKindOrdinaryLoss,
                  B::kLikeKindOrdinaryGain}) {
      if (!Block(k).IsZero()) return false;
    }
    return !bases_.testsCasualtyGain || Block(B::kCasualtyGain).IsZero();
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
// The lines of one property before the calculation's own offsets begin.
constexpr int kSalesPrice = 0, kCostOrBasis = 1, kDepreciationAllowed = 2, kAdjustedBasis = 3;
// The four entered Part IV fields follow the first three summary lines.
constexpr int kSummaryEntered = 3;

int32_t Percentage(const std::string& text) {
  // The cap comes after the rounding: "12.5" gives 12 and "150" gives 100.
  const int32_t p = rt::ToInt32(rt::Val(text));  // to the nearest whole number, halves to even
  return p > 100 ? 100 : p;
}

// The percentage of an amount in whole dollars, rounded half up: the product in currency, the division in
// double precision.
Currency PercentOf(Currency amount, int32_t percent) {
  // For example, 1,250 at 33 percent is 412.5 and becomes 413, while 1,234 is 407.22 and becomes
  // 407.
  return rt::ToCurrency(rt::Int((amount * percent).ToDouble() / 100 + 0.5));
}

class RecaptureRun {
 public:
  RecaptureRun(Machine& m, const RecaptureBases& bases) : m_(m), bases_(bases) {}

  void Run() {
    // The summary and the counts are read first, because Properties clears and reuses slots of the
    // same block.
    if (m_.cb.FormInstance == 1) Summary();
    Currency count;
    for (int k = R::kCount1245; k <= R::kLast; ++k) count += Part3(k);
    if (!rt::Int(count).IsZero()) Properties();
    for (std::string_view key : bases_.statementKeys) SUPPLIST::SUPPLIST(m_, std::string(key), 0, 0, 0);
  }

 private:
  Currency& Part3(int offset) { return m_.cb.AmountsArray(bases_.r + offset); }
  std::string& Line(int k) { return m_.cb.FormLines(k); }

  void Summary() {
    Line(kSummaryFirst) = AmountText(Part3(R::kTotalGain));
    Line(kSummaryFirst + 1) = AmountText(Part3(R::kTotalRecapture));
    Line(kSummaryFirst + 2) = AmountText(Part3(R::kGainAboveRecapture) + Part3(R::kCasualtyAboveRecapture));
    for (int k = 0; k < 4; ++k)
      Line(kSummaryFirst + kSummaryEntered + k) = m_.cb.EntryText15(bases_.partFour + k).View();
    Line(kSummaryFirst + kSummaryEntered + 4) = AmountText(Part3(R::kSection179));
    Line(kSummaryFirst + kSummaryEntered + 5) = AmountText(Part3(R::kListedProperty));
  }

  void Properties() {
    // Sheet 1 takes properties 1 to 4, sheet 2 takes 4 * 2 - 3 = 5 to 8.
    const int first = kPropertiesPerSheet * m_.cb.FormInstance - 3;
    const int last = first + kPropertiesPerSheet - 1;
    int counted = 0;
    int column = 0;
    SaleItem::WalkSales(m_, [&](const PropertySaleItem& s, const SaleFigures& f) {
      if (!f.recapture) return true;
      Part3(R::kGain) = f.gain;
      if (!(f.gain > Currency() && f.held)) return true;
      // The number runs over the whole walk and not the sheet, so all sheets count alike and no
      // property is repeated or lost between them.
      ++counted;
      if (counted < first) return true;
      // No later property can belong to this sheet.
      if (counted > last) return false;
      Place(column++, s, f);
      return true;
    });
  }

  void Place(int column, const PropertySaleItem& s, const SaleFigures& f) {
    // ComputeLines writes only the lines of one section and adds up some it may not have set, so
    // amounts of the previous property would carry over without this clearing.
    ClearSlots(m_.cb.AmountsArray, bases_.r, bases_.r + kLinesPerProperty - 1);
    Line(3 + 3 * column) = s.description;
    Line(4 + 3 * column) = INDASH::INDASH(s.dateAcquired, "D");
    Line(5 + 3 * column) = INDASH::INDASH(s.dateSold, "D");
    ComputeLines(s, f);
    for (int i = 0; i < kLinesPerProperty; ++i) Line(kFirstLine + column + 4 * i) = AmountText(Part3(i));
  }

  void ComputeLines(const PropertySaleItem& s, const SaleFigures& f) {
    using CALCMSC1::LesserNotBelowZero;
    const Currency gain = f.gain;
    Part3(kSalesPrice) = AmountOf(s.price);
    Part3(kCostOrBasis) = AmountOf(s.cost);
    Part3(kDepreciationAllowed) = f.depreciation;
    Part3(kAdjustedBasis) = Part3(kCostOrBasis) - Part3(kDepreciationAllowed);
    Part3(R::kGain) = gain;
    if (s.section == "45") {
      Part3(R::k1245Depreciation) = f.depreciation;
      Part3(R::k1245Recapture) = LesserNotBelowZero(gain, Part3(R::k1245Depreciation));
    } else if (s.section == "50") {
      // With a gain of 10,000 and inputs 1 to 3 of 4,000, 100 and 3,000, the percentage line is
      // 4,000, the rest 6,000, the lesser 3,000 and the recapture 7,000, before any section 291
      // amount.
      Part3(R::k1250Additional) = AmountOf(s.input1);
      Part3(R::k1250Percentage) =
          PercentOf(LesserNotBelowZero(gain, Part3(R::k1250Additional)), Percentage(s.input2));
      const bool noInputs =
          StartsBlank(s.input2) && StartsBlank(s.input3) && StartsBlank(s.input4) && StartsBlank(s.input5);
      Part3(R::k1250Rest) = noInputs ? Currency() : gain - Part3(R::k1250Additional);
      // Input 3 counts only when some gain is left above input 1; otherwise its two lines keep
      // their cleared zero and add nothing to the recapture.
      if (Part3(R::k1250Additional) < gain) {
        Part3(R::k1250Input2) = AmountOf(s.input3);
        Part3(R::k1250Lesser) = LesserNotBelowZero(Part3(R::k1250Rest), Part3(R::k1250Input2));
      }
      if (bases_.section291) Part3(R::k1250Section291) = AmountOf(s.input5);
      Part3(R::k1250Recapture) =
          Part3(R::k1250Percentage) + Part3(R::k1250Lesser) + Part3(R::k1250Section291);
    } else if (s.section == "52") {
      Part3(R::k1252Input) = AmountOf(s.input1);
      Part3(R::k1252Percentage) = PercentOf(Part3(R::k1252Input), Percentage(s.input2));
      Part3(R::k1252Recapture) = LesserNotBelowZero(gain, Part3(R::k1252Percentage));
    } else if (s.section == "54") {
      Part3(R::k1254Input) = AmountOf(s.input1);
      Part3(R::k1254Recapture) = LesserNotBelowZero(gain, Part3(R::k1254Input));
    } else {
      // Every section other than 45, 50, 52 and 54 ends here, a blank one included.
      Part3(R::k1255Input) = AmountOf(s.input1);
      Part3(R::k1255Recapture) = LesserNotBelowZero(gain, Part3(R::k1255Input));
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
