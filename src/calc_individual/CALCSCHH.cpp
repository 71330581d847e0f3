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

// Every product is taken to whole dollars, a half up, in the currency type.
Currency Rounded(Currency amount, Currency rate) {
  return rt::Int(amount * rate + rt::ToCurrency(0.50));
}
Currency Rounded(Currency amount, double rate) {
  return Rounded(amount, rt::ToCurrency(rate));
}

// Part I: social security, Medicare and the income tax withheld, less advance earned income credit.
void PartOne(Machine& m) {
  auto& a = m.cb.AmountsArray;
  a(591) = Rounded(FieldAmount(m, 'C', 1068), 0.124);
  a(592) = Rounded(FieldAmount(m, 'C', 1069), 0.029);
  a(593) = a(591) + a(592) + FieldAmount(m, 'C', 1070);
  a(594) = a(593) - FieldAmount(m, 'C', 1071);
}

// Section A of Part II: the FUTA tax at 0.8 percent.
void SectionA(Machine& m) {
  m.cb.AmountsArray(595) = Rounded(FieldAmount(m, 'C', 1485), 0.008);
}

// Section B: 6.2 percent less the credit for the state contributions, at most 5.4 percent of the wages.
void SectionB(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const auto stateDifference = [&](int wages, int rate, int first) {
    a(first) = Rounded(FieldAmount(m, 'C', wages), 0.054);
    a(first + 1) = Rounded(FieldAmount(m, 'C', wages), FieldAmount(m, 'C', rate));
    a(first + 2) = CALCMSC1::ExcessOverZero(a(first), a(first + 1));
  };
  stateDifference(1474, 1481, 596);
  stateDifference(1476, 1482, 599);
  a(602) = a(598) + a(601);
  a(603) = FieldAmount(m, 'C', 1483) + FieldAmount(m, 'C', 1484);
  a(604) = a(602) + a(603);
  a(605) = Rounded(FieldAmount(m, 'C', 1485), 0.062);
  a(606) = Rounded(FieldAmount(m, 'C', 1485), 0.054);
  a(607) = CALCMSC1::LesserNotBelowZero(a(604), a(606));
  a(608) = a(605) - a(607);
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
      a(kResult) = a(594);
      return;
    }
  }

  const bool sectionB = FlagIs(m, 298, 'N') || FlagIs(m, 299, 'N') || FlagIs(m, 300, 'N');
  if (sectionB) {
    SectionB(m);
  } else {
    SectionA(m);
  }

  // Part III
  a(609) = a(594);
  a(610) = a(595) + a(608) + a(609);
  a(kResult) = a(610);
}

}  // namespace taxsuite::CALCSCHH
