#include "prep_stage1/Form1120WPage.h"

#include "prep_stage1/ReturnPages.h"
#include "shared/EntryFields.h"
#include "shared/FilingInfo.h"
#include "shared/JULDATE.h"
#include "shared/SUPPLIST.h"
#include "shared/TextHelpers.h"

namespace taxsuite::Form1120WPage {

namespace {

constexpr int kYearBegin = 1, kYearEnd = 2;  // EntryText7
constexpr int16_t kFiscalYearLine = 3;
// A fiscal year shorter than this is a short year: the worksheet is not for it.
constexpr int32_t kFullYearDays = 360;
constexpr int kScheduleFlag = 41;  // "4" or "5": the worksheet's computation lines stay empty
constexpr int kFirstComputationLine = 6, kLastComputationLine = 28;
constexpr int kFirstDateSlot = 147;
constexpr int16_t kFirstDateLine = 29;
constexpr int kInstallments = 4;

bool IsFullFiscalYear(Machine& m) {
  if (FilingInfo::IsCalendarYear(m)) return false;
  return JULDATE::DaysBetween(Text::Trim(m.cb.EntryText7(kYearBegin).View()),
                              Text::Trim(m.cb.EntryText7(kYearEnd).View())) >= kFullYearDays;
}

}  // namespace

void Page1(Machine& m) {
  SharedCommon& cb = m.cb;
  // The worksheet is for the year after the return's: its year ends one later.
  if (IsFullFiscalYear(m)) ReturnPages::PutFiscalYear(m, kFiscalYearLine, 1);
  const char schedule = FlagOf(m, kScheduleFlag);
  if (schedule == '4' || schedule == '5') {
    ClearSlots(cb.FormLines, kFirstComputationLine, kLastComputationLine);
  }
  for (int k = 0; k < kInstallments; ++k) {
    const int slot = kFirstDateSlot + k;
    const auto line = static_cast<int16_t>(kFirstDateLine + k);
    ReturnPages::PutSlotDate(m, slot, line);
    // Only an exact 0 clears the line: a fraction that rounds to 0 leaves it as found.
    if (cb.AmountsArray(slot).IsZero()) cb.FormLines(line) = "";
  }
  SUPPLIST::SUPPLIST(m, "C16", 0, 0, 0);
  SUPPLIST::SUPPLIST(m, "C16A", 0, 0, 0);
}

}  // namespace taxsuite::Form1120WPage
