/*
 * Checks how CALCTDF::CountForeignAccounts turns a return type letter into a data file, a code
 * field and a result slot. The first two tests load data-file settings into the machine, call the
 * count and then read the slot and CurrentDataFile, which must come back unchanged. The last one
 * uses a letter that has no slot of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StageReturn.h"
#include "calc_business/CALCTDF.h"

namespace taxsuite {
namespace {

class ForeignAccounts : public test::StageReturnTest {};

TEST_F(ForeignAccounts, CountsCodeThreeOfEachType) {
  struct Type {
    const char* letter;
    int slot, codeField, file;
  };
  const Type kTypes[] = {{"C", 795, 58, 3}, {"S", 618, 81, 5}, {"P", 642, 108, 5}};
  for (const Type& t : kTypes) {
    Fresh();
    M().cb.ReturnTypeLetter = t.letter;
    M().cb.CurrentDataFile = 2;
    const std::string code = "A" + std::to_string(t.codeField);
    DataFile(t.file, {code, "H20"});
    std::string records;
    // Three of the six codes are "3"; the blank, "1" and "2" must not count.
    for (const char* c : {"3", "1", "3", " ", "2", "3"}) {
      records += "record " + std::to_string(t.file) + ": " + code + "=\"" + c + "\" H20=\"Bank\"\n";
    }
    Load(records);
    // The 9 and the two calls tell overwriting from adding: a running sum would end at 9 + 3 + 3 =
    // 15.
    A(t.slot) = rt::Currency::FromInt(9);
    CALCTDF::CountForeignAccounts(M());
    CALCTDF::CountForeignAccounts(M());
    EXPECT_EQ(A(t.slot), rt::Currency::FromInt(3)) << t.letter;
    EXPECT_EQ(M().cb.CurrentDataFile, 2) << t.letter;
  }
}

TEST_F(ForeignAccounts, NoFileCountsNothingAndCreatesNone) {
  M().cb.ReturnTypeLetter = "P";
  M().cb.CurrentDataFile = 1;
  // TEST.D5 is named here but not written, so the count must look for the file before opening it.
  Load("DataFileTable(5).Layout = \"T5.LAY\"\nDataFileTable(5).Data = \"TEST.D5\"\n");
  A(642) = rt::Currency::FromInt(9);
  CALCTDF::CountForeignAccounts(M());
  EXPECT_EQ(A(642), rt::Currency::FromInt(0));
  EXPECT_FALSE(std::filesystem::exists("TEST.D5"));
  EXPECT_EQ(M().cb.CurrentDataFile, 1);
}

TEST_F(ForeignAccounts, OtherTypesClearOnlySlotZero) {
  M().cb.ReturnTypeLetter = "F";
  A(0) = rt::Currency::FromInt(9);
  A(642) = rt::Currency::FromInt(9);
  CALCTDF::CountForeignAccounts(M());
  EXPECT_EQ(A(0), rt::Currency::FromInt(0));
  EXPECT_EQ(A(642), rt::Currency::FromInt(9));
}

}  // namespace
}  // namespace taxsuite
