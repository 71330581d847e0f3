// Printed statement files as lines, for the K-1 tests that look for lines in them.
#pragma once

#include <sstream>
#include <string>
#include <vector>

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

}  // namespace taxsuite::test
