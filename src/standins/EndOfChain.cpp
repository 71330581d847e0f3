#include "standins/EndOfChain.h"

#include <string>
#include <string_view>
#include <vector>

#include "shared/CommonAccess.h"

namespace taxsuite {

namespace {

struct EndProgram {
  std::string_view name;
  std::vector<std::string_view> words;  // what the real program starts from
};

// The transcript line: the program and `Word=value` for each word it acted on.
std::string TranscriptLine(const SharedCommon& cb, const EndProgram& p) {
  std::string line(p.name);
  for (std::string_view w : p.words) {
    for (const auto& [expr, value] : ShowCommon(cb, ParseCommonRef(w))) line += " " + expr + "=" + value;
  }
  return line;
}

}  // namespace

void RegisterEndOfChain(ProgramRegistry& registry) {
  const std::vector<std::string_view> kReturn = {"ReturnTypeLetter", "ReturnBaseName"};
  const EndProgram kPrograms[] = {
      {"PCOMP1", kReturn},        {"SCOMP1", kReturn},
      {"CCOMP1", kReturn},        {"PCOMP", kReturn},
      {"ICOMP011", kReturn},      {"ICOMP", kReturn},
      {"UTILITY", {"ProgramId"}}, {"BATCH", {"RunMode", "BatchRunFlag", "ProgramId"}},
  };
  for (const EndProgram& p : kPrograms) {
    registry.Add(p.name, [p](Machine& m) { m.rt.Transcript(TranscriptLine(m.cb, p)); });
  }
}

}  // namespace taxsuite
