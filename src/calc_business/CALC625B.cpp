#include "calc_business/CALC625B.h"

#include "calc_business/CALCMSC1.h"
#include "calc_business/DetailRecords.h"
#include "runtime/NumberText.h"
#include "shared/DataFileWalk.h"
#include "shared/EntryFields.h"
#include "shared/JULDATE.h"
#include "shared/TextHelpers.h"

namespace taxsuite::CALC625B {

namespace {

using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;
using rt::Currency;

constexpr int kRelatedPriceCSP = 1299;
constexpr int kContractPriceCSP = 1300;

constexpr Form6252Bases kBases[] = {
    {.type = 'C',
     .lines = 701,
     .amounts = 362,
     .dates = 177,
     .flags = 93,
     .dataFile = 1,
     .adjustment = 912,
     .cleared = 637,
     .relatedPrice = kRelatedPriceCSP,
     .contractPrice = kContractPriceCSP,
     .clearsAdjustment = true},
    {.type = 'S',
     .lines = 536,
     .amounts = 353,
     .dates = 127,
     .flags = 84,
     .dataFile = 3,
     .adjustment = 649,
     .cleared = 496,
     .relatedPrice = kRelatedPriceCSP,
     .contractPrice = kContractPriceCSP,
     .clearsAdjustment = true},
    {.type = 'P',
     .lines = 288,
     .amounts = 416,
     .dates = 153,
     .flags = 99,
     .dataFile = 3,
     .adjustment = 392,
     .cleared = 237,
     .relatedPrice = kRelatedPriceCSP,
     .contractPrice = kContractPriceCSP,
     .clearsAdjustment = true},
    // The fiduciary keeps the related-party amounts with the sale's own fields; its adjustment slot is
    // not this routine's to clear.
    {.type = 'F',
     .lines = 661,
     .amounts = 1139,
     .dates = 76,
     .flags = 219,
     .dataFile = 2,
     .adjustment = 1505,
     .cleared = 630,
     .relatedPrice = 1139 + 9,
     .contractPrice = 1139 + 10,
     .clearsAdjustment = false},
};

constexpr int kLastLine = Line::k37;
constexpr int kLastTotal = Total::kRecaptureOrdinary;
constexpr int kDaysInYear = 365;

}  // namespace

std::optional<Form6252Bases> BasesOf(std::string_view returnType) {
  return DetailRecords::BasesFor<Form6252Bases>(kBases, returnType);
}

void ComputeForm6252(Machine& m) {
  const std::optional<Form6252Bases> bases = BasesOf(m.cb.ReturnTypeLetter);
  if (!bases) return;
  const int g = bases->lines;
  const int f = bases->amounts;
  auto& cb = m.cb;
  ClearSlots(m.cb.AmountsArray, g, g + kLastLine);
  auto line = [&](int offset) -> Currency& { return cb.AmountsArray(g + offset); };

  const Currency price = FieldAmount(m, 'D', f);
  const Currency debts = FieldAmount(m, 'D', f + 1);
  line(Line::k7) = ExcessOverZero(price, debts);
  line(Line::k10) = ExcessOverZero(FieldAmount(m, 'D', f + 2), FieldAmount(m, 'D', f + 3));
  line(Line::k12) = FieldAmount(m, 'D', f + 5);
  line(Line::k13) = FieldAmount(m, 'D', f + 4) + line(Line::k10) + FieldAmount(m, 'D', f + 5);
  line(Line::k14) = price - line(Line::k13);
  if (line(Line::k14) > Currency()) {
    line(Line::k15) = Currency();
    line(Line::k16) = ExcessOverZero(line(Line::k14), line(Line::k15));
    line(Line::k17) = ExcessOverZero(debts, line(Line::k13));
    line(Line::k18) = line(Line::k7) + line(Line::k17);
  }

  // An entered percentage overrides the computed ratio; the lines below use the ratio in double precision.
  const std::string_view percentage = cb.EntryText7(bases->dates + 3).View();
  double ratio = 0;
  if (!Text::StartsBlank(percentage)) {
    ratio = rt::Val(percentage) / 100;
  } else if (!line(Line::k18).IsZero()) {
    ratio = rt::Divide(line(Line::k16), line(Line::k18));
  }
  line(Line::k19) = rt::ToCurrency(ratio);

  // The buyer's debts above the basis count as a payment in the year of sale only.
  const std::string_view dateSold = cb.EntryText7(bases->dates + 1).View();
  if (CALCMSC1::YearOfDate(dateSold) == rt::Val(cb.TaxYearDigits)) line(Line::k20) = line(Line::k17);
  line(Line::k22) = FieldAmount(m, 'D', f + 6) + line(Line::k20);
  line(Line::k24) = rt::RoundedProduct(line(Line::k22), ratio);
  line(Line::k25) = FieldAmount(m, 'D', f + 8);
  const double code = rt::Val(cb.ReturnFlags(bases->flags + 1).View());
  line(Line::k26) =
      (code == 1 || code == 2) ? line(Line::k24) : ExcessOverZero(line(Line::k24), line(Line::k25));

  // Related-party resale: only when it was resold and no exception applies.
  if (FlagIs(m, bases->flags, 'Y') && FlagIs(m, bases->flags + 4, 'Y') &&
      Text::StartsBlank(cb.ReturnFlags(bases->flags + 5).View())) {
    line(Line::k32) = LesserNotBelowZero(FieldAmount(m, 'D', bases->relatedPrice),
                                         FieldAmount(m, 'D', bases->contractPrice));
    line(Line::k33) = FieldAmount(m, 'D', f + 7) + line(Line::k22);
    line(Line::k34) = ExcessOverZero(line(Line::k32), line(Line::k33));
    line(Line::k35) = rt::RoundedProduct(line(Line::k34), ratio);
    const char first = cb.ReturnFlags(bases->flags + 1).View().front();
    if (first != '1' && first != '2') {
      line(Line::k36) = FieldAmount(m, 'D', f + 8);
      if (line(Line::k36) > line(Line::k35)) line(Line::k36) = line(Line::k35);
      line(Line::k37) = ExcessOverZero(line(Line::k35), line(Line::k36));
    } else {
      // A capital sale keeps its recapture part in the gain, as line 26 does; line 36 stays 0, so the
      // resale's gain is line 37 and is posted instead of being lost.
      line(Line::k37) = line(Line::k35);
    }
  }
}

void PostInstallmentSales(Machine& m) {
  const std::optional<Form6252Bases> bases = BasesOf(m.cb.ReturnTypeLetter);
  if (!bases) return;
  const int g = bases->lines;
  auto& cb = m.cb;
  auto slot = [&](int offset) -> Currency& { return cb.AmountsArray(g + offset); };
  ClearSlots(m.cb.AmountsArray, g, g + kLastTotal);
  cb.AmountsArray(bases->cleared) = Currency();
  if (bases->clearsAdjustment) cb.AmountsArray(bases->adjustment) = Currency();

  DataFileWalk::Walk(m, bases->dataFile, DataFileWalk::kFormWalk, [&](int32_t) {
    ComputeForm6252(m);
    // Codes "1" and "2" keep line 25 inside line 26, so it has no ordinary target. A blank code and a code
    // that names no character (taken as blank) leave line 25 out of line 26 as codes "3" and "4" do, and
    // like them post it as ordinary income, so no part of the income is lost; line 36, the resale's part
    // under the recapture rules, is left out of line 37 the same way and goes with line 25.
    int target = Total::kOrdinary;
    bool hasOrdinary = true;
    switch (cb.ReturnFlags(bases->flags + 1).View().front()) {
      case '1':
        target = Total::kShortCapital;
        hasOrdinary = false;
        break;
      case '2':
        target = Total::kLongCapital;
        hasOrdinary = false;
        break;
      case '3':
        target = Total::kSection1231;
        break;
      case '4':
        target = Total::kOrdinary;
        break;
      default: {
        const int days =
            JULDATE::DaysBetween(cb.EntryText7(bases->dates).Str(), cb.EntryText7(bases->dates + 1).Str());
        target = days > kDaysInYear ? Total::kLongCapital : Total::kShortCapital;
        break;
      }
    }
    if (FlagIs(m, bases->flags + 2, 'Y')) {
      cb.AmountsArray(bases->adjustment) += slot(Line::k16) - slot(Line::k26) - slot(Line::k37);
    }
    slot(target) += slot(Line::k26) + slot(Line::k37);
    if (hasOrdinary) slot(Total::kRecaptureOrdinary) += slot(Line::k25) + slot(Line::k36);
    ClearSlots(m.cb.AmountsArray, g, g + kLastLine);
  });
}

}  // namespace taxsuite::CALC625B
