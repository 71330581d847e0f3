#include "calc_business/CALCTDF.h"

#include "calc_business/DetailRecords.h"
#include "shared/DataFileWalk.h"

namespace taxsuite::CALCTDF {

namespace {

struct ForeignAccountBases {
  char type;
  int countSlot;
  int codeField;  // class A
  int16_t dataFile;
};

constexpr ForeignAccountBases kBases[] = {
    {'C', 795, 58, 3},
    {'S', 618, 81, 5},
    {'P', 642, 108, 5},
};

}  // namespace

void CountForeignAccounts(Machine& m) {
  const auto bases = DetailRecords::BasesFor<ForeignAccountBases>(kBases, m.cb.ReturnTypeLetter);
  // A type without a row counts into slot 0, which so is only cleared.
  const int slot = bases ? bases->countSlot : 0;
  m.cb.AmountsArray(slot) = rt::Currency();
  if (!bases) return;
  DataFileWalk::Walk(m, bases->dataFile, DataFileWalk::kFormWalk, [&](int32_t) {
    if (m.cb.ReturnFlags(bases->codeField).View().starts_with('3'))
      m.cb.AmountsArray(slot) += rt::Currency::FromInt(1);
  });
}

}  // namespace taxsuite::CALCTDF
