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

enum class Mode { kAllEntries, kDesignatedRemainders, kSpecial, kPlain };

struct Fields {
  const Machine& m;
  std::string_view D(int field) const { return m.cb.EntryText15(field).View(); }
  bool Blank(int field) const { return StartsBlank(D(field)); }
  // The entered field counts when it is not blank and the partner's capital entries count (A89).
  std::optional<Currency> OwnCapital(int field) const {
    if (Blank(field) || !FlagIs(m, 89, 'Y')) return std::nullopt;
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
  return Currency::FromInt(m.cb.FormInstance) == Slot(m, 752);
}

Mode ModeOf(const Machine& m) {
  if (SlotIs(m, 750, 1)) return Mode::kAllEntries;
  if (SlotIs(m, 1106, 2) && IsDesignated(m)) return Mode::kDesignatedRemainders;
  if (SlotIs(m, 754, 1)) return Mode::kSpecial;
  return Mode::kPlain;
}

int AmountField(int item) {
  return item < kMoney ? 368 + item : 366 + item;  // items 47 and 48 are D413 and D414
}

// The partner's own entry of an item when A68 lets it count: the amount, else the percentage of the total.
std::optional<Currency> Flagged(const Machine& m, int item) {
  const Fields f{m};
  if (!FlagIs(m, 68, 'Y')) return std::nullopt;
  const int amount = AmountField(item);
  if (!f.Blank(amount)) return FieldAmount(m, 'D', amount);
  if (!f.Blank(amount + 100))
    return rt::RoundedProduct(rt::Val(f.D(amount + 100)) * Slot(m, kTotals + item).ToDouble() / 100);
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
  if (FlagOf(m, 63) != '1') return {};
  const char type = FlagOf(m, 64);
  if (type != 'A' && type != 'I' && type != 'P') return {};
  if (const auto own = Flagged(m, kSelfEmployment)) return *own;
  const Currency total = Slot(m, kTotals + kSelfEmployment);
  return rt::RoundedProduct(total.ToDouble() * (total > Currency{} ? fr.profit : fr.loss));
}

Currency Page2Item(const Machine& m, Mode mode, int item, Currency itemSum, const Fractions& fr) {
  const bool remainders = mode == Mode::kDesignatedRemainders;
  if (item == kMoney) return Slot(m, remainders ? 790 : 1108);
  if (item == kProperty) return Slot(m, remainders ? 791 : 1109);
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
  const Currency total = FieldAmount(m, 'D', 142);
  if (!f.Blank(352)) return FieldAmount(m, 'D', 352);
  if (mode != Mode::kAllEntries && SlotIs(m, 763, 1) && !Slot(m, 758).IsZero())
    return ShareOfRest(total, Slot(m, 758), Slot(m, 756), Slot(m, 757), fr);
  return ShareBySign(total, fr);
}

// The letter's figures take the partner's own entry only when its flag says so (`flagOnly`); the page also
// takes it when the partnership has no total.
Currency BeginningCapital(const Machine& m, const Fractions& fr, bool flagOnly = false) {
  const Fields f{m};
  const Currency total = FieldAmount(m, 'D', 156);
  if (FlagIs(m, 87, 'Y') || (!flagOnly && f.Blank(156))) return FieldAmount(m, 'D', 365);
  const Currency byCapital = rt::RoundedProduct(total.ToDouble() * fr.capital);
  if (!Slot(m, 750).IsZero()) return f.OwnCapital(365).value_or(byCapital);
  if (IsDesignated(m)) return Slot(m, 515);
  if (Slot(m, 755).IsZero()) return byCapital;
  if (!Slot(m, 759).IsZero()) {
    if (const auto own = f.OwnCapital(365)) return *own;
    const Currency base = Slot(m, 765);
    return base.IsZero()
               ? Currency{}
               : rt::RoundedProduct((total - Slot(m, 759)).ToDouble() * fr.capital / (base.ToDouble() / 100));
  }
  return f.OwnCapital(365).value_or(byCapital);
}

Currency YearsChange(const Machine& m, const Fractions& fr) {
  const Fields f{m};
  const Currency netIncome = Slot(m, 61);
  const Currency change = FieldAmount(m, 'D', 157) - FieldAmount(m, 'D', 160) + netIncome;
  const double fraction = netIncome > Currency{} ? fr.profit : netIncome < Currency{} ? fr.loss : 0.0;
  const Currency share = rt::RoundedProduct(change.ToDouble() * fraction);
  if (!Slot(m, 750).IsZero()) return f.OwnCapital(366).value_or(share);
  if (IsDesignated(m)) return Slot(m, 377);
  if (Slot(m, 755).IsZero()) return share;
  if (!Slot(m, 760).IsZero()) {
    if (const auto own = f.OwnCapital(366)) return *own;
    const Currency base = Slot(m, netIncome > Currency{} ? 764 : 765);
    if (base.IsZero()) return {};
    return rt::RoundedProduct((change - Slot(m, 760)).ToDouble() * fraction / (base.ToDouble() / 100));
  }
  return f.OwnCapital(366).value_or(share);
}

// Distributions of money (j 0: D158, D367, slots 761, 766, 790) or of property (j 1: D159, D278, 762, 767,
// 791).
Currency Distribution(const Machine& m, int j, const Fractions& fr, bool flagOnly = false) {
  const Fields f{m};
  const Currency total = FieldAmount(m, 'D', j == 0 ? 158 : 159);
  const int own = j == 0 ? 367 : 278;
  if (FlagIs(m, 88, 'Y') || (!flagOnly && total.IsZero())) return FieldAmount(m, 'D', own);
  const Currency byCapital = rt::RoundedProduct(total.ToDouble() * fr.capital);
  if (!Slot(m, 750).IsZero()) return f.OwnCapital(own).value_or(byCapital);
  if (IsDesignated(m)) return Slot(m, 790 + j);
  if (Slot(m, 755).IsZero()) return byCapital;
  const Currency entered = Slot(m, 761 + j);
  if (!entered.IsZero()) {
    if (const auto e = f.OwnCapital(own)) return *e;
    const Currency base = Slot(m, 766 + j);
    return base.IsZero()
               ? Currency{}
               : rt::RoundedProduct((total - entered).ToDouble() * fr.capital / (base.ToDouble() / 100));
  }
  return f.OwnCapital(own).value_or(byCapital);
}

// Ownership of capital at the end, percent with four decimals.
Currency EndingOwnership(const Machine& m) {
  const Fields f{m};
  if (!f.Blank(362)) return FieldAmount(m, 'D', 362);
  const Currency capital = Slot(m, 379), all = Slot(m, 384);
  if (capital <= Currency{} || all.IsZero()) return {};
  if (IsDesignated(m)) return Currency::FromInt(100) - Slot(m, 386);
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
  const double profit = rt::Val(f.D(f.Blank(357) ? 356 : 357));
  const double loss = rt::Val(f.D(f.Blank(360) ? 359 : 360));
  double capital = rt::Val(f.D(363));
  if (capital == 0) capital = rt::Val(f.D(361));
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
  a(1107) = rt::ToCurrency(fr.capital);
  const Mode mode = ModeOf(m);

  Currency itemSum;
  for (int item = 0; item < kPage1Items; ++item) {
    const Currency share = ItemShare(m, mode, item, itemSum, fr);
    if (item == 3 || item == 4 || item == 5 || item == 8) itemSum += share;
    SetLine(m, 37 + item, share);
  }

  if (mode == Mode::kDesignatedRemainders) {
    SetLine(m, 15, a(368));
  } else {
    a(370) = FormLine15(m, mode, fr);
    SetLine(m, 15, a(370));
  }

  a(516) = BeginningCapital(m, fr);
  a(378) = YearsChange(m, fr);
  a(1108) = Distribution(m, 0, fr);
  a(1109) = Distribution(m, 1, fr);
  a(521) = a(1108) + a(1109);
  Currency contributed;
  const Fields f{m};
  if (FlagIs(m, 89, 'Y') && !f.Blank(364)) {
    m.cb.FormLines(32) = f.D(364);
    contributed = FieldAmount(m, 'D', 364);
  }
  a(379) = a(516) - a(521) + a(378) + contributed;
  a(385) = EndingOwnership(m);

  SetLine(m, 28, a(385));
  SetLine(m, 33, a(516));
  SetLine(m, 34, a(378));
  SetLine(m, 35, a(521));
  SetLine(m, 36, a(379));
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
  constexpr int kLetter = 3000;

  Currency itemSum;
  for (int item = 0; item < kItems; ++item) {
    if (item == kMoney || item == kProperty) continue;
    const Currency share = item == kSelfEmployment ? Page2Item(m, mode, item, itemSum, fr)
                                                   : ItemShare(m, mode, item, itemSum, fr);
    if (item == 3 || item == 4 || item == 5 || item == 8) itemSum += share;
    a(kLetter + item) = share;
  }

  if (mode == Mode::kDesignatedRemainders) {
    a(3067) = a(368);
  } else {
    a(370) = SlotIs(m, 763, 0) ? ShareBySign(FieldAmount(m, 'D', 142), fr) : FormLine15(m, mode, fr);
    a(3067) = a(370);
  }

  a(516) = BeginningCapital(m, fr, true);
  a(378) = YearsChange(m, fr);
  a(784) = Distribution(m, 0, fr, true);
  a(785) = Distribution(m, 1, fr, true);
  a(521) = a(784) + a(785);
  const Currency contributed = FlagIs(m, 89, 'Y') && !f.Blank(364) ? FieldAmount(m, 'D', 364) : Currency{};
  a(379) = a(516) - a(521) + a(378) + contributed;
  a(385) = EndingOwnership(m);

  a(3060) = FieldAmount(m, 'D', 364);
  a(3061) = a(516);
  a(3062) = a(378);
  a(3063) = a(521);
  a(3064) = a(379);
  a(3065) = FieldAmount(m, 'D', 361);
  a(3066) = a(385);
  a(3045) = a(784);
  a(3046) = a(785);
  a(3001) = Line2(m, a(3001));
}

Currency Line2(const Machine& m, Currency allocated) {
  const Currency line2 = Slot(m, 546);
  if (line2.IsZero()) return allocated;
  const Fields f{m};
  if (FlagIs(m, 68, 'Y') && !f.Blank(369)) return FieldAmount(m, 'D', 369);
  if (FlagIs(m, 68, 'Y') && !f.Blank(469))
    return rt::RoundedProduct(rt::Val(f.D(469)) * Slot(m, 19).ToDouble() / 100);
  return line2;
}

void SetLine2(Machine& m) {
  if (!Slot(m, 546).IsZero()) SetLine(m, 38, Line2(m, {}));
}

}  // namespace taxsuite::K1Shares
