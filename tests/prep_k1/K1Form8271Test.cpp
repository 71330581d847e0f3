#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "K1Return.h"
#include "prep_k1/P0065K15.h"

namespace taxsuite {
namespace {

class Form8271Test : public test::K1ReturnTest {
 protected:
  // Entries in the given fields (100 + i), each with its companions named after it; Form 8271 ticked or not.
  void StartWith(const std::vector<int>& fields, bool ticked) {
    std::string lines =
        "dim PrintQueue 0 1\nTickedForms(2).FormLine = \"    8271   Tax shelter registration\"\n";
    if (ticked) lines += "TickedForms(2).Tick = 251\n";
    for (int f : fields) {
      const int i = f - 100;
      lines += "H" + std::to_string(f) + " = \"shelter " + std::to_string(f) + "\"\nD" +
               std::to_string(580 + 2 * i) + " = \"reg " + std::to_string(f) + "\"\nD" +
               std::to_string(581 + 2 * i) + " = \"num " + std::to_string(f) + "\"\n";
    }
    Start(lines);
  }
  // The page through the stage program, as the dispatcher chains it.
  void Run(int16_t page, int16_t partner) {
    LoadPartner(partner);
    m->cb.FormLines.Dim(0, 499);
    m->cb.SkipPageFlag = 0;
    m->cb.FormPage = page;
    try {
      P00PREP5::Main(*m);
    } catch (const rt::ChainTo&) {
    }
  }
};

TEST_F(Form8271Test, TwelveEntriesFillPages5And6) {
  std::vector<int> fields;
  for (int f = 100; f < 112; ++f) fields.push_back(f);
  StartWith(fields, true);
  Run(5, 1);
  EXPECT_EQ(m->cb.SkipPageFlag, 0);
  EXPECT_EQ(Line(4), "shelter 100");
  EXPECT_EQ(Line(33), "num 109");
  Run(6, 1);
  EXPECT_EQ(m->cb.SkipPageFlag, 0);
  EXPECT_EQ(Line(4), "shelter 110");
  EXPECT_EQ(Line(8), "reg 111");
  EXPECT_EQ(Line(9), "num 111");
  EXPECT_EQ(Line(10), "");
  Run(7, 1);
  EXPECT_EQ(m->cb.SkipPageFlag, -1);
  EXPECT_EQ(Line(4), "");
  EXPECT_EQ(Line(34), "#1");
  EXPECT_EQ(m->cb.FormLines(34), "#1     ");
}

TEST_F(Form8271Test, EntriesAreNumberedPassingBlankFieldsAndNeedATick) {
  StartWith({100, 105, 129}, false);
  Run(5, 3);
  EXPECT_EQ(m->cb.SkipPageFlag, -1);  // not ticked: filled but skipped
  EXPECT_EQ(Line(7), "shelter 105");
  EXPECT_EQ(Line(8), "reg 105");  // D590
  EXPECT_EQ(Line(10), "shelter 129");
  EXPECT_EQ(Line(12), "num 129");  // D639
  EXPECT_EQ(m->cb.FormLines(4).size(), 73u);
  m->cb.FormPrintFlags(176) = "S";
  m->cb.FormLines(4) = "";
  P0065K15::Fill8271Page1(*m);
  EXPECT_EQ(Line(4), "");  // nothing written with the print choice "S"
}

}  // namespace
}  // namespace taxsuite
