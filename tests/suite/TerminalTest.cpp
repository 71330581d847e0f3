/*
 * Runs the suite with scripted keys and a screen log, with no terminal at all, and on a real
 * pseudo-terminal. The scripted test puts up message boxes through the fixture's Machine, lets the
 * script answer them and reads the log back to see what stood on the screen at each key wait. The
 * last test forks a child that runs the command line, sends it Ctrl-C, then judges its exit status
 * and the order of the bytes it wrote.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "TestSupport.h"
#include "shared/ERRMSG.h"
#include "suite/ChainRunner.h"
#include "suite/CommandLine.h"
#include "suite/Terminal.h"

namespace taxsuite {
namespace {

struct Terminal : test::TempDirTest {
  std::unique_ptr<Machine> m = std::make_unique<Machine>();
  // Waits for a key, so the Machine must have been through SetUpScreenAndKeys first. The variable
  // key works both ways: it tells ERRMSG which keys to accept and comes back as the key that
  // closed the box.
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
  // Two boxes make three waits: the "x" is ignored, so the first box waits again for Esc, and the
  // second box takes Alt-Q at wait 3.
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
  // The last heading must start exactly where the first run's text ended. That shows the old text
  // was kept and that a new Machine counts its waits from 1 again.
  EXPECT_EQ(test::ReadFile("screen.log").rfind("--- key wait 1 in "), log.size());
}

TEST_F(Terminal, WithoutATerminalAKeyWaitFailsAtOnce) {
  SetUpScreenAndKeys(*m, "", "");
  // With no script to read, the wait has to raise an error; blocking here would hang the whole
  // test run.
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

// Ctrl-C on a live terminal, at the print run's key wait: the terminal is given back, then "interrupted" and
// the status shells expect of SIGINT, 130.
TEST_F(Terminal, CtrlCEndsALiveRunWith130AfterRestoringTheTerminal) {
  std::filesystem::copy(test::SourcePath("examples/printing"), "pr");
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  // In the child forkpty returns 0 with the new terminal as its standard input, output and error;
  // the parent gets the child's pid and reads and writes the other end through master.
  const pid_t child = ::forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) GTEST_SKIP() << "no pseudo-terminal here";
  if (child == 0) {
    ::setenv("TERM", "xterm", 1);
    const int status = RunCommandLine({"run", "PFRM", "--return", "pr/PFRM.RET"}, std::cout, std::cerr);
    // _exit does not flush C++ streams, so unflushed text, the closing message included, would be
    // lost. Leaving through _exit also keeps the child from running the test program's own exit
    // handlers.
    std::cout.flush();
    std::cerr.flush();
    ::_exit(status);
  }
  std::string seen;
  bool sent = false;
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    const auto waited = std::chrono::steady_clock::now() - start;
    // Ctrl-C goes out once, when the box is seen or after 5 seconds, so a run that never shows the
    // box still comes to an end.
    if (!sent && (seen.find("PRINT2") != std::string::npos || waited > std::chrono::seconds(5))) {
      ASSERT_EQ(::write(master, "\x03", 1), 1);
      sent = true;
    }
    // The kill bounds the test: without it a child that ignores Ctrl-C would leave waitpid below
    // waiting for ever. Such a child then fails the WIFEXITED check.
    if (waited > std::chrono::seconds(15)) {
      ::kill(child, SIGKILL);
      break;
    }
    pollfd fd{master, POLLIN, 0};
    // The 100 ms limit brings the loop back to its time checks even while the child writes
    // nothing.
    if (::poll(&fd, 1, 100) <= 0) continue;
    char buf[4096];
    const ssize_t got = ::read(master, buf, sizeof buf);
    if (got <= 0) break;  // the child has gone and the terminal with it
    seen.append(buf, static_cast<std::size_t>(got));
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::close(master);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal: " << status;
  if (seen.find("cannot be opened") != std::string::npos) GTEST_SKIP() << "no terminal description for xterm";
  EXPECT_EQ(WEXITSTATUS(status), kExitInterrupted);
  const std::size_t box = seen.find("PRINT2");
  const std::size_t said = seen.find("taxsuite: interrupted");
  ASSERT_NE(box, std::string::npos) << seen;
  ASSERT_NE(said, std::string::npos) << seen;
  EXPECT_LT(box, said);
  // The terminal leaves the alternate screen before the message, so the message stays in sight.
  const std::size_t restored = seen.rfind("\x1b[?1049l", said);
  // The search runs backwards from the message, so a sequence sent after it does not count.
  EXPECT_NE(restored, std::string::npos) << "no end of the alternate screen before the message";
}

}  // namespace
}  // namespace taxsuite
