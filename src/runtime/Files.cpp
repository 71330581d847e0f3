/*
 * Keeps a table of open files indexed by number and does sequential, random-record and device I/O
 * through it. Open builds an OpenFile aside and puts it in its slot as the last step; later calls
 * fetch it through Get or the mode-checking GetRandom, GetInput and GetOutput, which raise when
 * the number or mode does not fit. Input is served from memory by a moving position, output goes
 * through Write to the screen sink or a descriptor, and random files move records between a fixed
 * buffer and the mapped strings. Names are resolved with settings loaded at first need, unless
 * UseSettings came before.
 */
#include "runtime/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "runtime/Paths.h"

namespace taxsuite::rt {

namespace fs = std::filesystem;

// One stretch of the record buffer tied to a string. AddMapping fills in either variable or array
// with index, never both, and has checked that position plus width fits the record, so the copies
// in GetRecord and PutRecord make no bounds check of their own.
struct FieldMapping {
  int position = 0;
  int width = 0;
  std::string* variable = nullptr;
  DynArray<std::string>* array = nullptr;
  int32_t index = 0;

  // The element is looked up anew at each call, because a pointer kept from mapping time could
  // dangle once the array is dimensioned again. GetRecord and PutRecord skip the field when this
  // is null.
  std::string* Target() const {
    if (variable != nullptr) return variable;
    return array->Contains(index) ? &(*array)(index) : nullptr;
  }
};

// State of one open number; the mode decides which group of fields below is in use. The descriptor
// stays -1 for input files, which are read whole at opening, and for the screen. The struct does
// not close the descriptor itself, so a slot must be emptied through Close.
struct FileTable::OpenFile {
  std::string name;  // as opened, for messages
  fs::path path;     // empty for the screen sink
  FileMode mode = FileMode::kInput;
  int fd = -1;
  bool toScreen = false;
  bool isDevice = false;
  bool readOnly = false;  // a random file we may only read

  // input
  std::string data;
  std::size_t pos = 0;
  // Set when the last item ended at a comma, so that ReadItem can tell an empty last item from a
  // blank line.
  bool afterComma = false;

  // output
  int width = kNoLineBreaking;
  // Characters since the last line end, counted by Print alone; WriteBytes leaves it as it was.
  int column = 0;

  // random
  int recordLength = 0;
  // 0 until a record is read or written, so Eof on a freshly opened file compares offset 0 with
  // the size.
  int64_t lastRecord = 0;
  // Keeps its recordLength bytes from Open to Close; the field bounds checked at mapping time rest
  // on that.
  std::string buffer;
  std::vector<FieldMapping> mappings;

  bool AtEnd() const { return pos >= data.size() || data[pos] == kCtrlZ; }
  // Needs AtEnd to be false, since the index is not checked here.
  char Peek() const { return data[pos]; }
  bool AtLineEnd() const { return !AtEnd() && (Peek() == '\r' || Peek() == '\n'); }
  void SkipBlanks() {
    while (!AtEnd() && Peek() == ' ') ++pos;
  }
  // Takes one line end at most and counts CR LF as one, so an empty line that follows is still
  // there for the caller.
  void SkipLineEnd() {
    if (AtEnd()) return;
    if (Peek() == '\r') {
      ++pos;
      if (!AtEnd() && Peek() == '\n') ++pos;
    } else if (Peek() == '\n') {
      ++pos;
    }
  }
  std::string RecordDetail(int64_t record) const { return name + " record " + std::to_string(record); }
};

namespace {

[[noreturn]] void RaiseErrno(int err, const std::string& name) {
  Raise(ErrorNumberOfErrno(err), name);
}

int OpenFd(const fs::path& path, int flags, const std::string& name, bool creating, mode_t mode = 0666) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  if (fd < 0) {
    // Saved at once, because later calls may overwrite errno.
    int err = errno;
    // Creating a file fails with ENOENT only when its folder is missing.
    RaiseErrno(creating && err == ENOENT ? ENOTDIR : err, name);
  }
  // Opening a folder for reading succeeds on POSIX systems, so the kind has to be asked for after
  // the open.
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    Raise(kErrPathFileAccess, name + " is a folder");
  }
  return fd;
}

// Loops because the system may take fewer bytes than offered. With positioned set, the bytes go to
// offset and the descriptor's own position stays put; otherwise offset is ignored. Bytes written
// before a failure stay in the file.
void WriteAllAt(int fd, std::string_view bytes, off_t offset, bool positioned, const std::string& name) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t put =
        positioned ? ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done))
                   : ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) RaiseErrno(errno, name);
    // A write that takes nothing without an error would repeat forever, so it is raised as a full
    // disk.
    if (put == 0) Raise(kErrDiskFull, name);
    done += static_cast<std::size_t>(put);
  }
}

int64_t SizeOfFd(int fd, const std::string& name) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) RaiseErrno(errno, name);
  return static_cast<int64_t>(st.st_size);
}

bool LastByteIsCtrlZ(int fd, int64_t size) {
  char last = 0;
  return size > 0 && ::pread(fd, &last, 1, static_cast<off_t>(size - 1)) == 1 && last == kCtrlZ;
}

// A file holds whole records; one end-of-file byte after the last, as DOS files carry, is no record. Any
// other remainder is a damaged or foreign file, never a short record to guess at.
int64_t WholeRecords(int fd, int recordLength, const std::string& name) {
  const int64_t size = SizeOfFd(fd, name);
  // With 128-byte records, 256 bytes are 2 records, 257 bytes are 2 if the last is Ctrl-Z, and 258
  // bytes raise. With 1-byte records the remainder is always 0, so a closing Ctrl-Z counts as a
  // record there.
  const int64_t rest = size % recordLength;
  if (rest == 0 || (rest == 1 && LastByteIsCtrlZ(fd, size))) return size / recordLength;
  Raise(kErrBadRecordLength, name + " is " + std::to_string(size) + " bytes, not a whole number of " +
                                 std::to_string(recordLength) + "-byte records");
}

// Slot 0 exists in the array but is never used, which lets file numbers index it directly.
void CheckNumber(int n) {
  if (n < 1 || n > FileTable::kMaxFileNumber)
    Raise(kErrBadFileNameOrNumber, "file number " + std::to_string(n));
}

}  // namespace

FileTable::FileTable() = default;

FileTable::~FileTable() {
  CloseAll();
}

void FileTable::UseSettings(Settings settings) {
  settings_ = std::move(settings);
}

const Settings& FileTable::CurrentSettings() {
  if (!settings_) settings_ = Settings::Load();
  return *settings_;
}

int FileTable::FreeFile() const {
  // Nothing is reserved: a second call before Open returns the same number again.
  for (int n = 1; n <= kMaxFileNumber; ++n) {
    if (!files_[static_cast<std::size_t>(n)]) return n;
  }
  Raise(kErrTooManyFiles, "all 255 file numbers are open");
}

void FileTable::Open(int n, std::string_view name, FileMode mode, int recordLength) {
  CheckNumber(n);
  auto f = std::make_unique<OpenFile>();
  f->name = std::string(TrimDosName(name));
  f->mode = mode;
  // Checked before anything touches the disk, so a number in use cannot cause a file to be created
  // or emptied.
  if (files_[static_cast<std::size_t>(n)]) {
    Raise(kErrFileAlreadyOpen, "file number " + std::to_string(n) + " (" + f->name + ")");
  }
  if (mode != FileMode::kInput && mode != FileMode::kOutput && mode != FileMode::kAppend &&
      mode != FileMode::kRandom) {
    Raise(kErrBadFileMode, f->name);
  }
  const Settings& settings = CurrentSettings();

  if (std::optional<std::string> device = DeviceName(name)) {
    if (mode == FileMode::kInput || mode == FileMode::kRandom)
      Raise(kErrBadFileMode, f->name + " is a device");
    f->isDevice = true;
    // Output and append are the same on a device: nothing is truncated, and Mode reports append
    // for both.
    f->mode = FileMode::kAppend;
    // The sink is chosen at opening. A number opened before a sink was set keeps writing to its
    // target file.
    if (*device == "SCRN" && screenSink_) {
      f->toScreen = true;
    } else {
      f->path = DeviceTarget(*device, settings);
      std::error_code ec;
      // The folder is made just for a target the settings do not name. A failure here is ignored,
      // as the open below then reports it.
      if (!settings.Device(*device)) fs::create_directories(f->path.parent_path(), ec);
      // An existing target that is no regular file, such as a device node, is opened as it stands,
      // without the create and append flags.
      bool special = fs::exists(f->path, ec) && !fs::is_regular_file(f->path, ec);
      f->fd = OpenFd(f->path, special ? O_WRONLY : O_WRONLY | O_CREAT | O_APPEND, f->name, !special);
    }
    files_[static_cast<std::size_t>(n)] = std::move(f);
    return;
  }

  f->path = ResolvePath(name, settings);
  switch (mode) {
    case FileMode::kInput:
      // The whole content is taken now, so the position helpers work on memory and no descriptor
      // is held while the number is open.
      f->data = ReadWholeFile(f->path, f->name);
      break;
    case FileMode::kOutput:
      f->fd = OpenFd(f->path, O_WRONLY | O_CREAT | O_TRUNC, f->name, true);
      break;
    case FileMode::kAppend:
      f->fd = OpenFd(f->path, O_WRONLY | O_CREAT | O_APPEND, f->name, true);
      break;
    case FileMode::kRandom:
      if (recordLength < 1 || recordLength > kMaxRecordLength) {
        Raise(kErrBadRecordLength, f->name + " record length " + std::to_string(recordLength));
      }
      f->recordLength = recordLength;
      f->buffer.assign(static_cast<std::size_t>(recordLength), '\0');
      // Read and write; a file we may only read still opens, and a write to it fails then.
      f->fd = ::open(f->path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
      if (f->fd < 0 && (errno == EACCES || errno == EROFS)) {
        // Nothing may be created on this second try, so a missing file is reported as missing and
        // not as a missing folder.
        f->fd = OpenFd(f->path, O_RDONLY, f->name, false);
        f->readOnly = true;
      } else if (f->fd < 0) {
        RaiseErrno(errno == ENOENT ? ENOTDIR : errno, f->name);
      }
      break;
  }
  // The slot is filled last, so a failure above leaves the number free for another Open.
  files_[static_cast<std::size_t>(n)] = std::move(f);
}

void FileTable::Close(int n) {
  // Out-of-range numbers are passed over and not raised, because destructors call this and an
  // exception leaving a destructor ends the program.
  if (n < 1 || n > kMaxFileNumber) return;
  std::unique_ptr<OpenFile>& f = files_[static_cast<std::size_t>(n)];
  if (!f) return;
  if (f->fd >= 0) ::close(f->fd);
  f.reset();
}

void FileTable::CloseAll() {
  for (int n = 1; n <= kMaxFileNumber; ++n) Close(n);
}

bool FileTable::IsOpen(int n) const {
  return n >= 1 && n <= kMaxFileNumber && files_[static_cast<std::size_t>(n)] != nullptr;
}

FileTable::OpenFile& FileTable::Get(int n, std::string_view what) {
  // Casting const away is allowed here because this overload runs on a non-const table.
  return const_cast<OpenFile&>(static_cast<const FileTable*>(this)->Get(n, what));
}

const FileTable::OpenFile& FileTable::Get(int n, std::string_view what) const {
  CheckNumber(n);
  const std::unique_ptr<OpenFile>& f = files_[static_cast<std::size_t>(n)];
  if (!f)
    Raise(kErrBadFileNameOrNumber, std::string(what) + " on file number " + std::to_string(n) + ", not open");
  return *f;
}

FileTable::OpenFile& FileTable::GetRandom(int n, std::string_view what) {
  OpenFile& f = Get(n, what);
  if (f.mode != FileMode::kRandom)
    Raise(kErrBadFileMode, std::string(what) + " on " + f.name + ", not random");
  return f;
}

FileTable::OpenFile& FileTable::GetInput(int n, std::string_view what) {
  OpenFile& f = Get(n, what);
  if (f.mode != FileMode::kInput) Raise(kErrBadFileMode, std::string(what) + " on " + f.name + ", not input");
  return f;
}

FileTable::OpenFile& FileTable::GetOutput(int n, std::string_view what) {
  OpenFile& f = Get(n, what);
  if (f.mode != FileMode::kOutput && f.mode != FileMode::kAppend) {
    Raise(kErrBadFileMode, std::string(what) + " on " + f.name + ", not output");
  }
  return f;
}

FileMode FileTable::Mode(int n) const {
  return Get(n, "mode").mode;
}
const std::string& FileTable::Name(int n) const {
  return Get(n, "name").name;
}

int64_t FileTable::Lof(int n) const {
  const OpenFile& f = Get(n, "length");
  if (f.isDevice) return 0;
  // Counts the bytes in memory, including a Ctrl-Z and what follows it, although reading stops
  // there.
  if (f.mode == FileMode::kInput) return static_cast<int64_t>(f.data.size());
  return SizeOfFd(f.fd, f.name);
}

bool FileTable::Eof(int n) const {
  const OpenFile& f = Get(n, "end-of-file test");
  switch (f.mode) {
    case FileMode::kInput:
      return f.AtEnd();
    case FileMode::kRandom:
      // With 128-byte records in a 300-byte file, after record 2 the next starts at 256, so this
      // is false; after record 3 it would start at 384, so this is true.
      return f.lastRecord * f.recordLength >= SizeOfFd(f.fd, f.name);
    default:
      return true;
  }
}

int FileTable::RecordLength(int n) const {
  const OpenFile& f = Get(n, "record length");
  return f.recordLength;
}

int64_t FileTable::RecordCount(int n) const {
  const OpenFile& f = Get(n, "record count");
  if (f.mode != FileMode::kRandom) Raise(kErrBadFileMode, "record count of " + f.name + ", not random");
  return WholeRecords(f.fd, f.recordLength, f.name);
}

int64_t FileTable::RecordCountOf(std::string_view name, int recordLength) {
  const std::string shown(TrimDosName(name));
  // The check has to come before WholeRecords, which divides by the length.
  if (recordLength < 1) Raise(kErrBadRecordLength, shown + " record length " + std::to_string(recordLength));
  const fs::path path = Resolve(name);
  const int fd = OpenFd(path, O_RDONLY, shown, false);
  // WholeRecords may raise, so the descriptor is closed by a destructor on either way out.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  return WholeRecords(fd, recordLength, shown);
}

// The view looks into the live buffer: the next GetRecord or PutRecord may change its bytes, and
// Close ends its life.
std::string_view FileTable::RecordBuffer(int n) const {
  const OpenFile& f = Get(n, "record buffer");
  if (f.mode != FileMode::kRandom) Raise(kErrBadFileMode, "record buffer of " + f.name + ", not random");
  return f.buffer;
}

void FileTable::MapField(int n, int position, int width, std::string& variable) {
  AddMapping(n, position, width, &variable, nullptr, 0);
}

void FileTable::MapField(int n, int position, int width, DynArray<std::string>& array, int32_t index) {
  AddMapping(n, position, width, nullptr, &array, index);
}

void FileTable::AddMapping(int n, int position, int width, std::string* variable,
                           DynArray<std::string>* array, int32_t index) {
  OpenFile& f = GetRandom(n, "field mapping");
  if (position < 0 || width < 0) Raise(kErrIllegalFunctionCall, "field at " + std::to_string(position));
  // Added in 64 bits, so a large position and width cannot overflow past the check.
  if (static_cast<int64_t>(position) + width > f.recordLength) {
    Raise(kErrFieldOverflow, f.name + ": field at " + std::to_string(position) + " of width " +
                                 std::to_string(width) + " beyond record length " +
                                 std::to_string(f.recordLength));
  }
  FieldMapping m{position, width, variable, array, index};
  // A missing element is an error while mapping, though reads and writes later pass over one that
  // has gone.
  if (variable == nullptr && !array->Contains(index)) {
    Raise(kErrSubscriptOutOfRange, f.name + ": field element " + std::to_string(index));
  }
  m.Target()->assign(f.buffer, static_cast<std::size_t>(position), static_cast<std::size_t>(width));
  // Mappings add up in call order and repeats are kept. Where fields overlap, PutRecord copies
  // them in that order, so the last one mapped wins.
  f.mappings.push_back(m);
}

void FileTable::DropMapping(int n) {
  GetRandom(n, "field mapping").mappings.clear();
}

int FileTable::MappedFieldCount(int n) const {
  const OpenFile& f = Get(n, "field mapping");
  return static_cast<int>(f.mappings.size());
}

void FileTable::GetRecord(int n, int64_t record) {
  OpenFile& f = GetRandom(n, "record read");
  // The upper limit also keeps the offset below within 64 bits.
  if (record < 1 || record > std::numeric_limits<int32_t>::max())
    Raise(kErrBadRecordNumber, f.RecordDetail(record));
  const off_t offset = static_cast<off_t>((record - 1) * f.recordLength);
  // In a 300-byte file with 128-byte records, record 3 starts at 256 and is read as 44 bytes plus
  // 84 NULs, while record 4 would start at 384 and raises.
  if (offset >= SizeOfFd(f.fd, f.name)) {
    Raise(kErrInputPastEnd,
          f.RecordDetail(record) + " of " + std::to_string(SizeOfFd(f.fd, f.name) / f.recordLength));
  }
  std::size_t done = 0;
  while (done < f.buffer.size()) {
    ssize_t got =
        ::pread(f.fd, f.buffer.data() + done, f.buffer.size() - done, offset + static_cast<off_t>(done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) RaiseErrno(errno, f.RecordDetail(record));
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  // Clears what an earlier record left behind the bytes just read.
  std::fill(f.buffer.begin() + static_cast<std::ptrdiff_t>(done), f.buffer.end(), '\0');
  // Set after the read has succeeded, so a failed one does not move what Eof looks at.
  f.lastRecord = record;
  for (const FieldMapping& m : f.mappings) {
    if (std::string* target = m.Target()) {
      target->assign(f.buffer, static_cast<std::size_t>(m.position), static_cast<std::size_t>(m.width));
    }
  }
}

void FileTable::PutRecord(int n, int64_t record) {
  OpenFile& f = GetRandom(n, "record write");
  if (f.readOnly) Raise(kErrPermissionDenied, f.name + " may only be read");
  if (record < 1 || record > std::numeric_limits<int32_t>::max())
    Raise(kErrBadRecordNumber, f.RecordDetail(record));
  // Bytes that no mapping covers keep what the buffer held, so changing one field of a stored
  // record takes a GetRecord of it first.
  for (const FieldMapping& m : f.mappings) {
    const std::string* source = m.Target();
    if (source == nullptr) continue;
    const std::size_t width = static_cast<std::size_t>(m.width);
    // For a width of 5, "AB" is stored with three blanks after it and "ABCDEFG" as "ABCDE".
    const std::size_t take = std::min(width, source->size());
    char* field = f.buffer.data() + m.position;
    std::copy_n(source->data(), take, field);
    std::fill(field + take, field + width, ' ');
  }
  WriteAllAt(f.fd, f.buffer, static_cast<off_t>((record - 1) * f.recordLength), true, f.RecordDetail(record));
  f.lastRecord = record;
}

std::string FileTable::ReadItem(OpenFile& f, bool numeric) {
  for (;;) {
    f.SkipBlanks();
    if (f.AtEnd()) Raise(kErrInputPastEnd, f.name);
    if (!f.AtLineEnd()) break;
    f.SkipLineEnd();
    if (f.afterComma) {  // "a," at the end of a line: the last item is empty
      f.afterComma = false;
      return {};
    }
  }
  std::string item;
  if (f.Peek() == '"') {
    // Commas and line ends inside the quotes belong to the item; without a closing quote it runs
    // to the end of the file.
    ++f.pos;
    while (!f.AtEnd() && f.Peek() != '"') item += f.data[f.pos++];
    if (!f.AtEnd()) ++f.pos;
  } else {
    // A number stops at a blank, so "1 2" gives two numbers, while as text it is the single item
    // "1 2".
    while (!f.AtEnd() && f.Peek() != ',' && !f.AtLineEnd() && !(numeric && f.Peek() == ' ')) {
      item += f.data[f.pos++];
    }
    // For an empty item the search returns npos, and npos + 1 wraps to 0, so the erase still has a
    // valid start.
    item.erase(item.find_last_not_of(' ') + 1);
  }
  f.SkipBlanks();
  f.afterComma = !f.AtEnd() && f.Peek() == ',';
  if (f.afterComma) {
    ++f.pos;
  } else {
    f.SkipLineEnd();
  }
  return item;
}

std::string FileTable::InputItem(int n) {
  return ReadItem(GetInput(n, "input"), false);
}

double FileTable::InputNumber(int n) {
  return Val(ReadItem(GetInput(n, "input"), true));
}

std::vector<std::string> FileTable::InputItems(int n, int count) {
  OpenFile& f = GetInput(n, "input");
  std::vector<std::string> items;
  // A count of 0 or less reads nothing. If an item raises, those before it are lost to the caller
  // but stay consumed.
  for (int i = 0; i < count; ++i) items.push_back(ReadItem(f, false));
  return items;
}

// Commas, quotes and blanks are taken as they stand, from the current position on; after an item
// that ended at a comma, that is the rest of its line.
std::string FileTable::LineInput(int n) {
  OpenFile& f = GetInput(n, "line input");
  if (f.AtEnd()) Raise(kErrInputPastEnd, f.name);
  std::string line;
  while (!f.AtEnd() && !f.AtLineEnd()) line += f.data[f.pos++];
  f.SkipLineEnd();
  // The line end is consumed here, so a comma seen earlier must not make ReadItem take a later
  // blank line for an empty item.
  f.afterComma = false;
  return line;
}

void FileTable::Write(OpenFile& f, std::string_view bytes) {
  if (f.toScreen) {
    // The sink may have been cleared since the file was opened, and there is no descriptor to fall
    // back on.
    if (!screenSink_) Raise(kErrDeviceUnavailable, f.name);
    screenSink_(bytes);
    return;
  }
  WriteAllAt(f.fd, bytes, 0, false, f.name);
}

void FileTable::Print(int n, std::string_view text) {
  OpenFile& f = GetOutput(n, "print");
  if (f.width >= kNoLineBreaking) {
    Write(f, text);
    // Counted even without line breaking, so a width set in mid-line starts from the right column.
    for (char c : text) f.column = (c == '\r' || c == '\n') ? 0 : f.column + 1;
    return;
  }
  std::string out;
  for (char c : text) {
    if (c == '\r' || c == '\n') {
      f.column = 0;
    } else {
      // The break waits for a character that no longer fits. With width 3, "ABCD" becomes "ABC",
      // CR LF, "D", while "ABC" followed by CR LF gains no extra empty line.
      if (f.column >= f.width) {
        out += "\r\n";
        f.column = 0;
      }
      ++f.column;
    }
    out += c;
  }
  Write(f, out);
}

void FileTable::PrintLine(int n, std::string_view text) {
  Print(n, text);
  Print(n, "\r\n");
}

void FileTable::WriteBytes(int n, std::string_view bytes) {
  Write(GetOutput(n, "write"), bytes);
}

void FileTable::SetWidth(int n, int width) {
  OpenFile& f = Get(n, "width");
  if (width < 1 || width > kNoLineBreaking)
    Raise(kErrIllegalFunctionCall, f.name + " width " + std::to_string(width));
  f.width = width;
}

fs::path FileTable::Resolve(std::string_view name) {
  return ResolvePath(name, CurrentSettings());
}

bool FileTable::Exists(std::string_view name) {
  return FileExists(name, CurrentSettings());
}

int64_t FileTable::Size(std::string_view name) {
  return FileSize(name, CurrentSettings());
}

void FileTable::Kill(std::string_view name) {
  if (Exists(name)) {
    fs::path path = Resolve(name);
    // Compares the files themselves and not their names, so an open file is also found through a
    // link or another spelling.
    for (const std::unique_ptr<OpenFile>& f : files_) {
      // With an error code, a comparison that fails counts as no match and does not throw.
      std::error_code ec;
      if (f && !f->isDevice && fs::equivalent(f->path, path, ec)) {
        Raise(kErrFileAlreadyOpen, f->name + " is open");
      }
    }
  }
  DeleteFile(name, CurrentSettings());
}

// Leaves the new file closed and outside the table; the caller opens it by name to use it.
void FileTable::CreatePrivate(std::string_view name) {
  if (DeviceName(name)) Raise(kErrBadFileMode, std::string(TrimDosName(name)) + " is a device");
  const fs::path path = ResolvePath(name, CurrentSettings());
  // The mode is given at creation, so no one else can open the file in between; the umask can only narrow
  // it, and the owner's own rights are put back after.
  const int fd =
      OpenFd(path, O_WRONLY | O_CREAT | O_EXCL, std::string(TrimDosName(name)), true, S_IRUSR | S_IWUSR);
  ::fchmod(fd, S_IRUSR | S_IWUSR);
  ::close(fd);
}

void FileTable::Copy(std::string_view from, std::string_view to) {
  CopyFile(from, to, CurrentSettings());
}

std::vector<std::string> FileTable::Matching(std::string_view wildcards) {
  return MatchingFiles(wildcards, CurrentSettings());
}

}  // namespace taxsuite::rt
