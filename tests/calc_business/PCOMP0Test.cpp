#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "StageRun.h"

namespace taxsuite {
namespace {

using Stage0 = test::StageRunTest;

// The sample partnership's amounts, worked out by hand from its entries.
const std::vector<std::pair<int, int>> kPartnership = {
    // Form 8825: expenses 8,500 + 4,250 and 5,000 + 3,100; net 42,000 - 20,850 + 2,500 - 700.
    {336, 8100},
    {337, 42000},
    {338, 20850},
    {339, 22950},
    {394, 1},
    // Form 6252 totals: short-term 1,700 (no code, 40 percent of 8,000 less 1,500); long-term 5,000 + the
    // related party's resale 30,000; ordinary (code 4) 3,500 - 500; section 1231 (code 3) 7,571 - 2,000;
    // recapture income 2,000 + 1,500 + 500; the adjustment 53,000 - 5,571.
    {309, 1700},
    {310, 35000},
    {311, 3000},
    {312, 5571},
    {313, 0},
    {314, 4000},
    {392, 47429},
    {288, 0},
    {300, 0},
    {308, 0},
    // Form 4684: short van loss 7,000 (casualty a); long: roof gain 15,000 and furniture 5,000
    // (income-producing) in a, computers 4,000 held 366 days in b.
    {185, 0},
    {186, 1},
    {187, 2},
    {188, 7000},
    {189, 0},
    {190, 0},
    {194, 7000},
    {195, 0},
    {196, 0},
    {197, -7000},
    {198, 0},
    {199, 2000},
    {200, 0},
    {201, 5000},
    {202, 15000},
    {203, 4000},
    {204, 0},
    {205, 0},
    {206, 4000},
    {207, 5000},
    {208, 17000},
    {209, -9000},
    {210, 0},
    {211, 0},
    {212, 8000},
    {625, 12000},
    {626, 4000},
    {627, 0},
    // Form 4797 section 1231 part: fence loss 2,000; land 8,000 and the undated copier 200; installment
    // 5,571; like-kind loss 1,200; recapture gain above recapture 142,300.
    {218, 2000},
    {219, 8200},
    {220, 0},
    {221, 5571},
    {222, 1200},
    {223, 0},
    {224, 142300},
    {225, 3200},
    {226, 156071},
    {227, 152871},
    {228, 0},
    {229, 0},
    // Ordinary part: tools 1,200 forced short; truck 1,500 and code-4 installment 3,000; recapture 62,700;
    // casualty line 31 7,000; installment recapture 4,000; like-kind 500; section 179 250.
    {230, 1200},
    {231, 4500},
    {232, 0},
    {233, 0},
    {234, 62700},
    {235, 7000},
    {236, 0},
    {237, 4000},
    {238, 0},
    {239, 500},
    {240, 8200},
    {241, 71950},
    {242, 63750},
    // Recapture part: the last item (forklift) in R+4 to R+6, the office building's 1250 lines, farmland,
    // oil lease and cost-share; totals and counts.
    {252, 5000},
    {253, 3000},
    {254, 3000},
    {255, 20000},
    {256, 20000},
    {257, 120000},
    {258, 15000},
    {259, 15000},
    {260, 0},
    {261, 35000},
    {262, 12000},
    {263, 7200},
    {264, 7200},
    {265, 9000},
    {266, 9000},
    {267, 2500},
    {268, 2500},
    {269, 207000},
    {270, 62700},
    {271, 142300},
    {272, 2000},
    {273, 1200},
    {274, 1600},
    {275, 3},
    {276, 1},
    {277, 1},
    {278, 1},
    {279, 1},
};

TEST_F(Stage0, SamplePartnershipWorkedOutByHand) {
  StartSample("partnership");
  ASSERT_EQ(Run("PCOMP0"), kExitNormal) << Errors();
  const std::vector<std::string> path = {
      "PCOMP0: ComputeForm8825 PostInstallmentSales ComputeForm4684 ComputeForm4797 -> PCOMP1",
      "PCOMP1 ReturnTypeLetter=\"P\" ReturnBaseName=\"SAMPLE\""};
  EXPECT_EQ(Path(), path);
  ExpectSlots(kPartnership, "partnership");
  EXPECT_EQ(M().cb.CurrentDataFile, 0);
}

TEST_F(Stage0, SecondRunGivesTheSameAmountsAndFiles) {
  StartSample("partnership");
  ASSERT_EQ(Run("PCOMP0"), kExitNormal) << Errors();
  ExpectSecondRunAlike("PCOMP0", {"SAMPLE.OVF", "SAMPLE.LST", "SAMPLE.P01", "SAMPLE.P03", "SAMPLE.P04"});
  ExpectSlots(kPartnership, "second run");
}

TEST_F(Stage0, SampleSCorporationTakesItsOwnBasesAndHandsOverToStage1) {
  StartSample("scorp");
  ASSERT_EQ(Run("SCOMP0"), kExitNormal) << Errors();
  const std::vector<std::string> path = {
      "SCOMP0: ComputeForm8825 PostInstallmentSales ComputeForm4684 ComputeForm4797 -> SCOMP1.EXE",
      "SCOMP1 ReturnTypeLetter=\"S\" ReturnBaseName=\"SAMPLE\""};
  EXPECT_EQ(Path(), path);
  // The partnership's entries in the S corporation's fields: the same forms at the S slots, with the
  // casualty gain of 8,000 in the section 1231 part, the like-kind gain of 800 and its ordinary loss of 300,
  // and prior losses of 5,000 looked back on.
  ExpectSlots(
      {{593, 8100},   {594, 42000}, {595, 20850},  {596, 22950}, {704, 1},      {557, 1700},   {558, 35000},
       {559, 3000},   {560, 5571},  {562, 4000},   {649, 47429}, {450, 1},      {451, 2},      {461, -7000},
       {476, 8000},   {705, 12000}, {706, 4000},   {477, 2000},  {478, 8200},   {479, 8000},   {480, 5571},
       {481, 0},      {482, 800},   {483, 142300}, {484, 2000},  {485, 164871}, {486, 162871}, {487, 5000},
       {488, 157871}, {492, 0},     {489, 1200},   {490, 4500},  {493, 62700},  {494, 7000},   {496, 4000},
       {497, 300},    {499, 8500},  {500, 71350},  {501, 62850}, {523, 207000}, {524, 62700},  {525, 142300},
       {526, 2000},   {529, 3},     {533, 1}},
      "S corporation");
  // Nothing at the partnership's slots.
  EXPECT_EQ(A(339), rt::Currency::FromInt(0));
  EXPECT_EQ(A(227), rt::Currency::FromInt(0));
}

TEST_F(Stage0, ReturnWithNoneOfTheFormsRunsEveryStepAndChainsOn) {
  for (const char* program : {"PCOMP0", "SCOMP0"}) {
    Fresh();
    M().cb.ReturnTypeLetter = program[0] == 'P' ? "P" : "S";
    A(212) = rt::Currency::FromInt(9);
    A(242) = rt::Currency::FromInt(9);
    A(476) = rt::Currency::FromInt(9);
    A(501) = rt::Currency::FromInt(9);
    ASSERT_EQ(Run(program), kExitNormal) << program << Errors();
    EXPECT_EQ(M().rt.TranscriptLines().back().substr(0, 6), program[0] == 'P' ? "PCOMP1" : "SCOMP1");
    EXPECT_EQ(A(program[0] == 'P' ? 212 : 476), rt::Currency::FromInt(0)) << program;
    EXPECT_EQ(A(program[0] == 'P' ? 242 : 501), rt::Currency::FromInt(0)) << program;
  }
}

TEST_F(Stage0, BadLayoutEndsTheChainWithARunTimeErrorNamingIt) {
  M().cb.ReturnTypeLetter = "P";
  // A field of 15 characters in a record of 10.
  test::WriteFile("P8825.LAY", "10\r\n1\r\nD,427\r\n");
  test::WriteFile("SAMPLE.P01", "0123456789");
  Load("DataFileTable(1).Layout = \"P8825.LAY\"\nDataFileTable(1).Data = \"SAMPLE.P01\"\n");
  EXPECT_EQ(Run("PCOMP0"), kExitRuntimeError);
  EXPECT_NE(Errors().find("P8825.LAY"), std::string::npos) << Errors();
  EXPECT_EQ(test::ReadFile("SAMPLE.P01"), "0123456789");
}

}  // namespace
}  // namespace taxsuite
