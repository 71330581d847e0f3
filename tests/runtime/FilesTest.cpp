/*
 * Drives the numbered file table through its modes: random records, sequential text, item and line
 * input, and devices. The fixture works in a temporary folder with default settings, and files are
 * opened, used and closed by number. Random files move data between a record buffer and mapped
 * variables, so the order is to open, map the fields, and then get or put records. Errors are
 * compared by their run-time number, and a failed open must leave its number free. Names match
 * regardless of case, and printer and screen names are treated as devices.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "runtime/Errors.h"
#include "runtime/Files.h"

namespace taxsuite::rt {
namespace {

using taxsuite::test::ReadFile;
using taxsuite::test::WriteFile;

// Passing default settings explicitly keeps this table from looking for a settings file; the last
// test uses tables of its own to cover that.
struct Files : taxsuite::test::TempDirTest {
  FileTable files;
  void SetUp() override {
    taxsuite::test::TempDirTest::SetUp();
    files.UseSettings(Settings{});
  }
};

TEST_F(Files, RandomRecordsWriteAndReadThroughMappedFields) {
  std::string code;
  DynArray<std::string> fields;
  fields.Dim(0, 2);
  files.Open(1, "PARTNERS.DAT", FileMode::kRandom, 20);
  EXPECT_EQ(files.Lof(1), 0) << "a missing random file is created empty";
  EXPECT_TRUE(files.Eof(1));
  // A mapping takes an offset from 0 and a length. These three cover the whole record: 5 + 10 + 5
  // = 20 bytes.
  files.MapField(1, 0, 5, code);
  files.MapField(1, 5, 10, fields, 1);
  files.MapField(1, 15, 5, fields, 2);
  EXPECT_EQ(code, std::string(5, '\0')) << "mapping shows the buffer";

  code = "ABCDEFG";     // cut to 5
  fields(1) = "hello";  // padded to 10
  fields(2) = "";
  // Record numbers start at 1. Putting a record collects the mapped variables into the buffer, cut
  // or filled with blanks to their widths, and then writes it.
  files.PutRecord(1, 1);
  code = "X";
  fields(1) = "world";
  files.PutRecord(1, 3);  // record 2 is a gap
  files.Close(1);
  // Three records of 20 bytes. The gap reads as NUL bytes, whereas the empty third field was
  // written as blanks.
  EXPECT_EQ(ReadFile("PARTNERS.DAT"),
            "ABCDEhello          " + std::string(20, '\0') + "X    world          ");

  files.Open(1, "PARTNERS.DAT", FileMode::kRandom, 20);
  files.MapField(1, 0, 5, code);
  // The last five bytes are left unmapped this time; they still arrive in the record buffer.
  files.MapField(1, 5, 10, fields, 1);
  EXPECT_EQ(files.RecordCount(1), 3);
  EXPECT_FALSE(files.Eof(1));
  files.GetRecord(1, 1);
  EXPECT_EQ(code, "ABCDE");
  EXPECT_EQ(fields(1), "hello     ");
  EXPECT_EQ(files.RecordBuffer(1), "ABCDEhello          ");
  files.GetRecord(1, 2);
  EXPECT_EQ(code, std::string(5, '\0'));
  files.GetRecord(1, 3);
  EXPECT_EQ(code, "X    ");
  EXPECT_TRUE(files.Eof(1)) << "the last record was read";

  // A dropped mapping no longer follows the buffer, and a new one replaces it.
  files.DropMapping(1);
  EXPECT_EQ(files.MappedFieldCount(1), 0);
  files.GetRecord(1, 1);
  // The buffer now holds record 1, but the variable keeps the text of record 3.
  EXPECT_EQ(code, "X    ");
  std::string whole;
  files.MapField(1, 0, 20, whole);
  EXPECT_EQ(whole, "ABCDEhello          ");
}

TEST_F(Files, RandomRecordErrorsAndTheShortLastRecord) {
  // 258 bytes: one whole record of 255 and a tail of 3.
  WriteFile("FONT.SFP", std::string(255, 'a') + "bcd");
  files.Open(2, "font.sfp", FileMode::kRandom, 255);
  std::string block;
  files.MapField(2, 0, 255, block);
  EXPECT_EQ(taxsuite::test::ErrorNumberOf([&] { files.RecordCount(2); }), kErrBadRecordLength)
      << "a count of records finds no short one";
  files.GetRecord(2, 2);  // a reader of blocks still gets the tail
  EXPECT_EQ(block, "bcd" + std::string(252, '\0')) << "the missing tail reads as NUL bytes";
  EXPECT_TRUE(files.Eof(2));

  struct Case {
    const char* what;
    std::function<void()> op;
    int error;
  };
  // Record 3 would start at byte 510, past the 258 there are, and the field at 250 with length 6
  // would end at 256, one beyond the record.
  const Case kCases[] = {
      {"record 0", [&] { files.GetRecord(2, 0); }, kErrBadRecordNumber},
      {"record -1 written", [&] { files.PutRecord(2, -1); }, kErrBadRecordNumber},
      {"record past the end", [&] { files.GetRecord(2, 3); }, kErrInputPastEnd},
      {"field beyond the record", [&] { files.MapField(2, 250, 6, block); }, kErrFieldOverflow},
      {"record length 0", [&] { files.Open(3, "X.DAT", FileMode::kRandom, 0); }, kErrBadRecordLength},
      {"record length 32768", [&] { files.Open(3, "X.DAT", FileMode::kRandom, 32768); }, kErrBadRecordLength},
      {"print on a random file", [&] { files.Print(2, "x"); }, kErrBadFileMode},
      {"line input on a random file", [&] { files.LineInput(2); }, kErrBadFileMode},
  };
  for (const Case& c : kCases) EXPECT_EQ(taxsuite::test::ErrorNumberOf(c.op), c.error) << c.what;
  try {
    files.GetRecord(2, 5);
  } catch (const RuntimeError& e) {
    // The detail counts whole records only, 258 / 255 = 1, and gives the name as it was passed to
    // Open.
    EXPECT_EQ(std::string(e.what()), "Input past end of File (font.sfp record 5 of 1)");
  }
}

// Whole records only: one DOS end-of-file byte after the last is no record, any other remainder an error
// naming the file, its size and the record length; by number and by name alike.
TEST_F(Files, RecordCountsAreWholeRecordsAndOneEndOfFileByte) {
  struct Case {
    std::string bytes;
    int64_t records;  // -1: error 59
  };
  const std::string rec(10, 'r');
  // With 10-byte records, 21 bytes are accepted only if the last is Ctrl-Z; two such bytes are
  // already an error.
  const Case kCases[] = {
      {"", 0},
      {rec, 1},
      {rec + rec, 2},
      {rec + rec + "\x1A", 2},
      {rec + "\x1A" + std::string(9, 'r'), 2},  // a Ctrl-Z inside a record is only a byte of it
      {rec + rec + "x", -1},
      {rec + rec + "\x1A\x1A", -1},
      {rec + std::string(9, 'r'), -1},
      {"\x1A", 0},
  };
  for (const Case& c : kCases) {
    WriteFile("R.DAT", c.bytes);
    files.Open(4, "R.DAT", FileMode::kRandom, 10);
    for (int way = 0; way < 2; ++way) {
      // Stays -1 when the call raises an error, which is also the mark for an expected error in
      // the table.
      int64_t got = -1;
      auto e = taxsuite::test::ErrorOf(
          [&] { got = way == 0 ? files.RecordCount(4) : files.RecordCountOf("r.dat", 10); });
      EXPECT_EQ(e ? -1 : got, c.records) << c.bytes.size() << " bytes, way " << way;
      if (e && c.records < 0) {
        EXPECT_EQ(e->Number(), kErrBadRecordLength);
        // The detail repeats the name in the caller's spelling, so the two ways differ in case.
        EXPECT_EQ(e->Detail(), (way == 0 ? "R.DAT" : "r.dat") + std::string(" is ") +
                                   std::to_string(c.bytes.size()) +
                                   " bytes, not a whole number of 10-byte records");
      }
    }
    // Number 4 is opened again for the next row and has to be free by then.
    files.Close(4);
  }
  EXPECT_EQ(taxsuite::test::ErrorNumberOf([&] { files.RecordCountOf("NONE.DAT", 10); }), kErrFileNotFound);
}

TEST_F(Files, MappedArrayElementsAreLookedUpAtEachReadAndWrite) {
  DynArray<std::string> fields;
  fields.Dim(0, 2);
  files.Open(1, "D.DAT", FileMode::kRandom, 4);
  files.MapField(1, 0, 2, fields, 1);
  files.MapField(1, 2, 2, fields, 2);
  // Dim replaces the storage, so a mapping that kept the address of an element would now point at
  // freed memory. Looking the element up by index finds that 2 no longer exists, and its two bytes
  // go out as NUL.
  fields.Dim(0, 1);  // element 2 is gone
  fields(1) = "ab";
  files.PutRecord(1, 1);
  files.GetRecord(1, 1);
  EXPECT_EQ(files.RecordBuffer(1), std::string("ab\0\0", 4));
  EXPECT_EQ(fields(1), "ab");
}

TEST_F(Files, SequentialOutputAppendAndDosLineEnds) {
  files.Open(1, "NEW.TXT", FileMode::kAppend);
  files.PrintLine(1, "first");
  files.Print(1, "no end");
  files.Close(1);
  EXPECT_EQ(ReadFile("NEW.TXT"), "first\r\nno end") << "append creates a missing file";

  files.Open(1, "new.txt", FileMode::kAppend);
  // The file ended without a line end, so this empty line only completes "no end".
  files.PrintLine(1, "");
  files.PrintLine(1, "\f");
  files.Close(1);
  EXPECT_EQ(ReadFile("NEW.TXT"), "first\r\nno end\r\n\f\r\n");

  files.Open(1, "NEW.TXT", FileMode::kOutput);
  EXPECT_EQ(files.Lof(1), 0) << "output empties the file";
  // A line is broken after four characters, and the count runs on across calls: "ij" is left open,
  // "kl" fills it to four, and the line end of PrintLine is the only one that follows.
  files.SetWidth(1, 4);
  files.Print(1, "abcdefghij");
  files.PrintLine(1, "kl");
  files.Print(1, "mn");
  // Raw bytes pass the width by: 11 bytes behind "mn" get no line end, and the NUL among them is
  // kept. The explicit length is what carries the text past that NUL.
  files.WriteBytes(1, std::string("\x1B&l0O\0pqrst", 11));
  files.Close(1);
  EXPECT_EQ(ReadFile("NEW.TXT"), std::string("abcd\r\nefgh\r\nijkl\r\nmn\x1B&l0O\0pqrst", 31));
}

TEST_F(Files, ItemInputReadsQuotedAndUnquotedItemsUpToCtrlZ) {
  WriteFile("ITEMS.TXT",
            "  150 ,\"Smith, Jones\"  , plain text  \r\n"
            "\n"
            "A,12\n"
            " , , \r\n"
            "\"open quote\r\nnext\",last");
  files.Open(1, "ITEMS.TXT", FileMode::kInput);
  // The lone line feed before "A" yields no item, while the line with just two commas yields three
  // empty ones. Inside quotes, commas and line ends belong to the text.
  const std::vector<std::string> kWant = {"150", "Smith, Jones",       "plain text", "A", "12", "", "",
                                          "",    "open quote\r\nnext", "last"};
  EXPECT_EQ(files.InputItems(1, static_cast<int>(kWant.size())), kWant);
  EXPECT_TRUE(files.Eof(1));
  EXPECT_EQ(taxsuite::test::ErrorNumberOf([&] { files.InputItem(1); }), kErrInputPastEnd);

  // The literal is split after \x1A because the digits 99 would otherwise be read as part of the
  // hex escape.
  WriteFile("LAYOUT.LAY",
            "120\r\n2\r\nD,7\r\nX, 12 34\r\n1E3,-\r\n\x1A"
            "99\r\n");
  files.Open(2, "LAYOUT.LAY", FileMode::kInput);
  struct Case {
    bool number;
    const char* text;
    double value;
  };
  // A blank also ends a number, so "12 34" gives two of them. 1E3 is read as 1000, and a lone
  // minus sign as 0.
  const Case kCases[] = {{true, "", 120}, {true, "", 2},  {false, "D", 0},  {true, "", 7}, {false, "X", 0},
                         {true, "", 12},  {true, "", 34}, {true, "", 1000}, {true, "", 0}};
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const Case& c = kCases[i];
    if (c.number) {
      EXPECT_EQ(files.InputNumber(2), c.value) << "item " << i;
    } else {
      EXPECT_EQ(files.InputItem(2), c.text) << "item " << i;
    }
  }
  EXPECT_TRUE(files.Eof(2)) << "a Ctrl-Z ends the file";
  EXPECT_EQ(taxsuite::test::ErrorNumberOf([&] { files.InputNumber(2); }), kErrInputPastEnd);
}

TEST_F(Files, LineInputReadsLfCrLfAndCrLines) {
  WriteFile("LINES.TXT", "one\r\ntwo\nthree\rfour, five\r\n\r\nlast");
  files.Open(1, "LINES.TXT", FileMode::kInput);
  // The length is in bytes, line ends included: 5 + 4 + 6 + 12 + 2 + 4 = 33.
  EXPECT_EQ(files.Lof(1), 33);
  const std::vector<std::string> kWant = {"one", "two", "three", "four, five", "", "last"};
  std::vector<std::string> got;
  while (!files.Eof(1)) got.push_back(files.LineInput(1));
  EXPECT_EQ(got, kWant);
  EXPECT_EQ(taxsuite::test::ErrorNumberOf([&] { files.LineInput(1); }), kErrInputPastEnd);

  WriteFile("MIXED.TXT", "12,rest of line\r\nnext\x1Ahidden\r\n");
  files.Open(2, "MIXED.TXT", FileMode::kInput);
  EXPECT_EQ(files.InputNumber(2), 12);
  // The number took its comma with it, so the rest of the line starts right after that. Item and
  // line input share one position in the file.
  EXPECT_EQ(files.LineInput(2), "rest of line");
  EXPECT_EQ(files.LineInput(2), "next");
  EXPECT_TRUE(files.Eof(2));
}

TEST_F(Files, NumbersModesAndOpenErrors) {
  WriteFile("HERE.TXT", "x\r\n");
  EXPECT_EQ(files.FreeFile(), 1);
  files.Open(1, "HERE.TXT", FileMode::kInput);
  files.Open(3, "OUT.TXT", FileMode::kOutput);
  // The lowest free number is given, not the one after the highest in use.
  EXPECT_EQ(files.FreeFile(), 2);
  struct Case {
    const char* what;
    std::function<void()> op;
    int error;
  };
  // The rows lean on numbers 1 and 3 being open and 2 being free. If one of the opens on 2
  // succeeded by mistake, later rows would report a file already open instead of their own error.
  const Case kCases[] = {
      {"number open twice", [&] { files.Open(1, "OTHER.TXT", FileMode::kOutput); }, kErrFileAlreadyOpen},
      {"number 0", [&] { files.Open(0, "A.TXT", FileMode::kOutput); }, kErrBadFileNameOrNumber},
      {"number 256", [&] { files.Open(256, "A.TXT", FileMode::kOutput); }, kErrBadFileNameOrNumber},
      {"missing input file", [&] { files.Open(2, "MISSING.TXT", FileMode::kInput); }, kErrFileNotFound},
      {"missing folder", [&] { files.Open(2, "NODIR\\A.TXT", FileMode::kOutput); }, kErrPathNotFound},
      {"unmapped drive", [&] { files.Open(2, "Q:\\A.TXT", FileMode::kAppend); }, kErrPathNotFound},
      {"a folder", [&] { files.Open(2, ".", FileMode::kInput); }, kErrPathFileAccess},
      {"a folder as random", [&] { files.Open(2, ".", FileMode::kRandom, 10); }, kErrPathFileAccess},
      {"empty name", [&] { files.Open(2, "   ", FileMode::kOutput); }, kErrBadFileName},
      {"input from a printer", [&] { files.Open(2, "LPT1:", FileMode::kInput); }, kErrBadFileMode},
      {"random on a printer", [&] { files.Open(2, "LPT1", FileMode::kRandom, 10); }, kErrBadFileMode},
      {"print on an input file", [&] { files.PrintLine(1, "x"); }, kErrBadFileMode},
      {"input from an output file", [&] { files.InputItem(3); }, kErrBadFileMode},
      {"record read on a text file", [&] { files.GetRecord(1, 1); }, kErrBadFileMode},
      {"length of a number not open", [&] { files.Lof(2); }, kErrBadFileNameOrNumber},
      {"end-of-file of a number not open", [&] { files.Eof(200); }, kErrBadFileNameOrNumber},
      {"closing a number not open", [&] { files.Close(2); }, 0},
      {"closing number 0", [&] { files.Close(0); }, 0},
      {"kill of an open file", [&] { files.Kill("here.txt"); }, kErrFileAlreadyOpen},
      {"kill of an absent file", [&] { files.Kill("NONE.TXT"); }, 0},
      {"kill of an empty name", [&] { files.Kill(""); }, 0},
  };
  for (const Case& c : kCases) EXPECT_EQ(taxsuite::test::ErrorNumberOf(c.op), c.error) << c.what;
  EXPECT_FALSE(files.IsOpen(2)) << "a failed open leaves the number free";

  files.CloseAll();
  EXPECT_FALSE(files.IsOpen(1));
  // Works now that no number holds the file; the same call was refused above.
  files.Kill("here.txt");
  EXPECT_FALSE(files.Exists("HERE.TXT"));
  // One file may be open under many numbers at once, so a single name is enough to use them all
  // up.
  for (int n = 1; n <= FileTable::kMaxFileNumber; ++n) files.Open(n, "OUT.TXT", FileMode::kAppend);
  EXPECT_EQ(taxsuite::test::ErrorNumberOf([&] { files.FreeFile(); }), kErrTooManyFiles);
}

// A private file is its owner's alone whatever the umask; a name that exists already, even as a link to
// nowhere, is never opened in its place.
TEST_F(Files, CreatePrivateMakesAnOwnerOnlyFileAndRefusesAnExistingName) {
  // With a mask of 0 the system removes no permissions, so the owner-only result must come from
  // CreatePrivate itself. The mask belongs to the whole process and is put back right after the
  // call.
  const mode_t savedUmask = ::umask(0);
  files.CreatePrivate("NEW.$$$");
  ::umask(savedUmask);
  EXPECT_EQ(std::filesystem::status("NEW.$$$").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(std::filesystem::file_size("NEW.$$$"), 0u);

  WriteFile("OLD.$$$", "kept");
  // An ordinary existence check follows the link, finds nothing and would let the name pass.
  std::filesystem::create_symlink("NOWHERE.$$$", "LINK.$$$");
  struct Case {
    const char* what;
    const char* name;
    int error;
  };
  const Case kCases[] = {{"an existing file", "OLD.$$$", kErrFileAlreadyExists},
                         {"a link to nowhere", "LINK.$$$", kErrFileAlreadyExists},
                         {"a missing folder", "NODIR\\A.$$$", kErrPathNotFound},
                         {"a device", "LPT1:", kErrBadFileMode}};
  for (const Case& c : kCases) {
    EXPECT_EQ(taxsuite::test::ErrorNumberOf([&] { files.CreatePrivate(c.name); }), c.error) << c.what;
  }
  EXPECT_EQ(ReadFile("OLD.$$$"), "kept");
  // The file the link points to must not have been created by the refused call.
  EXPECT_FALSE(std::filesystem::exists("NOWHERE.$$$"));
}

TEST_F(Files, DevicesWriteToTheirCaptureFilesOrTheirSettings) {
  Settings settings;
  // LPT3 is redirected by the settings; LPT1 has no entry and goes to its capture file.
  settings.SetDevice("LPT3", Dir() / "printer.out");
  files.UseSettings(settings);

  // The literal is split because the E after \x1B would count as a hex digit. The length 10
  // includes the NUL.
  const std::string kPcl(
      "\x1B"
      "E\x1B(s0B\0\r\n",
      10);
  files.Open(1, "LPT1", FileMode::kOutput);
  files.PrintLine(1, "page one");
  files.Close(1);
  // Opening a device for output doesn't empty its capture, unlike a disk file, so these bytes land
  // behind "page one".
  files.Open(1, "c:\\tax\\prn:", FileMode::kOutput);  // PRN is LPT1, in any folder
  files.WriteBytes(1, kPcl);
  files.Close(1);
  EXPECT_EQ(ReadFile("PRINTOUT/LPT1.PRN"), "page one\r\n" + kPcl) << "a device capture is appended to";

  files.Open(2, "lpt3:bin", FileMode::kOutput);
  files.Print(2, "to the port");
  // A device has no length, even after something was printed to it.
  EXPECT_EQ(files.Lof(2), 0);
  files.Close(2);
  EXPECT_EQ(ReadFile("printer.out"), "to the port");

  files.Open(3, "SCRN:", FileMode::kOutput);
  files.PrintLine(3, "captured");
  files.Close(3);
  EXPECT_EQ(ReadFile("PRINTOUT/SCRN.PRN"), "captured\r\n");

  std::string screen;
  // From here on screen output goes to the sink instead of the capture file, which therefore still
  // holds only "captured" at the end.
  files.SetScreenSink([&](std::string_view bytes) { screen += bytes; });
  files.Open(3, "con", FileMode::kOutput);
  files.PrintLine(3, "on screen");
  files.Close(3);
  EXPECT_EQ(screen, "on screen\r\n");
  EXPECT_EQ(ReadFile("PRINTOUT/SCRN.PRN"), "captured\r\n");
  EXPECT_FALSE(files.Exists("LPT1")) << "a device is not a file";
}

TEST_F(Files, SettingsFileInTheCurrentDirectoryMapsDrives) {
  FileTable fresh;  // loads TAXSUITE.CFG itself at the first use
  WriteFile("TAXSUITE.CFG", "# the return's drive\ndrive c = data\n");
  WriteFile("data/Tax/SAMPLE.P02", "rec");
  // Drive C becomes the folder data, and the rest of the path is matched without regard to case,
  // so TAX finds Tax.
  fresh.Open(1, "C:\\TAX\\sample.p02", FileMode::kInput);
  EXPECT_EQ(fresh.LineInput(1), "rec");
  EXPECT_TRUE(fresh.Exists("c:\\tax\\SAMPLE.P02"));

  // A second table is needed because the first has already loaded its settings.
  FileTable broken;
  WriteFile("TAXSUITE.CFG", "drive c = data\nLPT9 = /dev/null\n");
  try {
    // The name has no drive at all, but the settings are read at the first open and the bad second
    // line stops it.
    broken.Open(1, "X.TXT", FileMode::kOutput);
    ADD_FAILURE() << "a malformed settings file must stop the open";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), kErrSyntaxError);
    // rfind with position 0 tests for a prefix: the detail must begin with the file name and the
    // line number.
    EXPECT_EQ(e.Detail().rfind("TAXSUITE.CFG:2: ", 0), 0u) << e.Detail();
  }
}

}  // namespace
}  // namespace taxsuite::rt
