/*
 * Registers a handler for each program at which a chain ends; when run, it writes one transcript
 * line built by StandinLine from the current common block.
 */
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

}  // namespace

std::string StandinLine(const SharedCommon& cb, std::string_view program,
                        std::span<const std::string_view> words) {
  std::string line(program);
  for (std::string_view w : words) {
    // A word is parsed as a reference and may show several values, each added as its own "
    // expr=value".
    for (const auto& [expr, value] : ShowCommon(cb, ParseCommonRef(w))) line += " " + expr + "=" + value;
  }
  return line;
}

void RegisterEndOfChain(ProgramRegistry& registry) {
  const std::vector<std::string_view> kReturn = {"ReturnTypeLetter", "ReturnBaseName"};
  const EndProgram kPrograms[] = {
      {"PCOMP1", kReturn},        {"SCOMP1", kReturn},
      {"CCOMP1", kReturn},        {"PCOMP", kReturn},
      {"ICOMP011", kReturn},      {"ICOMP", kReturn},
      {"UTILITY", {"ProgramId"}}, {"BATCH", {"RunMode", "BatchRunFlag", "ProgramId"}},
  };
  for (const EndProgram& p : kPrograms) {
    // The handler outlives the local table, so it captures p by copy; the names inside view string
    // literals.
    registry.Add(p.name, [p](Machine& m) { m.rt.Transcript(StandinLine(m.cb, p.name, p.words)); });
  }
}

}  // namespace taxsuite
