#include "calc_business/PCOMP05.h"

#include <string>

#include "calc_business/CALCMSC1.h"
#include "calc_business/DEPRC40F.h"
#include "calc_business/LOADLIST.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::PCOMP05 {

namespace {

using CALCMSC1::ValueOrDefault;

// Schedule K slots by line, in the item order of the K-1 allocation.
constexpr int kOrdinaryIncome = 43;      // line 1
constexpr int kRentalRealEstate = 19;    // line 2, the Form 8825 net
constexpr int kOtherRental = 20;         // line 3c
constexpr int kShortTermGain = 21;       // line 4d
constexpr int kLongTermGain = 22;        // line 4e
constexpr int kGuaranteedPayments = 23;  // line 5
constexpr int kSection1231Gain = 24;     // line 6
constexpr int kOtherIncome = 44;         // line 7
constexpr int kSection179 = 25;          // line 9
constexpr int kOtherDeductions = 26;     // line 11
constexpr int kOtherCredits = 45;        // line 13
constexpr int kInvestmentIncome = 27, kInvestmentExpenses = 28;
constexpr int kSelfEmployment = 29;  // line 15a
constexpr int kAnalysisTotal = 30;   // line 1 of the analysis of net income
constexpr int kFirstScheduleK = 19, kLastScheduleK = 45;

// The self-employment worksheet: its result, and its lines.
constexpr int kSelfEmploymentWorksheet = 366;
constexpr int kSeOrdinary = 524, kSeOtherRental = 525, kSeForm4797Loss = 526, kSeCombined = 527;
constexpr int kSeForm4797Gain = 528, kSeLessGain = 529, kSeAdjusted = 530, kSeGuaranteed = 531;
constexpr int kSeGuaranteedLess = 532;

// The alternative-minimum-tax depreciation: the list's sums and the adjustment of line 16a.
constexpr int kAmtDepreciation = 390, kAmtPreference = 394, kAmtAdjustment = 391;

// Slots of the earlier forms.
constexpr int kPage1Ordinary = 12, kForm8825Net = 339, kForm4797NetOrdinary = 242,
              kInstallmentAdjustment = 392;
constexpr int kShortTermSource = 81, kLongTermSource = 83;
constexpr int kForm4797Net1231 = 227, kForm4797CasualtyGain = 220;  // Form 4797 B+9 and B+2
constexpr int kForm4684Line38a = 210, kForm4684Line38b = 211, kForm4684Line39 = 212, kForm4684Line32 = 198;
constexpr int kSection179Deduction = 352;  // Form 4562 G+10
constexpr int kJobsCredit = 285, kResearchCredit = 335;

// Class D fields: the entries that replace a computed line, and the amounts that are lines themselves.
constexpr int kOrdinaryEntered = 31, kRentalGross = 32, kRentalExpenses = 33;
constexpr int kShortTermEntered = 37, kLongTermEntered = 38, kGuaranteedEntered = 40,
              kSection1231Entered = 41;
constexpr int kGuaranteedPage1 = 12, kSection179Entered = 44, kInvestmentIncomeEntered = 49;
constexpr int kInvestmentExpensesEntered = 50, kOrphanDrugCredit = 314, kAmtAdjustmentEntered = 63;
constexpr int kPortfolioIncome[] = {34, 35, 36, 39};  // lines 4a, 4b, 4c and 4f
constexpr int kPortfolioDeductions = 45;              // line 10
// The analysis total: the income fields added and the deduction fields taken off.
constexpr int kAnalysisIncome[] = {34, 35, 36, 39, 42};
constexpr int kAnalysisDeductions[] = {43, 45, 48};
constexpr int kAnalysisFurtherDeductions[] = {77, 80};
// The self-employment worksheet's fields: the entered result, then its own amounts.
constexpr int kSelfEmploymentEntered = 60, kSeAddition = 73, kSeAdjustment = 74, kSeGuaranteedEntered = 75;
constexpr int kSeGuaranteedReduction = 76;
constexpr int kSelfEmploymentFlag = 38;  // class A: "Y" takes the worksheet into line 15a

// The list, its Schedule K field (class D) and the flag (class A) of each itemised line.
struct ItemisedLine {
  int16_t list;
  int totalField;
  int flagField;
};
constexpr ItemisedLine kCasualtyGains{.list = 9, .totalField = 42, .flagField = 30};
constexpr ItemisedLine kCasualtyLoss{.list = 12, .totalField = 47, .flagField = 33};
constexpr ItemisedLine kCredits{.list = 16, .totalField = 59, .flagField = 37};
constexpr ItemisedLine kAmtItems{.list = 17, .totalField = 68, .flagField = 39};

void Post(Machine& m, const ItemisedLine& line, std::string_view description, rt::Currency amount) {
  LOADLIST::PostToLine(m, line.list, description, amount, line.totalField, line.flagField);
}

// Slots 390 and 394 over the depreciation list, records marked "PASS" in field 186 left out.
void AmtDepreciation(Machine& m) {
  constexpr int16_t kPassMark = 186, kAmtDepreciationField = 185, kPreference = 184;
  auto& a = m.cb.AmountsArray;
  if (!DEPRC40F::ListDataFile::Exists(m)) return;
  DEPRC40F::ListDataFile list(m);
  const int64_t count = list.RecordCount();
  for (int64_t record = 1; record <= count; ++record) {
    list.Read(record);
    if (list.Field(kPassMark).find("PASS") == std::string::npos) {
      a(kAmtDepreciation) += rt::ToCurrency(list.Value(kAmtDepreciationField));
      a(kAmtPreference) += rt::ToCurrency(list.Value(kPreference));
    }
  }
  // The sum of the records is never negative; the order of the records does not matter.
  if (a(kAmtPreference) < rt::Currency()) a(kAmtPreference) = rt::Currency();
}

void SelfEmploymentWorksheet(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const auto amount = [&](int field) { return FieldAmount(m, 'D', field); };
  const rt::Currency zero;
  a(kSelfEmploymentWorksheet) = zero;
  ClearSlots(a, kSeOrdinary, kSeGuaranteedLess);
  a(kSeOrdinary) = a(kOrdinaryIncome);
  a(kSeOtherRental) = a(kOtherRental);
  a(kSeForm4797Loss) = a(kForm4797NetOrdinary) < zero ? rt::Abs(a(kForm4797NetOrdinary)) : zero;
  if (!Text::StartsBlank(m.cb.EntryText15(kSelfEmploymentEntered).View())) {
    a(kSelfEmploymentWorksheet) = amount(kSelfEmploymentEntered);
    return;
  }
  a(kSeCombined) = amount(kSeAddition) + a(kOrdinaryIncome) + a(kOtherRental) + a(kSeForm4797Loss);
  a(kSeForm4797Gain) = a(kForm4797NetOrdinary) > zero ? a(kForm4797NetOrdinary) : zero;
  a(kSeLessGain) = a(kSeCombined) - a(kSeForm4797Gain);
  a(kSeAdjusted) =
      a(kSeLessGain) < zero ? a(kSeLessGain) + amount(kSeAdjustment) : a(kSeLessGain) - amount(kSeAdjustment);
  a(kSeGuaranteed) = ValueOrDefault(m.cb.EntryText15(kSeGuaranteedEntered).View(), a(kGuaranteedPayments));
  a(kSeGuaranteedLess) = a(kSeGuaranteed) - amount(kSeGuaranteedReduction);
  a(kSelfEmploymentWorksheet) = a(kSeAdjusted) + a(kSeGuaranteedLess);
}

}  // namespace

void ComputeScheduleK1065(Machine& m) {
  auto& a = m.cb.AmountsArray;
  auto& d = m.cb.EntryText15;
  const auto amount = [&](int field) { return FieldAmount(m, 'D', field); };
  const auto entered = [&](int field) { return !Text::StartsBlank(d(field).View()); };
  ClearSlots(a, kFirstScheduleK, kLastScheduleK);
  // Slot 394 is Form 8825's has-the-form mark of stage 0; here it becomes the AMT preference.
  for (int slot : {kSelfEmploymentWorksheet, kAmtDepreciation, kAmtAdjustment, kAmtPreference}) {
    a(slot) = rt::Currency();
  }

  a(kOrdinaryIncome) = ValueOrDefault(d(kOrdinaryEntered).View(), a(kPage1Ordinary));
  a(kRentalRealEstate) = a(kForm8825Net);
  a(kOtherRental) = amount(kRentalGross) - amount(kRentalExpenses);
  a(kShortTermGain) = ValueOrDefault(d(kShortTermEntered).View(), a(kShortTermSource));
  a(kLongTermGain) = ValueOrDefault(d(kLongTermEntered).View(), a(kLongTermSource));
  a(kGuaranteedPayments) =
      entered(kGuaranteedEntered) ? amount(kGuaranteedEntered) : amount(kGuaranteedPage1);
  a(kSection1231Gain) =
      ValueOrDefault(d(kSection1231Entered).View(), a(kForm4797Net1231) - a(kForm4797CasualtyGain));
  // Every entry is posted on every run: a source of 0 takes out the entry an earlier run made.
  Post(m, kCasualtyGains, "Form 4684, Ln 38a and b or 39",
       a(kForm4684Line38a) + a(kForm4684Line38b) + a(kForm4684Line39));
  a(kOtherIncome) = amount(kCasualtyGains.totalField);
  a(kSection179) = entered(kSection179Entered) ? amount(kSection179Entered) : a(kSection179Deduction);
  Post(m, kCasualtyLoss, "Form 4684, Line 32", rt::Abs(a(kForm4684Line32)));
  a(kOtherDeductions) = amount(kCasualtyLoss.totalField);
  a(kInvestmentIncome) = entered(kInvestmentIncomeEntered)
                             ? amount(kInvestmentIncomeEntered)
                             : amount(kPortfolioIncome[0]) + amount(kPortfolioIncome[1]) +
                                   amount(kPortfolioIncome[2]) + amount(kPortfolioIncome[3]);
  a(kInvestmentExpenses) =
      entered(kInvestmentExpensesEntered) ? amount(kInvestmentExpensesEntered) : amount(kPortfolioDeductions);
  Post(m, kCredits, "Form 5884 Jobs Credit", a(kJobsCredit));
  Post(m, kCredits, "Form 6765 Research Credit", a(kResearchCredit));
  Post(m, kCredits, "Form 6765 Orphan Drug Credit", amount(kOrphanDrugCredit));
  a(kOtherCredits) = amount(kCredits.totalField);

  SelfEmploymentWorksheet(m);
  AmtDepreciation(m);

  a(kAmtAdjustment) = entered(kAmtAdjustmentEntered) ? amount(kAmtAdjustmentEntered) : a(kAmtDepreciation);
  Post(m, kAmtItems, "AMT Depreciation Preference", a(kAmtPreference));
  Post(m, kAmtItems, "AMT Adj. for Installment Sales", a(kInstallmentAdjustment));
  a(kSelfEmployment) = FlagIs(m, kSelfEmploymentFlag, 'Y') ? a(kSelfEmploymentWorksheet) : rt::Currency();
  a(kSelfEmploymentWorksheet) = a(kSelfEmployment);

  rt::Currency total = a(kOrdinaryIncome);
  for (int slot = kRentalRealEstate; slot <= kSection1231Gain; ++slot) total += a(slot);
  for (int field : kAnalysisIncome) total += amount(field);
  for (int field : kAnalysisDeductions) total -= amount(field);
  total -= a(kSection179) + a(kOtherDeductions);
  total -= amount(kAnalysisFurtherDeductions[0]) + amount(kAnalysisFurtherDeductions[1]);
  a(kAnalysisTotal) = total;
}

}  // namespace taxsuite::PCOMP05
