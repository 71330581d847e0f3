#include "calc_business/DetailRecords.h"

#include <string>

#include "runtime/NumberText.h"
#include "runtime/Paths.h"
#include "shared/INPUT8.h"

namespace taxsuite::DetailRecords {

bool DataFileExists(Machine& m, int16_t file) {
  const auto& table = m.cb.DataFileTable;
  if (!table.Contains(file)) return false;
  return m.rt.Files().Exists(rt::TrimDosName(table(file).Data()));
}

bool ForEachRecord(Machine& m, int16_t file, const RecordVisitor& visit) {
  struct Restore {
    SharedCommon& cb;
    int16_t saved;
    ~Restore() { cb.CurrentDataFile = saved; }
  } restore{m.cb, m.cb.CurrentDataFile};
  m.cb.CurrentDataFile = file;
  if (!DataFileExists(m, file)) return false;
  INPUT8::ReadLayout(m);
  INPUT8::OpenDataFile(m);
  const int32_t count = INPUT8::RecordCount(m);
  for (int32_t record = 1; record <= count; ++record) {
    INPUT8::ReadRecord(m, record);
    INPUT8::UnpackRecord(m);
    visit(record);
  }
  INPUT8::CloseDataFile(m, file);
  return true;
}

bool IsYes(const Machine& m, int flagField) {
  return m.cb.ReturnFlags(flagField).View().front() == 'Y';
}

rt::Currency ValueOf(std::string_view text) {
  return rt::ToCurrency(rt::Val(text));
}

rt::Currency ValueD(const Machine& m, int field) {
  return ValueOf(m.cb.EntryText15(field).View());
}

void ClearSlots(Machine& m, int first, int last) {
  for (int slot = first; slot <= last; ++slot) m.cb.AmountsArray(slot) = rt::Currency();
}

}  // namespace taxsuite::DetailRecords
