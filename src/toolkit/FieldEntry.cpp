/*
 * Loads the fields of an entry screen from a layout file and edits one field per call, returning
 * the key that ended it. Values are kept padded to the field's width, so editing overwrites
 * characters in place. EditField holds no state of its own: the caller's work arrays carry the
 * cursor, the original text and the edited mark from call to call. That lets a field left for help
 * or the calculator be resumed where it stood.
 */
#include "toolkit/FieldEntry.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/Currency.h"
#include "runtime/Errors.h"
#include "runtime/Paths.h"
#include "runtime/ReadNaming.h"

namespace taxsuite::kit {

namespace {

constexpr int kPromptRow = 25;
constexpr char kEdited[] = "T";

std::string Trimmed(std::string_view s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

// Pads with blanks or cuts at the right: "ABC" becomes "ABC  " at width 5 and "AB" at width 2.
std::string Fitted(std::string s, int width) {
  s.resize(static_cast<std::size_t>(width), ' ');
  return s;
}

bool IsEnding(rt::Key k) {
  using namespace rt::keys;
  using namespace fieldkeys;
  return k == kEsc || k == kEnter || k == kTab || k == kShiftTab || k == kUp || k == kDown || k == kF1 ||
         k == kF2 || k == kF5 || k == kF6 || k == kF10 || k == kAltH;
}

// Keys that hand the field to the caller for a moment (help, calculator) or give the screen up: the field
// stays as typed.
bool LeavesAsTyped(rt::Key k) {
  return k == rt::keys::kEsc || k == rt::keys::kF1 || k == rt::keys::kF2 || k == fieldkeys::kAltH;
}

// The character as the field's kind takes it, or 0 when it does not.
char Accepted(char kind, uint8_t c) {
  // Control codes, 127 and 255 are refused for every kind, which leaves 0 free to mean "not
  // accepted".
  if (c < 32 || c == 127 || c == 255) return 0;
  const char ch = static_cast<char>(c);
  switch (kind) {
    case kNumberField:
      return (ch >= '0' && ch <= '9') || ch == '.' || ch == '-' || ch == '+' || ch == ' ' ? ch : 0;
    case kUpperField:
      return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
    default:
      return ch;
  }
}

}  // namespace

std::vector<EntryField> ReadEntryLayout(rt::FileTable& files, std::string_view layoutName) {
  const std::string name(rt::TrimDosName(layoutName));
  const int n = files.FreeFile();
  files.Open(n, name, rt::FileMode::kInput);
  rt::CloseOnExit closer(files, n);

  auto read = [&](auto&& input, const std::string& what) { return rt::ReadNaming(name, what, input); };
  auto number = [&](const std::string& what) {
    // The 16-bit conversion also keeps the sum of column and width below from overflowing an int.
    return static_cast<int>(rt::ToInt16(read([&] { return files.InputNumber(n); }, what)));
  };
  // The header lines are read only to move past them, so that the next number read is the field
  // count.
  read([&] { return files.LineInput(n); }, "the first header line");
  read([&] { return files.LineInput(n); }, "the second header line");
  const int count = number("the field count");
  if (count < 0) rt::Raise(rt::kErrIllegalFunctionCall, name + ": field count " + std::to_string(count));

  std::vector<EntryField> fields;
  for (int i = 1; i <= count; ++i) {
    const std::string what = "field " + std::to_string(i) + " of " + std::to_string(count);
    EntryField f;
    f.row = number(what);
    f.col = number(what);
    f.width = number(what);
    f.value = read([&] { return files.InputItem(n); }, what);
    f.kind = read([&] { return files.InputItem(n); }, what);
    f.prompt = read([&] { return files.InputItem(n); }, what);
    // The last column is col + width - 1: on an 80-column screen, a field at column 76 may be 5
    // wide but not 6.
    if (f.row < 1 || f.row > rt::kScreenRows || f.col < 1 || f.width < 1 ||
        f.col + f.width - 1 > rt::kScreenCols) {
      rt::Raise(rt::kErrIllegalFunctionCall, name + ": " + what + " at row " + std::to_string(f.row) +
                                                 ", column " + std::to_string(f.col) + ", width " +
                                                 std::to_string(f.width) + " is off the screen");
    }
    f.value = Fitted(f.value, f.width);
    fields.push_back(std::move(f));
  }
  return fields;
}

void ShowField(rt::Screen& screen, const EntryField& field, int attr) {
  screen.WriteAt(field.row, field.col, Fitted(field.value, field.width), attr);
}

std::optional<std::string> CompleteChoice(std::string_view typed, const std::vector<std::string>& choices) {
  auto upper = [](std::string s) {
    for (char& c : s) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return s;
  };
  const std::string want = upper(Trimmed(typed));
  // The whole list is searched for an equal text before any prefix counts: with "CAT" and "CA",
  // typing "ca" gives "CA". The choice is returned as the list spells it.
  for (const std::string& c : choices) {
    if (upper(Trimmed(c)) == want) return c;
  }
  for (const std::string& c : choices) {
    // Every text starts with an empty one, so a blank entry takes the first choice unless an
    // earlier pass found a blank choice.
    if (upper(Trimmed(c)).starts_with(want)) return c;
  }
  return std::nullopt;
}

// Needs a field width of at least 1 and a number that differs from field to field, since the
// number alone tells whether the work arrays belong to this field.
rt::Key EditField(rt::Screen& screen, rt::Keyboard& keyboard, EntryField& field, int number,
                  const FieldAttrs& attrs, const std::vector<std::string>& choices, EntryWork work) {
  using namespace rt::keys;
  const int width = field.width;
  field.value = Fitted(field.value, width);
  // Only the first character of the kind counts, in capitals; an empty kind takes any printable
  // character.
  const char kind = field.kind.empty() ? ' ' : field.kind[0];
  const std::string owner = std::to_string(number);
  // A different number means a new visit: remember the text for F4, put the cursor at the start
  // and clear the edited mark. An equal number means the field was left only for a moment, so all
  // of these are kept.
  if (work.a(1) != owner) {
    work.a(0) = field.value;
    work.a(1) = owner;
    work.b(0) = "0";
    work.b(1).clear();
  }
  // Text that is not a number reads as 0, and the clamp keeps the cursor inside the field.
  int place = std::clamp(static_cast<int>(std::strtol(work.b(0).c_str(), nullptr, 10)), 0, width - 1);

  std::optional<rt::ScreenRect> underPrompt;
  if (!Trimmed(field.prompt).empty()) {
    // Row 25 is saved before the prompt covers it and put back on return; with a blank prompt it
    // is left alone.
    underPrompt = screen.SaveRect(kPromptRow, 1, kPromptRow, rt::kScreenCols);
    screen.WriteAt(kPromptRow, 1, Fitted(field.prompt, rt::kScreenCols), attrs.normal);
  }
  auto edited = [&] { work.b(1) = kEdited; };

  rt::Key k;
  for (;;) {
    ShowField(screen, field, attrs.editing);
    screen.Locate(field.row, field.col + place);
    screen.SetCursorVisible(true);
    k = keyboard.Read();
    if (IsEnding(k)) {
      if (LeavesAsTyped(k)) break;
      if (kind == kChoiceField && !choices.empty()) {
        std::optional<std::string> choice = CompleteChoice(field.value, choices);
        if (!choice) continue;  // a text that names no choice cannot leave the field
        field.value = Fitted(*choice, width);
      }
      // Clearing the number makes the next call start a new visit, even on the same field. The
      // keys in LeavesAsTyped break out before this and so keep it.
      work.a(1).clear();  // the next visit starts afresh
      break;
    }
    if (!k.IsExtended() && k != kBackspace) {
      const char c = Accepted(kind, k.code);
      if (c == 0) continue;
      // The first character typed at the start of an untouched field replaces everything: typing 5
      // over "1200" gives "5   ", not "5200".
      if (work.b(1).empty() && place == 0) field.value.assign(static_cast<std::size_t>(width), ' ');
      field.value[static_cast<std::size_t>(place)] = c;
      // The cursor stops at the last column, so typing ABCD into a field 3 wide leaves "ABD".
      place = std::min(place + 1, width - 1);
      edited();
    } else if (k == kBackspace || k == kDel) {
      // Backspace removes the character before the cursor, Del the one under it. The rest moves
      // left and a blank is added to keep the width: Backspace at place 2 of "1234" gives "134 "
      // with the cursor at place 1.
      const int at = k == kBackspace ? place - 1 : place;
      if (at < 0) continue;
      field.value.erase(static_cast<std::size_t>(at), 1);
      field.value.push_back(' ');
      place = at;
      edited();
    } else if (k == kLeft || k == kRight || k == kHome || k == kEnd) {
      if (k == kLeft) place = std::max(place - 1, 0);
      if (k == kRight) place = std::min(place + 1, width - 1);
      if (k == kHome) place = 0;
      if (k == kEnd) {
        const std::size_t last = field.value.find_last_not_of(' ');
        // End goes just past the last character that is not blank, so "AB   " gives place 2; a
        // full field gives its last column.
        place = last == std::string::npos ? 0 : std::min(static_cast<int>(last) + 1, width - 1);
      }
      // Moving the cursor counts as editing, so after Home a typed character overwrites one place
      // instead of replacing the whole text.
      edited();
    } else if (k == fieldkeys::kF3) {
      field.value.assign(static_cast<std::size_t>(width), ' ');
      place = 0;
      edited();
    } else if (k == fieldkeys::kF4) {
      field.value = Fitted(work.a(0), width);
      place = 0;
      // The field counts as untouched again, so the next character typed replaces the restored
      // text.
      work.b(1).clear();
    }
  }
  // Stored as text because the work arrays hold strings; it is read back when the same visit
  // resumes.
  work.b(0) = std::to_string(place);
  ShowField(screen, field, attrs.normal);
  screen.SetCursorVisible(false);
  if (underPrompt) screen.RestoreRect(*underPrompt);
  return k;
}

}  // namespace taxsuite::kit
