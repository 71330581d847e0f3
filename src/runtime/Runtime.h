// The run-time module: what every program of a chain shares besides the common block.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Clock.h"
#include "runtime/Errors.h"
#include "runtime/Files.h"
#include "runtime/Keyboard.h"
#include "runtime/Screen.h"
#include "runtime/Sound.h"

namespace taxsuite::rt {

// Thrown by Chain(): a hand-over, never a RuntimeError, so no trap can swallow it.
struct ChainTo {
  std::string name;
};

// What a program's error handler answers for a trapped error.
enum class TrapAnswer { kRetry, kResumeNext };

using TrapHandler = std::function<TrapAnswer(const RuntimeError&)>;

// The registry's program names: trimmed, directory and a final ".EXE" (any case) removed, upper case.
std::string NormaliseProgramName(std::string_view name);

class Runtime {
 public:
  // The memory screen, an empty key script, a fake clock and recorded sound until live ones are installed
  // (LiveTerminal.h) or a test sets its own.
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  FileTable& Files() { return files_; }

  rt::Screen& Screen() { return *screen_; }
  rt::Keyboard& Keyboard() { return *keyboard_; }
  rt::Clock& Clock() { return *clock_; }
  rt::Sound& Sound() { return *sound_; }
  void SetClock(std::unique_ptr<rt::Clock> clock) { clock_ = std::move(clock); }
  void SetSound(std::unique_ptr<rt::Sound> sound) { sound_ = std::move(sound); }

  // Hand over to the named program; does not return.
  [[noreturn]] void Chain(std::string_view name);

  // Does the program exist? Asks the registry the runner installed; a name made absent answers no.
  bool ProgramExists(std::string_view name) const;
  void SetProgramLookup(std::function<bool(std::string_view)> lookup) { lookup_ = std::move(lookup); }
  void SetProgramAbsent(std::string_view name, bool absent = true);

  // The error trap of the running program; cleared at every hand-over.
  void SetTrap(TrapHandler handler) { trap_ = std::move(handler); }
  void ClearTrap() { trap_ = nullptr; }
  bool HasTrap() const { return static_cast<bool>(trap_); }
  const TrapHandler& Trap() const { return trap_; }

  // The run transcript: one line per entry of a stand-in, so flow tests can read the path a run took.
  void Transcript(std::string line) { transcript_.push_back(std::move(line)); }
  const std::vector<std::string>& TranscriptLines() const { return transcript_; }

  // Name of the running program (set by the runner), for error messages.
  const std::string& CurrentProgram() const { return currentProgram_; }
  void SetCurrentProgram(std::string name) { currentProgram_ = std::move(name); }

 private:
  FileTable files_;
  std::function<bool(std::string_view)> lookup_;
  std::set<std::string> absent_;
  TrapHandler trap_;
  std::string currentProgram_;
  std::vector<std::string> transcript_;
  // The keyboard reads the screen (guards, presenting before a read): declared after it, gone before it.
  std::unique_ptr<rt::Screen> screen_;
  std::unique_ptr<rt::Keyboard> keyboard_;
  std::unique_ptr<rt::Clock> clock_;
  std::unique_ptr<rt::Sound> sound_;
};

// Runs op under the program's trap: on a run-time error the handler answers Retry (run op again) or
// resume-next (carry on after op); a handler that takes the program's exit chains, which passes through.
template <typename Op>
void Guarded(Runtime& rt, Op&& op) {
  for (;;) {
    try {
      op();
      return;
    } catch (const RuntimeError& e) {
      if (!rt.HasTrap()) throw;
      TrapHandler handler = rt.Trap();
      if (handler(e) == TrapAnswer::kRetry) continue;
      return;
    }
  }
}

template <typename M, typename Op>
requires requires(M& m) {
  m.rt;
}
void Guarded(M& m, Op&& op) {
  Guarded(m.rt, std::forward<Op>(op));
}

}  // namespace taxsuite::rt
