#include "runtime/Runtime.h"

#include <cctype>

namespace taxsuite::rt {

// "C:\TAX\menu.exe " becomes "MENU": blanks go first, or the ending would not be found at the end.
std::string NormaliseProgramName(std::string_view name) {
  std::size_t b = 0, e = name.size();
  while (b < e && (name[b] == ' ' || name[b] == '\t' || name[b] == '\0')) ++b;
  while (e > b && (name[e - 1] == ' ' || name[e - 1] == '\t' || name[e - 1] == '\0')) --e;
  std::string_view s = name.substr(b, e - b);
  std::size_t slash = s.find_last_of("\\/:");
  if (slash != std::string_view::npos) s = s.substr(slash + 1);
  std::string out;
  for (char c : s) out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (out.size() >= 4 && out.compare(out.size() - 4, 4, ".EXE") == 0) out.resize(out.size() - 4);
  return out;
}

Runtime::Runtime()
    : screen_(std::make_unique<rt::Screen>()),
      keyboard_(std::make_unique<rt::Keyboard>(*screen_)),
      clock_(std::make_unique<FakeClock>()),
      sound_(std::make_unique<RecordingSound>()) {}

Runtime::~Runtime() = default;

void Runtime::Chain(std::string_view name) {
  // The name is copied because the caller's text may be destroyed while the exception unwinds.
  throw ChainTo{std::string(name)};
}

// The absent mark wins over the registry, and without an installed lookup no program exists.
bool Runtime::ProgramExists(std::string_view name) const {
  std::string n = NormaliseProgramName(name);
  if (absent_.count(n)) return false;
  return lookup_ && lookup_(n);
}

void Runtime::SetProgramAbsent(std::string_view name, bool absent) {
  std::string n = NormaliseProgramName(name);
  if (absent)
    absent_.insert(n);
  else
    absent_.erase(n);
}

}  // namespace taxsuite::rt
