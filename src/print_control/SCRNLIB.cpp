/*
 * Opens the screen library file and then hands it a colour table built from ScreenBuffer.
 */
#include "print_control/SCRNLIB.h"

#include "print_control/ASCIIZ.h"

namespace taxsuite::SCRNLIB {

void OpenScreenLibrary(Machine& m, kit::ScreenLibrary& library) {
  (void)library.Open(ASCIIZ::ASCIIZ(m.cb.ScreenLibraryName.Str()), m.rt.Files().CurrentSettings());
  UseColourTable(m, library);
}

void UseColourTable(Machine& m, kit::ScreenLibrary& library) {
  kit::ColourTable table{};
  for (int i = 1; i <= kit::kColourCount; ++i) {
    // ScreenBuffer counts from 1 and the table from 0; the mask turns 0x0107 into 7.
    table[static_cast<std::size_t>(i - 1)] = static_cast<uint8_t>(m.cb.ScreenBuffer(i) & 0xFF);
  }
  library.SetColourTable(table);
  library.UseHandedColours(true);
}

}  // namespace taxsuite::SCRNLIB
