// The taxsuite command line.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace taxsuite {

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace taxsuite
