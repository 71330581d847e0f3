// Help libraries and their code tables of any bytes: a member is read to its end, not found, or refused with
// a status; never a crash or an endless read, never more characters than asked, and neither file changed.
#include <string>

#include "FuzzSupport.h"
#include "print_control/HelpLibraryReader.h"
#include "runtime/Errors.h"
#include "runtime/Files.h"

using namespace taxsuite;

// The input is the library (FED00.hlp) and its code table (FED00.tbl), as fuzz::SplitTwo cuts it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto [library, table] = fuzz::SplitTwo(data, size);
  fuzz::ScratchDir dir;
  fuzz::WriteBytes("FED00.hlp", library);
  fuzz::WriteBytes("FED00.tbl", table);
  {
    rt::FileTable files;
    files.UseSettings(rt::Settings{});
    HelpLibraryReader reader;
    constexpr int16_t kSize = 600;
    for (const char* member : {"PRINT003.ftx", "PRTCH001.ftx", "X"}) {
      int16_t status = HelpLibraryReader::kComplete;
      for (int calls = 0;; ++calls) {
        if (calls > 10000) fuzz::Fail("a member read never ends");
        std::string buffer;
        int16_t lines = 10;
        try {
          reader.ReadHelpMember(files, "FED00", member, buffer, lines, kSize, status);
        } catch (const rt::RuntimeError&) {
          break;
        }
        if (buffer.size() > static_cast<std::size_t>(kSize))
          fuzz::Fail("more characters than the buffer holds");
        if (lines < 0 || lines > 10) fuzz::Fail("more lines than asked");
        if (status != HelpLibraryReader::kMoreLines) break;
      }
      int16_t closed = 0;
      reader.CloseHelpLibrary("FED00", closed);
    }
  }
  fuzz::CheckUnchanged("FED00.hlp", library);
  fuzz::CheckUnchanged("FED00.tbl", table);
  return 0;
}
