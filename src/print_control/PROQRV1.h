// The input-sheet printer's mark list (the list window, its panel of screen labels and its help box) and the
// laser header sent in front of each laser-printed sheet.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/DynArray.h"
#include "shared/Machine.h"

namespace taxsuite::PROQRV1 {

constexpr uint8_t kMarkChar = 251;
constexpr std::size_t kMarkCell = 1;  // character 2 of a description
constexpr int kDescriptionWidth = 48;

// Key codes the list hands back: a plain key its character, an extended key minus its scan code.
constexpr int16_t kKeyEsc = 27;
constexpr int16_t kKeyF10 = -68;
constexpr int16_t kKeyAltP = -25;
constexpr int16_t kKeyCtrlP = 16;

// The caller's list settings: seven colour words (the list rows in the third, the current row and the panel
// labels in the fifth, the current entry's label in the third), the restart word (-1: start again at the
// first entry), and where the list stands, kept from one call to the next.
struct ListSettings {
  std::array<int16_t, 7> colours{};
  int16_t restart = 0;
  int current = 1;  // the current entry
  int top = 1;      // the entry on the window's first row
  int16_t Colour(int k) const { return colours[static_cast<std::size_t>(k - 1)]; }
};

// The menu arrays are used from element 1 to their upper bound (element 0 is not an entry, so a menu can be
// empty); the marks list holds the marked entries' indices in elements 1..markCount.
//
// Runs the list from the cursor's place (its top row the row below the cursor) until Esc or a print key
// (F10, Alt-P, Ctrl-P), whose code comes back in `key`. Enter and Space mark or unmark the current entry and
// move down; a letter or digit finds the next description that begins with it; Alt-M marks every entry,
// Alt-C clears the marks; F1 shows the help box and F2 the calculator. Marks are shown in the descriptions'
// mark cells only while the list runs.
void InputSheetList(Machine& m, rt::DynArray<std::string>& descriptions,
                    const rt::DynArray<InputScreenEntry>& table, const rt::DynArray<int16_t>& menuNumbers,
                    rt::DynArray<int16_t>& marks, int16_t& markCount, int16_t& key, ListSettings& settings);

// Sends the header file to the open printer channel in blocks of 128 bytes, the first "ANY TEXT PLACED
// HERE" of each whole block overwritten by the sheet title and the first "TAX RETURN TYPE GOES HERE....." by
// the return-type title; a last partial block goes as it stands. Nothing happens when the file does not
// exist. The titles come back fitted to 20 and 30 characters.
void SendHeaderFile(Machine& m, const std::string& fileName, std::string& sheetTitle, std::string& typeTitle,
                    int printer);

}  // namespace taxsuite::PROQRV1
