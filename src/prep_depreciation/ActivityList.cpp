/*
 * Copies a depreciation list record into ActivityTitles and decides whether it stands for a Form
 * 4562 copy. FillTitles has to run before Title, Trimmed or ValueOf, since these read what it
 * stored in the shared common area. RecordQualifies branches on the kind letter of field 0; for a
 * rental it takes the property number from the same field and has ReadProperty load that record
 * before the shared rental test looks at it.
 */
#include "prep_depreciation/ActivityList.h"

#include "runtime/NumberText.h"
#include "shared/DataFileWalk.h"
#include "shared/DepreciationActivity.h"
#include "shared/EntryFields.h"
#include "shared/INPUT8.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ActivityList {

void FillTitles(Machine& m, const DEPRC40F::ListDataFile& list) {
  const int16_t count = list.FieldCount();
  m.cb.ActivityTitles.Dim(0, count);
  for (int16_t i = 0; i <= count; ++i) {
    m.cb.ActivityTitles(list.Header().descriptors(i).Number()) = list.Field(i);
  }
}

std::string Title(const Machine& m, int n) {
  return std::string(m.cb.ActivityTitles(n).View());
}

std::string Trimmed(const Machine& m, int n) {
  return Text::RTrim(m.cb.ActivityTitles(n).View());
}

double ValueOf(const Machine& m, int n) {
  return rt::Val(m.cb.ActivityTitles(n).View());
}

char ReturnLetter(ReturnKind kind) {
  switch (kind) {
    case ReturnKind::kPartnership:
      return 'P';
    case ReturnKind::kSCorporation:
      return 'S';
    case ReturnKind::kCorporation:
      break;
  }
  return 'C';
}

char KindOf(const std::string& field0) {
  return field0.empty() ? ' ' : field0[0];
}

std::string CodeOf(const std::string& field0) {
  std::string code = field0.substr(0, 3);
  code.resize(3, ' ');
  return code;
}

int16_t PropertyOf(const std::string& field0) {
  // Two raw bytes, low one first: 44 and 1 give 44 + 256 = 300. Text too short gives 0, which
  // ReadProperty turns down as a record number.
  if (field0.size() < 3) return 0;
  const auto lo = static_cast<uint8_t>(field0[1]);
  const auto hi = static_cast<uint8_t>(field0[2]);
  return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
}

bool ReadProperty(Machine& m, int32_t record) {
  // Puts CurrentDataFile back on every way out, also when a read throws.
  struct Restore {
    SharedCommon& cb;
    int16_t saved;
    ~Restore() { cb.CurrentDataFile = saved; }
  } restore{m.cb, m.cb.CurrentDataFile};
  if (!DataFileWalk::Exists(m, kPropertyFile, DataFileWalk::kFormWalk)) return false;
  m.cb.CurrentDataFile = kPropertyFile;
  INPUT8::ReadLayout(m);
  INPUT8::OpenDataFile(m);
  const bool inFile = record >= 1 && record <= INPUT8::RecordCount(m);
  if (inFile) {
    INPUT8::ReadRecord(m, record);
    INPUT8::UnpackRecord(m);
  }
  INPUT8::CloseDataFile(m, kPropertyFile);
  return inFile;
}

bool RecordQualifies(Machine& m, ReturnKind kind, const std::string& field0) {
  if (kind == ReturnKind::kCorporation) return true;
  const bool partnership = kind == ReturnKind::kPartnership;
  // A rental is "B" for an S corporation but "C" for a partnership, whose "B" is farming. Cases
  // that break out of the switch go on to the property test.
  switch (KindOf(field0)) {
    case 'A':
      return DepreciationActivity::TradeOrBusinessQualifies(m.cb, ReturnLetter(kind));
    case 'B':
      if (partnership) return DepreciationActivity::FarmingQualifies(m);
      break;
    case 'C':
      if (!partnership) return false;
      break;
    default:
      return false;
  }
  return ReadProperty(m, PropertyOf(field0)) && DepreciationActivity::RentalQualifies(m, ReturnLetter(kind));
}

}  // namespace taxsuite::ActivityList
