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

// The lines of a print file (CR LF ends; a final line without one still counts). Every line must end in CR
// LF.
std::vector<std::string> PrintedLines(const std::string& fileName);

// Compares line by line; the message lists each differing line with its number, expected and got.
::testing::AssertionResult SameLines(const std::vector<std::string>& expected,
                                     const std::vector<std::string>& got);
// A golden print file under tests/fixtures.
std::vector<std::string> GoldenLines(const std::string& fixture);

}  // namespace taxsuite::test
