/*
 * Carries the partner's Form 8825 on from property 5: four more columns on the page, and the rest
 * on statement pages. It then closes the partner's statements on channel 5, whether or not the
 * page itself prints.
 */
#include "prep_k1/P0065K19.h"

#include <algorithm>

#include "prep_k1/K1Headers.h"
#include "prep_k1/K1Owner8825.h"
#include "prep_k1/OwnerAllocation.h"
#include "shared/DataFileWalk.h"
#include "shared/INPUT8.h"
#include "shared/SUPPINFO.h"

namespace taxsuite::P0065K19 {

namespace {

constexpr int16_t kPropertyFile = 1;
constexpr int16_t kChannel = 5;

void FillPage(Machine& m) {
  auto& cb = m.cb;
  if (cb.FormPrintFlags(177) == "S" || !DataFileWalk::Exists(m, kPropertyFile, DataFileWalk::kFormWalk)) {
    cb.SkipPageFlag = -1;
    return;
  }
  const int16_t saved = cb.CurrentDataFile;
  cb.CurrentDataFile = kPropertyFile;
  INPUT8::ReadLayout(m);
  INPUT8::OpenDataFile(m);
  const int32_t records = INPUT8::RecordCount(m);
  // Set before the test below, so the slot holds the count even when the page is skipped.
  cb.AmountsArray(387) = rt::Currency::FromInt(records);
  if (records < 5) {
    cb.SkipPageFlag = -1;
    cb.CurrentDataFile = saved;
    return;
  }
  // Property 5 goes to column 1 and property 8 to column 4.
  for (int32_t n = 5; n <= std::min<int32_t>(8, records); ++n)
    K1Owner8825::FillColumn(m, K1Owner8825::kPartner, n, n - 4, 396);
  if (records > 8) {
    // Four properties to a page, rounded up: 13 properties leave 5, which makes 5 / 4 = 1 page and
    // one more for the remainder.
    const int32_t pages = (records - 8) / 4 + ((records - 8) % 4 != 0 ? 1 : 0);
    for (int32_t j = 1; j <= pages; ++j)
      K1Owner8825::PrintPropertyStatementPage(m, K1Owner8825::kPartner, j, records);
  }
  cb.CurrentDataFile = saved;  // the property file stays open
  cb.FormLines(87) = K1Headers::PartnerLabel(cb.FormInstance);
}

}  // namespace

void FillOwner8825More(Machine& m) {
  auto& cb = m.cb;
  // The last partner's form set ends here, on every path: its figures are not left on disk.
  const OwnerAllocation::EndOfFormSet end(m, rt::Currency::FromInt(cb.FormInstance) == cb.AmountsArray(1101));
  FillPage(m);
  cb.CurrentChannel = kChannel;
  // FillPage may have returned early, but lines from earlier pages can still stand on the channel
  // and need their form feed.
  if (cb.ChannelLineCount(kChannel) != 0) {
    SUPPINFO::OpenChannel(m);
    SUPPINFO::NewPage(m);
    SUPPINFO::CloseChannel(m);
  }
}

}  // namespace taxsuite::P0065K19
