// Month names.
#pragma once

#include <cstdint>
#include <string>

namespace taxsuite::MONTH {

// "January" .. "December"; "" outside 1 to 12.
std::string MonthName(int16_t month);
// The first three letters of MonthName.
std::string MonthAbbrev(int16_t month);

}  // namespace taxsuite::MONTH
