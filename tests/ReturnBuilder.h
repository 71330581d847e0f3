// A test's return written as a return file is: lines collected in order, then loaded through the starter, so
// the block holds what loading a real return leaves (the starter's arrays dimensioned with its bounds, the
// field arrays blank, the data files and lists its record and item lines describe written in the current
// directory), and a `dim` line bounds an array as a return's own would.
//
//   test::ReturnBuilder r;
//   r.Text("ReturnTypeLetter", "P").Number("AmountsArray(2)", "300000").Text("D440", "1500");
//   r.LoadInto(m);
//   test::LoadReturn(m, "ReturnTypeLetter = \"I\"\nFilingStatus = 2\n");
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shared/Machine.h"

namespace taxsuite::test {

class ReturnBuilder {
 public:
  ReturnBuilder() = default;
  explicit ReturnBuilder(std::string_view lines) { Lines(lines); }

  // Lines of a return file, as written there; a last line without its end gets one.
  ReturnBuilder& Lines(std::string_view lines);
  // `ref = "text"`: a text member, element or field ("ReturnBaseName", "EntryText32(61)", "D440").
  ReturnBuilder& Text(std::string_view ref, std::string_view text);
  // `ref = value`: a whole number or an exact decimal amount ("FilingStatus", "AmountsArray(2)").
  ReturnBuilder& Number(std::string_view ref, std::string_view value);
  ReturnBuilder& Number(std::string_view ref, int64_t value);
  // `dim member lo hi`: the array anew with these bounds.
  ReturnBuilder& Dim(std::string_view member, int32_t lo, int32_t hi);

  // The return file's text so far.
  const std::string& File() const { return text_; }

  // A fresh start of the return on the machine: the run-time without a settings file, the starter's
  // arrays dimensioned anew, then the lines (none: the arrays alone), their files written.
  void LoadInto(Machine& m) const;
  // The lines loaded onto the return the machine already holds, as further lines of its file.
  void AddTo(Machine& m) const;

 private:
  std::string text_;
};

// ReturnBuilder(lines).LoadInto(m).
void LoadReturn(Machine& m, std::string_view lines);
// ReturnBuilder(lines).AddTo(m).
void AddReturnLines(Machine& m, std::string_view lines);

}  // namespace taxsuite::test
