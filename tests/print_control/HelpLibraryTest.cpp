/*
 * Tests HelpLibraryReader, which reads members of a help library a few lines at a time, and
 * HELPWIND, which shows them page by page. Libraries are generated by the test writer, plain or
 * compressed, and written to disk before a reader opens them. A status passed in and out drives
 * the reading: 0 starts a member, and the value handed back is passed in again to go on. The
 * reader remembers library names, open files and positions between calls, so the order of calls
 * matters, and a test that rewrites a library needs a new reader.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "HelpLibraryWriter.h"
#include "PrintLibFixture.h"
#include "print_control/HELPWIND.h"
#include "print_control/HelpLibraryReader.h"

namespace taxsuite {
namespace {

using test::HelpLibraryOptions;
using test::HelpLines;
using test::HelpMemberText;
using test::WriteFile;

using R = HelpLibraryReader;

class HelpLibrary : public test::PrintLibTest {
 protected:
  // A compressed library needs its code table in a .tbl file beside it; a plain one is written
  // without.
  void Write(const std::string& stem, const std::vector<HelpMemberText>& members,
             HelpLibraryOptions options = {}) {
    test::HelpLibraryFiles f = test::WriteHelpLibrary(members, options);
    WriteFile(stem + ".hlp", f.library);
    if (!options.plain) WriteFile(stem + ".tbl", f.codeTable);
    // a reader keeps the directories of the libraries it has named: a rewritten library needs a new one
    readerPtr = std::make_unique<HelpLibraryReader>();
  }
  // Reads a whole member n lines at a time: each call's status and line count, and the text.
  struct Read {
    std::vector<int16_t> statuses, counts;
    std::string text;
  };
  // The status handed back is passed in again, which is what makes the next call go on instead of
  // starting over. The line count is both limit and result, so it is set anew for each call. The
  // default size of 480 holds exactly 8 lines of 60. The guard ends the loop after 100 calls
  // should the reader never report an end.
  Read ReadAll(const std::string& library, const std::string& member, int16_t lines, int16_t size = 480) {
    Read r;
    int16_t status = 0;
    for (int guard = 0; guard < 100; ++guard) {
      std::string buffer;
      int16_t count = lines;
      reader().ReadHelpMember(m->rt.Files(), library, member, buffer, count, size, status);
      r.statuses.push_back(status);
      r.counts.push_back(count);
      r.text += buffer;
      if (status != R::kMoreLines && status != R::kBufferFull) break;
    }
    return r;
  }
  static std::vector<std::string> Numbered(int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) lines.push_back("Line " + std::to_string(i) + " of the help text.");
    return lines;
  }
  std::unique_ptr<HelpLibraryReader> readerPtr = std::make_unique<HelpLibraryReader>();
  HelpLibraryReader& reader() { return *readerPtr; }
};

// An extension is replaced, not added to, a path is kept, and a NUL ends the name. A member name
// takes the first five characters of the code, filled up with X, and the field in three digits: AB
// and 7 give ABXXX007.ftx.
TEST(HelpNames, LibraryFileNameMemberNameAndHash) {
  const std::pair<std::string, std::string> kLibraries[] = {{"FED00", "FED00.hlp"},
                                                            {"FED00.HLP", "FED00.hlp"},
                                                            {"HELP.LIB", "HELP.hlp"},
                                                            {"..\\HELP\\FED00", "..\\HELP\\FED00.hlp"},
                                                            {std::string("FED00\0junk", 10), "FED00.hlp"}};
  for (const auto& [in, out] : kLibraries) EXPECT_EQ(R::LibraryFileName(in), out) << in;

  struct Member {
    std::string code;
    int16_t field;
    std::string name;
  };
  const Member kMembers[] = {{"PRINT7", 5, "PRINT005.ftx"},
                             {"PRINT2", 3, "PRINT003.ftx"},
                             {"AB", 7, "ABXXX007.ftx"},
                             {"FED00", 123, "FED00123.ftx"},
                             {"", 1, "XXXXX001.ftx"}};
  for (const Member& c : kMembers) EXPECT_EQ(HELPWIND::HelpMemberName(c.code, c.field), c.name) << c.code;

  // "AB": 65 (odd, the high nibble 0); 65 * 16 + 66 = 1106.
  // "ZZZY": 0x5FFA * 16 + 0x59 = 0xFFF9, odd and negative: XOR 0x0FFF (the sign repeated) gives 0xF006.
  const std::pair<std::string, uint16_t> kHashes[] = {
      {"AB", 1106}, {"a", 97}, {"ZZZY", 0x7006}, {"ZZZZ", 0x7FFA}};
  // The top bit is dropped at the end, which turns 0xF006 into 0x7006. ZZZZ gives 0xFFFA, which is
  // even and so skips the XOR, leaving 0x7FFA.
  for (const auto& [name, h] : kHashes) EXPECT_EQ(R::HelpMemberHash(name), h) << name;
}

TEST_F(HelpLibrary, TwentyLinesEightAtATimePlainAndCompressed) {
  const std::string text = HelpLines(Numbered(20));
  for (bool plain : {true, false}) {
    for (int maxLength : {8, 2, 1}) {
      // The code length matters only to compressed text, so the plain library is run once.
      if (plain && maxLength != 8) continue;
      HelpLibraryOptions o;
      o.plain = plain;
      o.maxCodeLength = maxLength;
      Write("FED00", {{"PRINT005.ftx", text}, {"PRINT003.ftx", HelpLines({"other"})}}, o);
      // 20 lines at 8 a call come as 8, 8 and 4; the first two calls report that more follows and
      // the third that the member is finished.
      const Read r = ReadAll("FED00", "PRINT005.ftx", 8);
      const std::string what =
          std::string(plain ? "plain" : "compressed") + " M " + std::to_string(maxLength);
      EXPECT_EQ(r.statuses, (std::vector<int16_t>{1, 1, 0})) << what;
      EXPECT_EQ(r.counts, (std::vector<int16_t>{8, 8, 4})) << what;
      std::string want;
      // Line ends are not in the text that is read: each line stands as its 60 characters, blanks
      // included, directly before the next.
      for (const std::string& l : Numbered(20)) want += (l + std::string(60, ' ')).substr(0, 60);
      EXPECT_EQ(r.text, want) << what;
      int16_t status = 5;
      // The status starts at 5 so that the 0 below must come from the call. The library has to be
      // closed before the next pass writes the file again.
      reader().CloseHelpLibrary("FED00", status);
      EXPECT_EQ(status, 0) << what;
    }
  }
}

TEST_F(HelpLibrary, CollidingMembersAndAnUnendedLastLine) {
  // every name ending in ".ftx" hashes alike: one bucket holds them all
  ASSERT_EQ(R::HelpMemberHash("PRINT005.ftx"), R::HelpMemberHash("FED00001.ftx"));
  for (bool plain : {true, false}) {
    HelpLibraryOptions o;
    o.plain = plain;
    // Few slots put several names into one bucket, so a matching hash is not enough and the reader
    // must compare the names themselves.
    o.slots = 3;
    Write("LIB", {{"PRINT005.ftx", "first\nsecond\n"}, {"FED00001.ftx", "alpha\nbeta"}, {"ZZZY", "z\n"}}, o);
    const Read a = ReadAll("LIB", "PRINT005.ftx", 8);
    EXPECT_EQ(a.text, "firstsecond");
    EXPECT_EQ(a.counts, (std::vector<int16_t>{2}));
    // the last line has no line feed: read, not counted
    const Read b = ReadAll("LIB", "FED00001.ftx", 8);
    EXPECT_EQ(b.text, "alphabeta");
    EXPECT_EQ(b.counts, (std::vector<int16_t>{1}));
    EXPECT_EQ(b.statuses, (std::vector<int16_t>{0}));
    EXPECT_EQ(ReadAll("LIB", "ZZZY", 8).text, "z");
    // This name has the same hash as two members that exist, so it must be refused by comparison.
    // The next one differs from a member only in its small letters.
    EXPECT_EQ(ReadAll("LIB", "PRINT006.ftx", 8).statuses, (std::vector<int16_t>{R::kNotFound}));
    EXPECT_EQ(ReadAll("LIB", "print005.ftx", 8).statuses, (std::vector<int16_t>{R::kNotFound}));
    int16_t status = 0;
    // The name with its extension must lead to the library opened without one.
    reader().CloseHelpLibrary("LIB.HLP", status);
    EXPECT_EQ(status, 0);
  }
}

// A call stops when a character no longer fits, and that character has by then been read. It must
// open the next call's text, or the e after "abcd" would be lost. Line ends take no room in the
// buffer, so "ij" and "kl" share a call, and the count tells how many lines ended in it.
TEST_F(HelpLibrary, FullBufferKeepsTheCharacterForTheNextCall) {
  Write("LIB", {{"M", "abcdefghij\nklm\n"}});
  const Read r = ReadAll("LIB", "M", 8, 4);
  // "abcd", "efgh", "ij" + line end + "kl", "m" + line end
  EXPECT_EQ(r.statuses, (std::vector<int16_t>{R::kBufferFull, R::kBufferFull, R::kBufferFull, 0}));
  EXPECT_EQ(r.counts, (std::vector<int16_t>{0, 0, 1, 1}));
  EXPECT_EQ(r.text, "abcdefghijklm");
}

TEST_F(HelpLibrary, Statuses) {
  Write("ONE", {{"M", "x\n"}});
  Write("TWO", {{"M", "y\n"}});
  Write("THREE", {{"M", "z\n"}});
  std::string buffer;
  int16_t lines = 8, status = 1;
  // going on with a member never started
  reader().ReadHelpMember(m->rt.Files(), "ONE", "M", buffer, lines, 480, status);
  EXPECT_EQ(status, R::kNotStarted);
  // The refused call did not open the library either, so there is nothing to close.
  reader().CloseHelpLibrary("ONE", status);
  EXPECT_EQ(status, R::kNotOpen);
  EXPECT_EQ(ReadAll("ONE", "M", 8).text, "x");
  // The extension makes no second library of it. Were it counted as one, TWO would be the third
  // name and would be refused.
  EXPECT_EQ(ReadAll("ONE.HLP", "M", 8).text, "x");
  EXPECT_EQ(ReadAll("TWO", "M", 8).text, "y");
  // Two names fill the reader's table, and the third is refused although its file exists.
  EXPECT_EQ(ReadAll("THREE", "M", 8).statuses, (std::vector<int16_t>{R::kTooManyLibraries}));
  // closed libraries stay named; a closed one opens again
  reader().CloseHelpLibrary("ONE", status);
  EXPECT_EQ(status, 0);
  reader().CloseHelpLibrary("ONE", status);
  EXPECT_EQ(status, R::kNotOpen);
  EXPECT_EQ(ReadAll("THREE", "M", 8).statuses, (std::vector<int16_t>{R::kTooManyLibraries}));
  EXPECT_EQ(ReadAll("ONE", "M", 8).text, "x");
  lines = 8;
  status = 1;
  // Closing sets the status to 0 and forgets the position in the member, so going on afterwards is
  // refused even though M had been read before.
  reader().CloseHelpLibrary("ONE", status);
  // The assignment puts the status back to 1 and passes the variable itself, so the result can
  // still be written to it.
  reader().ReadHelpMember(m->rt.Files(), "ONE", "M", buffer, lines, 480, status = 1);
  EXPECT_EQ(status, R::kNotStarted);
}

TEST_F(HelpLibrary, OpeningFailures) {
  struct Case {
    const char* what;
    std::string hlp, tbl;
    int16_t status;
  };
  const test::HelpLibraryFiles plain = test::WriteHelpLibrary({{"M", "x\n"}}, {});
  HelpLibraryOptions c;
  c.plain = false;
  const test::HelpLibraryFiles packed = test::WriteHelpLibrary({{"M", "xy\n"}}, c);
  HelpLibraryOptions big = c;
  // The padding makes the code pool larger than the reader takes, while the member itself stays
  // the same.
  big.poolPadding = 6000;
  const test::HelpLibraryFiles bigPool = test::WriteHelpLibrary({{"M", "xy\n"}}, big);
  HelpLibraryOptions many;
  many.slots = 3000;
  const test::HelpLibraryFiles bigDirectory = test::WriteHelpLibrary({{"M", "x\n"}}, many);
  // Marks a file that is not to be written at all; an empty text would stand for a file of length
  // 0.
  const std::string none = "<none>";
  // A failure after the file is open still needs its own status. A bucket that cannot be read
  // counts as a member not found, while a member whose text is one byte short is reported like a
  // library that cannot be opened.
  const Case kCases[] = {
      {"no library", none, none, R::kCannotOpen},
      {"no code table", packed.library, none, R::kNoCodeTable},
      {"code table cut short", packed.library, packed.codeTable.substr(0, 100), R::kNoCodeTable},
      {"code pool too big", bigPool.library, bigPool.codeTable, R::kCodePoolTooBig},
      {"directory too big", bigDirectory.library, none, R::kDirectoryTooBig},
      {"header cut short", plain.library.substr(0, 5), none, R::kCannotOpen},
      {"no slots", std::string("\x01\0\0\0\0\0\0", 7), none, R::kCannotOpen},
      {"directory cut short", plain.library.substr(0, 10), none, R::kCannotOpen},
      // the directory whole, the buckets gone
      {"bucket cut short", plain.library.substr(0, 7 + 2 * 7), none, R::kNotFound},
      {"text cut short", plain.library.substr(0, plain.library.size() - 1), none, R::kCannotOpen},
  };
  for (const Case& k : kCases) {
    // A reader keeps the directory of a library it has named, and every case uses the name L, so
    // each one needs its own.
    HelpLibraryReader fresh;
    // Both files go first, so that a library or code table of the case before cannot stand in for
    // one that this case leaves out.
    std::filesystem::remove("L.hlp");
    std::filesystem::remove("L.tbl");
    if (k.hlp != none) WriteFile("L.hlp", k.hlp);
    if (k.tbl != none) WriteFile("L.tbl", k.tbl);
    std::string buffer;
    int16_t lines = 8, status = 0;
    fresh.ReadHelpMember(m->rt.Files(), "L", "M", buffer, lines, 480, status);
    EXPECT_EQ(status, k.status) << k.what;
  }
}

// The name is given with a backslash and in capitals while the file is stored as help/Fed00.HLP,
// so the reader must open it through the run time, which matches such names.
TEST_F(HelpLibrary, OpensThroughTheRunTimesPaths) {
  std::filesystem::create_directory("help");
  test::HelpLibraryFiles f = test::WriteHelpLibrary({{"M", "x\n"}}, {});
  WriteFile("help/Fed00.HLP", f.library);
  EXPECT_EQ(ReadAll("HELP\\FED00", "M", 8).text, "x");
}

class HelpWindowTest : public HelpLibrary {
 protected:
  // Shows the window with the keys and gives the screen at each key wait.
  void Show(const std::string& keys, const std::string& code, int16_t field, int16_t row,
            const std::string& place) {
    Keys(keys);
    atWaits.clear();
    HELPWIND::HelpWindow(*m, reader(), "FED00", code, field, row, place, errorStatus);
  }
  // Starts at 99, a value no test expects, so a call that leaves it unset is noticed.
  int16_t errorStatus = 99;
};

TEST_F(HelpWindowTest, PagesOfTheFixedWindow) {
  Write("FED00", {{"PRINT005.ftx", HelpLines(Numbered(20))}});
  Screen().WriteAt(12, 1, std::string(80, 'u'), 7);
  const rt::ScreenImage before = Screen().Save();
  Show("PgDn Down Down PgUp Up Up F1 Esc", "PRINT7", 5, 10, "N");
  EXPECT_EQ(errorStatus, 0);
  // 20 lines: pages of 8, three of them; rows (19 - 8) \ 2 + 1 = 6 to (19 - 8) \ 2 + 8 + 7 = 20, columns 9
  // to 72: frame, title, divider, 8 lines, divider, page, keys, frame
  ASSERT_EQ(atWaits.size(), 8u);
  // Down and Up turn whole pages like PgDn and PgUp. The second Down on page 3 and the F1 on page
  // 1 change nothing but still lead to another wait, so eight keys give eight pictures.
  const int pageShown[] = {1, 2, 3, 3, 2, 1, 1, 1};
  for (std::size_t w = 0; w < atWaits.size(); ++w) {
    const int page = pageShown[w];
    EXPECT_EQ(WaitRow(w, 6).substr(8, 64), "\xDA" + std::string(62, '\xC4') + "\xBF") << w;
    EXPECT_EQ(WaitRow(w, 20).substr(8, 64), "\xC0" + std::string(62, '\xC4') + "\xD9") << w;
    EXPECT_NE(WaitRow(w, 7).find("Help Display"), std::string::npos) << w;
    // The first line on the page: page 2 starts at (2 - 1) * 8 + 1 = 9.
    const int first = (page - 1) * 8 + 1;
    EXPECT_EQ(WaitRow(w, 9).substr(10, 60),
              (Numbered(20)[static_cast<std::size_t>(first - 1)] + std::string(60, ' ')).substr(0, 60))
        << "wait " << w << " page " << page;
    EXPECT_NE(WaitRow(w, 18).find("Page " + std::to_string(page) + " of 3"), std::string::npos) << w;
    // The hint offers only the directions that lead somewhere: down on the first page, up on the
    // last, both between them.
    const std::string hint = page == 1   ? std::string("PgDn      \x19")
                             : page == 2 ? std::string("PgUp/PgDn \x18\x19")
                                         : std::string("PgUp       \x18");
    EXPECT_NE(WaitRow(w, 19).find("Esc: Done"), std::string::npos) << w;
    EXPECT_NE(WaitRow(w, 19).find(hint), std::string::npos) << "wait " << w << ": " << WaitRow(w, 19);
  }
  // the last page holds lines 17 to 20 and blank rows below them
  EXPECT_EQ(WaitRow(2, 12).substr(10, 7), "Line 20");
  EXPECT_EQ(WaitRow(2, 13).substr(9, 62), std::string(62, ' '));
  // All the pages were drawn over the row of u's, so this also shows that turning pages did not
  // save a page as the background.
  EXPECT_EQ(Screen().Save().cells, before.cells);
}

TEST_F(HelpWindowTest, PlacedByTheFieldAndTheText) {
  // the longest line, without its trailing blanks, is 30 characters: columns (76 - 30) \ 2 + 1 = 24 to 57
  Write("FED00", {{"FED00002.ftx", HelpLines({std::string(30, 'w'), "short"})}});
  struct Case {
    int16_t fieldRow;
    int top;
  };
  // two lines: a page of 2, 9 rows; above row 18 the window starts below the field, else it ends on its row;
  // one that would run off the screen is moved up to end on row 25
  const Case kCases[] = {{5, 6}, {16, 17}, {17, 17}, {18, 18 - 2 - 6}, {24, 24 - 2 - 6}};
  for (const Case& c : kCases) {
    Show("Esc", "FED00", 2, c.fieldRow, "Y");
    ASSERT_EQ(atWaits.size(), 1u);
    // The width is the longest line plus a blank and a frame on each side, 30 + 4 = 34, starting
    // at column 24, which is position 23 in the row.
    EXPECT_EQ(WaitRow(0, c.top).substr(23, 34), "\xDA" + std::string(32, '\xC4') + "\xBF") << c.fieldRow;
    EXPECT_EQ(WaitRow(0, c.top + 8).substr(23, 34), "\xC0" + std::string(32, '\xC4') + "\xD9") << c.fieldRow;
    EXPECT_EQ(WaitRow(0, c.top + 3).substr(24, 32), " " + std::string(30, 'w') + " ") << c.fieldRow;
    EXPECT_NE(WaitRow(0, c.top + 6).find("Page 1 of 1"), std::string::npos) << c.fieldRow;
  }
}

TEST_F(HelpWindowTest, MemberNotFoundAndReaderErrors) {
  Write("FED00", {{"PRINT005.ftx", HelpLines({"x"})}});
  // A missing member is not an error to the caller: the window opens with a message in place of
  // the text, and the status stays 0.
  Show("Esc", "PRINT2", 3, 10, "N");
  EXPECT_EQ(errorStatus, 0);
  ASSERT_EQ(atWaits.size(), 1u);
  // a page of two rows: rows (19 - 2) \ 2 + 1 = 9 to 17
  EXPECT_EQ(WaitRow(0, 12).substr(10, 34), "Help not available for this field.");
  Show("Esc", "PRINT2", 3, 3, "Y");
  // 42 wide: columns 18 to 63, from the row below the field
  EXPECT_EQ(WaitRow(0, 4).substr(17, 46), "\xDA" + std::string(44, '\xC4') + "\xBF");
  EXPECT_EQ(WaitRow(0, 7).substr(19, 34), "Help not available for this field.");

  std::filesystem::remove("FED00.hlp");
  // The fixture's reader has already named FED00 and could answer from the directory it keeps, so
  // a new one is needed to meet the missing file.
  HelpLibraryReader fresh;
  Keys("Esc");
  // A library that cannot be opened hands its status to the caller without drawing a window, so
  // the queued Esc is left unread.
  HELPWIND::HelpWindow(*m, fresh, "FED00", "PRINT7", 5, 10, "N", errorStatus);
  EXPECT_EQ(errorStatus, R::kCannotOpen);
  EXPECT_EQ(Screen().Text(), std::string(25, '\n'));
  EXPECT_EQ(m->rt.Keyboard().Source().Ready(), true);  // no key was read
}

// HelpWindow closes the library itself, so closing it again reports that it is not open.
TEST_F(HelpWindowTest, LibraryIsClosedAfterTheWindow) {
  Write("FED00", {{"PRINT005.ftx", HelpLines({"x"})}});
  Show("Esc", "PRINT7", 5, 10, "N");
  int16_t status = 0;
  reader().CloseHelpLibrary("FED00", status);
  EXPECT_EQ(status, R::kNotOpen);
}

}  // namespace
}  // namespace taxsuite
