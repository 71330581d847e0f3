#include "prep_stage1/CSZLIMIT.h"

#include <cstdint>

#include "shared/CSZ.h"
#include "shared/TextHelpers.h"

namespace taxsuite::CSZLIMIT {

namespace {

std::string RightMost(const std::string& s, int16_t n) {
  const std::size_t count = n < 0 ? 0 : static_cast<std::size_t>(n);
  return count >= s.size() ? s : s.substr(s.size() - count);
}

}  // namespace

std::string FitCityStateZip(const std::string& city, const std::string& state, const std::string& zip,
                            int16_t width) {
  const std::string full = CSZ::CSZ(city, state, zip);
  if (width == 0) return full;
  const std::string zip5 = zip.substr(0, 5);
  // Below 12 no character of a city fits after the ", ST  12345" tail.
  if (width < 12) return RightMost(CSZ::CSZ("", state, zip5), width >= 9 ? int16_t{9} : width);
  const auto limit = static_cast<std::size_t>(width);
  if (full.size() <= limit) return full;
  const std::string shorter = CSZ::CSZ(city, state, zip5);
  if (shorter.size() <= limit) return shorter;
  const auto trimmedCity = static_cast<int64_t>(Text::Trim(city).size());
  // At least 1 for a two-letter state; a longer state text can eat the whole city, never more.
  const int64_t keep = static_cast<int64_t>(limit) + trimmedCity - static_cast<int64_t>(shorter.size());
  return CSZ::CSZ(keep > 0 ? city.substr(0, static_cast<std::size_t>(keep)) : std::string(), state, zip5);
}

}  // namespace taxsuite::CSZLIMIT
