// Stage 2 on a joint return with detail data files 1 to 5, written by the starter from the record lines of
// tests/fixtures/individual/STAGE2.RET (the amounts are worked out in the comments there and here).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "IndividualReturn.h"
#include "TestSupport.h"
#include "calc_individual/ICOMP25.h"
#include "calc_individual/ICOMP26.h"
#include "calc_individual/ICOMP27.h"
#include "calc_individual/IndividualPrograms.h"
#include "calc_individual/SPPASNUM.h"
#include "runtime/NumberText.h"
#include "standins/STARTER.h"
#include "suite/ChainRunner.h"

namespace taxsuite {
namespace {

namespace fs = std::filesystem;
using test::Amount;

constexpr const char* kLayouts[] = {"ISCHC.LAY", "ISCHE.LAY", "ISCHEK1.LAY", "ISCHF.LAY", "I4835.LAY"};
constexpr const char* kDataFiles[] = {"STAGE2.I01", "STAGE2.I02", "STAGE2.I03", "STAGE2.I04", "STAGE2.I05"};

class Stage2 : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    for (const char* layout : kLayouts)
      fs::copy_file(test::Fixture(std::string("individual/") + layout), layout);
    RegisterIndividualPrograms(reg_);
    reg_.Add("ICOMP", [](Machine& mm) { mm.rt.Transcript("ICOMP reached"); });
  }
  void Start() {
    machine_ = std::make_unique<Machine>();
    STARTER::Start(*machine_, test::Fixture("individual/STAGE2.RET"), "STAGE2.RET");
  }
  // A return without data files, as the starter leaves one.
  void Blank() {
    machine_ = std::make_unique<Machine>();
    test::DimIndividualReturn(*machine_);
    machine_->cb.FilingStatus = 2;
  }
  int RunStage() {
    std::ostringstream err;
    const int status = RunChain(M(), reg_, "ICOMP2", err);
    errors_ = err.str();
    return status;
  }
  Machine& M() { return *machine_; }
  rt::Currency& A(int slot) { return machine_->cb.AmountsArray(slot); }
  rt::Currency& P(int element) { return machine_->cb.PersonAmounts(element); }
  std::string errors_;

 private:
  std::unique_ptr<Machine> machine_;
  ProgramRegistry reg_;
};

struct Expect {
  int index;
  const char* amount;
};

void ExpectSlots(const rt::DynArray<rt::Currency>& array, const char* name, const std::vector<Expect>& want) {
  for (const Expect& e : want) {
    EXPECT_EQ(array(e.index), Amount(e.amount))
        << name << "(" << e.index << ") expected " << e.amount << " got " << rt::Str(array(e.index));
  }
}

TEST_F(Stage2, K1EntriesByKindIntoThePassiveAndNonpassiveColumns) {
  Start();
  ICOMP25::ComputeScheduleEK1Totals(M());
  // 1 P, owner T, passive: -5,000 passive loss, 1,000 nonpassive income, 179 of 2,000; net -6,000 T.
  // 2 P, owner J, nonpassive by A512: 3,001 income, -400 loss; net 2,601: 1,301 T and 1,300 S.
  // 3 S, owner S, nonpassive by A573: 2,000 loss, 179 of 500; net -2,500 S.
  // 4 E, owner blank, nonpassive by A539: 1,500 + 200 income (its 179 of 999 not taken); net 1,700 T.
  // 5 E, owner J, passive: 700 loss; net -700: -350 each.
  // 6 X (S-corporation rules), owner T, passive (A574 is no answer of the class): 800 income, 179 of 100.
  // 7 P, owner S, passive (A560 only keeps it out of 913): 400 income.
  ExpectSlots(M().cb.AmountsArray, "AmountsArray",
              {{320, "5000"},
               {321, "1200"},
               {322, "2400"},
               {323, "2600"},
               {324, "4001"},
               {332, "700"},
               {333, "0"},
               {334, "0"},
               {335, "1700"},
               {913, "-2699"}});  // entries 1, 2 and 5: -5,000 + 3,001 - 700
  ExpectSlots(M().cb.PersonAmounts, "PersonAmounts",
              {{168, "-4699"}, {169, "1700"}, {170, "700"}, {171, "-2500"}, {172, "1350"}, {173, "-350"}});
  EXPECT_EQ(M().cb.CurrentDataFile, 0);
  EXPECT_FALSE(M().cb.FieldBuffers.IsDimensioned()) << "the field buffers are released";
  EXPECT_EQ(M().cb.DataFileTable(3).OpenFlag(), 0);
}

TEST_F(Stage2, SummaryAndThePersonShares) {
  Start();
  ICOMP25::ComputeScheduleEK1Totals(M());
  ICOMP26::ComputeScheduleESummary(M());
  ExpectSlots(M().cb.AmountsArray, "AmountsArray",
              {{325, "5201"},
               {326, "10000"},
               {327, "-4799"},
               {336, "1700"},
               {337, "700"},
               {338, "1000"},
               {339, "300.5"},
               // The five farm rentals at 3415 to 3419; 3414 is no entry's.
               {340, "1071"},
               {342, "100"},
               // 5,000 - 4,799 + 1,000 + 300.5 + 1,071 + 25
               {341, "2597.5"},
               {619, "3101"},
               {620, "-1599"},
               {621, "-2000"},
               {837, "800"}});
  ExpectSlots(M().cb.PersonAmounts, "PersonAmounts",
              {// Businesses: T 1,000, S 2,000, J 1,001 (501 / 500), blank 300.
               {122, "1801"},
               {123, "2500"},
               // Properties, second pair: T 3,000; S -2,500 (the deductible part of -8,000); joint
               // 1,001 + (2,000 - 500) + 1774's 100 = 2,601 shared 1,301 / 1,300; "Q" left out.
               {136, "0"},
               {137, "0"},
               {174, "4301"},
               {175, "-1200"},
               // K-1 ordinary shares by kind; kind X left out.
               {168, "-3499"},
               {169, "1900"},
               {170, "0"},
               {171, "-2000"},
               {172, "1150"},
               {173, "-350"},
               // REMIC 300.5 joint: 150 and 150.5.
               {176, "150"},
               {177, "150.5"},
               // Farm rentals: T 700 + 10 + 20 and J 301 (151 / 150), S 40.
               {178, "881"},
               {179, "190"},
               // Schedule E: properties + K-1 nets (P -2,699 / 1,700; S 0 / -2,500; E 1,150 + 200 - 999 = 351
               // / -350) + REMIC + farm rentals.
               {180, "2984"},
               {181, "-2009.5"},
               // Farms: J 501 (251 / 250), S -100; not in the Schedule E total.
               {138, "251"},
               {139, "150"},
               // 40,000 wages + 1,801 - 5,000 (Schedule D as given) + 251 - 3,499 + 1,150 + 4,301 + 150 + 881
               // - 2,000; element 114 is not part of it.
               {184, "38035"},
               // 30,000 + 2,500 - 2,500 + 150 + 1,900 - 2,000 - 350 - 1,200 + 150.5 + 190 - 100
               {185, "28740.5"}});
}

TEST_F(Stage2, OnASingleReturnOnlyThePropertiesFollowTheirOwnerCodes) {
  Start();
  M().cb.FilingStatus = 1;
  ICOMP26::ComputeScheduleESummary(M());
  ExpectSlots(M().cb.PersonAmounts, "PersonAmounts",
              {{122, "4301"},
               {123, "0"},
               {174, "4301"},
               {175, "-1200"},
               {176, "300.5"},
               {177, "0"},
               {178, "1071"},
               {179, "0"},
               {138, "401"},
               {139, "0"}});
}

TEST_F(Stage2, AReturnWithoutDataFiles) {
  Blank();
  A(1774) = Amount("101");
  for (int e : {122, 123, 168, 173, 176, 177, 178}) P(e) = Amount("7");
  ICOMP25::ComputeScheduleEK1Totals(M());
  for (int slot = 320; slot <= 338; ++slot) EXPECT_EQ(A(slot), Amount("0")) << slot;
  EXPECT_EQ(P(168), Amount("0"));
  EXPECT_EQ(P(173), Amount("0"));
  P(168) = Amount("7");
  SPPASNUM::FillPersonAmounts(M());
  // Files that are not there leave their elements; the farm rentals and farms are set in any case.
  ExpectSlots(M().cb.PersonAmounts, "PersonAmounts",
              {{122, "7"},
               {123, "7"},
               {168, "7"},
               {176, "7"},
               {177, "7"},
               {178, "0"},
               {136, "0"},
               {137, "0"},
               {174, "51"},
               {175, "50"},
               {180, "51"},
               {181, "50"}});
}

TEST_F(Stage2, TheEntryBeingEditedIsBackInTheFields) {
  Start();
  M().cb.CurrentDataFile = 3;
  M().cb.DataFileTable(3).SetCurrentRecord(2);
  ICOMP25::ComputeScheduleEK1Totals(M());
  EXPECT_EQ(A(320), Amount("5000"));
  EXPECT_EQ(M().cb.CurrentDataFile, 3);
  EXPECT_EQ(M().cb.DataFileTable(3).CurrentRecord(), 2);
  EXPECT_NE(M().cb.DataFileTable(3).OpenFlag(), 0);
  EXPECT_EQ(M().cb.ReturnFlags(558).Str(), "J");
  EXPECT_EQ(M().cb.ReturnFlags(512).Str(), "Y");

  // Another caller's file: the K-1 fields hold the last entry, and record numbers are left as found.
  Start();
  M().cb.CurrentDataFile = 1;
  M().cb.DataFileTable(1).SetCurrentRecord(3);
  ICOMP26::ComputeScheduleESummary(M());
  EXPECT_EQ(M().cb.CurrentDataFile, 1);
  EXPECT_EQ(M().cb.DataFileTable(1).CurrentRecord(), 3);
  EXPECT_EQ(M().cb.ReturnFlags(558).Str(), "S");
}

TEST_F(Stage2, AMissingLayoutIsAnErrorNamingIt) {
  Blank();
  M().cb.DataFileTable(2).SetLayout("NOSUCH.LAY");
  M().cb.DataFileTable(2).SetData("BLANK.I02");
  test::WriteFile("BLANK.I02", std::string(10, ' '));
  const auto e = test::ErrorOf([&] { SPPASNUM::FillPersonAmounts(M()); });
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->Number(), 53);
  EXPECT_NE(e->Detail().find("NOSUCH.LAY"), std::string::npos) << e->Detail();
  EXPECT_EQ(test::ReadFile("BLANK.I02"), std::string(10, ' '));
}

// The amounts of the whole stage, once per run.
std::vector<rt::Currency> StageAmounts(Machine& m) {
  std::vector<rt::Currency> amounts;
  for (int slot : {262, 1031, 1032, 1036, 1045, 256, 265, 270, 271, 320,  324,  913,
                   327, 338,  339,  340,  341,  619, 620, 621, 837, 4263, 4284, 4285})
    amounts.push_back(m.cb.AmountsArray(slot));
  for (int e = 120; e <= 185; ++e) amounts.push_back(m.cb.PersonAmounts(e));
  return amounts;
}

TEST_F(Stage2, TheWholeStageAndARunTwice) {
  Start();
  ASSERT_EQ(RunStage(), kExitNormal) << errors_;
  const std::vector<std::string>& lines = M().rt.TranscriptLines();
  ASSERT_GE(lines.size(), 2U);
  EXPECT_EQ(lines[lines.size() - 2], "ICOMP2: ICOMP19 ICOMP20 ICOMP25 ICOMP26 ICOMP27 -> ICOMP");

  // Form 4797: net gain 5,000 with 2,000 nonrecaptured from C947; the 3,000 left reaches Schedule D.
  ExpectSlots(M().cb.AmountsArray, "AmountsArray",
              {{1031, "2000"},
               {1032, "3000"},
               {262, "3000"},
               {1036, "2000"},
               {1045, "2000"},
               {256, "3000"},
               // 500 + 3,000 less 4,000 + 1,500 carried over
               {265, "-2000"},
               {270, "-5000"},
               {271, "3000"},
               {341, "2597.5"},
               // Form 8582-CR: (150,000 - 120,000) / 2 less 2,000 used leaves 13,000; the tax of it is 3,000.
               {4262, "13000"},
               {4263, "3000"},
               {4284, "3500"},
               {4285, "3500"}});
  // Shares -5,000 + 1,500 and -2,500 + 1,500, held to 3,000: 3,500 / 4,500 of it.
  ExpectSlots(M().cb.PersonAmounts, "PersonAmounts",
              {{124, "-2333"},
               {125, "-667"},
               {126, "1000"},
               {127, "1000"},
               {180, "2984"},
               {181, "-2009.5"},
               {184, "41702"},
               {185, "31573.5"}});

  // The data files are as the starter wrote them, and a new start of the same return gives the same amounts.
  std::vector<std::string> files;
  for (const char* name : kDataFiles) files.push_back(test::ReadFile(name));
  const std::vector<rt::Currency> first = StageAmounts(M());
  Start();
  ASSERT_EQ(RunStage(), kExitNormal) << errors_;
  EXPECT_EQ(StageAmounts(M()), first);
  for (std::size_t i = 0; i < files.size(); ++i)
    EXPECT_EQ(test::ReadFile(kDataFiles[i]), files[i]) << kDataFiles[i];

  // The Schedule E and credit modules own what they write: run again on the same block, the same amounts.
  ICOMP25::ComputeScheduleEK1Totals(M());
  ICOMP26::ComputeScheduleESummary(M());
  ICOMP27::ComputeForm8582CR(M());
  EXPECT_EQ(StageAmounts(M()), first);
}

}  // namespace
}  // namespace taxsuite
