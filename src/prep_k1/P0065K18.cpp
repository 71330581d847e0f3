/*
 * Fills one column of the partner's Form 8825 for each of the first four properties, then the
 * lines below, with the property file selected meanwhile. Page 1 must have run for the same
 * partner.
 */
#include "prep_k1/P0065K18.h"

#include <algorithm>

#include "prep_k1/K1Headers.h"
#include "prep_k1/K1Owner8825.h"
#include "prep_k1/K1Shares.h"
#include "shared/DataFileWalk.h"
#include "shared/INDASH.h"
#include "shared/INPUT8.h"

namespace taxsuite::P0065K18 {

namespace {

constexpr int16_t kPropertyFile = 1;

}  // namespace

void FillOwner8825Page(Machine& m) {
  auto& cb = m.cb;
  if (cb.FormPrintFlags(177) == "S" || !DataFileWalk::Exists(m, kPropertyFile, DataFileWalk::kFormWalk)) {
    cb.SkipPageFlag = -1;
    return;
  }
  const int16_t saved = cb.CurrentDataFile;
  cb.CurrentDataFile = kPropertyFile;
  INPUT8::ReadLayout(m);
  INPUT8::OpenDataFile(m);
  // Properties from the fifth on belong to the next page of the set.
  const int32_t columns = std::min<int32_t>(INPUT8::RecordCount(m), 4);
  for (int32_t n = 1; n <= columns; ++n) {
    K1Owner8825::FillColumn(m, K1Owner8825::kPartner, n, n, 397);
    K1Owner8825::PageBottom(m, 541);
  }
  for (int k = 0; k < 3; ++k) cb.FormLines(94 + 2 * k) = INDASH::INDASH(cb.EntryText15(442 + k).Str(), "E");
  cb.CurrentDataFile = saved;  // the property file stays open
  cb.FormLines(100) = K1Headers::OwnerLabel("#", cb.FormInstance);
}

}  // namespace taxsuite::P0065K18
