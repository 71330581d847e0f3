/*
 * Inserts separators by slicing the trimmed digits at fixed positions for each kind; an unknown
 * kind returns the text without its trailing blanks and NULs.
 */
#include "shared/INDASH.h"

#include "shared/TextHelpers.h"

namespace taxsuite::INDASH {

std::string INDASH(const std::string& digits, const std::string& kind) {
  std::string asIs = Text::RTrim(digits, Text::kBlankOrNul);
  std::string t = Text::Trim(digits);
  if (t.empty() || t[0] < '0' || t[0] > '9' || t.find_first_of("-/()") != std::string::npos) return asIs;
  // Characters n.. (from 1) of t, k of them; empty beyond the end.
  auto part = [&](std::size_t n, std::size_t k = std::string::npos) {
    // The guard matters for short input, because substr throws when its start lies beyond the end.
    return n > t.size() ? std::string() : t.substr(n - 1, k);
  };
  std::string upper = Text::UpperCase(kind);
  if (upper == "D") return part(1, 2) + "/" + part(3, 2) + "/" + part(5, 2);
  if (upper == "E") return part(1, 2) + "-" + part(3);
  if (upper == "P") return t.size() > 10 ? asIs : "(" + part(1, 3) + ")" + part(4, 3) + "-" + part(7, 4);
  // "123456789" becomes "123-45-6789".
  if (upper == "S") return part(1, 3) + "-" + part(4, 2) + "-" + part(6, 4);
  // Five characters or fewer get no dash; "123456789" becomes "12345-6789".
  if (upper == "Z") return t.size() > 5 ? part(1, 5) + "-" + part(6, 4) : t;
  return asIs;
}

}  // namespace taxsuite::INDASH
