// The kit's field entry: the fields of an entry screen laid out by a layout file, edited one field at a
// time. The routine returns the key that ended a field; the caller decides where the cursor goes next.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/DynArray.h"
#include "runtime/Files.h"
#include "runtime/Keyboard.h"
#include "runtime/Screen.h"

namespace taxsuite::kit {

// Field kinds (the second text of a layout field).
constexpr char kChoiceField = 'C';  // completes to one of a list of texts
constexpr char kNumberField = 'N';  // digits, a point, a sign and blanks
constexpr char kUpperField = 'U';   // letters typed in capitals
// Any other kind takes every printable character as typed.

struct EntryField {
  int row = 1;
  int col = 1;
  int width = 1;
  std::string value;   // edited in place, kept `width` characters wide
  std::string kind;    // see the kinds above
  std::string prompt;  // shown on row 25 while the field is edited
};

// A layout file: two header lines (not used), the field count n, then per field its row, column and width
// and three texts: the value, the kind and the prompt. A missing file is error 53; a file that ends early
// is error 62 and a field off the screen error 5, both naming the file and the field.
std::vector<EntryField> ReadEntryLayout(rt::FileTable& files, std::string_view name);

// Writes the value at the field's place.
void ShowField(rt::Screen& screen, const EntryField& field, int attr);

// The first choice that the typed text (blanks trimmed, capitals and small letters alike) names: one equal
// to it, else the first that begins with it. Nothing when none does.
std::optional<std::string> CompleteChoice(std::string_view typed, const std::vector<std::string>& choices);

// What the field-entry routine keeps between its calls for the field it is on, in two work arrays of the
// caller dimensioned 0 to 1: workA(0) the text the field held when the cursor came to it (F4 puts it back),
// workA(1) that field's number; workB(0) the cursor's place in the field, workB(1) "T" once the field has
// been edited (until then the first character typed at its start replaces the whole text).
struct EntryWork {
  rt::DynArray<std::string>& a;
  rt::DynArray<std::string>& b;
};

struct FieldAttrs {
  int normal = rt::kDefaultAttr;  // the field when the cursor leaves it
  int editing = rt::kDefaultAttr;
};

// Edits field number `number` until a key ends it, and returns that key: Esc, Enter, Tab, Shift-Tab, the
// cursor-up and cursor-down keys, F1, F2, F5, F6, F10 or Alt-H. Inside the field: typed characters (of the
// field's kind) overwrite at the cursor, Left, Right, Home and End move, Backspace and Del delete, F3 empties
// the field and F4 puts back what it held when the cursor came to it. A choice field (kind "C", with
// choices) is completed by CompleteChoice when a key leaves it; a text that names no choice keeps the cursor
// in the field, except for Esc and the keys that leave it only for a moment (F1, F2, Alt-H).
rt::Key EditField(rt::Screen& screen, rt::Keyboard& keyboard, EntryField& field, int number,
                  const FieldAttrs& attrs, const std::vector<std::string>& choices, EntryWork work);

namespace fieldkeys {
inline constexpr rt::Key kShiftTab = rt::Key::Extended(15);
inline constexpr rt::Key kAltH = rt::Key::Extended(35);
inline constexpr rt::Key kF3 = rt::Key::Extended(61);
inline constexpr rt::Key kF4 = rt::Key::Extended(62);
inline constexpr rt::Key kF5 = rt::Key::Extended(63);
inline constexpr rt::Key kF6 = rt::Key::Extended(64);
}  // namespace fieldkeys

}  // namespace taxsuite::kit
