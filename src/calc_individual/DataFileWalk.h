// The read-only walk of an individual return's detail data file that the Schedule E modules, Form 5329 and
// the payments share: every record read and unpacked into the class arrays in turn, the file closed again
// after the last one.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/Errors.h"
#include "runtime/Paths.h"
#include "shared/INPUT8.h"
#include "shared/Machine.h"

namespace taxsuite::DataFileWalk {

inline DataFileEntry& EntryOf(Machine& m, int16_t file) {
  auto& table = m.cb.DataFileTable;
  if (!table.Contains(file)) {
    rt::Raise(rt::kErrSubscriptOutOfRange,
              "data file " + std::to_string(file) + ": DataFileTable " +
                  (table.IsDimensioned()
                       ? "holds " + std::to_string(table.LBound()) + " to " + std::to_string(table.UBound())
                       : std::string("is not dimensioned")));
  }
  return table(file);
}

inline std::string DataNameOf(Machine& m, int16_t file) {
  return std::string(rt::TrimDosName(EntryOf(m, file).Data()));
}

// An entry without a data file name has no file; an absent file is normal (no entries of that kind).
inline bool Exists(Machine& m, int16_t file) {
  const std::string name = DataNameOf(m, file);
  return !name.empty() && m.rt.Files().Exists(name);
}

// Whole records of the data file (0 when it does not exist), from its layout's record length and the file's
// size; the field tables and the entry are left alone.
inline int32_t RecordsOf(Machine& m, int16_t file) {
  if (!Exists(m, file)) return 0;
  rt::FileTable& files = m.rt.Files();
  const INPUT8::RecordLayout layout = INPUT8::LoadLayout(files, EntryOf(m, file).Layout());
  return static_cast<int32_t>(files.RecordCountOf(DataNameOf(m, file), layout.recordLength));
}

// How a walk counts the records and what it leaves behind.
struct WalkRules {
  // The file length over the record length rounded to the nearest whole record; the file layer refuses a
  // short last record, so both count the same whole records.
  bool roundedCount = false;
  // CurrentDataFile gets its old value back; otherwise the walk leaves it on the file.
  bool restoreCurrentFile = false;
};

// Sets CurrentDataFile to the file and, when the file exists, reads and unpacks records 1 to its record
// count, calling visit(r) after each, then closes it. The entry's current record (the one being edited) is
// left as found. An error of visit names the file and the record. False when the file does not exist.
template <typename Visit>
bool Walk(Machine& m, int16_t file, Visit&& visit, WalkRules rules = {}) {
  const int16_t saved = m.cb.CurrentDataFile;
  m.cb.CurrentDataFile = file;
  const auto restore = [&] {
    if (rules.restoreCurrentFile) m.cb.CurrentDataFile = saved;
  };
  if (!Exists(m, file)) {
    restore();
    return false;
  }
  const int16_t editing = EntryOf(m, file).CurrentRecord();
  INPUT8::ReadLayout(m);
  INPUT8::OpenDataFile(m);
  const int32_t count = rules.roundedCount ? INPUT8::RoundedRecordCount(m) : INPUT8::RecordCount(m);
  for (int32_t r = 1; r <= count; ++r) {
    INPUT8::ReadRecord(m, r);
    INPUT8::UnpackRecord(m);
    try {
      visit(r);
    } catch (const rt::RuntimeError& e) {
      rt::Raise(e.Number(), "data file " + std::to_string(file) + " (" + DataNameOf(m, file) + ") record " +
                                std::to_string(r) + ": " + e.Detail());
    }
  }
  INPUT8::CloseDataFile(m, file);
  EntryOf(m, file).SetCurrentRecord(editing);
  restore();
  return true;
}

}  // namespace taxsuite::DataFileWalk
