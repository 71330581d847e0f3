// The help-library reader: finds a member of a help library through its hashed directory and hands its text
// back a few lines at a time, from plain or compressed libraries (the format is in the folder README).
// One reader serves a whole program run: the libraries it has named stay named, with their directories and
// code pools, after they are closed.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "runtime/Files.h"

namespace taxsuite {

class HelpLibraryReader {
 public:
  // Statuses.
  static constexpr int16_t kComplete = 0;
  static constexpr int16_t kMoreLines = 1;
  static constexpr int16_t kNotFound = -1;
  static constexpr int16_t kCannotOpen = -2;   // also a library file that ends short
  static constexpr int16_t kNoCodeTable = -3;  // also a code table that ends short
  static constexpr int16_t kTooManyLibraries = -4;
  static constexpr int16_t kDirectoryTooBig = -5;
  static constexpr int16_t kCodePoolTooBig = -6;
  static constexpr int16_t kNotOpen = -9;
  static constexpr int16_t kNotStarted = -10;
  static constexpr int16_t kBufferFull = -11;

  static constexpr int kMaxLibraries = 2;
  static constexpr int kPoolSize = 6000;
  static constexpr int kBufferedFiles = 4;
  static constexpr int kFileBufferSize = 512;

  HelpLibraryReader() = default;
  HelpLibraryReader(const HelpLibraryReader&) = delete;
  HelpLibraryReader& operator=(const HelpLibraryReader&) = delete;
  ~HelpLibraryReader();

  // Reads the lines of a member: status 0 on entry starts the member, any other value goes on with the
  // member started before. On entry `lines` is the most lines to read; on return it holds the lines read,
  // `buffer` their characters one after another (line ends left out, at most `size` of them) and `status`
  // one of the statuses above. Names end at their first NUL, if any.
  void ReadHelpMember(rt::FileTable& files, const std::string& library, const std::string& member,
                      std::string& buffer, int16_t& lines, int16_t size, int16_t& status);

  // Closes the library's file: status 0, or -9 when it was not open.
  void CloseHelpLibrary(const std::string& library, int16_t& status);

  // The library name with its extension replaced by ".hlp" (appended when the name has no point).
  static std::string LibraryFileName(const std::string& library);
  // The directory slot of a member name in a directory of n slots.
  static uint16_t HelpMemberHash(const std::string& name);

 private:
  // One of the four buffered files: a 512-byte buffer over an OS file; end of file or a read error gives -1.
  struct BufferedFile {
    std::FILE* fp = nullptr;
    std::array<uint8_t, kFileBufferSize> buffer{};
    int place = 0;
    int end = 0;
    int error = 0;
  };
  struct Library {
    std::string name;
    int file = -1;  // buffered-file slot while open
    bool loaded = false;
    bool plain = true;
    uint16_t slots = 0;
    int32_t base = 0;
    std::vector<int16_t> directory;
    std::array<uint16_t, 128> contexts{};
    std::vector<uint8_t> codePool;
  };
  struct MemberState {
    int library = -1;
    int count = 0;
    int read = 0;
    int previous = 0;
    uint32_t bits = 0;
    int bitCount = 0;
    int held = -1;  // a character read when the buffer was full, stored first next time
  };

  int OpenFile(rt::FileTable& files, const std::string& name);
  void CloseFile(int slot);
  int ReadByte(int slot);
  bool Seek(int slot, long position);
  bool ReadWord(int slot, uint16_t& value);

  int16_t FindLibrary(const std::string& fileName, int& index);
  int16_t OpenLibrary(rt::FileTable& files, Library& lib);
  int16_t LoadDirectory(rt::FileTable& files, Library& lib);
  int16_t StartMember(Library& lib, int index, const std::string& member);
  int ReadBits(int slot, int n);
  int NextCharacter(Library& lib);

  std::array<BufferedFile, kBufferedFiles> files_{};
  std::vector<Library> libraries_;
  int poolUsed_ = 0;
  MemberState member_;
};

}  // namespace taxsuite
