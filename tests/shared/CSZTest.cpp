/*
 * Checks the joined city, state and zip line against a table of padded, missing and NUL-filled
 * parts.
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/CSZ.h"

namespace taxsuite {
namespace {

TEST(CSZ, CityStateAndZipLine) {
  struct Case {
    std::string city, state, zip, line;
  };
  // The state brings its comma even without a city, and the zip brings two blanks. Nine digits are
  // split by a hyphen after the fifth.
  const Case kCases[] = {
      {"Newark ", "NJ", "071021234", "Newark, NJ  07102-1234"},
      {"  Trenton", " NJ ", "08608    ", "Trenton, NJ  08608"},
      {"Newark", "", "", "Newark"},
      {"Newark", "  ", "         ", "Newark"},
      {"Newark", std::string(5, '\0'), std::string(15, '\0'), "Newark"},
      {"Newark", "", "07102", "Newark  07102"},
      {"", "NJ", "", ", NJ"},
      {"", "NJ", "07102", ", NJ  07102"},
      {"Newark", "NJ", "07102-1234", "Newark, NJ  07102-1234"},
      {"", "", "", ""},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(CSZ::CSZ(c.city, c.state, c.zip), c.line)
        << "CSZ(\"" << c.city << "\", \"" << c.state << "\", \"" << c.zip << "\")";
  }
}

}  // namespace
}  // namespace taxsuite
