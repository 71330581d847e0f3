// The programs a build holds, by normalised name.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shared/Machine.h"

namespace taxsuite {

using ProgramMain = std::function<void(Machine&)>;

class ProgramRegistry {
 public:
  void Add(std::string_view name, ProgramMain main);
  // nullptr when the (normalised) name is not registered.
  const ProgramMain* Find(std::string_view name) const;
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, ProgramMain> programs_;
};

}  // namespace taxsuite
