// What the stage-1 page tests share: a loaded return with print channels, a page in hand for a stage
// program, the run of the stage up to its hand-back, and the check of every form line it left.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Currency.h"
#include "runtime/Errors.h"
#include "shared/CommonAccess.h"
#include "shared/Machine.h"
#include "shared/ReturnFixture.h"
#include "shared/StatementFixture.h"

namespace taxsuite::test {

inline constexpr int kLastFormLine = 130;

class Stage1Test : public StatementTest {
 protected:
  void SetUp() override {
    StatementTest::SetUp();
    Fresh();
  }

  // The return's fields, amounts and form lines anew, for the next case of a table.
  void Fresh() {
    LoadBlankReturn(m);
    m.cb.ChannelLineCount.Dim(0, 9);
    SetChannel(1, "STMT.PRN", 80);
    m.cb.AmountsArray.Dim(0, 1000);
    m.cb.EntryText32.Dim(0, 200);
    for (auto& e : m.cb.EntryText32.Elements()) e = "";
    m.cb.FormLines.Dim(0, kLastFormLine);
    m.cb.FormFieldWidth.Dim(0, kLastFormLine);
    m.cb.FormFieldText.Dim(0, kLastFormLine);
    m.cb.PrintQueue.Dim(0, 2);
    m.cb.FormIndex = 1;
    m.cb.PrintQueue(1).SetNextStage(1);
    m.cb.TaxYearDigits = "95";
    m.cb.OverflowNote = "See Stmt. A";
    m.cb.ListKeyTable.Dim(0, 10);
  }

  void Page(const std::string& code, int16_t page) {
    m.cb.FormCode = code;
    m.cb.FormPage = page;
  }

  // Runs the stage and returns the program it chains to.
  std::string Run(void (*stage)(Machine&)) {
    try {
      stage(m);
    } catch (const rt::ChainTo& c) {
      return c.name;
    }
    return "(no chain)";
  }

  void Amount(int slot, const char* value) { m.cb.AmountsArray(slot) = ParseCurrencyText(value); }
  // Sets the slots and names them for a message: " 620=.4 6=.6".
  std::string Amounts(const std::vector<std::pair<int, const char*>>& amounts) {
    std::string named;
    for (const auto& [slot, value] : amounts) {
      Amount(slot, value);
      named += " " + std::to_string(slot) + "=" + value;
    }
    return named;
  }

  // Every form line is as expected: the lines named, and the rest empty.
  ::testing::AssertionResult LinesAre(const std::map<int, std::string>& expected) const {
    std::string diff;
    for (int k = 1; k <= kLastFormLine; ++k) {
      auto it = expected.find(k);
      const std::string want = it == expected.end() ? std::string() : it->second;
      if (m.cb.FormLines(k) != want)
        diff += "\n  line " + std::to_string(k) + ": expected \"" + want + "\", got \"" + m.cb.FormLines(k) +
                "\"";
    }
    if (diff.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << diff;
  }
};

// The text padded with blanks to the width of its field.
inline std::string Field(const std::string& s, std::size_t width) {
  return s + std::string(width > s.size() ? width - s.size() : 0, ' ');
}

}  // namespace taxsuite::test
