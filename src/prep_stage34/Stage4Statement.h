// What the stage-4 pages share: the opening of a supporting statement on channel 1 with its heading block,
// keeping a statement's last entry on the page of its total, the pass over a data file of the return and its
// plain close.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "shared/Machine.h"

namespace taxsuite::Stage4Statement {

constexpr int16_t kPageLength = 57;

struct Statement {
  int16_t width = 0;  // of channel 1
  int16_t pageLength = kPageLength;
};

// Channel 1 opened (the schedule heading on an empty channel, else an empty line), a new page when the
// heading block would not fit, then the block of the lines given (title, subtitle, ..., column heading)
// and its rule.
Statement BeginStatement(Machine& m, std::initializer_list<std::string> heading,
                         int16_t pageLength = kPageLength);

// Before the last entry: a new page when the entry and `lines` more would not fit, so the entry and the
// total stand together.
void KeepWithTotal(Machine& m, const Statement& s, int lines);

// The plain close of data file `file` that the print passes use: its file number closed, its open and
// fielded flags cleared; unlike INPUT8::CloseDataFile it keeps an empty file, which is the return's.
void CloseKeepingFile(Machine& m, int16_t file);

// A pass over data file `file` of DataFileTable: CurrentDataFile set to it, its layout read and the file
// opened; at the end a plain close (an empty file stays), its flags cleared and CurrentDataFile restored.
class DataFilePass {
 public:
  DataFilePass(Machine& m, int16_t file);
  ~DataFilePass();
  DataFilePass(const DataFilePass&) = delete;
  DataFilePass& operator=(const DataFilePass&) = delete;

  // Whole records: the file's length divided by the record length.
  int32_t Records();
  // The records of the file by its name (0 when it is missing); a last record only part written is the file
  // layer's error 59, so the rounding of the size over the record length never counts one.
  int32_t RoundedRecords();
  // Record n into the field buffers and unpacked into the class arrays.
  void Read(int32_t record);

 private:
  Machine& m_;
  int16_t file_;
  int16_t saved_;
};

}  // namespace taxsuite::Stage4Statement
