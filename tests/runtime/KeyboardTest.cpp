/*
 * Checks keyboard input from two sources: scripts that replay keys, and a decoder that turns
 * terminal bytes into the same DOS key codes. A script line may be guarded by a text, and its keys
 * arrive only once that text is on the screen, so the keyboard and the test share one Screen.
 * Polling finds no key until then, while a blocking read fails at once, because nothing could
 * change the screen during the wait. Keys pushed into the buffer are read ahead of the script.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "runtime/Keyboard.h"
#include "runtime/Screen.h"

namespace taxsuite::rt {
namespace {

using test::ErrorOf;

// The keyboard is built from the screen, so screen has to be declared first: members are
// initialised in the order of their declaration.
struct Script : ::testing::Test {
  Screen screen;
  Keyboard keyboard{screen};
  void Play(std::string_view text) { keyboard.SetSource(ScriptedKeys::Parse(screen, text, "KEYS.TXT")); }
  // Asks KeyWaiting before every Read, because a read with no key to come raises an error.
  std::vector<Key> ReadAll() {
    std::vector<Key> got;
    while (keyboard.KeyWaiting()) got.push_back(keyboard.Read());
    return got;
  }
};

std::string Names(const std::vector<Key>& ks) {
  std::string s;
  for (Key k : ks) s += KeyName(k) + " ";
  return s;
}

TEST_F(Script, LinesGiveDosKeyCodes) {
  struct Case {
    const char* line;
    std::vector<Key> keys;
  };
  // Quoted text gives one key per character, with a backslash before a quote or another backslash,
  // and non-ASCII letters become their CP437 byte, as é becomes 130. A bare number is a character
  // code and "0;" marks an extended one. The kind matters as much as the number: Alt-Q is extended
  // 16, Ctrl-P is character 16.
  const Case kCases[] = {
      {"Enter", {Key::Char(13)}},
      {"esc", {Key::Char(27)}},
      {"Alt-Q", {Key::Extended(16)}},
      {"ALT-p", {Key::Extended(25)}},
      {"F1", {Key::Extended(59)}},
      {"Alt-F3 Shift-F1 Ctrl-F10 F12",
       {Key::Extended(106), Key::Extended(84), Key::Extended(103), Key::Extended(134)}},
      {"Up PgDn Ctrl-Left Del",
       {Key::Extended(72), Key::Extended(81), Key::Extended(115), Key::Extended(83)}},
      {"Alt-M Alt-C Alt-1 Alt-0",
       {Key::Extended(50), Key::Extended(46), Key::Extended(120), Key::Extended(129)}},
      {"\"a \\\"b\\\\\" Tab",
       {Key::Char('a'), Key::Char(' '), Key::Char('"'), Key::Char('b'), Key::Char('\\'), Key::Char(9)}},
      {"\"é½\"", {Key::Char(130), Key::Char(171)}},
      {"0;59 13 Ctrl-P", {Key::Extended(59), Key::Char(13), Key::Char(16)}},
      {"  # a comment\nEnter  # and one after a key", {Key::Char(13)}},
  };
  for (const Case& c : kCases) {
    Play(c.line);
    std::vector<Key> got = ReadAll();
    EXPECT_EQ(got, c.keys) << c.line << "\n expected " << Names(c.keys) << "\n got " << Names(got);
  }
}

TEST_F(Script, MalformedLinesNameTheScriptAndLine) {
  const char* kBad[] = {"Enter\nFoo",   "Enter\n\"abc", "Enter\nwhen \"x\"", "Enter\nwhen Enter",
                        "Enter\n0;300", "Enter\n256",   "Enter\n\"€\""};
  for (const char* text : kBad) {
    auto e = ErrorOf([&] { Play(text); });
    ASSERT_TRUE(e) << text;
    EXPECT_EQ(e->Number(), 2) << text;
    EXPECT_NE(e->Detail().find("KEYS.TXT:2:"), std::string::npos) << text << " -> " << e->Detail();
  }
}

TEST_F(Script, AGuardedKeyWaitsForItsText) {
  Play("when \"Second prompt\" \"x\"\nEnter");
  screen.WriteAt(10, 1, "First prompt", 7);
  for (int i = 0; i < 100; ++i) {
    ASSERT_FALSE(keyboard.Inkey()) << "a polling loop must not eat the key meant for the second prompt";
  }
  // Overwrites the first prompt at the same position, which releases the guarded line. The
  // unguarded Enter after it was held back too, since lines are played in order.
  screen.WriteAt(10, 1, "Second prompt", 7);
  EXPECT_TRUE(keyboard.KeyWaiting());
  EXPECT_EQ(keyboard.Read(), Key::Char('x'));
  EXPECT_EQ(keyboard.Read(), keys::kEnter);
}

TEST_F(Script, ABlockingReadFailsAtOnceWhenNoKeyCanCome) {
  int waits = 0;
  keyboard.AddWaitListener([&] { ++waits; });
  auto empty = ErrorOf([&] { keyboard.Read(); });
  ASSERT_TRUE(empty) << "the keyboard starts with an empty script";
  EXPECT_EQ(empty->Number(), kErrInputPastEnd);
  EXPECT_EQ(waits, 1) << "the wait listeners see the screen the program waited on";

  // The first line is free and the second is guarded by a text that is never written, so the
  // second read fails and its message names the line and the text it waits for.
  Play("Enter\nwhen \"Never shown\" Esc");
  EXPECT_EQ(keyboard.Read(), keys::kEnter);
  auto guarded = ErrorOf([&] { keyboard.Read(); });
  ASSERT_TRUE(guarded);
  EXPECT_EQ(guarded->Number(), kErrInputPastEnd);
  EXPECT_NE(guarded->Detail().find("KEYS.TXT:2: waits for \"Never shown\""), std::string::npos)
      << guarded->Detail();
}

TEST_F(Script, EmptyingTheBufferDropsOnlyTheLineThatHasArrived) {
  Play("\"abc\"\nwhen \"Later\" Enter\n");
  EXPECT_EQ(keyboard.Read(), Key::Char('a'));
  // Drops "bc", the rest of the line whose first key has been read.
  keyboard.EmptyBuffer();
  keyboard.EmptyBuffer();  // the guarded line has not arrived: it stays
  EXPECT_FALSE(keyboard.KeyWaiting());
  screen.WriteAt(1, 1, "Later", 7);
  // The guard is already met at this point, so Enter could be read, yet the pushed key has to come
  // out before it.
  keyboard.Push(Key::Char('p'));
  EXPECT_EQ(keyboard.Read(), Key::Char('p')) << "keys put in the buffer come first";
  EXPECT_EQ(keyboard.Read(), keys::kEnter);
}

TEST_F(Script, TheReadmeExampleIsAValidScript) {
  const std::string readme = test::ReadFile(test::SourcePath("README.md"));
  const std::size_t b = readme.find("# comments start with #\nEnter");
  ASSERT_NE(b, std::string::npos);
  // Takes the text from the comment line up to the closing fence of the README's code block.
  Play(readme.substr(b, readme.find("```", b) - b));
  auto* script = dynamic_cast<ScriptedKeys*>(&keyboard.Source());
  ASSERT_NE(script, nullptr);
  // The terms add up to 21, so an edit to the README example that adds or removes keys has to
  // change this sum too.
  EXPECT_EQ(script->Remaining(), 1u + 1 + 1 + 4 + 11 + 2 + 1);
}

TEST(KeyText, IsWhatInkeyGives) {
  // An extended key is two bytes, NUL and then its code. The explicit length is needed because the
  // literal starts with NUL and would otherwise end there.
  EXPECT_EQ(keys::kAltQ.Text(), std::string("\0\x10", 2));
  EXPECT_EQ(keys::kEnter.Text(), "\r");
  EXPECT_EQ(KeyName(keys::kAltP), "Alt-P");
  // A code without a name falls back to the "0;" form that scripts accept.
  EXPECT_EQ(KeyName(Key::Extended(200)), "0;200");
}

TEST(TerminalKeyDecoder, MapsTerminalSequencesToDosKeys) {
  struct Case {
    std::string bytes;
    bool pause;  // no byte follows within the Esc delay
    std::vector<Key> keys;
  };
  // Escape followed by a letter is that letter with Alt, so only a pause tells a lone Esc from the
  // start of a sequence. In the longer sequences the number after the semicolon is the modifier: 2
  // is Shift, 3 is Alt and 5 is Ctrl, so "1;3R" is Alt-F3, code 106. The literal with é is split
  // before "a" because a hex escape would take that letter as another digit.
  const Case kCases[] = {
      {"\x1b", true, {keys::kEsc}},
      {"\x1bq", false, {Key::Extended(16)}},
      {"\x1bP", false, {Key::Extended(25)}},
      {"\x1b\x1b", true, {keys::kEsc, keys::kEsc}},
      {"\x1b[", true, {keys::kEsc, Key::Char('[')}},
      {"\r\n\x7f\x08\t", false, {keys::kEnter, keys::kEnter, keys::kBackspace, keys::kBackspace, keys::kTab}},
      {"\x1bOP\x1b[11~\x1b[[A", false, {keys::kF1, keys::kF1, keys::kF1}},  // xterm, old xterm, Linux console
      {"\x1b[21~\x1b[24~", false, {keys::kF10, Key::Extended(134)}},
      {"\x1b[1;2P\x1b[15;5~\x1b[1;3R", false, {Key::Extended(84), Key::Extended(98), Key::Extended(106)}},
      {"\x1b[25~\x1b[34~",
       false,
       {Key::Extended(86), Key::Extended(93)}},  // Linux console Shift-F3, Shift-F10
      {"\x1b[A\x1bOB\x1b[1;5C\x1b[1;3D",
       false,
       {keys::kUp, keys::kDown, Key::Extended(116), Key::Extended(155)}},
      {"\x1b[1~\x1b[4~\x1b[H\x1bOF\x1b[5~\x1b[6;5~",
       false,
       {keys::kHome, keys::kEnd, keys::kHome, keys::kEnd, keys::kPgUp, Key::Extended(118)}},
      {"\x1b[2~\x1b[3~\x1b[Z", false, {keys::kIns, keys::kDel, Key::Extended(15)}},
      {"\xc3\xa9"
       "a\xe2\x95\x90",
       false,
       {Key::Char(130), Key::Char('a'), Key::Char(205)}},
      {"\x1b[99~x", false, {Key::Char('x')}},      // an unknown sequence is dropped whole
      {"\xe2\x82\xac!", false, {Key::Char('!')}},  // no CP437 glyph
  };
  // A new decoder for each case keeps unfinished bytes of one from leaking into the next.
  for (const Case& c : kCases) {
    TerminalKeyDecoder d;
    for (char b : c.bytes) d.Feed(static_cast<uint8_t>(b));
    if (c.pause) {
      EXPECT_TRUE(d.NeedsMore());
      // Ends the wait for more bytes: what is pending turns into plain keys, so Esc and "[" come
      // out as two.
      d.Timeout();
    }
    EXPECT_FALSE(d.NeedsMore());
    std::vector<Key> got;
    while (std::optional<Key> k = d.Next()) got.push_back(*k);
    std::string shown;
    // Spells out the escape byte so that a failure message doesn't send control sequences to the
    // terminal that shows it.
    for (char b : c.bytes) shown += b == '\x1b' ? std::string("ESC") : std::string(1, b);
    EXPECT_EQ(got, c.keys) << shown << "\n expected " << Names(c.keys) << "\n got " << Names(got);
  }
}

}  // namespace
}  // namespace taxsuite::rt
