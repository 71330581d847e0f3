// The kit's screen libraries: named full-screen layouts stored in one file, shown by name at the place
// stored with each screen, in the colours of the library or of a colour table the program hands over.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Screen.h"
#include "runtime/Settings.h"

namespace taxsuite::kit {

// File layout (little-endian):
//   0  17  signature text, then the byte 1Ah
//  18   4  number of screens
//  22  20  the library's own attributes of colour numbers 1..20
//  42  ... per screen: name length (1), name, row (1), column (1), height (1), width (1), then height x width
//          cells of character (1) and colour number (1; 0 or above 20 means colour 1)
constexpr std::string_view kScreenLibrarySignature = "TAXSUITE SCRNLIB1";
constexpr int kColourCount = 20;
using ColourTable = std::array<uint8_t, kColourCount>;

struct StoredScreen {
  std::string name;  // in capitals
  int row = 1;
  int col = 1;
  int height = 0;
  int width = 0;
  std::vector<uint8_t> chars;    // height x width
  std::vector<uint8_t> colours;  // colour numbers, height x width
};

// The open library of a program's run; the program owns it and hands it to the routines that show screens.
class ScreenLibrary {
 public:
  // Status 0 when open. A name may carry blanks and a NUL after it; the file meant is the part before them.
  // A library that cannot be read, or whose header or screens are malformed, leaves nothing open (53 for a
  // missing file, -1 for a file that is not a screen library).
  int Open(std::string_view name, const rt::Settings& settings);
  void Close();
  bool IsOpen() const { return open_; }

  // The colour table handed over by the program, and whether screens are shown in it instead of in the
  // library's own colours.
  void SetColourTable(const ColourTable& table) { handed_ = table; }
  void UseHandedColours(bool on) { useHanded_ = on; }

  // Draws the screen (names compared in capitals) at its stored place. Nothing is drawn when no library is
  // open or it holds no such screen; the result says whether it was drawn.
  bool Show(rt::Screen& screen, std::string_view name) const;
  bool Holds(std::string_view name) const;

 private:
  bool open_ = false;
  ColourTable own_{};
  ColourTable handed_{};
  bool useHanded_ = false;
  std::map<std::string, StoredScreen> screens_;
};

// Parses a library file's bytes; false (and nothing filled) when it is not a well-formed library.
bool ParseScreenLibrary(std::string_view bytes, ColourTable& colours,
                        std::map<std::string, StoredScreen>& screens);

// The library file of a screen source text. Source lines:
//   # ...                       a comment
//   colours A1 A2 ... A20       the library's attributes of colour numbers 1..20 (decimal; once, before
//   screens) screen NAME ROW COL         starts a screen at that place |text                       the next
//   row of the screen (UTF-8, shown in CP437; rows padded to the widest) ~codes                      colours
//   of the row above: "A".."T" are colour numbers 1..20, a blank colour 1 end                         ends
//   the screen
// A malformed source is error 5 naming the line.
std::string BuildScreenLibrary(std::string_view source);
// The sources read one after the other as one text; a malformed line is named by its own source and line
// ("NAME:LINE: ...").
struct ScreenSource {
  std::string_view name;
  std::string_view text;
};
std::string BuildScreenLibrary(std::span<const ScreenSource> sources);

}  // namespace taxsuite::kit
