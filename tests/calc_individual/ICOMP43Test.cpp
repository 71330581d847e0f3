/*
 * Runs ICOMP43::ComputeDependentCareBenefits over a table of returns and compares the ten form
 * lines in slots 665 to 674. It also checks P13 and P12, because the run reads them as the earned
 * income limits and then adds the taxable benefits to one of them.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "IndividualReturn.h"
#include "calc_individual/ICOMP43.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using test::Dollars;

struct Field {
  int number;
  const char* text;
};

struct Case {
  const char* what;
  int16_t filingStatus;
  // The same number means different fields in class A and class C, so the list an entry stands in
  // decides which one is set.
  std::vector<Field> flags;   // class A
  std::vector<Field> fields;  // class C
  std::array<int, 10> lines;  // expected slots 665 to 674 (lines 12 to 21), in dollars
  int taxpayerEarned;         // P13 after, from 40,000
  int spouseEarned;           // P12 after, from 3,000
};

// Form 2441 Part III. P13 starts at 40,000 and P12 at 3,000.
const Case kCases[] = {
    {"benefits entered directly: only line 21, earned income unchanged",
     1,
     {{244, "Y"}, {246, "Y"}},
     {{440, "1200"}, {445, "6000"}},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 1200},
     40000,
     3000},
    {"no Part III", 1, {}, {{445, "6000"}, {432, "7000"}}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 40000, 3000},
    {"single: 5,000 excluded, line 18 is line 17",
     1,
     {{246, "Y"}},
     {{445, "6000"}, {432, "7000"}},
     {6000, 0, 6000, 7000, 6000, 40000, 40000, 6000, 5000, 1000},
     41000,
     3000},
    {"married filing separately: 2,500 excluded",
     3,
     {{246, "Y"}},
     {{445, "6000"}, {432, "7000"}},
     {6000, 0, 6000, 7000, 6000, 40000, 40000, 6000, 2500, 3500},
     43500,
     3000},
    {"head of household: 5,000",
     4,
     {{246, "Y"}},
     {{445, "6000"}, {432, "7000"}},
     {6000, 0, 6000, 7000, 6000, 40000, 40000, 6000, 5000, 1000},
     41000,
     3000},
    {"joint: the spouse's earned income limits, taxable to the spouse",
     2,
     {{246, "Y"}, {248, "S"}},
     {{445, "6000"}, {432, "7000"}},
     {6000, 0, 6000, 7000, 6000, 40000, 3000, 3000, 3000, 3000},
     40000,
     6000},
    {"joint with both earned incomes above the benefits: 5,000",
     2,
     {{246, "Y"}},
     {{445, "6000"}, {432, "7000"}, {436, "5000"}},
     {6000, 0, 6000, 7000, 6000, 40000, 8000, 6000, 5000, 1000},
     41000,
     3000},
    {"forfeited above received: nothing taxable",
     1,
     {{246, "Y"}},
     {{445, "1000"}, {446, "1500"}, {432, "7000"}},
     {1000, 1500, 0, 5500, 0, 40000, 40000, 0, 0, 0},
     40000,
     3000},
    // 1,000 + 500 + 250 + 100 + 50 + 25 = 1,925; 300 + 1,925 + (200 - 100) = 2,325; less 400 = 1,925.
    {"every expense field and the earned income added on line 17",
     1,
     {{246, "Y"}, {245, "Y"}},
     {{445, "5000"},
      {446, "100"},
      {432, "1000"},
      {433, "500"},
      {434, "250"},
      {441, "100"},
      {442, "50"},
      {443, "25"},
      {2432, "300"},
      {2362, "200"},
      {437, "400"},
      {435, "10"}},
     {5000, 100, 4900, 1925, 1925, 40010, 40010, 1925, 1925, 2975},
     42975,
     3000},
    {"further expenses only with their flag",
     1,
     {{246, "Y"}},
     {{445, "5000"}, {432, "1000"}, {441, "100"}},
     {5000, 0, 5000, 1000, 1000, 40000, 40000, 1000, 1000, 4000},
     44000,
     3000},
};

TEST(ICOMP43, DependentCareBenefitsExclusion) {
  for (const Case& c : kCases) {
    test::IndividualReturn r;
    r.M().cb.FilingStatus = c.filingStatus;
    r.P(13) = Dollars(40000);
    r.P(12) = Dollars(3000);
    // The cases without Part III expect zeros, so a run that returned early without clearing the
    // lines would fail on these.
    for (int slot = 665; slot <= 674; ++slot) r.A(slot) = Dollars(99);  // left from an earlier run
    for (const Field& f : c.flags) r.SetA(f.number, f.text);
    for (const Field& f : c.fields) r.SetC(f.number, f.text);
    ICOMP43::ComputeDependentCareBenefits(r.M());
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(r.A(665 + i), Dollars(c.lines[i]))
          << c.what << ": line " << 12 + i << " (slot " << 665 + i << ") expected " << c.lines[i] << ", got "
          << rt::Str(r.A(665 + i));
    }
    EXPECT_EQ(r.P(13), Dollars(c.taxpayerEarned)) << c.what << ": got " << rt::Str(r.P(13));
    EXPECT_EQ(r.P(12), Dollars(c.spouseEarned)) << c.what << ": got " << rt::Str(r.P(12));
  }
}

}  // namespace
}  // namespace taxsuite
