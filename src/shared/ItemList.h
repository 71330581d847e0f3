// The itemised-list files: 150-byte records chained list by list, the text index of each list's first
// record and totals, the loader of ListHeadTable that POPINP3 and POPST3 share, and the one bounded walk
// along a list's chain that every list routine uses.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/Currency.h"
#include "shared/CommonRecords.h"
#include "shared/Machine.h"

namespace taxsuite::ItemList {

constexpr int kRecordLength = 150;
constexpr int kLastList = 150;

// ItemListRecord. Record numbers and amounts are texts, read by their value; a next-record number of 0 or
// blank ends the chain. Lists with their own item layout use the bytes after the list number as they say.
struct ItemRecord : ByteRecord<kRecordLength> {
  static constexpr std::size_t kNumberWidth = 10, kDescriptionWidth = 30, kAmountWidth = 10;

  // A record of blanks.
  ItemRecord() { Bytes().fill(' '); }

  std::string NextText() const { return TextAt(0, kNumberWidth); }
  std::string PreviousText() const { return TextAt(10, kNumberWidth); }
  // The value of the next-record text; 0 for a blank one.
  double NextValue() const;
  void SetNext(int32_t record) { SetTextAt(0, kNumberWidth, NumberText(record)); }
  void SetPrevious(int32_t record) { SetTextAt(10, kNumberWidth, NumberText(record)); }
  // The list number as one character: its code is the number.
  int ListNumber() const { return ByteAt(20); }
  void SetListNumber(int list) { SetByteAt(20, static_cast<uint8_t>(list)); }
  std::string Description() const { return TextAt(21, kDescriptionWidth); }
  void SetDescription(std::string_view s) { SetTextAt(21, kDescriptionWidth, s); }
  std::string FirstAmount() const { return TextAt(51, kAmountWidth); }
  void SetFirstAmount(std::string_view s) { SetTextAt(51, kAmountWidth, s); }
  std::string SecondAmount() const { return TextAt(61, kAmountWidth); }
  void SetSecondAmount(std::string_view s) { SetTextAt(61, kAmountWidth, s); }

  // A record number as the writers put it: the number's text without a leading blank.
  static std::string NumberText(int32_t record);
};

// The list file and its index: federal, or the statement set of StatementSet.
struct ListFiles {
  std::string list;
  std::string index;
};
ListFiles FederalFiles(const SharedCommon& cb);       // ReturnBaseName + ".OVF" and ".LST"
ListFiles StatementSetFiles(const SharedCommon& cb);  // ReturnBaseName + ".V" / ".L" + StatementSet

// A list file open for random access with 150-byte records (created empty when missing), on a free file
// number; closed when this goes. Records number from 1.
class ListFile {
 public:
  ListFile(Machine& m, std::string_view name);
  ~ListFile();
  ListFile(const ListFile&) = delete;
  ListFile& operator=(const ListFile&) = delete;

  const std::string& Name() const { return name_; }
  int32_t RecordCount() const;
  // A record beyond the end is error 62 naming the file and record.
  ItemRecord Read(int32_t record);
  // Writing past the end extends the file.
  void Write(int32_t record, const ItemRecord& item);

 private:
  Machine& m_;
  std::string name_;
  int number_ = 0;
  std::string buffer_;  // mapped over the whole record
};

// The "List Reference Error" box for list n in BoxAttr; any key ends it.
void ShowReferenceError(Machine& m, int list);

// The loader: ListHeadTable dimensioned anew 0 to 150, all zero, then filled from the index: per list its
// first record (a number beyond the list file's record count gives the box and leaves the list empty) and
// its two totals. A missing list file or index leaves every list empty. An index entry cut short is error 62
// naming the index and the list.
void LoadHeads(Machine& m, const ListFiles& files);

enum class WalkEnd { kEndOfChain, kStopped, kBadReference };

// Called for each record of a chain with its number; may change the record (the walk follows the next-record
// number the record holds after the call) and write it back. Returns false to stop the walk.
using Visitor = std::function<bool(int32_t record, ItemRecord& item)>;

// Walks list `list` of the open list file from its first record in ListHeadTable along the next-record
// numbers until one below 1. A number beyond the file's record count, or a record met a second time, shows
// the "List Reference Error" box for the list and ends the walk; so every walk ends, after at most as many
// records as the file holds.
WalkEnd Walk(Machine& m, ListFile& file, int list, const Visitor& visit);

// One line of a list index: the first record and the two totals, each number as text with a leading blank
// when it is not negative, separated by ", ".
std::string IndexLine(int32_t first, rt::Currency firstTotal, rt::Currency secondTotal);

}  // namespace taxsuite::ItemList
