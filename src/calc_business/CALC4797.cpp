/*
 * Sorts the property sales into long, short and recapture amounts, then nets them in two steps:
 * the section 1231 part first, the ordinary part second. The walk over the sales fills the B and R
 * blocks, the section 1231 net decides what the prior-year step moves to ordinary income, and the
 * ordinary part adds up what the earlier steps left. Form 4684 and Form 6252 results are read
 * straight from their slots, so those must be in place before a final run. Form 4684 also runs
 * this code itself, midway through its summary, to get the casualty gain above recapture.
 */
#include "calc_business/CALC4797.h"

#include <string>

#include "calc_business/CALCMSC1.h"
#include "calc_business/DetailRecords.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/ItemList.h"
#include "shared/JULDATE.h"
#include "shared/POPINP3.h"
#include "shared/TextHelpers.h"

namespace taxsuite::CALC4797 {

namespace {

using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;
using rt::Currency;

// Here i is the Form 6252 base plus 21 (701 + 21 = 722), and k is empty for the fiduciary, so code
// that reads k must test the type first. lastB stops short of kToScheduleD for S and P; for S that
// offset, 477 + 25 = 502, is already the first slot of the R block.
constexpr Form4797Bases kBases[] = {
    {.type = 'C',
     .b = 618,
     .r = 648,
     .d = 348,
     .k = 612,
     .i = 722,
     .firstCleared = 0,
     .lastB = B::kToScheduleD},
    {.type = 'S',
     .b = 477,
     .r = 502,
     .d = 430,
     .k = 476,
     .i = 557,
     .firstCleared = 0,
     .lastB = B::kNetOrdinary},
    {.type = 'P',
     .b = 218,
     .r = 248,
     .d = 299,
     .k = 212,
     .i = 309,
     .firstCleared = 0,
     .lastB = B::kNetOrdinary},
    // The fiduciary's long-term columns are filled before this routine adds to them.
    {.type = 'F',
     .b = 611,
     .r = 800,
     .d = 1118,
     .k = std::nullopt,
     .i = 682,
     .firstCleared = B::kCasualtyGain,
     .lastB = B::kToScheduleD},
};

// The fiduciary's Form 4684 results are entered, not computed.
constexpr int kFiduciaryCasualtyGain = 1450;
constexpr int kFiduciaryCasualtyOrdinary = 1451;
constexpr int kScorpPriorLossFlag = 59;  // class A
// Fixed for leap years too, so 366 days counts as long here.
constexpr int kDaysInYear = 365;

// Form 4684 slots relative to its line 39 (slot K): line 31, 38a and 38b.
constexpr int kCasualtyLine31 = -15, kCasualtyLine38a = -2, kCasualtyLine38b = -1;

// The Form 6252 totals relative to slot I.
constexpr int kInstallmentOrdinaryGain = 2, kInstallment1231Gain = 3, kInstallmentRecapture = 5;

using Sale = PropertySaleItem;

bool IsRecaptureSection(const std::string& code) {
  return code == "45" || code == "50" || code == "52" || code == "54" || code == "55";
}

// A percentage field rounded to a whole number (as an integer takes it), capped at 100.
int32_t Percentage(const std::string& text, int32_t whenBlank) {
  const int32_t percent = Text::StartsBlank(text) ? whenBlank : rt::ToInt32(rt::Val(text));
  return percent > 100 ? 100 : percent;
}

// A value into one of two columns by its sign: a negative one's absolute value into the loss column.
void SplitBySign(Currency value, Currency& loss, Currency& gain) {
  // Both columns hold amounts of zero or more and add up over several calls, so a net is always
  // gain column less loss column.
  if (value < Currency()) {
    loss += rt::Abs(value);
  } else {
    gain += value;
  }
}

class Form4797 {
 public:
  Form4797(Machine& m, const Form4797Bases& bases) : m_(m), bases_(bases) {}

  void Compute() {
    ClearSlots(m_.cb.AmountsArray, bases_.r, bases_.r + R::kLast);
    // The fiduciary's first two columns are left as they stand and the sales are added to them, so
    // they must be filled afresh before each run or the sales count twice.
    ClearSlots(m_.cb.AmountsArray, bases_.b + bases_.firstCleared, bases_.b + bases_.lastB);
    WalkSales();
    Section1231Part();
    PriorYearLosses();
    OrdinaryPart();
  }

 private:
  Currency& B(int offset) { return m_.cb.AmountsArray(bases_.b + offset); }
  Currency& R(int offset) { return m_.cb.AmountsArray(bases_.r + offset); }
  Currency& Slot(int slot) { return m_.cb.AmountsArray(slot); }
  Currency Entered(int offset) { return FieldAmount(m_, 'D', bases_.d + offset); }
  bool Is(char type) const { return bases_.type == type; }

  void WalkSales() {
    const ItemList::ListFiles names = ItemList::FederalFiles(m_.cb);
    // Without a sale list only the sale amounts stay zero; the later parts still run on the other
    // forms' results and the entered fields.
    if (!m_.rt.Files().Exists(names.list)) return;
    POPINP3::POPINP3(m_);
    ItemList::ListFile file(m_, names.list);
    ItemList::Walk(m_, file, kSalesList, [&](int32_t record, ItemList::ItemRecord& item) {
      HandleSale(Sale(item));
      file.Write(record, item);  // unchanged: the record goes back as it was read
      return true;
    });
  }

  void HandleSale(const Sale& s) {
    // A missing date makes the sale long; otherwise the holding must exceed 365 days.
    bool isLong = Text::IsBlank(s.dateAcquired) || Text::IsBlank(s.dateSold) ||
                  JULDATE::DaysBetween(s.dateAcquired, s.dateSold) > kDaysInYear;
    Currency depreciation = AmountOf(s.depreciation);
    if (IsRecaptureSection(s.section)) {
      if (s.section == "45" && !Text::StartsBlank(s.input1)) depreciation = AmountOf(s.input1);
      // Price 10,000, cost 12,000 and depreciation 5,000 give a gain of 3,000. The slot is
      // overwritten by each sale of a recapture section, so it ends with the last one.
      const Currency gain = AmountOf(s.price) - AmountOf(s.cost) + depreciation;
      R(R::kGain) = gain;
      // Only a long gain is recaptured. A loss or a short holding falls through to the plain
      // sorting below, where a short gain becomes ordinary in full.
      if (gain > Currency() && isLong) {
        Recapture(s, gain, depreciation);
        return;
      }
    } else if (s.input1.front() == 'L' || s.input1.front() == 'S') {
      // Outside the recapture sections the first input can override the dates with L or S; inside
      // them it is an amount.
      isLong = s.input1.front() == 'L';
    }
    const bool traded = Text::UpperCase(Text::Trim(s.price)) == "TRADED";
    // Casualties, installment sales and trades are not sorted here; their results enter later from
    // Form 4684, Form 6252 and the entered like-kind fields.
    if (s.disposition == "C" || s.disposition == "I" || traded) return;
    const Currency amount = AmountOf(s.price) - AmountOf(s.cost) + depreciation;
    if (isLong) {
      SplitBySign(amount, B(B::kLongLoss), B(B::kLongGain));
    } else {
      SplitBySign(amount, B(B::kShortLoss), B(B::kShortGain));
    }
  }

  // A recapture item with a gain held more than a year.
  void Recapture(const Sale& s, Currency gain, Currency depreciation) {
    R(R::kTotalGain) += gain;
    Currency recapture;
    if (s.section == "45") {
      R(R::kCount1245) += rt::Currency::FromInt(1);
      // The lines of a section show its last item only; the counts and the totals are what
      // accumulate over the list.
      R(R::k1245Depreciation) = depreciation;
      R(R::k1245Recapture) = LesserNotBelowZero(gain, depreciation);
      recapture = R(R::k1245Recapture);
    } else if (s.section == "50") {
      R(R::kCount1245 + 1) += rt::Currency::FromInt(1);
      const Currency additional = AmountOf(s.input1);
      R(R::k1250Additional) = additional;
      const int32_t percent = Percentage(s.input2, 100);
      // Gain 9,000, additional depreciation 4,000 and 50 percent give 2,000, rounded to a whole
      // number. With a third input of 1,500 against the remaining 5,000, the recapture is 2,000 +
      // 1,500 = 3,500. A blank percentage counts as 100.
      R(R::k1250Percentage) =
          rt::ToCurrency(rt::Int(LesserNotBelowZero(gain, additional).ToDouble() * percent / 100 + 0.5));
      const bool noInputs = Text::IsBlank(s.input2) && Text::IsBlank(s.input3) && Text::IsBlank(s.input4) &&
                            Text::IsBlank(s.input5);
      R(R::k1250Rest) = noInputs ? Currency() : gain - additional;
      // Both lines belong to this item: 0 when its additional depreciation takes the whole gain.
      R(R::k1250Input2) = additional < gain ? AmountOf(s.input3) : Currency();
      R(R::k1250Lesser) =
          additional < gain ? LesserNotBelowZero(R(R::k1250Rest), R(R::k1250Input2)) : Currency();
      // For other types the slot keeps the zero from the clear, so the sum below can include it.
      if (Is('C')) R(R::k1250Section291) = AmountOf(s.input5);
      R(R::k1250Recapture) = R(R::k1250Percentage) + R(R::k1250Lesser) + R(R::k1250Section291);
      recapture = R(R::k1250Recapture);
    } else if (s.section == "52") {
      R(R::kCount1245 + 2) += rt::Currency::FromInt(1);
      R(R::k1252Input) = AmountOf(s.input1);
      // Blank means 0 here, not 100 as for section 50, so without a percentage nothing is
      // recaptured.
      const int32_t percent = Percentage(s.input2, 0);
      // The product in currency, the division in double precision.
      R(R::k1252Percentage) = rt::ToCurrency(rt::Int((R(R::k1252Input) * percent).ToDouble() / 100 + 0.5));
      R(R::k1252Recapture) = LesserNotBelowZero(gain, R(R::k1252Percentage));
      recapture = R(R::k1252Recapture);
    } else if (s.section == "54") {
      R(R::kCount1245 + 3) += rt::Currency::FromInt(1);
      R(R::k1254Input) = AmountOf(s.input1);
      R(R::k1254Recapture) = LesserNotBelowZero(gain, R(R::k1254Input));
      recapture = R(R::k1254Recapture);
    } else {
      // Reached only by code 55, since HandleSale lets no other code through. A code added to
      // IsRecaptureSection needs its own branch above, or it is treated as 55.
      R(R::kCount1245 + 4) += rt::Currency::FromInt(1);
      R(R::k1255Input) = AmountOf(s.input1);
      R(R::k1255Recapture) = LesserNotBelowZero(gain, R(R::k1255Input));
      recapture = R(R::k1255Recapture);
    }
    // Added before the disposition test, so the recapture of installment and casualty items counts
    // in full; only the rest of their gain is routed differently.
    R(R::kTotalRecapture) += recapture;
    if (s.disposition == "I") return;  // its gain comes in through Form 6252
    if (s.disposition == "C") {
      R(R::kCasualtyAboveRecapture) += gain - recapture;
    } else {
      R(R::kGainAboveRecapture) += gain - recapture;
    }
  }

  void Section1231Part() {
    if (Is('C') || Is('S')) B(B::kCasualtyGain) = Slot(*bases_.k);
    if (Is('F')) B(B::kCasualtyGain) = FieldAmount(m_, 'D', kFiduciaryCasualtyGain);
    B(B::kInstallment1231) = Slot(bases_.i + kInstallment1231Gain);
    B(B::kShortGain) += Slot(bases_.i + kInstallmentOrdinaryGain);
    SplitBySign(Entered(0), B(B::kLikeKindLoss), B(B::kLikeKindGain));
    B(B::kRecaptureGain) = R(R::kGainAboveRecapture);
    B(B::kColumnG) = B(B::kLongLoss) + B(B::kLikeKindLoss);
    B(B::kColumnH) = B(B::kLongGain) + B(B::kCasualtyGain) + B(B::kInstallment1231) + B(B::kLikeKindGain) +
                     B(B::kRecaptureGain);
    B(B::kNet1231) = B(B::kColumnH) - B(B::kColumnG);
  }

  // The look-back of prior years' net section 1231 losses, entered as negative amounts.
  void PriorYearLosses() {
    Currency sum;
    for (int k = 1; k <= 5; ++k) sum += Entered(k);
    const Currency zero;
    const Currency net = B(B::kNet1231);
    // A partnership matches neither branch, and an S corporation's net loss is not moved to the
    // ordinary part.
    if (Is('S')) {
      if (net <= zero || !FlagIs(m_, kScorpPriorLossFlag, 'Y')) return;
      if (sum <= zero) B(B::kPriorLosses) = rt::Abs(sum);
      B(B::kNet1231AfterPrior) = ExcessOverZero(net, B(B::kPriorLosses));
      // The prior losses take the whole gain: all of the gain, no more, is ordinary.
      if (B(B::kNet1231AfterPrior).IsZero()) B(B::kNetGainToOrdinary) = net;
    } else if (Is('C') || Is('F')) {
      if (net <= zero) {
        B(B::kNetLossToOrdinary) = rt::Abs(net);
      } else if (sum < zero) {
        // Net gain 5,000 and prior losses of 2,000 leave 3,000 for Schedule D and make 2,000
        // ordinary. Prior losses of 8,000 leave nothing, so the whole 5,000 is ordinary and the
        // Schedule D slot stays zero.
        B(B::kPriorLosses) = rt::Abs(sum);
        B(B::kNet1231AfterPrior) = ExcessOverZero(net, B(B::kPriorLosses));
        B(B::kNetGainToOrdinary) = B(B::kNet1231AfterPrior).IsZero() ? net : B(B::kPriorLosses);
        if (B(B::kNet1231AfterPrior) > zero) B(B::kToScheduleD) = B(B::kNet1231AfterPrior);
      } else {
        B(B::kToScheduleD) = net;
      }
    }
  }

  void OrdinaryPart() {
    B(B::kRecapture) = R(R::kTotalRecapture);
    if (Is('C')) {
      // A corporation has no line 38b: its casualty losses are all business losses.
      for (int line : {kCasualtyLine31, kCasualtyLine38a}) {
        SplitBySign(Slot(*bases_.k + line), B(B::kCasualtyLoss), B(B::kCasualtyOrdinaryGain));
      }
    } else if (Is('S') || Is('P')) {
      for (int line : {kCasualtyLine31, kCasualtyLine38a, kCasualtyLine38b}) {
        SplitBySign(Slot(*bases_.k + line), B(B::kCasualtyLoss), B(B::kCasualtyOrdinaryGain));
      }
    } else {
      SplitBySign(FieldAmount(m_, 'D', kFiduciaryCasualtyOrdinary), B(B::kCasualtyLoss),
                  B(B::kCasualtyOrdinaryGain));
    }
    B(B::kInstallmentOrdinary) = Slot(bases_.i + kInstallmentRecapture);
    SplitBySign(Entered(6), B(B::kLikeKindOrdinaryLoss), B(B::kLikeKindOrdinaryGain));
    B(B::kOrdinaryG) =
        B(B::kShortLoss) + B(B::kNetLossToOrdinary) + B(B::kCasualtyLoss) + B(B::kLikeKindOrdinaryLoss);
    B(B::kOrdinaryH) = B(B::kShortGain) + B(B::kNetGainToOrdinary) + B(B::kRecapture) +
                       B(B::kCasualtyOrdinaryGain) + B(B::kInstallmentOrdinary) +
                       B(B::kLikeKindOrdinaryGain) + Entered(7);
    B(B::kNetOrdinary) = B(B::kOrdinaryH) - B(B::kOrdinaryG);
    R(R::kSection179) = Entered(8) - Entered(10);
    R(R::kListedProperty) = Entered(9) - Entered(11);
  }

  Machine& m_;
  const Form4797Bases& bases_;
};

}  // namespace

// The fields lie end to end, each offset being the one before plus its width (21 + 13 = 34), so
// changing a width moves all that follow.
PropertySaleItem::PropertySaleItem(const ItemList::ItemRecord& r)
    : description(r.TextAt(21, 13)),
      dateAcquired(r.TextAt(34, 6)),
      dateSold(r.TextAt(40, 6)),
      price(r.TextAt(46, 7)),
      depreciation(r.TextAt(53, 7)),
      cost(r.TextAt(60, 7)),
      section(r.TextAt(67, 2)),
      disposition(r.TextAt(69, 1)),
      input1(r.TextAt(70, 7)),
      input2(r.TextAt(77, 7)),
      input3(r.TextAt(84, 7)),
      input4(r.TextAt(91, 7)),
      input5(r.TextAt(98, 7)) {}

std::optional<Form4797Bases> BasesOf(std::string_view returnType) {
  return DetailRecords::BasesFor<Form4797Bases>(kBases, returnType);
}

void ComputeForm4797(Machine& m) {
  const std::optional<Form4797Bases> bases = BasesOf(m.cb.ReturnTypeLetter);
  if (!bases) return;
  Form4797(m, *bases).Compute();
}

}  // namespace taxsuite::CALC4797
