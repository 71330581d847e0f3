/*
 * Fills the sale rows of Schedule D page 1, or refers a term with too many sales to a statement.
 * The count slots decide this for each term before the list is read, and that decision governs the
 * note, the rows and the statement alike. One walk of the list serves both terms, and
 * SCHDSUPP::CapitalSale tells the term of a sale, so page and statement split the sales by the
 * same rule.
 */
#include "prep_stage1/ScheduleDPage.h"

#include <string>
#include <tuple>
#include <utility>

#include "prep_stage1/SCHDSUPP.h"
#include "runtime/NumberText.h"
#include "shared/FLASHMSG.h"
#include "shared/INDASH.h"
#include "shared/ItemList.h"
#include "shared/POPINP3.h"
#include "shared/SUPPLIST.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ScheduleDPage {

namespace {

// The stride from row to row: with firstField 10, the third sale starts at 10 + 6 * 2 = 22.
constexpr int16_t kFieldsPerSale = 6;

// A count equal to the limit still fits the rows; one more sends the whole term to the statement.
bool Overflows(Machine& m, const Term& t) {
  return m.cb.AmountsArray(t.countSlot) > rt::Currency::FromInt(t.limit);
}

// Fills fields k to k + 5, a span that kFieldsPerSale must match.
void PutSale(Machine& m, const SCHDSUPP::CapitalSale& s, int16_t k) {
  rt::DynArray<std::string>& lines = m.cb.FormLines;
  lines(k) = s.description;
  lines(k + 1) = INDASH::INDASH(s.dateAcquired, "D");
  lines(k + 2) = INDASH::INDASH(s.dateSold, "D");
  lines(k + 3) = s.price;
  lines(k + 4) = s.basis;
  lines(k + 5) = Text::LTrim(rt::Str(s.Gain()));
}

}  // namespace

void PreparePage1(Machine& m, const Form& form) {
  SharedCommon& cb = m.cb;
  const std::string listName = ItemList::FederalFiles(cb).list;
  const bool haveList = m.rt.Files().Exists(listName);
  if (haveList) POPINP3::POPINP3(m);

  const bool shortOver = Overflows(m, form.shortTerm), longOver = Overflows(m, form.longTerm);
  for (const auto& [term, over] :
       {std::pair{&form.shortTerm, shortOver}, std::pair{&form.longTerm, longOver}}) {
    if (!over) continue;
    cb.FormLines(term->firstField) = cb.OverflowNote.Str();
    cb.FormLines(term->totalField) = Text::LTrim(rt::Str(cb.AmountsArray(term->totalSlot)));
  }

  // When both terms overflow there is no row to fill, and the walk is left out.
  if (haveList && !(shortOver && longOver)) {
    ItemList::ListFile file(m, listName);
    int16_t shortSales = 0, longSales = 0;
    ItemList::Walk(m, file, SCHDSUPP::kCapitalSalesList, [&](int32_t record, ItemList::ItemRecord& item) {
      const SCHDSUPP::CapitalSale sale(item);
      const bool isLong = sale.IsLongTerm();
      if (!(isLong ? longOver : shortOver)) {
        const Term& term = isLong ? form.longTerm : form.shortTerm;
        int16_t& sales = isLong ? longSales : shortSales;
        // A term's rows end where its limit says; the fields after them belong to the other term.
        if (sales < term.limit)
          PutSale(m, sale, static_cast<int16_t>(term.firstField + kFieldsPerSale * sales));
        // Counts past the limit too, so that the message gives the real number: with a limit of 4
        // and 6 sales, four rows are filled and 6 is reported.
        ++sales;
      }
      file.Write(record, item);  // unchanged: the record goes back as it was read
      return true;
    });
    // The count slot said the rows would do: it is what disagrees with the list.
    for (const auto& [term, sales, name] :
         {std::tuple{&form.shortTerm, shortSales, "short"}, std::tuple{&form.longTerm, longSales, "long"}}) {
      if (sales <= term->limit) continue;
      FLASHMSG::FLASHMSG(m, std::string(" Schedule D ") + name + " term: " + std::to_string(sales) +
                                " sales, " + std::to_string(term->limit) + " rows; AmountsArray(" +
                                std::to_string(term->countSlot) +
                                ") = " + Text::LTrim(rt::Str(cb.AmountsArray(term->countSlot))) + " ");
    }
  }

  // By now the list file object above has gone out of scope; each statement opens its own.
  if (shortOver) SCHDSUPP::PrintScheduleDStatement(m, std::string(form.shortTerm.title), false);
  if (longOver) SCHDSUPP::PrintScheduleDStatement(m, std::string(form.longTerm.title), true);
  SUPPLIST::SUPPLIST(m, std::string(form.supplistKey), 0, 0, 0);
}

}  // namespace taxsuite::ScheduleDPage
