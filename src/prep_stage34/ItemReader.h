// Items of the form definition files of the individual preparation, read record by record, so a file that
// ends inside a record or a number item that holds no number fails naming the file and the record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/Files.h"

namespace taxsuite {

class ItemReader {
 public:
  ItemReader(rt::FileTable& files, int n, std::string name) : files_(files), n_(n), name_(std::move(name)) {}

  // The next item; at the end of the file error 62.
  std::string Item();
  // The first item of a record; nothing when only blanks and line ends are left.
  std::optional<std::string> FirstItem();
  // The next item as an integer; an item that is not decimal number text is error 13, one out of the
  // 16-bit range error 6, each naming the file and the record.
  int16_t Integer(const char* what);
  // An item as an integer, nothing when it lies outside the 16-bit range; not number text is error 13.
  std::optional<int16_t> Integer16(const std::string& item, const char* what) const;
  // Record numbers count from 1; the caller moves on after each record.
  void NextRecord() { ++record_; }
  int Record() const { return record_; }

 private:
  std::string Where() const;

  rt::FileTable& files_;
  int n_;
  std::string name_;
  int record_ = 1;
};

}  // namespace taxsuite
