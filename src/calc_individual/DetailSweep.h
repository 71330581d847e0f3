// The read-only sweep of a detail data file that Form 5329 and the payments share: each record read and
// unpacked into the field arrays in turn, with the record's number for the main return's marks of it.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/Currency.h"
#include "runtime/Errors.h"
#include "runtime/Paths.h"
#include "shared/INPUT8.h"
#include "shared/Machine.h"

namespace taxsuite::DetailSweep {

// Sets CurrentDataFile to `file` and, when the entry names a file that exists, reads its layout, opens it and
// calls visit(i) after reading and unpacking record i, for i = 1 to the file length over the record length
// rounded to the nearest whole record (a short last record reads with NUL bytes past its end); then closes
// it. CurrentDataFile is given back its old value in every case. An error of visit names the file and record.
template <typename Visit>
void ForEach(Machine& m, int16_t file, Visit&& visit) {
  SharedCommon& cb = m.cb;
  const int16_t saved = cb.CurrentDataFile;
  cb.CurrentDataFile = file;
  const std::string name(rt::TrimDosName(cb.DataFileTable(file).Data()));
  if (name.empty() || !m.rt.Files().Exists(name)) {
    cb.CurrentDataFile = saved;
    return;
  }
  INPUT8::ReadLayout(m);
  INPUT8::OpenDataFile(m);
  const DataFileEntry& entry = cb.DataFileTable(file);
  const int16_t length = entry.RecordLength();
  const int32_t count =
      length > 0 ? rt::ToInt32(static_cast<double>(m.rt.Files().Lof(entry.FileNumber())) / length) : 0;
  for (int32_t i = 1; i <= count; ++i) {
    INPUT8::ReadRecord(m, i);
    INPUT8::UnpackRecord(m);
    try {
      visit(i);
    } catch (const rt::RuntimeError& e) {
      rt::Raise(e.Number(), "data file " + std::to_string(file) + " (" + name + ") record " +
                                std::to_string(i) + ": " + e.Detail());
    }
  }
  INPUT8::CloseDataFile(m, file);
  cb.CurrentDataFile = saved;
}

}  // namespace taxsuite::DetailSweep
