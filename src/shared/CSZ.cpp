/*
 * Builds the line from left to right and tests each optional part first, so a blank state or ZIP
 * leaves no separator behind.
 */
#include "shared/CSZ.h"

#include "shared/INDASH.h"
#include "shared/TextHelpers.h"

namespace taxsuite::CSZ {

std::string CSZ(const std::string& city, const std::string& state, const std::string& zip) {
  std::string line = Text::Trim(city);
  if (!Text::IsBlank(state)) line += ", " + Text::Trim(state);
  std::string z = INDASH::INDASH(zip, "Z");
  if (!Text::IsBlank(z)) line += "  " + Text::Trim(z);
  return Text::RTrim(line);
}

}  // namespace taxsuite::CSZ
