/*
 * Runs the stage programs ICOMP2 to ICOMP010 on an almost empty return and checks which modules
 * each one calls, in what order, and which program it hands over to. A test sets flags, amounts or
 * entry fields on the machine, Run sends the named program through the chain runner, and the
 * transcript line the stage leaves is compared with the expected text. A few tests also check the
 * amounts that a stage or its module changes. Flags and transcript live in the machine, so a loop
 * over separate cases has to call Fresh before each one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "IndividualReturn.h"
#include "TestSupport.h"
#include "calc_individual/IndividualPrograms.h"
#include "runtime/Currency.h"
#include "suite/ChainRunner.h"

namespace taxsuite {
namespace {

using test::Dollars;

// A return as the starting program leaves it: the flag arrays dimensioned, every field blank.
struct Stages : ::testing::Test {
  std::unique_ptr<Machine> m = std::make_unique<Machine>();
  // Filled once in SetUp and kept by Fresh, which replaces only the machine and the error text.
  ProgramRegistry reg;
  std::ostringstream err;

  void SetUp() override {
    RegisterIndividualPrograms(reg);
    // The end of the chain and stage 11 are outside programs: these only record that they were reached.
    reg.Add("ICOMP", [](Machine& mm) { mm.rt.Transcript("ICOMP reached"); });
    reg.Add("ICOMP011", [](Machine& mm) { mm.rt.Transcript("ICOMP011 reached"); });
    Fresh();
  }

  // A new return, for each case of a table.
  void Fresh() {
    m = std::make_unique<Machine>();
    err.str("");
    // The modules that run read the whole return; the stage tests below narrow what they need.
    test::DimIndividualReturn(*m);
    // The bounds just hold the largest subscripts of the module table: group 8 and item 20, both
    // used by ICOMP26.
    m->cb.FormFlags.Dim({{1, 8}, {1, 20}, {1, 1}});
    m->cb.StageFlags.Dim(0, 12);
    m->cb.AmountsArray.Dim(0, 4400);
    m->cb.EntryText7.Dim(0, 3000);
    // A blank field 542 matters to ICOMP9: with any other first character it would take its
    // clearing branch.
    for (auto& field : m->cb.EntryText7.Elements()) field = "";
  }

  int Run(const std::string& program) { return RunChain(*m, reg, program, err); }
  void SetAllFormFlags(int16_t value) {
    for (auto& f : m->cb.FormFlags.Elements()) f = value;
  }
  const std::vector<std::string>& Transcript() const { return m->rt.TranscriptLines(); }
  // The placeholder avoids calling front() on an empty vector and makes a run that wrote nothing
  // readable in the failure message.
  std::string FirstLine() const { return Transcript().empty() ? "(no transcript)" : Transcript().front(); }
  rt::Currency& A(int slot) { return m->cb.AmountsArray(slot); }
};

// The stage tables, written out module by module: program, module, FormFlags group and item.
struct ModuleCase {
  const char* program;
  const char* module;
  int16_t group;
  int16_t item;
};

// ICOMP45 and ICOMP75 have no row here. ICOMP45 is seen in the stage 5 line with every flag set,
// and ICOMP75 in the stage 9 tests that fill field 542.
const ModuleCase kModules[] = {
    {"ICOMP2", "ICOMP19", 6, 1},   {"ICOMP2", "ICOMP20", 6, 2},   {"ICOMP2", "ICOMP25", 8, 19},
    {"ICOMP2", "ICOMP26", 8, 20},  {"ICOMP2", "ICOMP27", 2, 1},   {"ICOMP3", "ICOMP28", 8, 18},
    {"ICOMP3", "ICOMP29", 5, 2},   {"ICOMP3", "ICOMP31", 5, 4},   {"ICOMP3", "ICOMP32", 2, 3},
    {"ICOMP3", "ICOMP33", 2, 2},   {"ICOMP3", "ICOMP34", 5, 1},   {"ICOMP3", "ICOMP35", 5, 5},
    {"ICOMP4", "ICOMP40", 8, 17},  {"ICOMP4", "ICOMP41", 5, 6},   {"ICOMP5", "ICOMP42", 5, 7},
    {"ICOMP5", "ICOMP43", 4, 1},   {"ICOMP5", "ICOMP44", 1, 1},   {"ICOMP5", "ICOMP46", 2, 5},
    {"ICOMP5", "ICOMP47", 2, 6},   {"ICOMP6", "ICOMP48", 5, 8},   {"ICOMP6", "ICOMP55", 4, 2},
    {"ICOMP6", "ICOMP56", 4, 3},   {"ICOMP7", "ICOMP57", 3, 3},   {"ICOMP7", "ICOMP58", 2, 7},
    {"ICOMP7", "ICOMP60", 1, 2},   {"ICOMP7", "ICOMP61", 2, 8},   {"ICOMP7", "ICOMP62", 2, 9},
    {"ICOMP7", "ICOMP63", 1, 3},   {"ICOMP7", "ICOMP64", 3, 2},   {"ICOMP8", "ICOMP65", 3, 4},
    {"ICOMP8", "ICOMP66", 1, 4},   {"ICOMP8", "ICOMP67", 3, 5},   {"ICOMP8", "ICOMP68", 2, 10},
    {"ICOMP8", "ICOMP69", 3, 1},   {"ICOMP9", "ICOMP70", 2, 11},  {"ICOMP9", "ICOMP71", 2, 12},
    {"ICOMP9", "ICOMP72", 2, 13},  {"ICOMP9", "ICOMP73", 2, 14},  {"ICOMP9", "ICOMP74", 2, 15},
    {"ICOMP010", "ICOMP76", 1, 5}, {"ICOMP010", "ICOMP77", 1, 6}, {"ICOMP010", "ICOMP78", 2, 18},
    {"ICOMP010", "ICOMP79", 1, 7}, {"ICOMP010", "ICOMP80", 1, 8}, {"ICOMP010", "ICOMP81", 1, 9},
};

TEST_F(Stages, EachModuleRunsExactlyUnderItsOwnFlag) {
  // Any non-zero value counts as set.
  const int16_t kValues[] = {1, -1, 2};
  int n = 0;
  for (const ModuleCase& c : kModules) {
    Fresh();
    // The values rotate by row: 1, -1, 2, then 1 again. A program that compared a flag with 1
    // would fail on the second row.
    const int16_t value = kValues[n++ % 3];
    m->cb.FormFlags(c.group, c.item, 1) = value;
    ASSERT_EQ(Run(c.program), kExitNormal) << c.program << ": " << err.str();
    // The first row gives "ICOMP2: ICOMP19 -> ICOMP". A second module would add its name before
    // the arrow, so the comparison also proves that no other module ran.
    const std::string expected = std::string(c.program) + ": " + c.module + " -> ICOMP";
    EXPECT_EQ(FirstLine(), expected) << "flag (" << c.group << ", " << c.item << ") = " << value;
  }
}

struct WholeStage {
  const char* program;
  const char* line;
};

// ICOMP45 stands twice in the stage 5 line, once before ICOMP46 and again after ICOMP47. ICOMP75
// is missing from the stage 9 line because field 542 is blank in these runs.
const WholeStage kAllFlagsSet[] = {
    {"ICOMP2", "ICOMP2: ICOMP19 ICOMP20 ICOMP25 ICOMP26 ICOMP27 -> ICOMP"},
    {"ICOMP3", "ICOMP3: ICOMP28 ICOMP29 ICOMP31 ICOMP32 ICOMP33 ICOMP34 ICOMP35 -> ICOMP"},
    {"ICOMP4", "ICOMP4: ICOMP40 ICOMP41 -> ICOMP"},
    {"ICOMP5", "ICOMP5: ICOMP42 ICOMP43 ICOMP44 ICOMP45 ICOMP46 ICOMP47 ICOMP45 -> ICOMP"},
    {"ICOMP6", "ICOMP6: ICOMP48 ICOMP55 ICOMP56 -> ICOMP"},
    {"ICOMP7", "ICOMP7: ICOMP57 ICOMP58 ICOMP60 ICOMP61 ICOMP62 ICOMP63 ICOMP64 -> ICOMP"},
    {"ICOMP8", "ICOMP8: ICOMP65 ICOMP66 ICOMP67 ICOMP68 ICOMP69 -> ICOMP"},
    {"ICOMP9", "ICOMP9: ICOMP70 ICOMP71 ICOMP72 ICOMP73 ICOMP74 -> ICOMP"},
    {"ICOMP010", "ICOMP010: ICOMP76 ICOMP77 ICOMP78 ICOMP79 ICOMP80 ICOMP81 -> ICOMP"},
};

TEST_F(Stages, EveryFlagSetRunsTheWholeTableInOrder) {
  for (const WholeStage& c : kAllFlagsSet) {
    Fresh();
    // This also sets the flags of the other stages' modules, so a stage that reacted to one of
    // them would show an extra name.
    SetAllFormFlags(1);
    ASSERT_EQ(Run(c.program), kExitNormal) << c.program << ": " << err.str();
    EXPECT_EQ(FirstLine(), c.line);
  }
}

TEST_F(Stages, EveryFlagClearCallsNoModuleAndChainsOn) {
  for (const WholeStage& c : kAllFlagsSet) {
    Fresh();
    // With stage 11 flagged the hand-over must be ICOMP011. Without a later stage it would be
    // ICOMP, which could not show that the stage flags were read.
    m->cb.StageFlags(11) = 1;
    ASSERT_EQ(Run(c.program), kExitNormal) << c.program << ": " << err.str();
    EXPECT_EQ(FirstLine(), std::string(c.program) + ": -> ICOMP011");
  }
}

TEST_F(Stages, StageFiveTakesLineTwentyBOutOfTotalIncomeWithEveryFlagClear) {
  A(20) = Dollars(1500);
  A(22) = Dollars(40000);
  ASSERT_EQ(Run("ICOMP5"), kExitNormal) << err.str();
  EXPECT_EQ(A(22), Dollars(38500)) << "40,000 - 1,500";
  EXPECT_EQ(A(20), Dollars(1500));
  // No module is named, so the subtraction is a step of ICOMP5 itself and depends on no form flag.
  EXPECT_EQ(FirstLine(), "ICOMP5: -> ICOMP");
}

TEST_F(Stages, IraDeductionGoesIntoTheAdjustmentsAndAdjustedGrossIncome) {
  // Group 2, item 5 is the flag of ICOMP46, the one module that runs here.
  m->cb.FormFlags(2, 5, 1) = 1;
  A(20) = Dollars(1500);
  A(22) = Dollars(40000);
  A(23) = Dollars(2000);
  A(24) = Dollars(1000);
  A(30) = Dollars(500);
  A(31) = Dollars(39500);
  ASSERT_EQ(Run("ICOMP5"), kExitNormal) << err.str();
  EXPECT_EQ(A(30), Dollars(3500)) << "500 + 2,000 + 1,000";
  // Only the 3,000 of slots 23 and 24 comes off slot 31. If the 1,500 of slot 20 were taken off
  // here too, the result would be 35,000.
  EXPECT_EQ(A(31), Dollars(36500)) << "39,500 - 3,000";
  EXPECT_EQ(A(20), Dollars(1500)) << "the IRA deduction never writes line 20b";
  EXPECT_EQ(A(22), Dollars(38500)) << "the stage's own adjustment still follows";
  EXPECT_EQ(A(23), Dollars(2000));
  EXPECT_EQ(A(24), Dollars(1000));
}

// Both ends belong to the range.
struct Range {
  int first;
  int last;
};
const Range kCreditWorksheets[] = {{1375, 1407}, {710, 734}, {1271, 1292}, {762, 786}};
// The slots directly below and above each range, such as 1374 and 1408 around 1375 to 1407, catch
// a clearing loop that is one step too long.
const int kNeighbours[] = {1374, 1408, 709, 735, 1270, 1293, 761, 787};

TEST_F(Stages, StageNineWithFieldC542SetRunsOnlyTheClearing) {
  // The fill covers all four ranges and their neighbours with a non-zero amount, so a cleared slot
  // can be told from an untouched one.
  for (int s = 700; s <= 1420; ++s) A(s) = Dollars(7);
  SetAllFormFlags(1);
  m->cb.EntryText7(542) = "X";
  ASSERT_EQ(Run("ICOMP9"), kExitNormal) << err.str();
  // The flags of ICOMP70 to ICOMP74 are set as well, yet a filled field 542 keeps those modules
  // out.
  EXPECT_EQ(FirstLine(), "ICOMP9: ICOMP75 -> ICOMP");
  for (const Range& r : kCreditWorksheets) {
    for (int s = r.first; s <= r.last; ++s) EXPECT_EQ(A(s), rt::Currency{}) << "slot " << s;
  }
  for (int s : kNeighbours) EXPECT_EQ(A(s), Dollars(7)) << "slot " << s << " is not a worksheet slot";
}

TEST_F(Stages, StageNineWithFieldC542SetAndTheClearingFlagClearRunsNothing) {
  for (int s = 700; s <= 1420; ++s) A(s) = Dollars(7);
  SetAllFormFlags(1);
  // This must follow SetAllFormFlags, which would set it again. Group 2, item 16 is the flag of
  // ICOMP75, and clearing it does not bring ICOMP70 to ICOMP74 back.
  m->cb.FormFlags(2, 16, 1) = 0;
  m->cb.EntryText7(542) = "1";
  ASSERT_EQ(Run("ICOMP9"), kExitNormal) << err.str();
  EXPECT_EQ(FirstLine(), "ICOMP9: -> ICOMP");
  // ASSERT stops at the first changed slot instead of reporting up to 721 of them.
  for (int s = 700; s <= 1420; ++s) ASSERT_EQ(A(s), Dollars(7)) << "slot " << s;
}

TEST_F(Stages, StageNineBranchesOnTheFirstCharacterOfC542Only) {
  struct Case {
    const char* what;
    // A std::string keeps the row of seven NULs at its full length, where a C string would end at
    // the first one.
    std::string field;
    const char* line;
  };
  // An empty field, a leading space and a leading NUL all count as blank, so "  X" still runs the
  // ordinary modules. "0" counts as filled, because the character is tested and not its numeric
  // value.
  const Case kCases[] = {
      {"blank", "", "ICOMP9: ICOMP70 ICOMP71 ICOMP72 ICOMP73 ICOMP74 -> ICOMP"},
      {"blank first character", "  X", "ICOMP9: ICOMP70 ICOMP71 ICOMP72 ICOMP73 ICOMP74 -> ICOMP"},
      {"never filled (NUL)", std::string(7, '\0'),
       "ICOMP9: ICOMP70 ICOMP71 ICOMP72 ICOMP73 ICOMP74 -> ICOMP"},
      {"a letter", "Y", "ICOMP9: ICOMP75 -> ICOMP"},
      {"a digit then blanks", "0", "ICOMP9: ICOMP75 -> ICOMP"},
  };
  for (const Case& c : kCases) {
    Fresh();
    SetAllFormFlags(1);
    m->cb.EntryText7(542) = c.field;
    ASSERT_EQ(Run("ICOMP9"), kExitNormal) << c.what << ": " << err.str();
    EXPECT_EQ(FirstLine(), c.line) << c.what;
  }
}

TEST_F(Stages, OtherCreditsAreTheirTwoPartsOnEveryRun) {
  m->cb.FormFlags(1, 5, 1) = 1;
  A(56) = Dollars(120);
  A(57) = Dollars(30);
  // An old total that must be replaced. Adding to it would give 1,149 on the first run.
  A(58) = Dollars(999);
  // Both runs use the same machine without Fresh, so a total that accumulated would show 300 on
  // the second run.
  for (int run = 1; run <= 2; ++run) {
    ASSERT_EQ(Run("ICOMP010"), kExitNormal) << err.str();
    EXPECT_EQ(A(58), Dollars(150)) << "run " << run << ": 120 + 30";
  }
}

TEST_F(Stages, ARunTakesItsFlaggedStagesInOrderAndHandsOver) {
  struct Case {
    const char* what;
    std::vector<int> stages;
    std::vector<std::string> path;
  };
  // The run starts at ICOMP2 whether or not stage 2 is flagged. Stages without a flag are skipped,
  // so 3 hands over to 5 in the first case, and flag 12 leads to ICOMP just as no flag at all
  // does.
  const Case kCases[] = {
      {"stages 3, 5, 9, 10 and 11",
       {3, 5, 9, 10, 11},
       {"ICOMP2: -> ICOMP3", "ICOMP3: -> ICOMP5", "ICOMP5: -> ICOMP9", "ICOMP9: -> ICOMP010",
        "ICOMP010: -> ICOMP011", "ICOMP011 reached"}},
      {"every stage, the end at 12",
       {2, 3, 4, 5, 6, 7, 8, 9, 10, 12},
       {"ICOMP2: -> ICOMP3", "ICOMP3: -> ICOMP4", "ICOMP4: -> ICOMP5", "ICOMP5: -> ICOMP6",
        "ICOMP6: -> ICOMP7", "ICOMP7: -> ICOMP8", "ICOMP8: -> ICOMP9", "ICOMP9: -> ICOMP010",
        "ICOMP010: -> ICOMP", "ICOMP reached"}},
      {"no later stage", {}, {"ICOMP2: -> ICOMP", "ICOMP reached"}},
  };
  for (const Case& c : kCases) {
    Fresh();
    for (int s : c.stages) m->cb.StageFlags(s) = 1;
    ASSERT_EQ(Run("ICOMP2"), kExitNormal) << c.what << ": " << err.str();
    // The whole transcript is compared, so a stage that ran twice or out of turn fails as well.
    EXPECT_EQ(Transcript(), c.path) << c.what;
  }
}

TEST_F(Stages, FormFlagsNotDimensionedEndsTheRunWithTheRuntimeError) {
  // After Erase the array has no bounds, so the first flag ICOMP2 reads fails. The chain runner
  // must turn that into an exit code and a message naming the program.
  m->cb.FormFlags.Erase();
  EXPECT_EQ(Run("ICOMP2"), kExitRuntimeError);
  EXPECT_NE(err.str().find("Run-time error 9: Subscript out of range"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("in ICOMP2"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace taxsuite
