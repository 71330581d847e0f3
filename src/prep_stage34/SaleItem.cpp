/*
 * Derives the holding period, depreciation and gain of a sale from its texts, and walks the sales
 * list handing each sale with its figures to a visitor. The figures are worked out afresh for each
 * record by FiguresOf, so the visitors share one set of rules.
 */
#include "prep_stage34/SaleItem.h"

#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/JULDATE.h"
#include "shared/POPINP3.h"
#include "shared/TextHelpers.h"

namespace taxsuite::SaleItem {

namespace {

constexpr int32_t kDaysInYear = 365;

using Text::StartsBlank;

}  // namespace

bool IsRecaptureSection(const std::string& code) {
  return code == "45" || code == "50" || code == "52" || code == "54" || code == "55";
}

SaleFigures FiguresOf(const PropertySaleItem& s) {
  SaleFigures f;
  f.recapture = IsRecaptureSection(s.section);
  // A date that starts with a blank counts as held long.
  f.held = s.dateAcquired.front() == ' ' || s.dateSold.front() == ' ' ||
           JULDATE::DaysBetween(s.dateAcquired, s.dateSold) > kDaysInYear;
  // An L or S in input 1 overrides the day count, but not for recapture sections, where input 1
  // can hold a depreciation amount. By days alone, 365 is still short and 366 is long.
  if (!f.recapture && (s.input1.front() == 'L' || s.input1.front() == 'S')) f.held = s.input1.front() == 'L';
  f.section45Input = s.section == "45" && !StartsBlank(s.input1);
  f.depreciation = AmountOf(f.section45Input ? s.input1 : s.depreciation);
  // A price of 10,000, a cost of 12,000 and depreciation of 5,000 give a gain of 3,000.
  f.gain = AmountOf(s.price) - AmountOf(s.cost) + f.depreciation;
  f.traded = Text::UpperCase(Text::Trim(s.price)) == "TRADED";
  return f;
}

bool WalkSales(Machine& m, const SaleVisitor& visit) {
  const ItemList::ListFiles names = ItemList::FederalFiles(m.cb);
  if (!m.rt.Files().Exists(names.list)) return false;
  POPINP3::POPINP3(m);
  ItemList::ListFile file(m, names.list);
  ItemList::Walk(m, file, kSalesList, [&](int32_t record, ItemList::ItemRecord& item) {
    const PropertySaleItem sale(item);
    // The answer is kept until the record is written back, so the sale that ends the walk is
    // written too.
    const bool more = visit(sale, FiguresOf(sale));
    file.Write(record, item);  // unchanged: the record goes back as it was read
    return more;
  });
  return true;
}

}  // namespace taxsuite::SaleItem
