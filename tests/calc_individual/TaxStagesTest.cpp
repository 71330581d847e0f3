/*
 * Runs ICOMP7 and then ICOMP8 once for each of the five filing statuses on the same income, and
 * compares the deduction, exemptions, tax and minimum tax with figures worked by hand. The amounts
 * that earlier stages would supply are put straight into their slots, and the stage 8 flag carries
 * the run from the first program to the second. Each status gets its own machine, so no result can
 * carry over.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "IndividualReturn.h"
#include "calc_individual/IndividualPrograms.h"
#include "suite/ChainRunner.h"

namespace taxsuite {
namespace {

using test::Dollars;
using test::Show;

// The first two fields are inputs and the rest are expected results in whole dollars. The numbers
// beside them are the AmountsArray slots they are compared with.
struct StatusCase {
  int16_t status;
  int exemptionCount;
  int standard;    // 38
  int exemptions;  // 42
  int taxable;     // 43
  int tax;         // 44 or 45
  // Follows the rate schedule and not the status: 2 and 5 share schedule Y-1 and therefore both
  // expect 3.
  int16_t method;
  int amti;          // 1333
  int amtExemption;  // 1334
  int tentative;     // 1337
  int amt;           // 1345
};

// Adjusted gross income 150,000 and 60,000 of entered minimum-tax adjustments (C1135), for every status.
const StatusCase kStatuses[] = {
    // exemption: 15 steps of 2,500 over 114,700, 30 %; schedule X 36 %: 31,832.50 + 9,504;
    // minimum tax: 45,500 + 28 % of 25,625 on 200,625
    {1, 1, 3900, 1750, 144350, 41337, 2, 210000, 9375, 52675, 11338},
    // joint, no phase-out below 172,050; Y-1 31 %: 21,320 + 13,702; 45,500 + 28 % of 5,000 on 180,000
    {2, 2, 6550, 5000, 138450, 35022, 3, 210000, 30000, 46900, 11878},
    // separate: 63,975 over 86,025 is past the 61,250 limit; Y-2 39.6 %: 38,631.25 + 7,316.10;
    // 11,250 added to the minimum-tax income, no exemption; 22,750 + 28 % of 133,750
    {3, 1, 3275, 0, 146725, 45947, 4, 221250, 0, 60200, 14253},
    // head of household: 3 steps over 143,350; Z 36 %: 34,063 + 3,996
    {4, 1, 5750, 2350, 141900, 38059, 5, 210000, 9375, 52675, 14616},
    {5, 1, 6550, 2500, 140950, 35797, 3, 210000, 30000, 46900, 11103},
};

// For status 1, 150,000 - 3,900 - 1,750 = 144,350 is taxed at 41,336.50, rounded to 41,337. The
// tentative tax of 52,675 exceeds that by 11,338, the minimum tax.
TEST(TaxStages, StageSevenAndEightComputeTheTaxAndTheMinimumTax) {
  for (const StatusCase& c : kStatuses) {
    auto machine = std::make_unique<Machine>();
    Machine& m = *machine;
    test::DimIndividualReturn(m);
    ProgramRegistry reg;
    RegisterIndividualPrograms(reg);
    // The chain needs an end to hand over to; this one does nothing.
    reg.Add("ICOMP", [](Machine&) {});
    m.cb.FilingStatus = c.status;
    m.cb.PersonAges(1) = 40;
    m.cb.ExemptionAmount = Dollars(2500);
    // Without this flag ICOMP7 would hand over to ICOMP directly and the minimum tax would never
    // be worked.
    m.cb.StageFlags(8) = 1;
    // The flags of ICOMP60 to ICOMP64, in that order, and of ICOMP68.
    for (auto [group, item] : {std::pair{1, 2}, {2, 8}, {2, 9}, {1, 3}, {3, 2}, {2, 10}}) {
      m.cb.FormFlags(group, item, 1) = 1;
    }
    auto& a = m.cb.AmountsArray;
    a(31) = Dollars(150000);
    // The exemption count is held as an amount, so two exemptions are stored as 2 dollars.
    a(2) = Dollars(c.exemptionCount);
    m.cb.EntryText7(1135) = "60000";
    std::ostringstream err;
    ASSERT_EQ(RunChain(m, reg, "ICOMP7", err), kExitNormal) << err.str();

    const std::string what = "status " + std::to_string(c.status);
    EXPECT_EQ(m.rt.TranscriptLines().at(0), "ICOMP7: ICOMP60 ICOMP61 ICOMP62 ICOMP63 ICOMP64 -> ICOMP8");
    EXPECT_EQ(m.rt.TranscriptLines().at(1), "ICOMP8: ICOMP68 -> ICOMP");
    EXPECT_EQ(a(38), Dollars(c.standard)) << what;
    EXPECT_EQ(a(42), Dollars(c.exemptions)) << what << ": got" << Show(a(42));
    EXPECT_EQ(a(43), Dollars(c.taxable)) << what;
    EXPECT_EQ(a(45), Dollars(c.tax)) << what << ": got" << Show(a(45));
    EXPECT_EQ(a(48), Dollars(c.tax)) << what;
    EXPECT_EQ(m.cb.TaxMethod, c.method) << what;
    EXPECT_EQ(a(1333), Dollars(c.amti)) << what << ": got" << Show(a(1333));
    EXPECT_EQ(a(1334), Dollars(c.amtExemption)) << what << ": got" << Show(a(1334));
    EXPECT_EQ(a(1337), Dollars(c.tentative)) << what << ": got" << Show(a(1337));
    EXPECT_EQ(a(1345), Dollars(c.amt)) << what << ": got" << Show(a(1345));
    // The minimum tax must also arrive in slot 3408, equal to slot 1345.
    EXPECT_EQ(a(3408), Dollars(c.amt)) << what;
  }
}

}  // namespace
}  // namespace taxsuite
