#include <gtest/gtest.h>

#include <string>

#include "prep_stage1/CSZLIMIT.h"

namespace taxsuite {
namespace {

TEST(CSZLIMIT, FitsTheLineToTheWidth) {
  struct Case {
    const char* city;
    const char* state;
    const char* zip;
    int16_t width;
    const char* expected;
  };
  const Case kCases[] = {
      {"SPRINGFIELD", "IL", "627041234", 0, "SPRINGFIELD, IL  62704-1234"},  // no limit: 27 characters
      {"SPRINGFIELD", "IL", "627041234", 30, "SPRINGFIELD, IL  62704-1234"},
      {"SPRINGFIELD", "IL", "627041234", 27, "SPRINGFIELD, IL  62704-1234"},
      {"SPRINGFIELD", "IL", "627041234", 26, "SPRINGFIELD, IL  62704"},
      {"SPRINGFIELD", "IL", "627041234", 24, "SPRINGFIELD, IL  62704"},
      {"SPRINGFIELD", "IL", "627041234", 20, "SPRINGFIE, IL  62704"},
      {"SPRINGFIELD", "IL", "627041234", 12, "S, IL  62704"},
      {"SPRINGFIELD", "IL", "627041234", 11, "IL  62704"},
      {"SPRINGFIELD", "IL", "627041234", 10, "IL  62704"},
      {"SPRINGFIELD", "IL", "627041234", 9, "IL  62704"},
      {"SPRINGFIELD", "IL", "627041234", 8, "L  62704"},
      {"SPRINGFIELD", "IL", "627041234", 5, "62704"},
      {"SPRINGFIELD", "IL", "627041234", 1, "4"},
      {"SPRINGFIELD", "IL", "62704", 0, "SPRINGFIELD, IL  62704"},
      // No state: no comma, the right-most characters come from the blanks and the ZIP.
      {"SPRINGFIELD", "", "62704", 10, "  62704"},
      {"SPRINGFIELD", "", "62704", 6, " 62704"},
      {"SPRINGFIELD", "", "62704", 15, "SPRINGFI  62704"},
      // No ZIP: only the city gives way.
      {"SPRINGFIELD", "IL", "", 12, "SPRINGFI, IL"},
      // Leading blanks of the city count in the cut, so the line comes out short.
      {"  SPRINGFIELD", "IL", "627041234", 20, "SPRINGF, IL  62704"},
      // A state text too long for any city: the city goes, never an error.
      {"SPRINGFIELD", "ILLINOIS STATE", "62704", 12, ", ILLINOIS STATE  62704"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(CSZLIMIT::FitCityStateZip(c.city, c.state, c.zip, c.width), c.expected)
        << "\"" << c.city << "\", \"" << c.state << "\", \"" << c.zip << "\", width " << c.width;
  }
}

}  // namespace
}  // namespace taxsuite
