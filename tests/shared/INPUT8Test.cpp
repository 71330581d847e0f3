/*
 * Takes data files through their whole cycle: a layout fills the field tables, the file is opened
 * and mapped onto them, and records are read and unpacked into the entry classes, or packed and
 * written. The steps share the common block: CurrentDataFile picks the entry, FieldLayout and
 * FieldBuffers hold the layout read last, and the entry's flags tell whether its file is open and
 * mapped. So the order is layout, open, read, unpack, and the tests also check what happens when
 * that order is broken, a file is missing or empty, or a layout is bad.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ReturnFixture.h"
#include "TestSupport.h"
#include "shared/INPUT8.h"
#include "suite/ChainRunner.h"

namespace taxsuite {
namespace {

namespace fs = std::filesystem;

// The partner layout of the tests: D7 (15), a filler "X" of 3, A2 (1), C5 (7), then 4 bytes no field names.
constexpr int kPartnerLength = 30;
// Record length and field count come first, then a letter and a number for each field. For the
// filler the number is its width, not a field number, so the fields end at byte 15 + 3 + 1 + 7 =
// 26.
const char* const kPartnerLayout = "30\r\n4\r\nD,7\r\nX,3\r\nA,2\r\nC,5\r\n";
// Cut by the layout this is "000000000012345", "abc", "Y", "010195 " and the unnamed "tail".
const std::string kRecord1 = "000000000012345abcY010195 tail";
const std::string kRecord2 = "   -42.50      defN123195 TAIL";

class INPUT8Test : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    test::LoadBlankReturn(m);
    Describe(2, "PARTNER.LAY", "SAMPLE.P02");
    // Entry 3 is only described here; the test that uses it writes ZERO.LAY and its data itself.
    Describe(3, "ZERO.LAY", "SAMPLE.P03");
    test::WriteFile("PARTNER.LAY", kPartnerLayout);
  }
  void Describe(int file, const std::string& layout, const std::string& data) {
    m.cb.DataFileTable(file).SetLayout(layout);
    m.cb.DataFileTable(file).SetData(data);
  }
  DataFileEntry& Entry(int file) { return m.cb.DataFileTable(file); }
  // The layout has to be read before the open, because OpenDataFile maps the file onto the tables
  // that ReadLayout has just filled.
  void Open(int file) {
    m.cb.CurrentDataFile = static_cast<int16_t>(file);
    INPUT8::ReadLayout(m);
    INPUT8::OpenDataFile(m);
  }
  // Works in two stages: ReadRecord brings the record into FieldBuffers, and the entry classes
  // change when UnpackRecord copies the buffers on.
  void Read(int file, int record) {
    m.cb.CurrentDataFile = static_cast<int16_t>(file);
    INPUT8::ReadRecord(m, record);
    INPUT8::UnpackRecord(m);
  }
  rt::FileTable& Files() { return m.rt.Files(); }

  Machine m;
};

TEST_F(INPUT8Test, ReadLayoutFillsTheEntryAndTheFieldTables) {
  m.cb.CurrentDataFile = 2;
  INPUT8::ReadLayout(m);
  const DataFileEntry& e = Entry(2);
  EXPECT_EQ(e.RecordLength(), kPartnerLength);
  EXPECT_EQ(e.FieldCount(), 4);
  // Reading a layout gives the buffers their widths but maps no file; the flag turns to -1 in
  // OpenDataFile.
  EXPECT_EQ(e.FieldedFlag(), 0);
  ASSERT_EQ(m.cb.FieldBuffers.UBound(), 4);
  ASSERT_EQ(m.cb.FieldLayout.UBound(), 4);
  const char letters[] = {'D', 'X', 'A', 'C'};
  const int numbers[] = {7, 3, 2, 5};
  const std::size_t widths[] = {15, 3, 1, 7};
  for (int j = 1; j <= 4; ++j) {
    const auto k = static_cast<std::size_t>(j - 1);
    EXPECT_EQ(m.cb.FieldLayout(j).ClassLetter(), letters[k]) << "field " << j;
    EXPECT_EQ(m.cb.FieldLayout(j).Number(), numbers[k]) << "field " << j;
    EXPECT_EQ(m.cb.FieldBuffers(j), std::string(widths[k], ' ')) << "field " << j;
  }
}

TEST_F(INPUT8Test, UnpackChangesOnlyTheFieldsTheLayoutNames) {
  test::WriteFile("SAMPLE.P02", kRecord1 + kRecord2);
  m.cb.EntryText15(6) = "keep";
  m.cb.EntryText15(7) = "old";
  m.cb.ReturnFlags(3) = "N";
  m.cb.EntryText5(3) = "abc";  // the filler is 3 wide and numbered 3: never copied anywhere
  Open(2);
  EXPECT_EQ(INPUT8::RecordCount(m), 2);
  Read(2, 1);
  EXPECT_EQ(m.cb.EntryText15(7), "000000000012345");
  EXPECT_EQ(m.cb.ReturnFlags(2), "Y");
  EXPECT_EQ(m.cb.EntryText7(5), "010195 ");
  EXPECT_EQ(m.cb.EntryText15(6), "keep           ");
  EXPECT_EQ(m.cb.ReturnFlags(3), "N");
  EXPECT_EQ(m.cb.EntryText5(3), "abc  ");
  // The filler does get its bytes 16 to 18 in its own buffer; it is the copy into a class that
  // leaves it out.
  EXPECT_EQ(m.cb.FieldBuffers(2), "abc");
  Read(2, 2);
  EXPECT_EQ(m.cb.EntryText15(7), "   -42.50      ");
  EXPECT_EQ(m.cb.ReturnFlags(2), "N");
  EXPECT_EQ(Entry(2).CurrentRecord(), 2);
  // The file has 60 bytes, two records of 30, so record 3 lies past the end.
  EXPECT_EQ(test::ErrorOf([&] { INPUT8::ReadRecord(m, 3); })->Number(), rt::kErrInputPastEnd);
}

// A buffer set by a program can have any length, so UnpackRecord fits the text to the class: "42"
// gains 13 blanks to fill 15, and "NO" keeps its first character.
TEST_F(INPUT8Test, UnpackPadsAndCutsToTheClassWidth) {
  test::WriteFile("SAMPLE.P02", kRecord1);
  Open(2);
  INPUT8::ReadRecord(m, 1);
  m.cb.FieldBuffers(1) = "42";  // a program set the buffer field itself, shorter than class D
  m.cb.FieldBuffers(3) = "NO";  // longer than class A
  m.cb.FieldBuffers(4) = "123195";
  INPUT8::UnpackRecord(m);
  EXPECT_EQ(m.cb.EntryText15(7), "42             ");
  EXPECT_EQ(m.cb.ReturnFlags(2), "N");
  EXPECT_EQ(m.cb.EntryText7(5), "123195 ");
}

TEST_F(INPUT8Test, LayoutWithoutFieldsCopiesNothing) {
  test::WriteFile("ZERO.LAY", "10\r\n0\r\n");
  test::WriteFile("SAMPLE.P03", "0123456789");
  m.cb.EntryText15(1) = "keep";
  Open(3);
  EXPECT_EQ(m.cb.FieldBuffers.UBound(), 0);
  EXPECT_EQ(m.cb.FieldLayout.UBound(), 0);
  EXPECT_EQ(Files().MappedFieldCount(Entry(3).FileNumber()), 0);
  // The flag is set although no field is mapped, so a mapped count of 0 does not mean that the
  // file still waits for its mapping.
  EXPECT_EQ(Entry(3).FieldedFlag(), -1);
  Read(3, 1);
  EXPECT_EQ(Files().RecordBuffer(Entry(3).FileNumber()), "0123456789");
  EXPECT_EQ(m.cb.EntryText15(1), "keep           ");
}

TEST_F(INPUT8Test, MissingDataFileIsCreatedEmptyAndGoneAtClose) {
  Open(2);
  EXPECT_TRUE(fs::exists("SAMPLE.P02"));
  EXPECT_EQ(INPUT8::RecordCount(m), 0);
  EXPECT_EQ(test::ErrorOf([&] { INPUT8::ReadRecord(m, 1); })->Number(), rt::kErrInputPastEnd);
  // Closing removes a data file without records, so opening and closing again leaves no empty file
  // behind.
  INPUT8::CloseDataFile(m, 2);
  EXPECT_FALSE(fs::exists("SAMPLE.P02"));
  EXPECT_EQ(Entry(2).OpenFlag(), 0);
  EXPECT_EQ(Entry(2).FieldedFlag(), 0);

  // A file with a record stays.
  Open(2);
  // Setting a mapped buffer is enough for WriteRecord; PackRecord is needed when the values are in
  // the entry classes.
  m.cb.FieldBuffers(1) = "7";
  INPUT8::WriteRecord(m, 1);
  INPUT8::CloseDataFile(m, 2);
  EXPECT_EQ(test::ReadFile("SAMPLE.P02").size(), static_cast<std::size_t>(kPartnerLength));
}

TEST_F(INPUT8Test, RecordBeyondWhatTheEntryKeepsIsRefusedBeforeTheFileIsTouched) {
  test::WriteFile("SAMPLE.P02", kRecord1);
  Open(2);
  // Both numbers are above 32767, the largest signed 16-bit value. The refusal must come before
  // the write, since storing record 32768 would stretch the file to 32768 * 30 = 983040 bytes.
  for (const bool write : {true, false}) {
    const auto e = test::ErrorOf([&] {
      if (write) {
        INPUT8::WriteRecord(m, 32768);
      } else {
        INPUT8::ReadRecord(m, 40000);
      }
    });
    ASSERT_TRUE(e.has_value()) << (write ? "write" : "read");
    EXPECT_EQ(e->Number(), rt::kErrOverflow);
    EXPECT_NE(e->Detail().find("SAMPLE.P02"), std::string::npos) << e->Detail();
    EXPECT_EQ(Files().Lof(Entry(2).FileNumber()), kPartnerLength) << "the file keeps its one record";
  }
  INPUT8::CloseDataFile(m, 2);
  EXPECT_EQ(test::ReadFile("SAMPLE.P02"), kRecord1);
}

TEST_F(INPUT8Test, SecondOpenOpensOnceAndMapsOnce) {
  test::WriteFile("SAMPLE.P02", kRecord1);
  Open(2);
  const int16_t number = Entry(2).FileNumber();
  INPUT8::OpenDataFile(m);
  INPUT8::FieldDataFile(m);  // even mapped again directly, the fields are mapped once
  EXPECT_EQ(Entry(2).FileNumber(), number);
  // Shows that the second open took no further number: if the entry has number 1, the next free
  // one is still 2.
  EXPECT_EQ(Files().FreeFile(), number + 1);
  EXPECT_EQ(Files().MappedFieldCount(number), 4);
  EXPECT_EQ(Entry(2).OpenFlag(), -1);
  EXPECT_EQ(Entry(2).FieldedFlag(), -1);
}

// FieldBuffers belong to the layout read last; another data file's mapping onto them is dropped and a read
// through it is an error, never a copy of one file's record into the other's fields.
TEST_F(INPUT8Test, ReadLayoutUnfieldsEveryDataFile) {
  test::WriteFile("SAMPLE.P02", kRecord1);
  test::WriteFile("OTHER.LAY", "5\r\n1\r\nB,9\r\n");
  test::WriteFile("SAMPLE.P04", "OTHER");
  Describe(4, "OTHER.LAY", "SAMPLE.P04");
  Open(2);
  const int16_t partnerFile = Entry(2).FileNumber();
  Open(4);
  Read(4, 1);
  // Reading layout 4 took away the mapping of file 2 but did not close it, so the open flag and
  // the file number stay valid.
  EXPECT_EQ(Entry(2).FieldedFlag(), 0);
  EXPECT_EQ(Entry(2).OpenFlag(), -1);
  EXPECT_EQ(Files().MappedFieldCount(partnerFile), 0);

  m.cb.CurrentDataFile = 2;
  // FieldBuffers now has one field of 5 bytes that belongs to file 4. Unpacking, reading, writing
  // and packing for file 2 would all go through it, so each is refused with error 5.
  EXPECT_EQ(test::ErrorOf([&] { INPUT8::UnpackRecord(m); })->Number(), 5);
  EXPECT_EQ(test::ErrorOf([&] { INPUT8::ReadRecord(m, 1); })->Number(), 5);
  EXPECT_EQ(test::ErrorOf([&] { INPUT8::WriteRecord(m, 1); })->Number(), 5);
  EXPECT_EQ(test::ErrorOf([&] { INPUT8::PackRecord(m, INPUT8::Fillers::kKeep); })->Number(), 5);
  // Opening again without its layout cannot map file 2 onto file 4's tables either.
  EXPECT_EQ(test::ErrorOf([&] { INPUT8::OpenDataFile(m); })->Number(), 5);
  Files().GetRecord(partnerFile, 1);  // a read on the number itself no longer reaches FieldBuffers
  EXPECT_EQ(m.cb.FieldBuffers(1), "OTHER");
  EXPECT_EQ(test::ReadFile("SAMPLE.P02"), kRecord1);

  Open(2);  // its own layout again: mapped again on the same open file
  EXPECT_EQ(Entry(2).FileNumber(), partnerFile);
  Read(2, 1);
  EXPECT_EQ(m.cb.EntryText15(7), "000000000012345");
}

TEST_F(INPUT8Test, CloseTouchesOnlyAFileItsEntryHoldsOpen) {
  test::WriteFile("SAMPLE.P02", kRecord1);
  test::WriteFile("OTHER.LAY", "5\r\n1\r\nB,9\r\n");
  Describe(4, "OTHER.LAY", "SAMPLE.P04");
  Open(2);
  const int16_t stale = Entry(2).FileNumber();
  INPUT8::CloseDataFile(m, 2);
  Open(4);  // takes the number file 2 had, which entry 2 still records
  ASSERT_EQ(Entry(4).FileNumber(), stale);
  // Closing clears the open flag but leaves the number in the entry. A number alone therefore does
  // not prove that the entry holds that file.
  ASSERT_EQ(Entry(2).FileNumber(), stale);
  m.cb.FieldBuffers(1) = "FOUR";
  INPUT8::WriteRecord(m, 1);

  INPUT8::CloseDataFile(m, 2);  // not open: changes nothing
  EXPECT_TRUE(Files().IsOpen(stale));
  EXPECT_EQ(Entry(4).OpenFlag(), -1);
  EXPECT_EQ(Entry(4).FieldedFlag(), -1);
  EXPECT_TRUE(fs::exists("SAMPLE.P02"));

  // An open flag left set over a number that holds another file: that file is not closed, and opening the
  // entry opens its own file afresh.
  Entry(2).SetOpenFlag(-1);
  INPUT8::CloseDataFile(m, 2);
  EXPECT_TRUE(Files().IsOpen(stale));
  EXPECT_EQ(Entry(2).OpenFlag(), 0);
  // The close above cleared the flag, so it is set again to put OpenDataFile to the same test: it
  // must not take file 4's number for its own open file.
  Entry(2).SetOpenFlag(-1);
  Open(2);
  EXPECT_NE(Entry(2).FileNumber(), stale);
  Read(2, 1);
  EXPECT_EQ(m.cb.EntryText15(7), "000000000012345");
  INPUT8::CloseAllDataFiles(m);
  EXPECT_FALSE(Files().IsOpen(stale));
  EXPECT_EQ(Files().FreeFile(), 1);
  // "FOUR" was padded to the 5 bytes of the field, and the file survived both closes of entry 2.
  EXPECT_EQ(test::ReadFile("SAMPLE.P04"), "FOUR ");
}

TEST_F(INPUT8Test, EmptyDataFileGoesAtCloseEvenWhenItsEntryIsNotOpen) {
  test::WriteFile("SAMPLE.P02", "");
  Entry(2).SetFieldedFlag(-1);  // a flag left over, with the entry closed
  // The removal does not depend on the open flag: the file has no bytes, so it goes, and the
  // leftover fielded flag is cleared as well.
  INPUT8::CloseDataFile(m, 2);
  EXPECT_FALSE(fs::exists("SAMPLE.P02"));
  EXPECT_EQ(Entry(2).FieldedFlag(), 0);

  // Still held under a file number (not the entry's): it stays, and closing is no error.
  test::WriteFile("SAMPLE.P02", "");
  const int held = Files().FreeFile();
  Files().Open(held, "SAMPLE.P02", rt::FileMode::kRandom, kPartnerLength);
  INPUT8::CloseDataFile(m, 2);
  EXPECT_TRUE(fs::exists("SAMPLE.P02"));
  EXPECT_TRUE(Files().IsOpen(held));
}

TEST_F(INPUT8Test, PackRecordPutsTheClassFieldsInLayoutOrder) {
  // The last 4 bytes of the record are no field's.
  test::WriteFile("FILLERS.LAY", "32,5,A,2,X,3,D,7,Z,2,C,5\r\n");
  Describe(5, "FILLERS.LAY", "SAMPLE.P05");
  struct Case {
    INPUT8::Fillers fillers;
    std::string expected;
  };
  // kBlankX clears the X filler alone. The Z filler "zz" and the unnamed "REST" come back
  // unchanged in both cases.
  const Case kCases[] = {
      {INPUT8::Fillers::kKeep, "NxyzPacked D7      zz12345  REST"},
      {INPUT8::Fillers::kBlankX, "N   Packed D7      zz12345  REST"},
  };
  for (const Case& c : kCases) {
    test::WriteFile("SAMPLE.P05", "YxyzAAAAAAAAAAAAAAAzzCCCCCCCREST");
    Open(5);
    // The record is read before it is packed because the bytes that PackRecord leaves alone are
    // those already in the record buffer.
    Read(5, 1);
    m.cb.ReturnFlags(2) = "N";
    m.cb.EntryText15(7) = "Packed D7";
    m.cb.EntryText7(5) = "12345";
    m.cb.EntryText7(6) = "other";  // no field of the layout
    INPUT8::PackRecord(m, c.fillers);
    INPUT8::WriteRecord(m, 1);
    INPUT8::CloseDataFile(m, 5);
    EXPECT_EQ(test::ReadFile("SAMPLE.P05"), c.expected)
        << "fillers " << (c.fillers == INPUT8::Fillers::kKeep ? "kept" : "blanked");
  }
}

// The layouts break at different steps, and each detail must give the layout's name and the place.
// With D of 15 and C of 7, field 2 ends at byte 22, too far for a record of 20, while 99999
// overflows the record length.
TEST_F(INPUT8Test, BadLayoutsAreErrorsNamingTheLayout) {
  struct Case {
    std::string layout;
    int error;
    std::string detail;
  };
  const Case kCases[] = {
      {"", 62, "ends before the record length"},
      {"30\r\n", 62, "ends before the field count"},
      {"30\r\n2\r\nD,7\r\n", 62, "ends before field 2 of 2"},
      {"30\r\n1\r\nD\r\n", 62, "ends before the number of field 1 of 1"},
      {"0\r\n0\r\n", 59, "record length 0"},
      {"30\r\n-1\r\n", 9, "field count -1"},
      {"30\r\n1\r\nX,-2\r\n", 5, "filler width -2"},
      {"20\r\n2\r\nD,7\r\nC,5\r\n", 50, "field 2 of 2 ends at byte 22"},
      {"99999\r\n0\r\n", 6, "record length"},
  };
  for (const Case& c : kCases) {
    test::WriteFile("PARTNER.LAY", c.layout);
    m.cb.CurrentDataFile = 2;
    auto err = test::ErrorOf([&] { INPUT8::ReadLayout(m); });
    ASSERT_TRUE(err) << "layout \"" << c.layout << "\"";
    EXPECT_EQ(err->Number(), c.error) << "layout \"" << c.layout << "\": " << err->what();
    EXPECT_NE(err->Detail().find("PARTNER.LAY"), std::string::npos) << err->what();
    EXPECT_NE(err->Detail().find(c.detail), std::string::npos) << err->what();
  }
  fs::remove("PARTNER.LAY");
  EXPECT_EQ(test::ErrorOf([&] { INPUT8::ReadLayout(m); })->Number(), rt::kErrFileNotFound);
  // Failed layout reads leave no data file behind; creating it is left to OpenDataFile.
  EXPECT_FALSE(fs::exists("SAMPLE.P02"));
}

TEST_F(INPUT8Test, WidthTemplateThatDisagreesIsAnError) {
  // Templates are numbered by class letter, so D is 4. A template and its class must agree on the
  // width, because the buffers and the record positions depend on it.
  m.cb.WidthTemplates(4) = std::string(14, ' ');
  m.cb.CurrentDataFile = 2;
  auto err = test::ErrorOf([&] { INPUT8::ReadLayout(m); });
  ASSERT_TRUE(err);
  EXPECT_EQ(err->Number(), rt::kErrFieldOverflow);
  EXPECT_NE(err->Detail().find("WidthTemplates(4) is 14 wide, class D is 15"), std::string::npos)
      << err->what();
  EXPECT_FALSE(m.cb.FieldBuffers.IsDimensioned());  // nothing changed

  m.cb.WidthTemplates(4) = std::string(15, ' ');
  // Template 8 is not compared, as widths are checked for the classes that the layout uses.
  m.cb.WidthTemplates(8) = "x";  // class H is not in the layout
  INPUT8::ReadLayout(m);
  EXPECT_EQ(m.cb.FieldBuffers(1).size(), 15u);
}

TEST_F(INPUT8Test, FieldNumberOutsideItsClassIsAnErrorNamingTheField) {
  // ReadLayout and the open both accept field number 601. It is checked when UnpackRecord stores
  // the field, so the error can name the data file, the record and the field as well as the array.
  test::WriteFile("PARTNER.LAY", "15\r\n1\r\nD,601\r\n");
  test::WriteFile("SAMPLE.P02", "000000000012345");
  Open(2);
  INPUT8::ReadRecord(m, 1);
  auto err = test::ErrorOf([&] { INPUT8::UnpackRecord(m); });
  ASSERT_TRUE(err);
  EXPECT_EQ(err->Number(), rt::kErrSubscriptOutOfRange);
  EXPECT_NE(err->Detail().find("SAMPLE.P02) record 1 field 1: EntryText15(601) outside 0 to 600"),
            std::string::npos)
      << err->what();
  EXPECT_EQ(test::ErrorOf([&] {
              m.cb.CurrentDataFile = 9;
              INPUT8::ReadLayout(m);
            })->Number(),
            rt::kErrSubscriptOutOfRange);
}

// The open file, its mapping and the flags are handed on with the common block: the next program reads and
// unpacks without reading the layout or opening the file again.
TEST_F(INPUT8Test, FlagsAndTheOpenFileTravelAcrossAHandOver) {
  test::WriteFile("SAMPLE.P02", kRecord1 + kRecord2);
  ProgramRegistry reg;
  reg.Add("FIRST", [](Machine& mm) {
    mm.cb.CurrentDataFile = 2;
    INPUT8::ReadLayout(mm);
    INPUT8::OpenDataFile(mm);
    INPUT8::ReadRecord(mm, 1);
    INPUT8::UnpackRecord(mm);
    // Nothing is closed before the hand-over: SECOND gets the common block with its flags and the
    // file still open.
    mm.rt.Chain("SECOND");
  });
  reg.Add("SECOND", [](Machine& mm) {
    const DataFileEntry& e = mm.cb.DataFileTable(2);
    EXPECT_EQ(e.OpenFlag(), -1);
    EXPECT_EQ(e.FieldedFlag(), -1);
    EXPECT_EQ(e.CurrentRecord(), 1);
    EXPECT_TRUE(mm.rt.Files().IsOpen(e.FileNumber()));
    EXPECT_EQ(mm.cb.EntryText15(7), "000000000012345");
    INPUT8::OpenDataFile(mm);  // already open and fielded: nothing to do
    INPUT8::ReadRecord(mm, 2);
    INPUT8::UnpackRecord(mm);
    EXPECT_EQ(mm.cb.EntryText15(7), "   -42.50      ");
    INPUT8::CloseDataFile(mm, 2);
  });
  std::ostringstream err;
  EXPECT_EQ(RunChain(m, reg, "FIRST", err), kExitNormal) << err.str();
  EXPECT_EQ(Entry(2).OpenFlag(), 0);
  // The first free number is 1 again, so the close in SECOND released the file that FIRST had
  // opened.
  EXPECT_EQ(Files().FreeFile(), 1);
}

}  // namespace
}  // namespace taxsuite
