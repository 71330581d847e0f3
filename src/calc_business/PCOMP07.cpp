#include "calc_business/PCOMP07.h"

#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::PCOMP07 {

namespace {

// Schedule M-2 slots by line; line 3 is net income per books, lines 4 and 7 are entered fields.
constexpr int kBeginningBalance = 371;     // line 1
constexpr int kCapitalContributed = 70;    // line 2
constexpr int kNetIncomePerBooks = 61;     // line 3
constexpr int kLine5 = 71;                 // lines 1 to 4
constexpr int kMoneyDistributed = 372;     // line 6a
constexpr int kPropertyDistributed = 373;  // line 6b
constexpr int kLine8 = 72;                 // lines 6a to 7
constexpr int kEndingBalance = 73;         // line 9
// The partners' totals of the K-1 allocation: beginning capital, and the distributions of money and of
// property of the other partners and of the designated partner.
constexpr int kPartnersBeginning = 512;
constexpr int kOthersMoney = 782, kOthersProperty = 783, kDesignatedMoney = 790, kDesignatedProperty = 791;

// Class D fields.
constexpr int kContributedField = 155, kContributedFallback = 138;
constexpr int kBeginningField = 156, kOtherIncreases = 157;                    // line 4
constexpr int kMoneyField = 158, kPropertyField = 159, kOtherDecreases = 160;  // line 7
// Class A flags.
constexpr int kBeginningIsPartners = 87, kDistributionsArePartners = 88;

}  // namespace

void ComputeScheduleM2Form1065(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const auto amount = [&](int field) { return FieldAmount(m, 'D', field); };
  const auto entered = [&](int field) { return !Text::StartsBlank(m.cb.EntryText15(field).View()); };
  ClearSlots(a, kCapitalContributed, kEndingBalance);

  a(kCapitalContributed) =
      entered(kContributedField) ? amount(kContributedField) : amount(kContributedFallback);
  a(kBeginningBalance) =
      FlagIs(m, kBeginningIsPartners, 'Y') ? a(kPartnersBeginning) : amount(kBeginningField);
  const rt::Currency partnersMoney = a(kOthersMoney) + a(kDesignatedMoney);
  const rt::Currency partnersProperty = a(kOthersProperty) + a(kDesignatedProperty);
  if (FlagIs(m, kDistributionsArePartners, 'Y')) {
    a(kMoneyDistributed) = partnersMoney;
    a(kPropertyDistributed) = partnersProperty;
  } else {
    a(kMoneyDistributed) = entered(kMoneyField) ? amount(kMoneyField) : partnersMoney;
    a(kPropertyDistributed) = entered(kPropertyField) ? amount(kPropertyField) : partnersProperty;
  }
  a(kLine5) = a(kBeginningBalance) + a(kCapitalContributed) + a(kNetIncomePerBooks) + amount(kOtherIncreases);
  a(kLine8) = a(kMoneyDistributed) + a(kPropertyDistributed) + amount(kOtherDecreases);
  a(kEndingBalance) = a(kLine5) - a(kLine8);
}

}  // namespace taxsuite::PCOMP07
