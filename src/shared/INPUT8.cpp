#include "shared/INPUT8.h"

#include <cstdint>
#include <string>

#include "runtime/Currency.h"
#include "runtime/Errors.h"
#include "runtime/Paths.h"
#include "runtime/ReadNaming.h"
#include "shared/FieldClasses.h"

namespace taxsuite::INPUT8 {

namespace {

constexpr int16_t kTrue = -1;

std::string Num(int64_t n) {
  return std::to_string(n);
}

DataFileEntry& Entry(Machine& m, int file) {
  auto& table = m.cb.DataFileTable;
  if (!table.Contains(file)) {
    std::string bounds = table.IsDimensioned() ? "holds " + Num(table.LBound()) + " to " + Num(table.UBound())
                                               : "is not dimensioned";
    rt::Raise(rt::kErrSubscriptOutOfRange, "data file " + Num(file) + ": DataFileTable " + bounds);
  }
  return table(file);
}

DataFileEntry& CurrentEntry(Machine& m) {
  return Entry(m, m.cb.CurrentDataFile);
}

std::string DataName(const DataFileEntry& e) {
  return std::string(rt::TrimDosName(e.Data()));
}

std::string Describe(Machine& m) {
  return "data file " + Num(m.cb.CurrentDataFile) + " (" + DataName(CurrentEntry(m)) + ")";
}

// Is the entry's file open under its file number? A flag can be stale (a number closed behind the entry's
// back and taken by another file), and then the file under that number is not this entry's.
bool HoldsItsFile(rt::FileTable& files, const DataFileEntry& e) {
  const int n = e.FileNumber();
  return e.OpenFlag() != 0 && files.IsOpen(n) && files.Mode(n) == rt::FileMode::kRandom &&
         files.Name(n) == DataName(e);
}

// Is a file of this name open under any file number?
bool OpenUnderSomeNumber(const rt::FileTable& files, const std::string& name) {
  for (int n = 1; n <= rt::FileTable::kMaxFileNumber; ++n) {
    if (files.IsOpen(n) && files.Name(n) == name) return true;
  }
  return false;
}

// The field tables hold the layout of this data file, and its buffer is mapped onto them.
void RequireMapping(Machine& m, std::string_view what) {
  DataFileEntry& e = CurrentEntry(m);
  if (!HoldsItsFile(m.rt.Files(), e)) {
    rt::Raise(rt::kErrBadFileNameOrNumber, std::string(what) + " on " + Describe(m) + ", not open");
  }
  const auto& layout = m.cb.FieldLayout;
  if (e.FieldedFlag() == 0 || !layout.Contains(0) || layout(0).Number() != m.cb.CurrentDataFile) {
    rt::Raise(rt::kErrIllegalFunctionCall, std::string(what) + " on " + Describe(m) +
                                               ": its field mapping is gone (another layout was read); "
                                               "read its layout and open it again");
  }
}

int FieldWidth(const FieldLayoutEntry& f) {
  return FieldClass::IsClass(f.ClassLetter()) ? FieldClass::WidthOf(f.ClassLetter()) : f.Number();
}

// The run-time's assignment of a number read from a file to an integer, with the layout named on error.
int16_t LayoutInteger(double value, const std::string& where) {
  try {
    return rt::ToInt16(value);
  } catch (const rt::RuntimeError& e) {
    rt::Raise(e.Number(), where + ": " + e.Detail());
  }
}

// The templates of WidthTemplates must agree with the class widths the layer uses.
void CheckWidthTemplates(const SharedCommon& cb, const RecordLayout& layout, std::string_view layoutName) {
  const auto& templates = cb.WidthTemplates;
  for (const LayoutField& f : layout.fields) {
    const int k = FieldClass::IndexOf(f.letter) + 1;
    if (k < 1 || !templates.Contains(k)) continue;
    const auto width = static_cast<int>(templates(k).size());
    if (width != f.width) {
      rt::Raise(rt::kErrFieldOverflow, std::string(layoutName) + ": WidthTemplates(" + Num(k) + ") is " +
                                           Num(width) + " wide, class " + f.letter + " is " + Num(f.width));
    }
  }
}

// Every data file's mapping is onto FieldBuffers; before they are replaced, no file may keep one.
void UnfieldEveryDataFile(Machine& m) {
  rt::FileTable& files = m.rt.Files();
  for (DataFileEntry& e : m.cb.DataFileTable.Elements()) {
    if (HoldsItsFile(files, e)) files.DropMapping(e.FileNumber());
    e.SetFieldedFlag(0);
  }
}

}  // namespace

RecordLayout LoadLayout(rt::FileTable& files, std::string_view layoutName) {
  const std::string name(rt::TrimDosName(layoutName));
  const int n = files.FreeFile();
  files.Open(n, name, rt::FileMode::kInput);
  rt::CloseOnExit closer(files, n);

  // The run-time's item input; the end of the file before an item names the item.
  auto read = [&](auto&& input, const std::string& what) { return rt::ReadNaming(name, what, input); };
  auto number = [&](const std::string& what) {
    return LayoutInteger(read([&] { return files.InputNumber(n); }, what), name + " " + what);
  };
  RecordLayout layout;
  layout.recordLength = number("the record length");
  if (layout.recordLength < 1) {
    rt::Raise(rt::kErrBadRecordLength, name + ": record length " + Num(layout.recordLength));
  }
  const int16_t count = number("the field count");
  if (count < 0) rt::Raise(rt::kErrSubscriptOutOfRange, name + ": field count " + Num(count));

  int position = 0;
  for (int j = 1; j <= count; ++j) {
    const std::string field = "field " + Num(j) + " of " + Num(count);
    const std::string where = name + " " + field;
    LayoutField f;
    const std::string letter = read([&] { return files.InputItem(n); }, field);
    f.letter = letter.empty() ? ' ' : letter.front();
    f.number = number("the number of " + field);
    f.width = FieldClass::IsClass(f.letter) ? FieldClass::WidthOf(f.letter) : f.number;
    if (f.width < 0) rt::Raise(rt::kErrIllegalFunctionCall, where + ": filler width " + Num(f.width));
    f.position = position;
    position += f.width;
    if (position > layout.recordLength) {
      rt::Raise(rt::kErrFieldOverflow, where + " ends at byte " + Num(position) +
                                           ", beyond the record length " + Num(layout.recordLength));
    }
    layout.fields.push_back(f);
  }
  return layout;
}

void ReadLayout(Machine& m) {
  DataFileEntry& e = CurrentEntry(m);
  // Read and checked whole before anything changes, so a bad layout leaves the tables as they were.
  const RecordLayout layout = LoadLayout(m.rt.Files(), e.Layout());
  CheckWidthTemplates(m.cb, layout, rt::TrimDosName(e.Layout()));

  UnfieldEveryDataFile(m);
  const auto count = static_cast<int16_t>(layout.fields.size());
  e.SetRecordLength(layout.recordLength);
  e.SetFieldCount(count);
  m.cb.FieldBuffers.Dim(0, count);
  m.cb.FieldLayout.Dim(0, count);
  m.cb.FieldLayout(0).SetNumber(m.cb.CurrentDataFile);  // whose layout the tables hold
  m.cb.FieldLayout(0).SetClassLetter(' ');
  for (int j = 1; j <= count; ++j) {
    const LayoutField& f = layout.fields[static_cast<std::size_t>(j - 1)];
    m.cb.FieldLayout(j).SetClassLetter(f.letter);
    m.cb.FieldLayout(j).SetNumber(f.number);
    m.cb.FieldBuffers(j) = std::string(static_cast<std::size_t>(f.width), ' ');
  }
}

void OpenDataFile(Machine& m) {
  DataFileEntry& e = CurrentEntry(m);
  rt::FileTable& files = m.rt.Files();
  if (!HoldsItsFile(files, e)) {
    if (e.RecordLength() < 1) {
      rt::Raise(rt::kErrBadRecordLength,
                Describe(m) + ": record length " + Num(e.RecordLength()) + "; read its layout first");
    }
    const int n = files.FreeFile();
    files.Open(n, DataName(e), rt::FileMode::kRandom, e.RecordLength());
    e.SetFileNumber(static_cast<int16_t>(n));
    e.SetOpenFlag(kTrue);
    e.SetFieldedFlag(0);  // a fresh file has no mapping yet
  }
  if (e.FieldedFlag() == 0) FieldDataFile(m);
}

void FieldDataFile(Machine& m) {
  DataFileEntry& e = CurrentEntry(m);
  rt::FileTable& files = m.rt.Files();
  if (!HoldsItsFile(files, e))
    rt::Raise(rt::kErrBadFileNameOrNumber, "field mapping on " + Describe(m) + ", not open");
  const auto& layout = m.cb.FieldLayout;
  if (!layout.Contains(0) || layout(0).Number() != m.cb.CurrentDataFile ||
      layout.UBound() != e.FieldCount()) {
    rt::Raise(
        rt::kErrIllegalFunctionCall,
        "field mapping on " + Describe(m) + ": the field tables hold another layout; read its layout first");
  }
  const int n = e.FileNumber();
  files.DropMapping(n);  // mapped once, however often this runs
  int position = 0;
  for (int j = 1; j <= e.FieldCount(); ++j) {
    const int width = FieldWidth(layout(j));
    files.MapField(n, position, width, m.cb.FieldBuffers, j);
    position += width;
  }
  e.SetFieldedFlag(kTrue);
}

void UnpackRecord(Machine& m) {
  RequireMapping(m, "unpacking a record");
  auto& cb = m.cb;
  for (int j = 1; j <= cb.FieldBuffers.UBound(); ++j) {
    const FieldLayoutEntry& f = cb.FieldLayout(j);
    try {
      FieldClass::Visit(cb, f.ClassLetter(), [&](auto& array) {
        FieldClass::Element(array, f.ClassLetter(), f.Number()) = cb.FieldBuffers(j);
      });
    } catch (const rt::RuntimeError& e) {
      rt::Raise(e.Number(), Describe(m) + " record " + Num(CurrentEntry(m).CurrentRecord()) + " field " +
                                Num(j) + ": " + e.Detail());
    }
  }
}

void PackRecord(Machine& m, Fillers fillers) {
  RequireMapping(m, "packing a record");
  auto& cb = m.cb;
  for (int j = 1; j <= cb.FieldBuffers.UBound(); ++j) {
    const FieldLayoutEntry& f = cb.FieldLayout(j);
    const bool isField = FieldClass::Visit(cb, f.ClassLetter(), [&](auto& array) {
      cb.FieldBuffers(j) = FieldClass::Element(array, f.ClassLetter(), f.Number()).Str();
    });
    if (!isField && f.ClassLetter() == 'X' && fillers == Fillers::kBlankX) {
      cb.FieldBuffers(j) = std::string(static_cast<std::size_t>(FieldWidth(f)), ' ');
    }
  }
}

namespace {

// The entry keeps its current record in 16 bits: a record number beyond that is refused before the file
// is touched, so a write never lands without its entry knowing it.
int16_t EntryRecordNumber(Machine& m, int32_t record) {
  if (record > INT16_MAX) {
    rt::Raise(rt::kErrOverflow,
              Describe(m) + " record " + Num(record) + ": beyond the 32,767 records a data file holds");
  }
  return static_cast<int16_t>(record);
}

}  // namespace

void ReadRecord(Machine& m, int32_t record) {
  RequireMapping(m, "reading record " + Num(record));
  DataFileEntry& e = CurrentEntry(m);
  const int16_t current = EntryRecordNumber(m, record);
  m.rt.Files().GetRecord(e.FileNumber(), record);
  e.SetCurrentRecord(current);
}

void WriteRecord(Machine& m, int32_t record) {
  RequireMapping(m, "writing record " + Num(record));
  DataFileEntry& e = CurrentEntry(m);
  const int16_t current = EntryRecordNumber(m, record);
  m.rt.Files().PutRecord(e.FileNumber(), record);
  e.SetCurrentRecord(current);
}

int32_t RecordCount(Machine& m) {
  DataFileEntry& e = CurrentEntry(m);
  rt::FileTable& files = m.rt.Files();
  if (!HoldsItsFile(files, e))
    rt::Raise(rt::kErrBadFileNameOrNumber, "record count of " + Describe(m) + ", not open");
  return static_cast<int32_t>(files.RecordCount(e.FileNumber()));
}

void CloseDataFile(Machine& m, int16_t file) {
  DataFileEntry& e = Entry(m, file);
  rt::FileTable& files = m.rt.Files();
  if (HoldsItsFile(files, e)) files.Close(e.FileNumber());
  e.SetOpenFlag(0);
  e.SetFieldedFlag(0);
  // An empty data file goes even when its entry was not open; one that a file number still holds stays.
  const std::string name = DataName(e);
  if (name.empty() || OpenUnderSomeNumber(files, name)) return;
  if (files.Exists(name) && files.Size(name) == 0) files.Kill(name);
}

void CloseAllDataFiles(Machine& m) {
  for (int file = 1; file <= m.cb.DataFileCount; ++file) {
    if (m.cb.DataFileTable.Contains(file)) CloseDataFile(m, static_cast<int16_t>(file));
  }
}

}  // namespace taxsuite::INPUT8
