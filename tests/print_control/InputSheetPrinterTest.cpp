/*
 * Tests the printing of blank input sheets from the list file to the bytes at the printer port.
 * The first group writes small list files and checks the menu and label table loaded from them,
 * with the errors of broken files; the next checks the headings made from descriptions. The last
 * group runs the whole program on a key script, with a screen library and list written to the
 * working folder, and compares the printed bytes with sheets composed here. Options and the return
 * type go in through the common block m->cb, which has to be filled before the run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PrintLibFixture.h"
#include "print_control/PROQRV.h"
#include "runtime/Runtime.h"
#include "suite/Programs.h"
#include "toolkit/ScreenLibrary.h"

namespace taxsuite::PROQRV {
namespace {

// One menu record of the list file: code, description item, menu number, and the line that is skipped.
std::string MenuRecord(const std::string& code, const std::string& description, const std::string& number) {
  // The number is passed as text so that a test can write one that is fractional or too large.
  return "\"" + code + "\",\"" + description + "\"," + number + "\r\nskipped line\r\n";
}

// A list file: the menu records (a last one that is not kept is added), then the table records.
std::string ListFile(const std::vector<std::string>& records,
                     const std::vector<std::string>& table = {"ONE,5,58"}) {
  // Both counts include the closing record that the loader drops: two menu records are announced
  // as 3, with END as the third.
  std::string s = "\"Input screens\"\r\n" + std::to_string(records.size() + 1) + "\r\n\"x\"\r\n";
  for (const std::string& r : records) s += r;
  s += MenuRecord("END", " end", "0");
  s += "\"a\",\"b\"\r\n" + std::to_string(table.size() + 1) + "\r\n";
  for (const std::string& t : table) s += t + "\r\n";
  return s + "\"LAST\",1,1\r\n";
}

class ListTest : public test::PrintLibTest {
 protected:
  // The letter is set before loading, because it decides which placeholders are replaced and by
  // what.
  void Load(const std::string& letter, const std::string& file) {
    m->cb.ReturnTypeLetter = letter;
    test::WriteFile(letter + "00FRMSL.DAT", file);
    LoadInputScreenList(*m, letter + "00FRMSL.DAT", menu);
  }
  // Trailing blanks are cut, so the expected codes can be written without their padding.
  std::vector<std::string> Codes() const {
    std::vector<std::string> v;
    for (int i = 1; i <= menu.Count(); ++i) v.push_back(Text(menu.codes(i)));
    return v;
  }
  // For a blank string the search gives npos, and npos + 1 wraps to 0, so the result is empty.
  static std::string Text(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }
  InputSheetMenu menu;
};

std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& x : v) s += x + " ";
  return s;
}

// PK1MEN at place 5 becomes PK1 and PK1D and moves A6 from place 6 to 7, while S4562 keeps its
// place and gets its five codes behind it. CK1MEN stays as it is for letter C, and a second SK1MEN
// is left alone.
TEST_F(ListTest, PlaceholdersBecomeTheirGroups) {
  struct Case {
    const char* name;
    std::string letter;
    std::vector<std::string> codes;
    std::vector<std::string> expected;
  };
  const Case kCases[] = {
      {"partner K-1 at 5",
       "P",
       {"A1", "A2", "A3", "A4", "PK1MEN", "A6"},
       {"A1", "A2", "A3", "A4", "PK1", "PK1D", "A6"}},
      {"the 4562 placeholder stays first",
       "S",
       {"S4562", "X"},
       {"S4562", "4562-1", "4562-2", "4562-3", "4562-4", "DEPRMAIN", "X"}},
      {"a type outside the row leaves the placeholder",
       "C",
       {"CK1MEN", "C6252MEN"},
       {"CK1MEN", "C6252", "C6252A"}},
      {"a row of one code changes the code only", "P", {"P4684MEN"}, {"P4684"}},
      {"only the first placeholder", "S", {"SK1MEN", "SK1MEN"}, {"SK1", "SK1A", "SK1MEN"}},
      {"the fiduciary's installment sales", "F", {"F6252MEN"}, {"F62522", "F62522A"}},
      {"the fiduciary's income and expenses",
       "F",
       {"F2"},
       {"F2", "F2A", "F2B", "F2C", "F2D", "F2E", "F2F", "F2G", "F2H", "F2I"}},
  };
  for (const Case& c : kCases) {
    std::vector<std::string> records;
    for (std::size_t i = 0; i < c.codes.size(); ++i) {
      // Numbers go up in tens.
      records.push_back(MenuRecord(c.codes[i], "    Entry " + c.codes[i], std::to_string(10 * (i + 1))));
    }
    Load(c.letter, ListFile(records));
    EXPECT_EQ(Codes(), c.expected) << c.name << ": got " << Joined(Codes());
  }
}

// Three records give four entries, since PK1MEN becomes two, both with its number 7 and with
// descriptions of their own. P4684MEN is replaced by one code and keeps the description of its
// record.
TEST_F(ListTest, GroupEntriesTakeThePlaceholdersNumberAndTheirOwnDescriptions) {
  Load("P", ListFile({MenuRecord("A1", "    First", "1"), MenuRecord("PK1MEN", "    Schedule K-1", "7"),
                      MenuRecord("P4684MEN", "    Casualties", "8")}));
  ASSERT_EQ(menu.Count(), 4);
  struct Row {
    std::string description;
    int16_t number;
  };
  const Row kRows[] = {{"   First", 1},
                       {"   Sch K1  : Partner Information", 7},
                       {"   Sch K1  : Distributive Share Items", 7},
                       {"   Casualties", 8}};
  for (int i = 1; i <= 4; ++i) {
    const Row& r = kRows[i - 1];
    // The first character of a record's description is dropped, so four leading blanks become
    // three; the rest is padded to 48.
    std::string want = r.description;
    want.resize(48, ' ');
    EXPECT_EQ(menu.descriptions(i), want) << "entry " << i;
    EXPECT_EQ(menu.menuNumbers(i), r.number) << "entry " << i;
  }
  // The marks list is sized after the groups are put in, so each of the four entries has a place
  // in it.
  EXPECT_EQ(menu.marks.UBound(), 4);
}

TEST_F(ListTest, RecordsAreCutToTheirWidthsAndTheLastOfEachListIsDropped) {
  // The leading x is dropped, 48 characters are kept and "cut" falls away.
  const std::string longDescription = "x" + std::string(48, 'd') + "cut";
  Load("P", ListFile({MenuRecord("ABCDEFGHIJKL", longDescription, "2.5"), MenuRecord("B", "  b", "3.5")},
                     {"\"  SCH K  \",5,58", "\"ABCDEFGHIJKLMNOPQRSTUVWXYZ\",6,60"}));
  ASSERT_EQ(menu.Count(), 2);
  EXPECT_EQ(menu.codes(1), "ABCDEFGHIJ");
  EXPECT_EQ(menu.descriptions(1), std::string(48, 'd'));
  // 2.5 goes to 2 and 3.5 to 4, so a plain rounding up of halves would fail on the first.
  EXPECT_EQ(menu.menuNumbers(1), 2);  // halves to even
  EXPECT_EQ(menu.menuNumbers(2), 4);
  const auto& table = m->cb.InputScreenTable;
  // Three table records were written, the two given and LAST, which is dropped.
  ASSERT_EQ(table.UBound(), 2);
  // Blanks around a label are trimmed before its length is taken, so CodeLength is 5 although the
  // stored code is padded to 20.
  EXPECT_EQ(table(1).ScreenCode(), "SCH K" + std::string(15, ' '));
  EXPECT_EQ(table(1).CodeLength(), 5);
  EXPECT_EQ(table(1).Row(), 5);
  EXPECT_EQ(table(1).Column(), 58);
  EXPECT_EQ(table(2).ScreenCode(), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(table(2).CodeLength(), 20);
}

TEST_F(ListTest, AShortOrMalformedListNamesTheFileAndTheRecord) {
  // Holds three menu records with END and two table records with LAST; the cases cut it off at a
  // known record, which the error must then name.
  const std::string good = ListFile({MenuRecord("A", "  a", "1"), MenuRecord("B", "  b", "2")});
  struct Case {
    const char* name;
    std::string file;
    int number;
    std::string detail;
  };
  // Running out of data gives 62 and a missing or zero count gives 5. The menu number 99999 gives
  // 6, as it is above 32767, the top of an int16_t.
  const Case kCases[] = {
      {"menu ends early", good.substr(0, good.find("\"B\"")), 62, "P00FRMSL.DAT: menu record 2"},
      {"no menu entries", "\"h\"\r\n0\r\n\"x\"\r\n", 5,
       "P00FRMSL.DAT: menu header: Illegal function call (menu count 0)"},
      {"table ends early", good.substr(0, good.find("\"LAST\"")), 62, "P00FRMSL.DAT: table record 2"},
      {"no table count", good.substr(0, good.find("\"a\",\"b\"")) + "\"a\",\"b\",\"none\"\r\n", 5,
       "P00FRMSL.DAT: table header"},
      {"a menu number too large", ListFile({MenuRecord("A", "  a", "99999")}), 6,
       "P00FRMSL.DAT: menu record 1"},
      {"empty file", "", 62, "P00FRMSL.DAT: menu header"},
  };
  for (const Case& c : kCases) {
    const auto e = test::ErrorOf([&] { Load("P", c.file); });
    ASSERT_TRUE(e.has_value()) << c.name;
    EXPECT_EQ(e->Number(), c.number) << c.name << ": " << e->what();
    EXPECT_NE(e->Detail().find(c.detail), std::string::npos) << c.name << ": " << e->Detail();
    // The loader has to close its file on failure as well, or number 1 would still be taken at the
    // next open.
    EXPECT_FALSE(m->rt.Files().IsOpen(1)) << c.name << ": the list is closed";
  }
}

// The text before the colon makes the heading, and a number behind a dash goes to the page: "Sch
// A-1" gives "Schedule A" and " Page 1". Without a colon the whole text is used. DW and TDF count
// one further, so DW-1 gives 2 and TDF-1 page 2, and there the number stands in the head with the
// page left empty.
TEST(SheetHeadingTest, TitlesFromDescriptions) {
  struct Case {
    std::string description;
    std::string head;
    std::string page;
  };
  const Case kCases[] = {
      {"   Sch A-1 : Sch A General Information", "Schedule A", " Page 1"},
      {"   6252-1  : Installment Sales", "Form 6252", " Page 1"},
      {"   Sch K1  : Partner Information", "Schedule K1", ""},
      {"   E-2     : 1041 K-1 General Information", "Schedule E", " Page 2"},
      {"   1120 worksheet of the return", "Form 1120 worksheet of the return", ""},
      {"   1041 Sch K-1 : Income", "Form 1041 Schedule K", " Page 1"},
      {"   DW : Depreciation worksheet", "Dellwin 1", ""},
      {"   DW-1 : Depreciation worksheet", "Dellwin 2", ""},
      {"   TDF-1 : Foreign accounts", "TDF Page 2", ""},
      {"   NOLWKT : Loss carryover", "NOLWKT", ""},
      {"   Balance : Balance Sheet", "Schedule Balance", ""},
  };
  for (const Case& c : kCases) {
    const SheetHeading h = HeadingOf(c.description);
    // The bar between the two parts makes a word that slipped from the head into the page show up
    // as a difference.
    EXPECT_EQ(h.head + "|" + h.page, c.head + "|" + c.page) << c.description;
  }
}

// A letter without a title gives an empty string and no error.
TEST(ReturnTypeTitleTest, TitlesOfTheTypes) {
  const std::pair<std::string, std::string> kCases[] = {
      {"C", "Corporate Tax Return"},
      {"S", "Sub-S Corporation Tax Return"},
      {"P", "Partnership Tax Return"},
      {"F", "Fiduciary Tax Return"},
      {"N", "Non-Profit Tax Return"},
      {"B", "Benefit Plan Tax Return"},
      {"I", ""},
  };
  for (const auto& [letter, title] : kCases) EXPECT_EQ(ReturnTypeTitle(letter), title) << letter;
}

// ---- the program

// The test's sheets: screen A has frame characters (printed as blanks) and a block character (kept).
constexpr const char* kSheetScreens =
    "screen SHEETA 4 1\n"
    "|╔══╗ Schedule A █\n"
    "|  Line 1 ........\n"
    "end\n"
    "screen SHEETB 6 3\n"
    "|Installment sales\n"
    "end\n"
    "screen SHEETC 23 1\n"
    "|last body row\n"
    "|not printed\n"
    "end\n";

// The menu's fourth entry stands on row 10, under the printing screen: a key guarded by its text waits
// until the menu is back.
constexpr const char* kMenuBack = "Depreciation Worksheet Entries";

// Each test starts from a partnership return with empty options and fresh files. Keys after "when"
// are held back until the quoted text is on the screen, which keeps a script in step with the
// boxes and the menu.
class InputSheetPrinterTest : public test::PrintLibTest {
 protected:
  void SetUp() override {
    PrintLibTest::SetUp();
    auto& cb = m->cb;
    cb.ReturnTypeLetter = "P";
    cb.ScreenBuffer.Dim(0, 20);
    for (int i = 1; i <= 20; ++i) cb.ScreenBuffer(i) = static_cast<int16_t>(0x70 + i);
    // The tests set entry 3 to "LASER" for a laser printer, entry 4 to the port and entry 13 to
    // "D" for the soft fonts. Left empty, they mean a plain printer on LPT1.
    cb.EntryText32.Dim(1, 61);
    for (int i = 1; i <= 61; ++i) cb.EntryText32(i) = "";
    cb.EntryText32(61) = "Velmora Tax Service";
    std::string source;
    for (const char* name : {"FormMenu", "PRINT5", "QRVPRT4", "PRINT7"}) {
      // PRINT7 lies one folder above the other three sources. The name is compared as a
      // std::string, since two char pointers would compare addresses.
      source += test::ReadFile(test::SourcePath(
          std::string(name == std::string("PRINT7") ? "screens/" : "screens/input-sheets/") + name + ".scr"));
    }
    library = source + kSheetScreens;
    WriteFiles();
  }
  // The screen library and the input-screen list.
  void WriteFiles() {
    test::WriteFile("P00.SLB", kit::BuildScreenLibrary(library));
    // SHEETX is listed here but has no screen in the library, for the test of a missing screen.
    test::WriteFile("P00FRMSL.DAT",
                    ListFile({MenuRecord("SHEETA", "    Sch A-1 : Sch A General Information", "1"),
                              MenuRecord("SHEETB", "    6252-1  : Installment Sales", "2"),
                              MenuRecord("SHEETC", "    Balance : Balance Sheet Items", "1"),
                              MenuRecord("SHEETX", "    Depr    : Depreciation Worksheet Entries", "2")},
                             {"\"SCH A\",5,58", "\"6252\",5,66"}));
  }
  // Runs the program to its end; the name it chains to ("" when it ends without).
  std::string Run(const std::string& keys) {
    Keys(keys);
    try {
      // Main leaves for another program by throwing ChainTo; a plain return means that it ended.
      // Other exceptions pass through and fail the test.
      Main(*m);
    } catch (const rt::ChainTo& c) {
      return c.name;
    }
    return "";
  }
  static std::string Printed(const std::string& device = "LPT1") {
    const std::string path = "PRINTOUT/" + device + ".PRN";
    // A port that was never written to has no file and reads as empty.
    return std::filesystem::exists(path) ? test::ReadFile(path) : std::string();
  }

  std::string library;
};

std::string Line(std::string text = {}) {
  return text + "\r\n";
}

// The 20 body rows of a sheet, 79 characters each; rows given as (screen row, text).
std::string Body(const std::vector<std::pair<int, std::string>>& rows, bool plain) {
  // Rows 4 to 23 make 20 lines, blank ones included. A plain printer gets an empty line after
  // each, so its body takes 40.
  std::string s;
  for (int r = 4; r <= 23; ++r) {
    std::string text;
    for (const auto& [row, t] : rows) {
      if (row == r) text = t;
    }
    text.resize(79, ' ');
    s += Line(text);
    if (plain) s += Line();
  }
  return s;
}

// The page has 9 lines above the body, 40 in it and the closing rule, 50 in all, and then the form
// feed. The heading starts at column 28, after 5 + 7 + 15 characters.
std::string PlainSheet(const std::string& heading, const std::string& body) {
  return Line() + Line() + Line("     Quorvel") + Line("     Velmora" + std::string(15, ' ') + heading) +
         Line("     Partnership Tax Return") + Line("     Client I.D. Number:  ____________________") +
         Line() + Line(std::string(80, '-')) + Line() + body + Line(std::string(80, '-')) + "\f";
}

// The four frame characters of the screen come out as blanks, so the text begins after five
// blanks, while the block character stays as \xDB.
const std::string kSheetA =
    PlainSheet("Schedule A Page 1", Body({{4, "     Schedule A \xDB"}, {5, "  Line 1 ........"}}, true));
// The screen starts at row 6, column 3, hence the two blanks before the text.
const std::string kSheetB = PlainSheet("Form 6252 Page 1", Body({{6, "  Installment sales"}}, true));
// Row 23 is the last one printed; the screen's second line, on row 24, must not appear.
const std::string kSheetC = PlainSheet("Schedule Balance", Body({{23, "last body row"}}, true));

// Sheet A on a laser printer, after its header: ten empty lines, four lines to the inch for the body, six
// again for what follows, and the form feed.
std::string LaserSheetA() {
  // The body goes out without the extra empty lines of the plain form, as the line spacing is
  // changed instead.
  std::string s;
  for (int i = 0; i < 10; ++i) s += Line();
  return s + Line("\x1b&l4D") + Body({{4, "     Schedule A \xDB"}, {5, "  Line 1 ........"}}, false) +
         Line("\x1b&l6D") + "\f";
}

// The sheets come in menu order although 3 was marked before 1.
TEST_F(InputSheetPrinterTest, PrintsTheMarkedSheetsInMenuOrderOnAPlainPrinter) {
  m->cb.EntryText32(4) = "  LPT2";
  // mark 3, then 1; print; leave the menu
  EXPECT_EQ(Run("Down Down Enter Home Enter F10\nwhen \"" + std::string(kMenuBack) + "\" Esc"), "");
  EXPECT_EQ(Printed("LPT2"), kSheetA + kSheetC);
  // The option is written back without its leading blanks and padded to 32 characters.
  EXPECT_EQ(m->cb.EntryText32(4).Str(), "LPT2" + std::string(28, ' '));
  EXPECT_FALSE(m->rt.Files().IsOpen(1));
  // the common-block words of the start
  EXPECT_EQ(m->cb.TodayText, "3/15/96 ");
  EXPECT_EQ(m->cb.EntryText73.UBound(), 1);
  EXPECT_EQ(m->cb.EntryText73(1).Str().substr(0, 20), "Velmora Tax Service ");
  EXPECT_EQ(m->cb.ProgramId, "PROQRV");
}

// A lone Esc gives exactly one wait, the finished menu. Its first description shows three leading
// blanks of the record's four.
TEST_F(InputSheetPrinterTest, TheMenuScreen) {
  Run("Esc");
  ASSERT_EQ(atWaits.size(), 1u);
  EXPECT_EQ(WaitRow(0, 25).substr(16, 45), "F10/Alt-P: Print      Space/Enter: Mark Entry");
  std::string first = "   Sch A-1 : Sch A General Information";
  first.resize(49, ' ');
  EXPECT_EQ(WaitRow(0, 7).substr(4, 49), first);
  EXPECT_EQ(WaitRow(0, 5).substr(57, 13), "SCH A   6252 ");
  EXPECT_EQ(WaitRow(0, 2), std::string(80, ' '));
}

// An empty option and PRN both mean LPT1; blanks around the name and its case do not count. Down
// and Enter mark entry 2, so sheet B is expected on each port.
TEST_F(InputSheetPrinterTest, DestinationsOfTheOption) {
  struct Case {
    std::string option;
    std::string device;
  };
  const Case kCases[] = {{"", "LPT1"},     {"COM2", "COM2"}, {" LPT3 ", "LPT3"},
                         {"lpt2", "LPT2"}, {"Prn", "LPT1"},  {"com1", "COM1"}};
  for (const Case& c : kCases) {
    // Removed before each case, so that a file found afterwards comes from that case.
    std::filesystem::remove_all("PRINTOUT");
    m->cb.EntryText32(4) = c.option;
    Run("Down Enter F10\nwhen \"" + std::string(kMenuBack) + "\" Esc");
    EXPECT_EQ(Printed(c.device), kSheetB) << "option \"" << c.option << "\"";
  }
}

// An option that is no printer port of the suite names a file: it gets the box, and no file of the folder is
// made or changed.
TEST_F(InputSheetPrinterTest, AnOptionThatIsNoPrinterPortPrintsNothing) {
  test::WriteFile("CLIENT.TXT", "the preparer's own notes");
  // "LPT1:" with its colon is refused as well, and CLIENT.TXT and P00.SLB name files that exist
  // and would be overwritten if they were opened for output.
  const char* const kOptions[] = {"CLIENT.TXT", "client.txt", "SHEETS",        "LPT4",    "COM0",   "LPT1:",
                                  "CON",        "SCRN",       "C:\\TAX\\LPT1", "..\\OUT", "P00.SLB"};
  for (const char* option : kOptions) {
    m->cb.EntryText32(4) = option;
    const auto before = FolderHashes();
    // Cleared for each option, so that the search below cannot find the box of an earlier one.
    atWaits.clear();
    EXPECT_EQ(Run("Down Enter F10\nwhen \"INVALID PRINTER PORT\" Enter\nwhen \"" + std::string(kMenuBack) +
                  "\" Esc"),
              "")
        << option;
    EXPECT_EQ(FolderHashes(), before) << option;
    // The search runs over the waits of this run, so the test does not depend on which of them
    // shows the box.
    bool named = false;
    for (std::size_t w = 0; w < atWaits.size(); ++w)
      named = named || WaitShows(w, "Option: [" + std::string(option) + "]");
    EXPECT_TRUE(named) << option;
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(m->rt.Files().IsOpen(n)) << option;
  }
  // "..\OUT" would land beside the working folder, so it is looked for there.
  EXPECT_FALSE(std::filesystem::exists("../OUT"));
}

TEST_F(InputSheetPrinterTest, ALaserPrinterGetsTheHeaderFileAndLineSpacing) {
  m->cb.EntryText32(3) = "LASER";
  // 128 bytes make one whole block, so both placeholders in it are filled.
  std::string header(128, '.');
  header.replace(0, 20, "ANY TEXT PLACED HERE");
  header.replace(30, 30, "TAX RETURN TYPE GOES HERE.....");
  header += "\x1b(10U";  // a partial block, sent as it is
  test::WriteFile("INPFORM.HP", header);
  Run("Enter F10\nwhen \"" + std::string(kMenuBack) + "\" Esc");
  std::string sent = header;
  sent.replace(0, 20, "Schedule A Page 1   ");
  sent.replace(30, 30, "Partnership Tax Return        ");
  // The header leads and the sheet follows on the same port without a gap.
  EXPECT_EQ(Printed(), sent + LaserSheetA());
}

// No INPFORM.HP is written here, so the header adds nothing and the expected output is the font
// and then the sheet. Esc on the download screen gives up the sheets too, not just the fonts.
TEST_F(InputSheetPrinterTest, SoftFontsGoFirstWhenTheOptionsAskForThem) {
  m->cb.EntryText32(3) = "LASER";
  m->cb.EntryText32(13) = "D";
  // The last field holds the pattern FONTS\*.SFP, which matches the A.SFP written below.
  test::WriteFile("softFont.dat",
                  "\"PRINT7\"\r\n\"fields\"\r\n3\r\n8, 46, 1, \"Y\", \"U\", \"send\"\r\n"
                  "10, 46, 1, \"1\", \"N\", \"port\"\r\n12, 46, 32, \"FONTS\\*.SFP\", \"U\", \"files\"\r\n");
  std::filesystem::create_directory("FONTS");
  const std::string font = "\x1b)s64W" + std::string(292, 'f');
  test::WriteFile("FONTS/A.SFP", font);
  const std::string sheet = LaserSheetA();
  struct Case {
    const char* name;
    std::string key;
    std::string printed;
  };
  const Case kCases[] = {{"F10 sends the fonts, then the sheets", "F10", font + sheet},
                         {"Esc on the download screen prints nothing", "Esc", ""}};
  for (const Case& c : kCases) {
    std::filesystem::remove_all("PRINTOUT");
    EXPECT_EQ(Run("Enter F10\nwhen \"SOFT FONT DOWNLOAD\" " + c.key + "\nwhen \"" + kMenuBack + "\" Esc"), "")
        << c.name;
    EXPECT_EQ(Printed(), c.printed) << c.name;
  }
}

// Each Enter marks an entry and moves down, so three of them mark sheets 1 to 3. The Esc after F10
// has no text to wait for and is found while printing; sheet A is already complete in both cases.
// Enter then prints B and C, and the second case gives them up.
TEST_F(InputSheetPrinterTest, EscWhilePrinting) {
  struct Case {
    const char* name;
    std::string keys;
    std::string printed;
  };
  const std::string mark3 = "Enter Enter Enter F10\nEsc\n";
  const std::string back = "when \"" + std::string(kMenuBack) + "\" ";
  const Case kCases[] = {
      {"Enter goes on with the next sheet", mark3 + "when \"PRINTING STOPPED\" Enter\n" + back + "Esc",
       kSheetA + kSheetB + kSheetC},
      // the marks are gone: F10 prints nothing more
      {"Esc, Esc stops and returns to the menu",
       mark3 + "when \"PRINTING STOPPED\" \"x\" Esc\nwhen \"RETURN TO THE MENU\" Enter\n" + back + "F10 Esc",
       kSheetA},
  };
  for (const Case& c : kCases) {
    std::filesystem::remove_all("PRINTOUT");
    atWaits.clear();
    EXPECT_EQ(Run(c.keys), "") << c.name;
    EXPECT_EQ(Printed(), c.printed) << c.name;
    EXPECT_EQ(sound_->Events().front(), (rt::RecordingSound::Event{525, 3, false})) << c.name;
  }
}

// Both print keys come back to the menu when nothing is marked, or the final Esc would not be read
// there. The print file must not even be created.
TEST_F(InputSheetPrinterTest, NoMarkPrintsNothing) {
  Run("F10 Alt-P Esc");
  EXPECT_FALSE(std::filesystem::exists("PRINTOUT/LPT1.PRN"));
}

// End goes to the fourth entry, SHEETX. After the box the sheet is still printed with its heading,
// and its 20 body rows are blank.
TEST_F(InputSheetPrinterTest, AScreenTheLibraryLacksPrintsABlankSheet) {
  Run("End Enter F10\nwhen \"SCREEN NOT FOUND\" Enter\nwhen \"" + std::string(kMenuBack) + "\" Esc");
  EXPECT_EQ(Printed(), PlainSheet("Schedule Depr", Body({}, true)));
  bool shown = false;
  // The box has to name the missing screen in one of the waits.
  for (std::size_t w = 0; w < atWaits.size(); ++w) shown = shown || WaitShows(w, "Name: [SHEETX]");
  EXPECT_TRUE(shown);
}

// The program ends after the box without showing the menu, hence a single wait, and it chains
// nowhere.
TEST_F(InputSheetPrinterTest, MissingInstallationFilesShowABoxAndEnd) {
  struct Case {
    const char* name;
    std::string remove;
    std::string line2;
  };
  const Case kCases[] = {{"no screen library", "P00.SLB", "Files for system P"},
                         {"no input-screen list", "P00FRMSL.DAT", "Files for this system"}};
  for (const Case& c : kCases) {
    // Puts back the file that the case before removed.
    WriteFiles();
    std::filesystem::remove(c.remove);
    atWaits.clear();
    EXPECT_EQ(Run("Enter"), "") << c.name;
    ASSERT_EQ(atWaits.size(), 1u) << c.name;
    EXPECT_TRUE(WaitShows(0, "FILE NOT FOUND")) << c.name;
    EXPECT_TRUE(WaitShows(0, c.line2)) << c.name;
  }
}

// Esc in the menu chains to UTILITY when the lookup knows that name; without it the run ends with
// an empty name.
TEST_F(InputSheetPrinterTest, EndsInTheUtilitiesMenuWhenItIsThere) {
  m->rt.SetProgramLookup([](std::string_view name) { return name == "UTILITY"; });
  EXPECT_EQ(Run("Esc"), "UTILITY");
}

// A list cut short: the error box; Enter tries again, Esc closes out and goes to the utilities menu.
TEST_F(InputSheetPrinterTest, AStartUpErrorLeftWithEscClosesOut) {
  // The header announces three records and none follow, so loading runs past the end of the file.
  test::WriteFile("P00FRMSL.DAT", "\"h\"\r\n3\r\n\"x\"\r\n");
  struct Case {
    const char* name;
    bool utility;
    std::string chained;
  };
  const Case kCases[] = {{"with the utilities menu", true, "UTILITY"}, {"without it", false, ""}};
  for (const Case& c : kCases) {
    m->rt.SetProgramLookup([&c](std::string_view name) { return c.utility && name == "UTILITY"; });
    atWaits.clear();
    // The retry reads the same short file and fails again. The three waits are the first box, the
    // second box and the second box once more after "x".
    EXPECT_EQ(Run("when \"ERROR DETECTED\" Enter\nwhen \"ERROR DETECTED\" \"x\" Esc"), c.chained) << c.name;
    ASSERT_EQ(atWaits.size(), 3u) << c.name << ": the box, again after the retry (\"x\" is no key of it)";
    EXPECT_TRUE(WaitShows(0, "Input past end of File")) << c.name;
    EXPECT_TRUE(WaitShows(2, "Press Esc to stop, Enter to retry")) << c.name;
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(m->rt.Files().IsOpen(n)) << c.name;
  }
}

// An error once the menu has run leads back to the program's own start, so the run ends in a chain
// to PROQRV, unlike a start-up error, which closes out. The folder of the port does not exist, so
// a retry fails again; Alt-Q leaves the box as Esc does.
TEST_F(InputSheetPrinterTest, APrinterErrorAfterTheMenuStartsTheProgramAgain) {
  rt::Settings settings;
  settings.SetDevice("LPT2", "no-such-folder/lp2");  // a port that cannot be opened
  m->rt.Files().UseSettings(settings);
  m->cb.EntryText32(4) = "LPT2";
  struct Case {
    const char* name;
    std::string keys;
  };
  const Case kCases[] = {
      {"Esc", "Enter F10\nwhen \"ERROR DETECTED\" Esc"},
      {"Enter retries first", "Enter F10\nwhen \"ERROR DETECTED\" Enter\nwhen \"ERROR DETECTED\" Alt-Q"}};
  for (const Case& c : kCases) {
    EXPECT_EQ(Run(c.keys), "PROQRV") << c.name;
    // Files must be closed before the chain, since the restarted program opens its own under the
    // same numbers.
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(m->rt.Files().IsOpen(n)) << c.name;
  }
}

// Builds the library from the repository's own screen sources, as SetUp read them, and parses it
// back. The screens are looked up under names in capitals, so FormMenu is found as FORMMENU.
TEST_F(InputSheetPrinterTest, TheRepositorysScreensBuildAndTheSuiteHoldsTheProgram) {
  EXPECT_TRUE(BuildProgramRegistry().Contains("PROQRV"));
  kit::ColourTable colours{};
  std::map<std::string, kit::StoredScreen> screens;
  // An ASSERT, because at() below throws when the screen is not there.
  ASSERT_TRUE(kit::ParseScreenLibrary(kit::BuildScreenLibrary(library), colours, screens));
  for (const char* name : {"FORMMENU", "PRINT5", "QRVPRT4"}) EXPECT_EQ(screens.count(name), 1u) << name;
  EXPECT_EQ(screens.at("FORMMENU").height, 23);
}

}  // namespace
}  // namespace taxsuite::PROQRV
