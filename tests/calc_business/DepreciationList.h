// A depreciation list data file for the tests of the routines that walk it: a list header whose fields 0
// to the last are all one width, and records of field texts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "calc_business/DEPRC40F.h"
#include "shared/Machine.h"

namespace taxsuite::test {

// Field number to its text; fields not named are blank.
using ListRecord = std::map<int, std::string>;

// Writes the header of the return's type and year and TEST.DEP, and names it in ListDataFileName.
inline void WriteDepreciationList(Machine& m, int lastField, const std::vector<ListRecord>& records,
                                  int width = 10) {
  const int length = width * (lastField + 1);
  std::string header = std::to_string(length) + "\r\n0\r\n0\r\n" + std::to_string(lastField) + "\r\n";
  for (int i = 0; i <= lastField; ++i) {
    header += std::to_string(i) + ",0,0," + std::to_string(width) + ",0,0,0,\"N\",\"F" + std::to_string(i) +
              "\",\"\",\"\"\r\n";
  }
  WriteFile(DEPRC40F::ListHeaderFileName(m), header);
  std::string data;
  for (const ListRecord& r : records) {
    std::string record(static_cast<std::size_t>(length), ' ');
    for (const auto& [field, text] : r) {
      record.replace(static_cast<std::size_t>(field * width), text.size(), text);
    }
    data += record;
  }
  WriteFile("TEST.DEP", data);
  m.cb.ListDataFileName = "TEST.DEP";
}

}  // namespace taxsuite::test
