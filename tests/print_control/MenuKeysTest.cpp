/*
 * Feeds scripted key presses to GENMEN2::MenuKeys and checks the key and item it ends with. The
 * script takes the place of the menu routine, so each pass of the loop uses up one answer. The
 * recorded calls then show how often the menu came up and with which item and colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "print_control/GENMEN2.h"
#include "shared/Machine.h"

namespace taxsuite {
namespace {

// A menu routine that plays (key, item moved to) pairs and notes what it was handed.
struct ScriptedMenu {
  std::vector<std::pair<int16_t, int16_t>> answers;
  std::vector<GENMEN2::MenuCall> calls;
  std::size_t next = 0;
  // The call is copied before the answer is written into it, so calls keeps what the loop passed
  // in.
  void operator()(GENMEN2::MenuCall& call) {
    calls.push_back(call);
    ASSERT_LT(next, answers.size()) << "the loop went on past the script";
    call.key = answers[next].first;
    call.lastItem = answers[next].second;
    ++next;
  }
};

TEST(MenuKeys, KeysThatEndTheLoop) {
  struct Case {
    const char* what;
    std::vector<std::pair<int16_t, int16_t>> answers;
    // A function key gives its code less 58: F2 is 60, so item 2. F4 would be item 4 of three, so
    // the loop goes on.
    int16_t key, current;
    std::size_t calls;
  };
  // three items; extended keys come back negative
  const Case kCases[] = {
      {"F2", {{-60, 1}}, 60, 2, 1},
      {"F4 and the digit 4 go on, Esc ends", {{-62, 2}, {52, 3}, {27, 3}}, 27, 3, 3},
      {"PgDn", {{-81, 2}}, 81, 81 - 58, 1},
      {"F10", {{-68, 0}}, 68, 10, 1},
      {"F9", {{-67, 0}}, 67, 9, 1},
      {"Enter keeps the highlighted item", {{-72, 2}, {13, 2}}, 13, 2, 2},
      {"digit 3", {{51, 3}}, 51, 3, 1},
      {"F3, the last item's key", {{-61, 1}}, 61, 3, 1},
  };
  for (const Case& c : kCases) {
    Machine m;
    ScriptedMenu menu{c.answers, {}, 0};
    int16_t current = 0, key = 0;
    GENMEN2::MenuKeys(
        m, [&](GENMEN2::MenuCall& call) { menu(call); }, 3, current, key, 0);
    EXPECT_EQ(key, c.key) << c.what;
    EXPECT_EQ(current, c.current) << c.what;
    EXPECT_EQ(menu.calls.size(), c.calls) << c.what;
  }
}

TEST(MenuKeys, ShownAgainFromTheLastItemInTheChosenColours) {
  Machine m;
  m.cb.LineAttr = 0x1B;
  m.cb.BoxAttr = 0x4F;
  ScriptedMenu menu{{{-62, 0}, {-63, 2}, {27, 2}}, {}, 0};
  // Starting at 3 shows that the first highlighted item isn't taken from the caller.
  int16_t current = 3, key = 0;
  GENMEN2::MenuKeys(
      m, [&](GENMEN2::MenuCall& call) { menu(call); }, 3, current, key, 1);
  ASSERT_EQ(menu.calls.size(), 3u);
  EXPECT_EQ(menu.calls[0].current, 1);  // nothing moved to yet
  EXPECT_EQ(menu.calls[1].current, 1);
  EXPECT_EQ(menu.calls[2].current, 2);
  EXPECT_EQ(menu.calls[0].normalAttr, 0x4F);
  EXPECT_EQ(menu.calls[0].highlightAttr, 0x1B);
  EXPECT_EQ(menu.calls[0].itemCount, 3);
}

}  // namespace
}  // namespace taxsuite
