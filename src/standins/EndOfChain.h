// Stand-ins for the programs of the wider suite at which our chains end: business stage 1 (PCOMP1, SCOMP1,
// CCOMP1), the partnership program after stage 3 (PCOMP), the individual stage 11 and end of chain
// (ICOMP011, ICOMP), the utilities menu (UTILITY) and batch printing (BATCH). Each writes one transcript
// line with the common-block words it was handed and ends the chain.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "shared/ProgramRegistry.h"

namespace taxsuite {

// A stand-in's transcript line: the program and `Word=value` for each common-block word it acted on.
std::string StandinLine(const SharedCommon& cb, std::string_view program,
                        std::span<const std::string_view> words);

void RegisterEndOfChain(ProgramRegistry& registry);

}  // namespace taxsuite
