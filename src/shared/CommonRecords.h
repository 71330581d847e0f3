// Records inside the common block's arrays: byte images of their exact size with named accessors,
// because other programs read their unnamed bytes and several integers sit at odd offsets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "runtime/Currency.h"

namespace taxsuite {

// Error 9 for an indexed record field outside its count (kept out of line: the record header stays free of
// the run-time's error table).
[[noreturn]] void RaiseFieldIndex(std::string_view noun, int k, int count);

// One field of a fixed record: the name `show` and the return file use, where it starts and how many bytes it
// takes. A record declares each field once as a constant (`kFileNumber`); its getter, its setter and the
// member list of `CommonAccess` all read that constant, so an offset is written in one place.
template <typename V>
struct RecordField {
  using Value = V;
  std::string_view name;
  // Byte offset from 0. It may be odd, so values are assembled from single bytes and not read
  // through a typed pointer.
  std::size_t pos;
  // Bytes taken in the record. Text needs it, as its type does not give the size; for other types
  // it comes from kFieldWidth.
  std::size_t width;
};

// A run of equal fields (state codes, printer slots): element k (from 1) starts at first + stride * (k - 1).
template <typename V>
struct IndexedRecordField {
  using Value = V;
  std::string_view name;
  std::string_view noun;  // what an element is called in an error message
  // Position of element 1, so with first 209 and stride 2 element 3 starts at 213.
  std::size_t first;
  // Distance between the starts of neighbouring elements. In the runs declared below it equals the
  // width, so they have no gaps.
  std::size_t stride;
  int count;
  std::size_t width;
};

// Stored size of a plain value: 1, 2 or 4 bytes for char, int16_t and int32_t. Text gets its width
// from DefineText instead.
template <typename V>
constexpr std::size_t kFieldWidth = sizeof(V);
// Stated separately so that the stored width does not depend on the C++ size of rt::Currency.
template <>
inline constexpr std::size_t kFieldWidth<rt::Currency> = 8;  // the raw count of ten-thousandths

// Base of the records: N raw bytes and the accessors that build values from them. Callers pass a
// field constant; Get and Set take position and width from it, and ValueAt or SetValueAt picks the
// conversion from the field's type. Bytes without a named field stay untouched by the setters and
// go along when a whole record is copied.
template <std::size_t N>
class ByteRecord {
 public:
  static constexpr std::size_t kSize = N;

  // Field declarations: a field that runs past the record's end does not compile.
  template <typename V>
  static consteval RecordField<V> Define(std::string_view name, std::size_t pos) {
    return Checked(RecordField<V>{name, pos, kFieldWidth<V>});
  }
  // The width is passed in because std::string says nothing about the size in the record.
  static consteval RecordField<std::string> DefineText(std::string_view name, std::size_t pos,
                                                       std::size_t width) {
    return Checked(RecordField<std::string>{name, pos, width});
  }
  // `first` belongs to element 1, not to an element 0: the slot flags described as 223 + 2k are
  // declared with first = 225.
  template <typename V>
  static consteval IndexedRecordField<V> DefineIndexed(std::string_view name, std::string_view noun,
                                                       std::size_t first, std::size_t stride, int count) {
    return CheckedIndexed(IndexedRecordField<V>{name, noun, first, stride, count, kFieldWidth<V>});
  }
  static consteval IndexedRecordField<std::string> DefineIndexedText(std::string_view name,
                                                                     std::string_view noun, std::size_t first,
                                                                     std::size_t stride, int count,
                                                                     std::size_t width) {
    return CheckedIndexed(IndexedRecordField<std::string>{name, noun, first, stride, count, width});
  }

  template <typename V>
  V Get(const RecordField<V>& f) const {
    return ValueAt<V>(f.pos, f.width);
  }
  // V is fixed by the field and P by the argument, so a std::string_view can be stored in a field
  // whose value type is std::string.
  template <typename V, typename P>
  void Set(const RecordField<V>& f, const P& v) {
    SetValueAt<V>(f.pos, f.width, v);
  }
  // Indexed fields outside their range are a subscript error, never a write into a neighbour.
  template <typename V>
  V Get(const IndexedRecordField<V>& f, int k) const {
    return ValueAt<V>(PosOf(f, k), f.width);
  }
  template <typename V, typename P>
  void Set(const IndexedRecordField<V>& f, int k, const P& v) {
    SetValueAt<V>(PosOf(f, k), f.width, v);
  }

  // Low byte first. The bytes are joined as unsigned and converted last, so 9D FF becomes FF9Dh
  // and then -99. The caller keeps pos + 1 below N; the raw accessors do not check positions.
  int16_t Int16At(std::size_t pos) const {
    return static_cast<int16_t>(static_cast<uint16_t>(bytes_[pos]) |
                                (static_cast<uint16_t>(bytes_[pos + 1]) << 8));
  }
  // Goes through uint16_t so that the shift works on the bit pattern of a negative value: -99 is
  // stored as 9D FF.
  void SetInt16At(std::size_t pos, int16_t v) {
    bytes_[pos] = static_cast<uint8_t>(static_cast<uint16_t>(v) & 0xFF);
    bytes_[pos + 1] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
  }
  // Starts at the highest byte and works down: 01 02 00 00 gives 2 * 256 + 1 = 513.
  int32_t Int32At(std::size_t pos) const {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | bytes_[pos + static_cast<std::size_t>(i)];
    return static_cast<int32_t>(v);
  }
  // Byte i takes bits 8i to 8i + 7, the reverse of Int32At, whatever the host's byte order.
  void SetInt32At(std::size_t pos, int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (std::size_t i = 0; i < 4; ++i) bytes_[pos + i] = static_cast<uint8_t>(u >> (8 * i));
  }
  // Carries the Currency fields: 12.50 is the raw count 125000, or 1E848h, and lies in the record
  // as 48 E8 01 00 00 00 00 00.
  int64_t Int64At(std::size_t pos) const {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | bytes_[pos + static_cast<std::size_t>(i)];
    return static_cast<int64_t>(v);
  }
  // Shifts an unsigned copy, so negative amounts keep their two's complement pattern and Int64At
  // gets them back unchanged.
  void SetInt64At(std::size_t pos, int64_t v) {
    auto u = static_cast<uint64_t>(v);
    for (std::size_t i = 0; i < 8; ++i) bytes_[pos + i] = static_cast<uint8_t>(u >> (8 * i));
  }
  // Returns the full width including padding blanks, so a caller comparing with a shorter text has
  // to trim. In a new record the field holds zero characters, not blanks.
  std::string TextAt(std::size_t pos, std::size_t width) const {
    return std::string(reinterpret_cast<const char*>(bytes_.data() + pos), width);
  }
  // Fixed-width assignment: padded with blanks, cut when longer.
  void SetTextAt(std::size_t pos, std::size_t width, std::string_view s) {
    // With width 8, "ABC" is stored with five blanks behind it and a ten-character text loses its
    // last two. An empty text fills the field with blanks, so nothing of a longer earlier value
    // remains.
    for (std::size_t i = 0; i < width; ++i) bytes_[pos + i] = static_cast<uint8_t>(i < s.size() ? s[i] : ' ');
  }

  uint8_t ByteAt(std::size_t pos) const { return bytes_[pos]; }
  void SetByteAt(std::size_t pos, uint8_t c) { bytes_[pos] = c; }

  // Access to the whole record for bytewise copies, as the image code makes them. Writing through
  // it reaches the unnamed bytes as well.
  std::array<uint8_t, N>& Bytes() { return bytes_; }
  const std::array<uint8_t, N>& Bytes() const { return bytes_; }

 private:
  // `consteval` forces the check during compilation; reaching the throw there is a compile error,
  // not an exception at run time.
  template <typename F>
  static consteval F Checked(F f) {
    // A field may end exactly at N: ValueAt93 gives 93 + 2 = 95 in a record of 95 bytes.
    if (f.pos + f.width > N) throw "record field runs past the end of its record";
    return f;
  }
  template <typename F>
  static consteval F CheckedIndexed(F f) {
    // The count is tested first, since count - 1 is converted to an unsigned type and would become
    // huge for 0. For the state codes the end is 29 + 2 * 83 + 2 = 197, within 284. Overlap with
    // another field is not detected.
    if (f.count < 1 || f.first + f.stride * static_cast<std::size_t>(f.count - 1) + f.width > N)
      throw "indexed record field runs past the end of its record";
    return f;
  }
  // Turns an index from 1 into a byte position. RaiseFieldIndex does not return, so the arithmetic
  // runs only with k in range: slot 8 of SlotFlag gives 225 + 2 * 7 = 239.
  template <typename V>
  static std::size_t PosOf(const IndexedRecordField<V>& f, int k) {
    if (k < 1 || k > f.count) RaiseFieldIndex(f.noun, k, f.count);
    return f.first + f.stride * static_cast<std::size_t>(k - 1);
  }

  // Maps the field's type to one raw read at compile time. The width is used by text alone; for
  // the other types the type already fixes it.
  template <typename V>
  V ValueAt(std::size_t pos, std::size_t width) const {
    if constexpr (std::is_same_v<V, int16_t>) {
      return Int16At(pos);
    } else if constexpr (std::is_same_v<V, int32_t>) {
      return Int32At(pos);
    } else if constexpr (std::is_same_v<V, rt::Currency>) {
      return rt::Currency::FromRaw(Int64At(pos));
    } else if constexpr (std::is_same_v<V, std::string>) {
      return TextAt(pos, width);
    } else if constexpr (std::is_same_v<V, char>) {
      return static_cast<char>(ByteAt(pos));
    } else {
      // A type without a branch above must be uint8_t; anything else stops compilation here
      // instead of being read as a single byte.
      static_assert(std::is_same_v<V, uint8_t>, "no such record field kind");
      return ByteAt(pos);
    }
  }
  // Counterpart of ValueAt with the same list of types; a type added to one needs a branch in the
  // other.
  template <typename V, typename P>
  void SetValueAt(std::size_t pos, std::size_t width, const P& v) {
    if constexpr (std::is_same_v<V, int16_t>) {
      SetInt16At(pos, v);
    } else if constexpr (std::is_same_v<V, int32_t>) {
      SetInt32At(pos, v);
    } else if constexpr (std::is_same_v<V, rt::Currency>) {
      SetInt64At(pos, v.Raw());
    } else if constexpr (std::is_same_v<V, std::string>) {
      SetTextAt(pos, width, v);
    } else if constexpr (std::is_same_v<V, char>) {
      // The cast keeps a character above 127 as the same byte where char is signed.
      SetByteAt(pos, static_cast<uint8_t>(v));
    } else {
      static_assert(std::is_same_v<V, uint8_t>, "no such record field kind");
      SetByteAt(pos, v);
    }
  }

  // Zeroed, so the numbers of a new record read 0 and its unnamed bytes have a defined value. As
  // the single data member, with byte alignment, it makes the record exactly N bytes long.
  std::array<uint8_t, N> bytes_{};
};

// Element n of DataFileTable: detail data file n.
struct DataFileEntry : ByteRecord<148> {
  // Bytes 0 to 67 before this field have no accessor and travel with the record unchanged.
  static constexpr auto kLayout = DefineText("Layout", 68, 12);
  static constexpr auto kData = DefineText("Data", 80, 40);
  static constexpr auto kFileNumber = Define<int16_t>("FileNumber", 120);
  // ClearOpenFileFlags sets this flag and FieldedFlag to 0 when an image is saved or loaded, while
  // FileNumber keeps its value.
  static constexpr auto kOpenFlag = Define<int16_t>("OpenFlag", 122);
  static constexpr auto kFieldedFlag = Define<int16_t>("FieldedFlag", 124);
  // The current record that the stages read: an integer in a stretch the system leaves reserved.
  static constexpr auto kCurrentRecord = Define<int16_t>("CurrentRecord", 126);
  // Starts after an unnamed two-byte gap at 128.
  static constexpr auto kRecordLength = Define<int16_t>("RecordLength", 130);
  static constexpr auto kFormsListValue = Define<int16_t>("FormsListValue", 132);
  // Bytes 134 and 135 before this field and 138 to 143 after it stay unnamed.
  static constexpr auto kFieldCount = Define<int16_t>("FieldCount", 136);
  static constexpr auto kPrintControlMark = Define<int16_t>("PrintControlMark", 144);
  // A tuple, because the constants differ in type: int16_t fields stand beside text. A new field
  // has to be added here too, or it gets accessors but is missing from the list that CommonAccess
  // reads.
  static constexpr auto kFields =
      std::tuple{kLayout,        kData,         kFileNumber,     kOpenFlag,   kFieldedFlag,
                 kCurrentRecord, kRecordLength, kFormsListValue, kFieldCount, kPrintControlMark};

  std::string Layout() const { return Get(kLayout); }
  void SetLayout(std::string_view s) { Set(kLayout, s); }
  std::string Data() const { return Get(kData); }
  // Holds 40 characters; a longer text is cut without an error, so a caller that must not lose the
  // end checks the length first.
  void SetData(std::string_view s) { Set(kData, s); }
  int16_t FileNumber() const { return Get(kFileNumber); }
  void SetFileNumber(int16_t v) { Set(kFileNumber, v); }
  int16_t OpenFlag() const { return Get(kOpenFlag); }
  void SetOpenFlag(int16_t v) { Set(kOpenFlag, v); }
  int16_t FieldedFlag() const { return Get(kFieldedFlag); }
  void SetFieldedFlag(int16_t v) { Set(kFieldedFlag, v); }
  int16_t CurrentRecord() const { return Get(kCurrentRecord); }
  void SetCurrentRecord(int16_t v) { Set(kCurrentRecord, v); }
  int16_t RecordLength() const { return Get(kRecordLength); }
  void SetRecordLength(int16_t v) { Set(kRecordLength, v); }
  int16_t FormsListValue() const { return Get(kFormsListValue); }
  void SetFormsListValue(int16_t v) { Set(kFormsListValue, v); }
  int16_t FieldCount() const { return Get(kFieldCount); }
  void SetFieldCount(int16_t v) { Set(kFieldCount, v); }
  int16_t PrintControlMark() const { return Get(kPrintControlMark); }
  void SetPrintControlMark(int16_t v) { Set(kPrintControlMark, v); }
};

// One entry of a record layout: a class letter "A".."H" and a field number, or a filler and its width.
struct FieldLayoutEntry : ByteRecord<3> {
  // One byte, so the number behind it starts at the odd offset 1 and the entry is 3 bytes long
  // without padding.
  static constexpr auto kClassLetter = Define<char>("ClassLetter", 0);
  static constexpr auto kNumber = Define<int16_t>("Number", 1);
  static constexpr auto kFields = std::tuple{kClassLetter, kNumber};

  char ClassLetter() const { return Get(kClassLetter); }
  void SetClassLetter(char c) { Set(kClassLetter, c); }
  int16_t Number() const { return Get(kNumber); }
  void SetNumber(int16_t v) { Set(kNumber, v); }
};

// Element n of ListHeadTable: itemised list n.
struct ListHeadEntry : ByteRecord<20> {
  // Four bytes and then two amounts of eight: 4 + 8 + 8 = 20, so the record has no unnamed bytes.
  // The amounts do not start at multiples of 8, which bytewise access allows.
  static constexpr auto kFirstRecord = Define<int32_t>("FirstRecord", 0);
  static constexpr auto kFirstTotal = Define<rt::Currency>("FirstTotal", 4);
  static constexpr auto kSecondTotal = Define<rt::Currency>("SecondTotal", 12);
  static constexpr auto kFields = std::tuple{kFirstRecord, kFirstTotal, kSecondTotal};

  int32_t FirstRecord() const { return Get(kFirstRecord); }
  void SetFirstRecord(int32_t v) { Set(kFirstRecord, v); }
  rt::Currency FirstTotal() const { return Get(kFirstTotal); }
  void SetFirstTotal(rt::Currency v) { Set(kFirstTotal, v); }
  rt::Currency SecondTotal() const { return Get(kSecondTotal); }
  void SetSecondTotal(rt::Currency v) { Set(kSecondTotal, v); }
};

// A list key of the return type's itemised-list pages; bytes 12 to 42 are reserved.
struct ListKeyEntry : ByteRecord<43> {
  // A shorter key reads back with its padding: "ABC" comes out as eight characters, which matters
  // when keys are compared.
  static constexpr auto kKey = DefineText("Key", 0, 8);
  static constexpr auto kFirstField = Define<int16_t>("FirstField", 8);
  static constexpr auto kLastField = Define<int16_t>("LastField", 10);
  // The 31 reserved bytes are not listed, but they are copied with the record.
  static constexpr auto kFields = std::tuple{kKey, kFirstField, kLastField};

  std::string Key() const { return Get(kKey); }
  void SetKey(std::string_view s) { Set(kKey, s); }
  int16_t FirstField() const { return Get(kFirstField); }
  void SetFirstField(int16_t v) { Set(kFirstField, v); }
  int16_t LastField() const { return Get(kLastField); }
  void SetLastField(int16_t v) { Set(kLastField, v); }
};

// Element n of PrintChannelTable: output channel n of printed statements.
struct PrintChannelRecord : ByteRecord<48> {
  // The one field of this record that ClearOpenFileFlags resets; target, file number, line width
  // and page number survive a save and a load.
  static constexpr auto kOpenFlag = Define<int16_t>("OpenFlag", 0);
  static constexpr auto kTarget = DefineText("Target", 2, 40);
  static constexpr auto kFileNumber = Define<int16_t>("FileNumber", 42);
  static constexpr auto kLineWidth = Define<int16_t>("LineWidth", 44);
  static constexpr auto kPageNumber = Define<int16_t>("PageNumber", 46);
  static constexpr auto kFields = std::tuple{kOpenFlag, kTarget, kFileNumber, kLineWidth, kPageNumber};

  int16_t OpenFlag() const { return Get(kOpenFlag); }
  void SetOpenFlag(int16_t v) { Set(kOpenFlag, v); }
  std::string Target() const { return Get(kTarget); }
  // A target longer than 40 characters is cut without an error.
  void SetTarget(std::string_view s) { Set(kTarget, s); }
  int16_t FileNumber() const { return Get(kFileNumber); }
  void SetFileNumber(int16_t v) { Set(kFileNumber, v); }
  int16_t LineWidth() const { return Get(kLineWidth); }
  void SetLineWidth(int16_t v) { Set(kLineWidth, v); }
  int16_t PageNumber() const { return Get(kPageNumber); }
  void SetPageNumber(int16_t v) { Set(kPageNumber, v); }
};

// One form of the forms master list; bytes 107 to 128 are reserved.
struct PrintQueueRecord : ByteRecord<129> {
  static constexpr auto kLeadValue = Define<int16_t>("LeadValue", 0);
  // Eight characters, as wide as PrintCode in PrintJobRecord, so a code moves between the two
  // without being cut.
  static constexpr auto kPrintCode = DefineText("PrintCode", 2, 8);
  static constexpr auto kPrintFlagIndex = Define<int16_t>("PrintFlagIndex", 10);
  static constexpr auto kName = DefineText("Name", 12, 22);
  // Here 34 is both the offset and the width: 34 + 34 = 68, where NextStage starts.
  static constexpr auto kDescription = DefineText("Description", 34, 34);
  // Positive: the preparation stage; negative: a state form; 0: none.
  static constexpr auto kNextStage = Define<int16_t>("NextStage", 68);
  static constexpr auto kFormAttribute = Define<int16_t>("FormAttribute", 70);
  // Named by its offset alone, like ValueAt93 in PrintJobRecord.
  static constexpr auto kValueAt72 = Define<int16_t>("ValueAt72", 72);
  static constexpr auto kFormCode = DefineText("FormCode", 74, 12);
  // Data-file number of the form's copies; 0 = the form has no detail records.
  static constexpr auto kInstanceDataFile = Define<int16_t>("InstanceDataFile", 86);
  static constexpr auto kSelectionIndex = Define<int16_t>("SelectionIndex", 88);
  static constexpr auto kCopyCount = Define<int16_t>("CopyCount", 90);
  // Ends at byte 106, just before the reserved stretch, and is as wide as CopyLabel in
  // PrintJobRecord.
  static constexpr auto kExtraText = DefineText("ExtraText", 92, 15);
  static constexpr auto kFields = std::tuple{
      kLeadValue, kPrintCode, kPrintFlagIndex,   kName,           kDescription, kNextStage, kFormAttribute,
      kValueAt72, kFormCode,  kInstanceDataFile, kSelectionIndex, kCopyCount,   kExtraText};

  int16_t LeadValue() const { return Get(kLeadValue); }
  void SetLeadValue(int16_t v) { Set(kLeadValue, v); }
  std::string PrintCode() const { return Get(kPrintCode); }
  void SetPrintCode(std::string_view s) { Set(kPrintCode, s); }
  int16_t PrintFlagIndex() const { return Get(kPrintFlagIndex); }
  void SetPrintFlagIndex(int16_t v) { Set(kPrintFlagIndex, v); }
  std::string Name() const { return Get(kName); }
  void SetName(std::string_view s) { Set(kName, s); }
  std::string Description() const { return Get(kDescription); }
  void SetDescription(std::string_view s) { Set(kDescription, s); }
  int16_t NextStage() const { return Get(kNextStage); }
  void SetNextStage(int16_t v) { Set(kNextStage, v); }
  int16_t FormAttribute() const { return Get(kFormAttribute); }
  void SetFormAttribute(int16_t v) { Set(kFormAttribute, v); }
  int16_t ValueAt72() const { return Get(kValueAt72); }
  void SetValueAt72(int16_t v) { Set(kValueAt72, v); }
  std::string FormCode() const { return Get(kFormCode); }
  void SetFormCode(std::string_view s) { Set(kFormCode, s); }
  int16_t InstanceDataFile() const { return Get(kInstanceDataFile); }
  void SetInstanceDataFile(int16_t v) { Set(kInstanceDataFile, v); }
  int16_t SelectionIndex() const { return Get(kSelectionIndex); }
  void SetSelectionIndex(int16_t v) { Set(kSelectionIndex, v); }
  int16_t CopyCount() const { return Get(kCopyCount); }
  void SetCopyCount(int16_t v) { Set(kCopyCount, v); }
  std::string ExtraText() const { return Get(kExtraText); }
  void SetExtraText(std::string_view s) { Set(kExtraText, s); }
};

// One selected form of a print run (also the record of the saved selection file).
struct PrintJobRecord : ByteRecord<95> {
  // Bytes 0, 1 and 10 have no accessor, hence the start at 2 and the title's start at 11.
  static constexpr auto kPrintCode = DefineText("PrintCode", 2, 8);
  // Character 2 of the title is its mark cell; characters 4 to 25 are the short title.
  static constexpr auto kTitle = DefineText("Title", 11, 63);
  static constexpr auto kSelectionIndex = Define<int16_t>("SelectionIndex", 74);
  static constexpr auto kCopyCount = Define<int16_t>("CopyCount", 76);
  static constexpr auto kCopyLabel = DefineText("CopyLabel", 78, 15);
  // The 15-character label ends at byte 92, which puts this word at an odd offset; it closes the
  // record at 95.
  static constexpr auto kValueAt93 = Define<int16_t>("ValueAt93", 93);
  static constexpr auto kFields =
      std::tuple{kPrintCode, kTitle, kSelectionIndex, kCopyCount, kCopyLabel, kValueAt93};

  std::string PrintCode() const { return Get(kPrintCode); }
  void SetPrintCode(std::string_view s) { Set(kPrintCode, s); }
  // Characters of the title count from 1, indexes from 0: the mark cell is index 1 of the result,
  // and the short title is its 22 characters from index 3.
  std::string Title() const { return Get(kTitle); }
  void SetTitle(std::string_view s) { Set(kTitle, s); }
  int16_t SelectionIndex() const { return Get(kSelectionIndex); }
  void SetSelectionIndex(int16_t v) { Set(kSelectionIndex, v); }
  int16_t CopyCount() const { return Get(kCopyCount); }
  void SetCopyCount(int16_t v) { Set(kCopyCount, v); }
  std::string CopyLabel() const { return Get(kCopyLabel); }
  void SetCopyLabel(std::string_view s) { Set(kCopyLabel, s); }
  int16_t ValueAt93() const { return Get(kValueAt93); }
  void SetValueAt93(int16_t v) { Set(kValueAt93, v); }
};

// Element 1 of PrintCtl: the state of one print run across programs.
struct PrintCtlRecord : ByteRecord<284> {
  static constexpr int kStates = 84;       // state codes fill 29..196
  static constexpr int kPrinterSlots = 8;  // slot words at 223 + 2k and 243 + 2k
  static constexpr int kCountWords = 10;   // 263..282
  // Also the bound of the loop in ClearOpenFileFlags. The compile-time check sees only the
  // record's end, not overlaps: a fifth open flag would lie at 209 + 2 * 4 = 217, on top of the
  // first output file number.
  static constexpr int kOutputChannels = 3;

  static constexpr auto kPrintItemCount = Define<int16_t>("PrintItemCount", 2);
  static constexpr auto kJobCount = Define<int16_t>("JobCount", 4);
  static constexpr auto kJobIndex = Define<int16_t>("JobIndex", 6);
  static constexpr auto kPage = Define<int16_t>("Page", 8);
  // -99 before the hand-over to the federal dispatcher.
  static constexpr auto kDispatchMark = Define<int16_t>("DispatchMark", 12);
  static constexpr auto kCopyNumber = Define<int16_t>("CopyNumber", 14);
  // Three single characters at 18, 19 and 20 are why Phase and the words after it sit at odd
  // offsets.
  static constexpr auto kFederalChoice = Define<char>("FederalChoice", 18);
  static constexpr auto kStateChoice = Define<char>("StateChoice", 19);
  static constexpr auto kPlannerChoice = Define<char>("PlannerChoice", 20);
  static constexpr auto kPhase = Define<int16_t>("Phase", 21);
  static constexpr auto kStateCount = Define<int16_t>("StateCount", 25);
  static constexpr auto kCurrentState = Define<int16_t>("CurrentState", 27);
  // State code i (from 1), two characters at 29 + 2(i - 1).
  static constexpr auto kStateCode = DefineIndexedText("StateCode", "state", 29, 2, kStates, 2);
  // Follows the state codes directly: 84 codes of two bytes from 29 on end at 196.
  static constexpr auto kPlannerPassCounter = Define<int16_t>("PlannerPassCounter", 197);
  // Output channel k (1 to 3), opened by programs outside the chain.
  static constexpr auto kOutputOpenFlag =
      DefineIndexed<int16_t>("OutputOpenFlag", "print-control word", 209, 2, kOutputChannels);
  // Bytes 215 and 216, between the last open flag and the first file number, stay unnamed.
  static constexpr auto kOutputFileNumber =
      DefineIndexed<int16_t>("OutputFileNumber", "print-control word", 217, 2, kOutputChannels);
  // Printer slot k (1 to 8): its flag at 223 + 2k and its download value at 243 + 2k.
  static constexpr auto kSlotFlag =
      DefineIndexed<int16_t>("SlotFlag", "print-control word", 225, 2, kPrinterSlots);
  // Slot 1 lies at 245 and slot 8 at 259; bytes 241 to 244 behind the flags stay unnamed.
  static constexpr auto kSlotDownload =
      DefineIndexed<int16_t>("SlotDownload", "print-control word", 245, 2, kPrinterSlots);
  // Per-entry count word i (1 to 10), compared with PrintCopyLimit.
  static constexpr auto kCountWord =
      DefineIndexed<int16_t>("CountWord", "print-control word", 263, 2, kCountWords);
  // "A": append to the print file.
  static constexpr auto kAppendChoice = Define<char>("AppendChoice", 283);
  // An indexed run is one entry of the tuple; its count and stride lead to the single elements.
  static constexpr auto kFields = std::tuple{kPrintItemCount, kJobCount,
                                             kJobIndex,       kPage,
                                             kDispatchMark,   kCopyNumber,
                                             kFederalChoice,  kStateChoice,
                                             kPlannerChoice,  kPhase,
                                             kStateCount,     kCurrentState,
                                             kStateCode,      kPlannerPassCounter,
                                             kOutputOpenFlag, kOutputFileNumber,
                                             kSlotFlag,       kSlotDownload,
                                             kCountWord,      kAppendChoice};

  int16_t PrintItemCount() const { return Get(kPrintItemCount); }
  void SetPrintItemCount(int16_t v) { Set(kPrintItemCount, v); }
  int16_t JobCount() const { return Get(kJobCount); }
  void SetJobCount(int16_t v) { Set(kJobCount, v); }
  int16_t JobIndex() const { return Get(kJobIndex); }
  void SetJobIndex(int16_t v) { Set(kJobIndex, v); }
  int16_t Page() const { return Get(kPage); }
  void SetPage(int16_t v) { Set(kPage, v); }
  int16_t DispatchMark() const { return Get(kDispatchMark); }
  void SetDispatchMark(int16_t v) { Set(kDispatchMark, v); }
  int16_t CopyNumber() const { return Get(kCopyNumber); }
  void SetCopyNumber(int16_t v) { Set(kCopyNumber, v); }
  char FederalChoice() const { return Get(kFederalChoice); }
  void SetFederalChoice(char c) { Set(kFederalChoice, c); }
  char StateChoice() const { return Get(kStateChoice); }
  void SetStateChoice(char c) { Set(kStateChoice, c); }
  char PlannerChoice() const { return Get(kPlannerChoice); }
  void SetPlannerChoice(char c) { Set(kPlannerChoice, c); }
  int16_t Phase() const { return Get(kPhase); }
  void SetPhase(int16_t v) { Set(kPhase, v); }
  int16_t StateCount() const { return Get(kStateCount); }
  void SetStateCount(int16_t v) { Set(kStateCount, v); }
  int16_t CurrentState() const { return Get(kCurrentState); }
  void SetCurrentState(int16_t v) { Set(kCurrentState, v); }
  // Returns two characters. An i of 85 raises error 9 with "state 85 outside 1 to 84". StateCount
  // is not consulted, so a slot beyond it returns whatever is stored there.
  std::string StateCode(int i) const { return Get(kStateCode, i); }
  void SetStateCode(int i, std::string_view s) { Set(kStateCode, i, s); }
  int16_t PlannerPassCounter() const { return Get(kPlannerPassCounter); }
  void SetPlannerPassCounter(int16_t v) { Set(kPlannerPassCounter, v); }
  int16_t OutputOpenFlag(int k) const { return Get(kOutputOpenFlag, k); }
  // A k outside 1 to 3 is refused before a byte is written, so the words next to the run keep
  // their values.
  void SetOutputOpenFlag(int k, int16_t v) { Set(kOutputOpenFlag, k, v); }
  int16_t OutputFileNumber(int k) const { return Get(kOutputFileNumber, k); }
  void SetOutputFileNumber(int k, int16_t v) { Set(kOutputFileNumber, k, v); }
  int16_t SlotFlag(int k) const { return Get(kSlotFlag, k); }
  void SetSlotFlag(int k, int16_t v) { Set(kSlotFlag, k, v); }
  int16_t SlotDownload(int k) const { return Get(kSlotDownload, k); }
  void SetSlotDownload(int k, int16_t v) { Set(kSlotDownload, k, v); }
  int16_t CountWord(int i) const { return Get(kCountWord, i); }
  void SetCountWord(int i, int16_t v) { Set(kCountWord, i, v); }
  char AppendChoice() const { return Get(kAppendChoice); }
  void SetAppendChoice(char c) { Set(kAppendChoice, c); }
};

// An entry of the ticked forms list.
struct TickedFormEntry : ByteRecord<71> {
  // Above 127, so Tick is declared uint8_t; where char is signed, the stored byte read as char
  // would be negative and not compare equal.
  static constexpr uint8_t kTicked = 251;
  // Bytes 0 to 11 before this field have no accessor, nor have byte 63 and bytes 66 to 70.
  static constexpr auto kFormLine = DefineText("FormLine", 12, 50);
  static constexpr auto kTick = Define<uint8_t>("Tick", 62);
  static constexpr auto kInputScreenIndex = Define<int16_t>("InputScreenIndex", 64);
  static constexpr auto kFields = std::tuple{kFormLine, kTick, kInputScreenIndex};

  std::string FormLine() const { return Get(kFormLine); }
  void SetFormLine(std::string_view s) { Set(kFormLine, s); }
  uint8_t Tick() const { return Get(kTick); }
  void SetTick(uint8_t c) { Set(kTick, c); }
  int16_t InputScreenIndex() const { return Get(kInputScreenIndex); }
  void SetInputScreenIndex(int16_t v) { Set(kInputScreenIndex, v); }
};

// An input screen of the return type: its code (the label shown in the input-sheet panel), where the label
// stands and the length of the trimmed code.
struct InputScreenEntry : ByteRecord<26> {
  static constexpr auto kScreenCode = DefineText("ScreenCode", 0, 20);
  static constexpr auto kRow = Define<int16_t>("Row", 20);
  static constexpr auto kColumn = Define<int16_t>("Column", 22);
  // Not derived from ScreenCode: SetScreenCode leaves it alone, so a caller that changes the code
  // sets both.
  static constexpr auto kCodeLength = Define<int16_t>("CodeLength", 24);
  static constexpr auto kFields = std::tuple{kScreenCode, kRow, kColumn, kCodeLength};

  // Returns 20 characters with padding; CodeLength tells how many of them belong to the label.
  std::string ScreenCode() const { return Get(kScreenCode); }
  void SetScreenCode(std::string_view s) { Set(kScreenCode, s); }
  int16_t Row() const { return Get(kRow); }
  void SetRow(int16_t v) { Set(kRow, v); }
  int16_t Column() const { return Get(kColumn); }
  void SetColumn(int16_t v) { Set(kColumn, v); }
  int16_t CodeLength() const { return Get(kCodeLength); }
  void SetCodeLength(int16_t v) { Set(kCodeLength, v); }
};

// The image format rests on these sizes: ElementOf takes sizeof as the stored element width, so a
// changed record size makes saved images fail the width check on loading. A data member added to
// one of these records breaks the assertion at compile time.
static_assert(sizeof(DataFileEntry) == 148 && sizeof(FieldLayoutEntry) == 3 && sizeof(ListHeadEntry) == 20 &&
              sizeof(ListKeyEntry) == 43 && sizeof(PrintChannelRecord) == 48 &&
              sizeof(PrintQueueRecord) == 129 && sizeof(PrintJobRecord) == 95 &&
              sizeof(PrintCtlRecord) == 284 && sizeof(TickedFormEntry) == 71 &&
              sizeof(InputScreenEntry) == 26);

}  // namespace taxsuite
