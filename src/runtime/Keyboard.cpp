/*
 * Turns script text and terminal bytes into DOS keys and hands them to the program through one
 * keyboard. A script is parsed once into guarded lines that are then consumed in order, while the
 * terminal decoder collects bytes until they form a character or sequence and queues the resulting
 * keys. Both draw on the same scan-code tables, which also supply the key names. The keyboard
 * reads pushed-back keys before those of its source, and presents the screen before it asks for a
 * key, because a script's guard is checked against that screen.
 */
#include "runtime/Keyboard.h"

#include <array>
#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>

#include "runtime/Cp437.h"
#include "runtime/Errors.h"
#include "runtime/Paths.h"
#include "runtime/Screen.h"

namespace taxsuite::rt {

namespace {

constexpr int kErrSyntax = 2;
constexpr uint8_t kEscByte = 27;
// An unfinished "Esc [" sequence is given up once more than this many bytes are pending, so
// garbage cannot hold back the keys behind it.
constexpr std::size_t kLongestSequence = 16;

struct NamedKey {
  std::string name;
  Key key;
};

// Scan codes of the function keys F1..F12, plain and with Shift, Ctrl and Alt.
constexpr std::array<std::array<uint8_t, 12>, 4> kFunctionScans = {{
    {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 133, 134},
    {84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 135, 136},
    {94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 137, 138},
    {104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 139, 140},
}};
// Same order as the rows of kFunctionScans; BuildKeyNames walks both with one index.
constexpr std::array<std::string_view, 4> kModifierNames = {"", "Shift-", "Ctrl-", "Alt-"};

// The cursor keys: name, and the scan codes plain, with Ctrl and with Alt.
struct CursorKey {
  std::string_view name;
  std::array<uint8_t, 3> scans;
};
// CursorKeyOf indexes this table with CursorIndex, so the rows must stay in the order of that
// enum.
constexpr CursorKey kCursorKeys[] = {
    {"Up", {72, 141, 152}},   {"Down", {80, 145, 160}}, {"Left", {75, 115, 155}}, {"Right", {77, 116, 157}},
    {"Home", {71, 119, 151}}, {"End", {79, 117, 159}},  {"PgUp", {73, 132, 153}}, {"PgDn", {81, 118, 161}},
    {"Ins", {82, 146, 162}},  {"Del", {83, 147, 163}},
};
enum CursorIndex { kUp, kDown, kLeft, kRight, kHome, kEnd, kPgUp, kPgDn, kIns, kDel };

// Alt and a letter gives the letter's key-top scan code.
constexpr std::string_view kLetterRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
// Scan code of the first letter in the matching row; the others follow by position. E is at index
// 2 of the first row, so Alt-E is 16 + 2 = 18.
constexpr uint8_t kLetterRowScans[] = {16, 30, 44};

// Takes either case of a letter. An empty result means the character has no Alt key here, which
// DecodeEscape uses to tell Alt-x from Esc followed by a separate key.
std::optional<Key> AltOf(char c) {
  char u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (int r = 0; r < 3; ++r) {
    std::size_t i = kLetterRows[r].find(u);
    if (u != '\0' && i != std::string_view::npos) {
      return Key::Extended(static_cast<uint8_t>(kLetterRowScans[r] + i));
    }
  }
  if (c >= '1' && c <= '9') return Key::Extended(static_cast<uint8_t>(120 + (c - '1')));
  // Zero follows nine on the key row: Alt-1 to Alt-9 are 120 to 128, so Alt-0 is 129 and not 119.
  if (c == '0') return Key::Extended(129);
  if (c == '-') return Key::Extended(130);
  if (c == '=') return Key::Extended(131);
  return std::nullopt;
}

// The order matters because KeyName returns the first match. Codes 8, 9 and 13 appear twice, and
// the early entries make them print as Backspace, Tab and Enter instead of Ctrl-H, Ctrl-I and
// Ctrl-M.
std::vector<NamedKey> BuildKeyNames() {
  std::vector<NamedKey> t = {
      {"Enter", keys::kEnter},         {"Esc", keys::kEsc},       {"Tab", keys::kTab},
      {"Backspace", keys::kBackspace}, {"Space", Key::Char(' ')}, {"Shift-Tab", Key::Extended(15)},
  };
  for (const CursorKey& k : kCursorKeys) {
    for (int m = 0; m < 3; ++m) {
      t.push_back({std::string(m == 0   ? ""
                               : m == 1 ? "Ctrl-"
                                        : "Alt-") +
                       std::string(k.name),
                   Key::Extended(k.scans[m])});
    }
  }
  for (int m = 0; m < 4; ++m) {
    for (int f = 0; f < 12; ++f) {
      t.push_back({std::string(kModifierNames[m]) + "F" + std::to_string(f + 1),
                   Key::Extended(kFunctionScans[m][f])});
    }
  }
  for (char c = 'A'; c <= 'Z'; ++c) t.push_back({std::string("Alt-") + c, *AltOf(c)});
  for (char c = '0'; c <= '9'; ++c) t.push_back({std::string("Alt-") + c, *AltOf(c)});
  t.push_back({"Alt-Minus", *AltOf('-')});
  t.push_back({"Alt-Equals", *AltOf('=')});
  for (char c = 'A'; c <= 'Z'; ++c)
    t.push_back({std::string("Ctrl-") + c, Key::Char(static_cast<uint8_t>(c - 'A' + 1))});
  return t;
}

const std::vector<NamedKey>& KeyNames() {
  static const std::vector<NamedKey> table = BuildKeyNames();
  return table;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

// Accepts one to three digits and nothing else, so the result is at most 999 and cannot overflow.
// Narrower ranges are the caller's to check. A word such as "F1" gives no number, which lets Parse
// go on to try it as a key name.
std::optional<int> Number(std::string_view s) {
  if (s.empty() || s.size() > 3) return std::nullopt;
  int n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::string Key::Text() const {
  // The braces build a two-character string; the leading NUL counts towards its length, so callers
  // must not treat the result as a C string.
  if (IsExtended()) return std::string{'\0', static_cast<char>(scan)};
  return std::string(1, static_cast<char>(code));
}

std::optional<Key> KeyByName(std::string_view name) {
  for (const NamedKey& k : KeyNames()) {
    if (SameName(k.name, name)) return k.key;
  }
  return std::nullopt;
}

// Keys without a table name fall back to forms based on their codes: extended scan 200 gives
// 0;200, character 65 gives "A" in double quotes, and character 200 gives the bare number.
std::string KeyName(Key key) {
  for (const NamedKey& k : KeyNames()) {
    if (k.key == key) return k.name;
  }
  if (key.IsExtended()) return "0;" + std::to_string(key.scan);
  if (key.code > 32 && key.code < 127) return std::string("\"") + static_cast<char>(key.code) + "\"";
  return std::to_string(key.code);
}

// ---- the key script

ScriptedKeys::ScriptedKeys(const Screen& screen, std::string name)
    : screen_(screen), name_(std::move(name)) {}

void ScriptedKeys::AddLine(std::vector<Key> keys, std::string guard, int lineNumber) {
  lines_.push_back(Line{std::move(keys), std::move(guard), lineNumber});
}

std::unique_ptr<ScriptedKeys> ScriptedKeys::Parse(const Screen& screen, std::string_view text,
                                                  std::string name) {
  auto script = std::make_unique<ScriptedKeys>(screen, name);
  std::istringstream in{std::string(text)};
  std::string line;
  // Blank and comment lines are counted too, so the number in a message is the line's position in
  // the text.
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Raise must not return: the code after each failed check goes on as if the check had held.
    auto fail = [&](const std::string& what) {
      Raise(kErrSyntax, name + ":" + std::to_string(number) + ": " + what);
    };
    // Tokens: quoted texts (with \" and \\) or words; '#' outside quotes starts a comment.
    struct Token {
      std::string text;
      bool quoted;
    };
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < line.size();) {
      char c = line[i];
      if (c == ' ' || c == '\t') {
        ++i;
      } else if (c == '#') {
        break;
      } else if (c == '"') {
        std::string t;
        ++i;
        for (;; ++i) {
          if (i >= line.size()) fail("text without its closing quote");
          if (line[i] == '"') break;
          // A backslash before any other character stands for itself, so "C:\dir" keeps its
          // backslash.
          if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) ++i;
          t += line[i];
        }
        ++i;
        tokens.push_back({t, true});
      } else {
        // A word runs to the next blank, so a '#' or a quote inside it belongs to the word and
        // starts neither a comment nor a text.
        std::size_t e = line.find_first_of(" \t", i);
        if (e == std::string::npos) e = line.size();
        tokens.push_back({line.substr(i, e - i), false});
        i = e;
      }
    }
    if (tokens.empty()) continue;
    std::string guard;
    std::size_t first = 0;
    // A quoted "when" is ordinary text to type; the bare word is the one that introduces a guard.
    if (!tokens[0].quoted && SameName(tokens[0].text, "when")) {
      // An empty guard is refused because Ready() reads an empty guard as no guard at all.
      if (tokens.size() < 2 || !tokens[1].quoted || tokens[1].text.empty())
        fail("\"when\" needs a quoted text");
      guard = tokens[1].text;
      first = 2;
      if (tokens.size() == 2) fail("\"when\" with no key after it");
    }
    std::vector<Key> keys;
    for (std::size_t t = first; t < tokens.size(); ++t) {
      const Token& tok = tokens[t];
      if (tok.quoted) {
        // NextUtf8 moves p past the character it reads, which is why the loop has no step of its
        // own. Malformed UTF-8 and characters outside CP437 both end in the same error.
        for (std::size_t p = 0; p < tok.text.size();) {
          std::optional<char32_t> u = NextUtf8(tok.text, p);
          std::optional<uint8_t> b = u ? UnicodeToCp437(*u) : std::nullopt;
          if (!b) fail("a character of \"" + tok.text + "\" has no key");
          keys.push_back(Key::Char(*b));
        }
        continue;
      }
      // The extended form is tried first: 0;59 is F1. The part before the semicolon must be zero.
      std::size_t semi = tok.text.find(';');
      if (semi != std::string::npos) {
        std::optional<int> lead = Number(tok.text.substr(0, semi));
        std::optional<int> scan = Number(tok.text.substr(semi + 1));
        if (!lead || *lead != 0 || !scan || *scan > 255) fail("bad extended key " + QuoteInMessage(tok.text));
        keys.push_back(Key::Extended(static_cast<uint8_t>(*scan)));
      } else if (std::optional<int> code = Number(tok.text)) {
        if (*code < 1 || *code > 255) fail("character code " + tok.text + " is not 1 to 255");
        keys.push_back(Key::Char(static_cast<uint8_t>(*code)));
      } else if (std::optional<Key> k = KeyByName(tok.text)) {
        keys.push_back(*k);
      } else {
        fail("unknown key " + QuoteInMessage(tok.text));
      }
    }
    script->AddLine(std::move(keys), std::move(guard), number);
  }
  return script;
}

std::unique_ptr<ScriptedKeys> ScriptedKeys::Load(const Screen& screen, const std::string& path) {
  return Parse(screen, ReadUserFile(path, "key script"), path);
}

// Afterwards either line_ is past the end or pos_ points at an unread key. A line with no keys,
// such as one holding just an empty quoted text, is passed over together with its guard.
void ScriptedKeys::SkipEmpty() {
  while (line_ < lines_.size() && pos_ >= lines_[line_].keys.size()) {
    ++line_;
    pos_ = 0;
  }
}

std::size_t ScriptedKeys::Remaining() const {
  std::size_t n = 0;
  // Only the current line has keys already read. With lines of 3 and 2 keys and one key taken,
  // this gives (3 - 1) + 2 = 4.
  for (std::size_t i = line_; i < lines_.size(); ++i) n += lines_[i].keys.size() - (i == line_ ? pos_ : 0);
  return n;
}

bool ScriptedKeys::Ready() {
  SkipEmpty();
  if (line_ >= lines_.size()) return false;
  const Line& l = lines_[line_];
  // The guard counts until the first key of its line is taken. After that the rest of the line
  // arrives even if the text has left the screen.
  return pos_ > 0 || l.guard.empty() || screen_.Shows(l.guard);
}

Key ScriptedKeys::Take() {
  // Ready() also moves past finished lines, so the indexing below relies on this call having been
  // made.
  if (!Ready()) {
    if (line_ >= lines_.size())
      Raise(kErrInputPastEnd, "key script " + name_ + ": no key left at a key wait");
    const Line& l = lines_[line_];
    Raise(kErrInputPastEnd, "key script " + name_ + ":" + std::to_string(l.number) + ": waits for \"" +
                                l.guard + "\", which the screen does not show at a key wait");
  }
  return lines_[line_].keys[pos_++];
}

void ScriptedKeys::Drop() {
  // Discards the rest of one line, and just when that line has arrived. A line still waiting for
  // its guard survives, as do the lines after the current one.
  if (Ready()) {
    ++line_;
    pos_ = 0;
  }
}

// ---- terminal sequences

void TerminalKeyDecoder::Feed(uint8_t byte) {
  pending_ += static_cast<char>(byte);
  Decode();
}

void TerminalKeyDecoder::EmitPlain(uint8_t b) {
  // Either line-end byte is Enter, so Ctrl-J from a terminal cannot be told from the Enter key.
  if (b == '\n' || b == '\r') {
    Emit(keys::kEnter);
  } else if (b == 127) {
    Emit(keys::kBackspace);
  } else if (b == 0) {
    Emit(Key::Extended(3));  // Ctrl-@ is NUL and scan 3 on the PC
  } else {
    Emit(Key::Char(b));
  }
}

void TerminalKeyDecoder::Timeout() {
  if (pending_.empty()) return;
  // The bytes are taken out of pending_ before anything is emitted, so NeedsMore() is false
  // afterwards. A cut-off Esc [ 1 becomes the three keys Esc, "[" and "1"; bytes from 0x80 up are
  // dropped.
  std::string rest = pending_;
  pending_.clear();
  if (static_cast<uint8_t>(rest[0]) != kEscByte) return;  // a cut-off UTF-8 character is dropped
  Emit(keys::kEsc);
  for (std::size_t i = 1; i < rest.size(); ++i) {
    if (static_cast<uint8_t>(rest[i]) < 0x80) EmitPlain(static_cast<uint8_t>(rest[i]));
  }
}

std::optional<Key> TerminalKeyDecoder::Next() {
  if (out_.empty()) return std::nullopt;
  Key k = out_.front();
  out_.pop_front();
  return k;
}

void TerminalKeyDecoder::Decode() {
  // Goes on until the bytes are used up or the front ones form an unfinished sequence, which stays
  // in pending_ for the next Feed() or for Timeout().
  while (!pending_.empty()) {
    uint8_t b = static_cast<uint8_t>(pending_[0]);
    if (b == kEscByte) {
      if (!DecodeEscape()) return;
    } else if (b < 0x80) {
      EmitPlain(b);
      pending_.erase(0, 1);
    } else {
      // The lead byte tells the length: 0xC3 waits for 2 bytes. A stray continuation byte counts
      // as 1, so it is handled at once and does not wait for more.
      std::size_t need = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
      if (pending_.size() < need) return;
      std::size_t pos = 0;
      std::optional<char32_t> u = NextUtf8(pending_, pos);
      // A character without a CP437 code is dropped silently here, whereas a key script raises an
      // error for it.
      if (std::optional<uint8_t> c = u ? UnicodeToCp437(*u) : std::nullopt) Emit(Key::Char(*c));
      pending_.erase(0, pos);
    }
  }
}

namespace {

// Modifier parameter of xterm (1 + shift 1 + alt 2 + ctrl 4): 0 plain, 1 shift, 2 ctrl, 3 alt.
int ModifierOf(const std::vector<int>& params) {
  // The modifier is the second parameter. Esc [ 1 ; 5 C gives 5 - 1 = 4, the Ctrl bit, so the key
  // is Ctrl-Right, scan 116. With several modifiers held, Ctrl wins over Alt and Alt over Shift,
  // as the tables have one modifier per key.
  int m = params.size() >= 2 ? params[1] - 1 : 0;
  if (m <= 0) return 0;
  if (m & 4) return 2;
  if (m & 2) return 3;
  return 1;
}

std::optional<Key> CursorKeyOf(int index, int modifier) {
  int column = modifier == 2 ? 1 : modifier == 3 ? 2 : 0;  // Shift leaves a cursor key as it is
  return Key::Extended(kCursorKeys[index].scans[static_cast<std::size_t>(column)]);
}

// Needs f from 1 to 12 and a modifier from 0 to 3; neither is checked, and both index the table
// directly.
std::optional<Key> FunctionKeyOf(int f, int modifier) {
  return Key::Extended(kFunctionScans[static_cast<std::size_t>(modifier)][static_cast<std::size_t>(f - 1)]);
}

// The final byte picks the key, or for '~' the first parameter does. An empty result means a
// sequence with no key here; DecodeEscape still consumes it, so its bytes do not show up as typed
// characters.
std::optional<Key> CsiKey(const std::vector<int>& params, char final) {
  int mod = ModifierOf(params);
  switch (final) {
    case 'A':
      return CursorKeyOf(kUp, mod);
    case 'B':
      return CursorKeyOf(kDown, mod);
    case 'C':
      return CursorKeyOf(kRight, mod);
    case 'D':
      return CursorKeyOf(kLeft, mod);
    case 'H':
      return CursorKeyOf(kHome, mod);
    case 'F':
      return CursorKeyOf(kEnd, mod);
    case 'Z':
      return Key::Extended(15);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return FunctionKeyOf(final - 'P' + 1, mod);
    case '~':
      break;
    default:
      return std::nullopt;
  }
  int n = params.empty() ? 0 : params[0];
  switch (n) {
    case 1:
    case 7:
      return CursorKeyOf(kHome, mod);
    case 2:
      return CursorKeyOf(kIns, mod);
    case 3:
      return CursorKeyOf(kDel, mod);
    case 4:
    case 8:
      return CursorKeyOf(kEnd, mod);
    case 5:
      return CursorKeyOf(kPgUp, mod);
    case 6:
      return CursorKeyOf(kPgDn, mod);
    case 23:
      return FunctionKeyOf(11, mod);
    case 24:
      return FunctionKeyOf(12, mod);
    default:
      break;
  }
  // The numbering skips 16 and 22, hence the two offsets: 15 is F5 and 17 is F6. Esc [ 15 ; 2 ~ is
  // Shift-F5, scan 88.
  if (n >= 11 && n <= 15) return FunctionKeyOf(n - 10, mod);
  if (n >= 17 && n <= 21) return FunctionKeyOf(n - 11, mod);
  // The Linux console sends Shift-F3..F10 as F13..F20.
  constexpr int kLinuxShifted[] = {25, 26, 28, 29, 31, 32, 33, 34};
  for (int i = 0; i < 8; ++i) {
    if (n == kLinuxShifted[i]) return FunctionKeyOf(i + 3, 1);
  }
  return std::nullopt;
}

std::optional<Key> Ss3Key(char final) {
  if (final == 'M') return keys::kEnter;
  // These finals mean the same as after "Esc [", and with no parameters the key comes out
  // unmodified.
  if (std::string_view("ABCDHFPQRS").find(final) != std::string_view::npos) return CsiKey({}, final);
  // The keypad in application mode.
  constexpr std::string_view kPad = "pqrstuvwxyjklmnoX";
  constexpr std::string_view kPadChars = "0123456789*+,-./=";
  // The two strings pair up by position: 'k' is at index 11, and so is '+'. A change to one needs
  // the same change in the other.
  std::size_t i = kPad.find(final);
  if (i != std::string_view::npos) return Key::Char(static_cast<uint8_t>(kPadChars[i]));
  return std::nullopt;
}

}  // namespace

// Expects Esc at the front of pending_. False leaves the bytes untouched to wait for more; true
// means at least the Esc was removed, so Decode() can loop again. The sequence is parsed from its
// start on each call, so no partial state is kept between bytes.
bool TerminalKeyDecoder::DecodeEscape() {
  if (pending_.size() < 2) return false;
  const char c1 = pending_[1];
  if (c1 == '[') {
    if (pending_.size() < 3) return false;
    if (pending_[2] == '[') {  // Linux console F1..F5
      if (pending_.size() < 4) return false;
      char f = pending_[3];
      if (f >= 'A' && f <= 'E') Emit(*FunctionKeyOf(f - 'A' + 1, 0));
      pending_.erase(0, 4);
      return true;
    }
    std::vector<int> params;
    // -1 marks a parameter without digits, which then counts as 1: Esc [ ; 5 H gives 1 and 5, that
    // is Ctrl-Home.
    int value = -1;
    for (std::size_t i = 2; i < pending_.size(); ++i) {
      const auto ch = static_cast<uint8_t>(pending_[i]);
      if (ch >= '0' && ch <= '9') {
        value = (value < 0 ? 0 : value) * 10 + (ch - '0');
        // The cap keeps a long run of digits from overflowing the int.
        if (value > 9999) value = 9999;
      } else if (ch == ';') {
        params.push_back(value < 0 ? 1 : value);
        value = -1;
      } else if (ch >= 0x20 && ch <= 0x3F) {
        // other parameter and intermediate bytes: nothing we read
      } else if (ch >= 0x40 && ch <= 0x7E) {
        if (value >= 0 || !params.empty()) params.push_back(value < 0 ? 1 : value);
        if (std::optional<Key> k = CsiKey(params, static_cast<char>(ch))) Emit(*k);
        pending_.erase(0, i + 1);
        return true;
      } else {
        // A control byte, such as a second Esc, breaks the sequence. The first Esc becomes a key
        // and the rest is decoded anew, so a sequence starting at the second Esc is still
        // recognised.
        return EscapeAlone();  // not a sequence after all
      }
    }
    return pending_.size() > kLongestSequence ? EscapeAlone() : false;
  }
  if (c1 == 'O') {
    if (pending_.size() < 3) return false;
    if (std::optional<Key> k = Ss3Key(pending_[2])) Emit(*k);
    pending_.erase(0, 3);
    return true;
  }
  // Comes after the tests for '[' and 'O', which open sequences. Alt-O is therefore recognised
  // from a lower-case o, giving scan 16 + 8 = 24.
  if (std::optional<Key> alt = AltOf(c1)) {
    Emit(*alt);
    pending_.erase(0, 2);
    return true;
  }
  // Esc followed by another key: the Esc key, then that key.
  return EscapeAlone();
}

bool TerminalKeyDecoder::EscapeAlone() {
  Emit(keys::kEsc);
  pending_.erase(0, 1);
  return true;
}

// ---- the keyboard

Keyboard::Keyboard(Screen& screen)
    : screen_(screen), source_(std::make_unique<ScriptedKeys>(screen, "(no key script)")) {}
Keyboard::~Keyboard() = default;

void Keyboard::SetSource(std::unique_ptr<KeySource> source) {
  // Null installs an empty script, so source_ is never null and the other methods use it
  // unchecked. Keys pushed for the old source are discarded.
  source_ = source ? std::move(source) : std::make_unique<ScriptedKeys>(screen_, "(no key script)");
  pushed_.clear();
}

// Listeners run even when a pushed key is about to answer the wait; Inkey() does not run them.
Key Keyboard::Read() {
  screen_.Present();
  for (const auto& listener : listeners_) listener();
  if (!pushed_.empty()) {
    Key k = pushed_.front();
    pushed_.pop_front();
    return k;
  }
  try {
    return source_->Take();
  } catch (RuntimeError& e) {
    // An unattended run ends here; what the screen asked or reported is the real news.
    e.SetScreenRows(screen_.NonBlankRows());
    // Rethrows the same exception object, so the screen rows just added travel with it.
    throw;
  }
}

std::optional<Key> Keyboard::Inkey() {
  if (!KeyWaiting()) return std::nullopt;
  if (!pushed_.empty()) {
    Key k = pushed_.front();
    pushed_.pop_front();
    return k;
  }
  // KeyWaiting() has just seen the source ready, so this Take() finds a key and does not wait.
  return source_->Take();
}

bool Keyboard::KeyWaiting() {
  // Presenting here lets a program that merely polls for keys still show its screen.
  screen_.Present();
  return !pushed_.empty() || source_->Ready();
}

void Keyboard::EmptyBuffer() {
  pushed_.clear();
  source_->Drop();
}

}  // namespace taxsuite::rt
