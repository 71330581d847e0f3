/*
 * Finds a member of a help library by name and hands out its text over as many calls as the
 * caller's limits require. A starting call registers the library, opens its file, loads the
 * directory if needed and looks the name up in a hashed bucket; a later call resumes from member_,
 * which holds the one member in progress. Characters come straight from the file in a plain
 * library, or bit by bit through a code table in a compressed one. Names, directories and code
 * pools are charged to one budget, poolUsed_, which never shrinks.
 */
#include "print_control/HelpLibraryReader.h"

#include <filesystem>

#include "runtime/Errors.h"

namespace taxsuite {

namespace {

constexpr int kLineFeed = 10;
constexpr int kMaxNameLength = 255;  // a bucket record longer than this is no name of ours

std::string UpToNul(const std::string& s) {
  return s.substr(0, s.find('\0'));
}

}  // namespace

HelpLibraryReader::~HelpLibraryReader() {
  for (int i = 0; i < kBufferedFiles; ++i) CloseFile(i);
}

// Only a point after the last folder or drive mark counts as an extension: "C:\V1.2\HELP" becomes
// "C:\V1.2\HELP.hlp", while "HELP.OLD" becomes "HELP.hlp".
std::string HelpLibraryReader::LibraryFileName(const std::string& library) {
  std::string name = UpToNul(library);
  const std::size_t folder = name.find_last_of("\\/:");
  const std::size_t point = name.rfind('.');
  if (point != std::string::npos && (folder == std::string::npos || point > folder)) name.resize(point);
  return name + ".hlp";
}

// Each character shifts the hash up 4 bits within 16, and odd values fold the top nibble back in.
// For "AB", 0x41 becomes 0x410 + 0x42 = 0x452, which is even and stays. Letter case changes the
// result.
uint16_t HelpLibraryReader::HelpMemberHash(const std::string& name) {
  uint16_t h = 0;
  for (char ch : name) {
    h = static_cast<uint16_t>((h << 4) + static_cast<uint8_t>(ch));
    if (h & 1) {
      // the high nibble shifted down as a signed number, so the sign bit repeats
      const int16_t signedH = static_cast<int16_t>(h);
      // For h = 0x8001 this gives 0x0FF8, so h becomes 0x8FF9; an unsigned shift would give 8 and
      // a different hash.
      const uint16_t t = static_cast<uint16_t>((signedH >> 12) & 0x0FFF);
      h = static_cast<uint16_t>(h ^ t);
    }
  }
  return static_cast<uint16_t>(h & 0x7FFF);
}

int HelpLibraryReader::OpenFile(rt::FileTable& files, const std::string& name) {
  for (int i = 0; i < kBufferedFiles; ++i) {
    if (files_[static_cast<std::size_t>(i)].fp != nullptr) continue;
    std::filesystem::path path;
    try {
      path = files.Resolve(name);
    } catch (const rt::RuntimeError&) {
      return -1;
    }
    std::FILE* fp = std::fopen(path.c_str(), "rb");
    if (fp == nullptr) return -1;
    files_[static_cast<std::size_t>(i)] = BufferedFile{};
    files_[static_cast<std::size_t>(i)].fp = fp;
    return i;
  }
  return -1;  // all four slots taken: as if the OS refused
}

void HelpLibraryReader::CloseFile(int slot) {
  if (slot < 0) return;
  BufferedFile& f = files_[static_cast<std::size_t>(slot)];
  if (f.fp != nullptr) std::fclose(f.fp);
  f = BufferedFile{};
}

int HelpLibraryReader::ReadByte(int slot) {
  BufferedFile& f = files_[static_cast<std::size_t>(slot)];
  if (f.place >= f.end) {
    const std::size_t n = std::fread(f.buffer.data(), 1, f.buffer.size(), f.fp);
    if (std::ferror(f.fp)) f.error = -1;
    f.place = 0;
    f.end = static_cast<int>(n);
    if (n == 0) return -1;
  }
  return f.buffer[static_cast<std::size_t>(f.place++)];
}

bool HelpLibraryReader::Seek(int slot, long position) {
  BufferedFile& f = files_[static_cast<std::size_t>(slot)];
  // Bytes still buffered belong to the old position; emptying the buffer makes the next ReadByte
  // refill from the new one.
  f.place = f.end = 0;
  return position >= 0 && std::fseek(f.fp, position, SEEK_SET) == 0;
}

bool HelpLibraryReader::ReadWord(int slot, uint16_t& value) {
  const int lo = ReadByte(slot);
  const int hi = ReadByte(slot);
  if (lo < 0 || hi < 0) return false;
  value = static_cast<uint16_t>(lo | (hi << 8));
  return true;
}

int16_t HelpLibraryReader::FindLibrary(const std::string& fileName, int& index) {
  for (std::size_t i = 0; i < libraries_.size(); ++i) {
    if (libraries_[i].name == fileName) {
      index = static_cast<int>(i);
      return kComplete;
    }
  }
  if (libraries_.size() >= kMaxLibraries) return kTooManyLibraries;
  const int need = static_cast<int>(fileName.size()) + 1;
  if (poolUsed_ + need > kPoolSize) return kDirectoryTooBig;
  poolUsed_ += need;
  libraries_.push_back(Library{});
  libraries_.back().name = fileName;
  index = static_cast<int>(libraries_.size()) - 1;
  return kComplete;
}

// Everything is read into locals and stored in lib only at the end, so a failed load leaves lib
// and poolUsed_ unchanged. The file begins with the plain byte, the slot count, the base (low word
// first) and one word per slot.
int16_t HelpLibraryReader::LoadDirectory(rt::FileTable& files, Library& lib) {
  const int f = lib.file;
  const int plain = ReadByte(f);
  uint16_t slots = 0;
  uint16_t baseLo = 0, baseHi = 0;
  // Zero slots are refused because StartMember takes the hash modulo the slot count.
  if (plain < 0 || !ReadWord(f, slots) || !ReadWord(f, baseLo) || !ReadWord(f, baseHi) || slots == 0)
    return kCannotOpen;
  if (poolUsed_ + 2 * slots > kPoolSize) return kDirectoryTooBig;
  std::vector<int16_t> directory(slots);
  for (int16_t& d : directory) {
    uint16_t v = 0;
    if (!ReadWord(f, v)) return kCannotOpen;
    d = static_cast<int16_t>(v);
  }
  std::array<uint16_t, 128> contexts{};
  std::vector<uint8_t> pool;
  if (plain == 0) {
    std::string table = lib.name.substr(0, lib.name.size() - 4) + ".tbl";
    const int t = OpenFile(files, table);
    if (t < 0) return kNoCodeTable;
    uint16_t size = 0;
    bool ok = ReadWord(t, size);
    for (uint16_t& c : contexts) ok = ok && ReadWord(t, c);
    if (ok && poolUsed_ + 2 * slots + size > kPoolSize) {
      CloseFile(t);
      return kCodePoolTooBig;
    }
    for (int i = 0; ok && i < size; ++i) {
      const int b = ReadByte(t);
      ok = b >= 0;
      pool.push_back(static_cast<uint8_t>(b));
    }
    CloseFile(t);
    if (!ok) return kNoCodeTable;
  }
  lib.plain = plain != 0;
  lib.slots = slots;
  lib.base = static_cast<int32_t>(static_cast<uint32_t>(baseLo) | (static_cast<uint32_t>(baseHi) << 16));
  lib.directory = std::move(directory);
  lib.contexts = contexts;
  lib.codePool = std::move(pool);
  poolUsed_ += 2 * slots + static_cast<int>(lib.codePool.size());
  lib.loaded = true;
  return kComplete;
}

int16_t HelpLibraryReader::OpenLibrary(rt::FileTable& files, Library& lib) {
  if (lib.file >= 0) return kComplete;
  lib.file = OpenFile(files, lib.name);
  if (lib.file < 0) return kCannotOpen;
  if (lib.loaded) return kComplete;
  const int16_t status = LoadDirectory(files, lib);
  if (status != kComplete) {
    // Closing and resetting to -1 makes the next start load again instead of taking the library as
    // ready.
    CloseFile(lib.file);
    lib.file = -1;
  }
  return status;
}

// The bucket lies at base plus the slot's signed offset and holds records of name, NUL and 3-byte
// position, compared in turn because different names can share a slot.
int16_t HelpLibraryReader::StartMember(Library& lib, int index, const std::string& member) {
  const int f = lib.file;
  const int slot = HelpMemberHash(member) % lib.slots;
  if (!Seek(f, static_cast<long>(lib.base) + lib.directory[static_cast<std::size_t>(slot)])) return kNotFound;
  for (;;) {
    std::string name;
    int c = 0;
    while ((c = ReadByte(f)) > 0 && name.size() < kMaxNameLength) name += static_cast<char>(c);
    // a lone NUL ends the bucket; so does the end of the file
    if (c != 0 || name.empty()) return kNotFound;
    const int b0 = ReadByte(f), b1 = ReadByte(f), b2 = ReadByte(f);
    if (b0 < 0 || b1 < 0 || b2 < 0) return kNotFound;
    // The position bytes are consumed before this test, so the next round begins at the next
    // record's name.
    if (name != member) continue;
    uint16_t count = 0;
    // The position has its low byte first: 0x10, 0x02, 0x01 is 0x010210 = 66064. The word there
    // counts the member's characters, line feeds included.
    if (!Seek(f, b0 | (b1 << 8) | (b2 << 16)) || !ReadWord(f, count)) return kCannotOpen;
    member_ = MemberState{};
    member_.library = index;
    member_.count = count;
    return kComplete;
  }
}

// Bits are taken from the low end, and new bytes go in above the leftovers: from 0xB5, a read of 3
// bits gives 5 and leaves 0x16 in 5 bits.
int HelpLibraryReader::ReadBits(int slot, int n) {
  while (member_.bitCount < n) {
    const int b = ReadByte(slot);
    if (b < 0) return -1;
    member_.bits |= static_cast<uint32_t>(b) << member_.bitCount;
    member_.bitCount += 8;
  }
  const int value = static_cast<int>(member_.bits & ((1u << n) - 1));
  member_.bits >>= n;
  member_.bitCount -= n;
  return value;
}

// The next character of the member, or -1 when the file ends or holds a code it cannot decode.
int HelpLibraryReader::NextCharacter(Library& lib) {
  const int f = lib.file;
  if (lib.plain) return ReadByte(f);
  if (member_.read == 0) {
    // the first character is a whole byte; the bit stream starts after it
    member_.bits = 0;
    member_.bitCount = 0;
    return ReadByte(f);
  }
  if (member_.previous < 0 || member_.previous > 127) return -1;
  const std::size_t block = lib.contexts[static_cast<std::size_t>(member_.previous)];
  const std::vector<uint8_t>& pool = lib.codePool;
  if (block + 2 > pool.size()) return -1;
  const int maxLength = pool[block], escapeWidth = pool[block + 1];
  if (maxLength < 1 || maxLength > 8 || escapeWidth < 1 || escapeWidth > 8) return -1;
  // Each round reads a fresh value one bit longer than the last; all ones means skip this group
  // and go on. A first bit 0 picks entry 2; a 1, then the two-bit value 1, picks 3 + 1 = 4. When
  // all lengths are skipped, escapeWidth bits choose: with maxLength 2, the values 1, 3, 4 pick 6
  // + 4 = 10.
  int index = 2, escape = 1;
  int bits = -1;
  for (int length = 1; length <= maxLength; ++length) {
    bits = ReadBits(f, length);
    if (bits < 0) return -1;
    if (bits != escape) break;
    index += escape;
    escape = 2 * escape + 1;
    bits = -1;
  }
  if (bits < 0) {
    bits = ReadBits(f, escapeWidth);
    if (bits < 0) return -1;
  }
  const std::size_t at = block + static_cast<std::size_t>(index + bits);
  return at < pool.size() ? pool[at] : -1;
}

void HelpLibraryReader::ReadHelpMember(rt::FileTable& files, const std::string& library,
                                       const std::string& member, std::string& buffer, int16_t& lines,
                                       int16_t size, int16_t& status) {
  const int16_t limit = lines;
  lines = 0;
  buffer.clear();
  int index = -1;
  if (int16_t s = FindLibrary(LibraryFileName(library), index); s != kComplete) {
    status = s;
    return;
  }
  Library& lib = libraries_[static_cast<std::size_t>(index)];
  if (status != 0) {
    // Resuming needs the library still open and its member still the one in progress; starting a
    // member of another library replaces it.
    if (lib.file < 0 || member_.library != index) {
      status = kNotStarted;
      return;
    }
  } else {
    if (int16_t s = OpenLibrary(files, lib); s != kComplete) {
      status = s;
      return;
    }
    if (int16_t s = StartMember(lib, index, UpToNul(member)); s != kComplete) {
      status = s;
      return;
    }
  }
  while ((member_.held >= 0 || member_.read < member_.count) && lines < limit) {
    // A held character was already counted in read and stored in previous when first fetched, so
    // it must skip both steps below.
    int c = member_.held;
    member_.held = -1;
    if (c < 0) {
      c = NextCharacter(lib);
      if (c < 0) {
        status = kCannotOpen;  // the member's text ends short or does not decode
        // This bars resuming: the next call with a non-zero status gets kNotStarted. Text read so
        // far stays in buffer.
        member_.library = -1;
        return;
      }
      ++member_.read;
      member_.previous = c;
    }
    // Only line feeds add to lines, so a last line without one is stored but not counted.
    if (c == kLineFeed) {
      ++lines;
      continue;
    }
    // a line end never needs room; a character that finds the buffer full waits for the next call
    if (static_cast<int>(buffer.size()) >= size) {
      member_.held = c;
      break;
    }
    buffer += static_cast<char>(c);
  }
  // Tested first, so a member ending exactly at the line limit reports complete, not more lines.
  // Passing that 0 back in starts the member again.
  if (member_.held < 0 && member_.read >= member_.count) {
    status = kComplete;
  } else if (lines >= limit) {
    status = kMoreLines;
  } else {
    status = kBufferFull;
  }
}

void HelpLibraryReader::CloseHelpLibrary(const std::string& library, int16_t& status) {
  const std::string fileName = LibraryFileName(library);
  for (Library& lib : libraries_) {
    if (lib.name != fileName || lib.file < 0) continue;
    CloseFile(lib.file);
    lib.file = -1;
    status = kComplete;
    return;
  }
  status = kNotOpen;
}

}  // namespace taxsuite
