// Printed statement files as lines, for the K-1 tests that look for lines in them, and the print run's
// form pages by copy, for the tests that add the owners' copies up.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "shared/EntryFields.h"

namespace taxsuite::test {

// The lines of DOS text, without their CR.
inline std::vector<std::string> DosLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The lines that start with `start` and end with `end`.
inline int CountLines(const std::vector<std::string>& lines, const std::string& start,
                      const std::string& end) {
  int n = 0;
  for (const auto& l : lines) {
    const bool ends = l.size() >= end.size() && l.compare(l.size() - end.size(), end.size(), end) == 0;
    n += l.rfind(start, 0) == 0 && ends ? 1 : 0;
  }
  return n;
}

// The form pages of a print file: page -> element -> the element's text on copies 1 to `copies` ("" where
// a copy has no such line). A page starts at its "FORM code PAGE p COPY c" line; an element line is its
// number in four columns, a blank and the text.
using PrintedPages = std::map<int, std::map<int, std::vector<std::string>>>;
inline PrintedPages PrintedCopies(const std::string& bytes, int copies) {
  PrintedPages pages;
  int page = 0, copy = 0;
  for (const std::string& line : DosLines(bytes)) {
    if (line.rfind("FORM ", 0) == 0) {
      const std::size_t at = line.find(" PAGE "), c = line.find(" COPY ");
      page = std::stoi(line.substr(at + 6, c - at - 6));
      copy = std::stoi(line.substr(c + 6));
    } else if (page != 0 && line.size() >= 5 && line[4] == ' ' &&
               line.find_first_not_of(" 0123456789") >= 4) {
      std::vector<std::string>& texts = pages[page][std::stoi(line.substr(0, 4))];
      texts.resize(static_cast<std::size_t>(copies));
      texts.at(static_cast<std::size_t>(copy - 1)) = line.substr(5);
    }
  }
  return pages;
}

// An element of the owners' form pages whose amounts add up to the entity's figure `total`.
struct CopiesTotal {
  int page;
  int element;
  const char* total;
};

// Every element of `totals` adds up over the copies; every other element is either listed in `texts` or
// reads 0 on each copy, so no amount of the pages goes unchecked.
inline void ExpectCopiesAddUp(const PrintedPages& pages, const std::vector<CopiesTotal>& totals,
                              const std::set<std::pair<int, int>>& texts) {
  std::set<std::pair<int, int>> summed;
  for (const CopiesTotal& t : totals) {
    summed.insert({t.page, t.element});
    const auto page = pages.find(t.page);
    ASSERT_NE(page, pages.end()) << "page " << t.page;
    const auto element = page->second.find(t.element);
    ASSERT_NE(element, page->second.end()) << "page " << t.page << " element " << t.element;
    rt::Currency sum;
    for (const std::string& text : element->second) sum += AmountOf(text);
    EXPECT_EQ(sum, AmountOf(t.total)) << "page " << t.page << " element " << t.element;
  }
  for (const auto& [page, elements] : pages) {
    for (const auto& [element, copies] : elements) {
      if (summed.contains({page, element}) || texts.contains({page, element})) continue;
      for (const std::string& text : copies) {
        EXPECT_TRUE(text == "0" || text.empty())
            << "page " << page << " element " << element << " reads \"" << text << "\", unchecked";
      }
    }
  }
}

}  // namespace taxsuite::test
