#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "StageRun.h"

namespace taxsuite {
namespace {

using CorporationStage0 = test::StageRunTest;

// The sample corporation's amounts, worked out by hand from its entries.
const std::vector<std::pair<int, int>> kCorporation = {
    // Form 6252. The land: gross profit 50,000 - 32,000 = 18,000 of a contract price of 50,000, 36 percent
    // of the 10,000 received, long-term by its dates. The section 1231 sale: 40,000 - (1,000 + 20,000 +
    // 3,000) = 16,000 of 40,000, 40 percent of 8,000 = 3,200, less the ordinary part of 1,000.
    {722, 0},
    {723, 3600},
    {724, 0},
    {725, 2200},
    {727, 1000},
    {912, 0},
    // Form 4684 (L = 588): the warehouse's loss min(40,000, 60,000 - 30,000) - 25,000 = 5,000 (long), the
    // truck's gain of 3,000 (held 221 days), the shed's gain of 7,000 (long); Form 4797's casualty gain of
    // 2,000 on line 33; line 36 = 7,000 + 2,000 against the loss of 5,000: line 39 = 4,000.
    {152, 5000},
    {586, 1},
    {587, 1},
    {590, 3000},
    {596, 3000},
    {597, 3000},
    {598, 0},
    {599, 2000},
    {600, 5000},
    {602, 7000},
    {606, 5000},
    {608, 9000},
    {609, -5000},
    {610, 0},
    {611, 0},
    {612, 4000},
    // Form 4797 (B = 618, R = 648). Lathe: gain 15,000 - 10,000 + 6,000 = 11,000, recapture 6,000, 5,000
    // above it. Forklift (casualty): gain 5,000, recapture 3,000, 2,000 above it. The land's 8,000 and the
    // fence's loss of 2,000 in the section 1231 part; the tools' loss of 1,200 (short by input "S") and the
    // copier's 200 in the ordinary part; the traded van adds nothing.
    {618, 2000},
    {619, 8000},
    {620, 4000},
    {621, 2200},
    {624, 5000},
    {625, 2000},
    {626, 19200},  // 8,000 + 4,000 + 2,200 + 5,000
    {627, 17200},
    {628, 3000},  // the prior-year loss
    {629, 14200},
    {630, 1200},
    {631, 200},
    {632, 0},
    {633, 3000},
    {634, 9000},
    {635, 0},
    {636, 3000},  // Form 4684 line 31
    {637, 1000},  // the installment sale's ordinary part
    {640, 1200},
    {641, 16200},  // 200 + 3,000 + 9,000 + 3,000 + 1,000
    {642, 15000},
    {643, 14200},
    {652, 5000},
    {653, 3000},
    {654, 3000},
    {669, 16000},
    {670, 9000},
    {671, 5000},
    {672, 2000},
    {675, 2},
    // Schedule A: 10,000 + 50,000 + 5,000 + 2,000 + 3,000 less 12,000; section 263A 3,000 + 5,000.
    {51, 70000},
    {2, 58000},
    {163, 8000},
    // Schedule C: 1,001 at 70, 2,000 at 80, 1,000 at 25.5 percent, 500 in full, 300 entered.
    {37, 701},
    {38, 1600},
    {39, 255},
    {40, 0},
    {44, 500},
    {46, 300},
    {52, 4801},
    // Schedule D: Acme's 4,000 (term "L") and Delta's loss of 1,000 (367 days) long; Beta's loss of 1,500
    // (term "S") and Gamma's 1,000 (365 days) short. Net short -500 - 200; net long 3,000 + 14,200 + 3,600
    // + 500 = 21,300, less the short-term loss: 20,600.
    {103, -500},
    {112, 2},
    {106, 3000},
    {113, 2},
    {104, 0},
    {105, -700},
    {107, 14200},
    {108, 3600},
    {109, 21300},
    {110, 0},
    {111, 20600},
    {114, 20600},
};

TEST_F(CorporationStage0, SampleCorporationWorkedOutByHand) {
  StartSample("corp");
  ASSERT_EQ(Run("CCOMP0"), kExitNormal) << Errors();
  const std::vector<std::string> path = {
      "CCOMP0: PostInstallmentSales ComputeForm4684 ComputeForm4797 ComputeScheduleA1120 "
      "ComputeScheduleC1120 ComputeScheduleD1120 -> CCOMP1",
      "CCOMP1 ReturnTypeLetter=\"C\" ReturnBaseName=\"SAMPLE\""};
  EXPECT_EQ(Path(), path);
  ExpectSlots(kCorporation, "corporation");
  EXPECT_EQ(M().cb.CurrentDataFile, 0);

  ExpectSecondRunAlike("CCOMP0", {"SAMPLE.OVF", "SAMPLE.LST", "SAMPLE.C01", "SAMPLE.C02", "SAMPLE.C03"});
  ExpectSlots(kCorporation, "second run");
}

TEST_F(CorporationStage0, ReturnWithNoneOfTheFormsLeavesEveryResultAtZero) {
  M().cb.ReturnTypeLetter = "C";
  for (int slot : {2, 37, 52, 103, 112, 114, 163, 588, 612, 618, 642, 643, 722, 723})
    A(slot) = rt::Currency::FromInt(9);
  ASSERT_EQ(Run("CCOMP0"), kExitNormal) << Errors();
  EXPECT_EQ(M().rt.TranscriptLines().back().substr(0, 6), "CCOMP1");
  for (int slot : {2, 37, 52, 103, 112, 114, 163, 588, 612, 618, 642, 643, 722, 723}) {
    EXPECT_EQ(A(slot), rt::Currency::FromInt(0)) << "AmountsArray(" << slot << ")";
  }
}

}  // namespace
}  // namespace taxsuite
