// A business return for the stage-program tests: the stage-0 test return with the business programs and
// the end-of-chain stand-ins registered, the sample returns of examples/ loaded by the starter, and the
// chain run on it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "StageReturn.h"
#include "TestSupport.h"
#include "calc_business/BusinessPrograms.h"
#include "runtime/NumberText.h"
#include "shared/ProgramRegistry.h"
#include "standins/EndOfChain.h"
#include "standins/STARTER.h"
#include "suite/ChainRunner.h"

namespace taxsuite::test {

class StageRunTest : public StageReturnTest {
 protected:
  void SetUp() override {
    StageReturnTest::SetUp();
    RegisterBusinessPrograms(registry_);
    RegisterEndOfChain(registry_);
  }
  // The sample return and its layout files, copied here, loaded by the starter.
  void StartSample(const std::string& folder) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(SourcePath("examples/" + folder))) {
      const std::string ext = entry.path().extension().string();
      if (ext == ".RET" || ext == ".LAY") fs::copy_file(entry.path(), entry.path().filename());
    }
    STARTER::Start(M(), "SAMPLE.RET", "SAMPLE.RET");
  }
  int Run(const std::string& program) { return RunChain(M(), registry_, program, err_); }
  // The chain's path after the starter's line.
  std::vector<std::string> Path() {
    const std::vector<std::string>& lines = M().rt.TranscriptLines();
    return std::vector<std::string>(lines.begin() + 1, lines.end());
  }
  std::string Errors() const { return err_.str(); }
  void ExpectSlots(const std::vector<std::pair<int, int>>& slots, const std::string& what) {
    for (const auto& [slot, amount] : slots) {
      EXPECT_EQ(A(slot), rt::Currency::FromInt(amount))
          << what << ": AmountsArray(" << slot << ") = " << rt::Str(A(slot)) << ", expected " << amount;
    }
  }
  // Runs the program again on the block and the files the last run left, and expects every amount and
  // every one of the files to come out as they were.
  void ExpectSecondRunAlike(const std::string& program, const std::vector<std::string>& files) {
    const std::vector<rt::Currency> amounts(M().cb.AmountsArray.Elements().begin(),
                                            M().cb.AmountsArray.Elements().end());
    std::vector<std::string> bytes;
    for (const std::string& f : files) bytes.push_back(ReadFile(f));

    ASSERT_EQ(Run(program), kExitNormal) << Errors();
    const std::vector<rt::Currency> again(M().cb.AmountsArray.Elements().begin(),
                                          M().cb.AmountsArray.Elements().end());
    ASSERT_EQ(again.size(), amounts.size());
    for (std::size_t i = 0; i < amounts.size(); ++i) {
      EXPECT_EQ(again[i], amounts[i]) << "AmountsArray(" << i << ")";
    }
    for (std::size_t i = 0; i < files.size(); ++i) EXPECT_EQ(ReadFile(files[i]), bytes[i]) << files[i];
  }

 private:
  ProgramRegistry registry_;
  std::ostringstream err_;
};

}  // namespace taxsuite::test
