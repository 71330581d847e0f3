// The K-1 transmittal letter: the template readers, the merge codes of the return type, the states' letter
// data, and the merge and print of one owner's letter on the K-1 statement channel.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Currency.h"
#include "runtime/DynArray.h"
#include "runtime/FixedText.h"
#include "shared/Machine.h"

namespace taxsuite::K1TRAN {

// Lines 1 to 50 of the file (" " past its end) in elements 0..50; last = the highest non-blank line, left
// as it came when every line is blank. Error 53 when the file does not exist.
void LoadTemplateLines(Machine& m, const std::string& name, rt::DynArray<std::string>& lines, int16_t& last);

// Block blockNumber (lines 15k - 14 to 15k) of the file in elements 1..15 (" " past its end), last as above.
void LoadTemplateBlock(Machine& m, const std::string& name, rt::DynArray<std::string>& block, int16_t& last,
                       const int16_t& blockNumber);

struct ViewCodeEntry {
  rt::FixedText<8> code;
  int16_t value = 0;
};

// The merge codes of "VIEWCODE." + return type, in file order; an absent file gives none, and a file that
// ends early gives the entries it holds.
std::vector<ViewCodeEntry> ReadViewCodes(Machine& m, const std::string& name);

struct StateLetterRecord {
  std::string code;  // the state loaded last; empty before any
  rt::FixedText<20> name;
  std::array<rt::FixedText<35>, 3> firstAddress;
  std::array<rt::FixedText<35>, 3> secondAddress;
  std::array<rt::Currency, 18> amounts;  // 1 to 17
};

// The letter data ReturnBaseName + "." + code + "T" of the state; a missing file gives empty texts and zero
// amounts, a short one what it holds.
void LoadStateLetter(Machine& m, const std::string& code, StateLetterRecord& state);

// Merges the client's K-1 letter of the owner FormInstance and prints it on channel 5. A return without the
// client's K-1 copy gets no letter, and a message names the file; without the view-code file the codes print
// as text, with a message too.
void PrintTransmittal(Machine& m);

// Page 1 of a K-1: the names, the missing copies and the owner's letter, unless the firm's letter option
// (EntryText32 field 73) is blank or "N"; the channel's line count is 0 after.
void PrintLetterWhenDue(Machine& m);

}  // namespace taxsuite::K1TRAN
