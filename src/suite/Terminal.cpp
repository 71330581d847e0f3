/*
 * Gives a machine its terminal, keyboard and clock for one run, and can attach a log of the
 * screen. A key script takes precedence over a live terminal; the memory terminal is set up before
 * the script is loaded, because loading takes the runtime's screen.
 */
#include "suite/Terminal.h"

#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <memory>

#include "runtime/Clock.h"
#include "runtime/Keyboard.h"
#include "runtime/LiveTerminal.h"

namespace taxsuite {

namespace {
std::ofstream OpenLog(const std::string& path) {
  std::ofstream f(path, std::ios::binary | std::ios::app);
  if (!f) rt::Raise(rt::ErrorNumberOfErrno(errno, rt::kErrPathFileAccess), "screen log " + path);
  return f;
}
}  // namespace

void SetUpScreenAndKeys(Machine& m, const std::string& keysFile, const std::string& screenLog) {
  rt::Runtime& r = m.rt;
  if (!keysFile.empty()) {
    rt::UseMemoryTerminal(r);
    r.Keyboard().SetSource(rt::ScriptedKeys::Load(r.Screen(), keysFile));
    r.SetClock(std::make_unique<rt::SystemClock>());
  } else if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO)) {
    rt::UseLiveTerminal(r);
  } else {
    rt::UseMemoryTerminal(r);
    r.SetClock(std::make_unique<rt::SystemClock>());
  }
  StartScreenLog(m, screenLog);
}

void StartScreenLog(Machine& m, const std::string& screenLog) {
  if (screenLog.empty()) return;
  OpenLog(screenLog);  // fail before the run, not at its first key wait
  rt::Runtime& r = m.rt;
  // The listener holds the runtime by reference but its own copy of the path, and its count starts
  // at 1 for each call. Reopening and closing the file at every wait gets each screen written out
  // before the next one.
  r.Keyboard().AddWaitListener([&r, screenLog, waits = 0]() mutable {
    std::ofstream f = OpenLog(screenLog);
    f << "--- key wait " << ++waits << " in " << r.CurrentProgram() << " ---\n" << r.Screen().Text();
  });
}

void EndScreen(Machine& m) {
  rt::UseMemoryTerminal(m.rt);
}

}  // namespace taxsuite
