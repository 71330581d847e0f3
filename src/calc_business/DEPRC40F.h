// The list header: the layout of the depreciation list data file, read at run time from
// ReturnTypeLetter + "DINP" + TaxYearDigits + ".DAT", and a reader of that data file cut into fields by it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/DynArray.h"
#include "runtime/FixedText.h"
#include "shared/CommonRecords.h"
#include "shared/Machine.h"

namespace taxsuite::DEPRC40F {

// A code entry of the header: a code of 8 characters and two integers, 12 bytes.
struct ListCodeEntry : ByteRecord<12> {
  std::string Code() const { return TextAt(0, 8); }
  void SetCode(std::string_view s) { SetTextAt(0, 8, s); }
  int16_t First() const { return Int16At(8); }
  void SetFirst(int16_t v) { SetInt16At(8, v); }
  int16_t Second() const { return Int16At(10); }
  void SetSecond(int16_t v) { SetInt16At(10, v); }
};

// A field descriptor, 75 bytes: seven integers (word 0 the field's number, word 3 its width in the record),
// the type (1 character), a text of 10 and two texts of 25.
struct ListFieldDescriptor : ByteRecord<75> {
  static constexpr int kWords = 7;
  int16_t Word(int i) const { return Int16At(static_cast<std::size_t>(2 * i)); }
  void SetWord(int i, int16_t v) { SetInt16At(static_cast<std::size_t>(2 * i), v); }
  int16_t Number() const { return Word(0); }
  int16_t Width() const { return Word(3); }
  std::string Type() const { return TextAt(14, 1); }
  void SetType(std::string_view s) { SetTextAt(14, 1, s); }
  std::string Label() const { return TextAt(15, 10); }
  void SetLabel(std::string_view s) { SetTextAt(15, 10, s); }
  std::string Text1() const { return TextAt(25, 25); }
  void SetText1(std::string_view s) { SetTextAt(25, 25, s); }
  std::string Text2() const { return TextAt(50, 25); }
  void SetText2(std::string_view s) { SetTextAt(50, 25, s); }
};

struct ListHeader {
  int16_t codeCount = 0;
  rt::DynArray<ListCodeEntry> codes;              // 0 to codeCount + 1; entries 1 to codeCount read
  std::array<int16_t, 4> columns{};               // always 1, 2, 3 and 4
  rt::DynArray<rt::FixedText<11>> names;          // 0 to the name count; entries 1 on read, trimmed
  rt::DynArray<ListFieldDescriptor> descriptors;  // 0 to fieldCount
  int16_t recordLength = 0;
  int16_t fieldCount = 0;
};

// "PDINP95.DAT" for a partnership return of 95.
std::string ListHeaderFileName(const Machine& m);

// Reads the list header into header, every array dimensioned anew, and sets ListHeaderNameCount and
// ListDataRecordLength. A missing header is error 53; one that ends before its last announced item is error
// 62 naming the file and the item; a negative count is error 9.
void ReadListHeader(Machine& m, ListHeader& header);

// The depreciation list data file ListDataFileName, read-only, open while this object lives (on a free file
// number). Field i of a record is descriptor i's width of bytes, the descriptors in index order from byte 0.
class ListDataFile {
 public:
  static bool Exists(Machine& m);

  // Reads the list header (ReadListHeader) and opens the file; a missing file is error 53 (test Exists first:
  // no list data file means an empty list), descriptors wider than the record error 50.
  explicit ListDataFile(Machine& m);
  ~ListDataFile();
  ListDataFile(const ListDataFile&) = delete;
  ListDataFile& operator=(const ListDataFile&) = delete;

  const ListHeader& Header() const { return header_; }
  // The highest field index: fields are 0 to FieldCount().
  int16_t FieldCount() const { return header_.fieldCount; }
  // File length divided by ListDataRecordLength, whole part.
  int64_t RecordCount() const;
  // Makes record n (from 1) the current record; below 1 is error 63, beyond RecordCount() error 62.
  void Read(int64_t record);
  // The bytes of field i of the current record (all NULs before the first read); an index outside 0 to
  // FieldCount() is error 9.
  std::string Field(int16_t index) const;
  // The field's numeric value (the run-time's reading).
  double Value(int16_t index) const;
  // Where field i starts in the record.
  int FieldOffset(int16_t index) const;

 private:
  Machine& m_;
  ListHeader header_;
  std::vector<int> offsets_;  // offsets_[i] = start of field i; offsets_[k + 1] = the width of all fields
  int fileNumber_ = 0;
};

}  // namespace taxsuite::DEPRC40F
