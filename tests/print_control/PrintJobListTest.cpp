/*
 * Checks how a list of forms becomes print jobs. LoadFormsList reads the list file into PrintQueue
 * and returns the jobs the return needs, FindSingleFormCopies works out a form's copies from data
 * files or from the return, SelectFiltered marks jobs by a code, and BuildPrintJobs turns the
 * marks into PrintJobs with job and item counts. The steps share the common block and its
 * selection strings, in which copy n is bit n, counted from 1. The fixtures dimension the arrays
 * these steps index, so that a step can be run by itself on hand-made data.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PrintLibFixture.h"
#include "print_control/PrintJobList.h"
#include "runtime/Errors.h"
#include "shared/TextHelpers.h"
#include "toolkit/BitString.h"

namespace taxsuite {
namespace {

using PrintJobList::JobList;
using PrintJobList::PrintProgram;

struct JobSpec {
  const char* code;
  int16_t selection = 0;
  int16_t copies = 0;
  bool marked = false;
};

class JobListTest : public test::PrintLibTest {
 protected:
  void SetUp() override {
    PrintLibTest::SetUp();
    m->cb.PrintCtl.Dim(0, 1);
    m->cb.SelectionStrings.Dim(0, 50);
    m->cb.AmountsArray.Dim(0, 1000);
    m->cb.ReturnFlags.Dim(0, 200);
  }
  // Jobs as the loader makes them, with each copied form's selection string of zero bytes.
  void MakeJobs(const std::vector<JobSpec>& specs) {
    // jobs and PrintQueue are filled at the same index, from 1. The mark is part of the title, a
    // star within its first three characters. As copies begin at bit 1, a form with 6 copies gets
    // one zero byte and one with 12 gets two.
    const int n = static_cast<int>(specs.size());
    jobs.Dim(0, n);
    m->cb.PrintQueue.Dim(0, n);
    for (int i = 1; i <= n; ++i) {
      const JobSpec& s = specs[static_cast<std::size_t>(i - 1)];
      PrintJobRecord& j = jobs(i);
      j.SetPrintCode(s.code);
      j.SetTitle(std::string(s.marked ? " * " : "   ") + "Form " + s.code);
      j.SetSelectionIndex(s.selection);
      j.SetCopyCount(s.copies);
      m->cb.PrintQueue(i).SetPrintCode(s.code);
      m->cb.PrintQueue(i).SetSelectionIndex(s.selection);
      if (s.selection != 0) m->cb.SelectionStrings(s.selection) = kit::ZeroBits(s.copies);
    }
  }
  PrintCtlRecord& Ctl() { return m->cb.PrintCtl(1); }
  std::string Marks() const {
    std::string s;
    for (int i = 1; i <= jobs.UBound(); ++i) s += PrintJobList::IsMarked(jobs(i)) ? '*' : '.';
    return s;
  }
  std::vector<int> SetBits(int16_t selection, int upTo) {
    std::vector<int> bits;
    // Bit 0 is looked at as well, so a copy set one place too low would show. Tests also ask for
    // bits past the end of a string, where BitIsSet is expected to answer no.
    for (int j = 0; j <= upTo; ++j) {
      if (kit::BitIsSet(m->cb.SelectionStrings(selection), j)) bits.push_back(j);
    }
    return bits;
  }

  JobList jobs;
};

TEST_F(JobListTest, AllFormsLeaveOutFormsWithoutCopiesAndCountEveryCopy) {
  Ctl().SetFederalChoice('A');
  MakeJobs({{"1120S"}, {"8825A", 3, 0}, {"NOTES", 4, 3}, {"2220"}, {"4562"}});
  PrintJobList::BuildPrintJobs(*m, jobs);
  EXPECT_EQ(Ctl().JobCount(), 4);
  EXPECT_EQ(Ctl().PrintItemCount(), 4 + 2);  // the notes form prints three copies
  // With all forms chosen PrintJobs keeps the size of the list, 5, though 4 jobs are stored: 8825A
  // has a selection string but no copy, so it is dropped and the later jobs close up.
  ASSERT_EQ(m->cb.PrintJobs.UBound(), 5);
  const char* expected[] = {"1120S", "NOTES", "2220", "4562"};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(Text::Trim(m->cb.PrintJobs(i).PrintCode()), expected[i - 1]) << "element " << i;
    EXPECT_TRUE(PrintJobList::IsMarked(m->cb.PrintJobs(i))) << "element " << i;
  }
  EXPECT_EQ(m->cb.PrintJobs(5).PrintCode(), std::string(8, '\0')) << "element 5 stays empty";
  EXPECT_EQ(SetBits(4, 8), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Marks(), ".....") << "the job list itself keeps its marks";
}

TEST_F(JobListTest, AllFormsUnderOverrideLeaveOutDepreciationCopies) {
  // Choice S goes by marks and nothing is marked here, yet 1120S is counted: the override makes
  // the run take forms without a mark. The 4562 is left out although it has two copies.
  Ctl().SetFederalChoice('S');
  m->cb.RunModeOverride = 1;
  MakeJobs({{"1120S"}, {"4562", 10, 2}});
  PrintJobList::BuildPrintJobs(*m, jobs);
  EXPECT_EQ(Ctl().JobCount(), 1);
  EXPECT_EQ(Ctl().PrintItemCount(), 1);
}

TEST_F(JobListTest, MarkedFormsCountChosenCopies) {
  struct Case {
    const char* name;
    std::vector<int> chosen;
    int items;
    std::vector<int> bitsAfter;
  };
  // Items count printed copies: 1120S gives 1 and 8825A its chosen copies, so 1 + 2, or 1 + 6 when
  // none is chosen. In that case the build also sets the six bits, so the string afterwards shows
  // what is printed.
  const Case kCases[] = {
      {"copies 2 and 5 chosen", {2, 5}, 1 + 2, {2, 5}},
      {"no copy chosen: every copy", {}, 1 + 6, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : kCases) {
    Ctl().SetFederalChoice('S');
    Ctl().SetJobIndex(7);
    MakeJobs({{"1120S", 0, 0, true}, {"4562", 0, 0, false}, {"8825A", 2, 6, true}});
    for (int j : c.chosen) kit::SetBit(m->cb.SelectionStrings(2), j, true);
    PrintJobList::BuildPrintJobs(*m, jobs);
    EXPECT_EQ(Ctl().JobCount(), 2) << c.name;
    EXPECT_EQ(Ctl().PrintItemCount(), c.items) << c.name;
    EXPECT_EQ(Ctl().JobIndex(), 0) << c.name;
    EXPECT_EQ(SetBits(2, 15), c.bitsAfter) << c.name;
    ASSERT_EQ(m->cb.PrintJobs.UBound(), 2) << c.name;
    EXPECT_EQ(Text::Trim(m->cb.PrintJobs(2).PrintCode()), "8825A") << c.name;
    // A second build must give the same counts. This matters where no copy was chosen: the first
    // build set six bits, and the second finds them as chosen copies.
    PrintJobList::BuildPrintJobs(*m, jobs);
    EXPECT_EQ(Ctl().JobCount(), 2) << c.name << ", second run";
    EXPECT_EQ(Ctl().PrintItemCount(), c.items) << c.name << ", second run";
  }
}

TEST_F(JobListTest, MarkedFormWithoutCopiesIsUnmarked) {
  Ctl().SetFederalChoice('S');
  // A form with a selection string and a count of 0 or -1 has nothing to print. Its mark is taken
  // off in the job list itself, whereas a build of all forms leaves the list's marks alone.
  MakeJobs({{"1120S", 0, 0, true}, {"8825A", 3, 0, true}, {"6252", 5, -1, true}});
  PrintJobList::BuildPrintJobs(*m, jobs);
  EXPECT_EQ(Marks(), "*..");
  EXPECT_EQ(Ctl().JobCount(), 1);
  EXPECT_EQ(Ctl().PrintItemCount(), 1);
  ASSERT_EQ(m->cb.PrintJobs.UBound(), 1);
}

TEST_F(JobListTest, NoFormMarkedKeepsTheEarlierJobs) {
  // The counts start at 9 to show that they are cleared. The old PrintJobs stay in place, so
  // JobCount, not the bound of the array, tells whether there is anything to print.
  m->cb.PrintJobs.Dim(0, 2);
  m->cb.PrintJobs(2).SetPrintCode("OLD");
  Ctl().SetFederalChoice('S');
  Ctl().SetPrintItemCount(9);
  Ctl().SetJobCount(9);
  MakeJobs({{"1120S"}, {"2220"}});
  PrintJobList::BuildPrintJobs(*m, jobs);
  EXPECT_EQ(Ctl().JobCount(), 0);
  EXPECT_EQ(Ctl().PrintItemCount(), 0);
  ASSERT_EQ(m->cb.PrintJobs.UBound(), 2);
  EXPECT_EQ(Text::Trim(m->cb.PrintJobs(2).PrintCode()), "OLD");
}

TEST_F(JobListTest, FilterMarksTheFirstMatchOrTheNumberedRun) {
  struct Case {
    const char* filter;
    const char* marks;
  };
  // Leading blanks of a job's code are passed over, and the filter need match only its beginning:
  // 2220 takes "  2220A" and stops before the exact 2220 in job 3. With 8825 the marks run over #1
  // and #2 to the plain 8825 and end there, so #3 stays unmarked. An empty filter takes the first
  // job.
  const Case kCases[] = {
      {"2220", ".*....."},  // a code without "#" takes only the first match
      {"8825", "...***."},  // numbered codes go on up to the first match without "#"
      {"", "*......"},
      {"ZZZ", "......."},
  };
  for (const Case& c : kCases) {
    MakeJobs({{"1120S"}, {"  2220A"}, {"2220"}, {"8825#1"}, {"8825#2"}, {"8825"}, {"8825#3"}});
    m->cb.FormCodeFilter = c.filter;
    PrintJobList::SelectFiltered(*m, jobs, PrintProgram::kS);
    EXPECT_EQ(Marks(), c.marks) << "filter \"" << c.filter << "\"";
  }
  m->cb.FormCodeFilter = "2220";
  PrintJobList::SelectFiltered(*m, jobs, PrintProgram::kS);
  EXPECT_EQ(jobs(2).PrintCode(), "2220A   ") << "a taken code is left-aligned";
}

// Some codes mark a second job or a different one. 4797B brings 4797A with it. Under run mode 666
// a program's own K-1 also marks LET, while 20SK1 in the P program marks SUPPLE instead. In the C
// program, but not in S, 1120 goes to 1120A when ReturnFlags(54) is Y.
TEST_F(JobListTest, FilterSpecialCodes) {
  struct Case {
    const char* name;
    PrintProgram program;
    const char* filter;
    int16_t runMode;
    const char* flag54;
    const char* marks;
  };
  // Jobs: 4797A, 4797B, 20SK1, 65K1, 1120, 1120A, LET, SUPPLE
  const Case kCases[] = {
      {"4797B marks the page before it", PrintProgram::kS, "4797B", 0, "N", "**......"},
      {"4797B in the corporation", PrintProgram::kC, "4797B", 0, "N", "**......"},
      {"S K-1 under run mode 666 adds the letters", PrintProgram::kS, "20SK1", 666, "N", "..*...*."},
      {"S K-1 outside run mode 666", PrintProgram::kS, "20SK1", 0, "N", "..*....."},
      {"P K-1 under run mode 666", PrintProgram::kP, "65K1", 666, "N", "...*..*."},
      {"P has no rule for the S K-1", PrintProgram::kP, "20SK1", 666, "N", "..*....*"},
      {"1120 of a short-form return", PrintProgram::kC, "1120", 0, "Y", ".....*.."},
      {"1120 of a long-form return", PrintProgram::kC, "1120", 0, "N", "....*..."},
      {"1120 outside the corporation", PrintProgram::kS, "1120", 0, "Y", "....*..."},
  };
  for (const Case& c : kCases) {
    MakeJobs({{"4797A"}, {"4797B"}, {"20SK1"}, {"65K1"}, {"1120"}, {"1120A"}, {"LET"}, {"SUPPLE"}});
    m->cb.FormCodeFilter = c.filter;
    m->cb.RunMode = c.runMode;
    m->cb.ReturnFlags(54) = c.flag54;
    PrintJobList::SelectFiltered(*m, jobs, c.program);
    EXPECT_EQ(Marks(), c.marks) << c.name;
  }
}

TEST_F(JobListTest, FilterSetsTheForeignAccountCopies) {
  struct Case {
    PrintProgram program;
    int slot;
    double amount;
    int16_t markValue;
    std::vector<int> bits;
  };
  // The number of accounts stands in a slot that depends on the program: 618 for S, 642 for P, 795
  // for C. Halves round to even, so 3.5 gives 4 copies, and a count of 0 still sets copy 1.
  // SelectionMarkValue adds a copy of its own: 2 accounts and the value 6 give bits 1, 2 and 6.
  const Case kCases[] = {
      {PrintProgram::kS, 618, 3, 0, {1, 2, 3}},
      {PrintProgram::kP, 642, 2.5, 0, {1, 2}},  // 2.5 rounds to the even 2
      {PrintProgram::kC, 795, 3.5, 0, {1, 2, 3, 4}},
      {PrintProgram::kS, 618, 1, 0, {1}},
      {PrintProgram::kS, 618, 0, 0, {1}},
      {PrintProgram::kS, 618, 2, 6, {1, 2, 6}},
  };
  for (const Case& c : kCases) {
    MakeJobs({{"1120S"}, {"TDF", 7, 6}});
    m->cb.AmountsArray(c.slot) = rt::ToCurrency(c.amount);
    m->cb.SelectionMarkValue = c.markValue;
    m->cb.FormCodeFilter = "TDF";
    PrintJobList::SelectFiltered(*m, jobs, c.program);
    EXPECT_EQ(SetBits(7, 15), c.bits) << "slot " << c.slot << " = " << c.amount;
    EXPECT_EQ(Marks(), ".*");
    m->cb.AmountsArray(c.slot) = rt::Currency{};
  }
}

// A count larger than the form's selection string is held to the copies the string carries; a form without
// a selection string gets no bits and prints once.
TEST_F(JobListTest, FilterHoldsTheForeignAccountCountToItsString) {
  struct Case {
    const char* name;
    int16_t selection;
    int16_t copies;  // the string is copies \ 8 + 1 bytes
    double amount;
    int16_t markValue;
    std::vector<int> bits;
  };
  const Case kCases[] = {
      {"one byte carries copies 1 to 7", 7, 6, 20, 0, {1, 2, 3, 4, 5, 6, 7}},
      {"two bytes carry 1 to 15", 7, 12, 40, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {"a mark past the string is not set", 7, 6, 2, 9, {1, 2}},
  };
  for (const Case& c : kCases) {
    MakeJobs({{"1120S"}, {"TDF", c.selection, c.copies}});
    const std::size_t length = m->cb.SelectionStrings(c.selection).size();
    m->cb.AmountsArray(618) = rt::ToCurrency(c.amount);
    m->cb.SelectionMarkValue = c.markValue;
    m->cb.FormCodeFilter = "TDF";
    PrintJobList::SelectFiltered(*m, jobs, PrintProgram::kS);
    EXPECT_EQ(SetBits(c.selection, 23), c.bits) << c.name;
    EXPECT_EQ(m->cb.SelectionStrings(c.selection).size(), length) << c.name;
    EXPECT_EQ(Marks(), ".*") << c.name;
  }

  // Selection index 0 means that the form has no string, so element 0 of the array must stay empty
  // in spite of 3 accounts and a mark value. The filter is still TDF from the loop.
  MakeJobs({{"1120S"}, {"TDF", 0, 1}});
  m->cb.SelectionStrings(0) = "";
  m->cb.AmountsArray(618) = rt::Currency::FromInt(3);
  m->cb.SelectionMarkValue = 2;
  PrintJobList::SelectFiltered(*m, jobs, PrintProgram::kS);
  EXPECT_EQ(m->cb.SelectionStrings(0), "") << "no selection string: no bits";
  EXPECT_EQ(Marks(), ".*");
  Ctl().SetFederalChoice('S');
  PrintJobList::BuildPrintJobs(*m, jobs);
  EXPECT_EQ(Ctl().JobCount(), 1);
  EXPECT_EQ(Ctl().PrintItemCount(), 1) << "printed once";
}

}  // namespace
}  // namespace taxsuite

namespace taxsuite {
namespace {

using PrintJobList::PrintProgram;

class SingleFormTest : public test::PrintLibTest {
 protected:
  void SetUp() override {
    PrintLibTest::SetUp();
    m->cb.PrintQueue.Dim(0, 1);
    m->cb.SelectionStrings.Dim(0, 50);
    m->cb.AmountsArray.Dim(0, 1000);
    m->cb.ReturnFlags.Dim(0, 200);
    m->cb.EntryText15.Dim(0, 500);
    m->cb.EntryTextG.Dim(0, 100);
    m->cb.DataFileTable.Dim(0, 10);
    for (int f = 0; f <= 100; ++f) m->cb.EntryTextG(f) = "";
    for (int f = 0; f <= 500; ++f) m->cb.EntryText15(f) = "";
  }
  void WriteFile(const std::string& name, const std::string& bytes) { test::WriteFile(name, bytes); }
  // Data file d of `records` records of 100 bytes, with its layout file.
  void DataFile(int16_t d, int records) {
    // The number of records is the file size divided by the first number of the layout, so 5
    // records are 500 bytes. With -1 the data file is removed, since an earlier case may have left
    // one under the same name.
    const std::string data = "SAMPLE.D0" + std::to_string(d);
    m->cb.DataFileTable(d).SetData(data);
    m->cb.DataFileTable(d).SetLayout("D" + std::to_string(d) + ".LAY");
    WriteFile("D" + std::to_string(d) + ".LAY", "100\r\n");
    if (records >= 0) {
      WriteFile(data, std::string(static_cast<std::size_t>(records) * 100, 'x'));
    } else {
      std::filesystem::remove(data);
    }
  }
  int Copies(int16_t selection, int16_t file, PrintProgram program) {
    PrintQueueRecord& f = m->cb.PrintQueue(1);
    f.SetSelectionIndex(selection);
    f.SetInstanceDataFile(file);
    // The 77 is a sentinel: a form whose count is left alone still has it after the call, which
    // the test of a form without a selection relies on.
    f.SetCopyCount(77);
    PrintJobList::FindSingleFormCopies(*m, 1, program);
    return f.CopyCount();
  }
};

TEST_F(SingleFormTest, DataFileCopies) {
  struct Case {
    const char* name;
    PrintProgram program;
    int16_t file;
    int16_t selection;
    int records;  // -1: no data file
    int copies;
  };
  // S and P put four properties on a sheet and count a started sheet whole: 5 make 2 copies, 8
  // make 2 and 9 make 3. C takes one copy per record. For selection 2, S leaves out the first
  // owner, so 3 records give 2 copies, and C counts the 3.
  const Case kCases[] = {
      {"S, 5 properties, four a sheet", PrintProgram::kS, 1, 3, 5, 2},
      {"S, 8 properties", PrintProgram::kS, 1, 3, 8, 2},
      {"S, 4 properties", PrintProgram::kS, 1, 3, 4, 1},
      {"S, no property file", PrintProgram::kS, 1, 3, -1, 0},
      {"P, 9 properties", PrintProgram::kP, 1, 3, 9, 3},
      {"C, one record a copy", PrintProgram::kC, 1, 3, 5, 5},
      {"S, owners less the first", PrintProgram::kS, 2, 2, 3, 2},
      {"C, selection 2 counts all", PrintProgram::kC, 2, 2, 3, 3},
      {"S, other file one a copy", PrintProgram::kS, 3, 4, 6, 6},
  };
  for (const Case& c : kCases) {
    DataFile(c.file, c.records);
    EXPECT_EQ(Copies(c.selection, c.file, c.program), c.copies) << c.name;
    EXPECT_EQ(m->cb.CurrentDataFile, c.file) << c.name;
    EXPECT_EQ(m->cb.SelectionStrings(c.selection), std::string(1, '\0')) << c.name;
  }
}

TEST_F(SingleFormTest, CopiesFromTheReturn) {
  struct Case {
    const char* name;
    PrintProgram program;
    int16_t selection;
    int slot;
    double amount;
    int copies;
  };
  // Amounts are rounded before they are divided into sheets: 8.5 becomes 8 and needs 2 sheets, 9.5
  // becomes 10 and needs 3. Tens also count a started group whole, so 25 gives 3 and 20 gives 2.
  // An amount of 0 still gives one copy.
  const Case kCases[] = {
      {"S sheets of four, 5", PrintProgram::kS, 5, 529, 5, 2},
      {"S sheets of four, 0 is one", PrintProgram::kS, 5, 531, 0, 1},
      {"P sheets of four, 8", PrintProgram::kP, 5, 279, 8, 2},
      {"C sheets of four, 8.5 to even", PrintProgram::kC, 5, 675, 8.5, 2},
      {"C sheets of four, 9.5 to even", PrintProgram::kC, 5, 677, 9.5, 3},
      {"S tens, 25", PrintProgram::kS, 12, 616, 25, 3},
      {"P tens, 20", PrintProgram::kP, 12, 547, 20, 2},
      {"S tens, 9.99 whole", PrintProgram::kS, 12, 616, 9.99, 1},
      {"S tens, 0 is one", PrintProgram::kS, 12, 616, 0, 1},
      {"C tens is one copy", PrintProgram::kC, 12, 616, 25, 1},
      {"other number", PrintProgram::kS, 7, 1, 0, 1},
  };
  for (const Case& c : kCases) {
    m->cb.AmountsArray(c.slot) = rt::ToCurrency(c.amount);
    EXPECT_EQ(Copies(c.selection, 0, c.program), c.copies) << c.name;
    // S is tried through both 529 and 531 for the same kind of count, so an amount left in one
    // slot could show in the next case.
    m->cb.AmountsArray(c.slot) = rt::Currency{};
  }
}

TEST_F(SingleFormTest, NotesAndSelectionStringSize) {
  // The notes are fields 90 to 99, and gaps between them do not matter: 90, 94 and 99 make 3.
  // Leading blanks do not make a field empty, and field 100 lies outside the range.
  m->cb.EntryTextG(90) = "First note";
  m->cb.EntryTextG(94) = "  x";
  m->cb.EntryTextG(99) = "Last";
  m->cb.EntryTextG(100) = "not a note";
  EXPECT_EQ(Copies(9, 0, PrintProgram::kS), 3);
  for (int f = 90; f <= 99; ++f) m->cb.EntryTextG(f) = "n";
  EXPECT_EQ(Copies(9, 0, PrintProgram::kS), 10);
  EXPECT_EQ(m->cb.SelectionStrings(9), std::string(2, '\0')) << "10 copies need bits up to 10";
}

TEST_F(SingleFormTest, FormWithoutSelectionKeepsItsCount) {
  m->cb.SelectionStrings(0) = "keep";
  EXPECT_EQ(Copies(0, 1, PrintProgram::kS), 77);
  EXPECT_EQ(m->cb.SelectionStrings(0), "keep");
}

TEST_F(SingleFormTest, ListDataCopies) {
  m->cb.ListDataFileName = "SAMPLE.LST";
  // A list record is 10 bytes: a kind letter, its property's number in two bytes with the low byte
  // first, and seven filler bytes. The strings below are built with an explicit length, since
  // their zero bytes would otherwise end them.
  m->cb.ListDataRecordLength = 10;
  EXPECT_EQ(Copies(10, 0, PrintProgram::kS), 1) << "no list file";
  // two properties: the first with no amount, the second with both amounts and both flags
  m->cb.DataFileTable(1).SetLayout("PROP.LAY");
  m->cb.DataFileTable(1).SetData("SAMPLE.D01");
  // A property record is 32 bytes: an amount of 15 characters and a flag of one letter, twice
  // over. Property 1 has zero amounts with the flags Y and N, property 2 has 500 and 700 with Y
  // for both.
  WriteFile("PROP.LAY", "32\r\n4\r\nD,462\r\nA,91\r\nD,466\r\nA,105\r\n");
  const std::string pad(14, ' ');
  WriteFile("SAMPLE.D01",
            "0" + pad + "Y" + "0" + pad + "N" + "500" + pad.substr(2) + "Y" + "700" + pad.substr(2) + "Y");
  // kinds A, B (property 2), B (property 1), C (property 2)
  WriteFile("SAMPLE.LST", std::string("A\1\0xxxxxxxB\2\0xxxxxxxB\1\0xxxxxxxC\2\0xxxxxxx", 40));
  struct Step {
    const char* name;
    PrintProgram program;
    int slot;  // set to 1 before the count; 0: none
    int field;
    const char* fieldValue;
    int flag;
    int copies;
  };
  const Step kSteps[] = {
      {"S, slot 10 clear: property 2 only", PrintProgram::kS, 0, 0, "", 0, 1},
      {"S, slot 682 alone: the trade or business too", PrintProgram::kS, 682, 0, "", 0, 2},
      {"S, slot 10 set", PrintProgram::kS, 10, 0, "", 0, 2},
      {"P, slot 9 clear: the property test of kind C", PrintProgram::kP, 0, 0, "", 0, 1},
      {"P, slot 9 set, Schedule F without its flag", PrintProgram::kP, 9, 223, "1200", 0, 2},
      {"P, Schedule F flag set", PrintProgram::kP, 0, 0, "", 76, 4},
      {"C counts every record", PrintProgram::kC, 0, 0, "", 0, 4},
  };
  // Nothing is cleared between steps, so the values add up and the order of the table matters:
  // when the step with flag 76 runs, slot 9 and field 223 are still set from the step before. A
  // new step has to suit what is already set at its place.
  for (const Step& s : kSteps) {
    if (s.slot != 0) m->cb.AmountsArray(s.slot) = rt::Currency::FromInt(1);
    if (s.field != 0) m->cb.EntryText15(s.field) = s.fieldValue;
    if (s.flag != 0) m->cb.ReturnFlags(s.flag) = "Y";
    EXPECT_EQ(Copies(10, 0, s.program), s.copies) << s.name;
    EXPECT_EQ(m->cb.DataFileTable(1).OpenFlag(), 0) << s.name << ": the property file is closed again";
  }
  // A list record past data file 1 is not counted, as a missing file is not, and the message line says so.
  WriteFile("SAMPLE.LST", std::string("B\2\0xxxxxxxB\x09\0xxxxxxx", 20));
  EXPECT_EQ(Copies(10, 0, PrintProgram::kS), 1) << "property 2 only";
  EXPECT_NE(m->rt.Screen().RowText(24).find("List record 2: no property record 9 - not counted"),
            std::string::npos)
      << m->rt.Screen().RowText(24);
  EXPECT_EQ(m->cb.DataFileTable(1).OpenFlag(), 0);
}

}  // namespace
}  // namespace taxsuite

namespace taxsuite {
namespace {

using PrintJobList::PrintProgram;

// Needs 1120S always, 2220 never, two foreign accounts, and counts the notes; the rest it leaves.
void FakeRule(Machine&, const std::string& code, int16_t& required) {
  // required is an answer and a count in one: -1 means needed, 0 not needed, and a positive number
  // needed with that many copies. The list spells tdf in small letters and this rule knows TDF, so
  // the loader has to ask in capitals.
  if (code == "1120S" || code == "NOTES" || code == "8825") required = -1;
  if (code == "2220") required = 0;
  if (code == "TDF") required = 2;
}

// The first number tells how many heading lines to pass over, here two, and the 5 after them is
// the number of forms. Before the last text of a form stand its data file, selection index and
// copy count: 1, 3, 1 for 8825 means data file 1 and SelectionStrings(3).
const char* const kFormsList =
    "2\r\n"
    "Forms list, S corporation\r\n"
    "columns: lead, code, flag, name, description, ...\r\n"
    "5\r\n"
    "1,\"1120S\",1,\"Form 1120S\",\"U.S. Income Tax Return, S Corp\",3,0,11,\"F1120S\",0,0,1,\"\"\r\n"
    "2,\"  2220  \",2,\"Form 2220\",\"Underpayment\",4,0,12,\"F2220\",0,0,1,\"\"\r\n"
    "3,\"tdf\",3,\"TD F 90-22.1\",\"Foreign accounts\",5,0,13,\"FTDF\",0,7,1,\"Account\"\r\n"
    "4,\"NOTES\",4,\"Notes\",\"Notes to the return\",6,0,14,\"NOTES\",0,9,1,\"Note\"\r\n"
    "5,\"8825\",5,\"Form 8825\",\"Rental real estate\",7,0,15,\"F8825\",1,3,1,\"Property\"\r\n";

class FormsListTest : public test::PrintLibTest {
 protected:
  void SetUp() override {
    PrintLibTest::SetUp();
    m->cb.ReturnTypeLetter = "S";
    m->cb.EntryText32.Dim(0, 200);
    m->cb.EntryTextG.Dim(0, 100);
    m->cb.DataFileTable.Dim(0, 10);
    m->cb.FormPrintFlags.Dim(0, 20);
    for (int f = 0; f <= 100; ++f) m->cb.EntryTextG(f) = "";
    m->cb.EntryTextG(91) = "a note";
    m->cb.EntryTextG(92) = "another";
    // Counting 8825 goes through data file 1, so the 4 set here shows whether the loader puts the
    // old number back.
    m->cb.CurrentDataFile = 4;
    test::WriteFile("S00prtS.dat", kFormsList);
  }
  std::string Codes(const PrintJobList::JobList& jobs) const {
    std::string s;
    for (int i = 1; i <= jobs.UBound(); ++i) s += Text::Trim(jobs(i).PrintCode()) + ";";
    return s;
  }
};

TEST_F(FormsListTest, LoadsTheListAndKeepsTheFormsTheReturnNeeds) {
  PrintJobList::JobList jobs = PrintJobList::LoadFormsList(*m, PrintProgram::kS, FakeRule);
  ASSERT_EQ(m->cb.PrintQueue.UBound(), 5);
  const PrintQueueRecord& f = m->cb.PrintQueue(1);
  EXPECT_EQ(f.LeadValue(), 1);
  EXPECT_EQ(f.PrintCode(), "1120S   ");
  EXPECT_EQ(Text::Trim(f.Description()), "U.S. Income Tax Return, S Corp");
  EXPECT_EQ(f.NextStage(), 3);
  EXPECT_EQ(f.ValueAt72(), 11);
  EXPECT_EQ(Text::Trim(f.FormCode()), "F1120S");
  EXPECT_EQ(Text::Trim(m->cb.PrintQueue(2).PrintCode()), "2220");
  // 2220 is not needed; tdf is asked in capitals and gets the rule's count; 8825 has no property file
  EXPECT_EQ(Codes(jobs), "1120S;tdf;NOTES;8825;");
  // The title opens with three blanks, the place of the mark, so a form is loaded unmarked.
  EXPECT_EQ(jobs(1).Title(), "   Form 1120S             : U.S. Income Tax Return, S Corp     ");
  EXPECT_EQ(jobs(1).ValueAt93(), 11);
  EXPECT_EQ(m->cb.PrintQueue(3).CopyCount(), 2);
  EXPECT_EQ(jobs(2).CopyCount(), 2);
  EXPECT_EQ(jobs(2).SelectionIndex(), 7);
  EXPECT_EQ(Text::Trim(jobs(2).CopyLabel()), "Account");
  EXPECT_EQ(m->cb.SelectionStrings(7), std::string(1, '\0'));
  EXPECT_EQ(jobs(3).CopyCount(), 2) << "two notes";
  EXPECT_EQ(jobs(4).CopyCount(), 0) << "no property file";
  EXPECT_EQ(m->cb.SelectionStrings.UBound(), 50);
  EXPECT_EQ(m->cb.CurrentDataFile, 4) << "the current data file is restored";
}

TEST_F(FormsListTest, FilterByPrintFlagsAvailabilityAndTicks) {
  m->cb.FormsFilterOn = -1;
  m->cb.FormPrintFlags(1) = "S";  // 1120S: never offered
  m->cb.FormPrintFlags(2) = "F";  // 2220: always, whatever the rule says
  m->cb.FormPrintFlags(3) = "N";  // tdf: by the rule
  m->cb.FormPrintFlags(4) = "Y";  // NOTES: by the rule
  m->cb.FormPrintFlags(5) = "Y";  // 8825: not available
  // Despite the file's name, a code listed in it is withheld: 8825 has print flag Y and a rule
  // that needs it, and this line is what keeps it out.
  test::WriteFile("S00Allow.dat", "8825\r\n");
  PrintJobList::JobList jobs = PrintJobList::LoadFormsList(*m, PrintProgram::kS, FakeRule);
  EXPECT_EQ(Codes(jobs), "2220;tdf;NOTES;");
}

TEST_F(FormsListTest, TickedInputScreenKeepsAFormTheRuleLeavesOut) {
  m->cb.FormsFilterOn = -1;
  for (int i = 1; i <= 5; ++i) m->cb.FormPrintFlags(i) = "Y";
  m->cb.InputScreenTable.Dim(0, 3);
  // A tick reaches its form in two steps: TickedForms(1) points to input screen 2, and the code
  // 2220 is found inside that screen's text. The rule leaves 2220 out, so its presence shows the
  // effect: kept for tick 251, gone for another byte, and gone when RunModeOverride is 1.
  m->cb.InputScreenTable(2).SetScreenCode("Sch 2220 screen");
  m->cb.TickedForms.Dim(0, 2);
  m->cb.TickedForms(1).SetInputScreenIndex(2);
  struct Case {
    uint8_t tick;
    int16_t override;
    const char* codes;
  };
  const Case kCases[] = {
      {251, 0, "1120S;2220;tdf;NOTES;8825;"},
      {'x', 0, "1120S;tdf;NOTES;8825;"},
      {251, 1, "1120S;tdf;NOTES;8825;"},
  };
  for (const Case& c : kCases) {
    m->cb.TickedForms(1).SetTick(c.tick);
    m->cb.RunModeOverride = c.override;
    EXPECT_EQ(Codes(PrintJobList::LoadFormsList(*m, PrintProgram::kS, FakeRule)), c.codes)
        << "tick " << int(c.tick) << ", override " << c.override;
  }
}

TEST_F(FormsListTest, RunMode666AndCodeFilterKeepEveryForm) {
  m->cb.RunMode = 666;
  EXPECT_EQ(Codes(PrintJobList::LoadFormsList(*m, PrintProgram::kS, FakeRule)), "1120S;2220;tdf;NOTES;8825;");
  // The run mode goes back to 0 so that the code filter is tested by itself; it too must keep
  // 2220, which the rule leaves out.
  m->cb.RunMode = 0;
  m->cb.FormCodeFilter = "TDF";
  EXPECT_EQ(Codes(PrintJobList::LoadFormsList(*m, PrintProgram::kS, FakeRule)), "1120S;2220;tdf;NOTES;8825;");
}

TEST_F(FormsListTest, ListNameAndBadLists) {
  // Text in field 71 drops the last S from the list's name. The field is emptied again because the
  // cases below put their bad lists under the longer name.
  m->cb.EntryText32(71) = "Federal only";
  EXPECT_EQ(PrintJobList::FormsMasterList(*m), "S00prt.dat");
  m->cb.EntryText32(71) = "";
  EXPECT_EQ(PrintJobList::FormsMasterList(*m), "S00prtS.dat");
  struct Case {
    const char* name;
    std::string text;  // empty: no file
    int number;
    const char* where;
  };
  // The place named in the message tells how far the loader came. The second list announces 2
  // forms and breaks off after three fields of the second, so it fails at form 2. A count of -1 is
  // refused at the header, before a form is read.
  const Case kCases[] = {
      {"missing", "", rt::kErrFileNotFound, "S00prtS.dat"},
      {"short form", "0\r\n2\r\n1,\"A\",1,\"N\",\"D\",0,0,0,\"F\",0,0,1,\"\"\r\n2,\"B\",1\r\n",
       rt::kErrInputPastEnd, "S00prtS.dat: form 2"},
      {"negative count", "0\r\n-1\r\n", rt::kErrIllegalFunctionCall, "S00prtS.dat: header"},
  };
  for (const Case& c : kCases) {
    std::filesystem::remove("S00prtS.dat");
    if (!c.text.empty()) test::WriteFile("S00prtS.dat", c.text);
    try {
      PrintJobList::LoadFormsList(*m, PrintProgram::kS, FakeRule);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.Number(), c.number) << c.name << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace taxsuite
