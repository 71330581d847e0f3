/*
 * Resolves a data file number through DataFileTable and runs a visitor over that file's records.
 * Names, existence checks and record counts all go through EntryOf, so a bad number raises error 9
 * unless a rule heads it off first. Walk and the INPUT8 calls share the Machine, so the order of
 * its steps matters.
 */
#include "shared/DataFileWalk.h"

namespace taxsuite::DataFileWalk {

DataFileEntry& EntryOf(Machine& m, int16_t file) {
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

std::string DataNameOf(Machine& m, int16_t file) {
  return std::string(rt::TrimDosName(EntryOf(m, file).Data()));
}

bool Exists(Machine& m, int16_t file, WalkRules rules) {
  // This test must precede DataNameOf, which would raise error 9 for the same number.
  if (rules.outsideTableIsAbsent && !m.cb.DataFileTable.Contains(file)) return false;
  const std::string name = DataNameOf(m, file);
  return !name.empty() && m.rt.Files().Exists(name);
}

int32_t RecordsOf(Machine& m, int16_t file) {
  // Default rules apply here, so a number outside the table raises error 9 instead of giving 0.
  if (!Exists(m, file)) return 0;
  rt::FileTable& files = m.rt.Files();
  const INPUT8::RecordLayout layout = INPUT8::LoadLayout(files, EntryOf(m, file).Layout());
  return static_cast<int32_t>(files.RecordCountOf(DataNameOf(m, file), layout.recordLength));
}

bool Walk(Machine& m, int16_t file, const RecordVisitor& visit, WalkRules rules) {
  // The destructor also runs on the early return and when visit throws, so CurrentDataFile is put
  // back on those paths too.
  struct Restore {
    SharedCommon& cb;
    int16_t saved;
    bool restore;
    ~Restore() {
      if (restore) cb.CurrentDataFile = saved;
    }
  } restore{m.cb, m.cb.CurrentDataFile, rules.restoreCurrentFile};
  m.cb.CurrentDataFile = file;
  if (!Exists(m, file, rules)) return false;
  // Taken before the loop, because reading moves the entry's current record.
  const int16_t editing = EntryOf(m, file).CurrentRecord();
  INPUT8::ReadLayout(m);
  INPUT8::OpenDataFile(m);
  const int32_t count = INPUT8::RecordCount(m);
  for (int32_t r = 1; r <= count; ++r) {
    INPUT8::ReadRecord(m, r);
    INPUT8::UnpackRecord(m);
    if (!rules.nameRecordInErrors) {
      visit(r);
      continue;
    }
    try {
      visit(r);
    } catch (const rt::RuntimeError& e) {
      rt::Raise(e.Number(), "data file " + std::to_string(file) + " (" + DataNameOf(m, file) + ") record " +
                                std::to_string(r) + ": " + e.Detail());
    }
  }
  INPUT8::CloseDataFile(m, file);
  if (rules.keepCurrentRecord) EntryOf(m, file).SetCurrentRecord(editing);
  return true;
}

}  // namespace taxsuite::DataFileWalk
