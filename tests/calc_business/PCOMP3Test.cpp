#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "StageReturn.h"
#include "calc_business/BusinessPrograms.h"
#include "calc_business/CALCDW.h"
#include "runtime/NumberText.h"
#include "shared/CommonImage.h"
#include "shared/DataFileWalk.h"
#include "shared/EntryFields.h"
#include "shared/JULDATE2.h"
#include "shared/TextHelpers.h"
#include "standins/EndOfChain.h"
#include "standins/STARTER.h"
#include "suite/ChainRunner.h"

namespace taxsuite {
namespace {

namespace fs = std::filesystem;

// The sample partnership through stage 0, then stage 3 from the block stage 0 left, saved as an image as
// the suite's programs between them would hand it over.
class Stage3 : public test::StageReturnTest {
 protected:
  void SetUp() override {
    StageReturnTest::SetUp();
    RegisterBusinessPrograms(registry_);
    RegisterEndOfChain(registry_);
    for (const auto& entry : fs::directory_iterator(test::SourcePath("examples/partnership"))) {
      if (entry.is_regular_file()) fs::copy_file(entry.path(), entry.path().filename());
    }
    STARTER::Start(M(), "SAMPLE.RET", "SAMPLE.RET");
    ASSERT_EQ(Run(M(), "PCOMP0"), kExitNormal) << err_.str();
    SaveCommonImageFile(M().cb, "STAGE0.CBK");

    stage3_ = std::make_unique<Machine>();
    stage3_->rt.Files().UseSettings(rt::Settings{});
    LoadCommonImageFile(stage3_->cb, "STAGE0.CBK");
    ASSERT_EQ(Run(*stage3_, "PCOMP3"), kExitNormal) << err_.str();
  }
  int Run(Machine& m, const std::string& program) { return RunChain(m, registry_, program, err_); }
  Machine& S() { return *stage3_; }
  rt::Currency& Slot(int n) { return stage3_->cb.AmountsArray(n); }
  std::string Field(int d) { return Text::RTrim(stage3_->cb.EntryText15(d).Str()); }

  ProgramRegistry registry_;
  std::ostringstream err_;
  std::unique_ptr<Machine> stage3_;
};

// Worked out by hand from the sample's entries and stage 0's amounts (Form 8825 net 22,950, Form 4797
// ordinary gain 63,750 and section 1231 net 152,871, casualty gains 8,000, installment adjustment 47,429).
const std::pair<int, int64_t> kStage3[] = {
    // Page 1: 650,000 - 8,000; less cost of goods sold 180,000; 2,400 from other partnerships; Form 4797
    // 63,750 less D440 2,500; salaries 140,000 less the 1,500 credit; depreciation 21,000 less 3,000.
    {1, 642000},
    {3, 462000},
    {4, 2400},
    {5, 61250},
    {6, 525650},
    {7, 1500},
    {8, 138500},
    {10, 18000},
    // 36,000 + 4,200 + 800 + 18,000 + 9,500 + 6,300 + 5,000 + 4,100 + other deductions 13,501 (6,200 +
    // 4,800 + half the meals, 2,501), then + 138,500 + 18,000.
    {11, 253901},
    {12, 271749},
    // Form 4562: cost 12,000 + 8,000; elected 9,000 + 6,000 + 2,000; listed 1,400; carryover 1,500; the
    // business income 271,749 + 22,950 + 36,000 + 3,000 capped at 17,500.
    {357, 20000},
    {358, 17000},
    {359, 1400},
    {360, 1500},
    {361, 17500},
    {345, 17500},
    {348, 18400},
    {349, 17500},
    {351, 17500},
    {352, 17500},
    {353, 1500},
    {549, 7200},
    {389, 9000},
    {522, 11600},
    {523, 450},
    // Schedule K
    {43, 271749},
    {19, 22950},
    {20, 3000},
    {21, 1850},
    {22, 640},
    {23, 36000},
    {24, 152871},
    {44, 8000},
    {25, 17500},
    {26, 0},
    {27, 1200},
    {28, 900},
    {45, 3700},
    // Self-employment: 271,749 + 3,000 less the Form 4797 gain 63,750, plus guaranteed payments 36,000.
    {527, 274749},
    {529, 210999},
    {366, 246999},
    {29, 246999},
    // AMT: depreciation 2,600 + 4,100 (the "PASS" asset out); preference 650, -400, so 250.
    {390, 6700},
    {391, 6700},
    {394, 250},
    // 271,749 + 217,311 + 1,200 + 8,000 - 2,500 - 900 - 17,500
    {30, 477360},
    // M-1: line 4 1,200 + 2,501; line 6 350; line 7 the section 179 deduction 17,500.
    {64, 3701},
    {69, 17850},
    {65, 495210},
    {61, 455509},
    // M-2: 120,000 + 455,509 + 2,000 - (250,000 + 12,000 + 1,500)
    {71, 577509},
    {72, 263500},
    {73, 314009},
    {642, 2},
};

TEST_F(Stage3, SamplePartnership) {
  const std::vector<std::string>& lines = S().rt.TranscriptLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].substr(0, 7), "PCOMP3:");
  EXPECT_EQ(lines[0].substr(lines[0].size() - 8), "-> PCOMP");
  EXPECT_EQ(lines[1].substr(0, 5), "PCOMP");

  for (const auto& [slot, amount] : kStage3) {
    EXPECT_EQ(Slot(slot), rt::Currency::FromInt(amount))
        << "AmountsArray(" << slot << ") = " << rt::Str(Slot(slot)) << ", expected " << amount;
  }
  EXPECT_EQ(Field(22), "13501");
  EXPECT_EQ(Field(42), "8000");
  EXPECT_EQ(Field(59), "3700");
  EXPECT_EQ(Field(68), "47679");  // the preference 250 and the installment adjustment 47,429

  // The lines close on themselves.
  EXPECT_EQ(Slot(12), Slot(6) - Slot(11));
  EXPECT_EQ(Slot(65) - Slot(69), Slot(30));
  EXPECT_EQ(Slot(61) + Slot(64) + Slot(62), Slot(65));
  EXPECT_EQ(Slot(73), Slot(71) - Slot(72));

  // The allocation: the analysis of net income by partner adds up to Schedule K's total, and the partners'
  // ending capital to M-2's line 9. Partner 2 (30 percent): 36,000 beginning - 78,600 distributed + 136,803
  // of the M-2 income lines (456,009 x 0.3); partner 3: 24,000 - 52,400 + 91,202; partner 1, designated,
  // the remainders: 60,000 - 131,000 + 228,004.
  rt::Currency analysis;
  for (int slot = 31; slot <= 42; ++slot) analysis += Slot(slot);
  EXPECT_EQ(analysis, Slot(30)) << rt::Str(analysis);
  EXPECT_EQ(Slot(512), rt::Currency::FromInt(120000));
  EXPECT_EQ(Text::RTrim(S().cb.EntryText73(4).Str()), "Beta Brown");

  struct Partner {
    std::string percent, capital;
  };
  // Ending percentages of 314,009: 94,203 is 30.0001, 62,802 is 20.0001, the designated partner the rest.
  const Partner kPartners[] = {{"49.9998", "157004"}, {"30.0001", "94203"}, {"20.0001", "62802"}};
  std::vector<Partner> partners;
  double percents = 0;
  rt::Currency ending;
  DataFileWalk::Walk(S(), 2, DataFileWalk::kFormWalk, [&](int32_t) {
    partners.push_back({Field(276), Field(277)});
    percents += rt::Val(Field(276));
    ending += FieldAmount(S(), 'D', 277);
  });
  ASSERT_EQ(partners.size(), 3u);
  for (std::size_t i = 0; i < partners.size(); ++i) {
    EXPECT_EQ(partners[i].percent, kPartners[i].percent) << "partner " << i + 1;
    EXPECT_EQ(partners[i].capital, kPartners[i].capital) << "partner " << i + 1;
  }
  EXPECT_DOUBLE_EQ(percents, 100);
  EXPECT_EQ(ending, Slot(73)) << rt::Str(ending);

  auto text = [&](int slot) { return JULDATE2::DaysToText(static_cast<int32_t>(rt::ToInt64(Slot(slot)))); };
  EXPECT_EQ(text(CALCDW::kDueDateSlot), "041596");
  EXPECT_EQ(text(CALCDW::kExtendedDueDateSlot), "071596");
}

TEST_F(Stage3, SecondRunChangesNothing) {
  const std::vector<rt::Currency> amounts(S().cb.AmountsArray.Elements().begin(),
                                          S().cb.AmountsArray.Elements().end());
  const char* kFiles[] = {"SAMPLE.OVF", "SAMPLE.LST", "SAMPLE.P02", "SAMPLE.P05", "SAMPLE.DEP"};
  std::vector<std::string> files;
  for (const char* f : kFiles) files.push_back(test::ReadFile(f));

  ASSERT_EQ(Run(S(), "PCOMP3"), kExitNormal) << err_.str();
  const auto& again = S().cb.AmountsArray.Elements();
  ASSERT_EQ(again.size(), amounts.size());
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    EXPECT_EQ(again[i], amounts[i]) << "AmountsArray(" << i << ") = " << rt::Str(again[i]) << ", was "
                                    << rt::Str(amounts[i]);
  }
  for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(test::ReadFile(kFiles[i]), files[i]) << kFiles[i];
}

// A block whose amounts end at the slots the stage uses (up to 1,113) runs the stage to its end: the due
// dates, which have no slot there, are left out, and every other figure is the one of the full block.
TEST_F(Stage3, ABlockWithoutTheDueDateSlots) {
  Machine shorter;
  shorter.rt.Files().UseSettings(rt::Settings{});
  LoadCommonImageFile(shorter.cb, "STAGE0.CBK");
  const std::vector<rt::Currency> amounts(shorter.cb.AmountsArray.Elements().begin(),
                                          shorter.cb.AmountsArray.Elements().begin() + 1201);
  shorter.cb.AmountsArray.Dim(0, 1200);
  for (int slot = 0; slot <= 1200; ++slot)
    shorter.cb.AmountsArray(slot) = amounts[static_cast<std::size_t>(slot)];
  ASSERT_EQ(Run(shorter, "PCOMP3"), kExitNormal) << err_.str();
  for (int slot = 0; slot <= 1200; ++slot) {
    EXPECT_EQ(shorter.cb.AmountsArray(slot), Slot(slot)) << "AmountsArray(" << slot << ")";
  }
}

// The preparer takes out the jobs credit and the meals and runs stage 3 again: the figures are those of the
// return entered so from the start, and the list entries of the earlier run are gone.
TEST_F(Stage3, ARunAfterAnEditGivesTheFreshRunsFigures) {
  S().cb.AmountsArray(285) = rt::Currency{};
  S().cb.EntryText15(46) = "";
  ASSERT_EQ(Run(S(), "PCOMP3"), kExitNormal) << err_.str();
  EXPECT_EQ(Field(59), "2200");  // 3,700 less the jobs credit of 1,500
  EXPECT_EQ(Slot(45), rt::Currency::FromInt(2200));
  EXPECT_EQ(Field(22), "11000");  // insurance 6,200 and utilities 4,800

  std::string text = test::ReadFile("SAMPLE.RET");
  for (const std::string line : {"AmountsArray(285) = 1500\n", "D46 = \"5001\"\n"}) {
    const std::size_t at = text.find(line);
    ASSERT_NE(at, std::string::npos) << line;
    text.erase(at, line.size());
  }
  test::WriteFile("SAMPLE.RET", text);
  Machine start;
  start.rt.Files().UseSettings(rt::Settings{});
  STARTER::Start(start, "SAMPLE.RET", "SAMPLE.RET");
  ASSERT_EQ(Run(start, "PCOMP0"), kExitNormal) << err_.str();
  SaveCommonImageFile(start.cb, "FRESH0.CBK");
  Machine fresh;
  fresh.rt.Files().UseSettings(rt::Settings{});
  LoadCommonImageFile(fresh.cb, "FRESH0.CBK");
  ASSERT_EQ(Run(fresh, "PCOMP3"), kExitNormal) << err_.str();

  const auto& edited = S().cb.AmountsArray.Elements();
  const auto& expected = fresh.cb.AmountsArray.Elements();
  ASSERT_EQ(edited.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(edited[i], expected[i])
        << "AmountsArray(" << i << ") = " << rt::Str(edited[i]) << ", fresh " << rt::Str(expected[i]);
  }
  for (int d : {22, 42, 47, 59, 68}) {
    EXPECT_EQ(Field(d), Text::RTrim(fresh.cb.EntryText15(d).Str())) << "D" << d;
  }
}

}  // namespace
}  // namespace taxsuite
