/*
 * Checks the asset record layout, access to records by number, and the mid-quarter test. The
 * file-based tests write a small ASSETS.DAT, open it, call the routine under test and look at the
 * records before closing. The mid-quarter outcome shows in two places, a returned number and an
 * "M" stored in the convention of the assets concerned, and both are checked because they can
 * differ.
 */
#include <gtest/gtest.h>

#include "AssetMasterFixture.h"
#include "prep_depreciation/DEPRSUBS.h"

namespace taxsuite {
namespace {

using test::Asset;
using test::RecordOf;

class DEPRSUBSTest : public test::DepreciationTest {
 protected:
  // Rereads record n from the asset file into a local record, so it sees what MidQuarterTest
  // stored there; call it before the file is closed.
  std::string ConventionOf(int64_t n) {
    DEPRSUBS::AssetRecord r;
    DEPRSUBS::GetAssetRecord(m, n, r);
    return r.Convention(DEPRSUBS::kFederalBook);
  }
};

TEST_F(DEPRSUBSTest, RecordFieldsSitAtTheirOffsets) {
  DEPRSUBS::AssetRecord r = RecordOf({"A01", "Copier", "N", "031595", "5000", "1", "5", "2000"});
  r.SetCost(DEPRSUBS::kAmtBook, "4500");
  const std::string bytes(r.Bytes().begin(), r.Bytes().end());
  EXPECT_EQ(bytes.substr(0, 3), "A01");
  EXPECT_EQ(bytes.substr(3, 12), "Copier      ");
  EXPECT_EQ(bytes.substr(15, 1), "N");
  EXPECT_EQ(bytes.substr(16, 6), "031595");
  EXPECT_EQ(bytes.substr(22, 7), "5000   ");
  EXPECT_EQ(bytes.substr(29, 3), "15 ");
  EXPECT_EQ(bytes.substr(58, 5), "2000 ");
  EXPECT_EQ(bytes.substr(102, 3), "100");
  EXPECT_EQ(bytes.substr(158, 7), "4500   ");
  EXPECT_FALSE(r.IsEmptySlot());
  DEPRSUBS::AssetRecord blank;
  blank.Bytes().fill(' ');
  EXPECT_TRUE(blank.IsEmptySlot());
}

TEST_F(DEPRSUBSTest, RecordsOutOfRangeReadEmptyAndWritesBelowOneAreIgnored) {
  test::WriteAssetMaster("ASSETS.DAT", {RecordOf({"A01", "Desk", "N", "060195", "3000", "1", "5"})});
  OpenAssets();
  DEPRSUBS::AssetRecord r;
  DEPRSUBS::GetAssetRecord(m, 1, r);
  EXPECT_EQ(r.Description(), "Desk        ");
  // r still holds "Desk" when 0 is read, so the read has to overwrite the old contents with
  // blanks, not merely return early.
  for (int64_t n : {0, 2, -1}) {
    DEPRSUBS::GetAssetRecord(m, n, r);
    EXPECT_TRUE(r.IsEmptySlot()) << "record " << n;
    EXPECT_EQ(r.Bytes()[186], ' ') << "record " << n;
  }
  DEPRSUBS::PutAssetRecord(m, 0, r);
  EXPECT_EQ(DEPRSUBS::AssetRecordCount(m), 1);
  m.rt.Files().Close(DEPRSUBS::kAssetFile);
}

// 6,000 placed on 15 March and one more asset; the last quarter starts after "0931" (begin 12/31/94, three
// months before the year end), so on 1 October.
TEST_F(DEPRSUBSTest, MidQuarterTestAtTheFortyPercentEdgeAndByElection) {
  struct Case {
    const char* what;
    const char* answer;
    const char* lastDate;
    const char* lastCost;
    int16_t result;
    bool marked;
  };
  // Beside the lathe's 6,000, a cost of 4,000 is 4,000 / 10,000, exactly 40 % and not enough,
  // while 4,001 / 10,001 is just over. The rows with 9,000 stand at 60 %, so there the date or the
  // answer decides.
  const Case kCases[] = {
      {"exactly 40 % in the last quarter", " ", "101595", "4000", 0, false},
      {"just above 40 %", " ", "101595", "4001", -1, true},
      {"answer 1 tests like blank", "1", "101595", "4001", -1, true},
      {"30 September is the third quarter", " ", "093095", "9000", 0, false},
      {"1 October starts the last quarter", " ", "100195", "9000", -1, true},
      {"answer 2: elected out", "2", "101595", "9000", 0, false},
      {"answer 4: elected out", "4", "101595", "9000", 0, false},
      {"answer 3: always", "3", "031595", "10", -1, true},
      {"another answer marks, result 0", "X", "031595", "10", 0, true},
  };
  for (const Case& c : kCases) {
    test::WriteAssetMaster("ASSETS.DAT",
                           {RecordOf({"A01", "Lathe", "N", "031595", "6000", "1", "7"}),
                            RecordOf({"A01", "Truck", "N", c.lastDate, c.lastCost, "1", "5"}),
                            // Real property, prior-year assets and empty slots neither count nor get marked.
                            RecordOf({"A01", "Building", "R", "110195", "900000", "3", "27"}),
                            RecordOf({"A01", "Old press", "N", "111594", "50000", "1", "7"}),
                            RecordOf({"", "", "", "", "", "", ""})});
    // Field 110 is the one MidQuarterElectionField gives for type "P".
    m.cb.ReturnFlags(110) = c.answer;
    OpenAssets();
    // No row expects 99, so a call that leaves the result unset fails.
    int16_t result = 99;
    DEPRSUBS::MidQuarterTest(m, result);
    EXPECT_EQ(result, c.result) << c.what;
    const std::string mark = c.marked ? "M" : " ";
    EXPECT_EQ(ConventionOf(1), mark) << c.what;
    EXPECT_EQ(ConventionOf(2), mark) << c.what;
    // Counting the building would turn the first row into 904,000 of 910,000, and counting the old
    // press would lower the second to 4,001 of 60,001; either would flip the result.
    EXPECT_EQ(ConventionOf(3), " ") << c.what;
    EXPECT_EQ(ConventionOf(4), " ") << c.what;
    EXPECT_TRUE(ConventionOf(5) == " ") << c.what;
    // The next row rewrites and reopens the same file, so it is closed first.
    m.rt.Files().Close(DEPRSUBS::kAssetFile);
  }
}

TEST_F(DEPRSUBSTest, ElectionFieldByReturnType) {
  EXPECT_EQ(DEPRSUBS::MidQuarterElectionField("I"), 95);
  EXPECT_EQ(DEPRSUBS::MidQuarterElectionField("F"), 208);
  EXPECT_EQ(DEPRSUBS::MidQuarterElectionField("C"), 138);
  EXPECT_EQ(DEPRSUBS::MidQuarterElectionField("S"), 102);
  EXPECT_EQ(DEPRSUBS::MidQuarterElectionField("P"), 110);
}

}  // namespace
}  // namespace taxsuite
