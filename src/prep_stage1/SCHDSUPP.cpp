/*
 * Decodes capital sales from fixed positions of list records, sorts each into short or long term,
 * and prints one term's sales with their total. CapitalSale does the decoding;
 * PrintScheduleDStatement walks the list, builds a sale from each record and prints the matching
 * ones through SaleLine. The line count kept by SUPPINFO steers the page heading, column heading
 * and spacing, so it is asked again after steps that may print.
 */
#include "prep_stage1/SCHDSUPP.h"

#include <cstdint>

#include "runtime/DynArray.h"
#include "runtime/FormatUsing.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/INDASH.h"
#include "shared/JULDATE.h"
#include "shared/POPINP3.h"
#include "shared/PRTMISC0.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::SCHDSUPP {

namespace {

constexpr int32_t kOneYear = 365;
// The room test of a statement's first sale: its heading, the sale and the total want 8 lines above line 58.
constexpr int16_t kPageLength = 58, kRoomNeeded = 8;
constexpr int16_t kHeadingLines = 6;

using Text::StartsBlank;

// A V anywhere in the date prints as Various, padded to eight characters so that the columns after
// it keep their place.
std::string StatementDate(const std::string& date) {
  return date.find('V') != std::string::npos ? "Various " : INDASH::INDASH(date, "D");
}

std::string SaleLine(const CapitalSale& s) {
  const rt::Currency price = AmountOf(s.price);
  const rt::Currency basis = AmountOf(s.basis);
  return s.description + "  " + StatementDate(s.dateAcquired) + "  " + StatementDate(s.dateSold) + "  " +
         rt::FormatUsing("######,.", price) + "   " + rt::FormatUsing("######,.", basis) + "    " +
         rt::FormatUsing("#######,.", s.Gain());
}

void PrintHeading(Machine& m, const std::string& title) {
  rt::DynArray<PRTMISC0::BlockLine> block;
  block.Dim(1, 4);
  block(1) = "Schedule D";
  block(2) = title;
  block(3) = "                        Date      Date       Sales      Cost/      Gain";
  block(4) = "Description           Acquired    Sold       Price      Basis    or (loss)";
  PRTMISC0::PrintBlock(m, block);
  SUPPINFO::PrintLine(m, "");
}

}  // namespace

// The fields adjoin, so changing one width moves those after it: the price takes 53 to 59, the
// basis 60 to 66, the term byte 67.
CapitalSale::CapitalSale(const ItemList::ItemRecord& r)
    : description(r.TextAt(21, 20)),
      dateAcquired(r.TextAt(41, 6)),
      dateSold(r.TextAt(47, 6)),
      price(r.TextAt(53, 7)),
      basis(r.TextAt(60, 7)),
      term(static_cast<char>(r.ByteAt(67))) {}

bool CapitalSale::IsLongTerm() const {
  if (term == 'S') return false;
  if (term == 'L') return true;
  if (StartsBlank(dateAcquired) || StartsBlank(dateSold)) return false;
  // The test is strict: 365 days apart is still short-term, 366 is long-term.
  return JULDATE::DaysBetween(dateAcquired, dateSold) > kOneYear;
}

rt::Currency CapitalSale::Gain() const {
  return AmountOf(price) - AmountOf(basis);
}

void PrintScheduleDStatement(Machine& m, const std::string& title, bool longTerm) {
  POPINP3::POPINP3(m);
  m.cb.CurrentChannel = 1;
  SUPPINFO::OpenChannel(m);
  const std::string listName = ItemList::FederalFiles(m.cb).list;
  rt::Currency total;
  // Stays true until a sale of this term is printed, so after the walk it also tells whether a
  // total is due.
  bool first = true;
  if (m.rt.Files().Exists(listName)) {
    ItemList::ListFile file(m, listName);
    ItemList::Walk(m, file, kCapitalSalesList, [&](int32_t record, ItemList::ItemRecord& item) {
      const CapitalSale sale(item);
      if (sale.IsLongTerm() == longTerm) {
        total += sale.Gain();
        if (SUPPINFO::LineCount(m) == 0) {
          PRTMISC0::ScheduleHeader(m);
        } else if (first) {
          SUPPINFO::PrintLine(m, "");
        }
        // With 50 lines used, 58 - 50 = 8 are left and the sale stays; with 51 only 7 are left and
        // the page is filled up.
        if (first && kPageLength - SUPPINFO::LineCount(m) < kRoomNeeded) {
          // PrintLine breaks the page after line 57; the new page stands under its heading at line 6.
          while (SUPPINFO::LineCount(m) != kHeadingLines) SUPPINFO::PrintLine(m, "");
        }
        // A count of 6 or less means a page has just begun, so the column heading is repeated
        // there for later sales.
        if (SUPPINFO::LineCount(m) <= kHeadingLines || first) PrintHeading(m, title);
        SUPPINFO::PrintLine(m, SaleLine(sale));
        first = false;
      }
      file.Write(record, item);  // unchanged: the record goes back as it was read
      return true;
    });
  }
  if (!first) {
    PRTMISC0::PrintTotal(m, total);
    if (SUPPINFO::LineCount(m) > kHeadingLines) SUPPINFO::PrintLine(m, "");
  }
  SUPPINFO::CloseChannel(m);
}

}  // namespace taxsuite::SCHDSUPP
