#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "shared/PrepStageFrame.h"
#include "standins/NATFORMS.h"
#include "standins/PrintRun.h"
#include "standins/STARTER.h"
#include "standins/Standins.h"
#include "suite/ChainRunner.h"

namespace taxsuite {
namespace {

// What the test stage does besides writing its line.
enum class StageFault { kNone, kFormPage, kFormCode, kFormIndex, kFormInstance };

// Forms AAA (two pages, the stage skips page 2), BBB (one page per owner of data file 2), STA (a state form),
// NOS (no stage: printed as defined, a literal and an amount).
const char* const kDefinitions[][2] = {
    {"AAA.FDF",
     "# two pages\nform \"AAA\" pages 2\npage 1\n1 30 \"T1\" H1\n2 10 \"\" \"fixed\"\npage 2\n3 5 \"\" "
     "\"\"\n"},
    {"BBB.FDF", "form \"BBB\" pages 1\npage 1\n1 73 \"\" H32\n"},
    {"STA.FDF", "form \"STA\" pages 1\npage 1\n1 73 \"\" H1\n"},
    {"NOS.FDF", "form \"NOS\" pages 1\npage 1\n4 20 \"\" \"no stage here\"\n5 12 \"\" N3\n"},
};

// NextStage 7 leads to P00PREP7; -7 leads to the same program, but the minus sign makes STA a
// state form. NOS has no NextStage and so no stage. The three records of data file 2 give BBB its
// owners, and AmountsArray(3) is the slot behind N3 of NOS. Run appends the jobs to this text.
const char* const kReturn =
    "ReturnTypeLetter = \"P\"\n"
    "ReturnBaseName = \"SAMPLE\"\n"
    "PrintPhaseFlagC = -1\n"
    "H1 = \"ALPHA PARTNERS\"\n"
    "AmountsArray(3) = -1234.5\n"
    "StatementSet = \"NJ\"\n"
    "DataFileTable(2).Layout = \"PPART.LAY\"\n"
    "DataFileTable(2).Data = \"SAMPLE.P02\"\n"
    "record 2: H32=\"Owner One\"\nrecord 2: H32=\"Owner Two\"\nrecord 2: H32=\"Owner Three\"\n"
    "dim PrintQueue 0 4\n"
    "PrintQueue(1).PrintCode = \"AAA\"\nPrintQueue(1).FormCode = \"AAA\"\nPrintQueue(1).NextStage = 7\n"
    "PrintQueue(2).PrintCode = \"BBB\"\nPrintQueue(2).FormCode = \"BBB\"\nPrintQueue(2).NextStage = 7\n"
    "PrintQueue(2).InstanceDataFile = 2\n"
    "PrintQueue(3).PrintCode = \"STA\"\nPrintQueue(3).FormCode = \"STA\"\nPrintQueue(3).NextStage = -7\n"
    "PrintQueue(4).PrintCode = \"NOS\"\nPrintQueue(4).FormCode = \"NOS\"\n"
    "dim SelectionStrings 0 50\n"
    "PrintCtl(1).DispatchMark = -99\n";

// The stage every form names: it writes one line with what it found, skips page 2 of AAA, and hands back
// through the frame.
void TestStage(Machine& m, StageFault fault) {
  m.cb.FormLines(5) = "stage " + m.cb.FormCode + " page " + std::to_string(m.cb.FormPage) + " copy " +
                      std::to_string(m.cb.FormInstance) + " width " + std::to_string(m.cb.FormFieldWidth(1)) +
                      " text \"" + m.cb.FormFieldText(1) + "\" skip " + std::to_string(m.cb.SkipPageFlag);
  if (m.cb.FormCode == "AAA" && m.cb.FormPage == 2) m.cb.SkipPageFlag = -1;
  // Each fault changes one of the four values that name the current page, and leaves the other
  // three alone.
  switch (fault) {
    case StageFault::kFormPage:
      m.cb.FormPage = 2;
      break;
    case StageFault::kFormCode:
      m.cb.FormCode = "AAAB";
      break;
    case StageFault::kFormIndex:
      m.cb.FormIndex = 2;
      break;
    case StageFault::kFormInstance:
      m.cb.FormInstance = 0;
      break;
    case StageFault::kNone:
      break;
  }
  // NATFORMS.exe is the destination for ordinary forms. For a state form the frame goes to
  // REGFORMS.Exe instead, as the transcript of the STA job shows.
  HandBackFromStage(m, "P00PREP7", "NATFORMS.exe");
}

class PrintRunTest : public test::TempDirTest {
 protected:
  void SetUp() override {
    // Comes first, as the files below belong in the temporary directory.
    TempDirTest::SetUp();
    for (const auto& d : kDefinitions) test::WriteFile(d[0], d[1]);
    // The layout that data file 2 names in the return text; without it the H32 records could not
    // be placed.
    test::WriteFile("PPART.LAY", "80,1,H,32\r\n");
    Reset();
  }
  // A fresh machine for the next case of a table.
  void Reset() {
    m = std::make_unique<Machine>();
    m->rt.Files().UseSettings(rt::Settings{});
    // The error text must be emptied too, since the tests compare all of it.
    err.str("");
  }

  // Jobs by print code; a job "BBB" takes selection string 1 over three copies.
  int Run(const std::vector<std::string>& jobs, const std::string& extra = "", bool withControl = false,
          StageFault fault = StageFault::kNone) {
    std::string text = kReturn;
    // The array is dimensioned to exactly the number of jobs before its elements are set. One of
    // the bad runs relies on this tight bound.
    text += "dim PrintJobs 0 " + std::to_string(jobs.size()) + "\n";
    for (std::size_t i = 0; i < jobs.size(); ++i) {
      const std::string job = "PrintJobs(" + std::to_string(i + 1) + ")";
      text += job + ".PrintCode = \"" + jobs[i] + "\"\n";
      if (jobs[i] == "BBB") text += job + ".SelectionIndex = 1\n" + job + ".CopyCount = 3\n";
    }
    // The extra lines come last, so they can replace a value set above, such as JobCount or
    // CopyCount.
    text += "PrintCtl(1).JobCount = " + std::to_string(jobs.size()) + "\n" + extra;
    test::WriteFile("PRINT.RET", text);
    STARTER::Start(*m, "PRINT.RET", "PRINT.RET");
    ProgramRegistry registry;
    RegisterStandins(registry);
    // Registers the test stage under the one stage name that the return text leads to, with the
    // fault bound in.
    registry.Add("P00PREP7", [fault](Machine& mm) { TestStage(mm, fault); });
    if (withControl) {
      m->cb.ProgramId = "FRM";  // the run is the print-control program's
      // Stands for the print-control program of return type P. It only notes the state it is
      // handed: DispatchMark and whether output is still marked open.
      registry.Add("PFRM", [](Machine& mm) {
        const PrintCtlRecord& ctl = mm.cb.PrintCtl(1);
        mm.rt.Transcript("PFRM DispatchMark=" + std::to_string(ctl.DispatchMark()) +
                         " OutputOpenFlag(1)=" + std::to_string(ctl.OutputOpenFlag(1)));
      });
    }
    // Gives the exit code; the message of a failed run is left in err.
    return RunChain(*m, registry, "NATFORMS", err);
  }

  std::vector<std::string> Transcript() const {
    std::vector<std::string> lines = m->rt.TranscriptLines();
    // Needs a started machine: the starter has written the first line, so the transcript is not
    // empty here.
    lines.erase(lines.begin());  // the starter's
    return lines;
  }

  std::unique_ptr<Machine> m = std::make_unique<Machine>();
  std::ostringstream err;
};

// Builds a page as it stands in the print file: the heading, the lines, then a form feed with its
// own CR LF. A skipped page leaves no trace, not even the form feed.
std::string Page(const std::string& heading, const std::vector<std::string>& lines) {
  std::string s = heading + "\r\n";
  for (const std::string& l : lines) s += l + "\r\n";
  return s + "\f\r\n";
}

TEST_F(PrintRunTest, TwoFormsWithCopiesGoPageByPageThroughTheirStage) {
  // The selection picks copies 1 and 3 of the three, so Owner Two must appear neither in the file
  // nor in the transcript.
  ASSERT_EQ(Run({"AAA", "BBB"}, "select 1: 1 3\n", true), kExitNormal) << err.str();
  const std::string expected =
      Page("FORM AAA PAGE 1 COPY 1", {"   1 ALPHA PARTNERS", "   2 fixed",
                                      "   5 stage AAA page 1 copy 1 width 30 text \"T1\" skip 0"}) +
      // page 2 of AAA: skipped by its stage
      Page("FORM BBB PAGE 1 COPY 1",
           {"   1 Owner One", "   5 stage BBB page 1 copy 1 width 73 text \"\" skip 0"}) +
      Page("FORM BBB PAGE 1 COPY 3",
           {"   1 Owner Three", "   5 stage BBB page 1 copy 3 width 73 text \"\" skip 0"});
  EXPECT_EQ(test::ReadFile("SAMPLE.prt"), expected);
  // NATFORMS reports the page that came back and the next one in a single line. Page 2 of AAA
  // still goes through the stage, because it is the stage that decides to skip it.
  const std::vector<std::string> path = {
      "NATFORMS -> P00PREP7 AAA/1/1",
      "P00PREP7 FormCode=\"AAA\" FormPage=1 FormInstance=1 -> NATFORMS.exe",
      "NATFORMS printed AAA/1/1 -> P00PREP7 AAA/2/1",
      "P00PREP7 FormCode=\"AAA\" FormPage=2 FormInstance=1 -> NATFORMS.exe",
      "NATFORMS skipped AAA/2/1 -> P00PREP7 BBB/1/1",
      "P00PREP7 FormCode=\"BBB\" FormPage=1 FormInstance=1 -> NATFORMS.exe",
      "NATFORMS printed BBB/1/1 -> P00PREP7 BBB/1/3",
      "P00PREP7 FormCode=\"BBB\" FormPage=1 FormInstance=3 -> NATFORMS.exe",
      "NATFORMS printed BBB/1/3 -> PFRM",
      "PFRM DispatchMark=0 OutputOpenFlag(1)=-1",
  };
  EXPECT_EQ(Transcript(), path);
  // The record keeps the last position after the run: job 2, copy 3, page 1.
  const PrintCtlRecord& ctl = m->cb.PrintCtl(1);
  EXPECT_EQ(ctl.JobIndex(), 2);
  EXPECT_EQ(ctl.CopyNumber(), 3);
  EXPECT_EQ(ctl.Page(), 1);
}

// A state form's stage hands back to REGFORMS, which writes the page tagged and goes on in NATFORMS; a form
// without a stage is written at once; with no print-control program the run ends.
TEST_F(PrintRunTest, StateFormThroughRegformsAndAFormWithoutStage) {
  ASSERT_EQ(Run({"STA", "NOS", "BBB"}, "select 1: 2\n"), kExitNormal) << err.str();
  const std::string expected =
      Page("STATE NJ FORM STA PAGE 1 COPY 1",
           {"   1 ALPHA PARTNERS", "   5 stage STA page 1 copy 1 width 73 text \"\" skip 0"}) +
      Page("FORM NOS PAGE 1 COPY 1", {"   4 no stage here", "   5 -1234.5"}) +
      Page("FORM BBB PAGE 1 COPY 2",
           {"   1 Owner Two", "   5 stage BBB page 1 copy 2 width 73 text \"\" skip 0"});
  EXPECT_EQ(test::ReadFile("SAMPLE.prt"), expected);
  // The STA page is reported by REGFORMS, and NATFORMS goes straight on to the next job. NOS needs
  // no chain of its own: its page is printed and BBB sent out in the same turn. The last line says
  // end where the earlier test went on to PFRM.
  const std::vector<std::string> path = {
      "NATFORMS -> P00PREP7 STA/1/1",
      "P00PREP7 FormCode=\"STA\" FormPage=1 FormInstance=1 -> REGFORMS.Exe",
      "REGFORMS printed STA/1/1 StatementSet=\"NJ\" -> NATFORMS",
      "NATFORMS printed NOS/1/1 -> P00PREP7 BBB/1/2",
      "P00PREP7 FormCode=\"BBB\" FormPage=1 FormInstance=2 -> NATFORMS.exe",
      "NATFORMS printed BBB/1/2 end",
  };
  EXPECT_EQ(Transcript(), path);
}

// A job whose print code is in no queue record is passed over with a message, first, between or last; the
// other forms print.
TEST_F(PrintRunTest, AJobOfNoFormIsPassedOver) {
  // The last list also shows that the same form can be printed twice, before and after the unknown
  // job.
  const std::vector<std::vector<std::string>> kCases = {
      {"ZZZ", "NOS"}, {"NOS", "ZZZ"}, {"ZZZ", "NOS", "YYY"}, {"NOS", "ZZZ", "NOS"}};
  for (const std::vector<std::string>& jobs : kCases) {
    Reset();
    const std::string what = jobs[0] + " " + jobs[1];
    ASSERT_EQ(Run(jobs), kExitNormal) << what << ": " << err.str();
    // One page for each NOS job; an unknown job adds nothing, not even an empty page.
    std::string expected;
    for (const std::string& job : jobs) {
      if (job == "NOS") expected += Page("FORM NOS PAGE 1 COPY 1", {"   4 no stage here", "   5 -1234.5"});
    }
    EXPECT_EQ(test::ReadFile("SAMPLE.prt"), expected) << what;
    // Row 24 holds the latest message. With ZZZ and YYY both unknown it must name YYY; where NOS
    // comes last, ZZZ is the unknown job before it.
    const std::string last = jobs.back() == "NOS" ? "ZZZ" : jobs.back();
    EXPECT_NE(m->rt.Screen().RowText(24).find("Print code \"" + last + "\" is not in the forms list"),
              std::string::npos)
        << what << ": " << m->rt.Screen().RowText(24);
  }
}

TEST_F(PrintRunTest, AStageThatChangesThePageIdentityStopsTheRun) {
  struct Case {
    StageFault fault;
    const char* detail;
  };
  // Each detail gives the old and the new value and, in brackets, the page as it was sent out, so
  // the message still names the right page after the change.
  const Case kCases[] = {
      {StageFault::kFormPage, "P00PREP7 changed FormPage from 1 to 2 (form \"AAA\" page 1 copy 1)"},
      {StageFault::kFormCode,
       "P00PREP7 changed FormCode from \"AAA\" to \"AAAB\" (form \"AAA\" page 1 copy 1)"},
      {StageFault::kFormIndex, "P00PREP7 changed FormIndex from 1 to 2 (form \"AAA\" page 1 copy 1)"},
      {StageFault::kFormInstance, "P00PREP7 changed FormInstance from 1 to 0 (form \"AAA\" page 1 copy 1)"},
  };
  for (const Case& c : kCases) {
    Reset();
    EXPECT_EQ(Run({"AAA"}, "", false, c.fault), kExitRuntimeError) << c.detail;
    // The error is raised in NATFORMS when control returns, though the text names the stage that
    // made the change.
    EXPECT_EQ(err.str(),
              std::string("Run-time error 5: Illegal function call (") + c.detail + ") in NATFORMS\n");
    // The check must come before printing, or the page would be written under the wrong name.
    EXPECT_EQ(test::ReadFile("SAMPLE.prt"), "") << "nothing written for the changed page: " << c.detail;
  }
}

TEST_F(PrintRunTest, BadRunsFailByName) {
  struct Case {
    std::vector<std::string> jobs;
    std::string extra;
    std::string message;
  };
  // Three mismatches between the return and its files. Copy 4 is selected and allowed by CopyCount
  // 4, but only three owners exist. JobCount says 2 while PrintJobs ends at 1. The forms directory
  // is moved to one that has no AAA.FDF.
  const Case kCases[] = {
      {{"BBB"},
       "select 1: 4\nPrintJobs(1).CopyCount = 4\n",
       "Run-time error 63: Bad Record Number (SAMPLE.P02: copy 4 of form \"BBB\", the file holds 3 records) "
       "in "
       "NATFORMS"},
      {{"AAA"},
       "PrintCtl(1).JobCount = 2\n",
       "Run-time error 9: Subscript out of range (the print-control record counts 2 jobs, PrintJobs holds "
       "elements up to 1) in NATFORMS"},
      {{"AAA"},
       "FormsDirectory = \"DEFS\\\"\n",
       "Run-time error 53: File not found (DEFS\\AAA.FDF: no form definition for form \"AAA\") in NATFORMS"},
  };
  for (const Case& c : kCases) {
    Reset();
    // An empty DEFS makes the file the missing part and not the directory. On later cases it
    // already exists, which create_directory accepts.
    std::filesystem::create_directory("DEFS");
    EXPECT_EQ(Run(c.jobs, c.extra), kExitRuntimeError) << c.message;
    EXPECT_EQ(err.str(), c.message + "\n");
  }
}

// REGFORMS takes only a state form's page that a stage hands back.
TEST_F(PrintRunTest, RegformsWithoutAStatePageIsAnError) {
  struct Case {
    const char* first;
    const char* detail;
  };
  // The first case starts in REGFORMS itself, with DispatchMark still at the -99 of the return
  // text. In the second NATFORMS has sent out AAA, whose positive NextStage marks no state form.
  const Case kCases[] = {
      {"REGFORMS", "REGFORMS: no state form page was handed over (DispatchMark -99)"},
      {"NATFORMS", "REGFORMS: form \"AAA\" is no state form"},  // a federal form's stage goes astray
  };
  for (const Case& c : kCases) {
    Reset();
    // The text is put together here because Run starts in NATFORMS and registers the test stage,
    // and both must differ in this test.
    test::WriteFile("PRINT.RET",
                    std::string(kReturn) +
                        "dim PrintJobs 0 1\nPrintJobs(1).PrintCode = \"AAA\"\nPrintCtl(1).JobCount = 1\n");
    STARTER::Start(*m, "PRINT.RET", "PRINT.RET");
    ProgramRegistry registry;
    RegisterStandins(registry);
    // Chains to REGFORMS directly and goes round the frame, which would have sent this form back
    // to NATFORMS.
    registry.Add("P00PREP7", [](Machine& mm) { mm.rt.Chain("REGFORMS.Exe"); });
    EXPECT_EQ(RunChain(*m, registry, c.first, err), kExitRuntimeError) << c.first;
    EXPECT_EQ(err.str(),
              std::string("Run-time error 5: Illegal function call (") + c.detail + ") in REGFORMS\n");
  }
}

TEST(PrintRunCopies, ChosenCopiesFollowTheSelectionString) {
  struct Case {
    int16_t selection;
    int16_t count;
    // A string with a zero character is built with an explicit length; from a plain literal it
    // would end at that character and come out empty.
    std::string bits;
    std::vector<int16_t> copies;
  };
  // Bits count from 0 at the high end of the first character, and copy n is bit n. Hex 24 is
  // 00100100, so copies 2 and 5 are chosen. Copy 9 is bit 1 of the second character, hex 40. A
  // choice that leaves no copy within the count is treated as no choice and gives every copy.
  const Case kCases[] = {
      {0, 0, "", {1}},                                   // no selection string: one copy
      {1, 0, "\x40", {}},                                // no copies at all
      {1, 6, "\x24", {2, 5}},                            // bits 2 and 5
      {1, 6, std::string(1, '\0'), {1, 2, 3, 4, 5, 6}},  // none chosen: every copy
      {1, 3, "\x01", {1, 2, 3}},                         // bit 7 lies beyond the copy count
      {1, 9, std::string("\x00\x40", 2), {9}},           // bit 9 in the second character
      {1, 9, "\x80", {1, 2, 3, 4, 5, 6, 7, 8, 9}},       // bit 0 is no copy
  };
  for (const Case& c : kCases) {
    Machine m;
    m.cb.PrintJobs.Dim(0, 1);
    m.cb.PrintJobs(1).SetSelectionIndex(c.selection);
    m.cb.PrintJobs(1).SetCopyCount(c.count);
    m.cb.SelectionStrings.Dim(0, 2);
    // The string is stored at index 1 in each case; selection 0 refers to none and gives the
    // single copy whatever the count.
    m.cb.SelectionStrings(1) = c.bits;
    EXPECT_EQ(PrintRun::ChosenCopies(m, 1), c.copies) << "selection " << c.selection << " count " << c.count;
  }
}

}  // namespace
}  // namespace taxsuite
