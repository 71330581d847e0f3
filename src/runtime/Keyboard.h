// The PC keyboard: keys as DOS codes (a character, or NUL and a scan code), read from a key source.
// Sources: a key script (tests and unattended runs) or the live terminal (LiveTerminal.h).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taxsuite::rt {

class Screen;

struct Key {
  uint8_t code = 0;  // the character; 0 for an extended key
  uint8_t scan = 0;  // the scan code of an extended key
  static constexpr Key Char(uint8_t c) { return Key{c, 0}; }
  static constexpr Key Extended(uint8_t s) { return Key{0, s}; }
  constexpr bool IsExtended() const { return code == 0; }
  // As INKEY$ gives it: the character, or NUL followed by the scan code.
  std::string Text() const;
  friend bool operator==(const Key&, const Key&) = default;
};

namespace keys {
inline constexpr Key kBackspace = Key::Char(8);
inline constexpr Key kTab = Key::Char(9);
inline constexpr Key kEnter = Key::Char(13);
inline constexpr Key kEsc = Key::Char(27);
inline constexpr Key kAltQ = Key::Extended(16);
inline constexpr Key kAltP = Key::Extended(25);
inline constexpr Key kF1 = Key::Extended(59);
inline constexpr Key kF2 = Key::Extended(60);
inline constexpr Key kF10 = Key::Extended(68);
inline constexpr Key kHome = Key::Extended(71);
inline constexpr Key kUp = Key::Extended(72);
inline constexpr Key kPgUp = Key::Extended(73);
inline constexpr Key kLeft = Key::Extended(75);
inline constexpr Key kRight = Key::Extended(77);
inline constexpr Key kEnd = Key::Extended(79);
inline constexpr Key kDown = Key::Extended(80);
inline constexpr Key kPgDn = Key::Extended(81);
inline constexpr Key kIns = Key::Extended(82);
inline constexpr Key kDel = Key::Extended(83);
}  // namespace keys

// Key names of the key script ("Enter", "Alt-Q", "F1", "Ctrl-Left", ...), compared without regard to case.
std::optional<Key> KeyByName(std::string_view name);
// The name of a key ("Alt-Q", "F1", "'a'", "0;200"), for messages.
std::string KeyName(Key key);

// Where keys come from.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // Can a key be read now without waiting?
  virtual bool Ready() = 0;
  // The next key; waits for one when none is ready, or raises when none can ever come.
  virtual Key Take() = 0;
  // Empties the keyboard buffer: the keys that have arrived are gone.
  virtual void Drop() = 0;
};

// A key script: lines of keys that arrive one line at a time; a line may wait for a guard, a text the screen
// must show before its keys arrive, so a polling loop cannot eat keys meant for a later prompt. A blocking
// read when no key can come (script at its end, or the guard not shown) is a run-time error at once.
class ScriptedKeys : public KeySource {
 public:
  ScriptedKeys(const Screen& screen, std::string name);
  // The script format (see the README): one line of keys a line, `when "TEXT"` in front for a guard.
  // A malformed line is error 2 naming the script and the line.
  static std::unique_ptr<ScriptedKeys> Parse(const Screen& screen, std::string_view text, std::string name);
  // A missing or unreadable file is the run-time's file error naming it.
  static std::unique_ptr<ScriptedKeys> Load(const Screen& screen, const std::string& path);

  // Adds a line of keys (guard empty: no guard).
  void AddLine(std::vector<Key> keys, std::string guard = {}, int lineNumber = 0);
  // Keys not read yet.
  std::size_t Remaining() const;

  bool Ready() override;
  Key Take() override;
  void Drop() override;

 private:
  struct Line {
    std::vector<Key> keys;
    std::string guard;
    int number = 0;
  };
  void SkipEmpty();

  const Screen& screen_;
  std::string name_;
  std::vector<Line> lines_;
  std::size_t line_ = 0;
  std::size_t pos_ = 0;  // keys of the current line already read
};

// Turns the bytes a terminal sends into DOS keys: xterm and Linux-console sequences, UTF-8 characters (as
// CP437), and Esc told apart from Alt-x by a pause: the caller reports the pause with Timeout().
class TerminalKeyDecoder {
 public:
  void Feed(uint8_t byte);
  // No byte came for the Esc delay: a lone Esc is the Esc key; a cut-off sequence gives up its bytes.
  void Timeout();
  // Is a sequence started and not finished?
  bool NeedsMore() const { return !pending_.empty(); }
  std::optional<Key> Next();

 private:
  void Decode();
  bool DecodeEscape();  // false while the sequence is incomplete
  bool EscapeAlone();   // the Esc key, and the bytes after it read afresh
  void Emit(Key k) { out_.push_back(k); }
  void EmitPlain(uint8_t byte);

  std::string pending_;
  std::deque<Key> out_;
};

class Keyboard {
 public:
  // Starts with an empty key script, so a key wait fails at once until someone installs keys.
  explicit Keyboard(Screen& screen);
  ~Keyboard();
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  void SetSource(std::unique_ptr<KeySource> source);
  KeySource& Source() { return *source_; }

  // Waits for a key (a key wait: the wait listeners run first, with the screen as the program left it).
  Key Read();
  // INKEY$: a key when one is waiting, else nothing; never waits.
  std::optional<Key> Inkey();
  bool KeyWaiting();
  void EmptyBuffer();
  // Keyboard buffer filling: keys that are read before any of the source's.
  void Push(Key key) { pushed_.push_back(key); }

  // Runs at every key wait (the screen log).
  void AddWaitListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void ClearWaitListeners() { listeners_.clear(); }

 private:
  Screen& screen_;
  std::unique_ptr<KeySource> source_;
  std::deque<Key> pushed_;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace taxsuite::rt
