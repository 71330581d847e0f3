/*
 * Sorts the capital sales into short and long term and nets the two terms into slots 103 to 114.
 * The walk over the sale list fills the sums and counts, then the gains that Forms 6252 and 4797
 * left in their own slots are added, so those forms must be computed first. The slots are cleared
 * at the start because the walk adds to them.
 */
#include "calc_business/CCOMP02.h"

#include <string>

#include "calc_business/CALCMSC1.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/ItemList.h"
#include "shared/JULDATE.h"
#include "shared/POPINP3.h"
#include "shared/TextHelpers.h"

namespace taxsuite::CCOMP02 {

namespace {
using rt::Currency;

constexpr int kShortSales = 103, kShortInstallment = 104, kNetShort = 105, kLongSales = 106, kFrom4797 = 107,
              kLongInstallment = 108, kNetLong = 109, kShortOverLongLoss = 110, kLongOverShortLoss = 111,
              kShortCount = 112, kLongCount = 113, kCapitalGainNetIncome = 114;
constexpr int kForm4797ToScheduleD = 643;                           // its B+25
constexpr int kForm6252ShortTotal = 722, kForm6252LongTotal = 723;  // its G+21, G+22
constexpr int kShortCarryField = 168, kShortOtherField = 169, kLongOtherField = 170;
constexpr int kDaysInYear = 365;

// One list-53 item, the capital-sale record: texts at their offsets.
struct Sale {
  explicit Sale(const ItemList::ItemRecord& r)
      : dateAcquired(r.TextAt(41, 6)),
        dateSold(r.TextAt(47, 6)),
        price(r.TextAt(53, 7)),
        cost(r.TextAt(60, 7)),
        term(static_cast<char>(r.ByteAt(67))) {}
  std::string dateAcquired, dateSold, price, cost;
  char term;

  // The entered term code decides first. Without "S" or "L" the dates do, and a blank date makes
  // the sale short. Exactly 365 days is still short: 010195 to 010196 is short, 010195 to 010296
  // long.
  bool IsLong() const {
    if (term == 'S') return false;
    if (term == 'L') return true;
    if (Text::IsBlank(dateAcquired) || Text::IsBlank(dateSold)) return false;
    return JULDATE::DaysBetween(dateAcquired, dateSold) > kDaysInYear;
  }
};

void WalkSales(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const ItemList::ListFiles names = ItemList::FederalFiles(m.cb);
  // Without a list file the sale sums stay at 0, and the caller still nets the gains from the
  // other forms and the entered fields.
  if (!m.rt.Files().Exists(names.list)) return;
  POPINP3::POPINP3(m);
  ItemList::ListFile file(m, names.list);
  ItemList::Walk(m, file, kCapitalSalesList, [&](int32_t record, ItemList::ItemRecord& item) {
    const Sale s(item);
    const Currency gain = AmountOf(s.price) - AmountOf(s.cost);
    if (s.IsLong()) {
      a(kLongCount) += Currency::FromInt(1);
      a(kLongSales) += gain;
    } else {
      a(kShortCount) += Currency::FromInt(1);
      a(kShortSales) += gain;
    }
    file.Write(record, item);  // unchanged: the record goes back as it was read
    return true;
  });
}

}  // namespace

void ComputeScheduleD1120(Machine& m) {
  auto& a = m.cb.AmountsArray;
  ClearSlots(m.cb.AmountsArray, kShortSales, kCapitalGainNetIncome);
  WalkSales(m);

  a(kShortInstallment) = a(kForm6252ShortTotal);
  a(kNetShort) = a(kShortSales) + a(kShortInstallment) +
                 (FieldAmount(m, 'D', kShortCarryField) - FieldAmount(m, 'D', kShortOtherField));
  a(kFrom4797) = a(kForm4797ToScheduleD);
  a(kLongInstallment) = a(kForm6252LongTotal);
  a(kNetLong) = a(kLongSales) + a(kFrom4797) + a(kLongInstallment) + FieldAmount(m, 'D', kLongOtherField);

  const Currency one = Currency::FromInt(1);
  const Currency netShort = a(kNetShort), netLong = a(kNetLong);
  // A net loss in one term reduces the gain of the other, but not below 0. Short 500 and long -200
  // give 300 in slot 110; short 500 and long -700 give 0; short 500 and long 300 keep both gains,
  // so slot 114 is 800.
  if (netShort > Currency()) {
    if (netLong < one) {
      a(kShortOverLongLoss) =
          netShort > rt::Abs(netLong) ? CALCMSC1::ExcessOverZero(netShort, rt::Abs(netLong)) : Currency();
    } else {
      a(kShortOverLongLoss) = netShort;
    }
  }
  if (netLong > Currency()) {
    if (netShort < one) {
      a(kLongOverShortLoss) = netLong > rt::Abs(netShort) ? rt::Abs(netLong) - rt::Abs(netShort) : Currency();
    } else {
      a(kLongOverShortLoss) = netLong;
    }
  }
  a(kCapitalGainNetIncome) = a(kShortOverLongLoss) + a(kLongOverShortLoss);
}

}  // namespace taxsuite::CCOMP02
