#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "StatementFixture.h"
#include "shared/POPINP3.h"
#include "shared/SUPPLIST.h"

namespace taxsuite {
namespace {

using test::Blanks;
using test::Padded;
using test::PrintedLines;
using test::SameLines;

class SUPPLISTTest : public test::StatementTest {
 protected:
  void SetUp() override {
    StatementTest::SetUp();
    m.cb.ListKeyTable.Dim(0, 10);
    SetKey(1, "P2", 10, 20);
    SetKey(2, "P3", 21, 30);
    SetKey(3, "PK1", 1, 12);
    items_ = {
        {150, "Rent deposit", "1200", "", "P2", "11", ""},
        {150, "Utilities", "300", "", "P2", "13", ""},
        {150, "Insurance", "450.25", "", "P2", "11", ""},
        {150, "Other key", "99", "", "P3", "11", ""},  // a field number of P2's range under another key
        {150, "Out of range", "5", "", "P2", "25", ""},
        {150, "", "", "", "P2", "11", ""},  // nothing to print
        {148, "Partner one", "100", "", "PK1", "8", "1"},
        {148, "Partner two", "200", "", "PK1", "8", "2"},
        {148, "Partner two again", "50", "", "PK1", "9", "2"},
        {148, "Partner two, line 11", "7", "", "PK1", "11", "2"},
    };
    test::WriteListFiles("SAMPLE.OVF", "SAMPLE.LST", items_);
    m.cb.CurrentChannel = 5;
  }
  void SetKey(int i, const std::string& key, int16_t first, int16_t last) {
    m.cb.ListKeyTable(i).SetKey(key);
    m.cb.ListKeyTable(i).SetFirstField(first);
    m.cb.ListKeyTable(i).SetLastField(last);
  }
  // The subtitles of the blocks printed ("P2 Line 2", ...), in order.
  static std::vector<std::string> Blocks(const std::vector<std::string>& lines) {
    std::vector<std::string> blocks;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      if (lines[i].starts_with("Itemized List"))
        blocks.push_back(lines[i + 1].substr(0, lines[i + 1].find("  ")));
    }
    return blocks;
  }
  std::vector<test::ListItem> items_;
};

TEST_F(SUPPLISTTest, OneBlockPerFieldWithItsEntriesAndTotal) {
  SUPPLIST::SUPPLIST(m, "P2", 0, 0, 0);  // loads ListHeadTable itself
  EXPECT_EQ(m.cb.CurrentChannel, 1);
  EXPECT_EQ(m.cb.PrintChannelTable(1).OpenFlag(), 0) << "closed at the end";
  const std::string heading = "Description" + std::string(63, ' ') + "Amount";
  const std::vector<std::string> want = {
      Padded("Itemized List"),
      Padded("P2 Line 2"),  // field 11, the key's second field
      std::string(80, ' '),
      heading,
      std::string(80, '-'),
      Padded("Rent deposit", 74) + "1,200.",
      Padded("Insurance", 76) + "450.",
      std::string(69, ' ') + std::string(11, '-'),
      Padded("TOTAL", 74) + "1,650.",  // 1200 + 450.25
      std::string(69, ' ') + std::string(11, '='),
      std::string(80, ' '),  // the next block follows on the page after an empty line
      Padded("Itemized List"),
      Padded("P2 Line 4"),
      std::string(80, ' '),
      heading,
      std::string(80, '-'),
      Padded("Utilities", 76) + "300.",
      std::string(69, ' ') + std::string(11, '-'),
      Padded("TOTAL", 76) + "300.",
      std::string(69, ' ') + std::string(11, '='),
  };
  std::vector<std::string> lines = PrintedLines("STMT.PRN");
  ASSERT_EQ(lines.size(), 7u + want.size());
  EXPECT_EQ(lines[0], "\f");
  EXPECT_NE(lines[3].find("Page:  1"), std::string::npos);
  EXPECT_TRUE(SameLines(want, std::vector<std::string>(lines.begin() + 7, lines.end())));
}

TEST_F(SUPPLISTTest, FirstAndLastNarrowTheKeysRange) {
  struct Case {
    std::string key;
    int16_t first, last;
    std::vector<std::string> blocks;
  };
  const Case kCases[] = {
      {"P2", 4, 4, {"P2 Line 4"}},
      {"P2", 2, 3, {"P2 Line 2"}},
      {"P2", 3, 99, {"P2 Line 4"}},  // never beyond the key's last field: field 25 stays out
      {"P2", 0, 2, {"P2 Line 2"}},
      {"P2", 5, 0, {}},
      {"P3", 0, 0, {}},  // P3's entry has a field number outside P3's range
      {"P2      ", 0, 0, {"P2 Line 2", "P2 Line 4"}},
  };
  for (const Case& c : kCases) {
    std::filesystem::remove("STMT.PRN");
    m.cb.ChannelLineCount(1) = 0;
    SUPPLIST::SUPPLIST(m, c.key, c.first, c.last, 0);
    std::vector<std::string> blocks =
        std::filesystem::exists("STMT.PRN") ? Blocks(PrintedLines("STMT.PRN")) : std::vector<std::string>{};
    EXPECT_EQ(blocks, c.blocks) << c.key << " " << c.first << " to " << c.last;
  }
}

TEST_F(SUPPLISTTest, SlotAboveZeroTakesTheOwnersEntriesOfItsList) {
  struct Case {
    int16_t instance, slot;
    std::vector<std::string> blocks;
    std::string firstEntry;
  };
  const Case kCases[] = {
      {2, 2, {"PK1 Line 8", "PK1 Line 9"}, "Partner two"},
      {1, 2, {"PK1 Line 8"}, "Partner one"},
      {3, 2, {}, ""},
      {2, 0, {}, ""},  // slot 0 reads list 150, which holds no PK1 entries
  };
  for (const Case& c : kCases) {
    std::filesystem::remove("STMT.PRN");
    m.cb.ChannelLineCount(1) = 0;
    m.cb.FormInstance = c.instance;
    SUPPLIST::SUPPLIST(m, "PK1", 8, 10, c.slot);
    std::string what = "instance " + std::to_string(c.instance) + " slot " + std::to_string(c.slot);
    if (c.blocks.empty()) {
      EXPECT_FALSE(std::filesystem::exists("STMT.PRN")) << what;
      continue;
    }
    std::vector<std::string> lines = PrintedLines("STMT.PRN");
    EXPECT_EQ(Blocks(lines), c.blocks) << what;
    ASSERT_GT(lines.size(), 12u);
    EXPECT_TRUE(lines[12].starts_with(c.firstEntry + " ")) << what << ": " << lines[12];
    EXPECT_EQ(m.cb.FormInstance, c.instance);
  }
}

TEST_F(SUPPLISTTest, NothingToPrintLeavesTheChannelAlone) {
  struct Case {
    std::string key;
    const char* what;
  };
  const Case kCases[] = {{"P9", "a key not in the table"}, {"", "an empty key"}, {"P3", "no entry in range"}};
  for (const Case& c : kCases) {
    SUPPLIST::SUPPLIST(m, c.key, 0, 0, 0);
    EXPECT_EQ(m.cb.CurrentChannel, 5) << c.what;
    EXPECT_FALSE(std::filesystem::exists("STMT.PRN")) << c.what;
  }
  std::filesystem::remove("SAMPLE.OVF");
  SUPPLIST::SUPPLIST(m, "P2", 0, 0, 0);
  EXPECT_EQ(m.cb.CurrentChannel, 5) << "no list file";
  EXPECT_FALSE(std::filesystem::exists("SAMPLE.OVF")) << "a missing list file is not created";
  EXPECT_FALSE(std::filesystem::exists("STMT.PRN"));
}

TEST_F(SUPPLISTTest, StatementSetPrintsOnChannel8AndAStateFormOn9) {
  test::WriteListFiles("SAMPLE.VNJ", "SAMPLE.LNJ", {{150, "New Jersey entry", "25", "", "P2", "10", ""}});
  m.cb.StatementSet = "NJ";
  SUPPLIST::SUPPLIST(m, "P2", 0, 0, 0);
  EXPECT_EQ(m.cb.CurrentChannel, 8);
  EXPECT_FALSE(std::filesystem::exists("STMT.PRN"));
  std::vector<std::string> lines = PrintedLines("STSET.PRN");
  EXPECT_EQ(Blocks(lines), std::vector<std::string>{"P2 Line 1"});
  ASSERT_GT(lines.size(), 12u);
  EXPECT_EQ(lines[12], Padded("New Jersey entry", 77) + "25.");

  SetStateForm(true);
  SUPPLIST::SUPPLIST(m, "P2", 0, 0, 0);
  EXPECT_EQ(m.cb.CurrentChannel, 9);
  EXPECT_EQ(Blocks(PrintedLines("STATE.PRN")), std::vector<std::string>{"P2 Line 1"});
}

TEST_F(SUPPLISTTest, ARangeAskedForTwicePrintsTwice) {
  POPINP3::POPINP3(m);
  SUPPLIST::SUPPLIST(m, "P2", 4, 4, 0);
  SUPPLIST::SUPPLIST(m, "P2", 4, 4, 0);
  EXPECT_EQ(Blocks(PrintedLines("STMT.PRN")), (std::vector<std::string>{"P2 Line 4", "P2 Line 4"}));
}

}  // namespace
}  // namespace taxsuite
