#include "prep_k1/K1Shares.h"

#include <optional>
#include <string_view>

#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::K1Shares {

namespace {

using rt::Currency;
using Text::StartsBlank;

// Partner fields (class D).
constexpr int kPartnershipLine15 = 142;     // the partnership amount behind FormLines 15
constexpr int kPartnershipBeginning = 156;  // capital at the beginning of the year
constexpr int kAddedToChange = 157;         // added to the year's change
constexpr int kPartnershipMoney = 158;      // distributions of money; 159 of property
constexpr int kSubtractedFromChange = 160;  // subtracted from the year's change
constexpr int kOwnProperty = 278;           // the partner's entered distributions of property
constexpr int kOwnLine15 = 352;             // the partner's entered FormLines 15 amount
constexpr int kProfitPercent = 356;         // profit-sharing percentage, unless 357 is entered
constexpr int kProfitPercentUsed = 357;
constexpr int kLossPercent = 359;  // loss-sharing percentage, unless 360 is entered
constexpr int kLossPercentUsed = 360;
constexpr int kCapitalPercent = 361;      // capital percentage, unless 363 is not 0
constexpr int kOwnEndingOwnership = 362;  // ownership of capital at the end, as entered
constexpr int kCapitalPercentUsed = 363;
constexpr int kOwnContributed = 364;  // capital contributed
constexpr int kOwnBeginning = 365;    // capital at the beginning
constexpr int kOwnYearsChange = 366;  // share of the year's capital change
constexpr int kOwnMoney = 367;        // distributions of money
constexpr int kOwnAmounts = 368;  // the entered amount of item i in 368 + i; its percentage 100 further on
constexpr int kOwnPercentages = 468;
constexpr int kOwnLine2 = kOwnAmounts + 1;
constexpr int kOwnLine2Percent = kOwnPercentages + 1;

// Partner flags (class A).
constexpr int kPartnerKind = 63;  // "1": a general partner
constexpr int kEntityType = 64;
constexpr int kOwnItemsCount = 68;  // "Y": the entered amounts and percentages of the items count
constexpr int kBeginningAlwaysOwn = 87;
constexpr int kDistributionsAlwaysOwn = 88;
constexpr int kOwnCapitalCounts = 89;  // "Y": the entered capital items count

// Slots the calculation stage leaves.
constexpr int kLine2Total = 19;  // Schedule K line 2
constexpr int kNetIncomePerBooks = 61;
constexpr int kDesignatedLine15 = 368;  // the designated partner's FormLines 15 amount
constexpr int kDesignatedYearsChange = 377;
constexpr int kPartnersEndingCapital = 384;  // capital at the end of all partners
constexpr int kOthersOwnership = 386;        // ownership percentages of the partners but the designated one
constexpr int kDesignatedBeginning = 515;
constexpr int kRentalNetIncome = 546;   // K-1 line 2 as the rounding pass left it
constexpr int kEveryEntryCounts = 750;  // 1: allocation mode A
constexpr int kDesignatedPartner = 752;
constexpr int kHasSpecialItems = 754;    // 1: allocation mode C
constexpr int kHasSpecialCapital = 755;  // not 0: special capital entries
constexpr int kLine15ProfitBase = 756;   // of the partners without an entry in D352
constexpr int kLine15LossBase = 757;
constexpr int kLine15Entries = 758;     // the sum of the partners' entries in D352
constexpr int kSpecialBeginning = 759;  // sums of the special capital entries
constexpr int kSpecialYearsChange = 760;
constexpr int kSpecialMoney = 761;  // 762 of property
constexpr int kHasLine15Entry = 763;
constexpr int kCapitalProfitBase = 764;
constexpr int kCapitalLossBase = 765;
constexpr int kMoneyBase = 766;  // 767 of property
constexpr int kDesignatedMoney = 790;
constexpr int kDesignatedProperty = 791;
constexpr int kAllocationMode = 1106;  // 2: the designated partner takes the stored remainders (mode B)

// Slots written.
constexpr int kLine15Amount = 370;
constexpr int kYearsChange = 378;
constexpr int kEndingCapital = 379;
constexpr int kEndingOwnership = 385;  // percent
constexpr int kBeginningCapital = 516;
constexpr int kWithdrawals = 521;       // withdrawals and distributions
constexpr int kLetterMoneyShare = 784;  // the letter's distributions
constexpr int kLetterPropertyShare = 785;
constexpr int kCapitalShare = 1107;
constexpr int kMoneyDistributed = 1108;
constexpr int kPropertyDistributed = 1109;

// The transmittal letter's figures: item i in 3000 + i.
constexpr int kLetter = 3000;
constexpr int kLetterLine2 = kLetter + 1;
constexpr int kLetterMoney = 3045;
constexpr int kLetterProperty = 3046;
constexpr int kLetterContributed = 3060;
constexpr int kLetterBeginning = 3061;
constexpr int kLetterYearsChange = 3062;
constexpr int kLetterWithdrawals = 3063;
constexpr int kLetterEnding = 3064;
constexpr int kLetterCapitalPercent = 3065;
constexpr int kLetterOwnership = 3066;
constexpr int kLetterLine15 = 3067;

// FormLines of page 1.
constexpr int kLine15Text = 15;
constexpr int kOwnershipLine = 28;
constexpr int kContributedLine = 32;
constexpr int kBeginningLine = 33;
constexpr int kYearsChangeLine = 34;
constexpr int kWithdrawalsLine = 35;
constexpr int kEndingLine = 36;
constexpr int kPage1ItemLines = 37;  // item i in 37 + i
constexpr int kLine2Line = kPage1ItemLines + 1;

constexpr int kTotals = 400;            // Schedule K total of item i in 400 + i
constexpr int kDesignatedShares = 460;  // the designated partner's remainders
constexpr int kSpecialSums = 800;
constexpr int kDesignatedOwn = 850;
constexpr int kProfitBases = 900;
constexpr int kLossBases = 950;
constexpr int kPage1Items = 27;  // items 0 to 26 on page 1, 27 to 48 on page 2
constexpr int kItems = 49;
constexpr int kItemSum = 17;  // K-1 line 12b(1): the sum of 4a, 4b, 4c and 4f
constexpr int kSelfEmployment = 27;
constexpr int kMoney = 45;
constexpr int kProperty = 46;
constexpr int kPage2Lines[kItems - kPage1Items] = {5,  6,  7,  8,  9,  10, 11, 12, 13, 16, 17,
                                                   20, 21, 22, 24, 25, 26, 27, 28, 29, 30, 31};

// Items 3, 4, 5 and 8 (K-1 lines 4a, 4b, 4c and 4f) add up to line 12b(1).
constexpr bool InItemSum(int item) {
  return item == 3 || item == 4 || item == 5 || item == 8;
}

enum class Mode { kAllEntries, kDesignatedRemainders, kSpecial, kPlain };

struct Fields {
  const Machine& m;
  std::string_view D(int field) const { return m.cb.EntryText15(field).View(); }
  bool Blank(int field) const { return StartsBlank(D(field)); }
  // The entered field counts when it is not blank and the partner's capital entries count (A89).
  std::optional<Currency> OwnCapital(int field) const {
    if (Blank(field) || !FlagIs(m, kOwnCapitalCounts, 'Y')) return std::nullopt;
    return FieldAmount(m, 'D', field);
  }
};

Currency Slot(const Machine& m, int slot) {
  return m.cb.AmountsArray(slot);
}
bool SlotIs(const Machine& m, int slot, int value) {
  return Slot(m, slot) == Currency::FromInt(value);
}
bool IsDesignated(const Machine& m) {
  return Currency::FromInt(m.cb.FormInstance) == Slot(m, kDesignatedPartner);
}

Mode ModeOf(const Machine& m) {
  if (SlotIs(m, kEveryEntryCounts, 1)) return Mode::kAllEntries;
  if (SlotIs(m, kAllocationMode, 2) && IsDesignated(m)) return Mode::kDesignatedRemainders;
  if (SlotIs(m, kHasSpecialItems, 1)) return Mode::kSpecial;
  return Mode::kPlain;
}

int AmountField(int item) {
  return item < kMoney ? kOwnAmounts + item : kOwnAmounts - 2 + item;  // items 47 and 48 are D413 and D414
}

// The partner's own entry of an item when A68 lets it count: the amount, else the percentage of the total.
std::optional<Currency> Flagged(const Machine& m, int item) {
  const Fields f{m};
  if (!FlagIs(m, kOwnItemsCount, 'Y')) return std::nullopt;
  const int amount = AmountField(item);
  if (!f.Blank(amount)) return FieldAmount(m, 'D', amount);
  const int percent = amount + (kOwnPercentages - kOwnAmounts);
  if (!f.Blank(percent))
    return rt::RoundedProduct(rt::Val(f.D(percent)) * Slot(m, kTotals + item).ToDouble() / 100);
  return std::nullopt;
}

// What is left of a total after the entered amounts, shared over the base of the partners without one.
Currency ShareOfRest(Currency total, Currency entered, Currency profitBase, Currency lossBase,
                     const Fractions& fr) {
  const double rest = (total - entered).ToDouble();
  if (total > Currency{} && !profitBase.IsZero())
    return rt::RoundedProduct(rest * fr.profit / (profitBase.ToDouble() / 100));
  if (total < Currency{} && !lossBase.IsZero())
    return rt::RoundedProduct(rest * fr.loss / (lossBase.ToDouble() / 100));
  return {};
}

Currency ItemShare(const Machine& m, Mode mode, int item, Currency itemSum, const Fractions& fr) {
  const Currency total = Slot(m, kTotals + item);
  switch (mode) {
    case Mode::kAllEntries:
      if (const auto own = Flagged(m, item)) return *own;
      if (item == kItemSum) return itemSum;
      return ShareBySign(total, fr);
    case Mode::kDesignatedRemainders:
      if (SlotIs(m, kDesignatedOwn + item, 1)) return Flagged(m, item).value_or(Currency{});
      if (item == kItemSum) return itemSum;
      return Slot(m, kDesignatedShares + item);
    case Mode::kSpecial: {
      if (const auto own = Flagged(m, item)) return *own;
      if (item == kItemSum) return itemSum;
      const Currency entered = Slot(m, kSpecialSums + item);
      if (entered.IsZero()) return ShareBySign(total, fr);
      return ShareOfRest(total, entered, Slot(m, kProfitBases + item), Slot(m, kLossBases + item), fr);
    }
    case Mode::kPlain:
      break;
  }
  if (item == kItemSum) return itemSum;
  return ShareBySign(total, fr);
}

// K-1 line 15a for a general partner (A63 "1") of type A, I or P; 0 for any other.
Currency SelfEmployment(const Machine& m, const Fractions& fr) {
  if (FlagOf(m, kPartnerKind) != '1') return {};
  const char type = FlagOf(m, kEntityType);
  if (type != 'A' && type != 'I' && type != 'P') return {};
  if (const auto own = Flagged(m, kSelfEmployment)) return *own;
  const Currency total = Slot(m, kTotals + kSelfEmployment);
  return rt::RoundedProduct(total.ToDouble() * (total > Currency{} ? fr.profit : fr.loss));
}

Currency Page2Item(const Machine& m, Mode mode, int item, Currency itemSum, const Fractions& fr) {
  const bool remainders = mode == Mode::kDesignatedRemainders;
  if (item == kMoney) return Slot(m, remainders ? kDesignatedMoney : kMoneyDistributed);
  if (item == kProperty) return Slot(m, remainders ? kDesignatedProperty : kPropertyDistributed);
  if (item == kSelfEmployment) {
    if (mode == Mode::kAllEntries || mode == Mode::kSpecial) {
      if (const auto own = Flagged(m, item)) return *own;
    }
    return SelfEmployment(m, fr);
  }
  return ItemShare(m, mode, item, itemSum, fr);
}

void SetLine(Machine& m, int line, Currency amount) {
  m.cb.FormLines(line) = AmountText(amount);
}

// The amount behind FormLines 15: the partner's own D352, or its share of D142.
Currency FormLine15(const Machine& m, Mode mode, const Fractions& fr) {
  const Fields f{m};
  const Currency total = FieldAmount(m, 'D', kPartnershipLine15);
  if (!f.Blank(kOwnLine15)) return FieldAmount(m, 'D', kOwnLine15);
  if (mode != Mode::kAllEntries && SlotIs(m, kHasLine15Entry, 1) && !Slot(m, kLine15Entries).IsZero())
    return ShareOfRest(total, Slot(m, kLine15Entries), Slot(m, kLine15ProfitBase), Slot(m, kLine15LossBase),
                       fr);
  return ShareBySign(total, fr);
}

// The letter's figures take the partner's own entry only when its flag says so (`flagOnly`); the page also
// takes it when the partnership has no total.
Currency BeginningCapital(const Machine& m, const Fractions& fr, bool flagOnly = false) {
  const Fields f{m};
  const Currency total = FieldAmount(m, 'D', kPartnershipBeginning);
  if (FlagIs(m, kBeginningAlwaysOwn, 'Y') || (!flagOnly && f.Blank(kPartnershipBeginning)))
    return FieldAmount(m, 'D', kOwnBeginning);
  const Currency byCapital = rt::RoundedProduct(total.ToDouble() * fr.capital);
  if (!Slot(m, kEveryEntryCounts).IsZero()) return f.OwnCapital(kOwnBeginning).value_or(byCapital);
  if (IsDesignated(m)) return Slot(m, kDesignatedBeginning);
  if (Slot(m, kHasSpecialCapital).IsZero()) return byCapital;
  if (!Slot(m, kSpecialBeginning).IsZero()) {
    if (const auto own = f.OwnCapital(kOwnBeginning)) return *own;
    const Currency base = Slot(m, kCapitalLossBase);
    return base.IsZero() ? Currency{}
                         : rt::RoundedProduct((total - Slot(m, kSpecialBeginning)).ToDouble() * fr.capital /
                                              (base.ToDouble() / 100));
  }
  return f.OwnCapital(kOwnBeginning).value_or(byCapital);
}

Currency YearsChange(const Machine& m, const Fractions& fr) {
  const Fields f{m};
  const Currency netIncome = Slot(m, kNetIncomePerBooks);
  const Currency change =
      FieldAmount(m, 'D', kAddedToChange) - FieldAmount(m, 'D', kSubtractedFromChange) + netIncome;
  const double fraction = netIncome > Currency{} ? fr.profit : netIncome < Currency{} ? fr.loss : 0.0;
  const Currency share = rt::RoundedProduct(change.ToDouble() * fraction);
  if (!Slot(m, kEveryEntryCounts).IsZero()) return f.OwnCapital(kOwnYearsChange).value_or(share);
  if (IsDesignated(m)) return Slot(m, kDesignatedYearsChange);
  if (Slot(m, kHasSpecialCapital).IsZero()) return share;
  if (!Slot(m, kSpecialYearsChange).IsZero()) {
    if (const auto own = f.OwnCapital(kOwnYearsChange)) return *own;
    const Currency base = Slot(m, netIncome > Currency{} ? kCapitalProfitBase : kCapitalLossBase);
    if (base.IsZero()) return {};
    return rt::RoundedProduct((change - Slot(m, kSpecialYearsChange)).ToDouble() * fraction /
                              (base.ToDouble() / 100));
  }
  return f.OwnCapital(kOwnYearsChange).value_or(share);
}

// Distributions of money (j 0: D158, D367, slots 761, 766, 790) or of property (j 1: D159, D278, 762, 767,
// 791).
Currency Distribution(const Machine& m, int j, const Fractions& fr, bool flagOnly = false) {
  const Fields f{m};
  const Currency total = FieldAmount(m, 'D', kPartnershipMoney + j);
  const int own = j == 0 ? kOwnMoney : kOwnProperty;
  if (FlagIs(m, kDistributionsAlwaysOwn, 'Y') || (!flagOnly && total.IsZero()))
    return FieldAmount(m, 'D', own);
  const Currency byCapital = rt::RoundedProduct(total.ToDouble() * fr.capital);
  if (!Slot(m, kEveryEntryCounts).IsZero()) return f.OwnCapital(own).value_or(byCapital);
  if (IsDesignated(m)) return Slot(m, kDesignatedMoney + j);
  if (Slot(m, kHasSpecialCapital).IsZero()) return byCapital;
  const Currency entered = Slot(m, kSpecialMoney + j);
  if (!entered.IsZero()) {
    if (const auto e = f.OwnCapital(own)) return *e;
    const Currency base = Slot(m, kMoneyBase + j);
    return base.IsZero()
               ? Currency{}
               : rt::RoundedProduct((total - entered).ToDouble() * fr.capital / (base.ToDouble() / 100));
  }
  return f.OwnCapital(own).value_or(byCapital);
}

// Ownership of capital at the end, percent with four decimals.
Currency EndingOwnership(const Machine& m) {
  const Fields f{m};
  if (!f.Blank(kOwnEndingOwnership)) return FieldAmount(m, 'D', kOwnEndingOwnership);
  const Currency capital = Slot(m, kEndingCapital), all = Slot(m, kPartnersEndingCapital);
  if (capital <= Currency{} || all.IsZero()) return {};
  if (IsDesignated(m)) return Currency::FromInt(100) - Slot(m, kOthersOwnership);
  const Currency tenThousandths = rt::RoundedProduct(rt::Divide(capital, all) * 1000000);
  return Currency::FromRaw(rt::ToInt64(tenThousandths));  // divided by 10,000: exact in currency
}

}  // namespace

double RoundPercent(double percent) {
  return rt::Int(rt::ToCurrency(percent * 10000) + Currency::FromRaw(Currency::kScale / 2)).ToDouble() /
         10000;
}

Fractions PartnerPercents(const Machine& m) {
  const Fields f{m};
  const double profit = rt::Val(f.D(f.Blank(kProfitPercentUsed) ? kProfitPercent : kProfitPercentUsed));
  const double loss = rt::Val(f.D(f.Blank(kLossPercentUsed) ? kLossPercent : kLossPercentUsed));
  double capital = rt::Val(f.D(kCapitalPercentUsed));
  if (capital == 0) capital = rt::Val(f.D(kCapitalPercent));
  return {RoundPercent(profit), RoundPercent(loss), RoundPercent(capital)};
}

Fractions PartnerFractions(const Machine& m) {
  const Fractions p = PartnerPercents(m);
  return {p.profit / 100, p.loss / 100, p.capital / 100};
}

Currency ShareBySign(Currency total, const Fractions& f) {
  if (total > Currency{}) return rt::RoundedProduct(total.ToDouble() * f.profit);
  if (total < Currency{}) return rt::RoundedProduct(total.ToDouble() * f.loss);
  return {};
}

std::string AmountText(Currency amount) {
  return Text::LTrim(rt::Str(amount));
}

void AllocatePage1(Machine& m) {
  const Fractions fr = PartnerFractions(m);
  auto& a = m.cb.AmountsArray;
  a(kCapitalShare) = rt::ToCurrency(fr.capital);
  const Mode mode = ModeOf(m);

  Currency itemSum;
  for (int item = 0; item < kPage1Items; ++item) {
    const Currency share = ItemShare(m, mode, item, itemSum, fr);
    if (InItemSum(item)) itemSum += share;
    SetLine(m, kPage1ItemLines + item, share);
  }

  if (mode == Mode::kDesignatedRemainders) {
    SetLine(m, kLine15Text, a(kDesignatedLine15));
  } else {
    a(kLine15Amount) = FormLine15(m, mode, fr);
    SetLine(m, kLine15Text, a(kLine15Amount));
  }

  a(kBeginningCapital) = BeginningCapital(m, fr);
  a(kYearsChange) = YearsChange(m, fr);
  a(kMoneyDistributed) = Distribution(m, 0, fr);
  a(kPropertyDistributed) = Distribution(m, 1, fr);
  a(kWithdrawals) = a(kMoneyDistributed) + a(kPropertyDistributed);
  Currency contributed;
  const Fields f{m};
  if (FlagIs(m, kOwnCapitalCounts, 'Y') && !f.Blank(kOwnContributed)) {
    m.cb.FormLines(kContributedLine) = f.D(kOwnContributed);
    contributed = FieldAmount(m, 'D', kOwnContributed);
  }
  a(kEndingCapital) = a(kBeginningCapital) - a(kWithdrawals) + a(kYearsChange) + contributed;
  a(kEndingOwnership) = EndingOwnership(m);

  SetLine(m, kOwnershipLine, a(kEndingOwnership));
  SetLine(m, kBeginningLine, a(kBeginningCapital));
  SetLine(m, kYearsChangeLine, a(kYearsChange));
  SetLine(m, kWithdrawalsLine, a(kWithdrawals));
  SetLine(m, kEndingLine, a(kEndingCapital));
}

void AllocatePage2(Machine& m) {
  const Fractions fr = PartnerFractions(m);
  const Mode mode = ModeOf(m);
  Currency itemSum;  // lines 4a to 4f are page 1's: line 12b(1) is not on this page
  for (int item = kPage1Items; item < kItems; ++item) {
    SetLine(m, kPage2Lines[item - kPage1Items], Page2Item(m, mode, item, itemSum, fr));
  }
}

void AllocateLetterAmounts(Machine& m) {
  const Fractions fr = PartnerFractions(m);
  auto& a = m.cb.AmountsArray;
  const Mode mode = ModeOf(m);
  const Fields f{m};

  Currency itemSum;
  for (int item = 0; item < kItems; ++item) {
    if (item == kMoney || item == kProperty) continue;
    const Currency share = item == kSelfEmployment ? Page2Item(m, mode, item, itemSum, fr)
                                                   : ItemShare(m, mode, item, itemSum, fr);
    if (InItemSum(item)) itemSum += share;
    a(kLetter + item) = share;
  }

  if (mode == Mode::kDesignatedRemainders) {
    a(kLetterLine15) = a(kDesignatedLine15);
  } else {
    a(kLine15Amount) = SlotIs(m, kHasLine15Entry, 0)
                           ? ShareBySign(FieldAmount(m, 'D', kPartnershipLine15), fr)
                           : FormLine15(m, mode, fr);
    a(kLetterLine15) = a(kLine15Amount);
  }

  a(kBeginningCapital) = BeginningCapital(m, fr, true);
  a(kYearsChange) = YearsChange(m, fr);
  a(kLetterMoneyShare) = Distribution(m, 0, fr, true);
  a(kLetterPropertyShare) = Distribution(m, 1, fr, true);
  a(kWithdrawals) = a(kLetterMoneyShare) + a(kLetterPropertyShare);
  const Currency contributed = FlagIs(m, kOwnCapitalCounts, 'Y') && !f.Blank(kOwnContributed)
                                   ? FieldAmount(m, 'D', kOwnContributed)
                                   : Currency{};
  a(kEndingCapital) = a(kBeginningCapital) - a(kWithdrawals) + a(kYearsChange) + contributed;
  a(kEndingOwnership) = EndingOwnership(m);

  a(kLetterContributed) = FieldAmount(m, 'D', kOwnContributed);
  a(kLetterBeginning) = a(kBeginningCapital);
  a(kLetterYearsChange) = a(kYearsChange);
  a(kLetterWithdrawals) = a(kWithdrawals);
  a(kLetterEnding) = a(kEndingCapital);
  a(kLetterCapitalPercent) = FieldAmount(m, 'D', kCapitalPercent);
  a(kLetterOwnership) = a(kEndingOwnership);
  a(kLetterMoney) = a(kLetterMoneyShare);
  a(kLetterProperty) = a(kLetterPropertyShare);
  a(kLetterLine2) = Line2(m, a(kLetterLine2));
}

Currency Line2(const Machine& m, Currency allocated) {
  const Currency line2 = Slot(m, kRentalNetIncome);
  if (line2.IsZero()) return allocated;
  const Fields f{m};
  if (FlagIs(m, kOwnItemsCount, 'Y') && !f.Blank(kOwnLine2)) return FieldAmount(m, 'D', kOwnLine2);
  if (FlagIs(m, kOwnItemsCount, 'Y') && !f.Blank(kOwnLine2Percent))
    return rt::RoundedProduct(rt::Val(f.D(kOwnLine2Percent)) * Slot(m, kLine2Total).ToDouble() / 100);
  return line2;
}

void SetLine2(Machine& m) {
  if (!Slot(m, kRentalNetIncome).IsZero()) SetLine(m, kLine2Line, Line2(m, {}));
}

}  // namespace taxsuite::K1Shares
