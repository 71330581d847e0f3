#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "K1Return.h"
#include "prep_k1/OwnerAllocation.h"

namespace taxsuite {
namespace {

namespace fs = std::filesystem;
using rt::Currency;

Currency C(int64_t whole) {
  return Currency::FromInt(whole);
}

// The scratch file's records as bytes: 32 little-endian 8-byte currency images each.
std::vector<std::array<Currency, 32>> ScratchRecords(const fs::path& file) {
  const std::string bytes = test::ReadFile(file);
  EXPECT_EQ(bytes.size() % 256, 0u) << file;
  std::vector<std::array<Currency, 32>> records;
  for (std::size_t r = 0; r + 256 <= bytes.size(); r += 256) {
    std::array<Currency, 32> values{};
    for (std::size_t k = 0; k < 32; ++k) {
      uint64_t v = 0;
      for (int i = 7; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(bytes[r + 8 * k + static_cast<std::size_t>(i)]);
      values[k] = Currency::FromRaw(static_cast<int64_t>(v));
    }
    records.push_back(values);
  }
  return records;
}

struct Expected {
  int64_t figure1, figure2, figure13, figure15;  // rents, advertising, depreciation, total expenses
  int64_t sum1, sum2, sum13, sum15;              // running sums of the same
};

void ExpectRecord(const std::array<Currency, 32>& got, const Expected& e, const std::string& label) {
  const std::array<std::pair<int, int64_t>, 8> checks = {{{1, e.figure1},
                                                          {2, e.figure2},
                                                          {13, e.figure13},
                                                          {15, e.figure15},
                                                          {17, e.sum1},
                                                          {18, e.sum2},
                                                          {29, e.sum13},
                                                          {31, e.sum15}}};
  for (int k = 0; k < 32; ++k) {
    int64_t want = 0;
    for (const auto& [value, amount] : checks) {
      if (value == k) want = amount;
    }
    EXPECT_EQ(got[static_cast<std::size_t>(k)], C(want)) << label << " value " << k;
  }
}

class OwnerAllocationTest : public test::K1ReturnTest {
 protected:
  void StartWithProperties(const std::string& lines = "") {
    test::WriteFile("PPROP.LAY", test::kPropertyLayout);
    Start(std::string(test::kProperties) + lines);
  }
};

// Partner 1 of 3 (50 %): no pass; each figure is the rounded share, the running sums stay 0.
TEST_F(OwnerAllocationTest, PartnerOtherThanTheLastTakesItsRoundedFigures) {
  StartWithProperties();
  // A file left by an earlier run, open to all, goes first: the new one holds the two properties alone and
  // only its owner may read it.
  test::WriteFile("K18825.$$$", std::string(3 * 256, '\x7f'));
  fs::permissions("K18825.$$$", fs::perms::all);
  Page(1, 1);

  const auto records = ScratchRecords("K18825.$$$");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(fs::status("K18825.$$$").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // 1,001 x .5 = 500.5 -> 501; 333 x .5 = 166.5 -> 167; 101 x .5 = 50.5 -> 51; expenses 167 + 51.
  ExpectRecord(records[0], {501, 167, 51, 218, 0, 0, 0, 0}, "property 1");
  // The loss property uses the loss share: 100 x .5 = 50; 301 x .5 = 150.5 -> 151.
  ExpectRecord(records[1], {50, 151, 0, 151, 0, 0, 0, 0}, "property 2");

  EXPECT_EQ(A(398), C(567));   // 1,001 - (333 + 101)
  EXPECT_EQ(A(399), C(-201));  // 100 - 301
  EXPECT_EQ(A(541), C(551));
  EXPECT_EQ(A(542), C(369));
  EXPECT_EQ(A(543), C(500));   // D440 1,000 x .5
  EXPECT_EQ(A(544), C(-350));  // D441 -700 x .5, the profit share whatever the sign
  EXPECT_EQ(A(545), C(332));   // 551 - 369 + 500 - 350
  // Line 2: 500 - 350 + 567 x .5 rounded (284) + the whole part of -201 x .5 (-101, not rounded to -100).
  EXPECT_EQ(A(546), C(333));
  EXPECT_EQ(Line(38), "333");
}

// The last partner's page 1 runs the pass: every partner in order, the last taking the totals less the
// others' figures, so the three partners' figures add up to each property's.
TEST_F(OwnerAllocationTest, LastPartnerTakesTheTotalsLessTheOthers) {
  fs::create_directory("SCR");
  StartWithProperties("ScratchDirectory = \"SCR\"\n");
  test::WriteFile("SCR/K18825.$$$", std::string(5 * 256, '\x7f'));  // deleted by the pass
  Page(1, 3);

  const auto records = ScratchRecords("SCR/K18825.$$$");
  ASSERT_EQ(records.size(), 2u);
  // Partners 1 and 2 (30 %: 300.3 -> 300, 99.9 -> 100, 30.3 -> 30) ran before: sums 801, 267, 81, 348.
  ExpectRecord(records[0], {200, 66, 20, 86, 801, 267, 81, 348}, "property 1");
  ExpectRecord(records[1], {20, 60, 0, 60, 80, 241, 0, 241}, "property 2");
  // The partners' figures add up to the property's fields.
  EXPECT_EQ(records[0][1] + records[0][17], C(1001));
  EXPECT_EQ(records[0][2] + records[0][18], C(333));
  EXPECT_EQ(records[1][2] + records[1][18], C(301));

  EXPECT_EQ(A(541), C(220));
  EXPECT_EQ(A(542), C(146));
  EXPECT_EQ(A(543), C(200));   // slot 539: 1,000 - 500 - 300
  EXPECT_EQ(A(544), C(-140));  // slot 540: -700 + 350 + 210
  EXPECT_EQ(A(545), C(134));
  // 567 - 201 + 200 - 140 less the others' profit parts (284 + 170) and loss parts (-101 - 61).
  EXPECT_EQ(A(546), C(134));
  EXPECT_EQ(Line(38), "134");
  // The pass leaves the last partner loaded: the rest of the page is partner 3's.
  EXPECT_EQ(Text::RTrim(m->cb.EntryText73(32).View()), "Gamma Green");
  EXPECT_EQ(Line(64), "Partner #3");
}

TEST_F(OwnerAllocationTest, WithoutAPropertyFileNothingIsAllocated) {
  Start();
  A(546) = C(77);
  A(541) = C(5);
  test::WriteFile("K18825.$$$", std::string(256, '\x7f'));  // another return's, deleted all the same
  Page(1, 1);
  EXPECT_FALSE(fs::exists("K18825.$$$"));
  EXPECT_EQ(A(541), C(5));
  EXPECT_EQ(Line(38), "77");  // slot 546 as the common block held it
}

TEST_F(OwnerAllocationTest, ScratchRecordBeyondTheFileNamesFileAndRecord) {
  StartWithProperties();
  Page(1, 1);
  const auto e = test::ErrorOf([&] { OwnerAllocation::ReadScratchRecord(*m, 3); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Number(), 62);
  EXPECT_NE(std::string(e->what()).find("K18825.$$$"), std::string::npos) << e->what();
}

}  // namespace
}  // namespace taxsuite
