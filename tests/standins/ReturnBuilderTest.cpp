#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ReturnBuilder.h"
#include "TestSupport.h"
#include "shared/CommonImage.h"
#include "standins/STARTER.h"

namespace taxsuite {
namespace {

class ReturnBuilderTest : public test::TempDirTest {};

// A test's return and the same lines as a return file through the starter leave the same block and the
// same data file, so what a test builds is what a user's return would load.
TEST_F(ReturnBuilderTest, LoadsWhatTheSameReturnFileLoads) {
  test::WriteFile("T2.LAY", "16\r\n2\r\nA,63\r\nD,357\r\n");
  test::ReturnBuilder r;
  r.Text("ReturnTypeLetter", "P")
      .Text("ReturnBaseName", "SAMPLE")
      .Number("FilingStatus", 2)
      .Dim("AmountsArray", 0, 600)
      .Number("AmountsArray(2)", "300000.25")
      .Text("D440", "1500")
      .Text("DataFileTable(2).Layout", "T2.LAY")
      .Text("DataFileTable(2).Data", "SAMPLE.P02")
      .Lines("record 2: A63=\"1\" D357=\"50\"\nrecord 2: D357=\"75\"");
  auto built = std::make_unique<Machine>();
  r.LoadInto(*built);
  const std::string builtFile = test::ReadFile("SAMPLE.P02");
  ASSERT_EQ(builtFile.size(), 32u);  // two records of 1 + 15 bytes

  test::WriteFile("SAMPLE.RET", r.File());
  auto started = std::make_unique<Machine>();
  STARTER::Start(*started, "SAMPLE.RET", "SAMPLE.RET");
  EXPECT_EQ(SaveCommonImage(built->cb), SaveCommonImage(started->cb));
  EXPECT_EQ(test::ReadFile("SAMPLE.P02"), builtFile);
  EXPECT_EQ(built->cb.AmountsArray.UBound(), 600);
  EXPECT_EQ(built->cb.AmountsArray(2), test::Cents(30000025));
}

// No lines is the starter's arrays alone, and further lines go onto the return without dimensioning anew.
TEST_F(ReturnBuilderTest, NoLinesIsTheArraysAloneAndAddedLinesKeepTheRest) {
  auto m = std::make_unique<Machine>();
  test::ReturnBuilder().LoadInto(*m);
  SharedCommon dimensioned;
  STARTER::DimensionArrays(dimensioned);
  EXPECT_EQ(SaveCommonImage(m->cb), SaveCommonImage(dimensioned));

  test::LoadReturn(*m, "C12 = \"40\"\n");
  test::AddReturnLines(*m, "D7 = \"x\"");
  EXPECT_EQ(m->cb.EntryText7(12), "40     ");
  EXPECT_EQ(m->cb.EntryText15(7), "x" + std::string(14, ' '));
}

// A bad line is the starter's error, naming the test's return and the line.
TEST_F(ReturnBuilderTest, ABadLineIsTheStartersErrorNamingTheLine) {
  auto m = std::make_unique<Machine>();
  const auto e = test::ErrorOf([&] { test::LoadReturn(*m, "FilingStatus = 1\nAmountArray(2) = 5\n"); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Number(), 2);
  EXPECT_EQ(e->Detail().rfind("TEST.RET:2: ", 0), 0u) << e->Detail();
}

}  // namespace
}  // namespace taxsuite
