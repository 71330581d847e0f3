/*
 * Maps program names to their entry functions, normalising on both registration and lookup so that
 * different spellings of a name can meet.
 */
#include "shared/ProgramRegistry.h"

#include <stdexcept>

namespace taxsuite {

void ProgramRegistry::Add(std::string_view name, ProgramMain main) {
  std::string n = rt::NormaliseProgramName(name);
  // emplace leaves an existing entry untouched, so a duplicate throws and the first registration
  // stays.
  if (!programs_.emplace(n, std::move(main)).second) throw std::logic_error("program registered twice: " + n);
}

const ProgramMain* ProgramRegistry::Find(std::string_view name) const {
  auto it = programs_.find(rt::NormaliseProgramName(name));
  return it == programs_.end() ? nullptr : &it->second;
}

std::vector<std::string> ProgramRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [n, _] : programs_) names.push_back(n);
  return names;
}

}  // namespace taxsuite
