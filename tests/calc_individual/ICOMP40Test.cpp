/*
 * Checks the at-risk computation by writing activity records to data file 6, running
 * ICOMP40::ComputeForm6198 and reading the results from class A slots 1293 to 1307. Layout fixes
 * the field order, Activity turns a sparse map into one record in that order, and the fixture
 * stores layout and records under the names the run is given. The later tests cover several
 * records, a missing data file and a missing layout, and what the run leaves in shared state.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "DeductionsReturn.h"
#include "calc_individual/ICOMP40.h"
#include "runtime/Errors.h"

namespace taxsuite {
namespace {

using test::Cents;
using test::DataField;
using test::Dollars;

// The at-risk activity record: the two answers, then C1112 to C1126.
std::vector<DataField> Layout() {
  std::vector<DataField> layout = {{'A', 418}, {'A', 419}};
  for (int field = 1112; field <= 1126; ++field) layout.push_back({'C', field});
  return layout;
}

// A record from the fields that are entered; every other field blank.
std::string Activity(const std::map<int, std::string>& fields) {
  std::vector<std::string> texts;
  for (const DataField& f : Layout()) {
    // The lookup goes from layout to map, so a number in the map that Layout does not hold is
    // dropped without an error.
    auto it = fields.find(f.number);
    texts.push_back(it == fields.end() ? std::string() : it->second);
  }
  return test::RecordOf(Layout(), texts);
}

class ICOMP40Test : public test::DeductionsTest {
 protected:
  void WriteActivities(const std::string& records) {
    WriteDataFile(6, "ATRISK.LAY", "SAMPLE.I06", Layout(), records);
  }
};

struct Case {
  const char* what;
  std::map<int, std::string> fields;
  int64_t cents[11];  // slots 1293 to 1303
};

// Detailed case: the loss is -2,000 - 3,500 + 100 - (-400) = -5,000, and field 1126 stays out
// because 418 is "N". The other side runs 6,000 + 3,000 = 9,000, less 2,000 = 7,000, plus 1,500 =
// 8,500, less 500 = 8,000. Slot 1302 takes the larger of the two computations, and 1303 the
// smaller of that and the loss: 5,000. In the fourth case 500 - 800 is held at 0 before the 200
// comes off, hence -200 and not -500.
const Case kCases[] = {
    {"a loss of 5,000 with 3,000 at risk (simplified)",
     {{1112, "-5000"}, {1117, "3000"}},
     {-500000, 300000, 300000, 300000, 0, 0, 0, 0, 0, 300000, 300000}},
    {"a loss of 5,000 with 8,000 at risk (detailed)",
     {{1112, "-2000"},
      {1113, "-3500"},
      {1114, "100"},
      {1116, "-400"},
      {418, "N"},
      {1126, "999"},
      {1120, "6000"},
      {1121, "3000"},
      {1122, "2000"},
      {1124, "1500"},
      {1125, "500"}},
     {-500000, 0, 0, 0, 900000, 700000, 850000, 800000, 800000, 800000, 500000}},
    {"a profit: the detailed figure entered, nothing deductible",
     {{1112, "4000"}, {418, "Y"}, {1126, "500"}, {419, "Y"}, {1123, "2500"}, {1120, "9999"}, {1119, "100"}},
     {450000, 0, -10000, 0, 0, 250000, 250000, 250000, 250000, 250000, 0}},
    {"nothing at risk by either computation",
     {{1112, "-700"}, {1117, "1000"}, {1119, "3000"}, {1120, "500"}, {1122, "800"}, {1125, "200"}},
     {-70000, 100000, -200000, 0, 50000, 0, 0, -20000, 0, 0, 0}},
    {"the loss lines read as whole numbers, the basis lines with their cents",
     {{1112, "-1200.5"}, {1117, "1000.25"}, {1118, "0.50"}, {1124, "900"}},
     {-120000, 100075, 100075, 100075, 0, 0, 90000, 90000, 90000, 100075, 100075}},
};

TEST_F(ICOMP40Test, AmountsAtRiskAndTheDeductibleLoss) {
  for (const Case& c : kCases) {
    Fresh();
    for (int slot = 1293; slot <= 1307; ++slot) A(slot) = Dollars(1);  // the last run's figures
    WriteActivities(Activity(c.fields));
    ICOMP40::ComputeForm6198(*m);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(A(1293 + i), Cents(c.cents[i])) << c.what << ": slot " << 1293 + i;
    // No case puts an amount here, so the 1.00 stored before the run has to be cleared and not
    // just left alone.
    for (int slot = 1304; slot <= 1307; ++slot) EXPECT_EQ(A(slot), Dollars(0)) << c.what << ": slot " << slot;
  }
}

// Each record overwrites the slots: the last one stands. A short piece after the last whole record is not
// a record.
TEST_F(ICOMP40Test, LastWholeRecordStandsAndTheFileIsClosed) {
  m->cb.CurrentDataFile = 3;
  // The amounts differ from the first record's on purpose: adding the two records would give
  // -5,900 in slot 1293, keeping the first would give -5,000.
  const std::string second = Activity({{1112, "-900"}, {1117, "400"}});
  WriteActivities(Activity({{1112, "-5000"}, {1117, "3000"}}) + second +
                  "\x1A");  // a DOS end-of-file byte after the last record
  ICOMP40::ComputeForm6198(*m);
  EXPECT_EQ(A(1293), Dollars(-900));
  EXPECT_EQ(A(1302), Dollars(400));
  EXPECT_EQ(A(1303), Dollars(400));
  EXPECT_EQ(m->cb.CurrentDataFile, 3);
  EXPECT_EQ(m->cb.DataFileTable(6).OpenFlag(), 0);
  EXPECT_FALSE(m->cb.FieldBuffers.IsDimensioned());
  // The record's fields stay in the class arrays as unpacked.
  EXPECT_EQ(m->cb.EntryText7(1112).Str(), "-900   ");
}

TEST_F(ICOMP40Test, MissingDataFileLeavesTheSlots) {
  m->cb.CurrentDataFile = 3;
  m->cb.DataFileTable(6).SetLayout("ATRISK.LAY");
  m->cb.DataFileTable(6).SetData("SAMPLE.I06");
  A(1293) = Dollars(-42);
  A(1303) = Dollars(42);
  ICOMP40::ComputeForm6198(*m);
  EXPECT_EQ(A(1293), Dollars(-42));
  EXPECT_EQ(A(1303), Dollars(42));
  EXPECT_EQ(m->cb.CurrentDataFile, 3);
  // An open that creates missing files would leave an empty one behind.
  EXPECT_FALSE(std::filesystem::exists("SAMPLE.I06"));
}

TEST_F(ICOMP40Test, MissingLayoutIsAnErrorNamingIt) {
  WriteActivities(Activity({{1112, "-5000"}}));
  // Removed only after the data file is written, because a run without a data file ends with no
  // error.
  std::filesystem::remove("ATRISK.LAY");
  auto err = test::ErrorOf([&] { ICOMP40::ComputeForm6198(*m); });
  // Ends the test when no error came back, since the next lines dereference err.
  ASSERT_TRUE(err);
  EXPECT_EQ(err->Number(), rt::kErrFileNotFound);
  EXPECT_NE(err->Detail().find("ATRISK.LAY"), std::string::npos) << err->Detail();
}

}  // namespace
}  // namespace taxsuite
