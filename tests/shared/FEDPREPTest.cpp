/*
 * Checks how the preparer's name is chosen: from the option texts, or from a record in PREP.DAT
 * when the options ask for the file and the return's code matches. The fixture sets up a machine
 * with default names, and tests change single fields or write a file before calling PreparerName,
 * which runs the lookup afresh. When the file has nothing to offer the options' name stands, but a
 * file cut off inside a record is an error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "runtime/Errors.h"
#include "shared/FEDPREP.h"

namespace taxsuite {
namespace {

struct PrepRecord {
  std::string code, name;
};

// 157-byte records: code 5 at 0, preparer's name 30 at 5, the rest filler a program must not read as a name.
std::string PrepFile(const std::vector<PrepRecord>& records) {
  std::string bytes;
  for (const PrepRecord& r : records) {
    std::string rec(157, 'x');
    // Padding first and cutting second gives exactly five characters for a code of any length:
    // "AB" becomes AB and three blanks. Replacing equal lengths keeps the record at 157 bytes.
    rec.replace(0, 5, (r.code + std::string(5, ' ')).substr(0, 5));
    rec.replace(5, 30, (r.name + std::string(30, ' ')).substr(0, 30));
    bytes += rec;
  }
  return bytes;
}

class FEDPREPTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // The arrays need their bounds before an element can be set, and blank elements mean no code
    // and no request for the file.
    for (auto* a : {&m.cb.EntryText5}) {
      a->Dim(1, 50);
      for (auto& e : a->Elements()) e = "";
    }
    m.cb.EntryText32.Dim(1, 100);
    for (auto& e : m.cb.EntryText32.Elements()) e = "";
    m.cb.ReturnTypeLetter = "P";
    // Both names carry outer blanks, so the expected results also prove the trimming.
    m.cb.EntryText32(61) = " Smith & Co ";
    m.cb.EntryText32(62) = "  Jane Preparer";
  }
  // Runs the lookup on the current fields and returns what it stored, so a test can change one
  // field and ask again.
  std::string PreparerName() {
    FEDPREP::SetPreparerName(m);
    return m.cb.PreparerName;
  }
  Machine m;
};

// Text 62 comes first, 61 steps in when 62 is blank, and with both blank the name is empty.
TEST_F(FEDPREPTest, NameFromTheOptions) {
  EXPECT_EQ(PreparerName(), "Jane Preparer");
  m.cb.EntryText32(62) = "   ";
  EXPECT_EQ(PreparerName(), "Smith & Co");
  m.cb.EntryText32(61) = "";
  EXPECT_EQ(PreparerName(), "");
}

TEST_F(FEDPREPTest, PreparerFileByTheCodeFieldOfTheReturnType) {
  // One file serves all the cases. The code " AB" stands before "AB", so finding Pat Doe shows
  // that codes are trimmed and that the first match wins.
  test::WriteFile("PREP.DAT", PrepFile({{"ZZ", "Wrong One"},
                                        {" AB", "Pat Doe"},
                                        {"AB", "Second Match"},
                                        {"CD", "Corp Preparer"},
                                        {"EF", "Fiduciary Preparer"}}));
  m.cb.EntryText32(81) = "Y";
  struct Case {
    std::string type;
    int field;
    std::string code, name;
  };
  const Case kCases[] = {
      {"P", 3, "AB", "Pat Doe"},  // the first record whose trimmed code matches
      {"I", 3, " AB ", "Pat Doe"},
      {"B", 3, "CD", "Corp Preparer"},
      {"S", 4, "CD", "Corp Preparer"},
      {"C", 2, "CD", "Corp Preparer"},
      {"F", 2, "EF", "Fiduciary Preparer"},
      {"P", 3, "QQ", "Jane Preparer"},  // no such code
      {"P", 3, "", "Jane Preparer"},    // no code on the return
      {"S", 3, "CD", "Jane Preparer"},  // the S code is in field 4
  };
  for (const Case& c : kCases) {
    // Codes of earlier cases must go: the "CD" left in field 4 by the first S case would otherwise
    // give the last case Corp Preparer instead of the options' name.
    for (auto& e : m.cb.EntryText5.Elements()) e = "";
    m.cb.ReturnTypeLetter = c.type;
    m.cb.EntryText5(c.field) = c.code;
    EXPECT_EQ(PreparerName(), c.name)
        << "type " << c.type << ", code \"" << c.code << "\" in field " << c.field;
  }
}

TEST_F(FEDPREPTest, FileIsUsedOnlyWhenAskedForAndWhenItHoldsAName) {
  m.cb.EntryText5(3) = "AB";
  test::WriteFile("PREP.DAT", PrepFile({{"AB", "Pat Doe"}, {"NN", ""}}));
  m.cb.EntryText32(81) = "N";
  EXPECT_EQ(PreparerName(), "Jane Preparer");
  // An answer of "Yes" counts like "Y".
  m.cb.EntryText32(81) = "Yes";
  EXPECT_EQ(PreparerName(), "Pat Doe");
  m.cb.EntryText5(3) = "NN";  // a record without a preparer's name keeps the options' name
  EXPECT_EQ(PreparerName(), "Jane Preparer");
  std::filesystem::remove("PREP.DAT");
  // The code that matched before is restored, so only the absent file can explain the options'
  // name; absence is not an error.
  m.cb.EntryText5(3) = "AB";
  EXPECT_EQ(PreparerName(), "Jane Preparer");
}

TEST_F(FEDPREPTest, ProgramDirectoryAsADosNameAndAPartRecordAtTheEnd) {
  std::filesystem::create_directories("Tax95/Progs");
  std::string file = PrepFile({{"ZZ", "Someone"}, {"AB", "Pat Doe"}});
  test::WriteFile("Tax95/Progs/prep.dat", file + "\x1A");  // a DOS end-of-file byte is no record
  // The DOS name in capitals must find the directory and file whose names on disk are in mixed and
  // lower case.
  m.cb.ProgramDirectory = "TAX95\\PROGS\\";
  m.cb.EntryText32(81) = "Y";
  m.cb.EntryText5(3) = "AB";
  EXPECT_EQ(PreparerName(), "Pat Doe");
  // The cut leaves 157 + 100 = 257 bytes. The second record's code and name are still complete,
  // yet the file is refused because of its length.
  test::WriteFile("Tax95/Progs/prep.dat", file.substr(0, 157 + 100));  // the matching record is cut short
  auto e = test::ErrorOf([&] { PreparerName(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Detail(), "TAX95\\PROGS\\PREP.DAT is 257 bytes, not a whole number of 157-byte records");
}

TEST_F(FEDPREPTest, ProgramDirectoryOnADriveLetter) {
  test::WriteFile("progs/PREP.DAT", PrepFile({{"AB", "Pat Doe"}}));
  rt::Settings settings;
  settings.SetDrive('P', Dir() / "progs");
  m.rt.Files().UseSettings(settings);
  // A lower-case drive letter must match the mapping made for 'P'.
  m.cb.ProgramDirectory = "p:\\";
  m.cb.EntryText32(81) = "Y";
  m.cb.EntryText5(3) = "AB";
  EXPECT_EQ(PreparerName(), "Pat Doe");
  EXPECT_EQ(m.rt.Files().FreeFile(), 1) << "the preparer file is closed again";
  m.cb.ProgramDirectory = "Q:\\";  // a drive the settings do not map: no file there
  EXPECT_EQ(PreparerName(), "Jane Preparer");
}

}  // namespace
}  // namespace taxsuite
