#include "calc_business/PCOMP08.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/Currency.h"
#include "runtime/NumberText.h"
#include "shared/DataFileWalk.h"
#include "shared/EntryFields.h"
#include "shared/INPUT8.h"
#include "shared/TextHelpers.h"

namespace taxsuite::PCOMP08 {

namespace {

using rt::Currency;
using Text::StartsBlank;

constexpr int16_t kPartnerFile = 2;

// The first item group: the Schedule K items of the K-1 lines.
constexpr int kItems = 49;
constexpr int kTotals = 400;            // total of item i in 400 + i
constexpr int kDesignatedShares = 460;  // the designated partner's share in 460 + i
// Sum over the partners of the special amounts of item i, in 800 + i. A sum of 0 makes ItemShares
// divide the whole total by the plain percentages.
constexpr int kSpecialSums = 800;
// Slot 850 + i is 1 when the designated partner has a special entry on item i.
constexpr int kDesignatedSpecial = 850;
// For item i, the profit percentages of the partners without a special entry on it, summed in
// percent (50, not 0.5); the loss percentages stand likewise from 950. The members profitBase_ and
// lossBase_ hold the same sums as fractions.
constexpr int kProfitBases = 900;
constexpr int kLossBases = 950;
constexpr int kMoneyItem = 45;  // distributions: no special-allocation fields
constexpr int kPropertyItem = 46;
// A partner's net income: items 0 to 11, less items 12 to 16 and the two further deduction items.
constexpr int kLastIncomeItem = 11, kFirstDeductionItem = 12, kLastDeductionItem = 16;
// Items 38 and 41 are D77 and D80. With items 0 to 16 they make up the same sum as the analysis
// total that Schedule K keeps in slot 30.
constexpr int kFurtherDeductionItems[] = {38, 41};

// Where a total comes from: an AmountsArray slot, a field of class C or D, or nothing.
struct Source {
  char kind;  // 'S' slot, 'C' or 'D' field, '0' none
  int number;
};
constexpr Source FromSlot(int slot) {
  return {.kind = 'S', .number = slot};
}
constexpr Source FromC(int field) {
  return {.kind = 'C', .number = field};
}
constexpr Source FromD(int field) {
  return {.kind = 'D', .number = field};
}
constexpr Source kNoSource = {.kind = '0', .number = 0};

// The position in this table is the item number used everywhere else: it selects the total at 400
// + i, the share at 460 + i and the special-entry fields. Inserting a source in the middle would
// shift all of them.
constexpr Source kFirstGroup[kItems] = {
    FromSlot(43),  FromSlot(19),  FromSlot(20),  FromD(34),    FromD(35),    FromD(36),     FromSlot(21),
    FromSlot(22),  FromD(39),     FromSlot(23),  FromSlot(24), FromSlot(44), FromD(43),     FromSlot(25),
    FromD(45),     FromSlot(26),  FromD(48),     FromSlot(27), FromSlot(28), FromSlot(638), FromSlot(639),
    FromSlot(640), FromSlot(641), FromD(56),     FromD(57),    FromD(58),    FromSlot(45),  FromSlot(29),
    FromD(61),     FromD(62),     FromSlot(391), FromD(64),    FromD(65),    FromD(66),     FromD(67),
    FromD(68),     FromD(71),     FromD(72),     FromD(77),    FromD(78),    FromD(79),     FromD(80),
    FromD(81),     FromD(82),     FromD(83),     FromD(158),   FromD(159),   kNoSource,     kNoSource};

// The second and third groups: totals, then the designated partner's shares right behind them.
struct Group {
  int totals;
  int designated;
  std::array<Source, 20> sources;
  // Entries of `sources` in use. The second group fills 9 of its 20 places, and the loops stop at
  // this size, so the rest are not read.
  int size;
};
constexpr Group kSecondGroup = {.totals = 550,
                                .designated = 559,
                                .sources = {FromD(209), FromD(211), FromD(212), FromD(213), FromD(215),
                                            FromD(216), FromD(217), FromD(218), FromD(219)},
                                .size = 9};
constexpr Group kThirdGroup = {
    .totals = 570,
    .designated = 590,
    .sources = {FromC(78),     FromC(82),     FromC(86),     FromC(90),     FromSlot(141),
                FromSlot(147), FromSlot(153), FromSlot(159), FromSlot(142), FromSlot(148),
                FromSlot(154), FromSlot(160), FromSlot(145), FromSlot(151), FromSlot(157),
                FromSlot(163), FromSlot(164), FromSlot(165), FromSlot(166), FromSlot(167)},
    .size = 20};

// The capital-account columns: beginning capital, share of the M-2 income lines, distributions of money
// and of property, each with the partner's own field and the sum of those in 759 + k.
constexpr int kOwnColumnFields[4] = {365, 366, 367, 278};
constexpr int kOwnColumnSums = 759;
// Slots 1110 to 1113 are 1 where the designated partner has its own amount in column k.
constexpr int kDesignatedOwnColumns = 1110;

// Slots the allocation reads.
constexpr int kNetIncomePerBooks = 61;  // Schedule M-1

// Slots it writes: the analysis of net income by partner type, general partners then limited partners.
constexpr int kGeneralAnalysis = 31, kLimitedAnalysis = 37, kAnalysisSlots = 12;
constexpr int kNumberOfPartners = 362;
// The D142 item: the other partners' shares, the designated partner's, and "a partner took its own D352".
constexpr int kOthersLine15Shares = 367, kDesignatedLine15Share = 368, kOwnLine15Taken = 369;
// Shares of the M-2 income lines: all partners, the others, the designated partner.
constexpr int kAllIncomeLines = 374, kOthersIncomeLines = 376, kDesignatedIncomeLines = 377;
// The capital accounts of the partner record being written in the ending capital pass.
constexpr int kWrittenIncomeLines = 378, kWrittenEndingCapital = 379, kWrittenBeginning = 516,
              kWrittenDistributions = 521, kWrittenMoney = 1108;  // property in 1109
// The capital accounts of the current partner.
constexpr int kBeginningCapital = 380, kIncomeLinesShare = 381, kDistributions = 382, kEndingCapital = 383,
              kCurrentMoney = 780;  // property in 781
constexpr int kPositiveEndingCapitals = 384;
constexpr int kEndingPercentage = 385, kOthersEndingPercentages = 386;
constexpr int kAllBeginning = 512, kOthersBeginning = 514, kDesignatedBeginning = 515;
constexpr int kAllDistributions = 517, kDesignatedDistributions = 520;
constexpr int kOthersMoney = 782, kDesignatedMoney = 790;  // property in 783 and 791
constexpr int kForm8825Totals = 537;                       // D440 and D441 in 537 and 538
constexpr int kForm8825LastShares = 539;                   // the last record's remainders in 539 and 540
constexpr int kMoneyTotal = 643, kPropertyTotal = 644;
// Flags and sums the K-1 stages read.
constexpr int kAllOwn = 750, kDesignatedNumber = 752;
constexpr int kAnySpecial = 754, kAnyOwnCapital = 755, kAnyOwnLine15 = 763;
constexpr int kProfitPctsWithoutOwnLine15 = 756, kLossPctsWithoutOwnLine15 = 757, kOwnLine15Total = 758;
constexpr int kProfitPctsWithoutOwnIncomeLines = 764;
constexpr int kCapitalPctsWithoutOwnColumn = 765;  // columns D365, D367, D278 in 765 to 767
constexpr int kRecordCount = 1101;
// The running sum of the capital fractions and, beside it, 1 while that sum is exactly 1.
// DesignatedShares reads the second to decide whether the designated partner may take a remainder.
constexpr int kCapitalFractions = 1102, kCapitalComplete = 1103;
constexpr int kProfitFractions = 1104, kLossFractions = 1105, kBothFractions = 1106;
constexpr int kCapitalFraction = 1107;

// Every slot range the allocation owns.
constexpr std::pair<int, int> kOwnedSlots[] = {{31, 42},   {367, 387}, {460, 508}, {511, 521}, {537, 540},
                                               {550, 567}, {570, 609}, {643, 644}, {700, 1113}};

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
constexpr int kReturnNameLines = 4;          // H4 ... H6
constexpr int kReturnIdNumber = 29;          // D

// Partner fields.
constexpr int kGeneralOrLimited = 63;  // A
constexpr int kPartnerType = 64;       // A
constexpr int kHasSpecial = 68;        // A
constexpr int kHasOwnCapital = 89;     // A
constexpr int kNamesToReturn = 90;     // A
constexpr int kNameLines = 32;         // H32 ... H34
constexpr int kIdNumber = 351;
constexpr int kOwnFormLine15 = 352;
constexpr int kProfitPct = 357, kProfitPctWhenBlank = 356;
constexpr int kLossPct = 360, kLossPctWhenBlank = 359;
constexpr int kCapitalPct = 361;
constexpr int kEndingPctEntered = 362;
constexpr int kCapitalPctOverride = 363;
constexpr int kContributed = 364;
constexpr int kFirstSpecialAmount = 368;  // items 47 and 48 are fields 413 and 414
constexpr int kSpecialPercentOffset = 100;
constexpr int kEndingPctText = 276;
constexpr int kEndingCapitalText = 277;

// Items 45 and 46 have to be kept away from SpecialAmountField: for item 45 it would give 366 + 45
// = 411, which is the field of item 43 (368 + 43).
bool HasSpecialFields(int item) {
  return item != kMoneyItem && item != kPropertyItem;
}
// Items 0 to 44 lie at 368 to 412. The two distribution items have no field, so items 47 and 48
// follow directly: 366 + 47 = 413 and 366 + 48 = 414.
int SpecialAmountField(int item) {
  return item < kMoneyItem ? kFirstSpecialAmount + item : kFirstSpecialAmount - 2 + item;
}
int SpecialPercentField(int item) {
  return SpecialAmountField(item) + kSpecialPercentOffset;
}

// Rounded to 4 places in double precision.
double Round4(double x) {
  // The added 0.5 rounds to the nearest fourth place: 33.33336 becomes 333334.1, is cut to 333334
  // and gives 33.3334.
  return rt::Int(x * 10000.0 + 0.5) / 10000.0;
}
Currency ShareOf(Currency total, double fraction) {
  return rt::RoundedProduct(total, fraction);
}
// Profit and loss percentages may differ, so the sign of the total picks the fraction. A total of
// -1,000 with 0.25 and 0.4 gives -400; a total of 0 gives 0.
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
  // Profit, loss and capital percentages rounded to four places and divided by 100, so 33.33336
  // percent becomes 0.333334. Shares are multiplied by these, while the bases are summed from the
  // unrounded percentages above.
  double p = 0, q = 0, c = 0;
  Currency contributed;  // g
};

// Restores CurrentDataFile however the allocation ends.
struct CurrentFileRestorer {
  Machine& m;
  int16_t saved;
  ~CurrentFileRestorer() { m.cb.CurrentDataFile = saved; }
};

// One object serves one run: Prepare, Allocate, SetDistributionTotals, in that order. The sums
// below start at zero only on construction and are added to by the passes, so running a pass twice
// would count the partners twice.
class Allocation {
 public:
  explicit Allocation(Machine& m) : m_(m), a_(m.cb.AmountsArray) {}

  void Prepare();
  void Allocate(int32_t count);
  void SetDistributionTotals();

 private:
  // Field access; the partner's fields and the return's share the arrays.
  std::string_view FieldText(int field) const { return m_.cb.EntryText15(field).View(); }
  bool Yes(int field) const { return FlagIs(m_, field, 'Y'); }
  // Percentages are read in double precision.
  double Percentage(int field) const { return rt::Val(FieldText(field)); }
  Currency AmountD(int field) const { return FieldAmount(m_, 'D', field); }
  Currency Total(const Source& s) const;
  Currency Slot(int slot) const { return a_(slot); }
  // Compares exactly in Currency, so a slot holding 0.9999 is not 1.
  bool SlotIs(int slot, int64_t value) const { return a_(slot) == Currency::FromInt(value); }

  Partner Load(int record);
  void Write(int record);
  // The last record by number takes the remainder of the two Form 8825 totals, whether or not it
  // is the designated partner.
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

  // Not const, because it also sets slot 369 when a partner takes its own D352 against a nonzero
  // sum of such amounts.
  Currency FormLine15Share(const Partner& pt);
  std::array<Currency, kItems> ItemShares(const Partner& pt);
  void GroupShares(const Partner& pt, const Group& g, std::array<Currency, 20>& sums);
  void AddToAnalysis(const std::array<Currency, kItems>& shares);

  // The column rules of the capital accounts.
  Currency BeginningCapital(const Partner& pt) const;
  Currency IncomeLinesShare(const Partner& pt) const;
  Currency Distribution(const Partner& pt, int j) const;
  Currency ByCapital(const Partner& pt, Currency total, int column, double base) const;
  Currency IncomeLines() const {
    return AmountD(kOtherIncreases) - AmountD(kOtherDecreases) + Slot(kNetIncomePerBooks);
  }
  Currency IncomeLinesBySign(const Partner& pt) const;

  Machine& m_;
  rt::DynArray<Currency>& a_;
  int32_t count_ = 0;
  int32_t designated_ = 1;

  // Includes the designated partner's own special amounts too, but not its remainders, which are
  // worked out from this sum at the end.
  std::array<Currency, kItems> allocated_{};  // A(i): the special amounts and the shares of the others
  // Filled by SpecialAllocationPass. They stay 0 when that pass is skipped, and ItemShares divides
  // by them only after finding a nonzero special sum, which that pass alone produces.
  std::array<double, kItems> profitBase_{};   // P(i), Q(i) as fractions
  std::array<double, kItems> lossBase_{};
  // P', Q': partners without their own D352; P'', Q'': partners without their own D366.
  double profitBaseWithoutOwnLine15_ = 0, lossBaseWithoutOwnLine15_ = 0;
  double profitBaseWithoutOwnIncomeLines_ = 0, lossBaseWithoutOwnIncomeLines_ = 0;
  // Sums in percent until DesignatedCapitalPercentage has added the designated partner and turned
  // them into fractions; ByCapital needs the fractions. The income column has no place here, as it
  // is shared by profit and loss percentages.
  std::array<double, 3> capitalBase_{};  // F(0..2): partners without D365, D367, D278
  Currency contributions_;               // G
  // The other partners' D361 percentages, entered or just derived; 100 less this sum is the
  // designated partner's when its own field is blank.
  double othersCapitalPct_ = 0;

  // What the designated partner has of its own.
  std::array<bool, kItems> designatedSpecial_{};
  std::array<Currency, kItems> designatedSpecialAmount_{};
  bool designatedOwnLine15_ = false;

  Currency form8825Sums_[2];  // the shares of D440 and D441 of every record but the last
  // The other partners' shares of the second and third groups, from which the designated partner's
  // remainders are taken. Both have room for the larger group.
  std::array<Currency, 20> secondSums_{};
  std::array<Currency, 20> thirdSums_{};
};

Currency Allocation::Total(const Source& s) const {
  switch (s.kind) {
    case 'S':
      return a_(s.number);
    case 'C':
    case 'D':
      return FieldAmount(m_, s.kind, s.number);
    default:
      return {};
  }
}

// Replaces the partner fields in the shared arrays with those of this record, so a field changed
// since the last load is lost unless Write ran first. The returned values are a snapshot: after a
// percentage field is changed the record has to be loaded again.
Partner Allocation::Load(int record) {
  INPUT8::ReadRecord(m_, record);
  INPUT8::UnpackRecord(m_);
  Partner pt;
  pt.record = record;
  pt.special = Yes(kHasSpecial);
  pt.ownCapital = Yes(kHasOwnCapital);
  // Blankness decides here, so an entered 0 in D357 or D360 stands as 0. Only a blank field falls
  // back to D356 or D359.
  pt.profitPct = Percentage(StartsBlank(FieldText(kProfitPct)) ? kProfitPctWhenBlank : kProfitPct);
  pt.lossPct = Percentage(StartsBlank(FieldText(kLossPct)) ? kLossPctWhenBlank : kLossPct);
  // The value decides here, not blankness: an override of 0 in D363 leaves D361 in force.
  pt.capitalPct =
      Percentage(kCapitalPctOverride) != 0 ? Percentage(kCapitalPctOverride) : Percentage(kCapitalPct);
  pt.p = Round4(pt.profitPct) / 100;
  pt.q = Round4(pt.lossPct) / 100;
  pt.c = Round4(pt.capitalPct) / 100;
  // A contribution counts only when the partner's A89 is "Y"; otherwise it stays 0, even if D364
  // holds an amount.
  if (pt.ownCapital && !StartsBlank(FieldText(kContributed))) pt.contributed = AmountD(kContributed);
  return pt;
}

// Packs whatever the field arrays hold, so the same record must have been loaded last; with
// another one loaded, its fields would overwrite this record.
void Allocation::Write(int record) {
  INPUT8::PackRecord(m_, INPUT8::Fillers::kBlankX);
  INPUT8::WriteRecord(m_, record);
}

bool Allocation::HasSpecialEntry(const Partner& pt, int item) const {
  // An entry counts when it is not blank, so an amount of 0 is a special allocation of nothing and
  // keeps the partner out of the division of the rest.
  return pt.special && HasSpecialFields(item) &&
         (!StartsBlank(FieldText(SpecialAmountField(item))) ||
          !StartsBlank(FieldText(SpecialPercentField(item))));
}

// An entered amount wins over an entered percentage. The percentage is taken of the item's whole
// total, so 25 on a total of 8,000 gives 2,000; the totals must therefore stand in 400 + i
// already.
std::optional<Currency> Allocation::SpecialAmount(const Partner& pt, int item) const {
  if (!HasSpecialEntry(pt, item)) return std::nullopt;
  if (!StartsBlank(FieldText(SpecialAmountField(item)))) return AmountD(SpecialAmountField(item));
  return rt::RoundedProduct(Percentage(SpecialPercentField(item)) * a_(kTotals + item).ToDouble() / 100);
}

// No value means that the partner shares by percentage, while an own amount of 0 is a value and is
// kept. Column 3 is field 278, away from the other three, hence the lookup in the table.
std::optional<Currency> Allocation::OwnColumn(const Partner& pt, int column) const {
  const int field = kOwnColumnFields[column];
  if (!pt.ownCapital || StartsBlank(FieldText(field))) return std::nullopt;
  return AmountD(field);
}

// Every slot the allocation owns is cleared, so a return without partners keeps nothing of an earlier run.
void Allocation::Prepare() {
  auto& cb = m_.cb;
  // The return's name lines and identification number are filled again only when a partner has A90
  // set to "Y". Without this they would keep the partner of an earlier run.
  for (int k = 0; k < 3; ++k) cb.EntryText73(kReturnNameLines + k) = "";
  cb.EntryText15(kReturnIdNumber) = "";
  for (const auto& [first, last] : kOwnedSlots) ClearSlots(a_, first, last);
  a_(kNumberOfPartners) = Currency{};
  // These slots lie in a range just cleared, as do the totals of the second and third groups, so
  // filling them has to follow the clearing. The slots named as sources lie outside the cleared
  // ranges.
  a_(kForm8825Totals) = AmountD(kForm8825First);
  a_(kForm8825Totals + 1) = AmountD(kForm8825First + 1);
  // Slots 400 to 448 are not among the cleared ranges because each of them is assigned here, items
  // without a source getting 0.
  for (int i = 0; i < kItems; ++i) a_(kTotals + i) = Total(kFirstGroup[i]);
  for (const Group* g : {&kSecondGroup, &kThirdGroup}) {
    for (int i = 0; i < g->size; ++i) a_(g->totals + i) = Total(g->sources[i]);
  }
}

// The order of the passes matters. Percentages come before the shares that use them, the other
// partners before the designated one, and the sum of positive ending capitals is complete only
// after DesignatedShares.
void Allocation::Allocate(int32_t count) {
  count_ = count;
  a_(kRecordCount) = Currency::FromInt(count);

  // The designated partner: a number outside 1 to the count is partner 1.
  const double entered = rt::Val(m_.cb.EntryText7(kDesignatedPartner).View());
  // The bound keeps the conversion to 32 bits in range. A larger entry becomes 0 and so falls back
  // to partner 1 on the next line: with 5 partners, an entry of 3 gives 3, and 7 gives 1.
  const int32_t number = std::fabs(entered) < 1e9 ? rt::ToInt32(entered) : 0;
  designated_ = number >= 1 && number <= count ? number : 1;
  a_(kDesignatedNumber) = Currency::FromInt(designated_);
  if (Yes(kAllOwnFlag)) a_(kAllOwn) = Currency::FromInt(1);
  if (count == 0) return;  // no partner: nothing to allocate, and no record to write

  FlagPass();
  // Skipping this pass leaves the special sums and bases at 0. The share functions test the same
  // three flags before they rely on them.
  if (SlotIs(kAnySpecial, 1) || SlotIs(kAnyOwnCapital, 1) || SlotIs(kAnyOwnLine15, 1))
    SpecialAllocationPass();
  // Must run before the capital percentages, because a blank one is derived by dividing by the
  // contributions summed here.
  PercentagePass();
  CapitalPercentagePass();
  DesignatedCapitalPercentage();
  AllocationPass();
  DesignatedShares();
  EndingCapitalPass();
  DesignatedEndingCapital();
  // Goes last because it reads the type, general or limited code and analysis overrides from the
  // field arrays, where the step before has just loaded the designated partner.
  DesignatedItemShares();
}

// One partner is enough to set a flag for the whole run. The flags need a pass of their own, since
// the first partner computed must already know whether any later one has entries of its own.
void Allocation::FlagPass() {
  for (int r = 1; r <= count_; ++r) {
    Load(r);
    if (Yes(kHasSpecial)) a_(kAnySpecial) = Currency::FromInt(1);
    if (Yes(kHasOwnCapital)) a_(kAnyOwnCapital) = Currency::FromInt(1);
    if (!StartsBlank(FieldText(kOwnFormLine15))) a_(kAnyOwnLine15) = Currency::FromInt(1);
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
        // A partner without a special entry on this item joins its base. With partners at 50, 30
        // and 20 percent, where the first has a special amount, the base is 50, and the other two
        // divide the rest 30 to 20.
        profitSum[i] += pt.profitPct;
        lossSum[i] += pt.lossPct;
      }
    }
    // D352 counts by itself, whatever the partner's special-allocation and own-capital flags say.
    if (!StartsBlank(FieldText(kOwnFormLine15))) {
      a_(kOwnLine15Total) += AmountD(kOwnFormLine15);
      if (IsDesignated(pt)) designatedOwnLine15_ = true;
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
    // The slots take the base in percent and the members take it as a fraction; the share formulas
    // divide by the member.
    a_(kProfitBases + i) = rt::ToCurrency(Round4(profitSum[i]));
    a_(kLossBases + i) = rt::ToCurrency(Round4(lossSum[i]));
    profitBase_[i] = Round4(profitSum[i]) / 100;
    lossBase_[i] = Round4(lossSum[i]) / 100;
  }
}

void Allocation::PercentagePass() {
  double profitWithoutOwnLine15 = 0, lossWithoutOwnLine15 = 0, profitWithoutOwnIncomeLines = 0,
         lossWithoutOwnIncomeLines = 0;
  for (int r = 1; r <= count_; ++r) {
    const Partner pt = Load(r);
    // Only positive contributions enter the sum. The capital passes derive a percentage only from
    // a positive contribution, so their divisor cannot be 0.
    if (pt.contributed > Currency{}) contributions_ += pt.contributed;
    if (StartsBlank(FieldText(kOwnFormLine15))) {
      profitWithoutOwnLine15 += pt.profitPct;
      lossWithoutOwnLine15 += pt.lossPct;
    }
    if (StartsBlank(FieldText(kOwnColumnFields[1]))) {
      profitWithoutOwnIncomeLines += pt.profitPct;
      lossWithoutOwnIncomeLines += pt.lossPct;
    }
  }
  a_(kProfitPctsWithoutOwnLine15) = rt::ToCurrency(Round4(profitWithoutOwnLine15));
  a_(kLossPctsWithoutOwnLine15) = rt::ToCurrency(Round4(lossWithoutOwnLine15));
  a_(kProfitPctsWithoutOwnIncomeLines) = rt::ToCurrency(Round4(profitWithoutOwnIncomeLines));
  profitBaseWithoutOwnLine15_ = Round4(profitWithoutOwnLine15) / 100;
  lossBaseWithoutOwnLine15_ = Round4(lossWithoutOwnLine15) / 100;
  profitBaseWithoutOwnIncomeLines_ = Round4(profitWithoutOwnIncomeLines) / 100;
  lossBaseWithoutOwnIncomeLines_ = Round4(lossWithoutOwnIncomeLines) / 100;
}

// A blank capital percentage is derived from the contributions and written to the partner's
// record: 30,000 out of 120,000 gives 25. On a later run the field is no longer blank, so the
// stored figure is then taken like an entered one, even if contributions have changed.
void Allocation::CapitalPercentagePass() {
  bool namesCopied = false;
  for (int r = 1; r <= count_; ++r) {
    Partner pt = Load(r);
    if (!IsDesignated(pt)) {
      double pct = Percentage(kCapitalPct);
      if (StartsBlank(FieldText(kCapitalPct)) && pt.contributed > Currency{}) {
        pct = Round4(rt::Divide(pt.contributed, contributions_) * 100);
        m_.cb.EntryText15(kCapitalPct) = NumberText(pct);
        Write(r);
        // Without loading again, pt.capitalPct would still come from the blank field, and the
        // bases below would miss this partner.
        pt = Load(r);  // its capital percentage as written
      }
      othersCapitalPct_ += pct;
      // The three bases belong to columns 0, 2 and 3, so k maps to 0, 2 and 3, passing over the
      // income column.
      for (int k = 0; k < 3; ++k) {
        if (StartsBlank(FieldText(kOwnColumnFields[k == 0 ? 0 : k + 1]))) capitalBase_[k] += pt.capitalPct;
      }
    }
    // The first partner in file order with A90 set to "Y" supplies the return's name and number;
    // later ones are ignored. This stands outside the test above, so the designated partner can be
    // that one too.
    if (!namesCopied && Yes(kNamesToReturn)) {
      namesCopied = true;
      auto& cb = m_.cb;
      for (int k = 0; k < 3; ++k) cb.EntryText73(kReturnNameLines + k) = cb.EntryText73(kNameLines + k);
      cb.EntryText15(kReturnIdNumber) = cb.EntryText15(kIdNumber);
    }
  }
}

// Takes 100 less the other partners' percentages rather than its own quotient, so that the
// percentages add up: with others at 25 and 33.3333 it gets 41.6667. That is why it runs after the
// pass over the others.
void Allocation::DesignatedCapitalPercentage() {
  Partner pt = Load(designated_);
  if (StartsBlank(FieldText(kCapitalPct)) && pt.contributed > Currency{}) {
    m_.cb.EntryText15(kCapitalPct) = NumberText(100 - othersCapitalPct_);
    Write(designated_);
    pt = Load(designated_);
  }
  // The designated partner was left out of the bases in the pass before, as its percentage was not
  // settled until now.
  for (int k = 0; k < 3; ++k) {
    if (StartsBlank(FieldText(kOwnColumnFields[k == 0 ? 0 : k + 1]))) capitalBase_[k] += pt.capitalPct;
  }
  for (int k = 0; k < 3; ++k) {
    // From here on the bases are fractions: percentages summing to 75 leave 75 in the slot and
    // 0.75 in the member.
    a_(kCapitalPctsWithoutOwnColumn + k) = rt::ToCurrency(Round4(capitalBase_[k]));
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
    a_(kProfitFractions) = rt::ToCurrency(profitSum);
    a_(kLossFractions) = rt::ToCurrency(lossSum);
    a_(kBothFractions) = rt::ToCurrency(profitSum + lossSum);
    a_(kCapitalFraction) = rt::ToCurrency(pt.c);
    // Added from the slot and not from pt.c, so each fraction enters with the four places that
    // Currency keeps.
    a_(kCapitalFractions) += a_(kCapitalFraction);
    // Rewritten for each record; the value left by the last one counts. Capital percentages of 25,
    // 25 and 50 end at exactly 1 and set the mark.
    a_(kCapitalComplete) = Currency::FromInt(SlotIs(kCapitalFractions, 1) ? 1 : 0);
    // This stands before the skip of the designated partner, because the remainder of these two
    // totals goes to the last record and the designated partner is counted like the others.
    if (!IsLast(pt)) {
      form8825Sums_[0] += ShareOf(a_(kForm8825Totals), pt.p);
      form8825Sums_[1] += ShareOf(a_(kForm8825Totals + 1), pt.p);
    }
    // The designated partner adds its fractions to the sums above, but its shares have to wait
    // until the others' are complete.
    if (IsDesignated(pt)) continue;

    a_(kOthersLine15Shares) += FormLine15Share(pt);
    AddToAnalysis(ItemShares(pt));
    GroupShares(pt, kSecondGroup, secondSums_);
    GroupShares(pt, kThirdGroup, thirdSums_);

    // Slots 380 to 383, 780 and 781 describe one partner at a time and are overwritten by the
    // next. Only the sums built from them last beyond the loop.
    a_(kBeginningCapital) = BeginningCapital(pt);
    a_(kOthersBeginning) += a_(kBeginningCapital);
    a_(kAllBeginning) += a_(kBeginningCapital);
    a_(kIncomeLinesShare) = IncomeLinesShare(pt);
    a_(kOthersIncomeLines) += a_(kIncomeLinesShare);
    a_(kAllIncomeLines) += a_(kIncomeLinesShare);
    a_(kCurrentMoney) = Distribution(pt, 0);
    a_(kCurrentMoney + 1) = Distribution(pt, 1);
    a_(kDistributions) = a_(kCurrentMoney) + a_(kCurrentMoney + 1);
    a_(kOthersMoney) += a_(kCurrentMoney);
    a_(kOthersMoney + 1) += a_(kCurrentMoney + 1);
    a_(kAllDistributions) += a_(kDistributions);
    // For example, beginning capital 10,000 less distributions 2,000 plus income share 3,000 plus
    // contribution 500 gives 11,500.
    a_(kEndingCapital) = a_(kBeginningCapital) - a_(kDistributions) + a_(kIncomeLinesShare) + pt.contributed;
    // Deficits are left out so that they do not shrink the divisor of the ending percentages:
    // capitals of 60,000, -10,000 and 40,000 make 100,000.
    if (a_(kEndingCapital) > Currency{}) a_(kPositiveEndingCapitals) += a_(kEndingCapital);
  }
}

Currency Allocation::FormLine15Share(const Partner& pt) {
  const Currency total = AmountD(kFormLine15);
  if (!SlotIs(kAnyOwnLine15, 1)) return ShareBySign(total, pt.p, pt.q);
  const bool own = !StartsBlank(FieldText(kOwnFormLine15));
  const Currency owned = a_(kOwnLine15Total);
  // A sum of 0 means there is nothing to take off the total first, so partners without their own
  // amount share all of it by their plain fractions.
  if (owned.IsZero()) return own ? AmountD(kOwnFormLine15) : ShareBySign(total, pt.p, pt.q);
  if (own) {
    a_(kOwnLine15Taken) = Currency::FromInt(1);
    return AmountD(kOwnFormLine15);
  }
  // What the own amounts leave is divided among the partners without one. With a total of 1,000,
  // own amounts of 400, a fraction of 0.3 and a base of 0.5, the share is 600 * 0.3 / 0.5 = 360.
  // The sign of the full total picks the fractions, and the base test prevents a division by 0.
  if (total > Currency{} && profitBaseWithoutOwnLine15_ != 0)
    return rt::RoundedProduct((total - owned).ToDouble() * pt.p / profitBaseWithoutOwnLine15_);
  if (total < Currency{} && lossBaseWithoutOwnLine15_ != 0)
    return rt::RoundedProduct((total - owned).ToDouble() * pt.q / lossBaseWithoutOwnLine15_);
  return {};
}

// A partner's shares of the first group. A partner with a special entry on an item (an amount, or a
// percentage even when its share rounds to 0) holds that amount as its share, already counted in A(i); the
// others divide what the special allocations leave.
std::array<Currency, kItems> Allocation::ItemShares(const Partner& pt) {
  std::array<Currency, kItems> shares{};
  const bool anySpecial = SlotIs(kAnySpecial, 1);
  for (int i = 0; i < kItems; ++i) {
    // Distributions stay 0 in this array; Distribution works them out by the capital percentages.
    if (!HasSpecialFields(i)) continue;
    const Currency total = a_(kTotals + i);
    if (anySpecial && HasSpecialEntry(pt, i)) {
      shares[i] = *SpecialAmount(pt, i);
      // Leaves before the addition to allocated_, since SpecialAllocationPass has already put this
      // amount there; adding it again would cut the designated partner's remainder.
      continue;
    }
    Currency share;
    const Currency special = anySpecial ? a_(kSpecialSums + i) : Currency{};
    if (special.IsZero()) {
      share = ShareBySign(total, pt.p, pt.q);
    } else if (total > Currency{} && profitBase_[i] != 0) {
      // A total of 10,000 with 4,000 allocated specially leaves 6,000; a partner at 0.3 with a
      // base of 0.5 gets 6,000 / 0.5 * 0.3 = 3,600.
      share = rt::RoundedProduct((total - special).ToDouble() / profitBase_[i] * pt.p);
    } else if (total < Currency{} && lossBase_[i] != 0) {
      share = rt::RoundedProduct((total - special).ToDouble() / lossBase_[i] * pt.q);
    }
    shares[i] = share;
    allocated_[i] += share;
  }
  return shares;
}

// These groups know no special entries. A total of 0 falls to the loss fraction, which makes no
// difference because the share is 0 either way.
void Allocation::GroupShares(const Partner& pt, const Group& g, std::array<Currency, 20>& sums) {
  for (int i = 0; i < g.size; ++i) {
    const Currency total = a_(g.totals + i);
    sums[static_cast<std::size_t>(i)] += ShareOf(total, total > Currency{} ? pt.p : pt.q);
  }
}

// The partner in the field arrays: its net income by its type (A64) and general or limited (A63).
void Allocation::AddToAnalysis(const std::array<Currency, kItems>& shares) {
  Currency net;
  for (int i = 0; i <= kLastIncomeItem; ++i) net += shares[i];
  for (int i = kFirstDeductionItem; i <= kLastDeductionItem; ++i) net -= shares[i];
  for (int i : kFurtherDeductionItems) net -= shares[i];

  const char type = m_.cb.ReturnFlags(kPartnerType).View().front();
  int column = -1;
  switch (type) {
    case 'C':
    // A blank type is counted in the first column together with "C".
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
    // A type letter not listed above adds to no column, so that partner's net income is missing
    // from the analysis unless an override supplies it.
    default:
      return;
  }
  // Code 1 goes to slots 31 to 36. Codes 2 and 3, and a blank that reads as 0, go to 37 to 42;
  // other codes add nothing.
  const double kind = rt::Val(m_.cb.ReturnFlags(kGeneralOrLimited).View());
  if (kind == 1) {
    a_(kGeneralAnalysis + column) += net;
  } else if (kind == 0 || kind == 2 || kind == 3) {
    a_(kLimitedAnalysis + column) += net;
  }
}

// The partner's own amount comes first, and the rest is divided by capital fractions over the base
// of those without one. A total of 50,000 with own amounts of 20,000, a base of 0.75 and a
// fraction of 0.25 gives 30,000 / 0.75 * 0.25 = 10,000.
Currency Allocation::ByCapital(const Partner& pt, Currency total, int column, double base) const {
  if (!SlotIs(kAnyOwnCapital, 1)) return ShareOf(total, pt.c);
  if (const std::optional<Currency> own = OwnColumn(pt, column)) return *own;
  const Currency owned = a_(kOwnColumnSums + column);
  if (owned.IsZero()) return ShareOf(total, pt.c);
  return base != 0 ? rt::RoundedProduct((total - owned).ToDouble() / base * pt.c) : Currency{};
}

Currency Allocation::BeginningCapital(const Partner& pt) const {
  // With A87 set to "Y", or no total entered to divide, the partner's D365 is used directly,
  // without asking for its own-capital flag.
  if (Yes(kOwnBeginningCapital) || StartsBlank(FieldText(kCapitalAtBeginning)))
    return AmountD(kOwnColumnFields[0]);
  return ByCapital(pt, AmountD(kCapitalAtBeginning), 0, capitalBase_[0]);
}

// j is 0 for money and 1 for property. The column is 2 + j but the base is 1 + j, because the
// bases pass over the income column. A total of 0 means that the partner's own field is taken, not
// that nothing was distributed.
Currency Allocation::Distribution(const Partner& pt, int j) const {
  const Currency total = AmountD(j == 0 ? kMoneyDistributions : kPropertyDistributions);
  if (Yes(kOwnDistributions) || total.IsZero()) return AmountD(kOwnColumnFields[2 + j]);
  return ByCapital(pt, total, 2 + j, capitalBase_[1 + j]);
}

// Net income per books alone picks the fraction, while the amount shared also has D157 added and
// D160 taken off. With -1,000 in slot 61 and 5,000 in D157, the 4,000 is shared by the loss
// fractions.
Currency Allocation::IncomeLinesBySign(const Partner& pt) const {
  const Currency netIncome = a_(kNetIncomePerBooks);
  if (netIncome > Currency{}) return ShareOf(IncomeLines(), pt.p);
  if (netIncome < Currency{}) return ShareOf(IncomeLines(), pt.q);
  return {};
}

Currency Allocation::IncomeLinesShare(const Partner& pt) const {
  if (!SlotIs(kAnyOwnCapital, 1)) return IncomeLinesBySign(pt);
  if (const std::optional<Currency> own = OwnColumn(pt, 1)) return *own;
  const Currency owned = a_(kOwnColumnSums + 1);
  if (owned.IsZero()) return IncomeLinesBySign(pt);
  const Currency netIncome = a_(kNetIncomePerBooks);
  // Income lines of 30,000 with own amounts of 6,000 leave 24,000; a partner at 0.4 with a base of
  // 0.8 gets 12,000.
  const double rest = (IncomeLines() - owned).ToDouble();
  if (netIncome > Currency{} && profitBaseWithoutOwnIncomeLines_ != 0)
    return rt::RoundedProduct(rest * pt.p / profitBaseWithoutOwnIncomeLines_);
  if (netIncome < Currency{} && lossBaseWithoutOwnIncomeLines_ != 0)
    return rt::RoundedProduct(rest * pt.q / lossBaseWithoutOwnIncomeLines_);
  return {};
}

// For each column the designated partner takes its own amount if it has one, else the remainder
// when the percentages are complete, else a share by its own percentages. A92 set to "Y" rules out
// the remainder. The remainder is refused for incomplete percentages because it would hand this
// partner the part nobody holds.
void Allocation::DesignatedShares() {
  const Partner pt = Load(designated_);
  const bool allOwn = SlotIs(kAllOwn, 1);
  // The profit fractions and the loss fractions should each come to 1, so their joint sum is
  // compared with 2.
  const bool profitAndLossComplete = SlotIs(kBothFractions, 2);
  const bool capitalComplete = !a_(kCapitalComplete).IsZero();

  const Currency line15 = AmountD(kFormLine15);
  if (designatedOwnLine15_) {
    a_(kDesignatedLine15Share) = AmountD(kOwnFormLine15);
  } else if (profitAndLossComplete && !allOwn) {
    // Taking the remainder keeps the shares equal to the total: with 1,000 and two others at 333
    // each, this partner gets 334.
    a_(kDesignatedLine15Share) = line15 - a_(kOthersLine15Shares);
  } else {
    a_(kDesignatedLine15Share) = ShareBySign(line15, pt.p, pt.q);
  }

  const Currency beginning = AmountD(kCapitalAtBeginning);
  const std::optional<Currency> own0 = OwnColumn(pt, 0);
  Currency share;
  if (allOwn) {
    share = own0 ? *own0 : ShareOf(beginning, pt.c);
  } else if (Yes(kOwnBeginningCapital) || StartsBlank(FieldText(kCapitalAtBeginning))) {
    share = AmountD(kOwnColumnFields[0]);
  } else if (capitalComplete) {
    share = own0 ? *own0 : beginning - a_(kOthersBeginning);
  } else {
    share = BeginningCapital(pt);
  }
  // Slot 380 is the current partner's, slot 515 keeps the figure for DesignatedEndingCapital, and
  // the addition completes the sum over all partners, which so far held the others only.
  a_(kBeginningCapital) = share;
  a_(kDesignatedBeginning) = share;
  a_(kAllBeginning) += share;

  const std::optional<Currency> own1 = OwnColumn(pt, 1);
  if (allOwn) {
    share = own1 ? *own1 : IncomeLinesBySign(pt);
  } else if (profitAndLossComplete) {
    share = own1 ? *own1 : IncomeLines() - a_(kOthersIncomeLines);
  } else {
    share = IncomeLinesShare(pt);
  }
  a_(kIncomeLinesShare) = share;
  a_(kDesignatedIncomeLines) = share;
  a_(kAllIncomeLines) += share;

  for (int j = 0; j < 2; ++j) {
    const Currency total = AmountD(j == 0 ? kMoneyDistributions : kPropertyDistributions);
    const std::optional<Currency> own = OwnColumn(pt, 2 + j);
    // Worked out before it is known to be needed; only the branch for complete capital percentages
    // uses it.
    const Currency remainder = own ? *own : total - a_(kOthersMoney + j);
    if (allOwn) {
      share = own ? *own : ShareOf(total, pt.c);
    } else if (Yes(kOwnDistributions) || total.IsZero()) {
      share = AmountD(kOwnColumnFields[2 + j]);
    } else if (capitalComplete) {
      share = remainder;
    } else {
      share = Distribution(pt, j);
    }
    a_(kDesignatedMoney + j) = share;
  }
  a_(kDesignatedDistributions) = a_(kDesignatedMoney) + a_(kDesignatedMoney + 1);
  a_(kDistributions) = a_(kDesignatedDistributions);
  a_(kAllDistributions) += a_(kDesignatedDistributions);
  a_(kEndingCapital) = a_(kBeginningCapital) - a_(kDistributions) + a_(kIncomeLinesShare) + pt.contributed;
  // Completes the sum in slot 384, by which EndingCapitalPass divides; that pass must not start
  // earlier.
  if (a_(kEndingCapital) > Currency{}) a_(kPositiveEndingCapitals) += a_(kEndingCapital);
}

// The shares are computed again for each record, since the allocation pass kept only their sums.
// Records, bases and flags have not changed in between, so the same functions give the same
// figures. This could not be merged into that pass, because the percentage needs the finished sum
// of positive capitals.
void Allocation::EndingCapitalPass() {
  for (int r = 1; r <= count_; ++r) {
    if (r == designated_) continue;
    const Partner pt = Load(r);
    a_(kWrittenBeginning) = BeginningCapital(pt);
    a_(kWrittenIncomeLines) = IncomeLinesShare(pt);
    a_(kWrittenMoney) = Distribution(pt, 0);
    a_(kWrittenMoney + 1) = Distribution(pt, 1);
    a_(kWrittenDistributions) = a_(kWrittenMoney) + a_(kWrittenMoney + 1);
    a_(kWrittenEndingCapital) =
        a_(kWrittenBeginning) - a_(kWrittenDistributions) + a_(kWrittenIncomeLines) + pt.contributed;
    double pct = 0;
    // An entered ending percentage wins, even an entered 0. Otherwise a partner with a deficit or
    // no capital gets 0, and 60,000 out of 100,000 gives 60.
    if (!StartsBlank(FieldText(kEndingPctEntered))) {
      pct = Percentage(kEndingPctEntered);
    } else if (a_(kWrittenEndingCapital) > Currency{} && !a_(kPositiveEndingCapitals).IsZero()) {
      pct = Round4(rt::Divide(a_(kWrittenEndingCapital), a_(kPositiveEndingCapitals)) * 100);
    }
    a_(kEndingPercentage) = rt::ToCurrency(pct);
    // Summed from the Currency slot, so what the designated partner receives as 100 less this sum
    // matches the four places kept there.
    a_(kOthersEndingPercentages) += a_(kEndingPercentage);
    m_.cb.EntryText15(kEndingPctText) = NumberText(pct);
    m_.cb.EntryText15(kEndingCapitalText) = NumberText(a_(kWrittenEndingCapital));
    Write(r);
  }
}

void Allocation::DesignatedEndingCapital() {
  const Partner pt = Load(designated_);
  // Two others at 33.3333 leave 33.3334 for this partner, so the percentages come to 100 unless it
  // has an entered one.
  const double pct = StartsBlank(FieldText(kEndingPctEntered))
                         ? (Currency::FromInt(100) - a_(kOthersEndingPercentages)).ToDouble()
                         : Percentage(kEndingPctEntered);
  a_(kEndingPercentage) = rt::ToCurrency(pct);
  m_.cb.EntryText15(kEndingPctText) = NumberText(pct);
  a_(kWrittenEndingCapital) =
      a_(kDesignatedBeginning) - a_(kDesignatedDistributions) + a_(kDesignatedIncomeLines) + pt.contributed;
  m_.cb.EntryText15(kEndingCapitalText) = NumberText(a_(kWrittenEndingCapital));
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
    // Unlike the capital columns, this does not ask whether the percentages are complete or
    // whether A92 is set.
    a_(kDesignatedShares + i) = a_(kTotals + i) - allocated_[i];
    shares[i] = a_(kDesignatedShares + i);
  }
  // The sums hold all records but the last, so these two remainders belong to the last record and
  // not necessarily to the designated partner.
  a_(kForm8825LastShares) = a_(kForm8825Totals) - form8825Sums_[0];
  a_(kForm8825LastShares + 1) = a_(kForm8825Totals + 1) - form8825Sums_[1];
  AddToAnalysis(shares);
  for (int k = 0; k < kAnalysisSlots; ++k) {
    // An entered D85 to D96 replaces the computed analysis figure. It has to come after the last
    // partner is added, or that partner's net income would be added on top of the override.
    if (!StartsBlank(FieldText(kAnalysisOverrides + k)))
      a_(kGeneralAnalysis + k) = AmountD(kAnalysisOverrides + k);
  }
  for (const auto& [g, sums] :
       {std::pair{&kSecondGroup, &secondSums_}, std::pair{&kThirdGroup, &thirdSums_}}) {
    for (int i = 0; i < g->size; ++i) {
      a_(g->designated + i) = a_(g->totals + i) - (*sums)[static_cast<std::size_t>(i)];
    }
  }
}

// Runs after Allocate because it may need the sums of the partners' distributions. They serve when
// A88 is "Y" or the return's field is blank; an entered total, even 0, stands otherwise.
void Allocation::SetDistributionTotals() {
  if (Yes(kOwnDistributions) || StartsBlank(FieldText(kMoneyDistributions))) {
    a_(kMoneyTotal) = a_(kOthersMoney) + a_(kDesignatedMoney);
  } else {
    a_(kMoneyTotal) = AmountD(kMoneyDistributions);
  }
  if (Yes(kOwnDistributions) || StartsBlank(FieldText(kPropertyDistributions))) {
    a_(kPropertyTotal) = a_(kOthersMoney + 1) + a_(kDesignatedMoney + 1);
  } else {
    a_(kPropertyTotal) = AmountD(kPropertyDistributions);
  }
  const auto& partners = m_.cb.EntryText7(kPartnersToReport);
  // An entered C4 replaces the record count as the number of partners; it does not change how many
  // records are allocated.
  a_(kNumberOfPartners) = StartsBlank(partners.View()) ? a_(kRecordCount) : AmountOf(partners);
}

}  // namespace

void AllocateScheduleK1(Machine& m) {
  Allocation allocation(m);
  allocation.Prepare();
  if (!DataFileWalk::Exists(m, kPartnerFile, DataFileWalk::kFormWalk))
    return;  // the totals stand, every share and flag is 0

  // Has to be created before the next line switches the current file, since it keeps the old
  // number to put back on leaving.
  CurrentFileRestorer restorer{m, m.cb.CurrentDataFile};
  m.cb.CurrentDataFile = kPartnerFile;
  // The layout is read and the file opened before the record count and the passes, which read and
  // write records through this current file.
  INPUT8::ReadLayout(m);
  INPUT8::OpenDataFile(m);
  allocation.Allocate(INPUT8::RecordCount(m));
  allocation.SetDistributionTotals();
  INPUT8::CloseDataFile(m, kPartnerFile);
}

}  // namespace taxsuite::PCOMP08
