/*
 * Runs the soft font download screen with scripted keys and compares what reaches the printer port
 * byte for byte. The fixture puts two font files and one other file into a folder, and Run hands
 * the keys to DownloadSoftFonts, which changes port and result in place. Printer output lands in
 * one capture file per port, which Printed reads back. That capture grows across the runs of one
 * test, so a second download is expected after the bytes of the first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "EntryScreenFixture.h"
#include "HelpLibraryWriter.h"
#include "print_control/SOFTFONT.h"

namespace taxsuite::SOFTFONT {
namespace {

// Bytes of every value, line ends, NULs and Ctrl-Z among them, so any translation on the way shows.
std::string FontBytes(std::size_t n, unsigned seed) {
  // 7 has no factor in common with 256, so any 256 successive bytes take all 256 values. With seed
  // 3 the text starts 3, 10, 17, which puts a line feed in second place.
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += static_cast<char>((i * 7 + seed) % 256);
  return s;
}

class SoftFontTest : public test::EntryScreenTest {
 protected:
  // Folder and file names are in mixed case while the pattern is in capitals, so the search must
  // ignore case. C.TXT is there to be left out by the pattern.
  void SetUp() override {
    EntryScreenTest::SetUp();
    std::filesystem::create_directory("fonts");
    test::WriteFile("fonts/A.SFP", a);
    test::WriteFile("fonts/b.sfp", b);
    test::WriteFile("fonts/C.TXT", "not a font");
    m->cb.EntryText32(26) = "FONTS\\*.SFP";
    m->cb.EntryText73(1) = "ACME CORP";
  }
  // The keys must be queued before the call, which returns only when the screen ends. port and
  // result keep their values between runs of one test.
  void Run(const std::string& keys) {
    Keys(keys);
    DownloadSoftFonts(*m, library, port, result);
  }
  // "(none)" keeps a port that was never opened apart from one that was opened but got no bytes.
  static std::string Printed(int lpt) {
    const std::string path = "PRINTOUT/LPT" + std::to_string(lpt) + ".PRN";
    return std::filesystem::exists(path) ? test::ReadFile(path) : "(none)";
  }

  const std::string a = FontBytes(510, 3);  // two whole blocks of 255
  const std::string b = FontBytes(300, 1);  // a whole block and 45 bytes
  // Starts on port 2, so output sent to a default of port 1 would show up in the wrong capture
  // file.
  int16_t port = 2;
  int16_t result = 0;
};

TEST_F(SoftFontTest, SendsEveryMatchingFontFileByteForByte) {
  Run("F10");
  EXPECT_EQ(result, -1);
  EXPECT_EQ(port, 2);
  EXPECT_EQ(m->cb.FontsDownloaded, -1);
  EXPECT_EQ(m->cb.PrinterSetupChanged, 0) << "the font-file pattern was not changed";
  const std::string sent = Printed(2);
  EXPECT_EQ(sent.size(), a.size() + b.size());
  // Compared inside EXPECT_TRUE so that a failure doesn't print 810 bytes of binary data.
  EXPECT_TRUE(sent == a + b) << "the two fonts, in name order, and nothing else";
  EXPECT_EQ(Printed(1), "(none)");
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(m->rt.Files().IsOpen(n)) << n;
}

TEST_F(SoftFontTest, EscDuringTheDownloadHaltsAfterTheBlockAndALaterOneStartsAgain) {
  // Esc is pressed once the message for the first font shows. The block under way is still sent
  // whole, so 255 of the 510 bytes of A.SFP arrive and nothing of b.sfp.
  Run("F10\nwhen \"Downloading A.SFP to LPT2\" Esc");
  EXPECT_EQ(result, 27);
  EXPECT_EQ(m->cb.FontsDownloaded, 0);
  EXPECT_TRUE(Printed(2) == a.substr(0, 255)) << Printed(2).size() << " bytes";
  EXPECT_FALSE(m->rt.Files().IsOpen(1));
  EXPECT_FALSE(m->rt.Files().IsOpen(2));

  Run("F10");
  EXPECT_EQ(result, -1);
  // The second run starts again at the first byte of A.SFP. Behind the 255 bytes already captured
  // come 510 + 300 more, 1065 in all.
  EXPECT_TRUE(Printed(2) == a.substr(0, 255) + a + b) << Printed(2).size() << " bytes";
  EXPECT_EQ(m->cb.FontsDownloaded, -1);
}

TEST_F(SoftFontTest, APortOutsideOneToThreeShowsPortOne) {
  for (const int16_t given : {int16_t{0}, int16_t{4}, int16_t{-1}}) {
    // WaitRow(0, ...) means the first wait recorded, so the waits of the previous port have to go
    // first.
    atWaits.clear();
    port = given;
    Run("Esc");
    // The port digit stands in column 46 of row 10; substr counts from 0.
    EXPECT_EQ(WaitRow(0, 10).substr(45, 1), "1") << given;
    EXPECT_EQ(port, 1) << given;
    EXPECT_EQ(result, 27) << given;
  }
}

TEST_F(SoftFontTest, APortTypedOutsideOneToThreeIsRefused) {
  // F10 with 5 in the port field keeps the screen open, so the 3 typed next corrects the entry and
  // the second F10 starts the download.
  Run("Tab \"5\" F10 \"3\" F10");
  EXPECT_EQ(result, -1);
  EXPECT_EQ(port, 3);
  EXPECT_TRUE(Printed(3) == a + b);
  EXPECT_EQ(Printed(5), "(none)");
  EXPECT_EQ(sound_->Events().size(), 1u) << "a beep for the refused port";
}

TEST_F(SoftFontTest, EndsWithoutADownload) {
  struct Case {
    std::string keys;
    std::string option26;
    int16_t result;
    int16_t fontsDownloaded;
  };
  // After the message the screen returns and waits again, so those scripts need further keys to
  // end it. Leaving with Esc gives 27 and keeps the fonts marked as not downloaded, while the
  // answer "n" gives 0 and marks them as done.
  const Case kCases[] = {
      // the answer field "N": nothing sent, and the run takes the fonts as done
      {"\"n\" F10", "FONTS\\*.SFP", 0, -1},
      // no file matches: the message, back on the screen, then Esc
      {"F10\nwhen \"No Font Files Found - Check Path\" Enter\nEsc", "NOFONTS\\*.SFP", 27, 0},
      {"F10\nwhen \"No Font Files Found - Check Path\" Enter\n\"n\" F10", "FONTS\\*.FNT", 0, -1},
  };
  for (const Case& c : kCases) {
    // The rows that answer "n" leave -1 behind, which would hide a wrong result in a later row.
    m->cb.FontsDownloaded = 0;
    m->cb.EntryText32(26) = c.option26;
    Run(c.keys);
    EXPECT_EQ(result, c.result) << c.keys;
    EXPECT_EQ(m->cb.FontsDownloaded, c.fontsDownloaded) << c.keys;
    EXPECT_EQ(Printed(2), "(none)") << c.keys;
    EXPECT_EQ(m->cb.PrinterSetupChanged, 0) << c.keys;
  }
}

TEST_F(SoftFontTest, AChangedFontPatternIsKeptForTheNextRun) {
  // The backslash is doubled twice, once for C++ and once for the key script, so a single one
  // reaches the field.
  Run("Enter Enter F3 \"nofonts\\\\*.sfp\" Esc");
  EXPECT_EQ(result, 27);
  // The entry is stored in capitals and filled with blanks to the width of the field: 13 + 19 = 32
  // characters.
  EXPECT_EQ(m->cb.EntryText32(26).Str(), "NOFONTS\\*.SFP" + std::string(19, ' '));
  // Esc gives up the download but not the edit, so the setup counts as changed.
  EXPECT_EQ(m->cb.PrinterSetupChanged, -1);
  EXPECT_EQ(m->cb.FontsDownloaded, 0) << "not after Esc";
}

TEST_F(SoftFontTest, TheTitleRowNamesTheRunOrTheReturn) {
  // col counts from 1 as on the screen, hence the col - 1 in the comparisons. The program ids of
  // the first four rows settle the title by themselves; with FRM the type letter chooses between
  // company and name.
  struct Case {
    std::string programId;
    std::string type;
    int col;
    std::string title;
  };
  const Case kCases[] = {
      {"BLANKSET", "S", 1, "Blank Form Set"}, {"BATCH", "P", 1, "Batch Printing"},
      {"TLFRM", "C", 34, "Tax Planner"},      {"FRMTL", "I", 34, "Tax Planner"},
      {"FRM", "C", 1, "Company: ACME CORP"},  {"FRM", "B", 1, "Company: ACME CORP"},
      {"FRM", "F", 1, "Name: ACME CORP"},     {"FRM", "I", 1, "Name: JANE Q PUBLIC"},
  };
  // The two leading blanks must not show: the expected title has a single blank after "Name:".
  m->cb.EntryText15(2) = "  JANE Q PUBLIC";
  for (const Case& c : kCases) {
    atWaits.clear();
    m->cb.ProgramId = c.programId;
    m->cb.ReturnTypeLetter = c.type;
    Run("Esc");
    const std::string row = WaitRow(0, 3);
    EXPECT_EQ(row.substr(static_cast<std::size_t>(c.col - 1), c.title.size()), c.title)
        << c.programId << " " << c.type << ": " << row;
    // Nothing may stand to the left of the title, which a comparison at the expected column alone
    // would not notice.
    EXPECT_EQ(row.find_first_not_of(' '), static_cast<std::size_t>(c.col - 1))
        << c.programId << " " << c.type;
  }
}

TEST_F(SoftFontTest, TheKeysHelpCalculatorAndFieldHelp) {
  test::WriteFile(
      "FED00.hlp",
      test::WriteHelpLibrary({{"PRINT003.ftx", test::HelpLines({"Where the fonts are."})}}, {}).library);
  // Each key is taken at a wait of its own, and that fixes the indexes below: F1 at 0, Esc in the
  // key help at 1, F2 at 2, the four calculator keys at 3 to 6, its Esc at 7, the two Tabs at 8
  // and 9, Alt-H at 10, then the two Esc at 11 and 12.
  Run("F1 Esc F2 \"2+2=\" Esc Tab Tab Alt-H Esc Esc");
  EXPECT_EQ(result, 27);
  // waits: field 1, the key help, field 1, the calculator (2 + 2 = Esc), fields 1 to 3, the help window,
  // field 3
  ASSERT_EQ(atWaits.size(), 13u);
  // ASSERT above, because the later checks reach up to wait 12 and make no sense with fewer.
  EXPECT_TRUE(WaitShows(1, "F1 ............:  This Help Screen"));
  EXPECT_TRUE(WaitShows(1, "F10 ...........:  Begin Download"));
  EXPECT_TRUE(WaitShows(1, "ESC: Exit Help"));
  EXPECT_FALSE(WaitShows(2, "ESC: Exit Help")) << "the screen is put back";
  EXPECT_TRUE(WaitShows(7, "Calculator"));
  // The result is right-aligned in 22 columns: 21 blanks and the 4.
  EXPECT_EQ(WaitRow(7, 13).substr(53, 22), std::string(21, ' ') + "4");
  EXPECT_TRUE(WaitShows(11, "Where the fonts are."));
  EXPECT_FALSE(WaitShows(12, "Where the fonts are."));
}

TEST_F(SoftFontTest, AMissingLayoutOrPrinterPortIsAnError) {
  std::filesystem::remove("softFont.dat");
  Keys("F10");
  EXPECT_EQ(test::ErrorNumberOf([&] { DownloadSoftFonts(*m, library, port, result); }), rt::kErrFileNotFound);

  // Puts the layout back, or the second call would fail on it again and never reach the printer
  // port.
  test::WriteFile("softFont.dat", test::ReadFile(test::SourcePath("screens/softFont.dat")));
  // Changes a copy of the current settings, so only LPT2 differs when it is put back.
  rt::Settings settings = m->rt.Files().CurrentSettings();
  settings.SetDevice("LPT2", "/nonexistent-folder/lp2");
  m->rt.Files().UseSettings(settings);
  Keys("F10");
  EXPECT_NE(test::ErrorNumberOf([&] { DownloadSoftFonts(*m, library, port, result); }), 0);
  // The error leaves the download halfway, and still no file number may stay in use.
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(m->rt.Files().IsOpen(n)) << n;
}

}  // namespace
}  // namespace taxsuite::SOFTFONT
