/*
 * Keeps lists of items as chains of records in a random-access file, with each list's first record
 * and two totals in a text index. LoadHeads brings the index into ListHeadTable, and Walk then
 * follows a chain from its head through each record's next number. Both report a record number
 * beyond the file through ShowReferenceError. Walk needs the table loaded first.
 */
#include "shared/ItemList.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "runtime/Paths.h"
#include "shared/ERRMSG.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ItemList {

double ItemRecord::NextValue() const {
  return rt::Val(NextText());
}

std::string ItemRecord::NumberText(int32_t record) {
  return Text::LTrim(rt::Str(record));
}

ListFiles FederalFiles(const SharedCommon& cb) {
  return {cb.ReturnBaseName + ".OVF", cb.ReturnBaseName + ".LST"};
}

ListFiles StatementSetFiles(const SharedCommon& cb) {
  return {cb.ReturnBaseName + ".V" + cb.StatementSet, cb.ReturnBaseName + ".L" + cb.StatementSet};
}

// Opening for random access creates a missing file, so callers that must not create one test for
// it first. The mapping ties buffer_ to the record, which Read and Write rely on.
ListFile::ListFile(Machine& m, std::string_view name) : m_(m), name_(rt::TrimDosName(name)) {
  rt::FileTable& files = m_.rt.Files();
  number_ = files.FreeFile();
  files.Open(number_, name_, rt::FileMode::kRandom, kRecordLength);
  files.MapField(number_, 0, kRecordLength, buffer_);
}

ListFile::~ListFile() {
  m_.rt.Files().Close(number_);
}

int32_t ListFile::RecordCount() const {
  return static_cast<int32_t>(m_.rt.Files().RecordCount(number_));
}

ItemRecord ListFile::Read(int32_t record) {
  m_.rt.Files().GetRecord(number_, record);
  ItemRecord item;
  std::copy(buffer_.begin(), buffer_.end(), item.Bytes().begin());
  return item;
}

void ListFile::Write(int32_t record, const ItemRecord& item) {
  buffer_.assign(item.Bytes().begin(), item.Bytes().end());
  m_.rt.Files().PutRecord(number_, record);
}

void ShowReferenceError(Machine& m, int list) {
  rt::DynArray<std::string> lines;
  lines.Dim(0, 4);
  lines(1) = "List Reference Error";
  lines(2) = "Invalid record numbers for list " + rt::Str(static_cast<int32_t>(list));
  lines(3) = "Please exit return and try again.  ";
  lines(4) = "Press any key to continue";
  int16_t key = 0;  // any key ends the box
  ERRMSG::ERRMSG(m, lines, key, m.cb.BoxAttr);
}

void LoadHeads(Machine& m, const ListFiles& names) {
  auto& heads = m.cb.ListHeadTable;
  // Dimensioned before the file tests, so a return without list files still gets a table that Walk
  // can index.
  heads.Dim(0, kLastList);
  rt::FileTable& files = m.rt.Files();
  if (!files.Exists(names.list)) return;
  // The temporary ListFile closes at the end of this statement, before the index is opened.
  const int32_t count = ListFile(m, names.list).RecordCount();
  if (!files.Exists(names.index)) return;

  const std::string index(rt::TrimDosName(names.index));
  const int n = files.FreeFile();
  files.Open(n, index, rt::FileMode::kInput);
  rt::CloseOnExit closer(files, n);

  // The index may hold fewer lists than kLastList; the remaining heads stay as dimensioned.
  for (int list = 1; list <= kLastList && !files.Eof(n); ++list) {
    double first = 0;
    try {
      first = files.InputNumber(n);
    } catch (const rt::RuntimeError& e) {
      if (e.Number() != rt::kErrInputPastEnd) throw;
      break;  // nothing but line ends was left
    }
    // Once a list's first number is read, both totals must follow, so running out of input here is
    // an error and not a normal end.
    auto total = [&](std::string_view which) {
      const std::string what = index + ": list " + std::to_string(list);
      double value = 0;
      try {
        value = files.InputNumber(n);
      } catch (const rt::RuntimeError& e) {
        if (e.Number() != rt::kErrInputPastEnd) throw;
        rt::Raise(e.Number(), what + " ends before its " + std::string(which) + " total");
      }
      try {
        return rt::ToCurrency(value);
      } catch (const rt::RuntimeError& e) {
        rt::Raise(e.Number(), what + " " + std::string(which) + " total: " + e.Detail());
      }
    };
    ListHeadEntry& head = heads(list);
    // With 10 records, a first record of 12 shows the error box and leaves the head's first record
    // unset. The totals are still read below, which keeps the next list's numbers in step.
    if (first > count) {
      ShowReferenceError(m, list);
    } else {
      head.SetFirstRecord(rt::ToInt32(first));
    }
    head.SetFirstTotal(total("first"));
    head.SetSecondTotal(total("second"));
  }
}

// Follows the chain until a next number below 1, a refusal by the visitor or a bad reference. The
// visitor runs before the next number is taken from the item.
WalkEnd Walk(Machine& m, ListFile& file, int list, const Visitor& visit) {
  int32_t count = file.RecordCount();
  // Marks visited records, so a chain that loops back (3, 5, 3) ends as a bad reference instead of
  // running forever. Element 0 is unused because records count from 1.
  std::vector<bool> seen(static_cast<std::size_t>(count) + 1);
  double next = m.cb.ListHeadTable(list).FirstRecord();
  for (;;) {
    if (next < 0) return WalkEnd::kEndOfChain;
    // Written as a negated comparison so that NaN is caught along with numbers too large for the
    // conversion below.
    if (!(next < std::numeric_limits<int32_t>::max())) {
      ShowReferenceError(m, list);
      return WalkEnd::kBadReference;
    }
    const int32_t record = rt::ToInt32(next);  // the run-time's assignment to a long: to the nearest
    // Tested after rounding, so 0.4 becomes 0 and ends the chain too.
    if (record < 1) return WalkEnd::kEndOfChain;
    if (record > count) {  // the visitor may have appended records
      count = file.RecordCount();
      seen.resize(static_cast<std::size_t>(count) + 1);
    }
    if (record > count || seen[static_cast<std::size_t>(record)]) {
      ShowReferenceError(m, list);
      return WalkEnd::kBadReference;
    }
    seen[static_cast<std::size_t>(record)] = true;
    ItemRecord item = file.Read(record);
    if (!visit(record, item)) return WalkEnd::kStopped;
    next = item.NextValue();
  }
}

// Three numbers separated by commas, in the order LoadHeads reads them back.
std::string IndexLine(int32_t first, rt::Currency firstTotal, rt::Currency secondTotal) {
  return rt::Str(first) + ", " + rt::Str(firstTotal) + ", " + rt::Str(secondTotal);
}

}  // namespace taxsuite::ItemList
