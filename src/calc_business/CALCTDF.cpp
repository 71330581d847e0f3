/*
 * Counts the records of one data file whose class A code starts with "3", with the return type
 * choosing the file, the code field and the slot that receives the count.
 */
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
    {.type = 'C', .countSlot = 795, .codeField = 58, .dataFile = 3},
    {.type = 'S', .countSlot = 618, .codeField = 81, .dataFile = 5},
    {.type = 'P', .countSlot = 642, .codeField = 108, .dataFile = 5},
};

}  // namespace

void CountForeignAccounts(Machine& m) {
  const auto bases = DetailRecords::BasesFor<ForeignAccountBases>(kBases, m.cb.ReturnTypeLetter);
  // A type without a row counts into slot 0, which so is only cleared.
  const int slot = bases ? bases->countSlot : 0;
  // Cleared before the walk, which adds to the slot, so a second run does not count on top of the
  // first.
  m.cb.AmountsArray(slot) = rt::Currency();
  if (!bases) return;
  DataFileWalk::Walk(m, bases->dataFile, DataFileWalk::kFormWalk, [&](int32_t) {
    if (m.cb.ReturnFlags(bases->codeField).View().starts_with('3'))
      m.cb.AmountsArray(slot) += rt::Currency::FromInt(1);
  });
}

}  // namespace taxsuite::CALCTDF
