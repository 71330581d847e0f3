#include "prep_k1/K1NUMS.h"

#include <functional>

#include "prep_k1/K1Shares.h"
#include "prep_k1/OwnerAllocation.h"
#include "prep_k1/Shareholder8825.h"
#include "prep_k1/ShareholderShares.h"
#include "runtime/NumberText.h"
#include "shared/DataFileWalk.h"
#include "shared/EntryFields.h"
#include "shared/FIXLINE.h"
#include "shared/FLASHMSG.h"
#include "shared/INPUT8.h"
#include "shared/TextHelpers.h"

namespace taxsuite::K1NUMS {

namespace {

using rt::Currency;

constexpr int16_t kOwnerFile = 2;
constexpr int kFirstSlot = 3000;  // the letter's figures: line i in 3000 + i
constexpr int kLastPartnerSlot = 3068;
constexpr int kOwnLine20Slot = 3042;  // the shareholder's own lines 20, 21, 22a and 22b in 3042 to 3045
constexpr int kLastShareholderSlot = 3045;
constexpr int kPercentGiven = 3046;  // 1: the shareholder's percentage came as the argument
constexpr int kLetterLine2 = kFirstSlot + 1;
constexpr int kLastShareholderLine = 42;

constexpr int kCapitalShare = 1107;
constexpr int kPartnerRecords = 1101;
constexpr int kShareholderLine2 = 608;  // line 2 as the rounding pass leaves it
constexpr int kOwnershipPercent = 283;
constexpr int kOwnLine20 = 260;  // then lines 21, 22a and 22b

// The owner's record (`owner`, FormInstance when 0) read afresh from the owner file into the field arrays
// and `allocate` run with its number; nothing when the owner file does not exist. The owner file is closed
// and CurrentDataFile put back after.
void WithOwnerRecord(Machine& m, int16_t owner, const std::function<void(int16_t record)>& allocate) {
  auto& cb = m.cb;
  const int16_t saved = cb.CurrentDataFile;
  cb.CurrentDataFile = kOwnerFile;
  const bool opened = DataFileWalk::Exists(m, kOwnerFile, DataFileWalk::kFormWalk);
  if (opened) {
    INPUT8::CloseDataFile(m, kOwnerFile);
    INPUT8::ReadLayout(m);
    INPUT8::OpenDataFile(m);
    const int16_t record = owner != 0 ? owner : cb.FormInstance;
    INPUT8::ReadRecord(m, record);
    INPUT8::UnpackRecord(m);
    allocate(record);
  }
  if (opened) INPUT8::CloseDataFile(m, cb.CurrentDataFile);
  cb.CurrentDataFile = saved;
  if (saved != 0) INPUT8::ReadLayout(m);
}

}  // namespace

void PartnershipOwnerAmounts(Machine& m, Currency& lossPercent, Currency& profitPercent,
                             const int16_t& owner) {
  auto& cb = m.cb;
  ClearSlots(m.cb.AmountsArray, kFirstSlot, kLastPartnerSlot);
  const K1Shares::Fractions percents = K1Shares::PartnerPercents(m);
  cb.AmountsArray(kCapitalShare) = rt::ToCurrency(K1Shares::PartnerFractions(m).capital);

  WithOwnerRecord(m, owner, [&](int16_t record) {
    if (Currency::FromInt(cb.FormInstance) != cb.AmountsArray(kPartnerRecords)) {
      OwnerAllocation::PassState pass;
      OwnerAllocation::AllocateOwner8825(m, pass);
    } else {
      OwnerAllocation::PassOverAllPartners(m);
      if (!cb.StatementSet.empty()) {
        FIXLINE::FIXLINE(m);
        FLASHMSG::FLASHMSG(m, " Printing STATE forms ");
      }
    }
    cb.CurrentDataFile = kOwnerFile;
    // The designated-partner tests look at the record read above.
    const int16_t instance = cb.FormInstance;
    cb.FormInstance = record;
    K1Shares::AllocateLetterAmounts(m);
    cb.FormInstance = instance;
  });
  if (cb.StatementSet.empty()) {
    lossPercent = rt::ToCurrency(percents.loss);
    profitPercent = rt::ToCurrency(percents.profit);
  }
}

void SCorpOwnerAmounts(Machine& m, Currency& percentage, const int16_t& owner) {
  auto& cb = m.cb;
  auto& a = cb.AmountsArray;
  double percent = K1Shares::RoundPercent(rt::Val(cb.EntryText15(kOwnershipPercent).View()));
  if (!percentage.IsZero()) {
    percent = K1Shares::RoundPercent(percentage.ToDouble());
    a(kPercentGiven) = Currency::FromInt(1);
  }

  WithOwnerRecord(m, owner, [&](int16_t record) {
    ClearSlots(m.cb.AmountsArray, kFirstSlot, kLastShareholderSlot);
    // A federal run takes line 2 as the page's own pass left it in slot 608.
    if (!cb.StatementSet.empty()) {
      Shareholder8825::RoundingAdjustmentPass(m, true);
      if (const auto own = ShareholderShares::OwnLine2(m)) a(kShareholderLine2) = *own;
    }
    const ShareholderShares::LineAllocation allocation{percent / 100, record,
                                                       a(kPercentGiven) == Currency::FromInt(1)};
    ShareholderShares::AllocateLines(m, allocation, 0, kLastShareholderLine,
                                     [&](int i, Currency share) { a(kFirstSlot + i) = share; });
    if (!Text::StartsBlank(cb.EntryText15(kOwnLine20).View()))
      a(kOwnLine20Slot) = FieldAmount(m, 'D', kOwnLine20);
    for (int k = 1; k <= 3; ++k) a(kOwnLine20Slot + k) = FieldAmount(m, 'D', kOwnLine20 + k);
    // The letter's line 2 is the one page 1 prints.
    a(kLetterLine2) = ShareholderShares::Line2(m, a(kLetterLine2));
  });
  if (cb.StatementSet.empty()) percentage = rt::ToCurrency(percent);
}

}  // namespace taxsuite::K1NUMS
