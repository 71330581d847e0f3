#include "prep_k1/ShareholderShares.h"

#include <optional>
#include <string>

#include "prep_k1/K1Shares.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ShareholderShares {

namespace {

using rt::Currency;

constexpr int kTotals = 750;      // the corporation's line i in 750 + i
constexpr int kRemainders = 801;  // the remainder shareholder's line i
constexpr int kSpecialSums = 1400;
constexpr int kSpecialFlags = 1450;
constexpr int kRestPercents = 1500;
constexpr int kEnteredAmounts = 218;   // D218 + i
constexpr int kEnteredPercents = 473;  // D473 + i
constexpr int kInvestmentSum = 16;     // line 11b(1): the sum of 4a, 4b, 4c and 4f
constexpr int kPage1Lines = 33;
constexpr int kOwnEntriesCount = 62;  // A62 "Y": the shareholder's entered amounts and percentages count
constexpr int kOwnershipPercent = 283;
constexpr int kOwnLine2 = kEnteredAmounts + 1;
constexpr int kOwnLine2Percent = kEnteredPercents + 1;

// Control slots of the corporation's calculation.
constexpr int kLine2Base = 35;           // the base of the entered line 2 percentage
constexpr int kPercentTotal = 796;       // the total of the shareholders' ownership percentages
constexpr int kRemainderTaker = 1356;    // the shareholder that takes the remainders
constexpr int kHasSpecial = 1357;        // 1: special allocations exist
constexpr int kNoRemainderGiven = 1358;  // 1: no remainder is given to a shareholder
constexpr int kRentalNetIncome = 608;    // line 2 as the rounding pass left it

// FormLines of page 1.
constexpr int kPage1ItemLines = 17;  // line i in 17 + i
constexpr int kLine2Line = kPage1ItemLines + 1;
constexpr int kPage2Elements[] = {7, 8, 11, 12, 13, 15, 16, 17, 18, 19};  // lines 33 to 42

enum class Regime { kNoRemainder, kRemainderShareholder, kSpecial, kPlain };

Currency Slot(const Machine& m, int slot) {
  return m.cb.AmountsArray(slot);
}
bool SlotIs(const Machine& m, int slot, int value) {
  return Slot(m, slot) == Currency::FromInt(value);
}

Regime RegimeOf(const Machine& m, const LineAllocation& allocation) {
  if (allocation.noRemainder || SlotIs(m, kNoRemainderGiven, 1)) return Regime::kNoRemainder;
  if (SlotIs(m, kPercentTotal, 100) && Currency::FromInt(allocation.shareholder) == Slot(m, kRemainderTaker))
    return Regime::kRemainderShareholder;
  if (SlotIs(m, kHasSpecial, 1)) return Regime::kSpecial;
  return Regime::kPlain;
}

// A field of the shareholder's own entries, when A62 switches them on and it is not blank.
std::optional<std::string> Entered(const Machine& m, int field) {
  if (!FlagIs(m, kOwnEntriesCount, 'Y')) return std::nullopt;
  const std::string text = m.cb.EntryText15(field).Str();
  if (Text::StartsBlank(text)) return std::nullopt;
  return text;
}

// The shareholder's entered amount of line i, else its entered percentage of the corporation's line.
std::optional<Currency> Own(const Machine& m, int i) {
  if (const auto amount = Entered(m, kEnteredAmounts + i)) return AmountOf(*amount);
  if (const auto percent = Entered(m, kEnteredPercents + i))
    return rt::RoundedProduct(rt::Val(*percent) * Slot(m, kTotals + i).ToDouble() / 100);
  return std::nullopt;
}

Currency LineShare(const Machine& m, Regime regime, int i, Currency investmentSum, double f) {
  const Currency total = Slot(m, kTotals + i);
  const bool sumLine = i == kInvestmentSum;
  const Currency plain = rt::RoundedProduct(total.ToDouble() * f);
  switch (regime) {
    case Regime::kNoRemainder:
      if (const auto own = Own(m, i)) return *own;
      return sumLine ? investmentSum : plain;
    case Regime::kRemainderShareholder:
      if (SlotIs(m, kSpecialFlags + i, 1)) {
        if (const auto own = Own(m, i)) return *own;
      }
      return sumLine ? investmentSum : Slot(m, kRemainders + i);
    case Regime::kSpecial: {
      if (const auto own = Own(m, i)) return *own;
      if (sumLine) return investmentSum;
      const Currency special = Slot(m, kSpecialSums + i);
      if (special.IsZero()) return plain;
      const Currency rest = Slot(m, kRestPercents + i);
      if (rest.IsZero()) return {};
      return rt::RoundedProduct((total - special).ToDouble() * f / (rest.ToDouble() / 100));
    }
    case Regime::kPlain:
      break;
  }
  return sumLine ? investmentSum : plain;
}

}  // namespace

double OwnershipFraction(const Machine& m) {
  return K1Shares::RoundPercent(rt::Val(m.cb.EntryText15(kOwnershipPercent).View())) / 100;
}

void AllocateLines(const Machine& m, const LineAllocation& allocation, int first, int last,
                   const std::function<void(int i, Currency share)>& put) {
  const Regime regime = RegimeOf(m, allocation);
  Currency investmentSum;
  for (int i = first; i <= last; ++i) {
    const Currency share = LineShare(m, regime, i, investmentSum, allocation.fraction);
    if (i == 3 || i == 4 || i == 5 || i == 8) investmentSum += share;  // lines 4a, 4b, 4c and 4f
    put(i, share);
  }
}

namespace {

LineAllocation OfThePage(const Machine& m) {
  return {OwnershipFraction(m), m.cb.FormInstance, false};
}

}  // namespace

void AllocatePage1(Machine& m) {
  AllocateLines(m, OfThePage(m), 0, kPage1Lines - 1, [&](int i, Currency share) {
    m.cb.FormLines(kPage1ItemLines + i) = K1Shares::AmountText(share);
  });
}

void AllocatePage2(Machine& m) {
  AllocateLines(m, OfThePage(m), kPage1Lines, kPage1Lines + 9, [&](int i, Currency share) {
    m.cb.FormLines(kPage2Elements[i - kPage1Lines]) = Text::Trim(rt::Str(share));
  });
}

std::optional<Currency> OwnLine2(const Machine& m) {
  if (const auto amount = Entered(m, kOwnLine2)) return AmountOf(*amount);
  if (const auto percent = Entered(m, kOwnLine2Percent))
    return rt::RoundedProduct(rt::Val(*percent) * Slot(m, kLine2Base).ToDouble() / 100);
  return std::nullopt;
}

Currency Line2(const Machine& m, Currency allocated) {
  if (const auto own = OwnLine2(m)) return *own;
  const Currency line2 = Slot(m, kRentalNetIncome);
  return line2.IsZero() ? allocated : line2;
}

void SetLine2(Machine& m) {
  if (!Slot(m, kRentalNetIncome).IsZero() || OwnLine2(m))
    m.cb.FormLines(kLine2Line) = K1Shares::AmountText(Line2(m, {}));
}

}  // namespace taxsuite::ShareholderShares
