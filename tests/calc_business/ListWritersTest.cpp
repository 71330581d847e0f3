#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BusinessReturn.h"
#include "DepreciationList.h"
#include "StageReturn.h"
#include "TestSupport.h"
#include "calc_business/CALCLIST.h"
#include "calc_business/CCOMP06.h"
#include "calc_business/LOADLIST.h"
#include "calc_business/NCOMP08.h"
#include "calc_business/PCOMP04.h"
#include "calc_business/PCOMP05.h"
#include "calc_business/POPINP1.h"
#include "runtime/Keyboard.h"
#include "shared/EntryFields.h"

namespace taxsuite {
namespace {

namespace fs = std::filesystem;
using rt::Currency;
using rt::ToCurrency;

std::string Field(const std::string& s, std::size_t width) {
  return (s + std::string(width, ' ')).substr(0, width);
}

// One 150-byte list record, built by hand as the writers lay it out.
struct Item {
  std::string next, previous;
  int list;
  std::string description, amount, second;
};

std::string Bytes(const Item& i) {
  std::string r = Field(i.next, 10) + Field(i.previous, 10) + std::string(1, static_cast<char>(i.list)) +
                  Field(i.description, 30) + Field(i.amount, 10) + Field(i.second, 10);
  return r + std::string(150 - r.size(), ' ');
}

// The index lines of lists 1 to 150 when every list but the ones given is empty.
std::string Index(const std::vector<std::pair<int, std::string>>& lines) {
  std::string text;
  for (int list = 1; list <= 150; ++list) {
    std::string line = " 0,  0,  0";
    for (const auto& [n, l] : lines) {
      if (n == list) line = l;
    }
    text += line + "\r\n";
  }
  return text;
}

class ListWriters : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    m = test::NewBusinessReturn();
    m->rt.Files().UseSettings(rt::Settings{});
    m->cb.ReturnBaseName = "SAMPLE";
    m->cb.BoxAttr = 0x4F;
    // Rows 10 and 12 to 14 hold a box's four lines.
    m->rt.Keyboard().AddWaitListener([this] {
      rt::Screen& s = m->rt.Screen();
      boxes.push_back({s.RowText(10), s.RowText(12), s.RowText(13), s.RowText(14)});
    });
  }
  // Keys that end the boxes: without them a box is an error.
  void Keys(const std::string& script) {
    m->rt.Keyboard().SetSource(rt::ScriptedKeys::Parse(m->rt.Screen(), script, "test keys"));
  }
  void WriteList(const std::vector<Item>& items) {
    std::string bytes;
    for (const Item& i : items) bytes += Bytes(i);
    test::WriteFile("SAMPLE.OVF", bytes);
  }
  std::string Record(int n) {
    return test::ReadFile("SAMPLE.OVF").substr(static_cast<std::size_t>(n - 1) * 150, 150);
  }
  std::size_t RecordCount() { return fs::file_size("SAMPLE.OVF") / 150; }
  void Post(int16_t list, const std::string& description, double amount, int16_t removeZero = -1) {
    LOADLIST::PostListEntry(*m, list, description, ToCurrency(amount), removeZero);
  }
  const ListHeadEntry& Head(int list) { return m->cb.ListHeadTable(list); }
  // Line n of the index on disk.
  std::string IndexLine(int n) {
    std::string text = test::ReadFile("SAMPLE.LST");
    std::size_t pos = 0;
    for (int i = 1; i < n; ++i) pos = text.find("\r\n", pos) + 2;
    return text.substr(pos, text.find("\r\n", pos) - pos);
  }

  std::unique_ptr<Machine> m;
  std::vector<std::vector<std::string>> boxes;  // the box lines at each key wait
};

TEST_F(ListWriters, FirstPostingOfAnEmptyListAppendsAndRewritesTheIndex) {
  Post(4, "Meals & entertainment", 150);
  ASSERT_EQ(RecordCount(), 1u);
  EXPECT_EQ(Record(1), Bytes({"0", "0", 4, "Meals & entertainment", "150", ""}));
  EXPECT_EQ(Head(4).FirstRecord(), 1);
  EXPECT_EQ(Head(4).FirstTotal(), Currency::FromInt(150));
  EXPECT_EQ(test::ReadFile("SAMPLE.LST"), Index({{4, " 1,  150,  0"}}));

  // The next empty list takes the record after the file's end: 150 / 150 + 1.
  Post(7, "State taxes", -42.5);
  ASSERT_EQ(RecordCount(), 2u);
  EXPECT_EQ(Record(2), Bytes({"0", "0", 7, "State taxes", "-42.5", ""}));
  EXPECT_EQ(test::ReadFile("SAMPLE.LST"), Index({{4, " 1,  150,  0"}, {7, " 2, -42.5,  0"}}));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ListWriters, ReplacesTheEntryOfTheDescriptionInAnyCase) {
  WriteList({{"2", "0", 4, "Meals", "150", ""}, {"0", "1", 4, "Travel", "60", "7"}});
  test::WriteFile("SAMPLE.LST", Index({{4, " 1,  210,  0"}}));
  // ListHeadTable is not loaded: the first posting loads it.
  Post(4, "MEALS", 200);
  EXPECT_EQ(Record(1), Bytes({"2", "0", 4, "Meals", "200", ""}));
  EXPECT_EQ(Head(4).FirstTotal(), Currency::FromInt(260));
  EXPECT_EQ(IndexLine(4), " 1,  260,  0") << "a new total rewrites the index";

  Post(4, "travel", 75.5);
  EXPECT_EQ(Record(2), Bytes({"0", "1", 4, "Travel", "75.5", "7"}));
  EXPECT_EQ(IndexLine(4), " 1,  275.5,  0");
  ASSERT_EQ(RecordCount(), 2u);

  // The stored description loses its trailing blanks, the argument keeps them: no match, a new entry.
  Post(4, "Travel ", 5);
  ASSERT_EQ(RecordCount(), 3u);
  EXPECT_EQ(Record(2), Bytes({"3", "1", 4, "Travel", "75.5", "7"}));
  EXPECT_EQ(Record(3), Bytes({"0", "2", 4, "Travel", "5", ""}));
  EXPECT_EQ(IndexLine(4), " 1,  280.5,  0");

  // A description longer than the field finds the entry it made.
  const std::string longer = "Depreciation not claimed elsewhere on the return";
  Post(4, longer, 10);
  Post(4, longer, 12);
  ASSERT_EQ(RecordCount(), 4u);
  EXPECT_EQ(Record(4), Bytes({"0", "3", 4, longer, "12", ""}));
}

TEST_F(ListWriters, ZeroRemovesAndARemovedEntryIsReused) {
  WriteList({{"2", "0", 4, "Meals", "150", ""},
             {"3", "1", 4, "Travel", "60", "9"},
             {"0", "2", 4, "Gifts", "25", ""}});
  test::WriteFile("SAMPLE.LST", Index({{4, " 1,  235,  0"}}));
  Post(4, "travel", 0);
  EXPECT_EQ(Record(2), Bytes({"3", "1", 4, "", "", "9"}));
  EXPECT_EQ(IndexLine(4), " 1,  175,  0");

  // Nothing to remove: no record written, the total unchanged, the index not rewritten.
  const std::string before = test::ReadFile("SAMPLE.OVF");
  fs::remove("SAMPLE.LST");
  Post(4, "Nothing", 0);
  EXPECT_EQ(test::ReadFile("SAMPLE.OVF"), before);
  EXPECT_EQ(Head(4).FirstTotal(), Currency::FromInt(175));
  EXPECT_FALSE(fs::exists("SAMPLE.LST"));

  // A new description takes the removed entry's place, its links kept.
  Post(4, "Postage", 12);
  ASSERT_EQ(RecordCount(), 3u);
  EXPECT_EQ(Record(2), Bytes({"3", "1", 4, "Postage", "12", "9"}));
  EXPECT_EQ(IndexLine(4), " 1,  187,  0");

  // Without removeZero a zero is stored.
  Post(4, "Gifts", 0, 0);
  EXPECT_EQ(Record(3), Bytes({"0", "2", 4, "Gifts", "0", ""}));
  int16_t count = 0;
  Currency total;
  CALCLIST::TotalListEntries(*m, 4, 1, count, total);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(total, Currency::FromInt(162));
}

TEST_F(ListWriters, AHoleAheadOfTheEntryIsNotTakenForIt) {
  WriteList({{"2", "0", 4, "", "", ""}, {"0", "1", 4, "Meals", "150", ""}});
  test::WriteFile("SAMPLE.LST", Index({{4, " 1,  150,  0"}}));
  Post(4, "Meals", 175);
  EXPECT_EQ(Record(1), Bytes({"2", "0", 4, "", "", ""}));
  EXPECT_EQ(Record(2), Bytes({"0", "1", 4, "Meals", "175", ""}));
  EXPECT_EQ(Head(4).FirstTotal(), Currency::FromInt(175));  // not 150 + 175 counted twice
}

TEST_F(ListWriters, AppendsAtTheFileLengthOver150PlusOne) {
  // Other lists' records stand after the tail of list 4; an end-of-file byte at the end is no record.
  WriteList(
      {{"0", "0", 4, "Meals", "150", ""}, {"3", "0", 7, "Taxes", "10", ""}, {"0", "2", 7, "Fees", "5", ""}});
  test::WriteFile("SAMPLE.OVF", test::ReadFile("SAMPLE.OVF") + "\x1A");
  test::WriteFile("SAMPLE.LST", Index({{4, " 1,  150,  0"}, {7, " 2,  15,  0"}}));
  Post(4, "Travel", 60);
  ASSERT_EQ(RecordCount(), 4u);
  EXPECT_EQ(Record(1), Bytes({"4", "0", 4, "Meals", "150", ""}));
  EXPECT_EQ(Record(4), Bytes({"0", "1", 4, "Travel", "60", ""}));
  EXPECT_EQ(Record(2), Bytes({"3", "0", 7, "Taxes", "10", ""}));
  EXPECT_EQ(IndexLine(4), " 1,  210,  0");
  EXPECT_EQ(IndexLine(7), " 2,  15,  0");
}

TEST_F(ListWriters, ADamagedChainGetsTheBoxAndNoNewLink) {
  WriteList({{"9", "0", 4, "Meals", "150", ""}});
  test::WriteFile("SAMPLE.LST", Index({{4, " 1,  150,  0"}}));
  // One box from the search, one from the total.
  Keys(
      "when \"Invalid record numbers for list  4\" Enter\nwhen \"Invalid record numbers for list  4\" "
      "Enter\n");
  const std::string before = test::ReadFile("SAMPLE.OVF");
  Post(4, "Travel", 5);
  EXPECT_EQ(test::ReadFile("SAMPLE.OVF"), before);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_NE(boxes[0][0].find("List Reference Error"), std::string::npos) << boxes[0][0];

  // The entry itself is still found before the bad link.
  Keys("when \"Invalid record numbers for list  4\" Enter\n");
  Post(4, "Meals", 175);
  EXPECT_EQ(Record(1), Bytes({"9", "0", 4, "Meals", "175", ""}));
  EXPECT_EQ(IndexLine(4), " 1,  175,  0");
}

TEST_F(ListWriters, ListsOutside1To60AreIgnored) {
  Post(0, "Meals", 150);
  Post(61, "Meals", 150);
  EXPECT_FALSE(fs::exists("SAMPLE.OVF"));
  EXPECT_FALSE(fs::exists("SAMPLE.LST"));
}

TEST_F(ListWriters, TotalsCountFilledEntriesAndAddEveryAmount) {
  WriteList({{"2", "0", 5, "Meals", "150", "10"},
             {"3", "1", 5, "", "30", "2"},  // not counted, yet added
             {"4", "2", 5, "Travel", "", "5"},
             {"0", "3", 5, "Gifts", "-12.5", ""}});
  test::WriteFile("SAMPLE.LST", Index({{5, " 1,  0,  0"}}));
  struct Case {
    int16_t column;
    int16_t count;
    double total;
  };
  const Case kCases[] = {{1, 2, 167.5}, {2, 2, 17}, {3, 2, 17}};
  for (const Case& c : kCases) {
    int16_t count = -1;
    Currency total = Currency::FromInt(99);
    CALCLIST::TotalListEntries(*m, 5, c.column, count, total);
    EXPECT_EQ(count, c.count) << "column " << c.column;
    EXPECT_EQ(total, ToCurrency(c.total)) << "column " << c.column;
  }
  EXPECT_EQ(CALCLIST::ListTotal(*m, 5), ToCurrency(167.5));
  EXPECT_EQ(CALCLIST::ListTotal(*m, 6), Currency());
  EXPECT_EQ(m->rt.Files().FreeFile(), 1);
}

TEST_F(ListWriters, TheIndexWriterBoxesAListBeyondTheFile) {
  WriteList({{"0", "0", 2, "Meals", "150", ""}, {"0", "0", 3, "Taxes", "10", ""}});
  m->cb.ListHeadTable.Dim(0, 150);
  ListHeadEntry& two = m->cb.ListHeadTable(2);
  two.SetFirstRecord(2);
  two.SetFirstTotal(ToCurrency(-42.5));
  two.SetSecondTotal(Currency::FromInt(3));
  m->cb.ListHeadTable(3).SetFirstRecord(5);
  m->cb.ListHeadTable(3).SetFirstTotal(Currency::FromInt(7));
  Keys("when \"List entry number  3\" Enter\n");
  POPINP1::WriteListDirectory(*m);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0][0].find("INVALID RECORD NUMBER"), std::string::npos) << boxes[0][0];
  EXPECT_NE(boxes[0][1].find("Unable to write to file"), std::string::npos) << boxes[0][1];
  EXPECT_NE(boxes[0][3].find("Press any key to continue"), std::string::npos) << boxes[0][3];
  EXPECT_EQ(test::ReadFile("SAMPLE.LST"), Index({{2, " 2, -42.5,  3"}, {3, " , , "}}));
  EXPECT_EQ(m->rt.Files().FreeFile(), 1);
}

// The routines that post an entry of their own, each with its list, its source and its line.
struct DerivedCase {
  const char* type;
  void (*run)(Machine&);
  int16_t list;
  const char* description;
  char kind;  // 'S' a slot, 'D' a field, 'L' the preference of the depreciation list
  int source;
  const char* value;
  const char* line;  // the line's field with the list's total: 100 and the posted amount
  int lineField, flagField;
};
const DerivedCase kDerivedCases[] = {
    // Half of 1,001 rounded half up.
    {"P", PCOMP04::ComputePage1Form1065, 4, "Meals & entertainment expenses", 'D', 46, "1001", "601", 22, 10},
    {"C", CCOMP06::ComputePage1Form1120, 2, "State income taxes", 'D', 15, "750", "850", 14, 8},
    {"C", CCOMP06::ComputePage1Form1120, 3, "Meals & entertainment expenses", 'D', 25, "1001", "601", 26, 9},
    {"N", NCOMP08::ComputeForm990T, 28, "State Taxes", 'D', 703, "320", "420", 702, 120},
    {"P", PCOMP05::ComputeScheduleK1065, 9, "Form 4684, Ln 38a and b or 39", 'S', 212, "500", "600", 42, 30},
    {"P", PCOMP05::ComputeScheduleK1065, 12, "Form 4684, Line 32", 'S', 198, "-700", "800", 47, 33},
    {"P", PCOMP05::ComputeScheduleK1065, 16, "Form 5884 Jobs Credit", 'S', 285, "1500", "1600", 59, 37},
    {"P", PCOMP05::ComputeScheduleK1065, 16, "Form 6765 Research Credit", 'S', 335, "2200", "2300", 59, 37},
    {"P", PCOMP05::ComputeScheduleK1065, 16, "Form 6765 Orphan Drug Credit", 'D', 314, "250", "350", 59, 37},
    {"P", PCOMP05::ComputeScheduleK1065, 17, "AMT Depreciation Preference", 'L', 184, "800", "900", 68, 39},
    {"P", PCOMP05::ComputeScheduleK1065, 17, "AMT Adj. for Installment Sales", 'S', 392, "300", "400", 68,
     39},
};

// Every entry the page and schedule routines post, beside an entry the preparer typed into the same list:
// posted, taken out when its source becomes 0, left out on the run after, and posted again into its old
// place.
class DerivedEntries : public test::StageReturnTest {
 protected:
  int16_t Entries(int16_t list) {
    int16_t count = 0;
    Currency total;
    CALCLIST::TotalListEntries(M(), list, 1, count, total);
    return count;
  }
  // The case's source set to a value ("" or "0" for none).
  void Source(const DerivedCase& c, const std::string& value) {
    if (c.kind == 'S') A(c.source) = AmountOf(value);
    if (c.kind == 'D') SetD(c.source, value);
    if (c.kind == 'L') test::WriteDepreciationList(M(), 186, {{{c.source, value}}});
  }
  static std::string None(const DerivedCase& c) { return c.kind == 'D' ? "" : "0"; }
};

TEST_F(DerivedEntries, EachThroughARunAZeroAndARerun) {
  for (const DerivedCase& c : kDerivedCases) {
    const std::string what =
        std::string(c.type) + " list " + std::to_string(c.list) + " \"" + c.description + "\"";
    SCOPED_TRACE(what);
    Fresh();
    std::filesystem::remove("TEST.OVF");
    M().cb.ReturnTypeLetter = c.type;
    Load("item " + std::to_string(c.list) + ": \"Preparer's entry\" 100\n");
    Source(c, c.value);
    c.run(M());
    EXPECT_EQ(Entries(c.list), 2);
    EXPECT_EQ(D(c.lineField), c.line);
    EXPECT_EQ(FlagA(c.flagField), 'Y');
    const std::size_t records = test::ReadFile("TEST.OVF").size();

    Source(c, None(c));
    c.run(M());
    EXPECT_EQ(Entries(c.list), 1);
    EXPECT_EQ(D(c.lineField), "100");
    EXPECT_EQ(FlagA(c.flagField), 'Y');
    const std::string list = test::ReadFile("TEST.OVF");
    c.run(M());
    EXPECT_EQ(test::ReadFile("TEST.OVF"), list);
    EXPECT_EQ(D(c.lineField), "100");

    Source(c, c.value);
    c.run(M());
    EXPECT_EQ(D(c.lineField), c.line);
    EXPECT_EQ(test::ReadFile("TEST.OVF").size(), records) << "the removed entry is used again";
  }
}

// An entry alone in its list: taken out by a source of 0, the line says 0 and not the earlier run's amount. A
// list that never had a record is left alone with its line, and no list file is made for it.
TEST_F(DerivedEntries, AloneInItsListAndNeverPosted) {
  for (const DerivedCase& c : kDerivedCases) {
    SCOPED_TRACE(std::string(c.type) + " list " + std::to_string(c.list) + " \"" + c.description + "\"");
    const std::string posted = std::to_string(std::stoi(c.line) - 100);
    Fresh();
    std::filesystem::remove("TEST.OVF");
    M().cb.ReturnTypeLetter = c.type;
    Source(c, c.value);
    c.run(M());
    EXPECT_EQ(Entries(c.list), 1);
    EXPECT_EQ(D(c.lineField), posted);
    Source(c, None(c));
    c.run(M());
    EXPECT_EQ(Entries(c.list), 0);
    EXPECT_EQ(D(c.lineField), "0");
    EXPECT_EQ(FlagA(c.flagField), 'Y');

    Fresh();
    std::filesystem::remove("TEST.OVF");
    M().cb.ReturnTypeLetter = c.type;
    SetD(c.lineField, "77");
    Source(c, None(c));
    c.run(M());
    EXPECT_EQ(D(c.lineField), "77");
    EXPECT_NE(FlagA(c.flagField), 'Y');
    EXPECT_FALSE(std::filesystem::exists("TEST.OVF"));
  }
}

}  // namespace
}  // namespace taxsuite
