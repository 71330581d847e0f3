// What the printer characteristics and soft-font screens share: their fields edited one after another with
// the kit's field entry, the key help box, the calculator and the context help of a field.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "print_control/HelpLibraryReader.h"
#include "runtime/DynArray.h"
#include "runtime/Keyboard.h"
#include "shared/Machine.h"
#include "toolkit/FieldEntry.h"

namespace taxsuite::EntryScreen {

// The help library of the screens' fields; its members are named by the screen's name and the field.
inline constexpr char kHelpLibrary[] = "FED00";
inline constexpr int kCalculatorLines = 45;

// The lines of the key help box (F1).
inline constexpr std::array<std::string_view, 9> kKeyHelpLines = {"F1 ............:  This Help Screen",
                                                                  "F2 ............:  Not Used",
                                                                  "F3 ............:  Delete Field",
                                                                  "F4 ............:  Restore Field",
                                                                  "F5 ............:  Previous Field",
                                                                  "F6 ............:  Next Field",
                                                                  "F10 ...........:  Begin Download",
                                                                  "Alt - H .......:  Context Help",
                                                                  "ESC: Exit Help"};

struct Screen {
  std::string name;  // the screen's name in the library, also the screen code of its fields' help
  std::vector<kit::EntryField> fields;
  std::vector<std::string> choices;  // what the choice fields complete to
};

// The three work arrays of the field entry dimensioned 0 to 1.
void DimEntryWork(Machine& m);

// Writes every field at its place in LineAttr.
void ShowFields(Machine& m, const Screen& screen);

// Edits the fields from field `current` (from 1) until Esc or F10 and returns that key, with `current` the
// field the cursor was in. Enter, Tab, F6 and cursor-down go to the next field (after the last, the first),
// Shift-Tab, F5 and cursor-up to the one before; F1 shows the key help until Esc, F2 the calculator on
// `calculatorTape`, Alt-H the field's help from the help library. A field is edited in BoxAttr.
rt::Key EditFields(Machine& m, Screen& screen, int& current, rt::DynArray<std::string>& calculatorTape,
                   HelpLibraryReader& help);

// The key help box, until Esc.
void ShowKeyHelp(Machine& m);

}  // namespace taxsuite::EntryScreen
