// Numbered files: the table of file numbers 1..255 with sequential, append and random files, the record
// buffer and its field mapping, item and line input, DOS text output, and the devices.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/DynArray.h"
#include "runtime/Settings.h"

namespace taxsuite::rt {

enum class FileMode { kInput, kOutput, kAppend, kRandom };

// Where SCRN and CON output goes once the screen connects itself; without one it goes to the capture file.
using ScreenSink = std::function<void(std::string_view bytes)>;

constexpr char kCtrlZ = '\x1A';

class FileTable {
 public:
  static constexpr int kMaxFileNumber = 255;
  static constexpr int kDefaultRecordLength = 128;
  static constexpr int kMaxRecordLength = 32767;
  // A width of 255 (the default) never breaks a printed line.
  static constexpr int kNoLineBreaking = 255;

  FileTable();
  ~FileTable();
  FileTable(const FileTable&) = delete;
  FileTable& operator=(const FileTable&) = delete;

  // The settings for paths and devices: loaded from the settings file at the first use unless given here.
  void UseSettings(Settings settings);
  const Settings& CurrentSettings();
  void SetScreenSink(ScreenSink sink) { screenSink_ = std::move(sink); }

  // The lowest number not open; error 67 when all 255 are.
  int FreeFile() const;
  // Errors: 52 a number outside 1..255, 55 a number already open, 53 a missing input file, 76 a missing
  // folder or an unmapped drive, 59 a record length outside 1..32767, 54 input or random on a device, and the
  // OS's errors by their numbers. Output creates or empties the file; append and random create a missing one.
  void Open(int n, std::string_view name, FileMode mode, int recordLength = kDefaultRecordLength);
  // Closing a number that is not open (or none at all) is no error.
  void Close(int n);
  void CloseAll();
  bool IsOpen(int n) const;
  FileMode Mode(int n) const;
  // The name the file was opened by (blanks trimmed), for messages.
  const std::string& Name(int n) const;

  // Length in bytes (0 for a device).
  int64_t Lof(int n) const;
  // Input: nothing left before the end or a Ctrl-Z. Random: the record after the last one read or written
  // starts at or past the end (so true at once for an empty file). Output: always true.
  bool Eof(int n) const;

  // Random files. The buffer is the record length in bytes, NULs when opened. A mapping puts a string
  // variable over the bytes at a position (from 0) and width: mapping sets the variable to those bytes, every
  // read sets it again, and every write first takes it into the buffer, padded with blanks or cut to the
  // width. Mappings live with the open file until it is closed or they are dropped, so they pass a hand-over:
  // map only variables that outlive them (the common block's), and drop or replace a mapping before its
  // variables go. An array element is looked up at each read and write; an element the array no longer has
  // (erased or dimensioned smaller) is passed over. A field beyond the record is error 50.
  int RecordLength(int n) const;
  // Whole records in the file; one Ctrl-Z after the last is no record, any other remainder is error 59
  // naming the file, its size and the record length. (GetRecord still reads a short tail, for readers of
  // blocks such as soft fonts, which go by Lof.)
  int64_t RecordCount(int n) const;
  // The same for a file by name, not opened (a missing one: error 53).
  int64_t RecordCountOf(std::string_view name, int recordLength);
  std::string_view RecordBuffer(int n) const;
  void MapField(int n, int position, int width, std::string& variable);
  void MapField(int n, int position, int width, DynArray<std::string>& array, int32_t index);
  void DropMapping(int n);
  int MappedFieldCount(int n) const;
  // Record numbers count from 1 (0 or less: error 63). Reading a record that starts past the end is error 62;
  // the missing tail of a short last record reads as NUL bytes. Writing past the end extends the file (a gap
  // reads as NUL bytes).
  void GetRecord(int n, int64_t record);
  void PutRecord(int n, int64_t record);

  // Sequential input. Items are separated by commas or line ends: leading blanks are skipped (and empty
  // lines, except right after a comma, where a line end closes an empty item); a quoted item runs to its
  // closing quote; an unquoted one ends at a comma or a line end and loses its trailing blanks; a number also
  // ends at a blank and is read by Val. Lines end at CR LF, LF or CR. A Ctrl-Z ends the file. Reading at the
  // end is error 62.
  std::string InputItem(int n);
  double InputNumber(int n);
  std::vector<std::string> InputItems(int n, int count);
  std::string LineInput(int n);

  // Output: DOS text. Print writes the text as it is (breaking lines at the width set, if any); PrintLine
  // adds CR LF; WriteBytes passes bytes unchanged whatever the width (PCL, soft fonts).
  void Print(int n, std::string_view text);
  void PrintLine(int n, std::string_view text = {});
  void WriteBytes(int n, std::string_view bytes);
  // Columns of a printed line, 1..255; 255 is no line breaking.
  void SetWidth(int n, int width);

  // Files by name, through the settings (see Paths.h). Kill of an open file is error 55.
  std::filesystem::path Resolve(std::string_view name);
  bool Exists(std::string_view name);
  int64_t Size(std::string_view name);
  void Kill(std::string_view name);
  // A new empty file that only its owner may read and write, for scratch files with a client's figures;
  // error 58 when the name exists already (a link included), 54 for a device.
  void CreatePrivate(std::string_view name);
  void Copy(std::string_view from, std::string_view to);
  std::vector<std::string> Matching(std::string_view wildcards);

 private:
  struct OpenFile;
  OpenFile& Get(int n, std::string_view what);
  const OpenFile& Get(int n, std::string_view what) const;
  OpenFile& GetRandom(int n, std::string_view what);
  OpenFile& GetInput(int n, std::string_view what);
  OpenFile& GetOutput(int n, std::string_view what);
  void AddMapping(int n, int position, int width, std::string* variable, DynArray<std::string>* array,
                  int32_t index);
  void Write(OpenFile& f, std::string_view bytes);
  std::string ReadItem(OpenFile& f, bool numeric);

  std::optional<Settings> settings_;
  ScreenSink screenSink_;
  std::array<std::unique_ptr<OpenFile>, kMaxFileNumber + 1> files_;
};

// Closes a file number on every way out of a scope, so a routine's own file never outlives it.
class CloseOnExit {
 public:
  CloseOnExit(FileTable& files, int n) : files_(files), n_(n) {}
  ~CloseOnExit() { files_.Close(n_); }
  CloseOnExit(const CloseOnExit&) = delete;
  CloseOnExit& operator=(const CloseOnExit&) = delete;

 private:
  FileTable& files_;
  int n_;
};

}  // namespace taxsuite::rt
