/*
 * Totals the rental property records of an S or P return by walking the data file and adding up
 * class D amounts record by record. Another return type leaves before a slot is touched.
 */
#include "calc_business/CALC8825.h"

#include "calc_business/DetailRecords.h"
#include "shared/DataFileWalk.h"
#include "shared/EntryFields.h"
#include "shared/INPUT8.h"

namespace taxsuite::CALC8825 {

namespace {

constexpr Form8825Bases kBases[] = {
    {.type = 'S', .amounts = 411, .totals = 593, .hasForm = 704, .depreciation = 411 + 51},
    {.type = 'P', .amounts = 427, .totals = 336, .hasForm = 394, .depreciation = 427 + 39},
};

constexpr int kExpenseCount = 12;

}  // namespace

std::optional<Form8825Bases> BasesOf(std::string_view returnType) {
  return DetailRecords::BasesFor<Form8825Bases>(kBases, returnType);
}

void ComputeForm8825(Machine& m) {
  const std::optional<Form8825Bases> bases = BasesOf(m.cb.ReturnTypeLetter);
  if (!bases) return;
  const int f = bases->amounts;
  const int t = bases->totals;
  auto& a = m.cb.AmountsArray;
  ClearSlots(m.cb.AmountsArray, t, t + 3);
  a(bases->hasForm) = rt::Currency();

  DataFileWalk::Walk(m, kPropertyFile, DataFileWalk::kFormWalk, [&](int32_t record) {
    a(bases->hasForm) = rt::Currency::FromInt(1);
    rt::Currency expenses;
    for (int k = 1; k <= kExpenseCount; ++k) expenses += FieldAmount(m, 'D', f + k);
    // Depreciation counts in whole dollars, the cents dropped.
    expenses += rt::Int(FieldAmount(m, 'D', bases->depreciation));
    // This slot is overwritten while the next two accumulate: rents of 1000 and 500 with expenses
    // of 600 and 700 leave 700 here, then 1500 and 1300.
    a(t) = expenses;
    a(t + 1) += FieldAmount(m, 'D', f);
    a(t + 2) += expenses;
    a(t + 3) = a(t + 1) - a(t + 2) + FieldAmount(m, 'D', f + 13) + FieldAmount(m, 'D', f + 14);
    INPUT8::WriteRecord(m, record);
  });
  // With no record the callback has not run, so the net is set here from the two added amounts
  // alone.
  if (a(bases->hasForm).IsZero()) a(t + 3) = FieldAmount(m, 'D', f + 13) + FieldAmount(m, 'D', f + 14);
}

}  // namespace taxsuite::CALC8825
