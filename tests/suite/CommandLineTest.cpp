/*
 * Drives the command line in process: each test writes its input files into a temporary folder,
 * passes an argument list to RunCommandLine, and checks the exit status, the text on both streams
 * and the files left behind. The commands covered are run, show, programs and screens. Later steps
 * in a test often build on files saved by earlier ones, such as an image that a second run starts
 * from, so the order of calls matters and such first steps use ASSERT. Relative paths are taken
 * from the temporary folder, which is the current folder during a test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

#include "TestSupport.h"
#include "suite/ChainRunner.h"
#include "suite/CommandLine.h"
#include "toolkit/ScreenLibrary.h"

namespace taxsuite {
namespace {

class CommandLine : public test::TempDirTest {
 protected:
  // The arguments start at the command word, without a program name. Both streams are emptied
  // first, so a check after Run sees the text of the latest command alone, and anything needed
  // from an earlier run must be read before the next call.
  int Run(const std::vector<std::string>& args) {
    out.str("");
    err.str("");
    return RunCommandLine(args, out, err);
  }
  std::ostringstream out, err;
};

// Covers the forms a member can take in a return file: a plain string, one and three subscripts,
// and a field of an array element. Two values change on the way back out: 52000.50 is shown as
// 52000.5, and D440 comes back padded with blanks.
constexpr const char* kReturn =
    "# tiny return\n"
    "ReturnTypeLetter = \"P\"\n"
    "ReturnBaseName = \"TINY\"\n"
    "AmountsArray(43) = 7369\n"
    "PersonAmounts(13) = 52000.50\n"
    "FormFlags(5,5,1) = 1\n"
    "D440 = \"1500\"\n"
    "DataFileTable(2).RecordLength = 300\n";

TEST_F(CommandLine, RunsFromAReturnShowsAndSavesAnImageThatShowReads) {
  test::WriteFile("RET/TINY.RET", kReturn);
  // With only a comment in it the script supplies no key, so a run that did reach a key wait would
  // end in a run-time error and not in kExitNormal.
  test::WriteFile("K.KEY", "# no key waits in this run\n");
  // The return lies in RET/ while every other path is given relative to the starting folder. This
  // shows that output paths, the key script and the transcript are resolved there even though the
  // run works in the return's folder.
  ASSERT_EQ(Run({"run",          "PCOMP1",
                 "--return",     "RET/TINY.RET",
                 "--show",       "AmountsArray(43)",
                 "--show",       "FormFlags(5,5,1)",
                 "--show",       "D440",
                 "--show",       "DataFileTable(2).RecordLength",
                 "--show",       "PersonAmounts(13)",
                 "--save-image", "OUT.CBK",
                 "--transcript", "RUN.LOG",
                 "--keys",       "K.KEY",
                 "--screen-log", "S.LOG"}),
            kExitNormal)
      << err.str();
  // Values appear in the order of the --show options, not in the order of the return file:
  // PersonAmounts(13) is set third from the top but asked for last.
  EXPECT_EQ(out.str(),
            "AmountsArray(43) = 7369\n"
            "FormFlags(5,5,1) = 1\n"
            "D440 = \"1500           \"\n"
            "DataFileTable(2).RecordLength = 300\n"
            "PersonAmounts(13) = 52000.5\n");
  // Loading the return counts as a first STARTER step, and its path is written as it was typed.
  // The program's own line follows.
  EXPECT_EQ(test::ReadFile("RUN.LOG"),
            "STARTER RET/TINY.RET ReturnTypeLetter=\"P\" ReturnBaseName=\"TINY\"\n"
            "PCOMP1 ReturnTypeLetter=\"P\" ReturnBaseName=\"TINY\"\n");
  EXPECT_EQ(std::filesystem::current_path(), Dir()) << "the run's directory is left again";
  EXPECT_TRUE(std::filesystem::exists("S.LOG"))
      << "the screen log goes where the user named it, not into RET/";

  // No program runs here, so the values can come only from the saved image. D440 keeps its
  // padding, while ReturnBaseName comes back as the four characters that were set.
  ASSERT_EQ(Run({"show", "OUT.CBK", "AmountsArray(43)", "D440", "ReturnBaseName"}), kExitNormal) << err.str();
  EXPECT_EQ(out.str(), "AmountsArray(43) = 7369\nD440 = \"1500           \"\nReturnBaseName = \"TINY\"\n");

  // PersonAmounts(13) was set only by the return file, so showing it after BATCH proves that the
  // image carries the block into a new run.
  ASSERT_EQ(
      Run({"run", "BATCH", "--image", "OUT.CBK", "--show", "PersonAmounts(13)", "--transcript", "B.LOG"}),
      kExitNormal)
      << err.str();
  EXPECT_EQ(out.str(), "PersonAmounts(13) = 52000.5\n");
  // A run from an image loads no return, so the transcript has no STARTER line and begins with the
  // program.
  EXPECT_EQ(test::ReadFile("B.LOG"), "BATCH RunMode=0 BatchRunFlag=0 ProgramId=\"\"\n");
}

TEST_F(CommandLine, ABadReturnFileRunsNothing) {
  // The misspelt member is on the second line, after a valid one, so the message must carry 2 and
  // the value already read must not reach --show.
  test::WriteFile("BAD.RET", "ReturnTypeLetter = \"P\"\nAmountArray(2) = 5\n");
  EXPECT_EQ(
      Run({"run", "PCOMP1", "--return", "BAD.RET", "--show", "ReturnTypeLetter", "--save-image", "X.CBK"}),
      kExitRuntimeError);
  EXPECT_EQ(err.str(), "BAD.RET:2: unknown member \"AmountArray\"\n");
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(std::filesystem::exists("X.CBK"));
  EXPECT_EQ(Run({"run", "PCOMP1", "--return", "NONE.RET"}), kExitRuntimeError);
  EXPECT_EQ(err.str(), "return file NONE.RET: not found\n");
}

// The print run without its screen library, unattended: the box on the screen at the key wait that ends
// the run follows the error line, row by row.
TEST_F(CommandLine, AfterARunTimeErrorShowsButSavesNoImageAndTheBoxFollowsTheError) {
  // Copying a folder without options takes the files directly in it, not its subfolders. The runs
  // then write into the copy and leave the source tree as it is.
  std::filesystem::copy(test::SourcePath("examples/printing"), "pr");
  EXPECT_EQ(
      Run({"run", "PFRM", "--return", "pr/PFRM.RET", "--show", "PrintCopyLimit", "--save-image", "X.CBK"}),
      kExitRuntimeError);
  EXPECT_EQ(
      err.str(),
      "Run-time error 62: Input past end of File (key script (no key script): no key left at a key wait) in "
      "PFRM\n"
      "╔═══════════════════════════════════════════════════╗\n"
      "║                                                   ║\n"
      "║              Screen Display Error                 ║\n"
      "║                                                   ║\n"
      "║           Could not display screen:               ║\n"
      "║                     PRINT2                        ║\n"
      "║           Press any key to continue               ║\n"
      "║                                                   ║\n"
      "╚═══════════════════════════════════════════════════╝\n");
  // Only the name is checked, not the value. Unlike a return that fails to load, where out stays
  // empty, a program that stops halfway still leaves a block worth showing.
  EXPECT_NE(out.str().find("PrintCopyLimit = "), std::string::npos) << out.str();
  EXPECT_FALSE(std::filesystem::exists("X.CBK"));

  // A key script whose wait for a text fails shows the same box, not only the text it waited for.
  ASSERT_EQ(Run({"run", "PFRM", "--return", "pr/PFRM.RET", "--keys", "pr/PFRM.KEYS"}), kExitRuntimeError);
  EXPECT_NE(err.str().find("waits for \"Federal Forms\""), std::string::npos) << err.str();
  // The newline before the border ties the row to the start of a line, so the box must be printed
  // as rows and not run on after the error text.
  EXPECT_NE(err.str().find("\n║           Could not display screen:               ║\n"), std::string::npos)
      << err.str();
}

TEST_F(CommandLine, UsageErrorsAndRefusedImages) {
  // This return is valid, so the failures of the rows that use it with run come from the arguments
  // alone.
  test::WriteFile("T.RET", kReturn);
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;
  };
  // Faults in the shape of the command give kExitUsage, even when a named file does not exist:
  // X.CBK is absent, yet the clash of --return and --image is what gets reported. An index such as
  // 99999 is well formed but out of range, and gives kExitRuntimeError.
  const Case kCases[] = {
      {{}, kExitUsage, "usage:"},
      {{"run"}, kExitUsage, "usage:"},
      {{"run", "PCOMP1"}, kExitUsage, "give either --return or --image"},
      {{"run", "PCOMP1", "--return", "T.RET", "--image", "X.CBK"},
       kExitUsage,
       "give either --return or --image"},
      {{"run", "PCOMP1", "--return"}, kExitUsage, "--return needs a value"},
      {{"run", "PCOMP1", "--return", "T.RET", "--fast", "1"}, kExitUsage, "unknown option \"--fast\""},
      {{"run", "PCOMP1", "--return", "T.RET", "--show", "AmountArray(1)"},
       kExitUsage,
       "unknown member \"AmountArray\""},
      {{"run", "PCOMP1", "--return", "T.RET", "--show", "AmountsArray("}, kExitUsage, "expected an index"},
      {{"run", "PCOMP1", "--return", "T.RET", "--dir", "NODIR"}, kExitUsage, "no such directory"},
      {{"run", "PCOMP1", "--return", "T.RET", "--show", "AmountsArray(99999)"},
       kExitRuntimeError,
       "index 99999 outside 0 to 4999"},
      {{"show", "NONE.CBK", "FilingStatus"}, kExitRuntimeError, "image NONE.CBK: not found"},
      {{"show", "T.RET", "FilingStatus"}, kExitRuntimeError, "T.RET: not a common-block image"},
      {{"show", "T.RET"}, kExitUsage, "usage:"},
  };
  for (const Case& c : kCases) {
    std::string line;
    // The joined arguments serve only to name the row when a check fails.
    for (const std::string& a : c.args) line += a + " ";
    EXPECT_EQ(Run(c.args), c.status) << line << err.str();
    EXPECT_NE(err.str().find(c.says), std::string::npos) << line << ": got " << err.str();
  }
}

// Every file under the folder with its bytes and its time of writing: a failed start must leave them as they
// were, and a file written again with the same bytes is written all the same.
std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> FolderFiles(
    const std::filesystem::path& folder) {
  // Keys are paths relative to the folder, and the map is sorted, so two snapshots compare equal
  // whatever order the directory is walked in. A file added or removed shows up as a differing
  // key.
  std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
    // Folders are left out, and so is a symbolic link whose target does not exist, since the type
    // asked for is that of the target. DANGLING.LOG therefore never reaches ReadFile.
    if (e.is_regular_file()) {
      files[e.path().lexically_relative(folder).string()] = {test::ReadFile(e.path()), e.last_write_time()};
    }
  }
  return files;
}

// Bad command lines and files as a user hands them over, through the command line: the status, the message,
// and every file of the folder as it was (for a fault found before the first program starts).
TEST_F(CommandLine, BadInputEndsWithItsStatusAndMessageAndLeavesTheFilesAlone) {
  std::filesystem::copy(test::SourcePath("examples/partnership"), "p");
  // Stage 0's block, for the runs from an image.
  ASSERT_EQ(Run({"run", "PCOMP0", "--return", "p/SAMPLE.RET", "--save-image", "p/S0.CBK"}), kExitNormal)
      << err.str();
  // Stands in wherever a row needs a folder in place of a file, and later loses its permissions
  // for one row.
  std::filesystem::create_directory("d");
  test::WriteFile("p/EMPTY.RET", "# nothing but a comment\n\n");
  // The length 10 is given because the text holds zero bytes, at the first of which a plain C
  // string would end: 1 + 3 + 3 + 3 bytes. The literal is split after \x7f because E and F are hex
  // digits and would be read as part of the escape.
  test::WriteFile("p/BIN.RET", std::string("\x7f"
                                           "ELF\x02\x01\x01\0\0\0",
                                           10) +
                                   "\xff\xfe\n");
  test::WriteFile("p/BOM.RET", "\xEF\xBB\xBFReturnTypeLetter = \"P\"\n");
  test::WriteFile("p/LONG.RET", "ReturnTypeLetter = \"P\"\nH1 = \"" + std::string(200000, 'x') + "\"\n");
  test::WriteFile("p/TYPE.RET", "ReturnTypeLetter = \"X\"\n");
  test::WriteFile("p/STATUS.RET", "ReturnTypeLetter = \"I\"\nFilingStatus = 9\n");
  test::WriteFile("p/LOCKED.RET", "ReturnTypeLetter = \"P\"\n");
  std::filesystem::permissions("p/LOCKED.RET", std::filesystem::perms::none);
  std::filesystem::create_symlink("nodir/x.log", "DANGLING.LOG");  // its folder passes, its target does not
  const bool root = ::geteuid() == 0;  // root reads any file: no permission case then

  struct Case {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string says;                 // in the messages
    // Rows are filled by position, so one that sets only configEnv must pass nullptr here first.
    const char* settings = nullptr;   // TAXSUITE.CFG in the folder the command runs in
    const char* configEnv = nullptr;  // TAXSUITE_CONFIG
    bool untouched = true;
  };
  // Messages quote the first 60 characters of an over-long text and then its full length. The same
  // clipping applies to the 500-letter program name below; the long option counts 102, its two
  // dashes included.
  const std::string longValue = "\"" + std::string(60, 'x') + "...\" (200000 characters)";
  // Input files that are missing, folders or badly filled give kExitRuntimeError, while unknown
  // names, wrong subscripts and output paths that cannot work give kExitUsage. DANGLING.LOG is the
  // output path that differs: its folder exists, so the fault appears only when the log is opened.
  const std::vector<Case> kCases = {
      {"a folder as the return",
       {"run", "PCOMP0", "--return", "p"},
       kExitRuntimeError,
       "return file p: is a directory\n"},
      {"a missing return",
       {"run", "PCOMP0", "--return", "p/NONE.RET"},
       kExitRuntimeError,
       "return file p/NONE.RET: not found\n"},
      {"an empty return",
       {"run", "PCOMP0", "--return", "p/EMPTY.RET"},
       kExitRuntimeError,
       "p/EMPTY.RET: no member set: an empty return\n"},
      {"a binary file", {"run", "PCOMP0", "--return", "p/BIN.RET"}, kExitRuntimeError, "p/BIN.RET:1: "},
      {"a byte-order mark",
       {"run", "PCOMP0", "--return", "p/BOM.RET"},
       kExitRuntimeError,
       "p/BOM.RET:1: starts with a UTF-8 byte-order mark: save the return as plain text\n"},
      {"an over-long value",
       {"run", "PCOMP0", "--return", "p/LONG.RET"},
       kExitRuntimeError,
       "p/LONG.RET:2: " + longValue + " is longer than 73 characters\n"},
      {"a type letter of no return",
       {"run", "PCOMP0", "--return", "p/TYPE.RET"},
       kExitRuntimeError,
       "p/TYPE.RET:1: ReturnTypeLetter \"X\" is none of C, S, P, F, N, B and I\n"},
      {"a filing status of none",
       {"run", "ICOMP", "--return", "p/STATUS.RET"},
       kExitRuntimeError,
       "p/STATUS.RET:2: FilingStatus 9 is outside 1 to 5\n"},
      {"a mistyped program",
       {"run", "PCOMPP0", "--return", "p/SAMPLE.RET"},
       kExitUsage,
       "taxsuite: unknown program \"PCOMPP0\" (taxsuite programs lists the programs)\n"},
      {"an over-long program name",
       {"run", std::string(500, 'P'), "--return", "p/SAMPLE.RET"},
       kExitUsage,
       "unknown program \"" + std::string(60, 'P') + "...\" (500 characters)"},
      {"a folder as the image",
       {"run", "PCOMP3", "--image", "p"},
       kExitRuntimeError,
       "image p: is a directory\n"},
      {"a folder to show", {"show", "p", "H1"}, kExitRuntimeError, "image p: is a directory\n"},
      {"a return as an image",
       {"show", "p/SAMPLE.RET", "H1"},
       kExitRuntimeError,
       "p/SAMPLE.RET: not a common-block image"},
      {"a folder as the key script",
       {"run", "PCOMP0", "--return", "p/SAMPLE.RET", "--keys", "d"},
       kExitRuntimeError,
       "key script d: is a directory\n"},
      {"a missing key script",
       {"run", "PCOMP0", "--return", "p/SAMPLE.RET", "--keys", "K.KEYS"},
       kExitRuntimeError,
       "key script K.KEYS: not found\n"},
      {"a bad settings line",
       {"run", "PCOMP0", "--return", "p/SAMPLE.RET"},
       kExitRuntimeError,
       "TAXSUITE.CFG:2: expected NAME = PATH\n",
       "# mine\nLPT1 /dev/null\n"},
      {"a folder as TAXSUITE_CONFIG",
       {"run", "PCOMP0", "--return", "p/SAMPLE.RET"},
       kExitRuntimeError,
       "settings file d: is a directory\n",
       nullptr,
       "d"},
      {"a missing TAXSUITE_CONFIG",
       {"run", "PCOMP0", "--return", "p/SAMPLE.RET"},
       kExitRuntimeError,
       "settings file none.cfg: not found\n",
       nullptr,
       "none.cfg"},
      {"too many subscripts to show",
       {"run", "PCOMP0", "--return", "p/SAMPLE.RET", "--show", "FormFlags(1)"},
       kExitUsage,
       "taxsuite: FormFlags(1): FormFlags has 3 dimensions\n"},
      {"an image into no folder",
       {"run", "PCOMP0", "--return", "p/SAMPLE.RET", "--save-image", "nodir/x.CBK"},
       kExitUsage,
       "taxsuite: --save-image nodir/x.CBK: no folder nodir\n"},
      {"a transcript into no folder",
       {"run", "PCOMP0", "--return", "p/SAMPLE.RET", "--transcript", "nodir/t.txt"},
       kExitUsage,
       "taxsuite: --transcript nodir/t.txt: no folder nodir\n"},
      {"a folder as the screen log",
       {"run", "PCOMP0", "--return", "p/SAMPLE.RET", "--screen-log", "d"},
       kExitUsage,
       "taxsuite: --screen-log d: is a directory\n"},
      {"a screen log that cannot be opened",
       {"run", "PCOMP0", "--return", "p/SAMPLE.RET", "--screen-log", "DANGLING.LOG"},
       kExitRuntimeError,
       "DANGLING.LOG"},
      {"a folder as the image to save",
       {"run", "PCOMP3", "--image", "p/S0.CBK", "--save-image", "d"},
       kExitUsage,
       "taxsuite: --save-image d: is a directory\n"},
      {"a long option",
       {"run", "PCOMP0", "--return", "p/SAMPLE.RET", "--" + std::string(100, 'x'), "1"},
       kExitUsage,
       "(102 characters)"},
  };
  // A copy that can grow: the permission rows are added only when the user is not root.
  std::vector<Case> cases = kCases;
  if (!root) {
    cases.push_back({"an unreadable return",
                     {"run", "PCOMP0", "--return", "p/LOCKED.RET"},
                     kExitRuntimeError,
                     "return file p/LOCKED.RET: permission denied\n"});
    cases.push_back({"a return folder that cannot be entered",
                     {"run", "PCOMP0", "--return", "p/SAMPLE.RET", "--dir", "d"},
                     kExitRuntimeError,
                     "cannot enter the folder d: permission denied\n"});
  }
  for (const Case& c : cases) {
    // The settings file is written before the first snapshot, so it is part of both and does not
    // count as a change.
    if (c.settings) test::WriteFile("TAXSUITE.CFG", c.settings);
    if (c.configEnv) ::setenv("TAXSUITE_CONFIG", c.configEnv, 1);
    // Read permission without execute lets the snapshot list the folder but keeps the run from
    // entering it. With no permission at all, FolderFiles would throw. The change waits until its
    // row because other rows use d as an ordinary folder.
    if (std::string(c.what) == "a return folder that cannot be entered")
      std::filesystem::permissions("d", std::filesystem::perms::owner_read);
    const auto before = FolderFiles(Dir());
    const int status = Run(c.args);
    const auto after = FolderFiles(Dir());
    // Permissions, environment and settings file are put back before the checks and for each row,
    // so no row inherits the setup of the one before. Where there is no settings file, remove just
    // returns false.
    std::filesystem::permissions("d", std::filesystem::perms::owner_all);
    ::unsetenv("TAXSUITE_CONFIG");
    std::filesystem::remove("TAXSUITE.CFG");
    EXPECT_EQ(status, c.status) << c.what << ": " << err.str();
    EXPECT_NE(err.str().find(c.says), std::string::npos) << c.what << ": got " << err.str();
    // Holds the clipping in place: quoting the value of 200000 characters in full would break this
    // limit.
    EXPECT_LT(err.str().size(), 1000u) << c.what;
    EXPECT_EQ(out.str(), "") << c.what;
    if (c.untouched) {
      // Compared inside EXPECT_TRUE because EXPECT_EQ would print both maps, file contents
      // included, on a mismatch.
      EXPECT_TRUE(before == after) << c.what << ": a file of the folder changed";
    }
  }

  // A data file cut inside a record: the record count says so by name, size and record length. The block
  // is saved before stage 0, which computes Form 4797 from the installment sales of SAMPLE.P03.
  ASSERT_EQ(Run({"run", "PCOMP1", "--return", "p/SAMPLE.RET", "--save-image", "p/S1.CBK"}), kExitNormal)
      << err.str();
  const std::string p03 = test::ReadFile("p/SAMPLE.P03");
  // One byte less than a whole number of records: with n records the size becomes 191 * n - 1,
  // which is the size the message must give.
  test::WriteFile("p/SAMPLE.P03", p03.substr(0, p03.size() - 1));
  // --dir moves the run into p, where the data files are, yet the image path is still read from
  // the starting folder and so keeps its p/ prefix.
  EXPECT_EQ(Run({"run", "PCOMP0", "--image", "p/S1.CBK", "--dir", "p", "--show", "AmountsArray(242)"}),
            kExitRuntimeError);
  EXPECT_NE(
      err.str().find("Run-time error 59: Bad record length (SAMPLE.P03 is " + std::to_string(p03.size() - 1) +
                     " bytes, not a whole number of 191-byte records) in PCOMP0\n"),
      std::string::npos)
      << err.str();
  // One end-of-file byte after the last record is none, as DOS files carry it: the sample's ordinary gain.
  test::WriteFile("p/SAMPLE.P03", p03 + "\x1A");
  // Same image and arguments as the failing run, so the data file alone makes the difference. Its
  // size is now 191 * n + 1, and the extra byte must be neither a fault nor a further record.
  EXPECT_EQ(Run({"run", "PCOMP0", "--image", "p/S1.CBK", "--dir", "p", "--show", "AmountsArray(242)"}),
            kExitNormal)
      << err.str();
  EXPECT_EQ(out.str(), "AmountsArray(242) = 63750\n");
}

// The settings file is the one of the folder the user runs in, not the return's folder's.
TEST_F(CommandLine, SettingsComeFromTheFolderTheCommandRunsIn) {
  test::WriteFile("RET/T.RET", kReturn);
  // This line would stop the run if the file were read, so the normal end below shows that the
  // return's folder is not searched for settings.
  test::WriteFile("RET/TAXSUITE.CFG", "this is not a settings line\n");
  EXPECT_EQ(Run({"run", "PCOMP1", "--return", "RET/T.RET"}), kExitNormal) << err.str();
  // A bad line in the current folder does stop the same command, which shows that the earlier
  // success was not due to settings being ignored altogether.
  test::WriteFile("TAXSUITE.CFG", "drive Q\n");
  EXPECT_EQ(Run({"run", "PCOMP1", "--return", "RET/T.RET"}), kExitRuntimeError);
  EXPECT_EQ(err.str(), "TAXSUITE.CFG:1: expected NAME = PATH\n");
}

TEST_F(CommandLine, ProgramsListsTheEndOfChainStandIns) {
  ASSERT_EQ(Run({"programs"}), kExitNormal);
  for (const char* p : {"BATCH", "CCOMP1", "ICOMP", "ICOMP011", "PCOMP", "PCOMP1", "SCOMP1", "UTILITY"}) {
    // The newline after the name keeps PCOMP from being found inside PCOMP1. The names are a
    // selection; further programs in the list do not fail the test.
    EXPECT_NE(out.str().find(std::string(p) + "\n"), std::string::npos) << p;
  }
}

TEST_F(CommandLine, ScreensBuildsOneLibraryFromSeveralSourcesOrLeavesTheOldOne) {
  // Joined as they stand, this source and the next would meet as "endscreen TWO 2 2", losing both
  // the end of ONE and the start of TWO.
  test::WriteFile("a.scr", "screen ONE 1 1\n|1\nend");  // no line end at the end of a source
  test::WriteFile("b.scr", "screen TWO 2 2\n|2\nend\n");
  ASSERT_EQ(Run({"screens", "X.SLB", "a.scr", "b.scr"}), kExitNormal) << err.str();
  kit::ScreenLibrary lib;
  ASSERT_EQ(lib.Open("X.SLB", rt::Settings{}), 0);
  EXPECT_TRUE(lib.Holds("ONE"));
  EXPECT_TRUE(lib.Holds("TWO"));

  test::WriteFile("bad.scr", "screen THREE 1 1\n|3\n");
  EXPECT_EQ(Run({"screens", "X.SLB", "bad.scr"}), kExitRuntimeError);
  EXPECT_NE(err.str().find("screen THREE has no end"), std::string::npos) << err.str();
  // A source that is not there counts as a usage error, whereas one that is read but faulty, like
  // bad.scr above, gives kExitRuntimeError.
  EXPECT_EQ(Run({"screens", "X.SLB", "none.scr"}), kExitUsage);
  EXPECT_EQ(err.str(), "taxsuite: screen source none.scr: not found\n");
  // A fault is named by its own source and line, not by a line counted across the sources.
  test::WriteFile("c.scr", "screen FOUR 1 1\n|4\nbogus\n");
  EXPECT_EQ(Run({"screens", "X.SLB", "a.scr", "c.scr"}), kExitRuntimeError);
  EXPECT_EQ(err.str(), "taxsuite: c.scr:3: unexpected \"bogus\"\n");
  EXPECT_EQ(Run({"screens", "X.SLB", "."}), kExitUsage);
  EXPECT_EQ(err.str(), "taxsuite: screen source .: is a directory\n");
  EXPECT_EQ(Run({"screens", ".", "a.scr"}), kExitUsage);
  // Only the first line of the message is compared, so text after it does not matter.
  EXPECT_EQ(err.str().substr(0, err.str().find('\n')), "taxsuite: screens .: is a directory");
  ASSERT_EQ(lib.Open("X.SLB", rt::Settings{}), 0);  // the old library is still whole
  // TWO is the telling name: none of the failed builds included b.scr, so only the library from
  // the first build can hold it.
  EXPECT_TRUE(lib.Holds("TWO"));
}

}  // namespace
}  // namespace taxsuite
