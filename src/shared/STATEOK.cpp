#include "shared/STATEOK.h"

#include <string_view>

namespace taxsuite::STATEOK {

namespace {

// Three-character cells: the blank code, the 50 states, the territories and DC, then the extra state-form
// codes.
constexpr std::string_view kValidCodes =
    "  ,AK,AL,AR,AZ,CA,CO,CT,DE,FL,GA,HI,IA,ID,IL,IN,KS,KY,LA,MA,MD,ME,"
    "MI,MN,MO,MS,MT,NC,ND,NE,NH,NJ,NM,NV,NY,OH,OK,OR,PA,RI,SC,SD,TN,"
    "TX,UT,VA,VT,WA,WI,WV,WY,AS,DC,GU,MP,VI,PR,NX,N2,O2";

}  // namespace

int16_t StateCodeValid(const std::string& code) {
  if (code.size() < 2) return 0;
  std::string_view c = std::string_view(code).substr(0, 2);
  // A search of the whole text, so a pair that straddles a comma must be ruled out by the comma itself.
  bool found = kValidCodes.find(c) != std::string_view::npos && c.find(',') == std::string_view::npos;
  return found ? -1 : 0;
}

}  // namespace taxsuite::STATEOK
