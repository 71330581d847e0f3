/*
 * Reads a sequential header file into a ListHeader, then uses the widths in its descriptors to cut
 * the fixed-length records of the data file into fields. Constructing a ListDataFile does the
 * header first, turns the widths into running offsets and opens the data file last, because the
 * record length for the open comes from the header. From then on Read brings one record into the
 * file's buffer, and Field and Value take their bytes from whichever record was read last.
 */
#include "calc_business/DEPRC40F.h"

#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "shared/TextHelpers.h"

namespace taxsuite::DEPRC40F {

namespace {

// Sequential reading of the header, every failure naming the file and the item it was reading.
class HeaderReader {
 public:
  // If Open raises, the object was never completed, so the destructor does not run and the number
  // is not closed.
  HeaderReader(rt::FileTable& files, std::string name) : files_(files), name_(std::move(name)) {
    fileNumber_ = files_.FreeFile();
    files_.Open(fileNumber_, name_, rt::FileMode::kInput);
  }
  ~HeaderReader() { files_.Close(fileNumber_); }
  HeaderReader(const HeaderReader&) = delete;
  HeaderReader& operator=(const HeaderReader&) = delete;

  std::string Text(const std::string& what) {
    try {
      return files_.InputItem(fileNumber_);
    } catch (const rt::RuntimeError& e) {
      Fail(e, what);
    }
  }

  // The conversion stands inside the try, so an error it raises also names the item being read.
  int16_t Integer(const std::string& what) {
    try {
      return rt::ToInt16(files_.InputNumber(fileNumber_));
    } catch (const rt::RuntimeError& e) {
      Fail(e, what);
    }
  }

  int16_t Count(const std::string& what) {
    int16_t n = Integer(what);
    // Counts become array bounds and loop ends. Zero passes and leaves the loops that start at 1
    // empty.
    if (n < 0) rt::Raise(rt::kErrSubscriptOutOfRange, name_ + ": " + what + " is " + std::to_string(n));
    return n;
  }

 private:
  // The error number is passed on unchanged, so callers can still tell failures apart by it; only
  // the text gains the file and item.
  [[noreturn]] void Fail(const rt::RuntimeError& e, const std::string& what) const {
    std::string detail = name_ + ": " + what;
    if (e.Number() == rt::kErrInputPastEnd) detail = name_ + " ends before " + what;
    rt::Raise(e.Number(), detail);
  }

  rt::FileTable& files_;
  std::string name_;
  int fileNumber_ = 0;
};

}  // namespace

std::string ListHeaderFileName(const Machine& m) {
  return m.cb.ReturnTypeLetter + "DINP" + m.cb.TaxYearDigits + ".DAT";
}

// The order of the reads is the format of the file: nothing in it marks an item, so moving, adding
// or dropping one read shifts all that follow.
void ReadListHeader(Machine& m, ListHeader& header) {
  HeaderReader in(m.rt.Files(), ListHeaderFileName(m));
  header.recordLength = in.Integer("the record length");
  if (header.recordLength < 1 || header.recordLength > rt::FileTable::kMaxRecordLength) {
    rt::Raise(rt::kErrBadRecordLength, ListHeaderFileName(m) + ": the record length " +
                                           std::to_string(header.recordLength) + " is outside 1 to 32767");
  }

  header.codeCount = in.Count("the code count");
  header.codes.Dim(0, header.codeCount + 1);
  for (int16_t i = 1; i <= header.codeCount; ++i) {
    const std::string what = "code " + std::to_string(i);
    ListCodeEntry& e = header.codes(i);
    e.SetCode(in.Text(what));
    e.SetFirst(in.Integer(what));
    e.SetSecond(in.Integer(what));
  }
  header.columns = {1, 2, 3, 4};

  int16_t names = in.Count("the name count");
  m.cb.ListHeaderNameCount = names;
  header.names.Dim(0, names);
  for (int16_t i = 1; i <= names; ++i) header.names(i) = Text::Trim(in.Text("name " + std::to_string(i)));

  header.fieldCount = in.Count("the field count");
  header.descriptors.Dim(0, header.fieldCount);
  // Unlike the codes and names, descriptors start at 0, so a field count of 5 reads six of them,
  // and a count of 0 still reads one.
  for (int16_t i = 0; i <= header.fieldCount; ++i) {
    const std::string what =
        "descriptor " + std::to_string(i) + " of 0 to " + std::to_string(header.fieldCount);
    ListFieldDescriptor& d = header.descriptors(i);
    for (int w = 0; w < ListFieldDescriptor::kWords; ++w) d.SetWord(w, in.Integer(what));
    d.SetType(in.Text(what));
    d.SetLabel(in.Text(what));
    d.SetText1(in.Text(what));
    d.SetText2(in.Text(what));
  }
  // Set last, so a header that fails partway leaves the earlier record length in place.
  m.cb.ListDataRecordLength = header.recordLength;
}

bool ListDataFile::Exists(Machine& m) {
  return !Text::IsBlank(m.cb.ListDataFileName) && m.rt.Files().Exists(m.cb.ListDataFileName);
}

ListDataFile::ListDataFile(Machine& m) : m_(m) {
  const std::string& name = m.cb.ListDataFileName;
  // A random open would create the missing file.
  if (!Exists(m)) rt::Raise(rt::kErrFileNotFound, name);
  ReadListHeader(m, header_);
  // One entry more than there are fields, so the last field has an end too: widths 8, 12 and 5
  // give offsets 0, 8, 20 and 25.
  offsets_.assign(static_cast<std::size_t>(header_.fieldCount) + 2, 0);
  for (int16_t i = 0; i <= header_.fieldCount; ++i) {
    int width = header_.descriptors(i).Width();
    // A negative width would make the offsets run backwards; a width of 0 is accepted and gives an
    // empty field.
    if (width < 0) {
      rt::Raise(rt::kErrIllegalFunctionCall, ListHeaderFileName(m) + ": descriptor " + std::to_string(i) +
                                                 " width " + std::to_string(width));
    }
    offsets_[static_cast<std::size_t>(i) + 1] = offsets_[static_cast<std::size_t>(i)] + width;
  }
  // Fields may fill less than the record, the bytes after them being ignored, but not more, or
  // Field would cut beyond the record.
  if (offsets_.back() > m.cb.ListDataRecordLength) {
    rt::Raise(rt::kErrFieldOverflow, name + ": fields of " + std::to_string(offsets_.back()) +
                                         " bytes in records of " + std::to_string(m.cb.ListDataRecordLength));
  }
  rt::FileTable& files = m.rt.Files();
  fileNumber_ = files.FreeFile();
  files.Open(fileNumber_, name, rt::FileMode::kRandom, m.cb.ListDataRecordLength);
}

ListDataFile::~ListDataFile() {
  if (fileNumber_ > 0) m_.rt.Files().Close(fileNumber_);
}

int64_t ListDataFile::RecordCount() const {
  return m_.rt.Files().RecordCount(fileNumber_);
}

// With records of 100 bytes, a file of 250 holds two, so record 3 is refused here. Numbers below 1
// are left for GetRecord to reject.
void ListDataFile::Read(int64_t record) {
  // A short tail of the file is no record, though the run-time would read it padded with NULs.
  if (record > RecordCount()) {
    rt::Raise(rt::kErrInputPastEnd, m_.cb.ListDataFileName + " record " + std::to_string(record) + " of " +
                                        std::to_string(RecordCount()));
  }
  m_.rt.Files().GetRecord(fileNumber_, record);
}

// Field and Value both pass through this check, which keeps their use of offsets_ within bounds.
int ListDataFile::FieldOffset(int16_t index) const {
  if (index < 0 || index > header_.fieldCount) {
    rt::Raise(rt::kErrSubscriptOutOfRange, m_.cb.ListDataFileName + ": list field " + std::to_string(index) +
                                               " outside 0 to " + std::to_string(header_.fieldCount));
  }
  return offsets_[static_cast<std::size_t>(index)];
}

// Returns a copy, so the text stays valid after another Read replaces the buffer.
std::string ListDataFile::Field(int16_t index) const {
  int start = FieldOffset(index);
  int width = offsets_[static_cast<std::size_t>(index) + 1] - start;
  return std::string(m_.rt.Files()
                         .RecordBuffer(fileNumber_)
                         .substr(static_cast<std::size_t>(start), static_cast<std::size_t>(width)));
}

// The bytes are read as written digits, not as a binary number.
double ListDataFile::Value(int16_t index) const {
  return rt::Val(Field(index));
}

}  // namespace taxsuite::DEPRC40F
