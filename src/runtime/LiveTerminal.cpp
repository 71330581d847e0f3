#include "runtime/LiveTerminal.h"

#include <langinfo.h>
#include <poll.h>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <string>

#include "runtime/Clock.h"
#include "runtime/Cp437.h"
#include "runtime/Errors.h"
#include "runtime/Keyboard.h"
#include "runtime/Runtime.h"
#include "runtime/Screen.h"
#include "runtime/Sound.h"

// Last: its function-like macros (clear, erase, move, ...) must not meet the standard headers.
#include <curses.h>

namespace taxsuite::rt {

namespace {

constexpr int kEscDelayMs = 40;  // a lone Esc, not the start of a sequence, after this long
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// One ncurses session on the controlling terminal; the screen, keys and bell share it.
class Curses {
 public:
  Curses() {
    // Ctrl-C becomes news we read beside the keys, so the run ends through the command line with the
    // terminal restored (ncurses would end the process itself, with the usage status).
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    sigaction(SIGINT, nullptr, &oldAction_);
    pthread_sigmask(SIG_BLOCK, &interrupt, &oldMask_);
    interruptFd_ = signalfd(-1, &interrupt, SFD_NONBLOCK | SFD_CLOEXEC);
    if (interruptFd_ < 0) pthread_sigmask(SIG_SETMASK, &oldMask_, nullptr);  // Ctrl-C as ncurses has it
    // CP437 is drawn as Unicode: the terminal must be spoken to in UTF-8.
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
    term_ = newterm(nullptr, stdout, stdin);
    if (term_ == nullptr) {
      RestoreInterrupt();
      const char* t = std::getenv("TERM");
      Raise(kErrDeviceUnavailable, std::string("terminal \"") + (t ? t : "") + "\" cannot be opened");
    }
    cbreak();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);  // the bytes come to us; TerminalKeyDecoder reads the sequences
    meta(stdscr, TRUE);
    SetUpColours();
  }
  ~Curses() {
    endwin();
    delscreen(term_);
    RestoreInterrupt();
  }
  Curses(const Curses&) = delete;
  Curses& operator=(const Curses&) = delete;

  bool TooSmall() const { return getmaxy(stdscr) < kScreenRows || getmaxx(stdscr) < kScreenCols; }

  void Draw(const Screen& s) {
    last_ = &s;
    if (TooSmall()) {
      DrawTooSmall();
      return;
    }
    for (int r = 1; r <= kScreenRows; ++r) {
      for (int c = 1; c <= kScreenCols; ++c) {
        const Cell& cell = s.At(r, c);
        wchar_t text[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.ch)), L'\0'};
        auto [attrs, pair] = Attributes(cell.attr);
        cchar_t cc;
        setcchar(&cc, text, attrs, pair, nullptr);
        mvwadd_wch(stdscr, r - 1, c - 1, &cc);
      }
    }
    const Cursor& cur = s.CursorState();
    curs_set(!cur.visible ? 0 : cur.start <= 2 ? 2 : 1);
    wmove(stdscr, cur.row - 1, cur.col - 1);
    wrefresh(stdscr);
  }

  // A byte from the terminal within the timeout (-1 waits), or -1. A resize redraws and goes on waiting.
  // Ctrl-C throws Interrupted.
  int Read(int timeoutMs) {
    wtimeout(stdscr, 0);
    for (;;) {
      if (CtrlCPending()) throw rt::Interrupted{};
      int c = wgetch(stdscr);
      if (c == KEY_RESIZE) {
        werase(stdscr);
        if (last_ != nullptr) Draw(*last_);
        continue;
      }
      if (c >= 0 && c <= 255) return c;
      if (timeoutMs == 0) return -1;
      pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {interruptFd_, POLLIN, 0}};
      int ready = ::poll(fds, interruptFd_ >= 0 ? 2 : 1, timeoutMs);
      if (ready == 0 || (ready < 0 && errno != EINTR)) return -1;
      if (ready > 0 && timeoutMs > 0) timeoutMs = 0;  // one wait, not one per byte
    }
  }

  void Bell() { beep(); }

 private:
  void SetUpColours() {
    if (!has_colors() || start_color() == ERR) return;
    if (COLORS >= 16 && COLOR_PAIRS >= 128) {
      pairsPerBack_ = 16;
    } else if (COLOR_PAIRS >= 64) {
      pairsPerBack_ = 8;  // bright foregrounds become bold
    } else {
      return;
    }
    assume_default_colors(COLOR_BLACK, COLOR_BLACK);  // pair 0 is attribute 0, black on black
    for (int back = 0; back < 8; ++back) {
      for (int fore = 0; fore < pairsPerBack_; ++fore) {
        short f = static_cast<short>(kCursesColour[fore & 7] + (fore >= 8 ? 8 : 0));
        if (back + fore > 0)
          init_pair(static_cast<short>(back * pairsPerBack_ + fore), f, kCursesColour[back]);
      }
    }
  }

  std::pair<attr_t, short> Attributes(uint8_t attr) const {
    int fore = attr & 15, back = (attr >> 4) & 7;
    attr_t a = (attr & kBlinkBit) ? A_BLINK : A_NORMAL;
    if (pairsPerBack_ == 16) return {a, static_cast<short>(back * 16 + fore)};
    if (fore >= 8) a |= A_BOLD;
    if (pairsPerBack_ == 8) return {a, static_cast<short>(back * 8 + (fore & 7))};
    if (back != 0) a |= A_REVERSE;  // no colours: the box stands out in reverse
    return {a, 0};
  }

  void DrawTooSmall() {
    werase(stdscr);
    curs_set(0);
    char size[64];
    std::snprintf(size, sizeof size, "This one is %d columns by %d rows.", getmaxx(stdscr), getmaxy(stdscr));
    const std::string lines[] = {"This program needs a terminal of at least 80 columns by 25 rows.", size,
                                 "Please enlarge it to go on."};
    int row = 0;
    for (const std::string& l : lines) mvwaddnstr(stdscr, row++, 0, l.c_str(), getmaxx(stdscr));
    wrefresh(stdscr);
  }

  bool CtrlCPending() {
    signalfd_siginfo info;
    return interruptFd_ >= 0 && ::read(interruptFd_, &info, sizeof info) == static_cast<ssize_t>(sizeof info);
  }

  // Takes a pending Ctrl-C (so it is not delivered afterwards) and gives SIGINT its old handling back.
  void RestoreInterrupt() {
    if (interruptFd_ >= 0) {
      while (CtrlCPending()) {
      }
      ::close(interruptFd_);
      interruptFd_ = -1;
    }
    sigaction(SIGINT, &oldAction_, nullptr);
    pthread_sigmask(SIG_SETMASK, &oldMask_, nullptr);
  }

  SCREEN* term_ = nullptr;
  int interruptFd_ = -1;
  struct sigaction oldAction_ {};
  sigset_t oldMask_{};
  const Screen* last_ = nullptr;
  int pairsPerBack_ = 0;
};

class LiveScreen : public ScreenBackend {
 public:
  explicit LiveScreen(std::shared_ptr<Curses> t) : t_(std::move(t)) {}
  void Present(const Screen& s) override { t_->Draw(s); }

 private:
  std::shared_ptr<Curses> t_;
};

class LiveKeys : public KeySource {
 public:
  explicit LiveKeys(std::shared_ptr<Curses> t) : t_(std::move(t)) {}
  bool Ready() override {
    Pump(0);
    return !queue_.empty();
  }
  Key Take() override {
    while (queue_.empty()) Pump(-1);
    Key k = queue_.front();
    queue_.pop_front();
    return k;
  }
  void Drop() override {
    Pump(0);
    queue_ = std::deque<Key>();
  }

 private:
  // Reads what the terminal has sent (waiting up to timeoutMs for the first byte) and decodes it.
  void Pump(int timeoutMs) {
    int wait = timeoutMs;
    for (;;) {
      int c = t_->Read(wait);
      if (c < 0) {
        if (decoder_.NeedsMore()) decoder_.Timeout();
        break;
      }
      decoder_.Feed(static_cast<uint8_t>(c));
      wait = decoder_.NeedsMore() ? kEscDelayMs : 0;
    }
    while (std::optional<Key> k = decoder_.Next()) {
      if (!t_->TooSmall()) queue_.push_back(*k);  // nobody can see what a key would answer
    }
  }

  std::shared_ptr<Curses> t_;
  TerminalKeyDecoder decoder_;
  std::deque<Key> queue_;
};

class LiveSound : public Sound {
 public:
  explicit LiveSound(std::shared_ptr<Curses> t) : t_(std::move(t)) {}
  void Tone(double, double) override { t_->Bell(); }
  void Bell() override { t_->Bell(); }

 private:
  std::shared_ptr<Curses> t_;
};

}  // namespace

void UseLiveTerminal(Runtime& rt) {
  auto t = std::make_shared<Curses>();
  rt.Keyboard().SetSource(std::make_unique<LiveKeys>(t));
  rt.SetSound(std::make_unique<LiveSound>(t));
  rt.SetClock(std::make_unique<SystemClock>());
  rt.Screen().SetBackend(std::make_unique<LiveScreen>(t));
}

void UseMemoryTerminal(Runtime& rt) {
  rt.Screen().SetBackend(nullptr);
  rt.Keyboard().SetSource(nullptr);
  rt.SetSound(std::make_unique<SilentSound>());
}

}  // namespace taxsuite::rt
