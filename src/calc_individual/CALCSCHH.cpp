#include "calc_individual/CALCSCHH.h"

#include "calc_business/CALCMSC1.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"

namespace taxsuite::CALCSCHH {

namespace {
using rt::Currency;

constexpr int kQuestionA = 967;  // cash wages of 1,000 or more to one employee
constexpr int kQuestionB = 968;  // income tax withheld
constexpr int kQuestionC = 969;  // cash wages of 1,000 or more in a quarter
constexpr int kResult = 611;

// Part I, by line.
constexpr int kSocialSecurityTax = 591;  // 2
constexpr int kMedicareTax = 592;        // 4
constexpr int kPartITotal = 593;         // 6
constexpr int kPartINet = 594;           // 7, less the advance earned income credit
// Part II: Section A's FUTA tax, and Section B's two states and totals.
constexpr int kSectionATax = 595;
constexpr int kFirstState = 596;  // 5.4 percent of its wages, wages times its rate, the difference
constexpr int kSecondState = 599;
constexpr int kStateDifferences = 602;
constexpr int kFurtherCredits = 603;
constexpr int kCreditTotal = 604;
constexpr int kGrossFuta = 605;
constexpr int kMaximumCredit = 606;
constexpr int kCreditAllowed = 607;
constexpr int kSectionBTax = 608;
// Part III.
constexpr int kPartIAmount = 609;
constexpr int kPartIIITotal = 610;

// Entered amounts (class C) and the Section B answers (class A).
constexpr int kSocialSecurityWages = 1068;
constexpr int kMedicareWages = 1069;
constexpr int kIncomeTaxWithheld = 1070;
constexpr int kAdvanceCredit = 1071;
constexpr int kFutaWages = 1485;
constexpr int kFirstStateWages = 1474;
constexpr int kFirstStateRate = 1481;
constexpr int kSecondStateWages = 1476;
constexpr int kSecondStateRate = 1482;
constexpr int kFirstFurtherCredit = 1483;  // and 1484
constexpr int kFirstSectionBAnswer = 298;  // 298 to 300: any "N" takes Section B

// Every product is taken to whole dollars, a half up, in the currency type.
Currency Rounded(Currency amount, Currency rate) {
  return rt::RoundHalfUp(amount * rate);
}
Currency Rounded(Currency amount, double rate) {
  return Rounded(amount, rt::ToCurrency(rate));
}

// Part I: social security, Medicare and the income tax withheld, less advance earned income credit.
void PartOne(Machine& m) {
  auto& a = m.cb.AmountsArray;
  a(kSocialSecurityTax) = Rounded(FieldAmount(m, 'C', kSocialSecurityWages), 0.124);
  a(kMedicareTax) = Rounded(FieldAmount(m, 'C', kMedicareWages), 0.029);
  a(kPartITotal) = a(kSocialSecurityTax) + a(kMedicareTax) + FieldAmount(m, 'C', kIncomeTaxWithheld);
  a(kPartINet) = a(kPartITotal) - FieldAmount(m, 'C', kAdvanceCredit);
}

// Section A of Part II: the FUTA tax at 0.8 percent.
void SectionA(Machine& m) {
  m.cb.AmountsArray(kSectionATax) = Rounded(FieldAmount(m, 'C', kFutaWages), 0.008);
}

// Section B: 6.2 percent less the credit for the state contributions, at most 5.4 percent of the wages.
void SectionB(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const auto stateDifference = [&](int wages, int rate, int first) {
    a(first) = Rounded(FieldAmount(m, 'C', wages), 0.054);
    a(first + 1) = Rounded(FieldAmount(m, 'C', wages), FieldAmount(m, 'C', rate));
    a(first + 2) = CALCMSC1::ExcessOverZero(a(first), a(first + 1));
  };
  stateDifference(kFirstStateWages, kFirstStateRate, kFirstState);
  stateDifference(kSecondStateWages, kSecondStateRate, kSecondState);
  a(kStateDifferences) = a(kFirstState + 2) + a(kSecondState + 2);
  a(kFurtherCredits) =
      FieldAmount(m, 'C', kFirstFurtherCredit) + FieldAmount(m, 'C', kFirstFurtherCredit + 1);
  a(kCreditTotal) = a(kStateDifferences) + a(kFurtherCredits);
  a(kGrossFuta) = Rounded(FieldAmount(m, 'C', kFutaWages), 0.062);
  a(kMaximumCredit) = Rounded(FieldAmount(m, 'C', kFutaWages), 0.054);
  a(kCreditAllowed) = CALCMSC1::LesserNotBelowZero(a(kCreditTotal), a(kMaximumCredit));
  a(kSectionBTax) = a(kGrossFuta) - a(kCreditAllowed);
}
}  // namespace

void ComputeScheduleH(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const bool wagesToOne = FlagIs(m, kQuestionA, 'Y');
  const bool withheld = FlagIs(m, kQuestionB, 'Y');
  const char quarterWages = FlagOf(m, kQuestionC);
  if (!wagesToOne && !withheld && quarterWages == 'N') return;  // no household employee to report

  // Only question C answered "Y" goes straight to Part II.
  if (wagesToOne || withheld || quarterWages != 'Y') {
    PartOne(m);
    if (quarterWages != 'Y' && FlagIs(m, kQuestionB, 'N')) {
      a(kResult) = a(kPartINet);
      return;
    }
  }

  const bool sectionB = FlagIs(m, kFirstSectionBAnswer, 'N') || FlagIs(m, kFirstSectionBAnswer + 1, 'N') ||
                        FlagIs(m, kFirstSectionBAnswer + 2, 'N');
  if (sectionB) {
    SectionB(m);
  } else {
    SectionA(m);
  }

  // Part III: the household employment taxes of both parts.
  a(kPartIAmount) = a(kPartINet);
  a(kPartIIITotal) = a(kSectionATax) + a(kSectionBTax) + a(kPartIAmount);
  a(kResult) = a(kPartIIITotal);
}

}  // namespace taxsuite::CALCSCHH
