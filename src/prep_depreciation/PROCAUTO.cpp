/*
 * Prints the vehicle-use statement of one activity. VehicleStatement opens the asset master and
 * builds an index of its records in memory, SelectVehicles picks the activity's positions from it,
 * and PrintVehicleUse reads those records again by position and prints them. The file must
 * therefore stay open until printing ends. Positions and vehicle numbers both count from 1.
 */
#include "prep_depreciation/PROCAUTO.h"

#include "prep_depreciation/DEPRSUBS.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "shared/PADSTR.h"
#include "shared/PRTMISC0.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::PROCAUTO {

namespace {

constexpr int kVehicleChannel = 1;
// A statement that would start this low on a page starts on the next one.
constexpr int kLastStartLine = 50;
// Below this line count a page has just begun.
constexpr int kFreshPageLines = 7;

// Trailing blanks are dropped first, or a left-aligned value would not reach the right edge of its
// column.
std::string Right(const std::string& text, int width) {
  return PADSTR::RightJustify(Text::RTrim(text), " ", static_cast<int16_t>(width));
}

void PrintBlockHeading(Machine& m, const std::string& title) {
  SUPPINFO::PrintLine(m, "");
  SUPPINFO::PrintLine(m, "Information on Use of Vehicles");
  SUPPINFO::PrintLine(m, title);
  SUPPINFO::PrintLine(m, "");
  SUPPINFO::PrintLine(m, "Vehicle   Busn.   Commuting  Other   Total  Off-Duty    5%   Available For");
  SUPPINFO::PrintLine(m, "          Miles     Miles    Miles   Miles    Use     Owner   Personal Use");
  SUPPINFO::PrintLine(m, std::string(79, '-'));
  SUPPINFO::PrintLine(m, "");
}

}  // namespace

void SelectVehicles(std::vector<int64_t>& list, const std::vector<VehicleIndexEntry>& index,
                    const std::string& activityCode, int& count) {
  // Element 0 is a placeholder, so list[1] is the first vehicle and count is one less than the
  // list's size.
  list.assign(1, 0);
  count = 0;
  for (const VehicleIndexEntry& e : index) {
    if (e.position < 1 || e.activityCode != activityCode || e.type != "A") continue;
    list.push_back(e.position);
    ++count;
  }
}

void PrintVehicleUse(Machine& m, const std::vector<int64_t>& list, int count, int fileNumber,
                     std::string& title) {
  // Changes the caller's string, so a second call with the same string would add the prefix twice.
  title = "Form 4562 - " + title;
  m.cb.CurrentChannel = kVehicleChannel;
  SUPPINFO::OpenChannel(m);
  // A count of 50 still starts on this page; 51 ends it with a footer. Setting the count to 0 then
  // makes the test below print the schedule header.
  if (SUPPINFO::LineCount(m) > kLastStartLine) {
    SUPPINFO::ContinuedFooter(m);
    SUPPINFO::NewPage(m);
    SUPPINFO::LineCount(m) = 0;
  }
  if (SUPPINFO::LineCount(m) < kFreshPageLines) PRTMISC0::ScheduleHeader(m);
  rt::FileTable& files = m.rt.Files();
  for (int i = 1; i <= count && static_cast<std::size_t>(i) < list.size(); ++i) {
    files.GetRecord(fileNumber, list[static_cast<std::size_t>(i)]);
    DEPRSUBS::AssetRecord r;
    std::string_view buffer = files.RecordBuffer(fileNumber);
    // Stops at the shorter of record and buffer, so neither is overrun.
    for (std::size_t k = 0; k < r.kSize && k < buffer.size(); ++k)
      r.SetByteAt(k, static_cast<uint8_t>(buffer[k]));
    // Repeats the heading when the line count shows a fresh page, not only before the first
    // vehicle.
    if (i == 1 || SUPPINFO::LineCount(m) < kFreshPageLines) PrintBlockHeading(m, title);
    const auto business = static_cast<int64_t>(rt::Val(r.BusinessMiles()));
    const auto commuting = static_cast<int64_t>(rt::Val(r.CommutingMiles()));
    const auto total = static_cast<int64_t>(rt::Val(r.TotalMiles()));
    // Other miles are derived: 12,000 in total less 9,000 business and 2,000 commuting gives
    // 1,000. The casts above drop any fraction, and the result is negative if the parts exceed the
    // total.
    const std::string other = std::to_string(total - (business + commuting));
    SUPPINFO::PrintLine(m, "  " + Right(std::to_string(i), 3) + "    " + Right(r.BusinessMiles(), 6) +
                               "    " + Right(r.CommutingMiles(), 6) + "   " + Right(other, 6) + "  " +
                               Right(r.TotalMiles(), 6) + "      " + r.VehicleAnswer(1) + "        " +
                               r.VehicleAnswer(2) + "           " + r.VehicleAnswer(3));
  }
  SUPPINFO::CloseChannel(m);
}

void VehicleStatement(Machine& m, const std::string& activityCode, std::string& title) {
  rt::FileTable& files = m.rt.Files();
  const std::string name = Text::Trim(m.cb.AssetMasterName);
  if (name.empty() || !files.Exists(name)) return;
  files.Open(DEPRSUBS::kAssetFile, name, rt::FileMode::kRandom, DEPRSUBS::kAssetRecordLength);
  rt::CloseOnExit closeAssets(files, DEPRSUBS::kAssetFile);
  std::string code = activityCode;
  // Index codes have 3 characters and are compared whole, so "A" must become "A" with two blanks.
  code.resize(3, ' ');
  std::vector<VehicleIndexEntry> index;
  DEPRSUBS::AssetRecord r;
  const int64_t records = DEPRSUBS::AssetRecordCount(m);
  for (int64_t n = 1; n <= records; ++n) {
    DEPRSUBS::GetAssetRecord(m, n, r);
    index.push_back(VehicleIndexEntry{n, r.ActivityCode(), Text::UpperCase(r.PropertyType())});
  }
  std::vector<int64_t> list;
  int count = 0;
  SelectVehicles(list, index, code, count);
  // Six vehicles print nothing here; with seven, the statement lists all seven, not just the one
  // beyond the form.
  if (count > kFormVehicles) PrintVehicleUse(m, list, count, DEPRSUBS::kAssetFile, title);
}

}  // namespace taxsuite::PROCAUTO
