#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "K1Return.h"
#include "prep_k1/K1Form4136.h"
#include "runtime/FormatUsing.h"

namespace taxsuite {
namespace {

using rt::Currency;

class Form4136Test : public test::K1ReturnTest {
 protected:
  std::vector<std::string> StatementLines() {
    std::vector<std::string> lines;
    std::istringstream in(test::ReadFile("K1STMT.TXT"));
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
    }
    return lines;
  }
  bool Has(const std::vector<std::string>& lines, const std::string& line) {
    for (const auto& l : lines) {
      if (l == line) return true;
    }
    return false;
  }
};

// Gallons on the second commercial-aviation rate alone print the statement; negative gallons take the loss
// share (partner 1 with a loss percentage of 40 here).
TEST_F(Form4136Test, PartnersGallonsBesideTheRates) {
  Start("C103 = \"1001\"\nC39 = \"-300\"\n");
  LoadPartner(1);
  m->cb.EntryText15(360) = "40";
  K1Form4136::Form4136Statement(*m);
  EXPECT_EQ(A(650 + 21), Currency::FromInt(501));  // 1,001 x .5 = 500.5
  EXPECT_EQ(A(650 + 1), Currency::FromInt(-120));  // -300 x .4
  EXPECT_EQ(A(650 + 2), Currency{});

  const auto lines = StatementLines();
  EXPECT_TRUE(Has(lines, std::string(54, ' ') + ".14*       " + "      501"));
  EXPECT_TRUE(Has(lines, "  a Off-highway business use......................    .184       " +
                             rt::FormatUsing("#,###,###", Currency::FromInt(-120))));
  // A group heading has no rate and no gallons.
  EXPECT_TRUE(Has(lines, " 4  Nontaxable Use of Gasoline:" + std::string(23 + 11, ' ')));
  bool titled = false;
  for (const auto& l : lines) titled = titled || l.find("Form 4136 - Individual") != std::string::npos;
  EXPECT_TRUE(titled);
}

TEST_F(Form4136Test, NoGallonsPrintNothing) {
  Start("C39 = \"-300\"\n");  // no row above 0
  LoadPartner(1);
  A(660) = Currency::FromInt(9);
  K1Form4136::Form4136Statement(*m);
  EXPECT_FALSE(std::filesystem::exists("K1STMT.TXT"));
  EXPECT_EQ(A(660), Currency{});
  EXPECT_EQ(A(651), Currency::FromInt(-300));  // the partnership's gallons, not shared
}

}  // namespace
}  // namespace taxsuite
