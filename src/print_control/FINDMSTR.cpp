/*
 * Looks a print code up by a linear scan from 1, so among duplicate codes the lowest index wins.
 */
#include "print_control/FINDMSTR.h"

#include "shared/TextHelpers.h"

namespace taxsuite::FINDMSTR {

int16_t FindFormEntry(Machine& m, std::string& code) {
  code = Text::RTrim(code);
  const auto& queue = m.cb.PrintQueue;
  if (!queue.IsDimensioned()) return 0;
  for (int32_t i = 1; i <= queue.UBound(); ++i) {
    if (Text::RTrim(queue(i).PrintCode()) == code) return static_cast<int16_t>(i);
  }
  return 0;
}

}  // namespace taxsuite::FINDMSTR
