// Item input over any file: items until error 62 or the end, never a crash or an endless loop.
#include <string>

#include "FuzzSupport.h"
#include "runtime/Errors.h"
#include "runtime/Files.h"

using namespace taxsuite;

// Byte 0 is a script of reads (two bits each, over and over: item, number, two items, item); the rest is the
// file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const unsigned script = data[0];
  fuzz::ScratchDir dir;
  fuzz::WriteBytes("INPUT.DAT", fuzz::AsText(data + 1, size - 1));
  rt::FileTable files;
  files.UseSettings(rt::Settings{});
  const int n = files.FreeFile();
  files.Open(n, "input.dat", rt::FileMode::kInput);
  // Every read takes at least one byte, except one empty item after a trailing comma.
  const std::size_t bound = 2 * size + 2;
  for (std::size_t reads = 0;; ++reads) {
    if (reads > bound) fuzz::Fail("item input does not come to an end");
    const bool atEnd = files.Eof(n);
    try {
      switch ((script >> (reads % 4 * 2)) & 3) {
        case 1:
          files.InputNumber(n);
          break;
        case 2:
          files.InputItems(n, 2);
          break;
        default:
          files.InputItem(n);
          break;
      }
    } catch (const rt::RuntimeError& e) {
      // Past the end, or a number too large for a double (as the run-time reads "1D999").
      if (e.Number() != rt::kErrInputPastEnd && e.Number() != rt::kErrOverflow)
        fuzz::Fail("item input raised " + std::string(e.what()));
      break;
    }
    if (atEnd) fuzz::Fail("an item was read at the end of the file");
  }
  files.CloseAll();
  return 0;
}
