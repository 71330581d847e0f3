#include "prep_depreciation/DepreciationPass.h"

#include <string>

#include "calc_business/DEPRC40F.h"
#include "prep_depreciation/DEPRSCH1.h"
#include "runtime/NumberText.h"
#include "shared/DataFileWalk.h"
#include "shared/DepreciationActivity.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::DepreciationPass {

namespace {

using ActivityList::ReturnKind;

constexpr char kAnyKind = '\0';

// One activity run: the first record of the kind (and, for a rental, of the property); kAnyKind takes the
// last record. No such record, no report: another activity's assets never print under this title.
void ActivityRun(Machine& m, char kind, int32_t property, const std::string& titleHead, bool rental) {
  if (!DEPRC40F::ListDataFile::Exists(m)) return;
  DEPRC40F::ListDataFile list(m);
  const int64_t count = list.RecordCount();
  bool found = false;
  for (int64_t r = 1; r <= count && !found; ++r) {
    list.Read(r);
    if (kind == kAnyKind) {
      found = r == count;
      continue;
    }
    const std::string field0 = list.Field(0);
    found = ActivityList::KindOf(field0) == kind && (!rental || ActivityList::PropertyOf(field0) == property);
  }
  if (!found) return;
  const std::string code = ActivityList::CodeOf(list.Field(0));
  ActivityList::FillTitles(m, list);
  std::string title = titleHead;
  if (rental) title += m.cb.FieldBuffers(11);
  DEPRSCH1::DepreciationSchedules(m, code, title);
  SUPPINFO::CloseChannel(m);
}

// Data file 1's qualifying properties, each a run of the rental kind.
void RentalRuns(Machine& m, ReturnKind kind, char letter) {
  if (!DataFileWalk::Exists(m, ActivityList::kPropertyFile, DataFileWalk::kFormWalk)) return;
  DataFileWalk::Walk(m, ActivityList::kPropertyFile, DataFileWalk::kFormWalk, [&](int32_t r) {
    if (DepreciationActivity::RentalQualifies(m, ActivityList::ReturnLetter(kind))) {
      ActivityRun(m, letter, r, "Form 8825 Rental Real Estate ", true);
    }
  });
  // The pass leaves the property file current.
  m.cb.CurrentDataFile = ActivityList::kPropertyFile;
}

bool TradeOrBusiness(const Machine& m, ReturnKind kind) {
  return DepreciationActivity::TradeOrBusinessQualifies(m.cb, ActivityList::ReturnLetter(kind));
}

std::string ReturnName(const Machine& m) {
  return Text::Trim(m.cb.EntryText21(1).View());
}

}  // namespace

void Run(Machine& m, ReturnKind kind) {
  switch (kind) {
    case ReturnKind::kPartnership:
      if (TradeOrBusiness(m, kind)) ActivityRun(m, 'A', 0, "Form 1065 Line 16a ", false);
      if (rt::Val(m.cb.EntryText15(223).View()) != 0) {
        ActivityRun(m, 'B', 0, "Sch. F Profit/Loss Farming ", false);
      }
      RentalRuns(m, kind, 'C');
      break;
    case ReturnKind::kSCorporation:
      if (TradeOrBusiness(m, kind)) ActivityRun(m, 'A', 0, "Form 1120S " + ReturnName(m), false);
      RentalRuns(m, kind, 'B');
      break;
    case ReturnKind::kCorporation:
      ActivityRun(m, kAnyKind, 0, ReturnName(m), false);
      break;
  }
}

}  // namespace taxsuite::DepreciationPass
