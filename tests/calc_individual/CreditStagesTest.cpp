#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "IndividualReturn.h"
#include "TestSupport.h"
#include "calc_individual/IndividualPrograms.h"
#include "runtime/NumberText.h"
#include "standins/STARTER.h"
#include "suite/ChainRunner.h"

namespace taxsuite {
namespace {

using test::Amount;

// The credit stages with only the credit modules flagged: each later module reads what an earlier one left.
class CreditStages : public test::IndividualReturnTest {
 protected:
  void SetUp() override {
    RegisterIndividualPrograms(reg_);
    reg_.Add("ICOMP", [](Machine& mm) { mm.rt.Transcript("ICOMP reached"); });
  }
  int Run(const std::string& program) { return RunChain(M(), reg_, program, err_); }
  void Flag(int group, int item) { M().cb.FormFlags(group, item, 1) = 1; }
  std::string Errors() const { return err_.str(); }

 private:
  ProgramRegistry reg_;
  std::ostringstream err_;
};

TEST_F(CreditStages, CareElderlyForeignMortgageAndInvestmentCreditsInStageOrder) {
  STARTER::Start(M(), test::Fixture("individual/CREDITS.RET"), "CREDITS.RET");
  ASSERT_EQ(Run("ICOMP7"), kExitNormal) << Errors();
  // After the starter's line: the path of the chain and the modules that ran.
  const std::vector<std::string>& lines = M().rt.TranscriptLines();
  ASSERT_FALSE(lines.empty());
  const std::vector<std::string> path(lines.begin() + 1, lines.end());
  const std::vector<std::string> expected = {"ICOMP7: ICOMP57 -> ICOMP8",
                                             "ICOMP8: ICOMP65 ICOMP66 ICOMP67 ICOMP69 -> ICOMP9",
                                             "ICOMP9: ICOMP71 -> ICOMP", "ICOMP reached"};
  EXPECT_EQ(path, expected);

  EXPECT_EQ(A(661), Amount("720")) << "2,400 x 30 percent";
  EXPECT_EQ(A(371), Amount("713")) << "Schedule R";
  EXPECT_EQ(A(53), Amount("720"));
  EXPECT_EQ(A(54), Amount("713"));
  EXPECT_EQ(A(921), Amount("300"));
  // Tax to limit 10,000 - 300 - 713 - 720 = 8,267; 17,800 / 60,000 -> 0.2967; 0.2967 x 8,267 = 2,452.82
  EXPECT_EQ(A(1572 + 32), Amount("8267"));
  EXPECT_EQ(A(55), Amount("2453"));
  // Form 3468: credits taken 720 + 713 + 300 + 2,453 = 4,186; net regular tax 5,814
  EXPECT_EQ(A(724), Amount("4186"));
  EXPECT_EQ(A(729), Amount("5814"));
  EXPECT_EQ(A(730), Amount("1000"));
}

TEST_F(CreditStages, FuelCreditInStageThree) {
  Flag(2, 2);  // ICOMP33
  SetC(562, "1");
  SetC(564, "100");
  ASSERT_EQ(Run("ICOMP3"), kExitNormal) << Errors();
  EXPECT_EQ(A(624), Amount("120")) << "102 + 18";
}

}  // namespace
}  // namespace taxsuite
