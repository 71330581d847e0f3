// The starter's return files: the `record` and `item` lines of a return file, parsed as they are read and
// written once the whole file is loaded, so the table entries and names they need may stand anywhere in it.
//   record N: FIELD="value" ...                       one record of data file N, packed by its layout
//   item N: "description" [AMOUNT [AMOUNT2]] [key="KEY"] [field=F] [owner=K] [@OFFSET="text"]...
//                                                     one entry of itemised list N; key, field and owner
//                                                     make it a keyed statement record (SUPPLIST.h)
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/Currency.h"
#include "shared/Machine.h"

namespace taxsuite::STARTER {

struct RecordLine {
  int line = 0;
  int16_t file = 0;
  std::vector<std::pair<std::string, std::string>> fields;  // ("D357", "50")
};

struct ItemLine {
  int line = 0;
  int list = 0;
  std::string description;
  std::vector<rt::Currency> amounts;  // none, one or two
  // A keyed statement record's list key, field number and owner or copy number, when given.
  std::optional<std::string> key;
  std::optional<int32_t> field, owner;
  std::vector<std::pair<int, std::string>> texts;  // bytes at offsets of the record, after the rest
};

struct ReturnFileLines {
  std::vector<RecordLine> records;
  std::vector<ItemLine> items;
};

// The text after the keyword; malformed lines are errors 2 and 13 (the caller adds the file and line).
RecordLine ParseRecordLine(std::string_view rest, int line);
ItemLine ParseItemLine(std::string_view rest, int line);

// Writes each data file that record lines name (DataFileTable entry N: its layout file and data file name),
// its records in the order of the lines; and, when there are item lines, the list file ReturnBaseName +
// ".OVF" with each list's records chained in the order of its lines, and the index ReturnBaseName + ".LST"
// with every list's first record and the totals of its first and second amounts. Every file is written
// fresh; files no line describes are left alone. Errors name `fileName` and the line.
void WriteReturnFiles(Machine& m, const ReturnFileLines& lines, std::string_view fileName);

}  // namespace taxsuite::STARTER
