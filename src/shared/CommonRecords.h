// Records inside the common block's arrays: byte images of their exact size with named accessors,
// because other programs read their unnamed bytes and several integers sit at odd offsets.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "runtime/Currency.h"

namespace taxsuite {

template <std::size_t N>
class ByteRecord {
 public:
  static constexpr std::size_t kSize = N;

  int16_t Int16At(std::size_t pos) const {
    return static_cast<int16_t>(static_cast<uint16_t>(bytes_[pos]) |
                                (static_cast<uint16_t>(bytes_[pos + 1]) << 8));
  }
  void SetInt16At(std::size_t pos, int16_t v) {
    bytes_[pos] = static_cast<uint8_t>(static_cast<uint16_t>(v) & 0xFF);
    bytes_[pos + 1] = static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8);
  }
  int32_t Int32At(std::size_t pos) const {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | bytes_[pos + static_cast<std::size_t>(i)];
    return static_cast<int32_t>(v);
  }
  void SetInt32At(std::size_t pos, int32_t v) {
    auto u = static_cast<uint32_t>(v);
    for (std::size_t i = 0; i < 4; ++i) bytes_[pos + i] = static_cast<uint8_t>(u >> (8 * i));
  }
  int64_t Int64At(std::size_t pos) const {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | bytes_[pos + static_cast<std::size_t>(i)];
    return static_cast<int64_t>(v);
  }
  void SetInt64At(std::size_t pos, int64_t v) {
    auto u = static_cast<uint64_t>(v);
    for (std::size_t i = 0; i < 8; ++i) bytes_[pos + i] = static_cast<uint8_t>(u >> (8 * i));
  }
  std::string TextAt(std::size_t pos, std::size_t width) const {
    return std::string(reinterpret_cast<const char*>(bytes_.data() + pos), width);
  }
  // Fixed-width assignment: padded with blanks, cut when longer.
  void SetTextAt(std::size_t pos, std::size_t width, std::string_view s) {
    for (std::size_t i = 0; i < width; ++i) bytes_[pos + i] = static_cast<uint8_t>(i < s.size() ? s[i] : ' ');
  }

  uint8_t ByteAt(std::size_t pos) const { return bytes_[pos]; }
  void SetByteAt(std::size_t pos, uint8_t c) { bytes_[pos] = c; }

  std::array<uint8_t, N>& Bytes() { return bytes_; }
  const std::array<uint8_t, N>& Bytes() const { return bytes_; }

 private:
  std::array<uint8_t, N> bytes_{};
};

// Element n of DataFileTable: detail data file n.
struct DataFileEntry : ByteRecord<148> {
  std::string Layout() const { return TextAt(68, 12); }
  void SetLayout(std::string_view s) { SetTextAt(68, 12, s); }
  std::string Data() const { return TextAt(80, 40); }
  void SetData(std::string_view s) { SetTextAt(80, 40, s); }
  int16_t FileNumber() const { return Int16At(120); }
  void SetFileNumber(int16_t v) { SetInt16At(120, v); }
  int16_t OpenFlag() const { return Int16At(122); }
  void SetOpenFlag(int16_t v) { SetInt16At(122, v); }
  int16_t FieldedFlag() const { return Int16At(124); }
  void SetFieldedFlag(int16_t v) { SetInt16At(124, v); }
  // The current record that the stages read: an integer in a stretch the system leaves reserved.
  int16_t CurrentRecord() const { return Int16At(126); }
  void SetCurrentRecord(int16_t v) { SetInt16At(126, v); }
  int16_t RecordLength() const { return Int16At(130); }
  void SetRecordLength(int16_t v) { SetInt16At(130, v); }
  int16_t FormsListValue() const { return Int16At(132); }
  void SetFormsListValue(int16_t v) { SetInt16At(132, v); }
  int16_t FieldCount() const { return Int16At(136); }
  void SetFieldCount(int16_t v) { SetInt16At(136, v); }
  int16_t PrintControlMark() const { return Int16At(144); }
  void SetPrintControlMark(int16_t v) { SetInt16At(144, v); }
};

// One entry of a record layout: a class letter "A".."H" and a field number, or a filler and its width.
struct FieldLayoutEntry : ByteRecord<3> {
  char ClassLetter() const { return static_cast<char>(ByteAt(0)); }
  void SetClassLetter(char c) { SetByteAt(0, static_cast<uint8_t>(c)); }
  int16_t Number() const { return Int16At(1); }
  void SetNumber(int16_t v) { SetInt16At(1, v); }
};

// Element n of ListHeadTable: itemised list n.
struct ListHeadEntry : ByteRecord<20> {
  int32_t FirstRecord() const { return Int32At(0); }
  void SetFirstRecord(int32_t v) { SetInt32At(0, v); }
  rt::Currency FirstTotal() const { return rt::Currency::FromRaw(Int64At(4)); }
  void SetFirstTotal(rt::Currency v) { SetInt64At(4, v.Raw()); }
  rt::Currency SecondTotal() const { return rt::Currency::FromRaw(Int64At(12)); }
  void SetSecondTotal(rt::Currency v) { SetInt64At(12, v.Raw()); }
};

// A list key of the return type's itemised-list pages; bytes 12 to 42 are reserved.
struct ListKeyEntry : ByteRecord<43> {
  std::string Key() const { return TextAt(0, 8); }
  void SetKey(std::string_view s) { SetTextAt(0, 8, s); }
  int16_t FirstField() const { return Int16At(8); }
  void SetFirstField(int16_t v) { SetInt16At(8, v); }
  int16_t LastField() const { return Int16At(10); }
  void SetLastField(int16_t v) { SetInt16At(10, v); }
};

// Element n of PrintChannelTable: output channel n of printed statements.
struct PrintChannelRecord : ByteRecord<48> {
  int16_t OpenFlag() const { return Int16At(0); }
  void SetOpenFlag(int16_t v) { SetInt16At(0, v); }
  std::string Target() const { return TextAt(2, 40); }
  void SetTarget(std::string_view s) { SetTextAt(2, 40, s); }
  int16_t FileNumber() const { return Int16At(42); }
  void SetFileNumber(int16_t v) { SetInt16At(42, v); }
  int16_t LineWidth() const { return Int16At(44); }
  void SetLineWidth(int16_t v) { SetInt16At(44, v); }
  int16_t PageNumber() const { return Int16At(46); }
  void SetPageNumber(int16_t v) { SetInt16At(46, v); }
};

// One form of the forms master list; bytes 107 to 128 are reserved.
struct PrintQueueRecord : ByteRecord<129> {
  int16_t LeadValue() const { return Int16At(0); }
  void SetLeadValue(int16_t v) { SetInt16At(0, v); }
  std::string PrintCode() const { return TextAt(2, 8); }
  void SetPrintCode(std::string_view s) { SetTextAt(2, 8, s); }
  int16_t PrintFlagIndex() const { return Int16At(10); }
  void SetPrintFlagIndex(int16_t v) { SetInt16At(10, v); }
  std::string Name() const { return TextAt(12, 22); }
  void SetName(std::string_view s) { SetTextAt(12, 22, s); }
  std::string Description() const { return TextAt(34, 34); }
  void SetDescription(std::string_view s) { SetTextAt(34, 34, s); }
  // Positive: the preparation stage; negative: a state form; 0: none.
  int16_t NextStage() const { return Int16At(68); }
  void SetNextStage(int16_t v) { SetInt16At(68, v); }
  int16_t FormAttribute() const { return Int16At(70); }
  void SetFormAttribute(int16_t v) { SetInt16At(70, v); }
  int16_t ValueAt72() const { return Int16At(72); }
  void SetValueAt72(int16_t v) { SetInt16At(72, v); }
  std::string FormCode() const { return TextAt(74, 12); }
  void SetFormCode(std::string_view s) { SetTextAt(74, 12, s); }
  // Data-file number of the form's copies; 0 = the form has no detail records.
  int16_t InstanceDataFile() const { return Int16At(86); }
  void SetInstanceDataFile(int16_t v) { SetInt16At(86, v); }
  int16_t SelectionIndex() const { return Int16At(88); }
  void SetSelectionIndex(int16_t v) { SetInt16At(88, v); }
  int16_t CopyCount() const { return Int16At(90); }
  void SetCopyCount(int16_t v) { SetInt16At(90, v); }
  std::string ExtraText() const { return TextAt(92, 15); }
  void SetExtraText(std::string_view s) { SetTextAt(92, 15, s); }
};

// One selected form of a print run (also the record of the saved selection file).
struct PrintJobRecord : ByteRecord<95> {
  std::string PrintCode() const { return TextAt(2, 8); }
  void SetPrintCode(std::string_view s) { SetTextAt(2, 8, s); }
  // Character 2 of the title is its mark cell; characters 4 to 25 are the short title.
  std::string Title() const { return TextAt(11, 63); }
  void SetTitle(std::string_view s) { SetTextAt(11, 63, s); }
  int16_t SelectionIndex() const { return Int16At(74); }
  void SetSelectionIndex(int16_t v) { SetInt16At(74, v); }
  int16_t CopyCount() const { return Int16At(76); }
  void SetCopyCount(int16_t v) { SetInt16At(76, v); }
  std::string CopyLabel() const { return TextAt(78, 15); }
  void SetCopyLabel(std::string_view s) { SetTextAt(78, 15, s); }
  int16_t ValueAt93() const { return Int16At(93); }
  void SetValueAt93(int16_t v) { SetInt16At(93, v); }
};

// Element 1 of PrintCtl: the state of one print run across programs.
struct PrintCtlRecord : ByteRecord<284> {
  static constexpr int kStates = 84;       // state codes fill 29..196
  static constexpr int kPrinterSlots = 8;  // slot words at 223 + 2k and 243 + 2k
  static constexpr int kCountWords = 10;   // 263..282
  static constexpr int kOutputChannels = 3;

  int16_t PrintItemCount() const { return Int16At(2); }
  void SetPrintItemCount(int16_t v) { SetInt16At(2, v); }
  int16_t JobCount() const { return Int16At(4); }
  void SetJobCount(int16_t v) { SetInt16At(4, v); }
  int16_t JobIndex() const { return Int16At(6); }
  void SetJobIndex(int16_t v) { SetInt16At(6, v); }
  int16_t Page() const { return Int16At(8); }
  void SetPage(int16_t v) { SetInt16At(8, v); }
  // -99 before the hand-over to the federal dispatcher.
  int16_t DispatchMark() const { return Int16At(12); }
  void SetDispatchMark(int16_t v) { SetInt16At(12, v); }
  int16_t CopyNumber() const { return Int16At(14); }
  void SetCopyNumber(int16_t v) { SetInt16At(14, v); }
  char FederalChoice() const { return static_cast<char>(ByteAt(18)); }
  void SetFederalChoice(char c) { SetByteAt(18, static_cast<uint8_t>(c)); }
  char StateChoice() const { return static_cast<char>(ByteAt(19)); }
  void SetStateChoice(char c) { SetByteAt(19, static_cast<uint8_t>(c)); }
  char PlannerChoice() const { return static_cast<char>(ByteAt(20)); }
  void SetPlannerChoice(char c) { SetByteAt(20, static_cast<uint8_t>(c)); }
  int16_t Phase() const { return Int16At(21); }
  void SetPhase(int16_t v) { SetInt16At(21, v); }
  int16_t StateCount() const { return Int16At(25); }
  void SetStateCount(int16_t v) { SetInt16At(25, v); }
  int16_t CurrentState() const { return Int16At(27); }
  void SetCurrentState(int16_t v) { SetInt16At(27, v); }
  // State code i (from 1), two characters at 29 + 2(i - 1).
  std::string StateCode(int i) const { return TextAt(StatePos(i), 2); }
  void SetStateCode(int i, std::string_view s) { SetTextAt(StatePos(i), 2, s); }
  int16_t PlannerPassCounter() const { return Int16At(197); }
  void SetPlannerPassCounter(int16_t v) { SetInt16At(197, v); }
  // Output channel k (1 to 3), opened by programs outside the chain.
  int16_t OutputOpenFlag(int k) const { return Int16At(WordPos(209, k, kOutputChannels)); }
  void SetOutputOpenFlag(int k, int16_t v) { SetInt16At(WordPos(209, k, kOutputChannels), v); }
  int16_t OutputFileNumber(int k) const { return Int16At(WordPos(217, k, kOutputChannels)); }
  void SetOutputFileNumber(int k, int16_t v) { SetInt16At(WordPos(217, k, kOutputChannels), v); }
  // Printer slot k (1 to 8): its flag at 223 + 2k and its download value at 243 + 2k.
  int16_t SlotFlag(int k) const { return Int16At(WordPos(225, k, kPrinterSlots)); }
  void SetSlotFlag(int k, int16_t v) { SetInt16At(WordPos(225, k, kPrinterSlots), v); }
  int16_t SlotDownload(int k) const { return Int16At(WordPos(245, k, kPrinterSlots)); }
  void SetSlotDownload(int k, int16_t v) { SetInt16At(WordPos(245, k, kPrinterSlots), v); }
  // Per-entry count word i (1 to 10), compared with PrintCopyLimit.
  int16_t CountWord(int i) const { return Int16At(WordPos(263, i, kCountWords)); }
  void SetCountWord(int i, int16_t v) { SetInt16At(WordPos(263, i, kCountWords), v); }
  // "A": append to the print file.
  char AppendChoice() const { return static_cast<char>(ByteAt(283)); }
  void SetAppendChoice(char c) { SetByteAt(283, static_cast<uint8_t>(c)); }

 private:
  // Indexed words outside their range are a subscript error, never a write into a neighbour.
  static std::size_t WordPos(std::size_t first, int k, int count);
  static std::size_t StatePos(int i);
};

// An entry of the ticked forms list.
struct TickedFormEntry : ByteRecord<71> {
  static constexpr uint8_t kTicked = 251;
  std::string FormLine() const { return TextAt(12, 50); }
  void SetFormLine(std::string_view s) { SetTextAt(12, 50, s); }
  uint8_t Tick() const { return ByteAt(62); }
  void SetTick(uint8_t c) { SetByteAt(62, c); }
  int16_t InputScreenIndex() const { return Int16At(64); }
  void SetInputScreenIndex(int16_t v) { SetInt16At(64, v); }
};

// An input screen of the return type: its code (the label shown in the input-sheet panel), where the label
// stands and the length of the trimmed code.
struct InputScreenEntry : ByteRecord<26> {
  std::string ScreenCode() const { return TextAt(0, 20); }
  void SetScreenCode(std::string_view s) { SetTextAt(0, 20, s); }
  int16_t Row() const { return Int16At(20); }
  void SetRow(int16_t v) { SetInt16At(20, v); }
  int16_t Column() const { return Int16At(22); }
  void SetColumn(int16_t v) { SetInt16At(22, v); }
  int16_t CodeLength() const { return Int16At(24); }
  void SetCodeLength(int16_t v) { SetInt16At(24, v); }
};

static_assert(sizeof(DataFileEntry) == 148 && sizeof(FieldLayoutEntry) == 3 && sizeof(ListHeadEntry) == 20 &&
              sizeof(ListKeyEntry) == 43 && sizeof(PrintChannelRecord) == 48 &&
              sizeof(PrintQueueRecord) == 129 && sizeof(PrintJobRecord) == 95 &&
              sizeof(PrintCtlRecord) == 284 && sizeof(TickedFormEntry) == 71 &&
              sizeof(InputScreenEntry) == 26);

}  // namespace taxsuite
