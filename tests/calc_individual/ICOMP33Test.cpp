/*
 * Checks the fuel credit form by entering quantities as text, running the computation once and
 * comparing the amount slots. The table fixes the rates and the points where rounding takes place,
 * and the last test fixes which slots the form may write.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP33.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Amount;

struct FuelCase {
  const char* what;
  std::vector<std::pair<int, std::string>> quantities;  // class C field, text
  // Only the slots listed are compared, so a wrong amount in another slot goes unnoticed by the
  // case.
  std::vector<std::pair<int, std::string>> expected;    // slot, amount
};

const FuelCase kFuelCases[] = {
    {"one unit of the first line, not rounded",
     {{562, "1"}},
     {{824, "102"}, {826, "102"}, {836, "102"}, {624, "102"}}},
    {"half a unit of the first line", {{562, ".5"}}, {{824, "51"}, {624, "51"}}},
    {"a quarter unit of the second line keeps its cents",
     {{563, "0.25"}},
     {{825, "49.5"}, {826, "49.5"}, {624, "49.5"}}},
    {"100 at 0.184 is 18.4, rounded to 18", {{564, "100"}}, {{827, "18"}, {835, "18"}, {624, "18"}}},
    {"25 at 0.0216 is 0.54, rounded to 1", {{97, "25"}}, {{833, "1"}, {624, "1"}}},
    {"20 at 0.0216 is 0.432, rounded to 0", {{97, "20"}}, {{833, "0"}, {624, "0"}}},
    // Three products of 0.368 each would round to 0 one by one; their sum 1.104 rounds to 1.
    {"a row is rounded once, on its sum", {{564, "2"}, {565, "2"}, {566, "2"}}, {{827, "1"}, {624, "1"}}},
    {"every rated row, summed",
     {{562, "2"},
      {563, "1"},
      {567, "10"},
      {568, "10"},
      {569, "10"},
      {570, "10"},
      {571, "10"},
      {572, "10"},
      {573, "10"},
      {90, "100"},
      {1363, "50"},
      {1364, "40"},
      {95, "100"},
      {1365, "8"}},
     // 1.3 + 1.424 + 1.532 = 4.256 -> 4; 40 x 0.244 = 9.76 -> 10; 48.54 -> 49; 7 -> 7; 7 -> 7; 3.96 -> 4; 1.5
     // -> 2
     {{824, "204"},
      {825, "198"},
      {826, "402"},
      {828, "4"},
      {829, "10"},
      {830, "49"},
      {831, "7"},
      {832, "7"},
      {833, "4"},
      {834, "2"},
      {835, "83"},
      {836, "485"},
      {624, "485"}}},
};

class Form4136 : public test::IndividualReturnTest {};

// Slots 824 and 825 keep their cents (0.25 x 198 = 49.5), while the rows 827 to 834 are rounded
// before they are added. In the full case 826 is 204 + 198 = 402, 835 is 4 + 10 + 49 + 7 + 7 + 4 +
// 2 = 83, and 836 and 624 are both 485.
TEST_F(Form4136, EachLineIsItsQuantityTimesItsRateRoundedByRow) {
  for (const FuelCase& c : kFuelCases) {
    Fresh();
    for (const auto& [field, text] : c.quantities) SetC(field, text);
    ICOMP33::ComputeForm4136(M());
    for (const auto& [slot, amount] : c.expected) {
      EXPECT_EQ(A(slot), Amount(amount))
          << c.what << ": slot " << slot << " expected " << amount << ", got" << rt::Str(A(slot));
    }
  }
}

TEST_F(Form4136, BlankQuantitiesClearEverySlotOfTheForm) {
  // The marks reach past both ends of the form, so the run shows that it clears 824 to 836 and
  // leaves the neighbours 823 and 837 alone.
  for (int slot = 820; slot <= 840; ++slot) A(slot) = Amount("7");
  A(624) = Amount("7");
  ICOMP33::ComputeForm4136(M());
  for (int slot = 824; slot <= 836; ++slot) EXPECT_EQ(A(slot), Amount("0")) << "slot " << slot;
  EXPECT_EQ(A(624), Amount("0"));
  EXPECT_EQ(A(823), Amount("7")) << "not a slot of the form";
  EXPECT_EQ(A(837), Amount("7")) << "not a slot of the form";
}

}  // namespace
}  // namespace taxsuite
