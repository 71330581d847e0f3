/*
 * Checks how DOS file names, device names and wildcards are mapped to the host's files, and how
 * the settings behind that mapping are read. Settings tie drive letters and devices to host paths,
 * and the file functions take them as an argument. Path tests run on a small tree in a temporary
 * folder that doubles as drive C. Settings are tested from text held in memory and from files
 * found through the environment or the current directory.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "runtime/Errors.h"
#include "runtime/Paths.h"

namespace taxsuite::rt {
namespace {

namespace fs = std::filesystem;
using taxsuite::test::ReadFile;
using taxsuite::test::WriteFile;

// The tests reach the same files by relative name and through drive C, so the current directory
// and Dir() have to be the same folder.
struct Paths : taxsuite::test::TempDirTest {
  Settings settings;
  void SetUp() override {
    // Has to come first, since Dir() and the relative paths below depend on the temporary folder.
    taxsuite::test::TempDirTest::SetUp();
    settings.SetDrive('C', Dir());
    WriteFile("TAX/SAMPLE.P02", "data");
    WriteFile("TAX/Fonts/A.SFP", "a");
    WriteFile("TAX/Fonts/b.sfp", "bb");
    WriteFile("TAX/Fonts/README", "r");
    WriteFile("TAX/Fonts/C.TXT", "c");
  }
};

TEST_F(Paths, DosNamesMatchExistingComponentsWithoutRegardToCase) {
  struct Case {
    const char* dosName;
    fs::path want;
  };
  // Existing components take the spelling they have on disk, and a last component that doesn't
  // exist keeps the one given, like "New.Dat". A name without a drive stays relative, and "C:TAX"
  // is taken from the drive's root. The parts "." and ".." remain in the result.
  const Case kCases[] = {
      {"c:\\Tax\\sample.p02", Dir() / "TAX/SAMPLE.P02"},
      {"C:TAX\\SAMPLE.P02", Dir() / "TAX/SAMPLE.P02"},
      {"tax\\Sample.P02", "TAX/SAMPLE.P02"},
      {"  tax/fonts/B.SFP  ", "TAX/Fonts/b.sfp"},
      {"c:\\tax\\New.Dat", Dir() / "TAX/New.Dat"},
      {"c:\\", Dir()},
      {"C:\\TAX\\.\\FONTS\\..\\sample.p02", Dir() / "TAX/./Fonts/../SAMPLE.P02"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ResolvePath(c.dosName, settings), c.want) << c.dosName;
  }
  // Names can arrive from fixed-width fields, so a trailing NUL and blank are trimmed. The length
  // 16 is 14 characters of name plus these two.
  EXPECT_EQ(ResolvePath(std::string("TAX\\SAMPLE.P02\0 ", 16), settings), "TAX/SAMPLE.P02");

  // In order: a missing folder, a drive without a mapping, a file used as a folder, and a name
  // that is empty after trimming.
  const std::pair<const char*, int> kErrors[] = {
      {"c:\\NOPE\\X.DAT", kErrPathNotFound},
      {"D:\\TAX\\SAMPLE.P02", kErrPathNotFound},
      {"TAX\\SAMPLE.P02\\X", kErrPathNotFound},
      {"   ", kErrBadFileName},
  };
  for (const auto& [name, error] : kErrors) {
    EXPECT_EQ(taxsuite::test::ErrorNumberOf([&] { ResolvePath(name, settings); }), error) << name;
  }
}

TEST_F(Paths, DeviceNames) {
  struct Case {
    const char* name;
    const char* device;  // nullptr: a file
  };
  // Only the last component counts, so a drive or folder in front doesn't hide a device. A closing
  // colon is allowed, but an extension or a number out of range makes it a file. PRN stands for
  // LPT1 and CON for SCRN.
  const Case kCases[] = {
      {"LPT1", "LPT1"},          {"lpt2:", "LPT2"},    {"LPT3:BIN", "LPT3"},  {"prn", "LPT1"},
      {"PRN:", "LPT1"},          {"com1:", "COM1"},    {"Scrn:", "SCRN"},     {"CON", "SCRN"},
      {"c:\\tax\\LPT1", "LPT1"}, {" LPT2   ", "LPT2"}, {"C:LPT1:", "LPT1"},   {"LPT4", nullptr},
      {"LPT1.TXT", nullptr},     {"PRNX", nullptr},    {"LPT1:TXT", nullptr}, {"", nullptr},
  };
  for (const Case& c : kCases) {
    std::optional<std::string> got = DeviceName(c.name);
    EXPECT_EQ(got.value_or("(file)"), c.device ? c.device : "(file)") << c.name;
  }
  settings.SetDevice("LPT2", "/dev/usb/lp0");
  // LPT1 has no setting here and falls back to a file under PRINTOUT, while LPT2 goes to the path
  // set above.
  EXPECT_EQ(DeviceTarget("LPT1", settings), fs::path("PRINTOUT/LPT1.PRN"));
  EXPECT_EQ(DeviceTarget("LPT2", settings), fs::path("/dev/usb/lp0"));
}

TEST_F(Paths, FileHelpers) {
  EXPECT_TRUE(FileExists("c:\\tax\\SAMPLE.p02  ", settings));
  EXPECT_FALSE(FileExists("C:\\TAX", settings)) << "a folder is not a file";
  EXPECT_FALSE(FileExists("C:\\TAX\\NONE", settings));
  // A missing folder, an unmapped drive and an empty name make ResolvePath raise an error, but
  // here they simply mean that no such file exists.
  EXPECT_FALSE(FileExists("C:\\NODIR\\NONE", settings));
  EXPECT_FALSE(FileExists("Z:\\TAX\\SAMPLE.P02", settings));
  EXPECT_FALSE(FileExists("", settings));
  EXPECT_EQ(FileSize("tax\\fonts\\b.SFP", settings), 2);
  EXPECT_EQ(taxsuite::test::ErrorNumberOf([&] { FileSize("TAX\\NONE", settings); }), kErrFileNotFound);

  CopyFile("C:\\TAX\\SAMPLE.P02", "tax\\copy.p02", settings);
  EXPECT_EQ(ReadFile("TAX/copy.p02"), "data");
  WriteFile("TAX/SAMPLE.P02", "newer");
  // The existing file is spelled copy.p02. On a case-sensitive file system a plain copy to
  // COPY.P02 would leave two files, so the check below reads the old spelling.
  CopyFile("tax\\sample.p02", "TAX\\COPY.P02", settings);  // replaces the file of any case
  EXPECT_EQ(ReadFile("TAX/copy.p02"), "newer");
  EXPECT_EQ(taxsuite::test::ErrorNumberOf([&] { CopyFile("TAX\\NONE", "TAX\\X", settings); }),
            kErrFileNotFound);
  EXPECT_EQ(taxsuite::test::ErrorNumberOf([&] { CopyFile("TAX\\SAMPLE.P02", "NODIR\\X", settings); }),
            kErrPathNotFound);
  EXPECT_EQ(taxsuite::test::ErrorNumberOf([&] { CopyFile("TAX\\SAMPLE.P02", "LPT1", settings); }),
            kErrBadFileName);

  DeleteFile("TAX\\COPY.P02", settings);
  EXPECT_FALSE(fs::exists("TAX/copy.p02"));
  // ErrorNumberOf gives 0 when nothing was raised, so deleting what isn't there counts as done. A
  // folder, further down, is still refused.
  EXPECT_EQ(taxsuite::test::ErrorNumberOf([&] { DeleteFile("TAX\\COPY.P02", settings); }), 0)
      << "an absent file";
  EXPECT_EQ(taxsuite::test::ErrorNumberOf([&] { DeleteFile("NODIR\\X", settings); }), 0)
      << "an absent folder";
  EXPECT_EQ(taxsuite::test::ErrorNumberOf([&] { DeleteFile("  ", settings); }), 0) << "an empty name";
  EXPECT_EQ(taxsuite::test::ErrorNumberOf([&] { DeleteFile("TAX\\FONTS", settings); }), kErrPathFileAccess);
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator("TAX")) left.push_back(e.path().filename().string());
  // A directory iterator promises no order, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"Fonts", "SAMPLE.P02"})) << "no temporary file is left";
}

TEST_F(Paths, WildcardListing) {
  using Names = std::vector<std::string>;
  struct Case {
    const char* spec;
    Names want;
  };
  // Results come in byte order, which puts capitals before small letters: README precedes b.sfp.
  // "*.*" also takes names without an extension, and a missing folder or a spec without a pattern
  // gives an empty list, not an error.
  const Case kCases[] = {
      {"C:\\TAX\\FONTS\\*.SFP", {"A.SFP", "b.sfp"}},
      {"tax\\fonts\\*.*", {"A.SFP", "C.TXT", "README", "b.sfp"}},
      {"tax\\fonts\\?.s*", {"A.SFP", "b.sfp"}},
      {"tax\\fonts\\read*", {"README"}},
      {"tax\\fonts\\*", {"A.SFP", "C.TXT", "README", "b.sfp"}},
      {"tax\\*.P02", {"SAMPLE.P02"}},
      {"tax\\nodir\\*.*", {}},
      {"tax\\fonts\\", {}},
  };
  for (const Case& c : kCases) EXPECT_EQ(MatchingFiles(c.spec, settings), c.want) << c.spec;
}

TEST(Settings, ParsesDrivesDevicesAndComments) {
  // The last argument is the folder that relative paths are joined to, while absolute ones stay as
  // they are. Names match in any case, and blanks around them and a carriage return at the line
  // end are dropped.
  Settings s = Settings::Parse(
      "# printers\n"
      "LPT1 = /dev/usb/lp0\r\n"
      "\n"
      "  lpt2=capture/second.prn  \n"
      "drive c = /srv/tax\n"
      "DRIVE D=data\n"
      "Scrn = screen.txt\n",
      "TAXSUITE.CFG", "/etc/tax");
  EXPECT_EQ(s.Device("LPT1"), fs::path("/dev/usb/lp0"));
  EXPECT_EQ(s.Device("LPT2"), fs::path("/etc/tax/capture/second.prn"));
  EXPECT_EQ(s.Device("SCRN"), fs::path("/etc/tax/screen.txt"));
  EXPECT_EQ(s.Device("COM1"), std::nullopt);
  EXPECT_EQ(s.Drive('C'), fs::path("/srv/tax"));
  EXPECT_EQ(s.Drive('c'), fs::path("/srv/tax"));
  EXPECT_EQ(s.Drive('D'), fs::path("/etc/tax/data"));
  EXPECT_EQ(s.Drive('E'), std::nullopt);
}

TEST(Settings, MalformedLinesNameTheFileAndLine) {
  // Comment and blank lines count towards the reported line number. PRN is refused although
  // DeviceName knows it, since a setting has to use the device's own name. Duplicates are found
  // after letter case is evened out, so "drive c" and "drive C" clash.
  const std::pair<const char*, const char*> kCases[] = {
      {"# ok\nLPT1 /dev/usb/lp0\n", "SET.CFG:2: expected NAME = PATH"},
      {"LPT1 =   \n", "SET.CFG:1: no path after \"=\""},
      {"\n\nLTP1 = x\n", "SET.CFG:3: unknown setting \"LTP1\" (LPT1-LPT3, COM1-COM3, SCRN or drive LETTER)"},
      {"PRN = x\n", "SET.CFG:1: unknown setting \"PRN\" (LPT1-LPT3, COM1-COM3, SCRN or drive LETTER)"},
      {"drive CD = x\n", "SET.CFG:1: a drive is one letter, as in \"drive C = /srv/tax\""},
      {"drive = x\n", "SET.CFG:1: a drive is one letter, as in \"drive C = /srv/tax\""},
      {"driveC = x\n", "SET.CFG:1: a drive is one letter, as in \"drive C = /srv/tax\""},
      {"drive 1 = x\n", "SET.CFG:1: a drive is one letter, as in \"drive C = /srv/tax\""},
      {"drive c = x\ndrive C = y\n", "SET.CFG:2: drive C set twice"},
      {"LPT1 = a\nlpt1 = b\n", "SET.CFG:2: LPT1 set twice"},
  };
  for (const auto& [text, want] : kCases) {
    try {
      Settings::Parse(text, "SET.CFG", "");
      // Reached only if Parse accepts the text. The failure is recorded and the loop goes on to
      // the remaining cases.
      ADD_FAILURE() << "no error for: " << text;
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), kErrSyntaxError) << text;
      EXPECT_EQ(e.Detail(), want) << text;
    }
  }
}

struct SettingsLoad : taxsuite::test::TempDirTest {
  // The environment belongs to the whole process, so the variable is removed even when an ASSERT
  // has ended the test early. Otherwise later tests would load the file it names.
  void TearDown() override {
    ::unsetenv(std::string(kSettingsEnvVar).c_str());
    taxsuite::test::TempDirTest::TearDown();
  }
};

TEST_F(SettingsLoad, TheEnvironmentNamesTheFileElseTheCurrentDirectory) {
  EXPECT_EQ(Settings::Load().Drive('C'), std::nullopt) << "no settings file: no mappings";
  WriteFile("TAXSUITE.CFG", "drive C = here\n");
  // Relative paths are taken from the file's folder, made absolute so that they hold in any folder.
  EXPECT_EQ(Settings::Load().Drive('C'), fs::current_path() / "here");
  WriteFile("conf/other.cfg", "drive C = there\n");
  ::setenv(std::string(kSettingsEnvVar).c_str(), "conf/other.cfg", 1);
  // TAXSUITE.CFG still exists and says "here", so this shows that the environment wins and that
  // "there" is resolved against conf, the folder of the named file.
  EXPECT_EQ(Settings::Load().Drive('C'), fs::current_path() / "conf/there");
  struct Case {
    const char* named;
    int error;
    const char* detail;
  };
  // Needs the conf folder, which exists since other.cfg was written, because create_directory
  // makes only the last level.
  fs::create_directory("conf/dir.cfg");
  const Case kCases[] = {
      {"conf/missing.cfg", kErrFileNotFound, "settings file conf/missing.cfg: not found"},
      {"conf/dir.cfg", kErrPathFileAccess, "settings file conf/dir.cfg: is a directory"},
  };
  // A missing file is accepted when none was asked for, as in the first check, but a file named in
  // the environment has to be readable.
  for (const Case& c : kCases) {
    ::setenv(std::string(kSettingsEnvVar).c_str(), c.named, 1);
    auto e = taxsuite::test::ErrorOf([] { Settings::Load(); });
    ASSERT_TRUE(e) << c.named;
    EXPECT_EQ(e->Number(), c.error) << c.named;
    EXPECT_EQ(e->Detail(), c.detail);
  }
}

}  // namespace
}  // namespace taxsuite::rt
