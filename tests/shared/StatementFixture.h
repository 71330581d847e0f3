// What the statement tests share: a machine with print channels, heading texts and form lines, the print
// files read back as lines, and golden files compared line by line.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "shared/Machine.h"

namespace taxsuite::test {

class StatementTest : public TempDirTest {
 protected:
  void SetUp() override;
  // Channel n prints to `target` in `width` columns, starting at page 1.
  void SetChannel(int n, const std::string& target, int width);
  // NewPage and the heading, then `lines` text lines "Line i of the statement": 6 + lines counted lines.
  void StartPage(int lines);
  // Makes the current form a state form (or not) through PrintQueue(FormIndex).
  void SetStateForm(bool state);
  Machine m;
};

// The text padded with blanks to `width` columns; n blanks.
inline std::string Padded(const std::string& s, std::size_t width = 80) {
  return s + std::string(width > s.size() ? width - s.size() : 0, ' ');
}
inline std::string Blanks(std::size_t n) {
  return std::string(n, ' ');
}

// One item of a list file written by hand: the common record, and for keyed records the key, the field
// number and the owner (texts of their own, so a test can leave them blank).
struct ListItem {
  int list;
  std::string description, amount, amount2;
  std::string key, field, owner;
};

// Writes a list file of 150-byte records, each list's items chained in the order given (records numbered in
// that order too), and its index of 150 lists: first record and the sums of the amount texts' values.
void WriteListFiles(const std::string& listFile, const std::string& indexFile,
                    const std::vector<ListItem>& items);

// The lines of a print file (CR LF ends; a final line without one still counts). Every line must end in CR
// LF.
std::vector<std::string> PrintedLines(const std::string& fileName);

// Compares line by line; the message lists each differing line with its number, expected and got.
::testing::AssertionResult SameLines(const std::vector<std::string>& expected,
                                     const std::vector<std::string>& got);
// A golden print file under tests/fixtures.
std::vector<std::string> GoldenLines(const std::string& fixture);

}  // namespace taxsuite::test
