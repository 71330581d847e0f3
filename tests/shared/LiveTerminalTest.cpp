// The live back-ends on a real terminal: tmux runs the probe program; the test reads the pane.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "TestSupport.h"

namespace taxsuite {
namespace {

// Wraps the text in single quotes for the shell. A quote inside closes the string, adds an escaped
// quote and opens it again, so a'b becomes 'a'\''b'.
std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// A private tmux server (its own socket) that goes when the test does.
class Tmux {
 public:
  // Process id and clock reading together keep the socket name apart from those of other test runs
  // at the same time.
  explicit Tmux(const std::filesystem::path& dir)
      : socket_("taxsuite-test-" + std::to_string(getpid()) + "-" +
                std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())),
        config_(dir / "tmux.conf") {
    // With the status line on, tmux would take a row from the window and the probe would never see
    // its 25 rows.
    test::WriteFile(config_, "set -g status off\nset -g default-terminal screen\n");
  }
  // Also ends the probe when a failed ASSERT leaves the test early.
  ~Tmux() { Run("kill-server"); }

  // Returns what tmux printed, errors included, so a failed command shows up in the assertion
  // messages; if the shell can't be started the result is empty. The UTF-8 locale and -u keep the
  // frame characters intact.
  std::string Run(const std::string& args) const {
    const std::string cmd = "LC_ALL=C.UTF-8 tmux -u -L " + Quote(socket_) + " -f " + Quote(config_.string()) +
                            " " + args + " 2>&1";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
      char buf[4096];
      std::size_t n;
      while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
      pclose(p);
    }
    return out;
  }
  std::string Pane() const { return Run("capture-pane -p -t probe"); }

  // Polls the pane until it satisfies the test, for up to ten seconds.
  bool WaitFor(const std::function<bool(const std::string&)>& ok, std::string& pane) const {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Looks at least once, and leaves the last capture in pane so that a timeout can report it.
    do {
      pane = Pane();
      if (ok(pane)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < end);
    return false;
  }
  bool WaitForText(const std::string& text, std::string& pane) const {
    return WaitFor([&](const std::string& p) { return p.find(text) != std::string::npos; }, pane);
  }

 private:
  std::string socket_;
  std::filesystem::path config_;
};

std::string Line(const std::string& pane, int row) {
  std::size_t b = 0;
  for (int r = 1; r < row && b != std::string::npos; ++r) {
    b = pane.find('\n', b);
    if (b != std::string::npos) ++b;
  }
  if (b == std::string::npos) return {};
  // On a last line without a newline, find gives npos and the length is huge; substr cuts it at
  // the end of the text.
  return pane.substr(b, pane.find('\n', b) - b);
}

// The screen column (from 1) where the text starts on the line, counted in characters; 0 when absent.
int Column(const std::string& line, const std::string& text) {
  std::size_t at = line.find(text);
  if (at == std::string::npos) return 0;
  int col = 1;
  // UTF-8 continuation bytes are not counted, so a three-byte frame character moves the column by
  // one.
  for (std::size_t i = 0; i < at; ++i) col += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
  return col;
}

class LiveTerminal : public test::TempDirTest {};

TEST_F(LiveTerminal, ShowsTheFramedBoxAndRestoresTheScreen) {
  if (std::system("command -v tmux >/dev/null 2>&1") != 0) GTEST_SKIP() << "tmux is not installed";
  // The probe must be built into the same directory as this test program.
  const std::filesystem::path probe =
      std::filesystem::read_symlink("/proc/self/exe").parent_path() / "live_box_probe";
  ASSERT_TRUE(std::filesystem::exists(probe)) << probe;
  const std::filesystem::path result = Dir() / "result.txt";
  Tmux tmux(Dir());
  std::string pane;

  // The probe's command is quoted twice: once for the shell tmux starts, and once for the shell
  // that runs tmux. The window starts too small on purpose, to bring up the size message.
  tmux.Run("new-session -d -s probe -x 70 -y 20 " +
           Quote(Quote(probe.string()) + " " + Quote(result.string())));
  ASSERT_TRUE(tmux.WaitForText("needs a terminal of at least 80 columns by 25 rows", pane)) << pane;
  EXPECT_NE(pane.find("This one is 70 columns by 20 rows."), std::string::npos) << pane;

  tmux.Run("resize-window -t probe -x 80 -y 25");
  // This prompt is the last text DrawBackground writes, so once it shows, the pane can serve as
  // the reference for the restored screen.
  ASSERT_TRUE(tmux.WaitForText("Press x for the box", pane)) << pane;
  const std::string before = pane;
  EXPECT_TRUE(Line(before, 1).starts_with("Background row 01: the quick brown fox")) << before;
  EXPECT_EQ(
      Line(before, 24), " " +
                            [] {
                              std::string rule;
                              for (int i = 0; i < 78; ++i) rule += "═";
                              return rule;
                            }())
      << before;

  tmux.Run("send-keys -t probe x");
  ASSERT_TRUE(tmux.WaitForText("Live box test", pane)) << pane;
  std::string across;
  for (int i = 0; i < 51; ++i) across += "═";
  // The frame is 51 characters and two corners, 53 columns, and 14 + 52 is 66.
  EXPECT_EQ(Column(Line(pane, 8), "╔" + across + "╗"), 14) << "the frame from column 14 to 66\n" << pane;
  EXPECT_EQ(Column(Line(pane, 16), "╚" + across + "╝"), 14) << pane;
  EXPECT_EQ(Column(Line(pane, 10), "Live box test"), 14 + 18) << pane;  // 14 + INT((50 - 13) / 2)
  EXPECT_EQ(Column(Line(pane, 12), "The screen under this box comes back"), 14 + 7) << pane;

  tmux.Run("send-keys -t probe Enter");
  ASSERT_TRUE(tmux.WaitFor([&](const std::string& p) { return p == before; }, pane))
      << "expected the screen as it was:\n"
      << before << "\ngot:\n"
      << pane;

  tmux.Run("send-keys -t probe Escape");
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The probe opens the file at its start and writes at its end, so the file's existence says
  // nothing; the newline marks a finished result.
  while (test::ReadFile(result).find('\n') == std::string::npos && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(test::ReadFile(result), "0 Esc\n") << "Enter ended the box; Esc came through as Esc";
}

}  // namespace
}  // namespace taxsuite
