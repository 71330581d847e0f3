// Run-time errors: the one error type of the run-time layer, with the run-time's numbers and texts.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace taxsuite::rt {

// Error numbers the run-time raises itself; the full text table is ErrorText().
constexpr int kErrSyntaxError = 2;
constexpr int kErrIllegalFunctionCall = 5;
constexpr int kErrOverflow = 6;
constexpr int kErrOutOfMemory = 7;
constexpr int kErrSubscriptOutOfRange = 9;
constexpr int kErrDivisionByZero = 11;
constexpr int kErrTypeMismatch = 13;
constexpr int kErrDeviceTimeout = 24;
constexpr int kErrDeviceFault = 25;
constexpr int kErrOutOfPaper = 27;
constexpr int kErrFieldOverflow = 50;
constexpr int kErrInternal = 51;
constexpr int kErrBadFileNameOrNumber = 52;
constexpr int kErrFileNotFound = 53;
constexpr int kErrBadFileMode = 54;
constexpr int kErrFileAlreadyOpen = 55;
constexpr int kErrDeviceIO = 57;
constexpr int kErrFileAlreadyExists = 58;
constexpr int kErrBadRecordLength = 59;
constexpr int kErrDiskFull = 61;
constexpr int kErrInputPastEnd = 62;
constexpr int kErrBadRecordNumber = 63;
constexpr int kErrBadFileName = 64;
constexpr int kErrTooManyFiles = 67;
constexpr int kErrDeviceUnavailable = 68;
constexpr int kErrPermissionDenied = 70;
constexpr int kErrDiskNotReady = 71;
constexpr int kErrPathFileAccess = 75;
constexpr int kErrPathNotFound = 76;

// Text of a run-time error number 1..77 as the run-time's table gives it; "Unprintable Error" otherwise.
std::string_view ErrorText(int number);

class RuntimeError : public std::exception {
 public:
  RuntimeError(int number, std::string detail);
  int Number() const { return number_; }
  const std::string& Detail() const { return detail_; }
  // "text (detail)" or just "text".
  const char* what() const noexcept override { return message_.c_str(); }
  // The screen's non-blank rows, trimmed, when the error ended a key wait: what the program was asking.
  const std::vector<std::string>& ScreenRows() const { return screenRows_; }
  void SetScreenRows(std::vector<std::string> rows) { screenRows_ = std::move(rows); }

 private:
  int number_;
  std::string detail_;
  std::string message_;
  std::vector<std::string> screenRows_;
};

[[noreturn]] void Raise(int number, std::string detail = {});

// A value as an error message quotes it: in double quotes, cut to its first 60 characters and its length
// said when it is longer, so a runaway value cannot flood the message.
std::string QuoteInMessage(std::string_view value);

// Ctrl-C in a live run: not a RuntimeError, so no trap takes it; the command line ends the run with 130.
struct Interrupted {};

// An OS errno as the run-time's error number (ENOENT 53, EACCES 70, ENOSPC 61, ...).
int ErrorNumberOfErrno(int err, int fallback = kErrDeviceIO);

}  // namespace taxsuite::rt
