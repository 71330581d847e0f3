/*
 * Turns DOS names into Linux paths and does the file work that starts from such a name. Names are
 * trimmed first; the calls that must not touch a device then ask DeviceName, and TryResolve walks
 * the folders on disk one component at a time. ResolvePath turns its empty answer into error 76,
 * while FileExists, DeleteFile and MatchingFiles take it as nothing there. Failures of system
 * calls are raised as run-time errors that carry the name the caller gave. No state is kept here,
 * so each call looks at the disk again.
 */
#include "runtime/Paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "runtime/Errors.h"

namespace taxsuite::rt {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kPorts[] = {"LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3"};

// Folds a to z only, whatever the locale; bytes outside ASCII stay as they are and must match
// exactly.
char FoldAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return true;
}

// The entry of `dir` whose name equals `name` without regard to case: the exact spelling when it exists,
// else the first such entry in sorted order.
std::optional<std::string> MatchInFolder(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  const fs::path folder = dir.empty() ? fs::path(".") : dir;
  // symlink_status does not follow links, so a link whose target is gone still counts as an
  // existing entry.
  if (fs::exists(fs::symlink_status(folder / name, ec))) return name;
  std::optional<std::string> best;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string entry = it->path().filename().string();
    // Folder order is arbitrary on Linux, so the smallest spelling is kept to give the same answer
    // on each run: of "Data.dat" and "DATA.DAT", the name "data.dat" finds "DATA.DAT".
    if (SameNameIgnoringCase(entry, name) && (!best || entry < *best)) best = entry;
  }
  return best;
}

// The path of a DOS name, or nothing when a folder on the way is missing. An unmapped drive is error 76 and
// an empty name error 64 all the same: those are faults of the name, not of what is on disk.
std::optional<fs::path> TryResolve(std::string_view dosName, const Settings& settings) {
  std::string name(TrimDosName(dosName));
  if (name.empty()) Raise(kErrBadFileName, "empty file name");
  std::replace(name.begin(), name.end(), '\\', '/');

  fs::path path;
  std::string_view rest = name;
  // The cast matters: isalpha on a negative char is undefined, and names may hold bytes above 127.
  if (rest.size() >= 2 && std::isalpha(static_cast<unsigned char>(rest[0])) && rest[1] == ':') {
    std::optional<fs::path> root = settings.Drive(rest[0]);
    if (!root) {
      Raise(kErrPathNotFound, "drive " + std::string(1, FoldAscii(rest[0])) + ": is not mapped (" +
                                  std::string(TrimDosName(dosName)) + ")");
    }
    // The drive's root replaces the letter, and a slash after it only yields an empty part.
    // "C:\TAX" and "C:TAX" therefore both mean TAX under that root.
    path = *root;
    rest.remove_prefix(2);
  } else if (rest.front() == '/') {
    path = "/";
  }

  std::vector<std::string> parts;
  // Splits at the slashes and drops empty parts, so doubled and trailing slashes do not matter:
  // "A//B/" gives A and B.
  for (std::size_t b = 0; b <= rest.size();) {
    std::size_t e = std::min(rest.find('/', b), rest.size());
    if (e > b) parts.emplace_back(rest.substr(b, e - b));
    b = e + 1;
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    // These two are appended without a lookup, since they are not names to be matched by case.
    if (part == "." || part == "..") {
      path /= part;
      continue;
    }
    const bool last = i + 1 == parts.size();
    std::optional<std::string> found = MatchInFolder(path, part);
    std::error_code ec;
    // Every part but the last must be a folder that exists; a plain file in that place counts as a
    // missing folder too.
    if (!last && !(found && fs::is_directory(path / *found, ec))) return std::nullopt;
    path /= found ? *found : part;  // a new file keeps the spelling given
  }
  // A bare drive or a lone slash leaves no parts but has a path already; this covers the case
  // where nothing was put together.
  if (path.empty()) path = ".";
  return path;
}

// On a mismatch the last star takes one more character and matching resumes after it. With "*.SFP"
// and "A.B.SFP" the first point matches, B fails against S, and the star grows until it covers
// "A.B". Going back to the last star is enough, because an earlier one need not take more once its
// following text has matched.
bool MatchWildcard(std::string_view pattern, std::string_view name) {
  // Iterative glob with one back-track point for the last `*`.
  std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || FoldAscii(pattern[p]) == FoldAscii(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool MatchDosPattern(std::string_view pattern, std::string_view name) {
  if (MatchWildcard(pattern, name)) return true;
  // "NAME.*" also finds "NAME" with no extension, as DOS does ("*.*" finds everything).
  return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
         name.find('.') == std::string_view::npos &&
         MatchWildcard(pattern.substr(0, pattern.size() - 2), name);
}

// Takes errno as an argument, so callers must pass it before another call can change it.
[[noreturn]] void RaiseErrno(int err, std::string_view dosName) {
  Raise(ErrorNumberOfErrno(err), std::string(TrimDosName(dosName)));
}

}  // namespace

// The result is a view into the caller's text and lives no longer than that text.
std::string_view TrimDosName(std::string_view name) {
  // The length is given because the literal would otherwise end at its NUL, and NULs would not be
  // trimmed.
  constexpr std::string_view kBlanks = std::string_view(" \t\0", 3);
  std::size_t b = name.find_first_not_of(kBlanks);
  if (b == std::string_view::npos) return {};
  return name.substr(b, name.find_last_not_of(kBlanks) - b + 1);
}

std::string UpperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = FoldAscii(c);
  return out;
}

// Strips the folder, then a drive letter, then one ending, and compares what is left:
// "C:\TAX\lpt1:bin" becomes "lpt1:bin", then "LPT1". A name with an extension, such as "LPT1.TXT",
// matches no device and stays a file name.
std::optional<std::string> DeviceName(std::string_view name) {
  std::string_view s = TrimDosName(name);
  if (std::size_t slash = s.find_last_of("\\/"); slash != std::string_view::npos) s = s.substr(slash + 1);
  if (s.size() > 2 && s[1] == ':' && std::isalpha(static_cast<unsigned char>(s[0]))) s.remove_prefix(2);
  std::string upper = UpperAscii(s);
  if (upper.size() > 4 && upper.compare(upper.size() - 4, 4, ":BIN") == 0) {
    upper.resize(upper.size() - 4);
  } else if (!upper.empty() && upper.back() == ':') {
    upper.pop_back();
  }
  if (upper == "CON" || upper == "SCRN") return "SCRN";
  return PortName(upper);
}

// Does no trimming and removes no colon; DeviceName does both before it calls here.
std::optional<std::string> PortName(std::string_view name) {
  const std::string upper = UpperAscii(name);
  if (upper == "PRN") return "LPT1";
  for (std::string_view p : kPorts) {
    if (upper == p) return std::string(p);
  }
  return std::nullopt;
}

// Expects the canonical name, as DeviceName or PortName returns it. Only the path is formed; no
// folder is created here.
fs::path DeviceTarget(std::string_view canonicalName, const Settings& settings) {
  if (std::optional<fs::path> mapped = settings.Device(canonicalName)) return *mapped;
  return fs::path("PRINTOUT") / (std::string(canonicalName) + ".PRN");
}

fs::path ResolvePath(std::string_view dosName, const Settings& settings) {
  std::optional<fs::path> path = TryResolve(dosName, settings);
  if (!path) Raise(kErrPathNotFound, std::string(TrimDosName(dosName)));
  return *path;
}

bool FileExists(std::string_view dosName, const Settings& settings) {
  // Devices are ruled out before the disk is searched, so a file on disk that happens to be called
  // LPT1 is not reported.
  if (TrimDosName(dosName).empty() || DeviceName(dosName)) return false;
  try {
    std::optional<fs::path> path = TryResolve(dosName, settings);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
  } catch (const RuntimeError&) {
    return false;  // an unmapped drive holds no files
  }
}

int64_t FileSize(std::string_view dosName, const Settings& settings) {
  if (DeviceName(dosName)) Raise(kErrFileNotFound, std::string(TrimDosName(dosName)) + " is a device");
  fs::path path = ResolvePath(dosName, settings);
  struct stat st {};
  // stat follows links, so the size is that of the file a link points to.
  if (::stat(path.c_str(), &st) != 0) RaiseErrno(errno, dosName);
  if (!S_ISREG(st.st_mode)) Raise(kErrFileNotFound, std::string(TrimDosName(dosName)) + " is not a file");
  return static_cast<int64_t>(st.st_size);
}

// A missing folder on the way is no error either, but an unmapped drive still raises error 76 from
// TryResolve.
void DeleteFile(std::string_view dosName, const Settings& settings) {
  if (TrimDosName(dosName).empty() || DeviceName(dosName)) return;
  std::optional<fs::path> path = TryResolve(dosName, settings);
  if (!path) return;
  struct stat st {};
  // lstat looks at the entry itself, so a link to a folder is not taken for a folder, and unlink
  // removes the link and leaves its target.
  if (::lstat(path->c_str(), &st) != 0) {
    if (errno == ENOENT) return;
    RaiseErrno(errno, dosName);
  }
  if (S_ISDIR(st.st_mode)) Raise(kErrPathFileAccess, std::string(TrimDosName(dosName)) + " is a folder");
  // The file may vanish between the two calls; that is the wanted result, so ENOENT is ignored.
  if (::unlink(path->c_str()) != 0 && errno != ENOENT) RaiseErrno(errno, dosName);
}

void CopyFile(std::string_view fromDosName, std::string_view toDosName, const Settings& settings) {
  for (std::string_view n : {fromDosName, toDosName}) {
    if (DeviceName(n)) Raise(kErrBadFileName, std::string(TrimDosName(n)) + " is a device");
  }
  fs::path from = ResolvePath(fromDosName, settings);
  std::error_code ec;
  if (!fs::is_regular_file(from, ec)) Raise(kErrFileNotFound, std::string(TrimDosName(fromDosName)));
  // The source is read to its end before the target is touched, so an unreadable source changes
  // nothing and a file can be copied onto itself. The whole file is held in memory.
  std::string bytes = ReadWholeFile(from, fromDosName);

  fs::path to = ResolvePath(toDosName, settings);
  // The temporary file must be in the target's own folder, because rename cannot cross file
  // systems.
  std::string tmpl = (to.parent_path().empty() ? fs::path(".") : to.parent_path()).string() + "/.copy-XXXXXX";
  // mkstemp writes the name it chose into tmpl, which the later rename and unlink rely on.
  int fd = ::mkstemp(tmpl.data());
  // ENOENT here can only mean that the folder is gone, so it is passed on as a path failure and
  // not as a missing file.
  if (fd < 0) RaiseErrno(errno == ENOENT ? ENOTDIR : errno, toDosName);
  std::size_t done = 0;
  int err = 0;
  while (done < bytes.size() && err == 0) {
    // write may take only part of the bytes, so the loop goes on from `done`; an interrupted call
    // leaves err at 0 and is repeated.
    ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno != EINTR) err = errno;
    if (put > 0) done += static_cast<std::size_t>(put);
  }
  // mkstemp creates the file for its owner alone; this gives a copy that others can read.
  if (::fchmod(fd, 0644) != 0 && err == 0) err = errno;
  // Some write failures are reported only at close, so its result counts before the rename. The
  // first error is the one kept.
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(tmpl.c_str(), to.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(tmpl.c_str());
    RaiseErrno(err, toDosName);
  }
}

namespace {
// The bytes of a file into `bytes`: 0, or the errno of the failure (EISDIR for a folder).
int ReadBytes(const fs::path& path, std::string& bytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat st {};
  // Linux lets a folder be opened for reading, so it is recognised here, before the first read.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    return EISDIR;
  }
  std::array<char, 65536> chunk;
  for (;;) {
    ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // Saved first, because close may overwrite errno.
      int err = errno;
      ::close(fd);
      return err;
    }
    if (got == 0) break;
    bytes.append(chunk.data(), static_cast<std::size_t>(got));
  }
  ::close(fd);
  return 0;
}
}  // namespace

std::string ReadWholeFile(const fs::path& path, std::string_view dosName) {
  std::string bytes;
  if (int err = ReadBytes(path, bytes); err == EISDIR) {
    Raise(kErrPathFileAccess, std::string(TrimDosName(dosName)) + " is a folder");
  } else if (err != 0) {
    RaiseErrno(err, dosName);
  }
  return bytes;
}

// Gives fixed words for the common cases and the system's own text for the rest.
std::string FailureReason(int err) {
  switch (err) {
    case ENOENT:
      return "not found";
    case EACCES:
    case EPERM:
      return "permission denied";
    case EISDIR:
      return "is a directory";
    case ENOTDIR:
      return "a folder on its path is not a directory";
    default:
      return std::strerror(err);
  }
}

// Works on a Linux path as given, with no DOS name rules. An empty `shown` puts the path in the
// message.
std::string ReadUserFile(const fs::path& path, std::string_view what, std::string_view shown) {
  std::string bytes;
  if (int err = ReadBytes(path, bytes); err != 0) {
    Raise(ErrorNumberOfErrno(err, kErrDeviceIO), std::string(what) + " " +
                                                     (shown.empty() ? path.string() : std::string(shown)) +
                                                     ": " + FailureReason(err));
  }
  return bytes;
}

// Only the part after the last slash, or after a bare drive, is a pattern; wildcards in the folder
// part are not expanded. "C:\FONTS\*.SFP" splits into "C:/FONTS/" and "*.SFP". An unmapped drive
// is still error 76.
std::vector<std::string> MatchingFiles(std::string_view dosWildcards, const Settings& settings) {
  std::string name(TrimDosName(dosWildcards));
  std::replace(name.begin(), name.end(), '\\', '/');
  std::string folder, pattern = name;
  if (std::size_t slash = name.rfind('/'); slash != std::string::npos) {
    folder = name.substr(0, slash + 1);
    pattern = name.substr(slash + 1);
  } else if (name.size() >= 2 && name[1] == ':') {
    folder = name.substr(0, 2);
    pattern = name.substr(2);
  }
  std::vector<std::string> names;
  if (pattern.empty()) return names;
  std::optional<fs::path> dir = folder.empty() ? fs::path(".") : TryResolve(folder, settings);
  if (!dir) return names;
  std::error_code ec;
  // A folder that cannot be opened sets ec, which ends the loop before its first pass and leaves
  // the list empty.
  for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code sec;
    std::string entry = it->path().filename().string();
    if (it->is_regular_file(sec) && MatchDosPattern(pattern, entry)) names.push_back(entry);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace taxsuite::rt
