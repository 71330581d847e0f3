// The soft-font download: the screen that confirms the port and the font files, and the files sent to the
// printer byte for byte.
#pragma once

#include <cstdint>

#include "shared/Machine.h"
#include "toolkit/ScreenLibrary.h"

namespace taxsuite::SOFTFONT {

// Shows screen PRINT7 from the program's open library (fields laid out by "softFont.dat") with `port` (1 to
// 3; another number shows 1), and on F10 sends every font file that the font-file pattern on the screen
// matches to that LPT port. `port` comes back as the port on the screen; `result` as -1 when the fonts were
// sent, 27 after Esc on the screen or during the download, 0 when the screen was ended without a download. A
// result of 99 passed in starts the editing at the first field. A missing "softFont.dat" is error 53.
void DownloadSoftFonts(Machine& m, kit::ScreenLibrary& library, int16_t& port, int16_t& result);

}  // namespace taxsuite::SOFTFONT
