/*
 * Works out self-employment tax for the two persons with one class and leaves the results in
 * numbered amount slots. ComputeScheduleSE stores the profits, clears the result blocks, runs a
 * PersonPass for the taxpayer and then for the spouse, and last combines the earnings of both. A
 * pass copies its inputs once, tests the optional methods, and then fills either the short or the
 * long block. The clearing has to come before the passes, because a line that a pass skips is
 * simply left at zero.
 */
#include "calc_individual/ICOMP35.h"

#include "calc_business/CALCMSC1.h"
#include "calc_individual/IncomeAmounts.h"
#include "runtime/Currency.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ICOMP35 {

namespace {
using CALCMSC1::ExcessOverZero;
using CALCMSC1::LesserNotBelowZero;
using IncomeAmounts::Half;
using Text::StartsBlank;

// The schedule's rates are held as amounts, so their products are exact (500 x 15.3 percent is 76.50).
constexpr rt::Currency kNetEarningsRate = rt::Currency::FromRaw(9235);
// The full rate is the two rates below taken together: 2.9 + 12.4 = 15.3 percent.
constexpr rt::Currency kFullRate = rt::Currency::FromRaw(1530);
constexpr rt::Currency kMedicareRate = rt::Currency::FromRaw(290);
constexpr rt::Currency kSocialSecurityRate = rt::Currency::FromRaw(1240);
// Only the net earnings of both persons together take 0.9235 in single precision.
constexpr float kBothNetEarningsRate = 0.9235f;
constexpr float kNonfarmTestPercent = 72.189f;
constexpr double kTwoThirds = 0.667;  // held as 0.667, so that 1,000 x two-thirds is 667

const rt::Currency kWageBase = rt::Currency::FromInt(61200);
// The fixed social security part for earnings above the base, where only the 2.9 percent goes on
// growing. It must change together with kWageBase.
const rt::Currency kTaxAboveWageBase = rt::ToCurrency(7588.80);  // 61,200 x 12.4 percent
const rt::Currency kMinimumEarnings = rt::Currency::FromInt(400);
const rt::Currency kMinimumChurchEarnings = rt::Currency::FromInt(100);
const rt::Currency kChurchIncomeShortLimit = rt::ToCurrency(108.27);
const rt::Currency kFarmGrossLimit = rt::Currency::FromInt(2400);
const rt::Currency kProfitLimit = rt::Currency::FromInt(1733);
const rt::Currency kOptionalMaximum = rt::Currency::FromInt(1600);

// Each person's short block of five lines and long block of twenty, one after the other.
constexpr int kBlockLength = 25;
// One slot serves both persons, so a "Y" from either of them sets it; the next slot works the same
// way.
constexpr int kSecondAnswerSet = 453;     // -1 when the person's second answer is "Y"
constexpr int kExemptionAnswerSet = 454;  // -1 when the exemption answer is "Y"
constexpr int kBothNetEarnings = 622;     // the net earnings of both persons together

// "Rounded": the whole-number part of the value + 0.5.
rt::Currency Rounded(rt::Currency x, double rate) {
  // Floating-point product, for the rates that are not held as amounts.
  return rt::ToCurrency(rt::RoundHalfUp(x.ToDouble() * rate));
}
rt::Currency Rounded(rt::Currency x, rt::Currency rate) {
  return rt::RoundHalfUp(x * rate);
}

// The fields, flags and slots of one person.
struct Person {
  int farmEntered;     // class D, line 1
  int nonfarmEntered;  // class D, line 2
  int churchEntered;   // class D, line 5a
  int furtherLine2;    // class C
  int exemption;       // class A: "Y" takes the exempt earnings out of line 2
  int secondAnswer;    // class A
  int method;          // class A: "1" works the optional methods
  // The long block begins five slots further on: for the taxpayer the short lines are 375 to 379
  // and the long ones 380 to 399.
  int shortBlock;      // short schedule lines 1 to 5
  int shortHalf;       // short schedule line 6
  int churchCarried;   // the church employee income carried in, as stored
  // The profit slots lie beyond the 25 slots of the person's blocks, so clearing the blocks leaves
  // them alone.
  int farmProfitSlot;
  int nonfarmProfitSlot;
};

constexpr Person kTaxpayer{.farmEntered = 327,
                           .nonfarmEntered = 329,
                           .churchEntered = 68,
                           .furtherLine2 = 2521,
                           .exemption = 1032,
                           .secondAnswer = 532,
                           .method = 1030,
                           .shortBlock = 375,
                           .shortHalf = 467,
                           .churchCarried = 3453,
                           .farmProfitSlot = 403,
                           .nonfarmProfitSlot = 404};
constexpr Person kSpouse{.farmEntered = 328,
                         .nonfarmEntered = 330,
                         .churchEntered = 69,
                         .furtherLine2 = 2522,
                         .exemption = 1033,
                         .secondAnswer = 533,
                         .method = 1031,
                         .shortBlock = 405,
                         .shortHalf = 468,
                         .churchCarried = 3454,
                         .farmProfitSlot = 433,
                         .nonfarmProfitSlot = 434};

struct Inputs {
  rt::Currency farmProfit;
  rt::Currency nonfarmProfit;
  rt::Currency exemptEarnings;
  rt::Currency grossFarm;
  rt::Currency grossNonfarm;
  rt::Currency church;
  rt::Currency wages;
  rt::Currency line8aMore;
  // Goes on a line of the long schedule, while tipsTest only helps to choose the schedule.
  rt::Currency tips;
  rt::Currency tipsTest;
};

// The two persons' elements follow no common offset (farm profit is 34 and 59 against 6 and 60),
// so both lists are written out. The exempt earnings are already contained in nonfarmProfit and
// grossNonfarm; code that needs a figure without them has to subtract exemptEarnings.
Inputs InputsOf(const Machine& m, bool spouse) {
  const auto a = [&m](int slot) { return m.cb.AmountsArray(slot); };
  const auto p = [&m](int element) { return m.cb.PersonAmounts(element); };
  if (!spouse) {
    return {.farmProfit = p(34) + p(59),
            .nonfarmProfit = p(33) + p(65) + p(97) + p(86) + a(450),
            .exemptEarnings = a(450),
            .grossFarm = p(92) + p(61),
            .grossNonfarm = p(94) + p(63) + a(450),
            .church = p(96),
            .wages = p(88),
            .line8aMore = p(69),
            .tips = a(848),
            .tipsTest = a(844)};
  }
  return {.farmProfit = p(6) + p(60),
          .nonfarmProfit = p(10) + p(66) + p(98) + p(87) + a(451),
          .exemptEarnings = a(451),
          .grossFarm = p(91) + p(62),
          .grossNonfarm = p(93) + p(64) + a(451),
          .church = p(95),
          .wages = p(8),
          .line8aMore = p(73),
          .tips = a(856),
          .tipsTest = a(852)};
}

// One object serves one person for one run. Its inputs are a copy taken at construction, so slots
// written during the run cannot change them, and the two method flags carry the outcome of
// OptionalMethodTests to the later steps.
class PersonPass {
 public:
  PersonPass(Machine& m, const Person& who, bool spouse)
      : m_(m), who_(who), in_(InputsOf(m, spouse)), s_(who.shortBlock), l_(who.shortBlock + 5) {}

  void Run() {
    // Stored whichever schedule follows, because the combined figure in ComputeScheduleSE reads it
    // back from this slot.
    A(who_.churchCarried) = in_.church;
    if (Is(who_.exemption, 'Y')) {
      m_.cb.SEAnswerFlagB = -1;
      A(kExemptionAnswerSet) = rt::Currency::FromInt(-1);
    }
    if (Is(who_.secondAnswer, 'Y')) {
      m_.cb.SEAnswerFlagA = -1;
      A(kSecondAnswerSet) = rt::Currency::FromInt(-1);
    }
    // Has to run before the schedule is chosen, since the choice reads both method flags.
    OptionalMethodTests();
    if (ChoosesLongSchedule()) {
      LongSchedule(Is(who_.method, '1'));
    } else {
      ShortSchedule();
    }
  }

 private:
  rt::Currency& A(int slot) { return m_.cb.AmountsArray(slot); }
  bool Is(int flag, char c) const { return FlagOf(m_, flag) == c; }
  rt::Currency EnteredIfGiven(int dField) const {
    return StartsBlank(m_.cb.EntryText15(dField).View()) ? rt::Currency{} : FieldAmount(m_, 'D', dField);
  }

  void OptionalMethodTests() {
    // The farm method needs gross farm income, and either a gross of at most 2,400 or a profit
    // under 1,733. A gross of 1,800 gives 1,200.6, cut to 1,200; a gross of 3,000 with a small
    // profit gives about 2,001 and is held to 1,600.
    farmMethod_ =
        in_.grossFarm > rt::Currency{} && (in_.grossFarm <= kFarmGrossLimit || in_.farmProfit < kProfitLimit);
    if (farmMethod_) {
      A(l_ + 17) = LesserNotBelowZero(kOptionalMaximum,
                                      rt::ToCurrency(rt::Int(in_.grossFarm.ToDouble() * kTwoThirds)));
    }
    // The nonfarm profit must be below 1,733 and also below 72.189 percent of the gross: for a
    // gross of 2,000 the second limit is 1,443.78.
    const rt::Currency nonfarmTest =
        rt::ToCurrency(in_.grossNonfarm.ToDouble() * double(kNonfarmTestPercent) / 100);
    // The form's condition on the prior years is not asked.
    nonfarmMethod_ = in_.nonfarmProfit < kProfitLimit && in_.nonfarmProfit < nonfarmTest;
    if (nonfarmMethod_) {
      // Both methods share the 1,600 maximum, so a farm amount of 1,200 leaves 400 here. Without
      // the farm method, slot l_ + 17 is still zero from the clearing and the full 1,600 is left.
      A(l_ + 18) = ExcessOverZero(kOptionalMaximum, A(l_ + 17));
      A(l_ + 19) = LesserNotBelowZero(A(l_ + 18), Rounded(in_.grossNonfarm, kTwoThirds));
    }
  }

  bool ChoosesLongSchedule() const {
    const rt::Currency earnings =
        in_.wages + in_.farmProfit + in_.nonfarmProfit + FieldAmount(m_, 'D', who_.farmEntered) +
        FieldAmount(m_, 'D', who_.nonfarmEntered) + in_.line8aMore + FieldAmount(m_, 'C', who_.furtherLine2);
    const bool exempt = Is(who_.exemption, 'Y');
    // Earnings above the wage base, or tips, settle the choice at once, whatever the person
    // answered about the optional methods.
    if (earnings > kWageBase || in_.tipsTest > rt::Currency{}) return true;
    if (exempt && !StartsBlank(m_.cb.EntryText7(who_.furtherLine2).View())) return true;
    bool longSchedule = true;
    if (in_.church <= kChurchIncomeShortLimit) {
      // With little or no church income, asking for the optional methods is not enough; one of
      // them must also have passed its test.
      longSchedule = Is(who_.method, '1') && (farmMethod_ || nonfarmMethod_);
    }
    // An exempt person with profits to take out needs the long schedule.
    if (exempt &&
        !(rt::RoundHalfUp(in_.farmProfit).IsZero() && rt::RoundHalfUp(in_.nonfarmProfit).IsZero())) {
      // The profits are tested after rounding, so a profit of 0.40 counts as none.
      longSchedule = true;
    }
    return longSchedule;
  }

  // Lines 1 and 2 of either schedule.
  void ProfitLines(int first) {
    A(first) = in_.farmProfit + EnteredIfGiven(who_.farmEntered);
    rt::Currency nonfarm = in_.nonfarmProfit + EnteredIfGiven(who_.nonfarmEntered);
    if (!Is(who_.exemption, 'Y') && !Is(who_.secondAnswer, 'Y'))
      nonfarm += FieldAmount(m_, 'C', who_.furtherLine2);
    // The inputs include the exempt earnings, so they come out again here: 5,000 with 2,000 exempt
    // leaves 3,000.
    if (Is(who_.exemption, 'Y')) nonfarm -= in_.exemptEarnings;
    A(first + 1) = nonfarm;
  }

  void ShortSchedule() {
    ProfitLines(s_);
    A(s_ + 2) = A(s_) + A(s_ + 1);
    A(s_ + 3) = Rounded(A(s_ + 2), kNetEarningsRate);
    // The limit is tested on the rounded figure. Profits of 433 give 399.8755, rounded to 400, and
    // are taxed 61; profits of 432 give 399, and the tax line keeps its zero.
    if (A(s_ + 3) >= kMinimumEarnings) {
      A(s_ + 4) = A(s_ + 3) <= kWageBase ? Rounded(A(s_ + 3), kFullRate)
                                         : Rounded(A(s_ + 3), kMedicareRate) + kTaxAboveWageBase;
    }
    A(who_.shortHalf) = Half(A(s_ + 4));
    // OptionalMethodTests has already written its amounts into the long block. The short schedule
    // does not use them, so they are wiped here.
    if (nonfarmMethod_) {
      A(l_ + 18) = rt::Currency{};
      A(l_ + 19) = rt::Currency{};
    }
    if (farmMethod_) A(l_ + 17) = rt::Currency{};
  }

  void NetEarningsLines() {
    A(l_ + 2) = A(l_) + A(l_ + 1);
    // A loss is carried to line 4a as it is.
    A(l_ + 3) = A(l_ + 2) > rt::Currency{} ? Rounded(A(l_ + 2), kNetEarningsRate) : A(l_ + 2);
  }

  void LongSchedule(bool optionalMethods) {
    ProfitLines(l_);
    NetEarningsLines();
    if (optionalMethods && (farmMethod_ || nonfarmMethod_)) {
      // A profit worked by an optional method leaves its line, or it would count beside the
      // optional amount. With farm profit 200 and farm gross 1,800, the farm line becomes 0 and
      // 1,200 goes to l_ + 4. The net earnings lines are then worked again, because they were
      // built from the old profits.
      if (farmMethod_) A(l_) = rt::Currency{};
      if (nonfarmMethod_) A(l_ + 1) = rt::Currency{};
      NetEarningsLines();
      A(l_ + 4) = A(l_ + 17) + A(l_ + 19);
    }
    A(l_ + 5) = A(l_ + 3) + A(l_ + 4);

    A(l_ + 6) = FieldAmount(m_, 'D', who_.churchEntered) + in_.church;
    // Beside church income, other earnings under 400 drop out. This is tested before a second
    // answer of "Y" takes the carried-in church income off, so the order of these two lines
    // matters.
    if (!A(l_ + 6).IsZero() && A(l_ + 5) < kMinimumEarnings) A(l_ + 5) = rt::Currency{};
    if (Is(who_.secondAnswer, 'Y')) A(l_ + 6) -= in_.church;
    // Nothing is left to tax, and the remaining lines keep the zeros from the clearing.
    if (A(l_ + 5) < kMinimumEarnings && A(l_ + 6).IsZero()) return;

    // Church employee earnings under 100 do not count; the product is tested before it is rounded, so that
    // 108.27 (99.99) gives none, as the short schedule's limit of 108.27 means.
    const rt::Currency churchEarnings = A(l_ + 6) * kNetEarningsRate;
    A(l_ + 7) =
        churchEarnings < kMinimumChurchEarnings ? rt::Currency{} : Rounded(A(l_ + 6), kNetEarningsRate);
    A(l_ + 8) = A(l_ + 5) + A(l_ + 7);

    A(l_ + 9) = in_.wages + in_.line8aMore;
    A(l_ + 10) = in_.tips;
    A(l_ + 11) = A(l_ + 9) + A(l_ + 10);
    // Wages and tips use up the wage base first. With wages of 50,000 and earnings of 30,000,
    // 11,200 is left: 12.4 percent of that is 1,389, 2.9 percent of the full 30,000 is 870,
    // together 2,259.
    A(l_ + 12) = ExcessOverZero(kWageBase, A(l_ + 11));
    if (A(l_ + 12) > rt::Currency{}) {
      A(l_ + 13) = Rounded(LesserNotBelowZero(A(l_ + 8), A(l_ + 12)), kSocialSecurityRate);
    }
    A(l_ + 14) = Rounded(A(l_ + 8), kMedicareRate);
    A(l_ + 15) = A(l_ + 13) + A(l_ + 14);
    A(l_ + 16) = Half(A(l_ + 15));
  }

  Machine& m_;
  const Person& who_;
  const Inputs in_;
  const int s_;
  const int l_;
  bool farmMethod_ = false;
  bool nonfarmMethod_ = false;
};

}  // namespace

void ComputeScheduleSE(Machine& m) {
  auto& a = m.cb.AmountsArray;
  for (const bool spouse : {false, true}) {
    const Person& who = spouse ? kSpouse : kTaxpayer;
    const Inputs in = InputsOf(m, spouse);
    // Stored before the passes run; the combined figure at the end takes the profits from these
    // slots.
    a(who.farmProfitSlot) = in.farmProfit;
    a(who.nonfarmProfitSlot) =
        FlagOf(m, who.exemption) == 'Y' ? in.nonfarmProfit - in.exemptEarnings : in.nonfarmProfit;
  }
  ClearSlots(a, kTaxpayer.shortBlock, kTaxpayer.shortBlock + kBlockLength - 1);
  ClearSlots(a, kSpouse.shortBlock, kSpouse.shortBlock + kBlockLength - 1);
  // These slots lie outside the blocks and are cleared by name. Otherwise a person now on the long
  // schedule would keep the short schedule's half from an earlier run.
  for (int slot : {kTaxpayer.churchCarried, kSpouse.churchCarried, kTaxpayer.shortHalf, kSpouse.shortHalf})
    a(slot) = rt::Currency{};

  PersonPass(m, kTaxpayer, false).Run();
  PersonPass(m, kSpouse, true).Run();

  const Person& t = kTaxpayer;
  const Person& s = kSpouse;
  // Comes after both passes, which store the church income read here. Entered and carried-in
  // amounts of both persons count, whether or not the 400 limit was reached.
  const rt::Currency both =
      FieldAmount(m, 'D', t.farmEntered) + a(t.farmProfitSlot) + FieldAmount(m, 'D', s.farmEntered) +
      a(s.farmProfitSlot) + FieldAmount(m, 'D', t.nonfarmEntered) + a(t.nonfarmProfitSlot) +
      FieldAmount(m, 'D', s.nonfarmEntered) + a(s.nonfarmProfitSlot) + FieldAmount(m, 'D', t.churchEntered) +
      a(t.churchCarried) + FieldAmount(m, 'D', s.churchEntered) + a(s.churchCarried) +
      FieldAmount(m, 'C', t.furtherLine2) + FieldAmount(m, 'C', s.furtherLine2);
  a(kBothNetEarnings) = Rounded(both, double(kBothNetEarningsRate));
}

}  // namespace taxsuite::ICOMP35
