#include "prep_k1/K1NUMS.h"

#include "prep_k1/K1Shares.h"
#include "prep_k1/OwnerAllocation.h"
#include "runtime/NumberText.h"
#include "shared/FIXLINE.h"
#include "shared/FLASHMSG.h"
#include "shared/INPUT8.h"

namespace taxsuite::K1NUMS {

namespace {

constexpr int16_t kOwnerFile = 2;
constexpr int kFirstSlot = 3000;
constexpr int kLastSlot = 3068;

}  // namespace

void PartnershipOwnerAmounts(Machine& m, rt::Currency& lossPercent, rt::Currency& profitPercent,
                             const int16_t& owner) {
  auto& cb = m.cb;
  for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) cb.AmountsArray(slot) = rt::Currency{};
  const K1Shares::Fractions percents = K1Shares::PartnerPercents(m);
  cb.AmountsArray(1107) = rt::ToCurrency(K1Shares::PartnerFractions(m).capital);

  const int16_t saved = cb.CurrentDataFile;
  cb.CurrentDataFile = kOwnerFile;
  bool opened = false;
  if (m.rt.Files().Exists(cb.DataFileTable(kOwnerFile).Data())) {
    INPUT8::CloseDataFile(m, kOwnerFile);
    INPUT8::ReadLayout(m);
    INPUT8::OpenDataFile(m);
    opened = true;
    const int16_t record = owner != 0 ? owner : cb.FormInstance;
    INPUT8::ReadRecord(m, record);
    INPUT8::UnpackRecord(m);

    if (rt::Currency::FromInt(cb.FormInstance) != cb.AmountsArray(1101)) {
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
  }
  if (opened) INPUT8::CloseDataFile(m, cb.CurrentDataFile);
  cb.CurrentDataFile = saved;
  if (saved != 0) INPUT8::ReadLayout(m);
  if (cb.StatementSet.empty()) {
    lossPercent = rt::ToCurrency(percents.loss);
    profitPercent = rt::ToCurrency(percents.profit);
  }
}

}  // namespace taxsuite::K1NUMS
