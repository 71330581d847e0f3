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

  // The return's fields, amounts and form lines anew, for the next case of a table; the starter's fresh
  // channel table gets the statement channels back.
  void Fresh() {
    BlankReturn()
        .Dim("AmountsArray", 0, 1000)
        .Dim("EntryText32", 0, 200)
        .Dim("FormLines", 0, kLastFormLine)
        .Dim("FormFieldWidth", 0, kLastFormLine)
        .Dim("FormFieldText", 0, kLastFormLine)
        .Dim("PrintQueue", 0, 2)
        .Number("FormIndex", 1)
        .Number("PrintQueue(1).NextStage", 1)
        .Text("TaxYearDigits", "95")
        .Text("OverflowNote", "See Stmt. A")
        .Dim("ListKeyTable", 0, 10)
        .LoadInto(m);
    SetChannel(1, "STMT.PRN", 80);
    SetChannel(8, "STSET.PRN", 80);
    SetChannel(9, "STATE.PRN", 80);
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
