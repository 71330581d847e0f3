/*
 * Tests the lookups that turn the current print job into a form: finding its queue entry, checking
 * the list of unavailable forms, and deriving its title and file names. The fixture fills the
 * print queue, and CurrentJob points PrintCtl(1) at a job, from which PRTMISC takes the print
 * code, page and copy. Results come back through the shared record m->cb, so a test sets the
 * fields it depends on before each call. Closing the output channels and three small helpers are
 * tested at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "PrintLibFixture.h"
#include "print_control/ASCIIZ.h"
#include "print_control/CLOSELPT.h"
#include "print_control/FINDMSTR.h"
#include "print_control/PRTALLOW.h"
#include "print_control/PRTMISC.h"
#include "print_control/STRIPZER.h"
#include "print_control/SWAPCLRS.h"

namespace taxsuite {
namespace {

using test::PrintLibTest;
using test::WriteFile;

class FormLookup : public PrintLibTest {
 protected:
  // Entries 1 to 5 are filled and entry 0 is left alone, since index 0 is the answer for "not
  // found". SCHD stands at both 2 and 4 with different form codes, to show which one a search
  // picks. The attributes 41 to 45 tell the entries apart.
  void SetUp() override {
    PrintLibTest::SetUp();
    auto& q = m->cb.PrintQueue;
    q.Dim(0, 5);
    const char* codes[] = {"", "1120", "SCHD", "4562#2", "SCHD", "8825#X"};
    const char* forms[] = {"", "1120", "1120D", "4562", "1120DX", "8825"};
    for (int i = 1; i <= 5; ++i) {
      q(i).SetPrintCode(codes[i]);
      q(i).SetFormCode(forms[i]);
      q(i).SetFormAttribute(static_cast<int16_t>(40 + i));
    }
    m->cb.PrintCtl.Dim(1, 1);
    m->cb.PrintJobs.Dim(0, 3);
  }
  // The job is chosen by its index in PrintCtl(1), so the print code must go into that same
  // element of PrintJobs.
  void CurrentJob(int job, const std::string& printCode, int16_t page, int16_t copy) {
    m->cb.PrintJobs(job).SetPrintCode(printCode);
    m->cb.PrintCtl(1).SetJobIndex(static_cast<int16_t>(job));
    m->cb.PrintCtl(1).SetPage(page);
    m->cb.PrintCtl(1).SetCopyNumber(copy);
  }
};

// The code is passed by reference and comes back without its trailing blanks, found or not;
// leading blanks stay and prevent a match. The result is the entry's index, or 0 when there is
// none.
TEST_F(FormLookup, FindFormEntry) {
  struct Case {
    std::string code;
    int16_t index;
    std::string left;
  };
  const Case kCases[] = {{"1120", 1, "1120"},       {"SCHD    ", 2, "SCHD"},  // the lower of two equal codes
                         {"4562#2  ", 3, "4562#2"}, {" 1120", 0, " 1120"},    // leading blanks count
                         {"1120S", 0, "1120S"},     {"", 0, ""}};
  for (const Case& c : kCases) {
    std::string code = c.code;
    EXPECT_EQ(FINDMSTR::FindFormEntry(*m, code), c.index) << '"' << c.code << '"';
    EXPECT_EQ(code, c.left) << '"' << c.code << '"';
  }
  // An erased queue has no bounds to search and must give 0, not a subscript error.
  m->cb.PrintQueue.Erase();
  std::string code = "1120";
  EXPECT_EQ(FINDMSTR::FindFormEntry(*m, code), 0);
}

// The list names the forms that may not be used: 0 means the code is on it, -1 that it is not or
// that there is no list. The file name starts with the return type letter. With show 0 a listed
// form is refused without box or sound, and with show 1 an unlisted one, "8825a", is silent too.
TEST_F(FormLookup, FormAvailable) {
  m->cb.ReturnTypeLetter = "C";
  // no list: every form is available
  EXPECT_EQ(PRTALLOW::FormAvailable(*m, "4562", "Depreciation", 1), -1);
  WriteFile("C00Allow.dat", "8825\r\n4562\r\n");
  struct Case {
    std::string code;
    int16_t show;
    int16_t result;
  };
  // lines compare exactly: no trimming, no case folding
  const Case kCases[] = {{"4562", 0, 0}, {"8825", 0, 0}, {"1120", 0, -1}, {"4562 ", 0, -1}, {"8825a", 1, -1}};
  for (const Case& c : kCases) {
    atWaits.clear();
    EXPECT_EQ(PRTALLOW::FormAvailable(*m, c.code, "T", c.show), c.result) << c.code;
    EXPECT_TRUE(sound_->Events().empty()) << c.code;
    EXPECT_EQ(Screen().Text(), std::string(25, '\n')) << c.code;
  }
  // File number 1 must be free again after a match as well as after a full read, or a later open
  // on it would fail.
  EXPECT_FALSE(m->rt.Files().IsOpen(1));
}

TEST_F(FormLookup, UnavailableBoxWaitsFourSecondsOrAKey) {
  m->cb.ReturnTypeLetter = "C";
  WriteFile("C00Allow.dat", "4562\r\n");
  Screen().WriteAt(12, 5, "underneath", 7);
  const rt::ScreenImage before = Screen().Save();
  // The x is held back until the box is drawn. The y on the second line proves that the box takes
  // only the keys that ended its wait.
  Keys("when \"Press Any Key\" \"x\"\n\"y\"");
  EXPECT_EQ(PRTALLOW::FormAvailable(*m, "4562", "Depreciation and Amortization", 1), 0);
  // the key ended the wait and was swallowed, the screen is back
  EXPECT_LT(clock_->Elapsed(), 1.0);
  EXPECT_EQ(Screen().Save().cells, before.cells);
  EXPECT_EQ(m->rt.Keyboard().Inkey()->code, 'y');
  const std::vector<rt::RecordingSound::Event> beep = {{1000, 1, false}};
  EXPECT_EQ(sound_->Events(), beep);
  // without a key: four seconds of the time of day
  EXPECT_EQ(PRTALLOW::FormAvailable(*m, "4562", "Depreciation", 1), 0);
  // The elapsed time covers both calls. The clock starts half a second into a second and the limit
  // counts from a whole one, so a second call in that same second ends 3.5 seconds after the
  // start, and a later one ends later.
  EXPECT_GT(clock_->Elapsed(), 3.5);
}

// A fake clock that keeps the screen as it stood at the first pause of a wait.
class PeekingClock : public rt::FakeClock {
 public:
  // Only a reference is kept, so the screen must outlive the clock.
  explicit PeekingClock(const rt::Screen& screen) : screen_(screen) {}
  // The first pause comes after the box is drawn, and later pauses leave that picture alone. The
  // call must be passed on, because it moves the fake time forward; without it a wait for the time
  // to pass would not end.
  void Sleep(double seconds) override {
    if (!seen) seen = screen_.Save();
    FakeClock::Sleep(seconds);
  }
  // Empty until the first pause, so a test can tell that no wait took place.
  std::optional<rt::ScreenImage> seen;

 private:
  const rt::Screen& screen_;
};

TEST_F(FormLookup, UnavailableBoxText) {
  m->cb.ReturnTypeLetter = "C";
  m->cb.BoxAttr = 0x3F;
  WriteFile("C00Allow.dat", "1120\r\n4562\r\n");
  auto clock = std::make_unique<PeekingClock>(Screen());
  // The reference is taken before the pointer is moved away; it stays good as long as the run time
  // keeps this clock.
  PeekingClock& peek = *clock;
  m->rt.SetClock(std::move(clock));
  PRTALLOW::FormAvailable(*m, "4562", "Depreciation", 1);
  ASSERT_TRUE(peek.seen.has_value());
  // WaitRow reads from atWaits, so the picture is added there to be read like any other wait.
  atWaits.push_back(*peek.seen);
  struct Case {
    int row, column;
    std::string text;
  };
  const Case kCases[] = {{10, 10, "\xC9" + std::string(59, '\xCD') + "\xBB"},
                         {12, 12, "FORM : Depreciation"},
                         {14, 16, "This form is unavailable in the current release."},
                         {16, 34, "Press Any Key"},
                         {17, 10, "\xC8" + std::string(59, '\xCD') + "\xBC"}};
  for (const Case& c : kCases) {
    const std::string row = WaitRow(0, c.row);
    EXPECT_EQ(row.substr(static_cast<std::size_t>(c.column - 1), c.text.size()), c.text) << "row " << c.row;
    // Cells are stored row by row, 80 to a row and counted from 0: row 12, column 12 is 11 * 80 +
    // 11 = 891.
    const rt::Cell cell = peek.seen->cells[static_cast<std::size_t>((c.row - 1) * 80 + c.column - 1)];
    EXPECT_EQ(cell.attr, 0x3F) << "row " << c.row;
  }
  EXPECT_EQ(Screen().Text(), std::string(25, '\n'));
}

// An empty list marks no form unavailable: with the forms filter on, every form may still print.
TEST_F(FormLookup, EmptyUnavailableListListsNothing) {
  m->cb.ReturnTypeLetter = "S";
  WriteFile("S00Allow.dat", "");
  EXPECT_EQ(PRTALLOW::FormAvailable(*m, "1120S", "", 1), -1);
  EXPECT_EQ(PRTALLOW::FormAvailable(*m, "", "", 1), -1) << "not even an empty code";
  EXPECT_TRUE(sound_->Events().empty());
  EXPECT_FALSE(m->rt.Files().IsOpen(1));
}

TEST_F(FormLookup, LoadCurrentJobAndTitle) {
  PrintJobRecord& job = m->cb.PrintJobs(2);
  // Three characters, then a field of exactly 22 with blanks on both sides, then text that must
  // not reach the short title.
  job.SetTitle(std::string(" * ") + "  Form 4562 Page 1    " + "  rest of the title");
  job.SetSelectionIndex(11);
  job.SetCopyCount(3);
  job.SetValueAt93(-4);
  CurrentJob(2, "4562#2", 2, 5);
  PRTMISC::LoadCurrentJob(*m);
  EXPECT_EQ(m->cb.FormPage, 2);
  EXPECT_EQ(m->cb.FormInstance, 5);
  EXPECT_EQ(m->cb.JobValueA, -4);
  EXPECT_EQ(m->cb.JobValueB, 11);
  EXPECT_EQ(m->cb.JobValueC, 3);
  EXPECT_EQ(m->cb.FormShortTitle, "Form 4562 Page 1");

  struct Case {
    std::string title;
    std::string shortTitle;
  };
  // The short title is characters 4 to 25 with blanks and NULs taken off both ends. A title
  // shorter than four characters gives an empty one, and the 30 digits give the 22 from the first
  // 4 to the second 5.
  const Case kCases[] = {{" * " + std::string(22, ' ') + "Tail", ""},
                         {"ab", ""},
                         {std::string("xyz") + std::string("\0\0Sched\0 ", 9), "Sched"},
                         {"123456789012345678901234567890", "4567890123456789012345"}};
  for (const Case& c : kCases) {
    job.SetTitle(c.title);
    PRTMISC::CurrentJobTitle(*m);
    EXPECT_EQ(m->cb.FormShortTitle, c.shortTitle) << '"' << c.title << '"';
  }
}

// The stem is the directory, N, the year digits, up to five characters of the form code and the
// page: 1120D on page 3 gives N951120D3. The extension's last character is what follows the "#",
// or 1 without one, whatever the copy number. The saved file ends in three hexadecimal digits, so
// copy 26 gives 01A; a "#2" overrides copy 9, and "#X", not being a number, gives 000. Without a
// program directory the forms directory is used.
TEST_F(FormLookup, FormFileNames) {
  m->cb.ReturnTypeLetter = "C";
  m->cb.TaxYearDigits = "95";
  m->cb.FormsDirectory = "C:\\FORMS\\";
  struct Case {
    std::string printCode;
    int16_t page, copy;
    std::string programDir;
    int16_t index;
    std::string formCode, stem, assign, pfile, saved;
  };
  const Case kCases[] = {
      {"1120", 1, 1, "D:\\TAX\\", 1, "1120", "C:\\FORMS\\N9511201.", "C:\\FORMS\\dat\\N9511201.CA1",
       "C:\\FORMS\\dat\\N9511201.CP1", "D:\\TAX\\prt\\vforms\\N9511201.001"},
      // copies in hexadecimal, the first five characters of the form code
      {"SCHD  ", 3, 26, "", 2, "1120D", "C:\\FORMS\\N951120D3.", "C:\\FORMS\\dat\\N951120D3.CA1",
       "C:\\FORMS\\dat\\N951120D3.CP1", "C:\\FORMS\\\\vforms\\N951120D3.01A"},
      // the "#" names the copy
      {"4562#2", 2, 9, "D:\\TAX\\", 3, "4562", "C:\\FORMS\\N9545622.", "C:\\FORMS\\dat\\N9545622.CA2",
       "C:\\FORMS\\dat\\N9545622.CP2", "D:\\TAX\\prt\\vforms\\N9545622.002"},
      {"8825#X", 1, 4, "D:\\TAX\\", 5, "8825", "C:\\FORMS\\N9588251.", "C:\\FORMS\\dat\\N9588251.CAX",
       "C:\\FORMS\\dat\\N9588251.CPX", "D:\\TAX\\prt\\vforms\\N9588251.000"},
  };
  for (const Case& c : kCases) {
    m->cb.ProgramDirectory = c.programDir;
    CurrentJob(1, c.printCode, c.page, c.copy);
    // LoadCurrentJob is not called here, so the page and copy it would set are put in by hand.
    m->cb.FormPage = c.page;
    m->cb.FormInstance = c.copy;
    PRTMISC::FormFileNames(*m);
    EXPECT_EQ(m->cb.FormIndex, c.index) << c.printCode;
    EXPECT_EQ(m->cb.FormCode, c.formCode) << c.printCode;
    EXPECT_EQ(m->cb.FormAttribute, 40 + c.index) << c.printCode;
    EXPECT_EQ(m->cb.FormFileStem, c.stem) << c.printCode;
    EXPECT_EQ(m->cb.FormHpFile, c.stem + "hp") << c.printCode;
    EXPECT_EQ(m->cb.FormCgFile, c.stem + "cg") << c.printCode;
    EXPECT_EQ(m->cb.FormFieldListName, c.assign.substr(0, c.assign.size() - 3) + "Cdt") << c.printCode;
    EXPECT_EQ(m->cb.FieldAssignmentFileName, c.assign) << c.printCode;
    EXPECT_EQ(m->cb.FormPFileName, c.pfile) << c.printCode;
    EXPECT_EQ(m->cb.SavedFormFileName, c.saved) << c.printCode;
  }
  m->cb.PrintQueue(3).SetPrintCode("4562#2");
  CurrentJob(1, "4562x", 1, 1);
  // A print code that no queue entry has raises a subscript error; it does not give file names for
  // a blank form.
  EXPECT_EQ(test::ErrorNumberOf([&] { PRTMISC::FormFileNames(*m); }), rt::kErrSubscriptOutOfRange);
}

TEST_F(FormLookup, FormIdIsThePrintCodeInCapitals) {
  // The queue holds the code in small letters too, because the search compares it as written and
  // only FormId is turned into capitals.
  m->cb.PrintQueue(4).SetPrintCode("sch d");
  CurrentJob(1, "sch d", 1, 1);
  m->cb.TaxYearDigits = "95";
  PRTMISC::FormFileNames(*m);
  EXPECT_EQ(m->cb.FormId, "SCH D");
}

TEST_F(FormLookup, CloseChannelsClosesTheNumbersAsTheyStand) {
  PrintCtlRecord& ctl = m->cb.PrintCtl(1);
  m->rt.Files().Open(3, "one.txt", rt::FileMode::kOutput);
  m->rt.Files().Open(7, "two.txt", rt::FileMode::kOutput);
  m->rt.Files().Open(8, "other.txt", rt::FileMode::kOutput);
  ctl.SetOutputOpenFlag(1, -1);
  ctl.SetOutputFileNumber(1, 3);
  // channel 2 was never opened: its flag is 0 and its number word 0
  ctl.SetOutputOpenFlag(3, 0);  // a flag already clear does not stop the close
  ctl.SetOutputFileNumber(3, 7);
  // Closing goes by the file number and not by the flag. Channel 2 has number 0, which must
  // neither fail nor close everything, so the unrelated file 8 has to stay open.
  CLOSELPT::CloseChannels(*m);
  EXPECT_FALSE(m->rt.Files().IsOpen(3));
  EXPECT_FALSE(m->rt.Files().IsOpen(7));
  EXPECT_TRUE(m->rt.Files().IsOpen(8));
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(ctl.OutputOpenFlag(k), 0) << k;
  // The flag is cleared but the number stays, so a number alone does not show that a channel is
  // open.
  EXPECT_EQ(ctl.OutputFileNumber(1), 3);
}

// Stripping stops at the first character that is not a zero, so a leading blank protects the zeros
// after it, and a text of zeros alone becomes empty. ASCIIZ adds one NUL, but a text that already
// ends in one gives an empty result. Swapping twice restores both attributes.
TEST(SmallHelpers, StripLeadingZerosAsciizSwapColors) {
  const std::pair<std::string, std::string> kStrip[] = {
      {"000120", "120"}, {"0", ""}, {"", ""}, {"000", ""}, {"1020", "1020"}, {" 012", " 012"}};
  for (const auto& [in, out] : kStrip) EXPECT_EQ(STRIPZER::StripLeadingZeros(in), out) << '"' << in << '"';
  EXPECT_EQ(ASCIIZ::ASCIIZ("FEDSCRN.LIB"), std::string("FEDSCRN.LIB\0", 12));
  EXPECT_EQ(ASCIIZ::ASCIIZ(""), std::string("\0", 1));
  EXPECT_EQ(ASCIIZ::ASCIIZ(std::string("AB\0", 3)), "");
  Machine m;
  m.cb.LineAttr = 0x1B;
  m.cb.BoxAttr = 0x4F;
  SWAPCLRS::SwapColors(m);
  EXPECT_EQ(m.cb.LineAttr, 0x4F);
  EXPECT_EQ(m.cb.BoxAttr, 0x1B);
  SWAPCLRS::SwapColors(m);
  EXPECT_EQ(m.cb.LineAttr, 0x1B);
  EXPECT_EQ(m.cb.BoxAttr, 0x4F);
}

}  // namespace
}  // namespace taxsuite
