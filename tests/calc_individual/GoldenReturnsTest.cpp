// Whole individual returns from their entered data through every stage, ICOMP2 to the hand-over to ICOMP:
// the path the chain took, the headline amounts of Form 1040 and the figures they come from, each worked out
// by hand from the 1995 forms. Each return runs a second time on the block it left, with the same amounts.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "IndividualReturn.h"
#include "TestSupport.h"
#include "calc_individual/IndividualPrograms.h"
#include "runtime/NumberText.h"
#include "standins/STARTER.h"
#include "standins/Standins.h"
#include "suite/ChainRunner.h"

namespace taxsuite {
namespace {

namespace fs = std::filesystem;

// Adjusted gross income, taxable income, tax, credits, the other taxes, total tax and payments.
constexpr int kHeadlines[] = {31, 43, 52, 60, 62, 63, 68, 611, 70, 73};

struct Golden {
  const char* file;                // under the source tree
  std::vector<std::string> path;   // transcript lines after the starter's
  std::map<int, int64_t> dollars;  // slot: amount
  std::map<int, int64_t> person;   // PersonAmounts element: amount
};

const std::string kStage10 = "ICOMP010: ICOMP76 ICOMP77 ICOMP79 ICOMP80 ICOMP81 -> ICOMP";

const Golden kGoldens[] = {
    {"examples/individual/SAMPLE.RET",
     {"ICOMP2: ICOMP26 -> ICOMP3", "ICOMP3: ICOMP35 -> ICOMP4", "ICOMP4: -> ICOMP5",
      "ICOMP5: ICOMP42 ICOMP44 -> ICOMP6", "ICOMP6: ICOMP56 -> ICOMP7",
      "ICOMP7: ICOMP57 ICOMP60 ICOMP63 ICOMP64 -> ICOMP8", "ICOMP8: ICOMP66 ICOMP68 -> ICOMP9",
      "ICOMP9: -> ICOMP010", kStage10},
     {// Schedule SE (the wife): 18,000 x 0.9235 = 16,623; x 15.3 percent = 2,543.32; half 1,272 (1,271.50 up)
      {408, 16623},
      {409, 2543},
      {468, 1272},
      // Page 1: 52,000 + 800 + 18,000; less one-half of the self-employment tax
      {8, 18000},
      {22, 70800},
      {25, 1272},
      {30, 1272},
      {31, 69528},
      {2, 4},
      // Schedule A: medical 3,000 under 7.5 percent (5,215); taxes 3,400 + 2,600; interest 7,200; gifts
      // 1,500; tax preparation 300 under 2 percent (1,391)
      {152, 5215},
      {153, 0},
      {157, 6000},
      {164, 7200},
      {168, 1500},
      {175, 1391},
      {176, 0},
      {178, 14700},
      // Itemized above the standard 6,550; four exemptions of 2,500, no phase-out
      {38, 6550},
      {40, 14700},
      {41, 54828},
      {42, 10000},
      {43, 44828},
      // Tax table, married filing jointly, 44,800-44,850: 5,850 + 28 percent of 5,825
      {44, 7481},
      {48, 7481},
      {52, 7481},
      // Form 2441: 5,500 of expenses limited to 4,800, the wife's earned income 16,728 above it; 20 percent
      {651, 4800},
      {659, 4800},
      {661, 960},
      {53, 960},
      // Form 6251: 54,828 + taxes 6,000 = 60,828; exemption 45,000; 26 percent of 15,828; no minimum tax
      {1333, 60828},
      {1334, 45000},
      {1336, 15828},
      {1337, 4115},
      {1345, 0},
      {60, 960},
      {61, 6521},
      {62, 2543},
      {63, 0},
      // Schedule H: 12.4 percent and 2.9 percent of 5,500 (682, 160), FUTA 0.8 percent (44)
      {591, 682},
      {592, 160},
      {594, 842},
      {595, 44},
      {611, 886},
      {70, 9950},
      {623, 886},
      {71, 6200},
      {72, 3000},
      {73, 9200},
      {74, 0}},
     {{13, 52000}, {12, 16728}, {123, 18000}}},

    {"examples/individual/RETIREE.RET",
     {"ICOMP2: -> ICOMP3", "ICOMP3: -> ICOMP4", "ICOMP4: -> ICOMP5",
      "ICOMP5: ICOMP42 ICOMP44 ICOMP45 ICOMP45 -> ICOMP6", "ICOMP6: -> ICOMP7",
      "ICOMP7: ICOMP58 ICOMP60 ICOMP63 ICOMP64 -> ICOMP8", "ICOMP8: ICOMP68 -> ICOMP9", "ICOMP9: -> ICOMP010",
      kStage10},
     {// Benefits worksheet: 6,000 + 30,000 + 1,000 = 37,000; 12,000 over 25,000, 3,000 over 34,000:
      // 4,500 + 85 percent of 3,000 = 7,050, below 85 percent of the benefits (10,200)
      {749, 37000},
      {753, 12000},
      {3587, 3000},
      {3590, 4500},
      {3591, 2550},
      {20, 7050},
      {22, 37050},
      {31, 37050},
      // Standard deduction 3,900 + 950 for age; one exemption
      {37, 1},
      {38, 4850},
      {40, 4850},
      {41, 32200},
      {42, 2500},
      {43, 29700},
      // Tax table, single, 29,700-29,750: 3,502.50 + 28 percent of 6,375
      {52, 5288},
      // Form 5329: the IRA distribution in income; 50 percent of the 1,000 not distributed
      {1223, 3000},
      {1233, 1000},
      {1234, 500},
      {68, 500},
      // Form 6251: 32,200 + 4,850 = 37,050 less 33,750 at 26 percent; below the regular tax
      {1333, 37050},
      {1336, 3300},
      {1337, 858},
      {1345, 0},
      {60, 0},
      {61, 5288},
      {70, 5788},
      {71, 3700},
      {72, 1500},
      {73, 5200}},
     {{144, 7050}}},

    {"examples/individual/HIGHEARN.RET",
     {"ICOMP2: ICOMP19 ICOMP20 -> ICOMP3", "ICOMP3: -> ICOMP4", "ICOMP4: -> ICOMP5",
      "ICOMP5: ICOMP42 ICOMP44 -> ICOMP6", "ICOMP6: ICOMP56 -> ICOMP7",
      "ICOMP7: ICOMP60 ICOMP61 ICOMP63 ICOMP64 -> ICOMP8", "ICOMP8: ICOMP68 -> ICOMP9", "ICOMP9: -> ICOMP010",
      kStage10},
     {// Page 1: 160,000 + 5,010 + 8,000 + 40,000
      {9, 40000},
      {22, 213010},
      {31, 213010},
      // Schedule A: taxes 30,000, interest 20,000, gifts 5,000, 8,000 of expenses less 4,260 (2 percent):
      // 58,740, cut by 3 percent of the income over 114,700 (2,949)
      {157, 30000},
      {164, 20000},
      {168, 5000},
      {175, 4260},
      {176, 3740},
      {182, 58740},
      {1310, 2949},
      {178, 55791},
      // Exemption: 98,310 over the threshold, 40 steps of 2 percent
      {40, 55791},
      {41, 157219},
      {42, 500},
      {43, 156719},
      // Capital gain worksheet: the tax on 116,719 (12,798.50 + 31 percent of 60,169) + 28 percent of 40,000,
      // against the schedule tax on 156,719 (31,832.50 + 36 percent of 38,769)
      {277, 40000},
      {278, 31451},
      {279, 11200},
      {280, 42651},
      {463, 45789},
      {464, 42651},
      {86, 42651},
      {452, 6},
      {52, 42651},
      // Form 6251: 157,219 + 30,000 + 3,740 - 2,949 = 188,010; exemption 33,750 - 25 percent of 75,510
      // (18,878); 26 percent of 173,138 = 45,015.88
      {1311, 188010},
      {1333, 188010},
      {1334, 14872},
      {1336, 173138},
      {1337, 45016},
      {1342, 45016},
      {1343, 42651},
      {1345, 2365},
      {3408, 2365},
      {60, 0},
      {61, 42651},
      {63, 2365},
      {70, 45016},
      // Payments: W-2 withholding, two estimated payments of data file 20
      {71, 38000},
      {3598, 5000},
      {72, 5000},
      {73, 43000}},
     {{124, 40000}}},

    {"examples/individual/SINGLE.RET",
     {"ICOMP2: -> ICOMP3", "ICOMP3: -> ICOMP4", "ICOMP4: -> ICOMP5", "ICOMP5: ICOMP42 ICOMP44 -> ICOMP6",
      "ICOMP6: -> ICOMP7", "ICOMP7: ICOMP60 ICOMP63 ICOMP64 -> ICOMP8", "ICOMP8: ICOMP68 -> ICOMP9",
      "ICOMP9: -> ICOMP010", kStage10},
     {{22, 28150},
      {31, 28150},
      {38, 3900},
      {40, 3900},
      {41, 24250},
      {42, 2500},
      {43, 21750},
      // Tax table, single, 21,750-21,800: 15 percent of 21,775
      {44, 3266},
      {52, 3266},
      {1336, 0},
      {1345, 0},
      {60, 0},
      {61, 3266},
      {70, 3266},
      {71, 3100},
      {73, 3100}},
     {{13, 28000}}},

    {"tests/fixtures/individual/LOSSES.RET",
     {"ICOMP2: ICOMP20 -> ICOMP3", "ICOMP3: -> ICOMP4", "ICOMP4: -> ICOMP5",
      "ICOMP5: ICOMP42 ICOMP44 -> ICOMP6", "ICOMP6: -> ICOMP7", "ICOMP7: ICOMP58 ICOMP60 ICOMP63 -> ICOMP8",
      "ICOMP8: -> ICOMP9", "ICOMP9: -> ICOMP010", kStage10},
     {// Page 1: 40,000 + 10,000 less the 3,000 of the loss allowed
      {9, -3000},
      {22, 47000},
      {31, 47000},
      {41, 43100},
      {43, 40600},
      // Tax table, single, 40,600-40,650: 3,502.50 + 28 percent of 17,275
      {52, 8340},
      // Form 5329: 10 percent of the 8,000 not exempt
      {1228, 10000},
      {1229, 2000},
      {1230, 8000},
      {1231, 800},
      {68, 800},
      // Carryover: 3,000 allowed against 43,100 takes the short-term loss first; 1,000 and 5,000 carried
      {284, 3000},
      {285, 4000},
      {288, 3000},
      {290, 1000},
      {291, 5000},
      {455, 0},
      {457, 5000},
      // Schedule H: Part I 1,488 + 348 + 300; Section B: 6.2 percent of 7,000 less the credit of 378
      // (the state difference 378 - 210 and the 210 paid)
      {594, 2136},
      {598, 168},
      {604, 378},
      {607, 378},
      {608, 56},
      {611, 2192},
      {60, 0},
      {61, 8340},
      {70, 11332},
      // List 58 at 10 percent; the summary amount takes the alternative-status tax back in
      {2607, 1000},
      {2618, 100},
      {2623, 100},
      {1159, 8340},
      {1164, 11432},
      // The row flagged "D" is an estimated payment
      {71, 7000},
      {72, 1500},
      {73, 8500}},
     {{13, 40000}}},
};

class GoldenReturns : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    RegisterIndividualPrograms(registry_);
    RegisterStandins(registry_);
  }
  // The return and the installation files beside it (layouts), copied here, where the run writes its files.
  void CopyFolderOf(const fs::path& returnFile) {
    for (const fs::directory_entry& e : fs::directory_iterator(returnFile.parent_path())) {
      const std::string ext = e.path().extension().string();
      if (ext == ".RET" || ext == ".LAY") fs::copy_file(e.path(), e.path().filename());
    }
  }
  int Run(Machine& m) { return RunChain(m, registry_, "ICOMP2", err_); }
  std::string Errors() const { return err_.str(); }

 private:
  ProgramRegistry registry_;
  std::ostringstream err_;
};

TEST_F(GoldenReturns, WholeReturnsThroughTheChain) {
  for (const Golden& g : kGoldens) {
    SCOPED_TRACE(g.file);
    const fs::path source = test::SourcePath(g.file);
    for (const fs::directory_entry& e : fs::directory_iterator(".")) fs::remove(e.path());
    CopyFolderOf(source);
    Machine m;
    STARTER::Start(m, source.filename(), source.filename().string());
    ASSERT_EQ(Run(m), kExitNormal) << Errors();

    const std::vector<std::string>& lines = m.rt.TranscriptLines();
    ASSERT_GE(lines.size(), g.path.size() + 2);
    EXPECT_EQ(
        std::vector<std::string>(lines.begin() + 1, lines.begin() + 1 + static_cast<long>(g.path.size())),
        g.path);
    EXPECT_EQ(lines.back().rfind("ICOMP ", 0), 0u) << lines.back();

    for (const auto& [slot, dollars] : g.dollars) {
      EXPECT_EQ(m.cb.AmountsArray(slot), test::Dollars(dollars))
          << "slot " << slot << ": expected " << dollars << ", got " << rt::Str(m.cb.AmountsArray(slot));
    }
    for (const auto& [element, dollars] : g.person) {
      EXPECT_EQ(m.cb.PersonAmounts(element), test::Dollars(dollars))
          << "person element " << element << ": expected " << dollars << ", got "
          << rt::Str(m.cb.PersonAmounts(element));
    }

    // The whole chain again on the block the first run left: every stage clears what it owns first.
    std::vector<rt::Currency> first;
    for (int slot : kHeadlines) first.push_back(m.cb.AmountsArray(slot));
    ASSERT_EQ(Run(m), kExitNormal) << Errors();
    for (std::size_t i = 0; i < first.size(); ++i) {
      EXPECT_EQ(m.cb.AmountsArray(kHeadlines[i]), first[i])
          << "second run, slot " << kHeadlines[i] << ": first " << rt::Str(first[i]) << ", then "
          << rt::Str(m.cb.AmountsArray(kHeadlines[i]));
    }
    for (const auto& [slot, dollars] : g.dollars) {
      EXPECT_EQ(m.cb.AmountsArray(slot), test::Dollars(dollars)) << "second run, slot " << slot;
    }
  }
}

}  // namespace
}  // namespace taxsuite
