/*
 * Builds screen libraries from text source, writes them to disk, opens them and shows their
 * screens, then compares characters and attributes cell by cell. In the source a "|" line is a row
 * of characters and a "~" line gives the colour codes of the row above it. Opening reports trouble
 * through a status and showing through false, while building throws an error that names the source
 * line.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
#include "runtime/Errors.h"
#include "toolkit/ScreenLibrary.h"

namespace taxsuite::kit {
namespace {

// Two screens; the library's own colour 1 is 0x17 and colour 2 is 0x4E, the rest 7.
constexpr const char* kSource =
    "# print-control screens\n"
    "colours 23 78 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7 7\n"
    "screen Print2 3 10\n"
    "|┌──┐\n"
    "~ BB \n"
    "|│ok│ longer\n"
    "end\n"
    "screen PRTCHAR 1 1\n"
    "|X\n"
    "end\n";

class ScreenLibraryTest : public test::TempDirTest {
 protected:
  // Columns from..from+n-1 of a row as CP437 bytes.
  std::string Cells(int row, int from, int n) const {
    // Returns the raw screen codes and not Unicode, so the expected frames are written as bytes
    // such as \xDA.
    std::string s;
    for (int c = from; c < from + n; ++c) s += static_cast<char>(screen.At(row, c).ch);
    return s;
  }
  rt::Settings settings;
  rt::Screen screen;
};

TEST_F(ScreenLibraryTest, ShowsAScreenByNameAtItsPlaceInTheLibraryColours) {
  test::WriteFile("P00.SLB", BuildScreenLibrary(kSource));
  ScreenLibrary lib;
  // the name as it comes from a 12-character field: blanks, then the NUL
  ASSERT_EQ(lib.Open(std::string("p00.slb     ") + '\0', settings), 0);
  // The source spells the name Print2, so finding print2 here and PRINT2 in other tests shows that
  // case does not matter.
  EXPECT_TRUE(lib.Holds("print2"));
  ASSERT_TRUE(lib.Show(screen, "print2"));
  EXPECT_EQ(Cells(3, 10, 11), "\xDA\xC4\xC4\xBF       ");
  // the rows are padded to the widest, so the whole rectangle is the screen's
  EXPECT_EQ(Cells(4, 10, 11), "\xB3ok\xB3 longer");
  EXPECT_EQ(screen.At(3, 10).attr, 0x17);  // blank code: colour 1
  EXPECT_EQ(screen.At(3, 11).attr, 0x4E);  // "B": colour 2
  EXPECT_EQ(screen.At(3, 20).attr, 0x17);
  EXPECT_EQ(screen.At(3, 21).attr, rt::kDefaultAttr);
  EXPECT_EQ(screen.At(3, 9).ch, ' ');  // left of its place: untouched
  EXPECT_EQ(screen.At(3, 9).attr, rt::kDefaultAttr);
}

TEST_F(ScreenLibraryTest, HandedColourTableReplacesTheStoredColours) {
  test::WriteFile("P00.SLB", BuildScreenLibrary(kSource));
  ScreenLibrary lib;
  // Index 0 holds colour 1 and index 1 colour 2. The table is handed over before the library is
  // opened and switched on afterwards, so opening must neither drop it nor overwrite it with the
  // stored colours.
  ColourTable handed{};
  handed.fill(0);
  handed[0] = 0x70;
  handed[1] = 0x1F;
  lib.SetColourTable(handed);
  ASSERT_EQ(lib.Open("P00.SLB", settings), 0);
  lib.UseHandedColours(true);
  lib.Show(screen, "PRINT2");
  EXPECT_EQ(screen.At(3, 10).attr, 0x70);
  EXPECT_EQ(screen.At(3, 11).attr, 0x1F);
}

TEST_F(ScreenLibraryTest, WhatCannotBeShownDrawsNothing) {
  std::string good = BuildScreenLibrary(kSource);
  std::string badSignature = good;
  badSignature[3] = 'x';
  std::string nulInName = good;  // the name "PRINT2" stands after the header, the colours and its length
  // The 22-byte header and 20 colours fill offsets 0 to 41, and the length byte stands at 42. The
  // name starts at 43, so offset 48 is its last character, the "2".
  nulInName[42 + 1 + 5] = '\0';
  struct Case {
    const char* what;
    std::string bytes;  // empty: no file at all
    int status;
  };
  // A missing file gives the run-time error number and malformed bytes give -1. The library is
  // taken whole or not at all: with just the last screen cut short, PRINT2 cannot be shown either.
  const Case kCases[] = {
      {"missing file", "", rt::kErrFileNotFound},
      {"wrong signature", badSignature, -1},
      {"header only", good.substr(0, 22), -1},
      {"last screen cut short", good.substr(0, good.size() - 1), -1},
      {"a NUL in a screen name", nulInName, -1},
  };
  for (const Case& c : kCases) {
    std::filesystem::remove("P00.SLB");
    if (!c.bytes.empty()) test::WriteFile("P00.SLB", c.bytes);
    ScreenLibrary lib;
    EXPECT_EQ(lib.Open("P00.SLB", settings), c.status) << c.what;
    EXPECT_FALSE(lib.IsOpen()) << c.what;
    EXPECT_FALSE(lib.Show(screen, "PRINT2")) << c.what;
  }
  // A blank screen reads as 25 line ends with no text between them. The screen is shared by all
  // the cases, so one stray cell from any of them would show here.
  EXPECT_EQ(screen.Text(), std::string(25, '\n'));

  test::WriteFile("P00.SLB", good);
  ScreenLibrary lib;
  ASSERT_EQ(lib.Open("P00.SLB", settings), 0);
  EXPECT_FALSE(lib.Show(screen, "PRINT9"));
  lib.Close();
  EXPECT_FALSE(lib.Show(screen, "PRINT2"));
  EXPECT_EQ(screen.Text(), std::string(25, '\n'));
}

TEST_F(ScreenLibraryTest, MalformedSourceNamesItsLine) {
  struct Case {
    std::string source;
    const char* detail;
  };
  // Limits are checked against 25 rows and 80 columns: three characters from column 79 reach 81,
  // and a second row from row 25 reaches 26, which is noticed at the "end" line. The codes A to T
  // match the 20 attributes a colours line takes. The name with NULs needs its length of 19 given,
  // because a plain literal would stop at the first NUL.
  const Case kCases[] = {
      {"screen A 1 1\n|x\n", "line 2: screen A has no end"},
      {"screen A 0 1\nend\n", "line 1: \"0\" is not a number from 1 to 25"},
      {"screen A 25 1\n|x\n|y\nend\n", "line 4: screen A runs off the screen"},
      {"screen A 1 79\n|xyz\nend\n", "line 3: screen A runs off the screen"},
      {"screen A 1 1\n~A\nend\n", "line 2: colours before any row"},
      {"screen A 1 1\n|x\n~Z\nend\n", "line 3: colour codes are A to T"},
      {"colours 1 2\n", "line 1: colours takes 20 attributes"},
      {"frame A\n", "line 1: unexpected \"frame\""},
      {std::string("screen A\0\0 1 1\nend\n", 19), "line 1: a screen name is up to 255 printable characters"},
      {"screen A 1 1\n|\xE2\x82\xAC\nend\n", "line 2: a character the screen cannot show"},
  };
  for (const Case& c : kCases) {
    try {
      BuildScreenLibrary(c.source);
      // Reached when the source was accepted, which is itself a failure; the remaining cases still
      // run.
      ADD_FAILURE() << c.source;
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.Number(), rt::kErrIllegalFunctionCall) << c.source;
      EXPECT_NE(e.Detail().find(c.detail), std::string::npos) << c.source << " gave " << e.Detail();
    }
  }
}

}  // namespace
}  // namespace taxsuite::kit
