/*
 * Finds the next flagged stage after the given one and turns its number into a program name.
 */
#include "calc_individual/NXTCHAIN.h"

namespace taxsuite::NXTCHAIN {

namespace {
constexpr int32_t kNoneFound = 99;
constexpr int32_t kEndOfChainStage = 12;
}  // namespace

std::string NextStageProgram(const Machine& m, int16_t stage) {
  const auto& flags = m.cb.StageFlags;
  int32_t found = kNoneFound;
  const int32_t upper = flags.UBound();
  // Starts past the current stage, so a stage never chains to itself: from 9 with flag 10 set, the
  // result is "ICOMP010".
  for (int32_t i = int32_t{stage} + 1; i <= upper; ++i) {
    if (flags(i) != 0) {
      found = i;
      break;
    }
  }
  if (found == kNoneFound || found == kEndOfChainStage) return "ICOMP";
  if (found == 0) return "ICOMP0";
  // Stages 10 and 11 are the programs ICOMP010 and ICOMP011.
  if (found == 10 || found == 11) return "ICOMP0" + std::to_string(found);
  return "ICOMP" + std::to_string(found);
}

}  // namespace taxsuite::NXTCHAIN
