// The two halves of `make bench` (tools/bench): runs a taxsuite command many times, either as a process
// each time or in this one process, and prints runs per second and peak resident memory.
//
//   taxsuite_bench process N PROGRAM ARG...    N runs of PROGRAM ARG... as a child process
//   taxsuite_bench inprocess N PROGRAM RET...  N rounds of `taxsuite run PROGRAM --return RET` over every
//                                              RET, through the command line in this process
// A run that fails stops the bench with its status.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "suite/CommandLine.h"

namespace {

using Clock = std::chrono::steady_clock;

void Report(const char* what, long runs, Clock::duration took, long peakKb) {
  const double seconds = std::chrono::duration<double>(took).count();
  std::printf("%-11s %6ld runs in %7.3f s: %9.1f runs/s, %8.3f ms a run, peak memory %ld KiB\n", what, runs,
              seconds, runs / seconds, 1000.0 * seconds / runs, peakKb);
}

int Process(long runs, char** argv) {
  const Clock::time_point start = Clock::now();
  long peakKb = 0;
  for (long i = 0; i < runs; ++i) {
    const pid_t pid = fork();
    if (pid < 0) {
      std::perror("fork");
      return 1;
    }
    if (pid == 0) {
      execv(argv[0], argv);
      std::perror(argv[0]);
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) < 0) {
      std::perror("wait4");
      return 1;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "run %ld of %s ended with status %d\n", i + 1, argv[0], status);
      return 1;
    }
    if (usage.ru_maxrss > peakKb) peakKb = usage.ru_maxrss;
  }
  Report("process", runs, Clock::now() - start, peakKb);
  return 0;
}

int InProcess(long rounds, const std::string& program, const std::vector<std::string>& returns) {
  const Clock::time_point start = Clock::now();
  for (long i = 0; i < rounds; ++i) {
    for (const std::string& ret : returns) {
      std::ostringstream out;
      std::ostringstream err;
      if (const int status = taxsuite::RunCommandLine({"run", program, "--return", ret}, out, err);
          status != 0) {
        std::cerr << ret << " ended with status " << status << ":\n" << err.str();
        return 1;
      }
    }
  }
  const Clock::duration took = Clock::now() - start;
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  Report("in-process", rounds * static_cast<long>(returns.size()), took, usage.ru_maxrss);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const long runs = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 0;
  if ((mode != "process" && mode != "inprocess") || runs <= 0 || argc < (mode == "process" ? 4 : 5)) {
    std::cerr << "usage: taxsuite_bench process N PROGRAM ARG...\n"
                 "       taxsuite_bench inprocess N PROGRAM RET...\n";
    return 1;
  }
  if (mode == "process") return Process(runs, argv + 3);
  return InProcess(runs, argv[3], std::vector<std::string>(argv + 4, argv + argc));
}
