// A business return for the stage-3 page tests: the arrays as the starter dimensions them, statement
// channel 1 printing to STMT.PRN in 80 columns, the current form a federal one, and a page run through a
// stage program up to its hand-back.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ReturnBuilder.h"
#include "calc_business/StageReturn.h"
#include "runtime/Runtime.h"
#include "shared/Machine.h"

namespace taxsuite::test {

// A property-sale item of list 54, its texts at their offsets.
struct SaleLine {
  std::string description, acquired, sold, price, depreciation, cost;
  std::string section = "", disposition = "";
  std::string input1 = "", input2 = "", input3 = "", input4 = "", input5 = "";
};

inline std::string SaleItems(const std::vector<SaleLine>& sales) {
  std::string lines;
  for (const SaleLine& s : sales) {
    std::string line = "item 54: \"" + s.description + "\"";
    const std::pair<int, const std::string*> fields[] = {
        {34, &s.acquired}, {40, &s.sold},    {46, &s.price},       {53, &s.depreciation},
        {60, &s.cost},     {67, &s.section}, {69, &s.disposition}, {70, &s.input1},
        {77, &s.input2},   {84, &s.input3},  {91, &s.input4},      {98, &s.input5}};
    for (const auto& [offset, text] : fields) {
      if (!text->empty()) line += " @" + std::to_string(offset) + "=\"" + *text + "\"";
    }
    lines += line + "\n";
  }
  return lines;
}

// The schedule heading of page 1 of a fresh statement channel, for the test return's name and number.
inline std::vector<std::string> PageOneHeader() {
  const auto padded = [](const std::string& s) { return s + std::string(80 - s.size(), ' '); };
  return {padded(""),
          padded(""),
          padded("                     Supporting Schedules - 1995                  Page:  1"),
          padded("Company: Alpha Partners                                EIN: 12-3456789"),
          std::string(80, '*'),
          padded("")};
}

class Stage3Test : public StageReturnTest {
 protected:
  void SetUp() override {
    StageReturnTest::SetUp();
    Begin("P");
  }
  // A fresh return of the type.
  void Begin(const std::string& type) {
    std::filesystem::remove("STMT.PRN");
    Fresh(ReturnBuilder()
              .Text("ReturnTypeLetter", type)
              .Dim("HeadingVars", 0, 30)
              .Text("HeadingVars(1)", "Alpha Partners")
              .Text("HeadingVars(6)", "123456789")
              .Text("PrintChannelTable(1).Target", "STMT.PRN")
              .Number("PrintChannelTable(1).LineWidth", 80)
              .Number("PrintChannelTable(1).PageNumber", 1)
              .Dim("PrintQueue", 0, 3)
              .Number("FormIndex", 2)
              .Number("PrintQueue(2).NextStage", 3)
              .Text("OverflowNote", "See Stmt")
              .File());
  }
  void Sales(const std::vector<SaleLine>& sales) { Load(SaleItems(sales)); }
  // The page through the program; the program it hands back to.
  std::string Run(void (*program)(Machine&), const std::string& code, int16_t page, int16_t instance = 1) {
    M().cb.FormCode = code;
    M().cb.FormPage = page;
    M().cb.FormInstance = instance;
    try {
      program(M());
    } catch (const rt::ChainTo& c) {
      return c.name;
    }
    return "(no chain)";
  }
  std::string& L(int k) { return M().cb.FormLines(k); }
  // FormLines first to last joined as k=text, for messages.
  std::string Lines(int first, int last) {
    std::string s;
    for (int k = first; k <= last; ++k) s += " " + std::to_string(k) + "=\"" + L(k) + "\"";
    return s;
  }
};

}  // namespace taxsuite::test
