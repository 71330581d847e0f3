#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "TestSupport.h"
#include "shared/ERRMSG.h"
#include "suite/Terminal.h"

namespace taxsuite {
namespace {

struct Terminal : test::TempDirTest {
  std::unique_ptr<Machine> m = std::make_unique<Machine>();
  int16_t Box(const std::string& text) {
    rt::DynArray<std::string> lines;
    lines.Dim(0, 4);
    lines(1) = text;
    int16_t key = ERRMSG::kOnlyTheFourKeys;
    ERRMSG::ERRMSG(*m, lines, key, m->cb.BoxAttr);
    return key;
  }
};

TEST_F(Terminal, KeysFromTheScriptAndTheScreenAtEveryKeyWaitInTheLog) {
  test::WriteFile("RUN.KEYS", "# answers\nwhen \"First box\" \"x\" Esc\nwhen \"Second box\" Alt-Q\n");
  SetUpScreenAndKeys(*m, "RUN.KEYS", "screen.log");
  EXPECT_FALSE(m->rt.Screen().IsLive());
  m->rt.SetCurrentProgram("SFRM");
  EXPECT_EQ(Box("First box"), ERRMSG::kEsc);
  EXPECT_EQ(Box("Second box"), ERRMSG::kAltQ);
  const std::string log = test::ReadFile("screen.log");
  const std::size_t first = log.find("--- key wait 1 in SFRM ---\n");
  const std::size_t second = log.find("--- key wait 2 in SFRM ---\n");
  const std::size_t third = log.find("--- key wait 3 in SFRM ---\n");
  ASSERT_EQ(first, 0u) << log;
  ASSERT_NE(third, std::string::npos) << log;
  // "First box" from column 14 + INT(41 / 2) = 34 inside the frame of columns 14 and 66.
  const std::string firstRow = "║" + std::string(19, ' ') + "First box" + std::string(23, ' ') + "║";
  EXPECT_LT(log.find(firstRow, first), second) << log;
  EXPECT_LT(log.find(firstRow, second), third) << "the ignored key left the box up\n" << log;
  EXPECT_NE(log.substr(third).find("Second box"), std::string::npos) << log;
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3 * 26) << "a heading and 25 rows a wait";

  // A later run appends.
  auto again = std::make_unique<Machine>();
  test::WriteFile("MORE.KEYS", "Enter\n");
  SetUpScreenAndKeys(*again, "MORE.KEYS", "screen.log");
  again->rt.Keyboard().Read();
  EXPECT_EQ(test::ReadFile("screen.log").rfind("--- key wait 1 in "), log.size());
}

TEST_F(Terminal, WithoutATerminalAKeyWaitFailsAtOnce) {
  SetUpScreenAndKeys(*m, "", "");
  EXPECT_EQ(test::ErrorNumberOf([&] { Box("Nobody is there"); }), rt::kErrInputPastEnd);
}

TEST_F(Terminal, AMissingScriptOrAnUnwritableLogIsARunTimeErrorNamingIt) {
  auto missing = test::ErrorOf([&] { SetUpScreenAndKeys(*m, "NOPE.KEYS", ""); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->Number(), rt::kErrFileNotFound);
  EXPECT_NE(missing->Detail().find("NOPE.KEYS"), std::string::npos);
  auto log = test::ErrorOf([&] { SetUpScreenAndKeys(*m, "", "no/such/dir/screen.log"); });
  ASSERT_TRUE(log);
  EXPECT_NE(log->Detail().find("no/such/dir/screen.log"), std::string::npos);
}

}  // namespace
}  // namespace taxsuite
