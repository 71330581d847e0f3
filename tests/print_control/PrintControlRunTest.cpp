/*
 * Runs entries of PFRM against a small partnership return with scripted keys and checks which
 * program each entry hands over to. A test loads the return, adjusts the common block or the
 * folder, queues its keys and calls Enter, which turns the thrown hand-over into a program name.
 * Two things outlive an entry: the common block carries the phase and the state and planner
 * counters to the next entry on the same machine, and the FDPRINT files carry the chosen forms to
 * another machine. SaveSelection, ReadSelection and StatementSetOf are also called directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "PrintLibFixture.h"
#include "print_control/PFRM.h"
#include "print_control/PrintControlRun.h"
#include "shared/TextHelpers.h"
#include "standins/STARTER.h"
#include "toolkit/BitString.h"
#include "toolkit/ScreenLibrary.h"

namespace taxsuite::PrintControlRun {
namespace {

// A partnership with three forms: Form 1065, the notes (one copy per note, three notes) and Form 4797.
const char* const kReturn =
    "ReturnTypeLetter = \"P\"\n"
    "TaxYearDigits = \"95\"\n"
    "ReturnBaseName = \"T\"\n"
    "ScreenLibraryName = \"PRINT.SLB\"\n"
    "H1 = \"TEST PARTNERS\"\n"
    "G90 = \"first note\"\n"
    "G91 = \"second note\"\n"
    "G93 = \"third note\"\n"
    "LineAttr = 7\n"
    "BoxAttr = 112\n"
    "FormsFilterOn = -1\n"
    "FormPrintFlags(1) = \"F\"\n"
    "FormPrintFlags(2) = \"F\"\n"
    "FormPrintFlags(3) = \"F\"\n"
    "PrintCopyLimit = 1\n"
    "PrintCtl(1).PlannerChoice = \"N\"\n"
    "PrintCtl(1).StateChoice = \"N\"\n";

// The leading 0 stands for no heading lines, and the 3 is the number of forms. The notes line ends
// with data file 0, selection index 9 and copy count 0, so the chosen notes are kept in
// SelectionStrings(9).
const char* const kFormsList =
    "0\r\n3\r\n"
    "1,\"1065\",1,\"Form 1065\",\"Partnership return\",1,0,0,\"1065\",0,0,1,\"\"\r\n"
    "2,\"NOTES\",2,\"Notes\",\"Notes to the return\",0,0,0,\"NOTES\",0,9,0,\"Note\"\r\n"
    "3,\"4797A\",3,\"Form 4797\",\"Sales of business property\",3,0,0,\"4797A\",0,0,1,\"\"\r\n";

class PrintControlRunTest : public test::PrintLibTest {
 protected:
  void SetUp() override {
    PrintLibTest::SetUp();
    m->rt.SetProgramLookup([](std::string_view) { return true; });
    std::string screens;
    for (const char* name : {"PRINT2", "PRINT3", "PRINT4", "PRINT5", "PRINT7", "PRTCHAR"})
      screens += test::ReadFile(test::SourcePath(std::string("screens/") + name + ".scr"));
    test::WriteFile("PRINT.SLB", kit::BuildScreenLibrary(screens));
    // the field layouts of the printer set-up and soft-font screens
    for (const char* name : {"prtChar.dat", "softFont.dat"})
      test::WriteFile(name, test::ReadFile(test::SourcePath(std::string("screens/") + name)));
    test::WriteFile("P00prtS.dat", kFormsList);
  }
  // The extra lines follow those of kReturn, and the tests rely on the later assignment winning:
  // kReturn sets PrintCopyLimit to 1, and a test that adds PrintCopyLimit = 0 runs with 0.
  void Load(const std::string& extra) {
    test::WriteFile("T.RET", std::string(kReturn) + extra);
    STARTER::Start(*m, "T.RET", "T.RET");
    for (int w = 1; w <= 10; ++w) Ctl().SetCountWord(w, 1);  // nothing below the limit
  }
  PrintCtlRecord& Ctl() { return m->cb.PrintCtl(1); }
  // One entry of PFRM: the program it handed over to.
  std::string Enter() {
    // A hand-over leaves Main as a thrown ChainTo, so a normal return is itself a failure. A
    // RuntimeError that gets this far was not taken by the trap; the 25 rows of each key wait go
    // into the message to show where the run stood.
    try {
      PFRM::Main(*m);
    } catch (const rt::RuntimeError& e) {
      std::string dump;
      for (std::size_t w = 0; w < atWaits.size(); ++w)
        for (int r = 1; r <= 25; ++r) dump += WaitRow(w, r) + "\n";
      ADD_FAILURE() << e.what() << "\n" << dump;
      return "";
    } catch (const rt::ChainTo& to) {
      m->rt.ClearTrap();  // as the runner does at a hand-over
      return rt::NormaliseProgramName(to.name);
    }
    // Enter returns a string, so the non-fatal ADD_FAILURE is needed: the fatal gtest macros
    // return without a value and do not compile here. The empty name then fails the caller's
    // comparison too.
    ADD_FAILURE() << "PFRM returned without a hand-over";
    return "";
  }
  // A fresh machine in the same folder: the next return of the preparer.
  void NextReturn() {
    // The file writes of SetUp are not repeated, so saved selections and data files stay as the
    // last run left them. The program lookup belongs to the machine and has to be set again.
    m = std::make_unique<Machine>();
    SetUpMachine();
    m->rt.SetProgramLookup([](std::string_view) { return true; });
  }
  // How many key waits showed the trap's error window.
  int ErrorWindows() const {
    // Key waits are counted, not openings of the window: a script that answers it with Enter and
    // then Esc gives 2.
    int n = 0;
    for (std::size_t w = 0; w < atWaits.size(); ++w) n += WaitShows(w, "ERROR has been detected") ? 1 : 0;
    return n;
  }
  void SetStates(std::initializer_list<const char*> codes) {
    int k = 0;
    for (const char* c : codes) Ctl().SetStateCode(++k, c);
    Ctl().SetStateCount(static_cast<int16_t>(k));
  }
};

TEST_F(PrintControlRunTest, FirstStatePassEntersEachStateThenTheProgramItselfInPhase2) {
  Load("PrintCtl(1).FederalChoice = \"A\"\nPrintCtl(1).StateChoice = \"S\"\nPrintCopyLimit = 0\n");
  SetStates({"NJ", "OH", "CA"});
  test::WriteFile("T.OH8", "old state statements");
  const char* const kSets[] = {"NJ", "OH", "CA"};
  // The same machine is entered three times, and each entry must move CurrentState on by one. File
  // names join the base name T and the statement set: state 1 has the stem T.NJ, the second name
  // T.NJN and channel 9 on T.NJ9.
  for (int k = 1; k <= 3; ++k) {
    ASSERT_EQ(Enter(), "REGENTRY") << "state " << k;
    EXPECT_EQ(Ctl().CurrentState(), k);
    EXPECT_EQ(Ctl().Phase(), 1);
    EXPECT_EQ(m->cb.StatementSet, kSets[k - 1]);
    EXPECT_EQ(m->cb.StateFileStem, std::string("T.") + kSets[k - 1]);
    EXPECT_EQ(m->cb.StateFileNameN, std::string("T.") + kSets[k - 1] + "N");
    EXPECT_EQ(Text::Trim(m->cb.PrintChannelTable(9).Target()), std::string("T.") + kSets[k - 1] + "9");
  }
  EXPECT_EQ(m->cb.CurrentStateName, "California");
  EXPECT_FALSE(std::filesystem::exists("T.OH8")) << "the first pass starts the state's channel files anew";
  // With no state left, the fourth entry chains to its own program and sets the state counter back
  // to 0, so that the pass in phase 2 counts from the start.
  EXPECT_EQ(Enter(), "PFRM");
  EXPECT_EQ(Ctl().Phase(), 2);
  EXPECT_EQ(Ctl().CurrentState(), 0);
}

TEST_F(PrintControlRunTest, NewJerseyAndOhioTakeTheReturnsVariant) {
  struct Case {
    const char* type;
    int flag;
    const char* answer;
    const char* code;
    const char* set;
  };
  const Case kCases[] = {
      {"C", 16, "2", "NJ", "NX"}, {"S", 9, "3", "NJ", "N2"},  {"P", 67, "4", "NJ", "N3"},
      {"P", 67, "0", "NJ", "NJ"}, {"C", 16, "1", "OH", "OH"}, {"P", 67, "2", "OH", "O2"},
      {"S", 9, "9", "OH", "OH"},  {"S", 9, "2", "NY", "NY"},  {"I", 16, "2", "NJ", "NJ"},
      {"C", 9, "2", "NJ", "NJ"},  // the flag of another type is not looked at
  };
  for (const Case& c : kCases) {
    m->cb.ReturnFlags.Dim(0, 100);
    m->cb.ReturnFlags(c.flag) = c.answer;
    m->cb.ReturnTypeLetter = c.type;
    EXPECT_EQ(StatementSetOf(*m, c.code), c.set)
        << c.type << " flag " << c.flag << "=" << c.answer << " " << c.code;
  }
}

TEST_F(PrintControlRunTest, SavedSelectionRoundTrip) {
  Load("");
  PrintJobList::JobList jobs;
  // A bound of 2 means three jobs, because job 0 is saved too. FDPRINT2.1 holds the bound,
  // FDPRINT.1 one record of 128 bytes per job, and FDPRINT3.1 the strings, each as its length and
  // then one line per byte.
  jobs.Dim(0, 2);
  jobs(0).SetPrintCode("ZERO");
  jobs(1).SetPrintCode("1065");
  jobs(2).SetTitle(" * Notes");
  jobs(2).SetCopyCount(3);
  m->cb.SelectionStrings.Dim(0, 50);
  // The explicit length keeps the leading zero byte, which would end a plain C string at once. The
  // bytes above 127 must be written as 255 and 128, not as negative numbers.
  m->cb.SelectionStrings(1) = std::string("\x00\xFF\x80", 3);
  m->cb.SelectionStrings(50) = "A";
  SaveSelection(*m, jobs);
  EXPECT_EQ(test::ReadFile("FDPRINT2.1"), "2\r\n");
  EXPECT_EQ(std::filesystem::file_size("FDPRINT.1"), 3u * 128u);
  EXPECT_EQ(test::ReadFile("FDPRINT.1").substr(2, 4), "ZERO") << "job 0 is record 1";
  std::string strings = "3\r\n0\r\n255\r\n128\r\n";
  for (int i = 2; i <= 49; ++i) strings += "0\r\n";  // an empty string is the single line "0"
  strings += "1\r\n65\r\n";
  EXPECT_EQ(test::ReadFile("FDPRINT3.1"), strings);

  PrintJobList::JobList back;
  m->cb.SelectionStrings.Dim(0, 50);
  ReadSelection(*m, back);
  ASSERT_EQ(back.UBound(), 2);
  for (int k = 0; k <= 2; ++k) EXPECT_EQ(back(k).Bytes(), jobs(k).Bytes()) << "job " << k;
  EXPECT_EQ(m->cb.SelectionStrings(1), std::string("\x00\xFF\x80", 3));
  EXPECT_EQ(m->cb.SelectionStrings(2), "");
  EXPECT_EQ(m->cb.SelectionStrings(50), "A");
}

TEST_F(PrintControlRunTest, ABadSavedSelectionNamesItsFileAndChangesNothing) {
  Load("");
  PrintJobList::JobList jobs;
  jobs.Dim(0, 1);
  m->cb.SelectionStrings.Dim(0, 50);
  SaveSelection(*m, jobs);
  const std::string good = test::ReadFile("FDPRINT3.1");
  struct Case {
    const char* name;
    const char* file;
    std::string text;
    int number;
    const char* where;
  };
  // Jobs 0 and 1 make two records, so a bound of 5 fails at record 3, the one for job 2. The text
  // 0, 0 gives two empty strings and runs out at string 3. A line stands for one byte, so 300 is
  // refused.
  const Case kCases[] = {
      {"bound beyond the records", "FDPRINT2.1", "5\r\n", rt::kErrInputPastEnd, "FDPRINT.1: record 3"},
      {"negative bound", "FDPRINT2.1", "-1\r\n", rt::kErrIllegalFunctionCall, "FDPRINT2.1: job list bound"},
      {"code above 255", "FDPRINT3.1", "1\r\n300\r\n", rt::kErrIllegalFunctionCall,
       "FDPRINT3.1: selection string 1"},
      {"short strings", "FDPRINT3.1", "0\r\n0\r\n", rt::kErrInputPastEnd, "FDPRINT3.1: selection string 3"},
  };
  for (const Case& c : kCases) {
    SaveSelection(*m, jobs);
    test::WriteFile(c.file, c.text);
    m->cb.SelectionStrings(1) = "keep";
    // The bound 7 and the text "keep" must survive the failure. They do so even when the last file
    // is the bad one, so ReadSelection has to read the three files through before it replaces
    // anything.
    PrintJobList::JobList back;
    back.Dim(0, 7);
    try {
      ReadSelection(*m, back);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.Number(), c.number) << c.name << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << c.name << ": " << e.what();
    }
    EXPECT_EQ(back.UBound(), 7) << c.name;
    EXPECT_EQ(m->cb.SelectionStrings(1), "keep") << c.name;
  }
}

// The first entry marks forms and a copy on the forms list and saves the selection; the entry in phase 2
// prints that selection, not the forms list's fresh marks.
TEST_F(PrintControlRunTest, TheSelectionOfTheFirstEntryIsPrintedInPhase2) {
  Load("PrintCtl(1).FederalChoice = \"S\"\n");
  // The first Space marks Form 1065 and the second the notes, which opens the list of their
  // copies; there Down and Space choose the second. Copies are numbered over the notes that are
  // filled in: G92 is empty, so the text of G93 is Note #3.
  Keys(
      "when \"Federal Forms\" Space Space\n"
      "when \"Note #3 - third note\" Down Space Esc\n"
      "F10\n"
      "when \"PRINT DESTINATION\" \"2\"\n");
  ASSERT_EQ(Enter(), "NATFORMS");
  EXPECT_EQ(Ctl().DispatchMark(), -99);
  EXPECT_EQ(Ctl().JobCount(), 2);
  EXPECT_EQ(Ctl().PrintItemCount(), 2) << "Form 1065 and note 2";
  EXPECT_EQ(m->cb.SecondOutputMode, -1);
  EXPECT_TRUE(m->cb.FilingInfoArray.IsDimensioned());
  ASSERT_GE(atWaits.size(), 3u);
  EXPECT_TRUE(WaitShows(0, "Company: TEST PARTNERS"));
  EXPECT_TRUE(WaitShows(2, "   Note #2 - second note")) << "the copies list";
  std::string saved[3];
  const char* const kSaved[] = {"FDPRINT.1", "FDPRINT2.1", "FDPRINT3.1"};
  for (int f = 0; f < 3; ++f) saved[f] = test::ReadFile(kSaved[f]);

  m = std::make_unique<Machine>();
  // The new machine gets the full SetUp, so the three files were read into memory first and are
  // written back after it for the phase 2 entry to read.
  SetUp();
  Load("PrintCtl(1).FederalChoice = \"S\"\nPrintCtl(1).Phase = 2\n");
  for (int f = 0; f < 3; ++f) test::WriteFile(kSaved[f], saved[f]);
  Keys("when \"PRINT DESTINATION\" \"2\"\n");
  ASSERT_EQ(Enter(), "NATFORMS");
  EXPECT_EQ(Ctl().JobCount(), 2);
  EXPECT_EQ(Text::Trim(m->cb.PrintJobs(2).PrintCode()), "NOTES");
  // Copy n is bit n of the string. Bit 1 clear and bit 2 set show that the choice of note 2 came
  // back; a notes form marked without a chosen copy would have the bits of its three copies set.
  EXPECT_FALSE(kit::BitIsSet(m->cb.SelectionStrings(9), 1));
  EXPECT_TRUE(kit::BitIsSet(m->cb.SelectionStrings(9), 2));

  // Without the saved jobs the selection is made again from the forms list: nothing is marked.
  std::filesystem::remove("FDPRINT.1");
  Keys("when \"PRINT DESTINATION\" \"2\"\n");
  ASSERT_EQ(Enter(), "NATFORMS");
  EXPECT_EQ(Ctl().JobCount(), 0);
}

TEST_F(PrintControlRunTest, EscapeOnAnyScreenEndsTheRunInBatchWithTheLimitCleared) {
  struct Case {
    const char* name;
    const char* federal;
    const char* keys;
  };
  // The last script keeps a "2" ready for the destination menu, the key that leads to NATFORMS in
  // the DestinationMenu test. Esc at the printer's key wait must end in BATCH all the same.
  const Case kCases[] = {
      {"forms list", "S", "when \"Federal Forms\" Esc\n"},
      {"destination menu", "A", "when \"PRINT DESTINATION\" Esc\n"},
      {"printer key wait", "A",
       "when \"PRINT DESTINATION\" \"1\"\nwhen \"Press any key to start\" Esc\nwhen \"PRINT DESTINATION\" "
       "\"2\"\n"},
  };
  for (const Case& c : kCases) {
    m = std::make_unique<Machine>();
    SetUp();
    Load(std::string("PrintCtl(1).FederalChoice = \"") + c.federal + "\"\n");
    Keys(c.keys);
    EXPECT_EQ(Enter(), "BATCH") << c.name;
    // Load put the copy limit and the count words at 1, so these zeros are the work of the Esc
    // path.
    EXPECT_EQ(m->cb.PrintCopyLimit, 0) << c.name;
    EXPECT_EQ(Ctl().CountWord(1), 0) << c.name;
  }
}

TEST_F(PrintControlRunTest, DestinationMenu) {
  struct Case {
    const char* name;
    bool printFileExists;
    int16_t runMode;
    const char* keys;
    int16_t secondMode;
    int16_t toFile;
    char append;
  };
  // Key 1 is the printer, 2 sets SecondOutputMode to -1, and 3 is the print file, which sets
  // PrintPhaseFlagC to -1. Down Up Enter comes back to a menu's first item. Load starts
  // AppendChoice at A, and choosing to overwrite blanks it. Run mode 111 needs no key and ends as
  // if 2 had been pressed.
  const Case kCases[] = {
      {"print file", false, 0, "when \"PRINT DESTINATION\" \"3\"\n", 0, -1, 'A'},
      {"append", true, 0, "when \"FILE ALREADY EXISTS\" \"2\"\n", 0, -1, 'A'},
      {"overwrite", true, 0, "when \"FILE ALREADY EXISTS\" Down Up Enter\n", 0, -1, ' '},
      {"other key: menu again", true, 0,
       "when \"FILE ALREADY EXISTS\" F1\nwhen \"PRINT DESTINATION\" \"2\"\n", -1, 0, 'A'},
      {"printer", false, 0, "when \"PRINT DESTINATION\" Down Up Enter\nwhen \"Press any key\" Space\n", 0, 0,
       'A'},
      {"printer after the set-up keys", false, 0,
       "when \"PRINT DESTINATION\" \"1\"\nwhen \"Press any key\" Alt-C\nwhen \"PRINTER CHARACTERISTICS\" "
       "Esc\n"
       "when \"Press any key\" Alt-D Space\n",  // no soft fonts are asked for: Alt-D only beeps
       0, 0, 'A'},
      {"run mode 111", false, 111, "", -1, 0, 'A'},
  };
  for (const Case& c : kCases) {
    m = std::make_unique<Machine>();
    SetUp();
    Load("PrintCtl(1).FederalChoice = \"A\"\nPrintCtl(1).AppendChoice = \"A\"\nRunMode = " +
         std::to_string(c.runMode) + "\n");
    // An empty file is enough to bring up the question: the presence of T.prt counts, not its
    // length.
    if (c.printFileExists) test::WriteFile("T.prt", "");
    Keys(std::string(c.printFileExists ? "when \"PRINT DESTINATION\" \"3\"\n" : "") + c.keys);
    EXPECT_EQ(Enter(), "NATFORMS") << c.name;
    EXPECT_EQ(m->cb.SecondOutputMode, c.secondMode) << c.name;
    EXPECT_EQ(m->cb.PrintPhaseFlagC, c.toFile) << c.name;
    EXPECT_EQ(Ctl().AppendChoice(), c.append) << c.name;
  }
  // The last screen of a print-file run is PRINT5 with the entity's name.
  m = std::make_unique<Machine>();
  SetUp();
  Load("PrintCtl(1).FederalChoice = \"A\"\n");
  Keys("when \"PRINT DESTINATION\" \"3\"\n");
  ASSERT_EQ(Enter(), "NATFORMS");
  EXPECT_EQ(Cells(13, 18, 24), "Printing : TEST PARTNERS");
}

// After the federal run: only the states whose print marker exists go to the state program.
TEST_F(PrintControlRunTest, SecondStatePassTakesTheMarkedStatesThenEndsInBatch) {
  Load(
      "PrintCtl(1).FederalChoice = \"A\"\nPrintCtl(1).StateChoice = \"S\"\nPrintCtl(1).Phase = 2\n"
      "PrintPhaseFlagA = -1\n");
  SetStates({"NJ", "OH", "CA"});
  for (int w = 2; w <= 5; ++w) Ctl().SetCountWord(w, 0);  // the federal forms are printed
  // The marker's extension is the state's number in the list. With STPrint.2 alone, NJ is skipped
  // and OH taken; the next entry finds no marker for CA and leaves the counter at 4, one past the
  // last state.
  test::WriteFile("STPrint.2", "");
  test::WriteFile("T.OH8", "kept");
  ASSERT_EQ(Enter(), "REGENTRY");
  EXPECT_EQ(Ctl().CurrentState(), 2);
  EXPECT_EQ(m->cb.StatePassActive, -1);
  EXPECT_EQ(m->cb.StatementSet, "OH");
  EXPECT_EQ(Text::Trim(m->cb.PrintChannelTable(8).Target()), "T.OH8");
  EXPECT_TRUE(std::filesystem::exists("T.OH8")) << "old files stay while PrintPhaseFlagA is -1";
  EXPECT_EQ(Enter(), "BATCH");
  EXPECT_EQ(m->cb.StatePassActive, 0);
  EXPECT_EQ(Ctl().CurrentState(), 4);
}

TEST_F(PrintControlRunTest, AMissingStateProgramEndsTheSecondPassInBatch) {
  Load("PrintCtl(1).FederalChoice = \"N\"\nPrintCtl(1).StateChoice = \"A\"\nPrintCopyLimit = 0\n");
  SetStates({"NJ"});
  m->rt.SetProgramAbsent("REGENTRY");
  EXPECT_EQ(Enter(), "BATCH");
  EXPECT_NE(Screen().RowText(24).find("Please Wait"), std::string::npos);
}

TEST_F(PrintControlRunTest, PlannerPassesChainForThePrintFilesThatAreMarked) {
  Load(
      "PrintCtl(1).FederalChoice = \"N\"\nPrintCtl(1).PlannerChoice = \"S\"\nPrintCtl(1).Phase = 2\n"
      "PrintPhaseFlagA = -1\n");
  // The second print file has no tlprint.2 beside it. So the first entry chains with the counter
  // at 1, and the next one passes over file 2 and stops with the counter at 3.
  for (const char* f : {"T.tl1", "tlprint.1", "T.tl2"}) test::WriteFile(f, "");
  ASSERT_EQ(Enter(), "TLENTRY");
  EXPECT_EQ(m->cb.PlannerPrintSelect.UBound(), 3);
  EXPECT_EQ(m->cb.PlannerPrintSelect(0), 1);
  EXPECT_EQ(Ctl().PlannerPassCounter(), 1);
  EXPECT_EQ(Enter(), "BATCH") << "no marker for the second planner file";
  EXPECT_EQ(Ctl().PlannerPassCounter(), 3);

  Ctl().SetPlannerChoice('N');
  Ctl().SetPlannerPassCounter(0);
  EXPECT_EQ(Enter(), "BATCH");
  EXPECT_EQ(Ctl().PlannerPassCounter(), 0);
}

TEST_F(PrintControlRunTest, TheErrorTrapRetriesOnEnterAndEndsTheRunOnEsc) {
  struct Case {
    int16_t runMode;
    int16_t after;
  };
  const Case kCases[] = {{0, 10}, {110, 110}};
  for (const Case& c : kCases) {
    m = std::make_unique<Machine>();
    SetUp();
    Load("PrintCtl(1).FederalChoice = \"A\"\nRunMode = " + std::to_string(c.runMode) + "\n");
    // Removed after Load, so the error is met when the entry loads the forms list. The file is
    // still absent when Enter retries, which brings the same window back for Esc to end the run.
    std::filesystem::remove("P00prtS.dat");
    Keys("when \"File not found\" Enter\nwhen \"File not found\" Esc\n");
    EXPECT_EQ(Enter(), "BATCH") << c.runMode;
    int windows = 0;
    for (const rt::RecordingSound::Event& e : sound_->Events()) windows += e.hertz == 1000 ? 1 : 0;
    EXPECT_EQ(windows, 2) << "the window again after the retry";
    EXPECT_EQ(m->cb.RunMode, c.after);
    EXPECT_EQ(m->cb.PrintCopyLimit, 0);
    EXPECT_EQ(Ctl().CountWord(1), 0);
  }
}

// The forms list with Form 6252 after the three forms: one copy per installment sale of data file 3.
const char* const kInstallmentForm =
    "4,\"6252\",4,\"Form 6252\",\"Installment sale\",0,0,0,\"6252\",3,3,0,\"Sale\"\r\n";
const char* const kInstallmentFiles =
    "FormPrintFlags(4) = \"F\"\n"
    "DataFileTable(3).Layout = \"T.L03\"\n"
    "DataFileTable(3).Data = \"T.P03\"\n";

void WriteFourForms() {
  std::string list = kFormsList;
  // The first "3" before a line end is the count line, right after the leading 0. Without the
  // change to 4 the loader would stop after the third form and Form 6252 would not be offered.
  list.replace(list.find("3\r\n"), 3, "4\r\n");
  test::WriteFile("P00prtS.dat", list + kInstallmentForm);
}

// The first return marks its Form 6252 copies; the next one in the same folder marks nothing, and its
// phase 2 prints nothing, not the first return's forms.
TEST_F(PrintControlRunTest, ASecondReturnInTheFolderPrintsOnlyItsOwnSelection) {
  WriteFourForms();
  Load(std::string("PrintCtl(1).FederalChoice = \"S\"\n") + kInstallmentFiles);
  // A layout starts with the record length, so 30 bytes at 15 a record make two sales. Esc leaves
  // the copies list with none chosen, which stands for both: one job, two print items.
  test::WriteFile("T.L03", "15\r\n1\r\nD,1\r\n");
  test::WriteFile("T.P03", std::string(30, 'x'));  // two installment sales
  Keys("when \"Federal Forms\" End Space\nwhen \"Sale #2\" Esc\nF10\nwhen \"PRINT DESTINATION\" \"2\"\n");
  ASSERT_EQ(Enter(), "NATFORMS");
  ASSERT_EQ(Ctl().JobCount(), 1);
  EXPECT_EQ(Ctl().PrintItemCount(), 2);
  for (const char* f : {"FDPRINT.1", "FDPRINT2.1", "FDPRINT3.1"})
    ASSERT_TRUE(std::filesystem::exists(f)) << f;

  struct Case {
    const char* name;
    int16_t runMode;
    const char* keys;
  };
  const Case kCases[] = {
      {"nothing marked on the forms list", 0,
       "when \"Federal Forms\" F10\nwhen \"PRINT DESTINATION\" \"2\"\n"},
      {"run mode 666: nothing is saved", 666, ""},
  };
  for (const Case& c : kCases) {
    NextReturn();
    std::filesystem::remove("T.P03");  // this return has no installment sale
    Load("PrintCtl(1).FederalChoice = \"S\"\nRunMode = " + std::to_string(c.runMode) + "\n" +
         kInstallmentFiles);
    Keys(c.keys);
    ASSERT_EQ(Enter(), "NATFORMS") << c.name;
    // The first entry has to remove the three files even when it saves nothing itself; otherwise
    // phase 2 below would read and print the first return's forms.
    for (const char* f : {"FDPRINT.1", "FDPRINT2.1", "FDPRINT3.1"})
      EXPECT_FALSE(std::filesystem::exists(f)) << c.name << ": " << f << " of the first return is gone";
    // Phase 2 is entered by hand on the same machine. The run mode goes back to 0 so that the 666
    // case also meets the destination menu its key waits for.
    Ctl().SetPhase(2);
    m->cb.RunMode = 0;
    Keys("when \"PRINT DESTINATION\" \"2\"\n");
    ASSERT_EQ(Enter(), "NATFORMS") << c.name;
    EXPECT_EQ(Ctl().JobCount(), 0) << c.name;
    EXPECT_EQ(Ctl().PrintItemCount(), 0) << c.name;
    // the files of the first return stand again for the next case
    test::WriteFile("T.P03", std::string(30, 'x'));
    NextReturn();
    Load(std::string("PrintCtl(1).FederalChoice = \"S\"\n") + kInstallmentFiles);
    Keys("when \"Federal Forms\" End Space\nwhen \"Sale #2\" Esc\nF10\nwhen \"PRINT DESTINATION\" \"2\"\n");
    ASSERT_EQ(Enter(), "NATFORMS");
  }
}

// In phase 2 anything but a whole set of the three files is built again from the forms list, without the
// error window.
TEST_F(PrintControlRunTest, APartSavedSelectionIsBuiltAgainFromTheFormsList) {
  Load("PrintCtl(1).FederalChoice = \"S\"\n");
  Keys("when \"Federal Forms\" Space\nF10\nwhen \"PRINT DESTINATION\" \"2\"\n");
  ASSERT_EQ(Enter(), "NATFORMS");
  ASSERT_EQ(Ctl().JobCount(), 1);
  const char* const kSaved[] = {"FDPRINT.1", "FDPRINT2.1", "FDPRINT3.1"};
  std::string saved[3];
  for (int f = 0; f < 3; ++f) saved[f] = test::ReadFile(kSaved[f]);
  for (int f = 0; f < 3; ++f) {
    for (const bool missing : {true, false}) {
      const std::string name = std::string(kSaved[f]) + (missing ? " missing" : " cut short");
      // The three files are made whole before one is spoiled, so an entry meets one damaged file
      // at a time: three files, missing or cut short, make six entries.
      for (int g = 0; g < 3; ++g) test::WriteFile(kSaved[g], saved[g]);
      if (missing) {
        std::filesystem::remove(kSaved[f]);
      } else {
        // record 1 of three; no bound at all; the strings up to half way
        test::WriteFile(kSaved[f], saved[f].substr(0, f == 0 ? 128 : f == 1 ? 0 : saved[f].size() / 2));
      }
      NextReturn();
      Load("PrintCtl(1).FederalChoice = \"S\"\nPrintCtl(1).Phase = 2\n");
      Keys("when \"PRINT DESTINATION\" \"2\"\n");
      ASSERT_EQ(Enter(), "NATFORMS") << name;
      EXPECT_EQ(ErrorWindows(), 0) << name;
      // JobCount tells the two paths apart: 1 when the saved set is read, 0 when the forms list is
      // loaded again, since no key marks a form in phase 2.
      EXPECT_EQ(Ctl().JobCount(), 0) << name << ": nothing is marked on the forms list";
    }
  }
  // the whole set still reads back
  for (int g = 0; g < 3; ++g) test::WriteFile(kSaved[g], saved[g]);
  NextReturn();
  Load("PrintCtl(1).FederalChoice = \"S\"\nPrintCtl(1).Phase = 2\n");
  Keys("when \"PRINT DESTINATION\" \"2\"\n");
  ASSERT_EQ(Enter(), "NATFORMS");
  EXPECT_EQ(Ctl().JobCount(), 1);
}

// Every screen step of the run is under the trap: a missing layout file or a bad layout shows the error
// window, and Esc there ends the run in BATCH.
TEST_F(PrintControlRunTest, EachScreenStepFailingReachesTheErrorWindowAndBatch) {
  struct Case {
    const char* name;
    const char* federal;
    std::string extra;
    std::function<void()> breakIt;
    std::string keys;
  };
  // Space on the last form opens the copies list, and Alt-C at the printer's key wait opens the
  // printer characteristics. The soft-font cases set EntryText32(13) to D and meet the missing
  // softFont.dat once from the printer and once from the print file.
  const Case kCases[] = {
      {"a bad layout under the copies list", "S", kInstallmentFiles,
       [] {
         WriteFourForms();
         test::WriteFile("T.L03", "10\r\n1\r\nH,1\r\n");  // a 73-character field in 10 bytes
         test::WriteFile("T.P03", std::string(30, 'x'));
       },
       "when \"Federal Forms\" End Space\n"},
      {"printer characteristics without prtChar.dat", "A", "", [] { std::filesystem::remove("prtChar.dat"); },
       "when \"PRINT DESTINATION\" \"1\"\nwhen \"Press any key\" Alt-C\n"},
      {"soft fonts without softFont.dat", "A", "EntryText32(13) = \"D\"\n",
       [] { std::filesystem::remove("softFont.dat"); },
       "when \"PRINT DESTINATION\" \"1\"\nwhen \"Press any key\" Space\n"},
      {"soft fonts from the print-file item", "A", "EntryText32(13) = \"D\"\n",
       [] { std::filesystem::remove("softFont.dat"); }, "when \"PRINT DESTINATION\" \"3\"\n"},
  };
  for (const Case& c : kCases) {
    m = std::make_unique<Machine>();
    SetUp();
    Load(std::string("PrintCtl(1).FederalChoice = \"") + c.federal + "\"\n" + c.extra);
    Ctl().SetSlotFlag(1, 1);
    // This has to follow SetUp, which writes the files that a case takes away and would otherwise
    // put them back.
    c.breakIt();
    Keys(c.keys + "when \"ERROR has been detected\" Enter\nwhen \"ERROR has been detected\" Esc\n");
    EXPECT_EQ(Enter(), "BATCH") << c.name;
    EXPECT_EQ(ErrorWindows(), 2) << c.name << ": once, and again after Enter retried the step";
    EXPECT_EQ(m->cb.PrintCopyLimit, 0) << c.name;
    EXPECT_EQ(Ctl().CountWord(1), 0) << c.name;
    EXPECT_EQ(m->cb.RunMode, 10) << c.name;
  }
}

// An error in the trap's own close-out does not come back to the trap: the run still ends in BATCH.
TEST_F(PrintControlRunTest, AnErrorInTheTrapsCloseOutDoesNotEnterItAgain) {
  Load("PrintCtl(1).FederalChoice = \"A\"\nRunMode = 111\n");
  // filing information that fails after taking away the record the close-out reads
  const Program program{PrintJobList::PrintProgram::kP, [](Machine& m) {
                          m.cb.PrintCtl.Erase();
                          rt::Raise(rt::kErrFileNotFound, "filing information");
                        }};
  Keys("when \"ERROR has been detected\" Esc\n");
  try {
    Main(*m, program);
    ADD_FAILURE() << "no hand-over";
  } catch (const rt::ChainTo& to) {
    EXPECT_EQ(rt::NormaliseProgramName(to.name), "BATCH");
  } catch (const rt::RuntimeError& e) {
    ADD_FAILURE() << e.what();
  }
  EXPECT_EQ(ErrorWindows(), 1);
  EXPECT_EQ(m->cb.PrintCopyLimit, 0);
}

// A state code after the New Jersey and Ohio mapping is used only when it is two letters or digits: any
// other is passed over with a message, and no file of the folder is deleted for it.
TEST_F(PrintControlRunTest, StateCodesThatCannotNameAFileArePassedOver) {
  struct Case {
    const char* code;
    bool used;
  };
  // The control character and the A are two literals because a hex escape takes in every hex digit
  // after it: in one piece, \x01A would be the single character 0x1A. Lower case passes and is
  // kept as given.
  const Case kCases[] = {
      {"NY", true},
      {"ny", true},
      {"N2", true},
      {"\\A", false},
      {"A\\", false},
      {"..", false},
      {" A", false},
      {"A ", false},
      {"/A", false},
      {"A:", false},
      {"\x01"
       "A",
       false},
      {"*.", false},
  };
  for (const Case& c : kCases) {
    NextReturn();
    Load("PrintCtl(1).FederalChoice = \"A\"\nPrintCtl(1).StateChoice = \"S\"\nPrintCopyLimit = 0\n");
    SetStates({c.code});
    // the preparer's own files that a bad code would name
    std::filesystem::create_directories("T.");
    // Channel files are named by the stem and a digit, so the code /A with channel 8 would name
    // T./A8, inside the folder created above.
    test::WriteFile("T./A8", "kept");
    test::WriteFile("T.A8", "kept");
    test::WriteFile("T.NY8", "old state statements");
    const auto before = FolderHashes();
    const std::string to = Enter();
    if (c.used) {
      EXPECT_EQ(to, "REGENTRY") << c.code;
      EXPECT_EQ(m->cb.StatementSet, c.code);
      // c.code is a pointer, so std::string is needed to compare the letters. The file check is
      // held to NY because whether T.ny8 and T.NY8 are one file depends on the file system.
      if (c.code == std::string("NY")) {
        EXPECT_FALSE(std::filesystem::exists("T.NY8")) << "a good code starts its channel files anew";
      }
      continue;
    }
    EXPECT_EQ(to, "PFRM") << c.code << ": past the last state, phase 2";
    EXPECT_EQ(FolderHashes(), before) << c.code;
    const std::string line = Screen().RowText(24);
    EXPECT_NE(line.find("State 1: code ["), std::string::npos) << line;
    EXPECT_NE(line.find("] is not a state - skipped"), std::string::npos) << line;
    EXPECT_EQ(m->cb.StateFileStem, "") << c.code;
  }

  // The second pass passes the bad code over too and goes on with the next state.
  NextReturn();
  // StateChoice A takes a state without a print marker, so this test writes none for NY. The
  // counter still moves over the bad code, which makes NY state 2.
  Load(
      "PrintCtl(1).FederalChoice = \"N\"\nPrintCtl(1).StateChoice = \"A\"\nPrintCtl(1).Phase = 2\n"
      "PrintCopyLimit = 0\n");
  SetStates({"\\A", "NY"});
  test::WriteFile("T./A8", "kept");
  ASSERT_EQ(Enter(), "REGENTRY");
  EXPECT_EQ(Ctl().CurrentState(), 2);
  EXPECT_EQ(m->cb.StatementSet, "NY");
  EXPECT_EQ(test::ReadFile("T./A8"), "kept");
}

}  // namespace
}  // namespace taxsuite::PrintControlRun
