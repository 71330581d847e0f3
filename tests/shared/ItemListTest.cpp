/*
 * Loads the heads of linked item lists and walks along them. The list file holds 150-byte records
 * joined by next and previous numbers, and an index gives a first record and two totals for each
 * list. POPINP3 and POPST3 bring an index into ListHeadTable, checked against the list file's
 * record count, and Walk follows the next numbers from a head. A bad reference shows a box that
 * waits for a key, so the tests script the keys and keep the screen row seen at each wait.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ReturnFixture.h"
#include "TestSupport.h"
#include "runtime/Keyboard.h"
#include "shared/ItemList.h"
#include "shared/POPINP3.h"
#include "shared/POPST3.h"

namespace taxsuite {
namespace {

namespace fs = std::filesystem;

// A 150-byte list record as the writers leave it, built by hand.
std::string Record(const std::string& next, const std::string& previous, int list, const std::string& text) {
  auto field = [](const std::string& s, std::size_t width) {
    return (s + std::string(width, ' ')).substr(0, width);
  };
  // The list number is stored as one binary byte, not as digits. These fields take 10 + 10 + 1 +
  // 30 = 51 bytes, and the rest, amounts included, is blank.
  std::string r =
      field(next, 10) + field(previous, 10) + std::string(1, static_cast<char>(list)) + field(text, 30);
  return r + std::string(150 - r.size(), ' ');
}

std::string Records(int count) {
  std::string bytes;
  for (int i = 1; i <= count; ++i) bytes += Record("0", "0", 1, "item " + std::to_string(i));
  return bytes;
}

class ItemListTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    test::LoadBlankReturn(*m);
    m->cb.BoxAttr = 0x4F;
    // Runs at each wait for a key, so the size of boxes is also the number of boxes shown.
    m->rt.Keyboard().AddWaitListener([this] { boxes.push_back(m->rt.Screen().RowText(12)); });
  }
  // The keys that end the boxes; each waits until its box shows the list's line.
  void BoxesFor(const std::vector<int>& lists) {
    std::string script;
    for (int list : lists)
      script += "when \"Invalid record numbers for list  " + std::to_string(list) + "\" Enter\n";
    m->rt.Keyboard().SetSource(rt::ScriptedKeys::Parse(m->rt.Screen(), script, "test keys"));
  }
  const ListHeadEntry& Head(int list) { return m->cb.ListHeadTable(list); }
  // The cast relies on the scripted source that BoxesFor sets, so call that first. A result of 0
  // means that the scripted keys were all used.
  std::size_t KeysLeft() { return static_cast<rt::ScriptedKeys&>(m->rt.Keyboard().Source()).Remaining(); }

  std::unique_ptr<Machine> m = std::make_unique<Machine>();
  std::vector<std::string> boxes;  // row 12 of the screen at each key wait: the box's second line
};

TEST_F(ItemListTest, FirstRecordEqualToTheCountIsAcceptedOneMoreGetsTheBox) {
  test::WriteFile("SAMPLE.OVF", Records(3));
  // The list file has 3 records, so list 1 may start at record 3 while list 2 names record 4, one
  // too many.
  test::WriteFile("SAMPLE.LST", " 3,  150.25,  0\r\n 4,  20, -5\r\n 0,  0,  0\r\n");
  BoxesFor({2});
  POPINP3::POPINP3(*m);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Invalid record numbers for list  2"), std::string::npos) << boxes[0];
  EXPECT_TRUE(m->rt.Screen().RowText(10).find("List Reference Error") == std::string::npos) << "box restored";

  EXPECT_EQ(Head(1).FirstRecord(), 3);
  // Raw currency counts ten-thousandths: 150.25 * 10000 = 1502500.
  EXPECT_EQ(Head(1).FirstTotal(), rt::Currency::FromRaw(1502500));
  EXPECT_EQ(Head(2).FirstRecord(), 0);  // treated as empty, its totals kept
  EXPECT_EQ(Head(2).FirstTotal(), rt::Currency::FromInt(20));
  EXPECT_EQ(Head(2).SecondTotal(), rt::Currency::FromInt(-5));
  // A short index leaves the later lists empty.
  for (int list = 3; list <= 150; ++list) {
    EXPECT_EQ(Head(list).FirstRecord(), 0) << "list " << list;
    EXPECT_EQ(Head(list).FirstTotal(), rt::Currency()) << "list " << list;
  }
  EXPECT_EQ(m->cb.ListHeadTable.LBound(), 0);
  EXPECT_EQ(m->cb.ListHeadTable.UBound(), 150);
  EXPECT_EQ(m->rt.Files().FreeFile(), 1) << "both files closed";
}

// In a file without records a first record of 1 is already too high, while 0 stands for an empty
// list and passes. So list 3 alone gets a box, and its total of 7 is kept.
TEST_F(ItemListTest, EmptyListFileBoxesOnlyTheListsThatNameARecord) {
  test::WriteFile("SAMPLE.OVF", "");
  test::WriteFile("SAMPLE.LST", "0,0,0\r\n0,0,0\r\n1,7,0\r\n0,0,0\r\n\r\n");  // a blank line at the end
  BoxesFor({3});
  POPINP3::POPINP3(*m);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Head(3).FirstRecord(), 0);
  EXPECT_EQ(Head(3).FirstTotal(), rt::Currency::FromInt(7));
}

TEST_F(ItemListTest, MissingFilesLeaveEveryListEmptyWithoutABox) {
  m->cb.ListHeadTable.Dim(0, 150);
  // A head left from earlier use, to show that the loader clears the table even when it finds no
  // list file.
  m->cb.ListHeadTable(5).SetFirstRecord(9);
  test::WriteFile("SAMPLE.LST", "1,1,1\r\n");
  POPINP3::POPINP3(*m);  // no list file: no key is scripted, so a box would fail here
  EXPECT_EQ(Head(5).FirstRecord(), 0);
  EXPECT_EQ(Head(1).FirstRecord(), 0);
  EXPECT_FALSE(fs::exists("SAMPLE.OVF")) << "the loader creates no list file";

  fs::remove("SAMPLE.LST");
  test::WriteFile("SAMPLE.OVF", Records(1));
  POPINP3::POPINP3(*m);
  EXPECT_EQ(Head(1).FirstRecord(), 0);
  EXPECT_EQ(boxes.size(), 0u);
}

TEST_F(ItemListTest, IndexIsReadForLists1To150Only) {
  test::WriteFile("SAMPLE.OVF", Records(2));
  std::string index;
  for (int list = 1; list <= 150; ++list) index += list == 150 ? "2,150,0\r\n" : "0,0,0\r\n";
  index += "99,0,0\r\n";  // list 151 would be beyond the file
  test::WriteFile("SAMPLE.LST", index);
  POPINP3::POPINP3(*m);
  EXPECT_EQ(Head(150).FirstRecord(), 2);
  EXPECT_EQ(boxes.size(), 0u);
}

TEST_F(ItemListTest, BadIndexEntryIsAnErrorNamingTheIndexAndList) {
  struct Case {
    std::string index;
    int number;
    std::string detail;
  };
  // The first index stops after two of the three values of list 2. In the second, 1E20 is beyond
  // the currency range, which ends near 9.2E14.
  const Case kCases[] = {
      {"1,5,0\r\n2,5\r\n", rt::kErrInputPastEnd, "SAMPLE.LST: list 2 ends before its second total"},
      {"1,5,0\r\n2,5,1E20\r\n", rt::kErrOverflow, "SAMPLE.LST: list 2 second total: currency from double"},
  };
  test::WriteFile("SAMPLE.OVF", Records(2));
  for (const Case& c : kCases) {
    test::WriteFile("SAMPLE.LST", c.index);
    auto err = test::ErrorOf([&] { POPINP3::POPINP3(*m); });
    ASSERT_TRUE(err) << c.index;
    EXPECT_EQ(err->Number(), c.number) << c.index;
    EXPECT_EQ(err->Detail(), c.detail) << c.index;
    // Number 1 is free again, so the failed load left neither the index nor the list file open.
    EXPECT_EQ(m->rt.Files().FreeFile(), 1) << c.index;
  }
}

TEST_F(ItemListTest, StatementSetLoaderReadsTheSetsFiles) {
  // The set's letters end both extensions: V and "NJ" for the list file, L and "NJ" for the index.
  m->cb.StatementSet = "NJ";
  test::WriteFile("SAMPLE.VNJ", Records(1));
  test::WriteFile("SAMPLE.LNJ", "0,0,0\r\n1,12,3\r\n");
  // The files without the set's letters hold other heads, so the results show which pair was read.
  test::WriteFile("SAMPLE.OVF", Records(3));
  test::WriteFile("SAMPLE.LST", "3,1,1\r\n");
  POPST3::POPST3(*m);
  EXPECT_EQ(Head(1).FirstRecord(), 0);
  EXPECT_EQ(Head(2).FirstRecord(), 1);
  EXPECT_EQ(Head(2).SecondTotal(), rt::Currency::FromInt(3));
  // Loading replaces the whole table: list 2, which the set's index had filled, is empty again.
  POPINP3::POPINP3(*m);
  EXPECT_EQ(Head(1).FirstRecord(), 3);
  EXPECT_EQ(Head(2).FirstRecord(), 0);
}

// The walk along list 1 of a file whose records are given as (next, list) pairs.
class ItemListWalk : public ItemListTest {
 protected:
  std::vector<int32_t> WalkFrom(int32_t first, const std::vector<std::string>& nexts,
                                ItemList::WalkEnd expected) {
    std::string bytes;
    for (std::size_t i = 0; i < nexts.size(); ++i)
      bytes += Record(nexts[i], "", 1, "item " + std::to_string(i + 1));
    test::WriteFile("SAMPLE.OVF", bytes);
    m->cb.ListHeadTable.Dim(0, 150);
    // The head is set directly because the loader would turn a first record beyond the file into
    // 0, and Walk could not be tested with it.
    m->cb.ListHeadTable(1).SetFirstRecord(first);
    std::vector<int32_t> visited;
    ItemList::ListFile file(*m, "SAMPLE.OVF");
    ItemList::WalkEnd end = ItemList::Walk(*m, file, 1, [&](int32_t record, ItemList::ItemRecord& item) {
      // Descriptions come back padded to 30: "item 1" has 6 characters and needs 24 blanks, "item
      // 10" has 7 and needs 23.
      EXPECT_EQ(item.Description(),
                "item " + std::to_string(record) + std::string(record < 10 ? 24 : 23, ' '));
      visited.push_back(record);
      return true;
    });
    EXPECT_EQ(end, expected) << "first " << first;
    return visited;
  }
};

TEST_F(ItemListWalk, FollowsTheChainToItsEnd) {
  using V = std::vector<int32_t>;
  // Record 1 names 3, record 3 names 2 and record 2 names 0, which ends the chain.
  EXPECT_EQ(WalkFrom(1, {"3", "0", "2"}, ItemList::WalkEnd::kEndOfChain), (V{1, 3, 2}));
  EXPECT_EQ(WalkFrom(2, {"9", "", "9"}, ItemList::WalkEnd::kEndOfChain), (V{2}));  // blank ends it
  EXPECT_EQ(WalkFrom(0, {"1"}, ItemList::WalkEnd::kEndOfChain), V{});
  // Leading blanks of a number are skipped, and a negative number ends the chain as 0 does,
  // without a box.
  EXPECT_EQ(WalkFrom(1, {"   2", "-1"}, ItemList::WalkEnd::kEndOfChain), (V{1, 2}));
  EXPECT_EQ(boxes.size(), 0u);
}

// The good records are visited before the box comes, and none of them twice. In the second case 1,
// 2 and 3 are seen, then the way back to 2 ends the walk.
TEST_F(ItemListWalk, CycleOrPointerOutOfRangeEndsWithTheBox) {
  using V = std::vector<int32_t>;
  struct Case {
    int32_t first;
    std::vector<std::string> nexts;
    V visited;
  };
  const Case kCases[] = {
      {1, {"2", "1"}, {1, 2}},          // a cycle back to the start
      {1, {"2", "3", "2"}, {1, 2, 3}},  // a cycle further on
      {2, {"0", "2"}, {2}},             // a record pointing at itself
      {1, {"4", "0", "0"}, {1}},        // beyond the record count
      {4, {"0"}, {}},                   // the first record beyond the file
      {1, {"9999999999"}, {1}},         // beyond any record number
  };
  for (const Case& c : kCases) {
    boxes.clear();
    BoxesFor({1});
    EXPECT_EQ(WalkFrom(c.first, c.nexts, ItemList::WalkEnd::kBadReference), c.visited) << "first " << c.first;
    EXPECT_EQ(boxes.size(), 1u) << "first " << c.first;
    EXPECT_EQ(KeysLeft(), 0u);
  }
}

TEST_F(ItemListWalk, VisitorMayStopRewriteAndAppend) {
  test::WriteFile("SAMPLE.OVF", Record("2", "0", 1, "first") + Record("0", "1", 1, "second"));
  m->cb.ListHeadTable.Dim(0, 150);
  m->cb.ListHeadTable(1).SetFirstRecord(1);
  std::vector<int32_t> visited;
  {
    // The file belongs to this block: its end closes the file, so the bytes can be read back below
    // and the number is free again.
    ItemList::ListFile file(*m, "SAMPLE.OVF");
    auto end = ItemList::Walk(*m, file, 1, [&](int32_t record, ItemList::ItemRecord& item) {
      visited.push_back(record);
      if (record == 2) {  // the end of the chain: append a third record, as a list writer does
        ItemList::ItemRecord added;
        added.SetNext(0);
        added.SetPrevious(2);
        added.SetListNumber(1);
        added.SetDescription("third");
        added.SetFirstAmount("-42.5");
        const int32_t number = file.RecordCount() + 1;
        // The new record is written before record 2 is made to name it, so the chain does not
        // point past the end of the file in between.
        file.Write(number, added);
        // Walk goes on by the number the visitor leaves here and accepts record 3, although the
        // file had two records when the walk began.
        item.SetNext(number);
        file.Write(record, item);
      }
      return true;
    });
    EXPECT_EQ(end, ItemList::WalkEnd::kEndOfChain);
    EXPECT_EQ(visited, (std::vector<int32_t>{1, 2, 3}));
    visited.clear();
    end = ItemList::Walk(*m, file, 1, [&](int32_t record, ItemList::ItemRecord&) {
      visited.push_back(record);
      // Returning false stops the walk after record 2 although record 3 follows, hence kStopped
      // and not kEndOfChain.
      return record != 2;
    });
    EXPECT_EQ(end, ItemList::WalkEnd::kStopped);
    EXPECT_EQ(visited, (std::vector<int32_t>{1, 2}));
  }
  const std::string bytes = test::ReadFile("SAMPLE.OVF");
  ASSERT_EQ(bytes.size(), 450u);
  // Record 2 starts at offset 150: its next number is now 3, and its previous number is still 1.
  EXPECT_EQ(bytes.substr(150, 20), "3         1         ");
  // Record 3 starts at offset 300. After its first 51 bytes come the first amount, 10 wide and set
  // to the left, and 10 blanks.
  EXPECT_EQ(bytes.substr(300, 71),
            Record("0", "2", 1, "third").substr(0, 51) + "-42.5     " + std::string(10, ' '));
  EXPECT_EQ(m->rt.Files().FreeFile(), 1);
}

TEST(ItemListIndex, LineHasTheRunTimesNumberTexts) {
  // A number that is not negative has a blank where the minus sign would be, so 150 follows its
  // comma after two blanks and -42.5 after one. A fraction has no zero before the point.
  EXPECT_EQ(ItemList::IndexLine(3, rt::Currency::FromInt(150), rt::Currency::FromRaw(-425000)),
            " 3,  150, -42.5");
  EXPECT_EQ(ItemList::IndexLine(0, rt::Currency(), rt::Currency::FromRaw(5000)), " 0,  0,  .5");
}

}  // namespace
}  // namespace taxsuite
