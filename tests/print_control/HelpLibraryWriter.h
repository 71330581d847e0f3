// Writes help libraries (and the code table of a compressed one) for the tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace taxsuite::test {

struct HelpMemberText {
  std::string name;  // "PRINT005.ftx"
  std::string text;  // lines ended by "\n"
};

struct HelpLibraryFiles {
  std::string library;    // the .hlp bytes
  std::string codeTable;  // the .tbl bytes; empty for a plain library
};

struct HelpLibraryOptions {
  uint16_t slots = 7;
  bool plain = true;
  int maxCodeLength = 8;  // code lengths per context before the escape (1 to 8)
  int poolPadding = 0;    // extra bytes at the end of the code pool
};

HelpLibraryFiles WriteHelpLibrary(const std::vector<HelpMemberText>& members,
                                  const HelpLibraryOptions& options);

// Lines padded to 60 characters, each ended by "\n", as the help compiler stores them.
std::string HelpLines(const std::vector<std::string>& lines);

}  // namespace taxsuite::test
