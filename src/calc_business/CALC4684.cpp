/*
 * Sorts each casualty's properties into a short and a long holding class, takes one more gain from
 * Form 4797 and nets the result. The class totals gathered in the walk feed the summary, so the
 * summary runs last. Results are kept in AmountsArray at offsets from l, where a row is three
 * adjacent slots. Form 4797 in turn reads this summary through its own k slot, which makes the
 * order inside Summary matter.
 */
#include "calc_business/CALC4684.h"

#include <array>

#include "calc_business/CALC4797.h"
#include "calc_business/CALCMSC1.h"
#include "calc_business/DetailRecords.h"
#include "runtime/NumberText.h"
#include "shared/DataFileWalk.h"
#include "shared/EntryFields.h"
#include "shared/JULDATE.h"
#include "shared/TextHelpers.h"

namespace taxsuite::CALC4684 {

namespace {
using rt::Currency;

constexpr Form4684Bases kBases[] = {
    {.type = 'C',
     .l = 588,
     .firstCasualtyLoss = 152,
     .dataFile = 2,
     .casualtyDate = 50,
     .firstDescription = 17,
     .firstAmount = 436,
     .kind = std::nullopt},
    {.type = 'S',
     .l = 452,
     .firstCasualtyLoss = 705,
     .dataFile = 4,
     .casualtyDate = 36,
     .firstDescription = 18,
     .firstAmount = 284,
     .kind = 104},
    {.type = 'P',
     .l = 188,
     .firstCasualtyLoss = 625,
     .dataFile = 4,
     .casualtyDate = 15,
     .firstDescription = 18,
     .firstAmount = 228,
     .kind = 112},
};

constexpr int kRowWidth = 3;

// One holding class: the number of casualties that have property in it, and where its rows are.
struct HoldingClass {
  int count = 0;
  int rowA, rowB, totals;
};

class Form4684 {
 public:
  Form4684(Machine& m, const Form4684Bases& bases) : m_(m), bases_(bases) {}

  void Compute() {
    ClearSlots(m_.cb.AmountsArray, bases_.l + L::kSpareRow, bases_.l + L::kLine39);
    ClearSlots(m_.cb.AmountsArray, bases_.firstCasualtyLoss,
               bases_.firstCasualtyLoss + kCasualtyLossSlots - 1);
    DataFileWalk::Walk(m_, bases_.dataFile, DataFileWalk::kFormWalk,
                       [&](int32_t record) { Casualty(record); });
    // Stored only after the walk: the spare row (L-3 to L-1) shares its last two slots with these
    // counts, and the assignments overwrite what Property added there.
    S(L::kShortCount) = rt::Currency::FromInt(shortClass_.count);
    S(L::kLongCount) = rt::Currency::FromInt(longClass_.count);
    // Three or more casualties of a class fit no form row of their own: row a shows the class totals.
    for (const HoldingClass* c : {&shortClass_, &longClass_}) {
      if (c->count <= 2) continue;
      for (int col = 0; col < kRowWidth; ++col) S(c->rowA + col) = S(c->totals + col);
    }
    Summary();
  }

 private:
  Currency& S(int offset) { return m_.cb.AmountsArray(bases_.l + offset); }
  void ClearRow(int row) { ClearSlots(m_.cb.AmountsArray, bases_.l + row, bases_.l + row + kRowWidth - 1); }

  void Casualty(int32_t record) {
    auto& cb = m_.cb;
    // The holding must exceed this number, so in a leap tax year 366 days is still short and 367
    // is long.
    const int32_t daysInYear = rt::ToInt32(rt::Val(cb.TaxYearDigits)) % 4 == 0 ? 366 : 365;
    const std::string casualtyDate = cb.EntryText7(bases_.casualtyDate).Str();
    bool hasShort = false, hasLong = false;
    for (int k = 0; k < kProperties; ++k) {
      if (Text::StartsBlank(cb.EntryText25(bases_.firstDescription + k).View())) continue;
      // A blank date acquired gives 0 days, so short.
      const std::string acquired = cb.EntryText7(bases_.casualtyDate + 1 + k).Str().substr(0, 6);
      const bool isLong = JULDATE::DaysBetween(acquired, casualtyDate) > daysInYear;
      HoldingClass& c = isLong ? longClass_ : shortClass_;
      bool& seen = isLong ? hasLong : hasShort;
      // A casualty counts once per class however many properties it has there; one with both kinds
      // raises both counts.
      if (!seen) {
        seen = true;
        ++c.count;
      }
      int row = c.count == 1 ? c.rowA : c.rowB;
      // From the third casualty on, rows a and b are emptied and amounts go to the spare row. The
      // class totals still collect everything, and Compute later copies them into row a.
      if (c.count >= 3) {
        ClearRow(c.rowA);
        ClearRow(c.rowB);
        row = L::kSpareRow;
      }
      Property(record, k, row, c.totals);
    }
  }

  void Property(int32_t record, int k, int row, int totals) {
    const int amounts = bases_.firstAmount + 4 * k;
    const Currency basis = FieldAmount(m_, 'D', amounts);
    const Currency reimbursement = FieldAmount(m_, 'D', amounts + 1);
    const Currency before = FieldAmount(m_, 'D', amounts + 2);
    const Currency after = FieldAmount(m_, 'D', amounts + 3);
    if (reimbursement > basis) {
      const Currency gain = reimbursement - basis;
      S(row + L::kGains) += gain;
      S(totals + L::kGains) += gain;
    } else if (reimbursement < basis) {
      // Lines 25 to 27 of the property.
      const Currency decline = before - after;
      // With basis 10,000, reimbursement 4,000 and values of 12,000 before and 5,000 after, the
      // decline is 7,000 and the loss 3,000. A zero value after counts as a total loss: the whole
      // basis is used and the loss is 6,000.
      const Currency lesser = after.IsZero() ? basis : CALCMSC1::LesserNotBelowZero(basis, decline);
      const Currency loss = CALCMSC1::ExcessOverZero(lesser, reimbursement);
      // Records past the tenth have no loss slot of their own; their losses still count in the rows.
      if (record <= kCasualtyLossSlots) m_.cb.AmountsArray(bases_.firstCasualtyLoss + record - 1) += loss;
      const bool business = !bases_.kind || m_.cb.ReturnFlags(*bases_.kind + k).View().front() == 'B';
      const int col = business ? L::kBusinessLoss : L::kIncomeLoss;
      S(row + col) += loss;
      S(totals + col) += loss;
    }
  }

  void Summary() {
    S(L::kLine31) = S(L::kShortTotals + L::kGains) - S(L::kShortTotals + L::kBusinessLoss);
    S(L::kLine32) = -S(L::kShortTotals + L::kIncomeLoss);
    CALC4797::Form4797Bases b = *CALC4797::BasesOf(m_.cb.ReturnTypeLetter);
    Currency& casualtyGain = m_.cb.AmountsArray(b.r + CALC4797::R::kCasualtyAboveRecapture);
    casualtyGain = Currency();
    CALC4797::ComputeForm4797(m_);
    S(L::kLine33) = casualtyGain;
    S(L::kLine36) += S(L::kLine33);
    S(L::kLine37) = -(S(L::kLongTotals + L::kBusinessLoss) + S(L::kLongTotals + L::kIncomeLoss));
    if (rt::Abs(S(L::kLine37)) > S(L::kLine36)) {
      S(L::kLine38a) = S(L::kLine36) - S(L::kLongTotals + L::kBusinessLoss);
      S(L::kLine38b) = -S(L::kLongTotals + L::kIncomeLoss);
    } else {
      S(L::kLine39) = S(L::kLine36) + S(L::kLine37);
    }
  }

  Machine& m_;
  const Form4684Bases& bases_;
  HoldingClass shortClass_{0, L::kShortA, L::kShortB, L::kShortTotals};
  HoldingClass longClass_{0, L::kLongA, L::kLongB, L::kLongTotals};
};

}  // namespace

std::optional<Form4684Bases> BasesOf(std::string_view returnType) {
  return DetailRecords::BasesFor<Form4684Bases>(kBases, returnType);
}

void ComputeForm4684(Machine& m) {
  const std::optional<Form4684Bases> bases = BasesOf(m.cb.ReturnTypeLetter);
  if (!bases) return;
  Form4684(m, *bases).Compute();
}

}  // namespace taxsuite::CALC4684
