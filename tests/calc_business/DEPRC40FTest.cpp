/*
 * Checks the reader of the list header, a text file that describes fixed-length records, and the
 * ListDataFile class that cuts data records by it. The header gives the record length, codes,
 * names and field descriptors; ListDataFile reads it when constructed and takes the field offsets
 * from the widths. The fixtures build on each other: the first sets up a machine whose settings
 * lead to PDINP95.DAT, the second adds a header and a data file name. The tests also check that
 * failures leave no file number in use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "BusinessReturn.h"
#include "TestSupport.h"
#include "calc_business/DEPRC40F.h"

namespace taxsuite {
namespace {

using namespace std::string_literals;
using DEPRC40F::ListDataFile;
using DEPRC40F::ListHeader;

// A descriptor line: number, three integers, width, three integers, then the type and three texts.
std::string Descriptor(int number, int width, const std::string& label) {
  // The filler integers differ so that a swapped position shows: Word(1) must give 11 and Word(6)
  // 16.
  return std::to_string(number) + ", 11, 12, " + std::to_string(width) + ", 14, 15, 16, \"N\", \"" + label +
         "\", \"Line text of " + label + "\", \"\"\r\n";
}

class ListHeaderTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    m_ = test::NewBusinessReturn();
    // The letter and the year digits go into the header's name: "P" and "95" give PDINP95.DAT.
    m_->cb.ReturnTypeLetter = "P";
    m_->cb.TaxYearDigits = "95";
  }
  Machine& M() { return *m_; }

 private:
  std::unique_ptr<Machine> m_;
};

TEST_F(ListHeaderTest, ReadsCodesNamesAndDescriptors) {
  // The order is record length, code count and codes, name count and names, then k followed by k +
  // 1 descriptors numbered from 0. Codes and names may be quoted or not.
  test::WriteFile("PDINP95.DAT",
                  "40\r\n2\r\nDEPR,3,7\r\n\"AMORTIZATION\",-1,9\r\n"
                  "3\r\n\"  Building  \"\r\nVery long name here\r\nLand\r\n3\r\n" +
                      Descriptor(0, 3, "CODE") + Descriptor(1, 15, "COST") +
                      Descriptor(2, 15, "DEPRECIATION") + Descriptor(3, 7, "METHOD"));
  ListHeader h;
  // A wrong count left in the shared block; reading the header must replace it with 3.
  M().cb.ListHeaderNameCount = 99;
  DEPRC40F::ReadListHeader(M(), h);

  EXPECT_EQ(h.recordLength, 40);
  EXPECT_EQ(M().cb.ListDataRecordLength, 40);
  EXPECT_EQ(h.columns, (std::array<int16_t, 4>{1, 2, 3, 4}));

  EXPECT_EQ(h.codeCount, 2);
  ASSERT_EQ(h.codes.UBound(), 3);  // 0 and n + 1 stay empty
  EXPECT_EQ(h.codes(1).Code(), "DEPR    ");
  EXPECT_EQ(h.codes(1).First(), 3);
  EXPECT_EQ(h.codes(1).Second(), 7);
  EXPECT_EQ(h.codes(2).Code(), "AMORTIZA");
  EXPECT_EQ(h.codes(2).First(), -1);
  // An element that was not read holds zero bytes, while a short code that was read is padded with
  // blanks.
  EXPECT_EQ(h.codes(3).Code(), std::string(8, '\0'));

  EXPECT_EQ(M().cb.ListHeaderNameCount, 3);
  ASSERT_EQ(h.names.UBound(), 3);
  EXPECT_EQ(h.names(1), "Building   ");  // trimmed, then padded to 11
  EXPECT_EQ(h.names(2), "Very long n");  // cut to 11
  EXPECT_EQ(h.names(3), "Land       ");

  EXPECT_EQ(h.fieldCount, 3);
  ASSERT_EQ(h.descriptors.UBound(), 3);  // k = 3 reads four descriptors
  // The four widths add up to 40, the record length on the first line.
  int width = 0;
  for (int i = 0; i <= 3; ++i) width += h.descriptors(i).Width();
  EXPECT_EQ(width, 3 + 15 + 15 + 7);
  const DEPRC40F::ListFieldDescriptor& d = h.descriptors(2);
  EXPECT_EQ(d.Number(), 2);
  EXPECT_EQ(d.Word(1), 11);
  EXPECT_EQ(d.Word(6), 16);
  EXPECT_EQ(d.Type(), "N");
  EXPECT_EQ(d.Label(), "DEPRECIATI");  // cut to 10
  EXPECT_EQ(d.Text1(), "Line text of DEPRECIATION");
  EXPECT_EQ(d.Text2(), std::string(25, ' '));
}

TEST_F(ListHeaderTest, EmptyCountsAndASecondReadReplaceEveryArray) {
  test::WriteFile("PDINP95.DAT", "12\r\n2\r\nA,1,1\r\nB,2,2\r\n1\r\nX\r\n1\r\n" + Descriptor(0, 4, "ONE") +
                                     Descriptor(1, 8, "TWO"));
  ListHeader h;
  DEPRC40F::ReadListHeader(M(), h);
  ASSERT_EQ(h.descriptors.UBound(), 1);

  // Every count is smaller than before, so leftovers in the reused header would show as extra
  // elements or old codes.
  test::WriteFile("PDINP95.DAT", "6\r\n0\r\n0\r\n0\r\n" + Descriptor(0, 6, "ONLY"));
  DEPRC40F::ReadListHeader(M(), h);
  EXPECT_EQ(h.codeCount, 0);
  EXPECT_EQ(h.codes.LBound(), 0);
  EXPECT_EQ(h.codes.UBound(), 1);
  EXPECT_EQ(h.codes(1).Code(), std::string(8, '\0'));  // nothing kept from the first read
  EXPECT_EQ(h.names.UBound(), 0);
  EXPECT_EQ(M().cb.ListHeaderNameCount, 0);
  EXPECT_EQ(h.fieldCount, 0);
  ASSERT_EQ(h.descriptors.UBound(), 0);  // k = 0 still reads one descriptor
  EXPECT_EQ(h.descriptors(0).Width(), 6);
  EXPECT_EQ(M().cb.ListDataRecordLength, 6);
}

TEST_F(ListHeaderTest, ShortMissingOrNegativeHeadersFailByName) {
  struct Case {
    std::string text;  // empty: no file at all
    int error;
    std::string detail;
  };
  // The rows follow the order of the header, and each error names the part that was being read.
  // 99999 does not fit a 16-bit integer and overflows; -5 fits, but fails the range check. The row
  // with 0 has nothing after the length, so the length must be checked before the code count is
  // read.
  const Case kCases[] = {
      {"", rt::kErrFileNotFound, "PDINP95.DAT"},
      {"40\r\n", rt::kErrInputPastEnd, "PDINP95.DAT ends before the code count"},
      {"40\r\n1\r\nDEPR,3\r\n", rt::kErrInputPastEnd, "PDINP95.DAT ends before code 1"},
      {"40\r\n0\r\n2\r\nA\r\n", rt::kErrInputPastEnd, "PDINP95.DAT ends before name 2"},
      {"40\r\n0\r\n0\r\n3\r\n" + Descriptor(0, 3, "A") + Descriptor(1, 3, "B") + "2, 1, 1, 3, 1, 1, 1, \"N\"",
       rt::kErrInputPastEnd, "PDINP95.DAT ends before descriptor 2 of 0 to 3"},
      {"40\r\n-1\r\n", rt::kErrSubscriptOutOfRange, "PDINP95.DAT: the code count is -1"},
      {"99999\r\n", rt::kErrOverflow, "PDINP95.DAT: the record length"},
      // blamed on the header, not on the data file its length would have opened
      {"-5\r\n0\r\n0\r\n0\r\n" + Descriptor(0, 3, "A"), rt::kErrBadRecordLength,
       "PDINP95.DAT: the record length -5 is outside 1 to 32767"},
      {"0\r\n", rt::kErrBadRecordLength, "PDINP95.DAT: the record length 0 is outside 1 to 32767"},
  };
  for (const Case& c : kCases) {
    // Removes the previous row's header, so that the row with empty text really has no file.
    std::filesystem::remove("PDINP95.DAT");
    if (!c.text.empty()) test::WriteFile("PDINP95.DAT", c.text);
    ListHeader h;
    std::optional<rt::RuntimeError> e = test::ErrorOf([&] { DEPRC40F::ReadListHeader(M(), h); });
    ASSERT_TRUE(e.has_value()) << c.text;
    EXPECT_EQ(e->Number(), c.error) << c.text;
    EXPECT_NE(e->Detail().find(c.detail), std::string::npos)
        << "detail \"" << e->Detail() << "\", expected " << c.detail;
    // File number 1 is free again only if the failed read closed the header.
    EXPECT_EQ(M().rt.Files().FreeFile(), 1) << "the header is closed after " << c.detail;
  }
}

class ListDataFileTest : public ListHeaderTest {
 protected:
  void SetUp() override {
    ListHeaderTest::SetUp();
    // Fields of 3, 10 and 8 bytes in records of 25: four bytes at the end belong to no field.
    test::WriteFile("PDINP95.DAT", "25\r\n0\r\n0\r\n2\r\n" + Descriptor(0, 3, "CODE") +
                                       Descriptor(1, 10, "COST") + Descriptor(2, 8, "NOTE"));
    M().cb.ListDataFileName = "PDEPR.LST";
  }
};

TEST_F(ListDataFileTest, CutsRecordsIntoFieldsFromTheFirstByte) {
  // Field 0 is a kind letter and a two-byte integer, as the activity codes are.
  const std::string rec1 = "A\x01\x00"s + "    1500.5" + "PASS    " + "xxxx";
  // The s suffix keeps the zero byte; a plain literal converted to a string would end there and
  // the record would be too short.
  const std::string rec2 = "B\x02\x00"s + "-42       " + "        " + "yyyy";
  // The file is written in lower case but looked up as PDEPR.LST, so the search must ignore case.
  // At 51 bytes it holds two whole records of 25 and one spare byte.
  test::WriteFile("pdepr.lst", rec1 + rec2 + "\x1A"s);  // a DOS end-of-file byte is no record
  ASSERT_TRUE(ListDataFile::Exists(M()));
  ListDataFile list(M());
  EXPECT_EQ(M().cb.ListDataRecordLength, 25);
  EXPECT_EQ(list.RecordCount(), 2);
  // The count is the header's k, which is also the highest field number: fields 0 to 2 exist.
  EXPECT_EQ(list.FieldCount(), 2);
  // Field 2 starts after 3 + 10 bytes.
  EXPECT_EQ(list.FieldOffset(2), 13);

  // Reading record 2 before record 1 shows access by number; Field and Value refer to the record
  // read last.
  list.Read(2);
  EXPECT_EQ(list.Field(0), "B\x02\x00"s);
  EXPECT_EQ(list.Value(1), -42);
  list.Read(1);
  EXPECT_EQ(list.Field(1), "    1500.5");
  EXPECT_EQ(list.Value(1), 1500.5);
  EXPECT_EQ(list.Field(2), "PASS    ");
  EXPECT_EQ(test::ErrorNumberOf([&] { list.Field(3); }), rt::kErrSubscriptOutOfRange);
  EXPECT_EQ(test::ErrorNumberOf([&] { list.Read(3); }), rt::kErrInputPastEnd);
}

TEST_F(ListDataFileTest, ClosesOnItsWayOutAndNeverCreatesTheFile) {
  EXPECT_FALSE(ListDataFile::Exists(M()));
  // Opening must fail on a missing file instead of creating an empty one.
  EXPECT_EQ(test::ErrorNumberOf([&] { ListDataFile list(M()); }), rt::kErrFileNotFound);
  EXPECT_FALSE(std::filesystem::exists("PDEPR.LST"));

  test::WriteFile("PDEPR.LST", std::string(50, ' '));
  { ListDataFile list(M()); }
  // The object's scope has ended, so its file number must be free.
  EXPECT_EQ(M().rt.Files().FreeFile(), 1);

  // Fields wider than the record cannot be cut from it.
  test::WriteFile("PDINP95.DAT", "12\r\n0\r\n0\r\n1\r\n" + Descriptor(0, 6, "A") + Descriptor(1, 7, "B"));
  // 6 + 7 = 13 bytes do not fit in a record of 12.
  EXPECT_EQ(test::ErrorNumberOf([&] { ListDataFile list(M()); }), rt::kErrFieldOverflow);
  // No destructor runs for an object whose constructor threw, so the failing constructor must
  // itself see that the file number is released.
  EXPECT_EQ(M().rt.Files().FreeFile(), 1);
}

}  // namespace
}  // namespace taxsuite
