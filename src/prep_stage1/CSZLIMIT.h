// The city, state and ZIP line of an address made to fit a form field.
#pragma once

#include <cstdint>
#include <string>

namespace taxsuite::CSZLIMIT {

// The CSZ line when it fits `width` (0: no limit); else without the ZIP+4 suffix; else with the city cut
// by the excess. A width of 9 to 11 gives the state, two blanks and the 5-digit ZIP; 1 to 8 the right-most
// `width` characters of the line without a city.
std::string FitCityStateZip(const std::string& city, const std::string& state, const std::string& zip,
                            int16_t width);

}  // namespace taxsuite::CSZLIMIT
