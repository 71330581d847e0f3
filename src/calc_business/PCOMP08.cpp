#include "calc_business/PCOMP08.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc_business/DetailRecords.h"
#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/INPUT8.h"
#include "shared/TextHelpers.h"

namespace taxsuite::PCOMP08 {

namespace {

using DetailRecords::StartsBlank;
using rt::Currency;

constexpr int16_t kPartnerFile = 2;

// The first item group: the Schedule K items of the K-1 lines.
constexpr int kItems = 49;
constexpr int kTotals = 400;            // total of item i in 400 + i
constexpr int kDesignatedShares = 460;  // the designated partner's share in 460 + i
constexpr int kSpecialSums = 800;
constexpr int kDesignatedSpecial = 850;
constexpr int kProfitBases = 900;
constexpr int kLossBases = 950;
constexpr int kMoneyItem = 45;  // distributions: no special-allocation fields
constexpr int kPropertyItem = 46;

// Where a total comes from: an AmountsArray slot, a field of class C or D, or nothing.
struct Source {
  char kind;  // 'S' slot, 'C' or 'D' field, '0' none
  int number;
};

constexpr Source kFirstGroup[kItems] = {
    {'S', 43},  {'S', 19},  {'S', 20},  {'D', 34},  {'D', 35},  {'D', 36}, {'S', 21}, {'S', 22}, {'D', 39},
    {'S', 23},  {'S', 24},  {'S', 44},  {'D', 43},  {'S', 25},  {'D', 45}, {'S', 26}, {'D', 48}, {'S', 27},
    {'S', 28},  {'S', 638}, {'S', 639}, {'S', 640}, {'S', 641}, {'D', 56}, {'D', 57}, {'D', 58}, {'S', 45},
    {'S', 29},  {'D', 61},  {'D', 62},  {'S', 391}, {'D', 64},  {'D', 65}, {'D', 66}, {'D', 67}, {'D', 68},
    {'D', 71},  {'D', 72},  {'D', 77},  {'D', 78},  {'D', 79},  {'D', 80}, {'D', 81}, {'D', 82}, {'D', 83},
    {'D', 158}, {'D', 159}, {'0', 0},   {'0', 0}};

// The second and third groups: totals, then the designated partner's shares right behind them.
struct Group {
  int totals;
  int designated;
  std::array<Source, 20> sources;
  int size;
};
constexpr Group kSecondGroup = {550,
                                559,
                                {{{'D', 209},
                                  {'D', 211},
                                  {'D', 212},
                                  {'D', 213},
                                  {'D', 215},
                                  {'D', 216},
                                  {'D', 217},
                                  {'D', 218},
                                  {'D', 219}}},
                                9};
constexpr Group kThirdGroup = {
    570,
    590,
    {{{'C', 78},  {'C', 82},  {'C', 86},  {'C', 90},  {'S', 141}, {'S', 147}, {'S', 153},
      {'S', 159}, {'S', 142}, {'S', 148}, {'S', 154}, {'S', 160}, {'S', 145}, {'S', 151},
      {'S', 157}, {'S', 163}, {'S', 164}, {'S', 165}, {'S', 166}, {'S', 167}}},
    20};

// The capital-account columns: beginning capital, share of the M-2 income lines, distributions of money
// and of property, each with the partner's own field and the sum of those in 759 + k.
constexpr int kOwnColumnFields[4] = {365, 366, 367, 278};
constexpr int kOwnColumnSums = 759;
constexpr int kDesignatedOwnColumns = 1110;

// Return fields.
constexpr int kAllOwnFlag = 92;              // A: the designated partner takes its own percentage shares
constexpr int kOwnBeginningCapital = 87;     // A
constexpr int kOwnDistributions = 88;        // A
constexpr int kPartnersToReport = 4;         // C
constexpr int kDesignatedPartner = 28;       // C
constexpr int kFormLine15 = 142;             // D: shared with per-partner amounts in D352
constexpr int kCapitalAtBeginning = 156;     // D
constexpr int kOtherIncreases = 157;         // D
constexpr int kOtherDecreases = 160;         // D
constexpr int kMoneyDistributions = 158;     // D
constexpr int kPropertyDistributions = 159;  // D
constexpr int kForm8825First = 440;          // D440 and D441
constexpr int kAnalysisOverrides = 85;       // D85 ... D96 over slots 31 ... 42
constexpr int kAnalysis = 31;                // general partners 31 + type, limited 37 + type

// Partner fields.
constexpr int kGeneralOrLimited = 63;  // A
constexpr int kPartnerType = 64;       // A
constexpr int kHasSpecial = 68;        // A
constexpr int kHasOwnCapital = 89;     // A
constexpr int kNamesToReturn = 90;     // A
constexpr int kOwnFormLine15 = 352;
constexpr int kCapitalPct = 361;
constexpr int kEndingPctEntered = 362;
constexpr int kCapitalPctOverride = 363;
constexpr int kContributed = 364;
constexpr int kEndingPct = 276;
constexpr int kEndingCapital = 277;

bool HasSpecialFields(int item) {
  return item != kMoneyItem && item != kPropertyItem;
}
int SpecialAmountField(int item) {
  return item < kMoneyItem ? 368 + item : 366 + item;  // items 47 and 48 are fields 413 and 414
}
int SpecialPercentField(int item) {
  return SpecialAmountField(item) + 100;
}

// Rounded to 4 places in double precision.
double Round4(double x) {
  return rt::Int(x * 10000.0 + 0.5) / 10000.0;
}
// A product or quotient formed in double precision, taken to currency and rounded half up to whole dollars.
Currency Rounded(double x) {
  return rt::RoundHalfUp(rt::ToCurrency(x));
}
Currency ShareOf(Currency total, double fraction) {
  return Rounded(total.ToDouble() * fraction);
}
Currency ShareBySign(Currency total, double profit, double loss) {
  if (total > Currency{}) return ShareOf(total, profit);
  if (total < Currency{}) return ShareOf(total, loss);
  return {};
}

std::string NumberText(double x) {
  return Text::Trim(rt::Str(x));
}
std::string NumberText(Currency c) {
  return Text::Trim(rt::Str(c));
}

// The partner in the field arrays, as its record was last unpacked.
struct Partner {
  int record = 0;
  bool special = false;     // A68
  bool ownCapital = false;  // A89
  double profitPct = 0;     // as entered
  double lossPct = 0;
  double capitalPct = 0;  // unrounded: D363 when not 0, else D361
  double p = 0, q = 0, c = 0;
  Currency contributed;  // g
};

// Restores CurrentDataFile however the allocation ends.
struct CurrentFileRestorer {
  Machine& m;
  int16_t saved;
  ~CurrentFileRestorer() { m.cb.CurrentDataFile = saved; }
};

class Allocation {
 public:
  explicit Allocation(Machine& m) : m_(m), a_(m.cb.AmountsArray) {}

  void Prepare();
  void Allocate(int32_t count);
  void SetDistributionTotals();

 private:
  // Field access; the partner's fields and the return's share the arrays.
  std::string_view D(int field) const { return m_.cb.EntryText15(field).View(); }
  bool Yes(int field) const { return DetailRecords::IsYes(m_, field); }
  double ValueD(int field) const { return rt::Val(D(field)); }
  Currency AmountD(int field) const { return DetailRecords::ValueD(m_, field); }
  Currency Total(const Source& s) const;
  Currency Slot(int slot) const { return a_(slot); }
  bool SlotIs(int slot, int64_t value) const { return a_(slot) == Currency::FromInt(value); }

  Partner Load(int record);
  void Write(int record);
  bool IsLast(const Partner& pt) const { return pt.record == count_; }
  bool IsDesignated(const Partner& pt) const { return pt.record == designated_; }
  bool HasSpecialEntry(const Partner& pt, int item) const;
  std::optional<Currency> SpecialAmount(const Partner& pt, int item) const;
  std::optional<Currency> OwnColumn(const Partner& pt, int column) const;

  void FlagPass();
  void SpecialAllocationPass();
  void PercentagePass();
  void CapitalPercentagePass();
  void DesignatedCapitalPercentage();
  void AllocationPass();
  void DesignatedShares();
  void EndingCapitalPass();
  void DesignatedEndingCapital();
  void DesignatedItemShares();

  Currency FormLine15Share(const Partner& pt);
  std::array<Currency, kItems> ItemShares(const Partner& pt);
  void GroupShares(const Partner& pt, const Group& g, std::array<Currency, 20>& sums);
  void AddToAnalysis(const std::array<Currency, kItems>& shares);

  // The column rules of the capital accounts.
  Currency BeginningCapital(const Partner& pt) const;
  Currency IncomeLinesShare(const Partner& pt) const;
  Currency Distribution(const Partner& pt, int j) const;
  Currency ByCapital(const Partner& pt, Currency total, int column, double base) const;
  Currency IncomeLines() const { return AmountD(kOtherIncreases) - AmountD(kOtherDecreases) + Slot(61); }
  Currency IncomeLinesBySign(const Partner& pt) const;

  Machine& m_;
  rt::DynArray<Currency>& a_;
  int32_t count_ = 0;
  int32_t designated_ = 1;

  std::array<Currency, kItems> allocated_{};  // A(i): the special amounts and the shares of the others
  std::array<double, kItems> profitBase_{};   // P(i), Q(i) as fractions
  std::array<double, kItems> lossBase_{};
  double profitBase352_ = 0, lossBase352_ = 0;  // P', Q': partners without their own D352
  double profitBase366_ = 0, lossBase366_ = 0;  // P'', Q'': partners without their own D366
  std::array<double, 3> capitalBase_{};         // F(0..2): partners without D365, D367, D278
  Currency contributions_;                      // G
  double othersCapitalPct_ = 0;

  // What the designated partner has of its own.
  std::array<bool, kItems> designatedSpecial_{};
  std::array<Currency, kItems> designatedSpecialAmount_{};
  bool designatedOwn352_ = false;

  Currency form8825Sums_[2];  // the shares of D440 and D441 of every record but the last
  std::array<Currency, 20> secondSums_{};
  std::array<Currency, 20> thirdSums_{};
};

Currency Allocation::Total(const Source& s) const {
  switch (s.kind) {
    case 'S':
      return a_(s.number);
    case 'C':
      return DetailRecords::ValueOf(m_.cb.EntryText7(s.number).View());
    case 'D':
      return AmountD(s.number);
    default:
      return {};
  }
}

Partner Allocation::Load(int record) {
  INPUT8::ReadRecord(m_, record);
  INPUT8::UnpackRecord(m_);
  Partner pt;
  pt.record = record;
  pt.special = Yes(kHasSpecial);
  pt.ownCapital = Yes(kHasOwnCapital);
  pt.profitPct = ValueD(StartsBlank(D(357)) ? 356 : 357);
  pt.lossPct = ValueD(StartsBlank(D(360)) ? 359 : 360);
  pt.capitalPct = ValueD(kCapitalPctOverride) != 0 ? ValueD(kCapitalPctOverride) : ValueD(kCapitalPct);
  pt.p = Round4(pt.profitPct) / 100;
  pt.q = Round4(pt.lossPct) / 100;
  pt.c = Round4(pt.capitalPct) / 100;
  if (pt.ownCapital && !StartsBlank(D(kContributed))) pt.contributed = AmountD(kContributed);
  return pt;
}

void Allocation::Write(int record) {
  INPUT8::PackRecord(m_, INPUT8::Fillers::kBlankX);
  INPUT8::WriteRecord(m_, record);
}

bool Allocation::HasSpecialEntry(const Partner& pt, int item) const {
  return pt.special && HasSpecialFields(item) &&
         (!StartsBlank(D(SpecialAmountField(item))) || !StartsBlank(D(SpecialPercentField(item))));
}

std::optional<Currency> Allocation::SpecialAmount(const Partner& pt, int item) const {
  if (!HasSpecialEntry(pt, item)) return std::nullopt;
  if (!StartsBlank(D(SpecialAmountField(item)))) return AmountD(SpecialAmountField(item));
  return Rounded(ValueD(SpecialPercentField(item)) * a_(kTotals + item).ToDouble() / 100);
}

std::optional<Currency> Allocation::OwnColumn(const Partner& pt, int column) const {
  const int field = kOwnColumnFields[column];
  if (!pt.ownCapital || StartsBlank(D(field))) return std::nullopt;
  return AmountD(field);
}

// Every slot the allocation owns is cleared, so a return without partners keeps nothing of an earlier run.
void Allocation::Prepare() {
  auto& cb = m_.cb;
  for (int field = 4; field <= 6; ++field) cb.EntryText73(field) = "";
  cb.EntryText15(29) = "";
  auto clear = [&](int first, int last) { DetailRecords::ClearSlots(m_, first, last); };
  clear(31, 42);
  clear(367, 387);
  clear(460, 508);
  clear(511, 521);
  clear(537, 540);
  clear(550, 567);
  clear(570, 609);
  clear(643, 644);
  clear(700, 1113);
  a_(362) = Currency{};
  a_(537) = AmountD(kForm8825First);
  a_(538) = AmountD(kForm8825First + 1);
  for (int i = 0; i < kItems; ++i) a_(kTotals + i) = Total(kFirstGroup[i]);
  for (const Group* g : {&kSecondGroup, &kThirdGroup}) {
    for (int i = 0; i < g->size; ++i) a_(g->totals + i) = Total(g->sources[i]);
  }
}

void Allocation::Allocate(int32_t count) {
  count_ = count;
  a_(1101) = Currency::FromInt(count);

  // The designated partner: a number outside 1 to the count is partner 1.
  const double entered = rt::Val(m_.cb.EntryText7(kDesignatedPartner).View());
  const int32_t number = std::fabs(entered) < 1e9 ? rt::ToInt32(entered) : 0;
  designated_ = number >= 1 && number <= count ? number : 1;
  a_(752) = Currency::FromInt(designated_);
  if (Yes(kAllOwnFlag)) a_(750) = Currency::FromInt(1);
  if (count == 0) return;  // no partner: nothing to allocate, and no record to write

  FlagPass();
  if (SlotIs(754, 1) || SlotIs(755, 1) || SlotIs(763, 1)) SpecialAllocationPass();
  PercentagePass();
  CapitalPercentagePass();
  DesignatedCapitalPercentage();
  AllocationPass();
  DesignatedShares();
  EndingCapitalPass();
  DesignatedEndingCapital();
  DesignatedItemShares();
}

void Allocation::FlagPass() {
  for (int r = 1; r <= count_; ++r) {
    Load(r);
    if (Yes(kHasSpecial)) a_(754) = Currency::FromInt(1);
    if (Yes(kHasOwnCapital)) a_(755) = Currency::FromInt(1);
    if (!StartsBlank(D(kOwnFormLine15))) a_(763) = Currency::FromInt(1);
  }
}

void Allocation::SpecialAllocationPass() {
  std::array<double, kItems> profitSum{}, lossSum{};
  for (int r = 1; r <= count_; ++r) {
    const Partner pt = Load(r);
    for (int i = 0; i < kItems; ++i) {
      if (!HasSpecialFields(i)) continue;
      if (const std::optional<Currency> amount = SpecialAmount(pt, i)) {
        a_(kSpecialSums + i) += *amount;
        allocated_[i] += *amount;
        if (IsDesignated(pt)) {
          a_(kDesignatedSpecial + i) = Currency::FromInt(1);
          designatedSpecial_[i] = true;
          designatedSpecialAmount_[i] = *amount;
        }
      } else {
        profitSum[i] += pt.profitPct;
        lossSum[i] += pt.lossPct;
      }
    }
    if (!StartsBlank(D(kOwnFormLine15))) {
      a_(758) += AmountD(kOwnFormLine15);
      if (IsDesignated(pt)) designatedOwn352_ = true;
    }
    for (int k = 0; k < 4; ++k) {
      if (const std::optional<Currency> own = OwnColumn(pt, k)) {
        a_(kOwnColumnSums + k) += *own;
        if (IsDesignated(pt)) a_(kDesignatedOwnColumns + k) = Currency::FromInt(1);
      }
    }
  }
  for (int i = 0; i < kItems; ++i) {
    if (!HasSpecialFields(i)) continue;
    a_(kProfitBases + i) = rt::ToCurrency(Round4(profitSum[i]));
    a_(kLossBases + i) = rt::ToCurrency(Round4(lossSum[i]));
    profitBase_[i] = Round4(profitSum[i]) / 100;
    lossBase_[i] = Round4(lossSum[i]) / 100;
  }
}

void Allocation::PercentagePass() {
  double profit352 = 0, loss352 = 0, profit366 = 0, loss366 = 0;
  for (int r = 1; r <= count_; ++r) {
    const Partner pt = Load(r);
    if (pt.contributed > Currency{}) contributions_ += pt.contributed;
    if (StartsBlank(D(kOwnFormLine15))) {
      profit352 += pt.profitPct;
      loss352 += pt.lossPct;
    }
    if (StartsBlank(D(kOwnColumnFields[1]))) {
      profit366 += pt.profitPct;
      loss366 += pt.lossPct;
    }
  }
  a_(756) = rt::ToCurrency(Round4(profit352));
  a_(757) = rt::ToCurrency(Round4(loss352));
  a_(764) = rt::ToCurrency(Round4(profit366));
  profitBase352_ = Round4(profit352) / 100;
  lossBase352_ = Round4(loss352) / 100;
  profitBase366_ = Round4(profit366) / 100;
  lossBase366_ = Round4(loss366) / 100;
}

void Allocation::CapitalPercentagePass() {
  bool namesCopied = false;
  for (int r = 1; r <= count_; ++r) {
    Partner pt = Load(r);
    if (!IsDesignated(pt)) {
      double pct = ValueD(kCapitalPct);
      if (StartsBlank(D(kCapitalPct)) && pt.contributed > Currency{}) {
        pct = Round4(rt::Divide(pt.contributed, contributions_) * 100);
        m_.cb.EntryText15(kCapitalPct) = NumberText(pct);
        Write(r);
        pt = Load(r);  // its capital percentage as written
      }
      othersCapitalPct_ += pct;
      for (int k = 0; k < 3; ++k) {
        if (StartsBlank(D(kOwnColumnFields[k == 0 ? 0 : k + 1]))) capitalBase_[k] += pt.capitalPct;
      }
    }
    if (!namesCopied && Yes(kNamesToReturn)) {
      namesCopied = true;
      auto& cb = m_.cb;
      cb.EntryText73(4) = cb.EntryText73(32);
      cb.EntryText73(5) = cb.EntryText73(33);
      cb.EntryText73(6) = cb.EntryText73(34);
      cb.EntryText15(29) = cb.EntryText15(351);
    }
  }
}

void Allocation::DesignatedCapitalPercentage() {
  Partner pt = Load(designated_);
  if (StartsBlank(D(kCapitalPct)) && pt.contributed > Currency{}) {
    m_.cb.EntryText15(kCapitalPct) = NumberText(100 - othersCapitalPct_);
    Write(designated_);
    pt = Load(designated_);
  }
  for (int k = 0; k < 3; ++k) {
    if (StartsBlank(D(kOwnColumnFields[k == 0 ? 0 : k + 1]))) capitalBase_[k] += pt.capitalPct;
  }
  for (int k = 0; k < 3; ++k) {
    a_(765 + k) = rt::ToCurrency(Round4(capitalBase_[k]));
    capitalBase_[k] = Round4(capitalBase_[k]) / 100;
  }
}

void Allocation::AllocationPass() {
  double profitSum = 0, lossSum = 0;
  for (int r = 1; r <= count_; ++r) {
    const Partner pt = Load(r);
    // The profit and loss fractions are summed in double precision; the capital fractions are summed as
    // they stand in slot 1107, to four places, so a 33.3333 / 33.3333 / 33.3334 split sums to 0.9999.
    profitSum += pt.p;
    lossSum += pt.q;
    a_(1104) = rt::ToCurrency(profitSum);
    a_(1105) = rt::ToCurrency(lossSum);
    a_(1106) = rt::ToCurrency(profitSum + lossSum);
    a_(1107) = rt::ToCurrency(pt.c);
    a_(1102) += a_(1107);
    a_(1103) = Currency::FromInt(SlotIs(1102, 1) ? 1 : 0);
    if (!IsLast(pt)) {
      form8825Sums_[0] += ShareOf(a_(537), pt.p);
      form8825Sums_[1] += ShareOf(a_(538), pt.p);
    }
    if (IsDesignated(pt)) continue;

    a_(367) += FormLine15Share(pt);
    AddToAnalysis(ItemShares(pt));
    GroupShares(pt, kSecondGroup, secondSums_);
    GroupShares(pt, kThirdGroup, thirdSums_);

    a_(380) = BeginningCapital(pt);
    a_(514) += a_(380);
    a_(512) += a_(380);
    a_(381) = IncomeLinesShare(pt);
    a_(376) += a_(381);
    a_(374) += a_(381);
    a_(780) = Distribution(pt, 0);
    a_(781) = Distribution(pt, 1);
    a_(382) = a_(780) + a_(781);
    a_(782) += a_(780);
    a_(783) += a_(781);
    a_(517) += a_(382);
    a_(383) = a_(380) - a_(382) + a_(381) + pt.contributed;
    if (a_(383) > Currency{}) a_(384) += a_(383);
  }
}

Currency Allocation::FormLine15Share(const Partner& pt) {
  const Currency total = AmountD(kFormLine15);
  if (!SlotIs(763, 1)) return ShareBySign(total, pt.p, pt.q);
  const bool own = !StartsBlank(D(kOwnFormLine15));
  const Currency owned = a_(758);
  if (owned.IsZero()) return own ? AmountD(kOwnFormLine15) : ShareBySign(total, pt.p, pt.q);
  if (own) {
    a_(369) = Currency::FromInt(1);
    return AmountD(kOwnFormLine15);
  }
  if (total > Currency{} && profitBase352_ != 0)
    return Rounded((total - owned).ToDouble() * pt.p / profitBase352_);
  if (total < Currency{} && lossBase352_ != 0)
    return Rounded((total - owned).ToDouble() * pt.q / lossBase352_);
  return {};
}

// A partner's shares of the first group. A partner with a special entry on an item (an amount, or a
// percentage even when its share rounds to 0) holds that amount as its share, already counted in A(i); the
// others divide what the special allocations leave.
std::array<Currency, kItems> Allocation::ItemShares(const Partner& pt) {
  std::array<Currency, kItems> shares{};
  const bool anySpecial = SlotIs(754, 1);
  for (int i = 0; i < kItems; ++i) {
    if (!HasSpecialFields(i)) continue;
    const Currency total = a_(kTotals + i);
    if (anySpecial && HasSpecialEntry(pt, i)) {
      shares[i] = *SpecialAmount(pt, i);
      continue;
    }
    Currency share;
    const Currency special = anySpecial ? a_(kSpecialSums + i) : Currency{};
    if (special.IsZero()) {
      share = ShareBySign(total, pt.p, pt.q);
    } else if (total > Currency{} && profitBase_[i] != 0) {
      share = Rounded((total - special).ToDouble() / profitBase_[i] * pt.p);
    } else if (total < Currency{} && lossBase_[i] != 0) {
      share = Rounded((total - special).ToDouble() / lossBase_[i] * pt.q);
    }
    shares[i] = share;
    allocated_[i] += share;
  }
  return shares;
}

void Allocation::GroupShares(const Partner& pt, const Group& g, std::array<Currency, 20>& sums) {
  for (int i = 0; i < g.size; ++i) {
    const Currency total = a_(g.totals + i);
    sums[static_cast<std::size_t>(i)] += ShareOf(total, total > Currency{} ? pt.p : pt.q);
  }
}

// The partner in the field arrays: its net income by its type (A64) and general or limited (A63).
void Allocation::AddToAnalysis(const std::array<Currency, kItems>& shares) {
  Currency net;
  for (int i = 0; i <= 11; ++i) net += shares[i];
  for (int i = 12; i <= 16; ++i) net -= shares[i];
  net -= shares[38];
  net -= shares[41];

  const char type = m_.cb.ReturnFlags(kPartnerType).View().front();
  int column = -1;
  switch (type) {
    case 'C':
    case ' ':
    case '\0':
      column = 0;
      break;
    case 'A':
      column = 1;
      break;
    case 'I':
      column = 2;
      break;
    case 'P':
      column = 3;
      break;
    case 'E':
      column = 4;
      break;
    case 'N':
    case 'O':
      column = 5;
      break;
    default:
      return;
  }
  const double kind = rt::Val(m_.cb.ReturnFlags(kGeneralOrLimited).View());
  if (kind == 1) {
    a_(kAnalysis + column) += net;
  } else if (kind == 0 || kind == 2 || kind == 3) {
    a_(kAnalysis + 6 + column) += net;
  }
}

Currency Allocation::ByCapital(const Partner& pt, Currency total, int column, double base) const {
  if (!SlotIs(755, 1)) return ShareOf(total, pt.c);
  if (const std::optional<Currency> own = OwnColumn(pt, column)) return *own;
  const Currency owned = a_(kOwnColumnSums + column);
  if (owned.IsZero()) return ShareOf(total, pt.c);
  return base != 0 ? Rounded((total - owned).ToDouble() / base * pt.c) : Currency{};
}

Currency Allocation::BeginningCapital(const Partner& pt) const {
  if (Yes(kOwnBeginningCapital) || StartsBlank(D(kCapitalAtBeginning))) return AmountD(kOwnColumnFields[0]);
  return ByCapital(pt, AmountD(kCapitalAtBeginning), 0, capitalBase_[0]);
}

Currency Allocation::Distribution(const Partner& pt, int j) const {
  const Currency total = AmountD(j == 0 ? kMoneyDistributions : kPropertyDistributions);
  if (Yes(kOwnDistributions) || total.IsZero()) return AmountD(kOwnColumnFields[2 + j]);
  return ByCapital(pt, total, 2 + j, capitalBase_[1 + j]);
}

Currency Allocation::IncomeLinesBySign(const Partner& pt) const {
  const Currency netIncome = a_(61);
  if (netIncome > Currency{}) return ShareOf(IncomeLines(), pt.p);
  if (netIncome < Currency{}) return ShareOf(IncomeLines(), pt.q);
  return {};
}

Currency Allocation::IncomeLinesShare(const Partner& pt) const {
  if (!SlotIs(755, 1)) return IncomeLinesBySign(pt);
  if (const std::optional<Currency> own = OwnColumn(pt, 1)) return *own;
  const Currency owned = a_(kOwnColumnSums + 1);
  if (owned.IsZero()) return IncomeLinesBySign(pt);
  const Currency netIncome = a_(61);
  const double rest = (IncomeLines() - owned).ToDouble();
  if (netIncome > Currency{} && profitBase366_ != 0) return Rounded(rest * pt.p / profitBase366_);
  if (netIncome < Currency{} && lossBase366_ != 0) return Rounded(rest * pt.q / lossBase366_);
  return {};
}

void Allocation::DesignatedShares() {
  const Partner pt = Load(designated_);
  const bool allOwn = SlotIs(750, 1);
  const bool profitAndLossComplete = SlotIs(1106, 2);
  const bool capitalComplete = !a_(1103).IsZero();

  const Currency line15 = AmountD(kFormLine15);
  if (designatedOwn352_) {
    a_(368) = AmountD(kOwnFormLine15);
  } else if (profitAndLossComplete && !allOwn) {
    a_(368) = line15 - a_(367);
  } else {
    a_(368) = ShareBySign(line15, pt.p, pt.q);
  }

  const Currency beginning = AmountD(kCapitalAtBeginning);
  const std::optional<Currency> own0 = OwnColumn(pt, 0);
  Currency share;
  if (allOwn) {
    share = own0 ? *own0 : ShareOf(beginning, pt.c);
  } else if (Yes(kOwnBeginningCapital) || StartsBlank(D(kCapitalAtBeginning))) {
    share = AmountD(kOwnColumnFields[0]);
  } else if (capitalComplete) {
    share = own0 ? *own0 : beginning - a_(514);
  } else {
    share = BeginningCapital(pt);
  }
  a_(380) = share;
  a_(515) = share;
  a_(512) += share;

  const std::optional<Currency> own1 = OwnColumn(pt, 1);
  if (allOwn) {
    share = own1 ? *own1 : IncomeLinesBySign(pt);
  } else if (profitAndLossComplete) {
    share = own1 ? *own1 : IncomeLines() - a_(376);
  } else {
    share = IncomeLinesShare(pt);
  }
  a_(381) = share;
  a_(377) = share;
  a_(374) += share;

  for (int j = 0; j < 2; ++j) {
    const Currency total = AmountD(j == 0 ? kMoneyDistributions : kPropertyDistributions);
    const std::optional<Currency> own = OwnColumn(pt, 2 + j);
    const Currency remainder = own ? *own : total - a_(782 + j);
    if (allOwn) {
      share = own ? *own : ShareOf(total, pt.c);
    } else if (Yes(kOwnDistributions) || total.IsZero()) {
      share = AmountD(kOwnColumnFields[2 + j]);
    } else if (capitalComplete) {
      share = remainder;
    } else {
      share = Distribution(pt, j);
    }
    a_(790 + j) = share;
  }
  a_(520) = a_(790) + a_(791);
  a_(382) = a_(520);
  a_(517) += a_(520);
  a_(383) = a_(380) - a_(382) + a_(381) + pt.contributed;
  if (a_(383) > Currency{}) a_(384) += a_(383);
}

void Allocation::EndingCapitalPass() {
  for (int r = 1; r <= count_; ++r) {
    if (r == designated_) continue;
    const Partner pt = Load(r);
    a_(516) = BeginningCapital(pt);
    a_(378) = IncomeLinesShare(pt);
    a_(1108) = Distribution(pt, 0);
    a_(1109) = Distribution(pt, 1);
    a_(521) = a_(1108) + a_(1109);
    a_(379) = a_(516) - a_(521) + a_(378) + pt.contributed;
    double pct = 0;
    if (!StartsBlank(D(kEndingPctEntered))) {
      pct = ValueD(kEndingPctEntered);
    } else if (a_(379) > Currency{} && !a_(384).IsZero()) {
      pct = Round4(rt::Divide(a_(379), a_(384)) * 100);
    }
    a_(385) = rt::ToCurrency(pct);
    a_(386) += a_(385);
    m_.cb.EntryText15(kEndingPct) = NumberText(pct);
    m_.cb.EntryText15(kEndingCapital) = NumberText(a_(379));
    Write(r);
  }
}

void Allocation::DesignatedEndingCapital() {
  const Partner pt = Load(designated_);
  const double pct = StartsBlank(D(kEndingPctEntered)) ? (Currency::FromInt(100) - a_(386)).ToDouble()
                                                       : ValueD(kEndingPctEntered);
  a_(385) = rt::ToCurrency(pct);
  m_.cb.EntryText15(kEndingPct) = NumberText(pct);
  a_(379) = a_(515) - a_(520) + a_(377) + pt.contributed;
  m_.cb.EntryText15(kEndingCapital) = NumberText(a_(379));
  Write(designated_);
}

// The designated partner (in the field arrays) takes what the others leave of every item it has not got
// special, whatever its sign and whatever the total's, so that the shares add up to the total.
void Allocation::DesignatedItemShares() {
  std::array<Currency, kItems> shares{};
  for (int i = 0; i < kItems; ++i) {
    if (designatedSpecial_[i]) {  // 460 + i stays 0; its own amount is its net income's
      shares[i] = designatedSpecialAmount_[i];
      continue;
    }
    a_(kDesignatedShares + i) = a_(kTotals + i) - allocated_[i];
    shares[i] = a_(kDesignatedShares + i);
  }
  a_(539) = a_(537) - form8825Sums_[0];
  a_(540) = a_(538) - form8825Sums_[1];
  AddToAnalysis(shares);
  for (int k = 0; k < 12; ++k) {
    if (!StartsBlank(D(kAnalysisOverrides + k))) a_(kAnalysis + k) = AmountD(kAnalysisOverrides + k);
  }
  for (const auto& [g, sums] :
       {std::pair{&kSecondGroup, &secondSums_}, std::pair{&kThirdGroup, &thirdSums_}}) {
    for (int i = 0; i < g->size; ++i) {
      a_(g->designated + i) = a_(g->totals + i) - (*sums)[static_cast<std::size_t>(i)];
    }
  }
}

void Allocation::SetDistributionTotals() {
  if (Yes(kOwnDistributions) || StartsBlank(D(kMoneyDistributions))) {
    a_(643) = a_(782) + a_(790);
  } else {
    a_(643) = AmountD(kMoneyDistributions);
  }
  if (Yes(kOwnDistributions) || StartsBlank(D(kPropertyDistributions))) {
    a_(644) = a_(783) + a_(791);
  } else {
    a_(644) = AmountD(kPropertyDistributions);
  }
  const auto& partners = m_.cb.EntryText7(kPartnersToReport);
  a_(362) = StartsBlank(partners.View()) ? a_(1101) : DetailRecords::ValueOf(partners.View());
}

}  // namespace

void AllocateScheduleK1(Machine& m) {
  Allocation allocation(m);
  allocation.Prepare();
  if (!DetailRecords::DataFileExists(m, kPartnerFile)) return;  // the totals stand, every share and flag is 0

  CurrentFileRestorer restorer{m, m.cb.CurrentDataFile};
  m.cb.CurrentDataFile = kPartnerFile;
  INPUT8::ReadLayout(m);
  INPUT8::OpenDataFile(m);
  allocation.Allocate(INPUT8::RecordCount(m));
  allocation.SetDistributionTotals();
  INPUT8::CloseDataFile(m, kPartnerFile);
}

}  // namespace taxsuite::PCOMP08
