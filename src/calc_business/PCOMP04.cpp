#include "calc_business/PCOMP04.h"

#include "calc_business/CALCMSC1.h"
#include "calc_business/LOADLIST.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::PCOMP04 {

namespace {

// Page 1 slots.
constexpr int kNetReceipts = 1;  // gross receipts less returns and allowances
constexpr int kCostOfGoodsSold = 2, kGrossProfit = 3, kOtherPartnerships = 4, kNetGain = 5, kTotalIncome = 6;
constexpr int kEmploymentCredits = 7, kSalariesLessCredits = 8, kDepreciation = 9;
constexpr int kDepreciationNotElsewhere = 10, kTotalDeductions = 11, kOrdinaryIncome = 12;
// Slots of other forms: the amount from other partnerships, the Form 4797 net ordinary gain, Form 4684
// line 31 and the employment credit of Schedule K.
constexpr int kOtherPartnershipsSource = 92, kForm4797NetGain = 242, kForm4684Line31 = 197;
constexpr int kEmploymentCreditSource = 284;

// Class D fields.
constexpr int kGrossReceipts = 5, kReturnsAllowances = 6, kOtherPartnershipsField = 8;
constexpr int kFurtherIncome[] = {7, 9};
constexpr int kSalariesWages = 10, kEmploymentCreditsField = 11;
constexpr int kFirstDeduction = 12, kLastDeduction = 22;
constexpr int kDepreciationElsewhere = 18;
constexpr int kForm4797Entered = 220, kForm4797Less = 440;
constexpr int kMealsField = 46;
constexpr int kOtherDeductions = 22;  // carries list 4's total
constexpr int16_t kMealsList = 4;
constexpr int kOtherItemised = 10;  // class A

}  // namespace

void ComputePage1Form1065(Machine& m) {
  auto& a = m.cb.AmountsArray;
  auto& d = m.cb.EntryText15;
  const auto amount = [&](int field) { return FieldAmount(m, 'D', field); };
  a(kNetReceipts) = rt::Currency();
  ClearSlots(a, kGrossProfit, kSalariesLessCredits);
  ClearSlots(a, kDepreciationNotElsewhere, kOrdinaryIncome);  // depreciation is filled before this page runs

  a(kNetReceipts) = amount(kGrossReceipts) - amount(kReturnsAllowances);
  a(kGrossProfit) = a(kNetReceipts) - a(kCostOfGoodsSold);
  a(kOtherPartnerships) =
      CALCMSC1::ValueOrDefault(d(kOtherPartnershipsField).View(), a(kOtherPartnershipsSource));
  if (!Text::StartsBlank(d(kForm4797Entered).View())) {
    a(kNetGain) = amount(kForm4797Entered);
  } else if (!a(kForm4797NetGain).IsZero()) {
    a(kNetGain) = a(kForm4797NetGain) - amount(kForm4797Less);
  } else {
    a(kNetGain) = a(kForm4684Line31);
  }
  a(kTotalIncome) = a(kGrossProfit) + a(kOtherPartnerships) + a(kNetGain) + amount(kFurtherIncome[0]) +
                    amount(kFurtherIncome[1]);
  a(kEmploymentCredits) = Text::StartsBlank(d(kEmploymentCreditsField).View())
                              ? a(kEmploymentCreditSource)
                              : amount(kEmploymentCreditsField);
  a(kSalariesLessCredits) = CALCMSC1::ExcessOverZero(amount(kSalariesWages), a(kEmploymentCredits));
  a(kDepreciationNotElsewhere) = CALCMSC1::ExcessOverZero(a(kDepreciation), amount(kDepreciationElsewhere));

  // Blank meals take out the entry of an earlier run.
  const rt::Currency half = rt::RoundedProduct(amount(kMealsField), 0.5);
  LOADLIST::PostToLine(m, kMealsList, "Meals & entertainment expenses", half, kOtherDeductions,
                       kOtherItemised);

  // The cents of each deduction field are dropped as it is added.
  rt::Currency total;
  for (int field = kFirstDeduction; field <= kLastDeduction; ++field) {
    if (field != kDepreciationElsewhere) total = rt::Int(total + amount(field));
  }
  a(kTotalDeductions) = rt::Int(total + a(kSalariesLessCredits) + a(kDepreciationNotElsewhere));
  a(kOrdinaryIncome) = rt::Int(a(kTotalIncome) - a(kTotalDeductions));
}

}  // namespace taxsuite::PCOMP04
