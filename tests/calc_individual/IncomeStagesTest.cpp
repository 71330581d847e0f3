// Stages 3 and 5 in a chain: the self-employment tax flows into earned income, the adjustments and the
// taxable social security benefits.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "IndividualReturn.h"
#include "TestSupport.h"
#include "calc_individual/IndividualPrograms.h"
#include "runtime/NumberText.h"
#include "suite/ChainRunner.h"

namespace taxsuite {
namespace {

using test::Dollars;

struct IncomeStages : test::TempDirTest {
  test::IndividualReturn r;
  ProgramRegistry reg;
  std::ostringstream err;

  void SetUp() override {
    test::TempDirTest::SetUp();
    RegisterIndividualPrograms(reg);
    reg.Add("ICOMP", [](Machine& mm) { mm.rt.Transcript("ICOMP reached"); });
  }
  void Set(int16_t group, int16_t item) { r.M().cb.FormFlags(group, item, 1) = 1; }
};

// A single filer: 30,000 of wages, a business with 20,000 of profit (one record of data file 1), 3,000 of
// health insurance and 6,000 of social security benefits.
TEST_F(IncomeStages, SingleFilerWithABusinessAndBenefits) {
  r.M().cb.FilingStatus = 1;
  r.M().cb.StageFlags(5) = 1;
  Set(5, 5);  // ICOMP35
  Set(5, 7);  // ICOMP42
  Set(4, 1);  // ICOMP43
  Set(1, 1);  // ICOMP44
  Set(2, 4);  // ICOMP45
  r.A(3) = Dollars(30000);
  r.P(110) = Dollars(30000);
  r.P(101) = Dollars(30000);
  r.P(88) = Dollars(30000);
  r.P(33) = Dollars(20000);
  test::WriteFile("SAMPLE.I01", std::string(100, ' '));
  r.M().cb.DataFileTable(1).SetData("SAMPLE.I01");
  r.M().cb.DataFileTable(1).SetRecordLength(100);
  r.A(1901) = Dollars(20000);
  r.SetC(141, "3000");
  r.SetC(143, "20000");
  r.SetC(127, "6000");

  ASSERT_EQ(RunChain(r.M(), reg, "ICOMP3", err), kExitNormal) << err.str();
  EXPECT_EQ(r.M().rt.TranscriptLines().at(1), "ICOMP5: ICOMP42 ICOMP43 ICOMP44 ICOMP45 ICOMP45 -> ICOMP");

  // Schedule SE, short: 20,000 x 0.9235 = 18,470; x 0.153 = 2,825.91 -> 2,826; half 1,413.
  EXPECT_EQ(r.A(378), Dollars(18470));
  EXPECT_EQ(r.A(379), Dollars(2826));
  EXPECT_EQ(r.A(467), Dollars(1413));
  // Earned income: 30,000 + 20,000 - 1,413.
  EXPECT_EQ(r.P(13), Dollars(48587)) << rt::Str(r.P(13));
  // Health insurance: 30 percent of 3,000, within 20,000 - 1,413.
  EXPECT_EQ(r.A(26), Dollars(900));
  EXPECT_EQ(r.A(25), Dollars(1413));
  EXPECT_EQ(r.A(30), Dollars(2313));
  // Benefits: 3,000 + 50,000 - 2,313 = 50,687; 25,687 over the base, 16,687 over the second amount;
  // the smaller of 3,000 + 14,184 and 85 percent of 6,000.
  EXPECT_EQ(r.A(20), Dollars(5100)) << rt::Str(r.A(20));
  EXPECT_EQ(r.A(22), Dollars(55100)) << "30,000 + 20,000 + 5,100: " << rt::Str(r.A(22));
  EXPECT_EQ(r.A(31), Dollars(52787)) << "55,100 - 2,313: " << rt::Str(r.A(31));
  EXPECT_EQ(r.P(144), Dollars(5100));
}

}  // namespace
}  // namespace taxsuite
