// Line input over any file: lines until the end, then error 62; never a crash or an endless loop.
#include <string>

#include "FuzzSupport.h"
#include "runtime/Errors.h"
#include "runtime/Files.h"

using namespace taxsuite;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ScratchDir dir;
  fuzz::WriteBytes("INPUT.DAT", fuzz::AsText(data, size));
  rt::FileTable files;
  files.UseSettings(rt::Settings{});
  const int n = files.FreeFile();
  files.Open(n, "INPUT.DAT", rt::FileMode::kInput);
  std::size_t taken = 0;
  for (std::size_t reads = 0; !files.Eof(n); ++reads) {
    if (reads > size) fuzz::Fail("line input does not come to an end");
    std::string line = files.LineInput(n);  // not at the end: a line is there
    if (line.find_first_of("\r\n\x1A") != std::string::npos) fuzz::Fail("a line holds a line end");
    taken += line.size();
  }
  if (taken > size) fuzz::Fail("more bytes read than the file holds");
  try {
    files.LineInput(n);
    fuzz::Fail("a line was read at the end of the file");
  } catch (const rt::RuntimeError& e) {
    if (e.Number() != rt::kErrInputPastEnd) fuzz::Fail("line input raised " + std::string(e.what()));
  }
  files.CloseAll();
  return 0;
}
