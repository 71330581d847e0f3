/*
 * Turns error numbers into texts and exceptions, and operating-system error codes into those
 * numbers. Raise is the common way out: it builds a RuntimeError, whose constructor looks up the
 * text and joins the detail to it. QuoteInMessage prepares values for such details, and
 * ErrorNumberOfErrno chooses a number without throwing, so its caller decides whether to raise it.
 */
#include "runtime/Errors.h"

#include <cerrno>

namespace taxsuite::rt {

namespace {
constexpr std::string_view kUnprintable = "Unprintable Error";

// The position in the table is the error number, so unused numbers need a placeholder; dropping
// one would shift every later text. Slot 0 is a filler that makes number 1 land at index 1, and 77
// is the last index.
constexpr std::string_view kTexts[78] = {
    kUnprintable,
    "Next Without For",
    "Syntax Error",
    "Return without Gosub",
    "Out of Data",
    "Illegal function call",
    "Overflow",
    "Out Of Memory",
    "Undefined Line Number",
    "Subscript out of range",
    "Duplicate Definition",
    "Division by Zero",
    "Unprintable Error",
    "Type mismatch",
    "Out of string space",
    "String Too Long",
    "String formula too complex",
    "Can't Continue",
    "Undefined User Function",
    "No RESUME",
    "RESUME without error",
    "Unprintable Error",
    "Missing operand",
    "Line Buffer Overflow",
    "Device timeout",
    "Device fault",
    "FOR Without NEXT",
    "Out of Paper",
    "Unprintable Error",
    "WHILE Without WEND",
    "WEND Without WHILE",
    kUnprintable,
    kUnprintable,
    kUnprintable,
    kUnprintable,  // 31-34
    kUnprintable,
    kUnprintable,
    kUnprintable,
    kUnprintable,  // 35-38
    "CASE ELSE expected",
    "Variable required",
    kUnprintable,
    kUnprintable,
    kUnprintable,
    kUnprintable,
    kUnprintable,  // 41-45
    kUnprintable,
    kUnprintable,
    kUnprintable,
    kUnprintable,  // 46-49
    "FIELD overflow",
    "Internal error",
    "Bad file name or number",
    "File not found",
    "Bad file mode",
    "File already open",
    "FIELD statement active",
    "Device I/O error",
    "File already exists",
    "Bad record length",
    "Unprintable Error",
    "Disk Full",
    "Input past end of File",
    "Bad Record Number",
    "Bad file name",
    kUnprintable,
    kUnprintable,  // 65-66
    "Too many files",
    "Device unavailable",
    "Communication buffer overflow",
    "Permission denied",
    "Disk not ready",
    "Disk media error",
    "Advanced feature unavailable",
    "Rename across disks",
    "Path/File access error",
    "Path not found",
    "Deadlock",
};
}  // namespace

std::string_view ErrorText(int number) {
  // This check guards the table index, so any number may be passed in, including 0 and negative
  // ones.
  if (number < 1 || number > 77) return kUnprintable;
  return kTexts[number];
}

// The full message is built once and stored, because what() is noexcept and returns a pointer that
// must stay valid as long as the object. Number 53 with detail "A.DAT" reads "File not found
// (A.DAT)".
RuntimeError::RuntimeError(int number, std::string detail)
    : number_(number), detail_(std::move(detail)), message_(ErrorText(number)) {
  if (!detail_.empty()) message_ += " (" + detail_ + ")";
}

void Raise(int number, std::string detail) {
  throw RuntimeError(number, std::move(detail));
}

std::string QuoteInMessage(std::string_view value) {
  constexpr std::size_t kShown = 60;
  // Exactly 60 characters are still shown whole; with 61, the first 60 are followed by "..." and
  // "(61 characters)". The length counts bytes, so a multi-byte character can be cut.
  if (value.size() <= kShown) return "\"" + std::string(value) + "\"";
  return "\"" + std::string(value.substr(0, kShown)) + "...\" (" + std::to_string(value.size()) +
         " characters)";
}

int ErrorNumberOfErrno(int err, int fallback) {
  switch (err) {
    case ENOENT:
      // The system also reports ENOENT when a directory in the path is missing, so that case gives
      // 53 too; 76 arises when a path component is not a directory.
      return kErrFileNotFound;
    case ENOTDIR:
      return kErrPathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return kErrPermissionDenied;
    case ENOSPC:
    case EDQUOT:
      return kErrDiskFull;
    case EEXIST:
      return kErrFileAlreadyExists;
    case EMFILE:
    case ENFILE:
      return kErrTooManyFiles;
    case EISDIR:
      return kErrPathFileAccess;
    case ENAMETOOLONG:
      return kErrBadFileName;
    case EIO:
      return kErrDeviceIO;
    case ETIMEDOUT:
      return kErrDeviceTimeout;
    case ENXIO:
    case ENODEV:
      return kErrDeviceUnavailable;
    case EBUSY:
      return kErrDeviceFault;
    default:
      // Codes not listed, 0 included, give the caller's fallback, which is the device I/O error
      // unless another is passed.
      return fallback;
  }
}

}  // namespace taxsuite::rt
