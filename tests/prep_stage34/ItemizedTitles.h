// The "Itemized List" statements a page printed, told by their titles ("C7004 Line 2"), and the return-file
// lines of a list key with one keyed entry for each of the given lines of its range.
#pragma once

#include <string>
#include <vector>

#include "TestSupport.h"
#include "shared/TextHelpers.h"

namespace taxsuite::test {

// The titles of the key's statements in the print file, in the order printed; none when it does not exist.
inline std::vector<std::string> ListTitles(const std::string& file, const std::string& key) {
  std::vector<std::string> titles;
  std::string text = std::filesystem::exists(file) ? ReadFile(file) : std::string();
  for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    const std::string line = Text::RTrim(text.substr(at, end - at));
    if (line.rfind(key + " Line ", 0) == 0) titles.push_back(line);
  }
  return titles;
}

// Key `key` in ListKeyTable(slot) with fields 1 to `fields`; an entry of 100 on each line given.
inline std::string KeyedEntries(int slot, const std::string& key, int fields, const std::vector<int>& lines) {
  const std::string entry = "ListKeyTable(" + std::to_string(slot) + ")";
  std::string text = entry + ".Key = \"" + key + "\"\n" + entry + ".FirstField = 1\n" + entry +
                     ".LastField = " + std::to_string(fields) + "\n";
  for (int line : lines) {
    text += "item 150: \"Entry " + std::to_string(line) + "\" 100 key=\"" + key +
            "\" field=" + std::to_string(line) + "\n";
  }
  return text;
}

}  // namespace taxsuite::test
