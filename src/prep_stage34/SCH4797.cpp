/*
 * Prints a sales statement in one pass over the sales list: sales of the wanted holding period are
 * written line by line while their figures are summed, and the sums follow at the end. The heading
 * is put off until the first sale qualifies, so an empty selection prints nothing. Page breaks are
 * followed through the channel's line count, and the channel is opened before the walk and closed
 * after it.
 */
#include "prep_stage34/SCH4797.h"

#include <utility>

#include "prep_stage34/SaleItem.h"
#include "runtime/FormatUsing.h"
#include "shared/EntryFields.h"
#include "shared/INDASH.h"
#include "shared/PADSTR.h"
#include "shared/PRTMISC0.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::SCH4797 {

namespace {

using rt::Currency;

constexpr int16_t kPageLines = SUPPINFO::kPageLines;
constexpr int16_t kHeadingLines = 6;  // the schedule header's lines on a fresh page
constexpr int kRoomForFirst = 9;      // the heading block and a line or two
constexpr const char* kMask = "#######,";
// Blank space under the description and the two date columns, 12 + 9 + 9, so that the totals start
// under the price.
const std::string kIndent(30, ' ');

std::string Amount(Currency c) {
  return rt::FormatUsing(kMask, c);
}

struct Totals {
  Currency price, depreciation, cost, losses, gains;
};

class Statement {
 public:
  Statement(Machine& m, std::string title, bool longPart, int16_t width)
      : m_(m), title_(std::move(title)), long_(longPart), width_(width) {}

  void Run() {
    SaleItem::WalkSales(m_, [&](const SaleItem::PropertySaleItem& s, const SaleItem::SaleFigures& f) {
      if (Listed(s, f)) List(s, f);
      // The walk goes on to the end of the list, since the totals need every listed sale.
      return true;
    });
    if (listed_) PrintTotals();
  }

 private:
  bool Listed(const SaleItem::PropertySaleItem& s, const SaleItem::SaleFigures& f) const {
    if (f.held != long_) return false;
    return !SaleItem::IsPartThree(f) && s.disposition != "I" && !f.traded;
  }

  void List(const SaleItem::PropertySaleItem& s, const SaleItem::SaleFigures& f) {
    const Currency price = AmountOf(s.price);
    const Currency cost = AmountOf(s.cost);
    std::string line = s.description.substr(0, 12);
    line += s.dateAcquired.find('V') != std::string::npos ? "Various " : INDASH::INDASH(s.dateAcquired, "D");
    line += " " + INDASH::INDASH(s.dateSold, "D");
    line += " " + Amount(price) + " " + Amount(f.depreciation) + " " + Amount(cost);
    // A gain leaves the loss column empty: the ten blanks are its eight places and a separator on
    // both sides. A gain of zero goes to the gain column too. With a price of 5,000, depreciation
    // of 1,000 and a cost of 9,000 the gain is -3,000, which is printed and summed as a loss of
    // 3,000.
    if (f.gain >= Currency()) {
      line += std::string(10, ' ') + Amount(f.gain);
      totals_.gains += f.gain;
    } else {
      line += " " + Amount(rt::Abs(f.gain));
      totals_.losses += rt::Abs(f.gain);
    }
    totals_.price += price;
    totals_.depreciation += f.depreciation;
    totals_.cost += cost;

    // Taken before listed_ changes below; it decides the blank line, the room test and the
    // heading.
    const bool first = !listed_;
    if (SUPPINFO::LineCount(m_) == 0) {
      PRTMISC0::ScheduleHeader(m_);
    } else if (first) {
      SUPPINFO::PrintLine(m_, "");
    }
    // The first line starts the page break itself when its heading would not fit.
    if (first) {
      // Blank lines are printed until nine more lines fit or the count is that of a fresh page
      // under its schedule header.
      while (SUPPINFO::LineCount(m_) + kRoomForFirst > kPageLines &&
             SUPPINFO::LineCount(m_) != kHeadingLines) {
        SUPPINFO::PrintLine(m_, "");
      }
    }
    // A later sale gets the heading again when the count shows that the page has just turned.
    if (first || SUPPINFO::LineCount(m_) <= kHeadingLines) Heading();
    SUPPINFO::PrintLine(m_, line);
    listed_ = true;
  }

  void Heading() {
    SUPPINFO::PrintLine(m_, "Form 4797");
    SUPPINFO::PrintLine(m_, Text::Trim(title_));
    SUPPINFO::PrintLine(m_, Text::Repeat("-", width_));
    SUPPINFO::PrintLine(m_, "");
    SUPPINFO::PrintLine(m_, "    a       b Date   c Date   d Sales e Deprec   f Cost   g Loss   h Gain");
    SUPPINFO::PrintLine(m_, "Description   Acq.     Sold     Price   Allowed or basis  (f-d-e)  (d+e-f)");
    SUPPINFO::PrintLine(m_, "----------- -------- -------- -------- -------- -------- -------- --------");
  }

  void PrintTotals() {
    SUPPINFO::PrintLine(m_, kIndent + "-------- -------- -------- -------- --------");
    std::string line = kIndent;
    // Nine places hold an eight-place amount and its separator; the gains come last and take
    // eight.
    for (Currency c : {totals_.price, totals_.depreciation, totals_.cost, totals_.losses}) {
      line += PADSTR::LeftJustify(Amount(c), " ", 9);
    }
    line += PADSTR::LeftJustify(Amount(totals_.gains), " ", 8);
    SUPPINFO::PrintLine(m_, line);
    SUPPINFO::PrintLine(m_, kIndent + "============================================");
    // Sets off what follows, except on a page that has just begun.
    if (SUPPINFO::LineCount(m_) > kHeadingLines) SUPPINFO::PrintLine(m_, "");
  }

 private:
  Machine& m_;
  std::string title_;
  bool long_;
  int16_t width_;
  bool listed_ = false;
  Totals totals_;
};

}  // namespace

// Only -1 selects the sales held long; another value gives the short ones.
void PrintForm4797Statement(Machine& m, const std::string& title, int16_t partFlag) {
  m.cb.CurrentChannel = 1;
  Statement statement(m, title, partFlag == -1, m.cb.PrintChannelTable(1).LineWidth());
  SUPPINFO::OpenChannel(m);
  statement.Run();
  SUPPINFO::CloseChannel(m);
}

}  // namespace taxsuite::SCH4797
