/*
 * Checks the vehicle statement, which is printed to STMT.PRN once an activity has more than six
 * automobiles. WriteVehicles builds the asset master, VehicleStatement selects and prints from it,
 * and the printed lines are compared by position. The title is passed by reference: it gains a
 * form prefix when the statement prints and stays as it was when nothing does.
 */
#include <gtest/gtest.h>

#include "AssetMasterFixture.h"
#include "prep_depreciation/PROCAUTO.h"

namespace taxsuite {
namespace {

using test::Padded;
using test::RecordOf;

class PROCAUTOTest : public test::DepreciationTest {
 protected:
  // `vehicles` cars of activity A01 with 10,000 total, 6,000 business and 1,000 commuting miles, one car of
  // another activity and one other asset.
  void WriteVehicles(int vehicles) {
    std::vector<DEPRSUBS::AssetRecord> records;
    // Neither this van nor the desk may count: with six cars, either would make seven and start
    // the statement. The van also puts car 1 at record 2, so the printed vehicle number is not the
    // record number.
    records.push_back(RecordOf({"B01", "Van", "A", "010195", "9000", "1", "5"}));
    for (int i = 1; i <= vehicles; ++i) {
      DEPRSUBS::AssetRecord r =
          RecordOf({"A01", "Car " + std::to_string(i), "A", "010195", "9000", "1", "5"});
      r.SetTotalMiles("10000");
      r.SetBusinessMiles("6000");
      r.SetCommutingMiles("1000");
      r.SetVehicleAnswer(1, "Y");
      r.SetVehicleAnswer(2, "N");
      r.SetVehicleAnswer(3, "Y");
      records.push_back(r);
    }
    records.push_back(RecordOf({"A01", "Desk", "N", "010195", "900", "1", "7"}));
    test::WriteAssetMaster("ASSETS.DAT", records);
  }
};

TEST_F(PROCAUTOTest, SixVehiclesPrintNothing) {
  WriteVehicles(6);
  std::string title = "Form 1065 Line 16a";
  PROCAUTO::VehicleStatement(m, "A01", title);
  EXPECT_FALSE(std::filesystem::exists("STMT.PRN"));
  EXPECT_EQ(title, "Form 1065 Line 16a");
}

TEST_F(PROCAUTOTest, SevenVehiclesPrintTheStatementUnderTheHeader) {
  WriteVehicles(7);
  std::string title = "Form 1065 Line 16a";
  PROCAUTO::VehicleStatement(m, "A01", title);
  EXPECT_EQ(title, "Form 4562 - Form 1065 Line 16a");
  std::vector<std::string> got = test::PrintedLines("STMT.PRN");
  // Six heading lines, the block's eight and one row per car, so the rows run from got[14] to
  // got[20].
  ASSERT_EQ(got.size(), 6u + 8u + 7u);
  const std::vector<std::string> block = {
      Padded(""),
      Padded("Information on Use of Vehicles"),
      Padded("Form 4562 - Form 1065 Line 16a"),
      Padded(""),
      Padded("Vehicle   Busn.   Commuting  Other   Total  Off-Duty    5%   Available For"),
      Padded("          Miles     Miles    Miles   Miles    Use     Owner   Personal Use"),
      Padded(std::string(79, '-')),
      Padded(""),
  };
  EXPECT_TRUE(test::SameLines(block, std::vector<std::string>(got.begin() + 6, got.begin() + 14)));
  //                 2 + 3    + 4 + 6    + 4 + 6    + 3 + 6    + 2 + 6    + 6 + 1 + 8 + 1 + 11 + 1
  EXPECT_EQ(got[14], Padded("    1      6000      1000     3000   10000      Y        N           Y"));
  // WriteVehicles sets no other miles; the 3000 is 10,000 - 6,000 - 1,000.
  EXPECT_EQ(got[20], Padded("    7      6000      1000     3000   10000      Y        N           Y"));
  EXPECT_EQ(m.cb.CurrentChannel, 1);
  EXPECT_EQ(m.cb.PrintChannelTable(1).OpenFlag(), 0);
}

TEST_F(PROCAUTOTest, StatementBeginsOnANewPageWhenMoreThanFiftyLinesStand) {
  WriteVehicles(7);
  m.cb.ChannelLineCount(1) = 51;
  std::string title = "T";
  PROCAUTO::VehicleStatement(m, "A01", title);
  const std::vector<std::string> got = test::PrintedLines("STMT.PRN");
  // Lines 52 to 57 empty, the footer's blank line and page number, the form feed, the heading, the block.
  ASSERT_GT(got.size(), 16u);
  // The six empty lines are got[0] to got[5] and the footer's blank is got[6]. After the form
  // feed, six heading lines fill got[9] to got[14] and the block's opening blank is got[15].
  EXPECT_EQ(got[7], Padded(test::Blanks(30) + "Continued on Page 2"));
  EXPECT_EQ(got[8], "\f");
  EXPECT_EQ(got[16], Padded("Information on Use of Vehicles"));
}

TEST_F(PROCAUTOTest, MissingAssetMasterSkipsSilently) {
  std::string title = "T";
  PROCAUTO::VehicleStatement(m, "A01", title);
  EXPECT_EQ(title, "T");
}

TEST_F(PROCAUTOTest, SelectionTakesTheActivitysAutomobilesInIndexOrder) {
  const std::vector<PROCAUTO::VehicleIndexEntry> index = {
      {1, "A01", "A"}, {2, "B01", "A"}, {3, "A01", "N"}, {4, "A01", "A"}};
  std::vector<int64_t> list;
  int count = 0;
  PROCAUTO::SelectVehicles(list, index, "A01", count);
  EXPECT_EQ(count, 2);
  // Slot 0 is a filler that the count leaves out, so vehicle k is list[k]. Entry 2 fails on
  // activity, entry 3 on kind.
  EXPECT_EQ(list, (std::vector<int64_t>{0, 1, 4}));
}

}  // namespace
}  // namespace taxsuite
