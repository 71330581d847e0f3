/*
 * Checks what the record and item lines of a return file leave on disk when the starter runs. The
 * fixture writes a layout and passes a return text to the starter as SAMPLE.RET; the first two
 * tests compare the data, list and index files it produces byte by byte. They then read those
 * files back on the same Machine through INPUT8, POPINP3 and ItemList, which holds writer and
 * readers to one format. The last test feeds in bad lines and expects an error that names file and
 * line, with no data file written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "runtime/Errors.h"
#include "shared/INPUT8.h"
#include "shared/ItemList.h"
#include "shared/POPINP3.h"
#include "standins/ReturnFiles.h"
#include "standins/STARTER.h"

namespace taxsuite {
namespace {

namespace fs = std::filesystem;

// Blanks are added before the cut, so the result has exactly width characters for short, long and
// empty input: Pad("50", 15) is 50 and 13 blanks.
std::string Pad(const std::string& s, std::size_t width) {
  return (s + std::string(width, ' ')).substr(0, width);
}

// A63 (1), A64 (1), a filler of 3, D357 (15), H32 (73): 93 bytes of a 100-byte record.
const char* const kPartnerLayout = "100,5,A,63,A,64,X,3,D,357,H,32\r\n";
const char* const kTable =
    "ReturnBaseName = \"SAMPLE\"\n"
    "DataFileTable(2).Layout = \"PPART.LAY\"\n"
    "DataFileTable(2).Data = \"SAMPLE.P02\"\n";

class ReturnFilesTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    test::WriteFile("PPART.LAY", kPartnerLayout);
  }
  void Start(const std::string& text) {
    test::WriteFile("SAMPLE.RET", text);
    STARTER::Start(*m, "SAMPLE.RET", "SAMPLE.RET");
  }
  std::unique_ptr<Machine> m = std::make_unique<Machine>();
};

// The old 300 bytes must not show through: the text compared below is two records of 100, so
// leftover bytes at the end fail the test as well.
TEST_F(ReturnFilesTest, RecordsArePackedByTheLayoutAndWrittenFresh) {
  test::WriteFile("SAMPLE.P02", std::string(300, 'x'));  // an old file of three records
  // The first record line comes before the table entry it needs.
  Start(
      "ReturnBaseName = \"SAMPLE\"\n"
      "record 2: A63=\"1\" D357=\"50\" H32=\"Alpha Holdings Inc\"\n"
      "DataFileTable(2).Layout = \"PPART.LAY\"\n"
      "DataFileTable(2).Data = \"SAMPLE.P02\"\n"
      "record 2: D357=\"25.5\" A64=\"C\"   # a comment\n");
  // The fields fill 1 + 1 + 3 + 15 + 73 = 93 bytes and the last 7 bring the record to 100. A field
  // its line does not name is blank: A64 here, A63 and H32 in the second record.
  const std::string record1 = "1 " + Pad("", 3) + Pad("50", 15) + Pad("Alpha Holdings Inc", 73) + Pad("", 7);
  const std::string record2 = " C" + Pad("", 3) + Pad("25.5", 15) + Pad("", 73) + Pad("", 7);
  EXPECT_EQ(test::ReadFile("SAMPLE.P02"), record1 + record2);
  EXPECT_FALSE(fs::exists("SAMPLE.OVF")) << "no item lines, no list file";

  // And the data-file layer reads them back into the fields.
  m->cb.CurrentDataFile = 2;
  // CurrentDataFile has to be set by now, since neither of these calls is given a file number.
  INPUT8::ReadLayout(*m);
  INPUT8::OpenDataFile(*m);
  ASSERT_EQ(INPUT8::RecordCount(*m), 2);
  INPUT8::ReadRecord(*m, 1);
  INPUT8::UnpackRecord(*m);
  EXPECT_EQ(m->cb.EntryText73(32), Pad("Alpha Holdings Inc", 73));
  EXPECT_EQ(m->cb.ReturnFlags(63), "1");
  INPUT8::ReadRecord(*m, 2);
  INPUT8::UnpackRecord(*m);
  EXPECT_EQ(m->cb.EntryText15(357), Pad("25.5", 15));
  EXPECT_EQ(m->cb.ReturnFlags(64), "C");
  // The first record's name must be gone: unpacking overwrites a field with blanks instead of
  // keeping what the previous record left there.
  EXPECT_EQ(m->cb.EntryText73(32), Pad("", 73));
  INPUT8::CloseDataFile(*m, 2);
}

TEST_F(ReturnFilesTest, ItemsAreChainedListByListWithTheirIndex) {
  test::WriteFile("SAMPLE.OVF", std::string(1500, 'x'));
  Start(std::string(kTable) +
        "item 4: \"Meals & entertainment\" 1501\n"
        "item 54: \"Equipment\" @34=\"030190\" @40=\"091595\"\n"
        "item 4: \"Travel\" 200.25 -3\n");
  const std::string bytes = test::ReadFile("SAMPLE.OVF");
  ASSERT_EQ(bytes.size(), 450u);
  // The first 21 bytes chain an item: the next and previous record numbers in 10 characters each,
  // 0 at either end, then the list number as one raw byte. Records 1 and 3 point at each other
  // because both belong to list 4, while record 2 between them is alone in list 54.
  auto head = [](const std::string& next, const std::string& previous, int list) {
    return Pad(next, 10) + Pad(previous, 10) + std::string(1, static_cast<char>(list));
  };
  EXPECT_EQ(bytes.substr(0, 150), head("3", "0", 4) + Pad("Meals & entertainment", 30) + Pad("1501", 99));
  // Offsets count from 0 at the start of the record: 21 chain bytes and 13 of description put the
  // first text at byte 34, and its 6 characters end where @40 begins.
  EXPECT_EQ(bytes.substr(150, 150), head("0", "0", 54) + "Equipment    030190091595" + Pad("", 104));
  EXPECT_EQ(bytes.substr(300, 150),
            head("0", "1", 4) + Pad("Travel", 30) + Pad("200.25", 10) + Pad("-3", 89));

  const std::string index = test::ReadFile("SAMPLE.LST");
  std::string expected;
  for (int list = 1; list <= 150; ++list) {
    // An index line holds a list's first record and the totals of its two amounts. List 4 adds
    // 1501 + 200.25 = 1701.25 and takes -3 from its second item alone; a list without items still
    // has its line, so a list's number is its line number.
    expected += list == 4 ? " 1,  1701.25, -3\r\n" : list == 54 ? " 2,  0,  0\r\n" : " 0,  0,  0\r\n";
  }
  EXPECT_EQ(index, expected);

  // The loader and the walk read what the starter wrote.
  POPINP3::POPINP3(*m);
  EXPECT_EQ(m->cb.ListHeadTable(4).FirstRecord(), 1);
  // The raw value counts ten-thousandths: 1701.25 x 10000 = 17012500.
  EXPECT_EQ(m->cb.ListHeadTable(4).FirstTotal(), rt::Currency::FromRaw(17012500));
  std::vector<int32_t> visited;
  ItemList::ListFile file(*m, "SAMPLE.OVF");
  EXPECT_EQ(ItemList::Walk(*m, file, 4,
                           [&](int32_t record, ItemList::ItemRecord&) {
                             visited.push_back(record);
                             return true;
                           }),
            ItemList::WalkEnd::kEndOfChain);
  EXPECT_EQ(visited, (std::vector<int32_t>{1, 3}));
}

TEST_F(ReturnFilesTest, BadRecordAndItemLinesNameTheFileAndLine) {
  test::WriteFile("SAMPLE.P03", "keep");
  struct Case {
    std::string line;  // line 4 of the return file, after the table entries
    int number;
    std::string message;
  };
  // Several cases go just past a limit: list 151 of 150, 31 characters of 30, and three characters
  // at offset 148, which would need 151 bytes.
  const Case kCases[] = {
      {"record 2: D999=\"1\"", 2, "D999 is not a field of the layout PPART.LAY"},
      {"record 2: A63=\"12\"", rt::kErrTypeMismatch, "\"12\" is longer than 1 characters"},
      {"record 3: A63=\"1\"", 2, "DataFileTable(3).Layout is blank: the record needs a layout"},
      {"record 99: A63=\"1\"", rt::kErrSubscriptOutOfRange, "data file 99: DataFileTable holds 0 to 25"},
      {"record 0: A63=\"1\"", rt::kErrOverflow, "data-file number 0 outside 1 to 32767"},
      {"record 2: X5=\"1\"", 2, "\"X5\" is no field A0 to H99999; expected record N: FIELD=\"value\" ..."},
      {"record 2: A63=\"1\" A63=\"2\"", 2, "A63 given twice; expected record N: FIELD=\"value\" ..."},
      {"record 2: A63=\"1", 2, "the text \"1 has no closing quote; expected record N: FIELD=\"value\" ..."},
      {"item 151: \"x\"", rt::kErrOverflow, "list number 151 outside 1 to 150"},
      {"item 4: \"x\" 1 2 3", 2,
       "more than two amounts, or an amount after a text; expected item N: \"description\" [AMOUNT "
       "[AMOUNT2]] [key=\"KEY\"] [field=F] [owner=K] [@OFFSET=\"text\"]..."},
      {"item 4: \"x\" @5=\"y\"", 2, "@5 would write over the chain (bytes 0 to 20)"},
      {"item 4: \"x\" @148=\"abc\"", rt::kErrTypeMismatch, "@148=\"abc\" runs past byte 150"},
      {"item 4: \"" + std::string(31, 'd') + "\"", rt::kErrTypeMismatch,
       "\"" + std::string(31, 'd') + "\" is longer than a description's 30 characters"},
      {"item 4: \"x\" 12345678901", rt::kErrOverflow, "12345678901 is longer than an amount's 10 characters"},
  };
  for (const Case& c : kCases) {
    // A new Machine for each case keeps members set by an earlier failed load out of the next one.
    auto fresh = std::make_unique<Machine>();
    test::WriteFile("SAMPLE.RET", std::string(kTable) + c.line + "\n");
    try {
      STARTER::Start(*fresh, "SAMPLE.RET", "SAMPLE.RET");
      ADD_FAILURE() << c.line << ": accepted";
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.Number(), c.number) << c.line << ": " << e.Detail();
      EXPECT_EQ(e.Detail(), "SAMPLE.RET:4: " + c.message) << c.line;
    }
  }
  fs::remove("PPART.LAY");
  test::WriteFile("SAMPLE.RET", std::string(kTable) + "A5 = \"Y\"\nrecord 2: A63=\"1\"\n");
  try {
    STARTER::Start(*m, "SAMPLE.RET", "SAMPLE.RET");
    ADD_FAILURE() << "a missing layout file accepted";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), rt::kErrFileNotFound);
    EXPECT_EQ(e.Detail().rfind("SAMPLE.RET:5: ", 0), 0u) << e.Detail();
  }
  // Neither the bad lines above nor the missing layout may leave a data file behind, and the file
  // of another number stays as it was.
  EXPECT_FALSE(fs::exists("SAMPLE.P02"));
  EXPECT_EQ(test::ReadFile("SAMPLE.P03"), "keep");
}

}  // namespace
}  // namespace taxsuite
