#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "TestSupport.h"
#include "runtime/Keyboard.h"
#include "standins/STARTER.h"
#include "suite/ChainRunner.h"
#include "suite/Programs.h"
#include "toolkit/ScreenLibrary.h"

namespace taxsuite {
namespace {

using PrintExample = test::TempDirTest;

// The heading line of every page of a print file, each ended by "|".
std::string PageHeadings(const std::string& printFile) {
  std::istringstream print(test::ReadFile(printFile));
  std::string headings;
  for (std::string line; std::getline(print, line);) {
    if (line.rfind("FORM ", 0) == 0 || line.rfind("STATE ", 0) == 0)
      headings += line.substr(0, line.size() - 1) + "|";
  }
  return headings;
}

// The screens' library that `make demo` builds from screens/, written into the current folder.
void BuildPrintLibrary() {
  std::string screens;
  for (const auto& e : std::filesystem::directory_iterator(test::SourcePath("screens"))) {
    if (e.path().extension() == ".scr") screens += test::ReadFile(e.path());
  }
  test::WriteFile("PRINT.SLB", kit::BuildScreenLibrary(screens));
}

// The print example runs through the suite's stage programs into the print file, one heading per chosen
// page, and every stage hands back as its form's record says.
TEST_F(PrintExample, QueuedFormsTravelPageByPageIntoThePrintFile) {
  std::filesystem::create_directories("examples/printing");
  std::filesystem::copy(test::SourcePath("examples/printing/PRINT.RET"), "examples/printing/PRINT.RET");
  std::filesystem::copy(test::SourcePath("forms"), "forms");
  std::filesystem::current_path("examples/printing");
  auto m = std::make_unique<Machine>();
  m->rt.Files().UseSettings(rt::Settings{});
  STARTER::Start(*m, "PRINT.RET", "PRINT.RET");
  std::ostringstream err;
  ASSERT_EQ(RunChain(*m, BuildProgramRegistry(), "NATFORMS", err), kExitNormal) << err.str();
  const std::string headings = PageHeadings("SAMPLE.prt");
  // The return has no depreciation list data file, so page 2 of Form 4562 is left out.
  EXPECT_EQ(headings,
            "FORM 1065 PAGE 1 COPY 1|FORM 1065 PAGE 2 COPY 1|FORM 1065 PAGE 3 COPY 1|FORM 1065 PAGE 4 COPY 1|"
            "FORM 4562 PAGE 1 COPY 1|FORM 4797A PAGE 1 COPY 1|FORM 6252 PAGE 1 COPY 1|"
            "FORM 6252 PAGE 1 COPY 3|STATE NJ FORM NJ1065 PAGE 1 COPY 1|");
  const std::vector<std::string>& path = m->rt.TranscriptLines();
  ASSERT_GE(path.size(), 3u);
  EXPECT_EQ(path[path.size() - 3], "P00PREP1 FormCode=\"NJ1065\" FormPage=1 FormInstance=1 -> REGFORMS.Exe");
  EXPECT_EQ(path[path.size() - 2], "REGFORMS printed NJ1065/1/1 StatementSet=\"NJ\" -> NATFORMS");
  EXPECT_EQ(path.back(), "NATFORMS end");
}

// The partnership print run through the print-control program from its key script: the forms and copies
// chosen on the forms list, the state's input program before the federal forms and again after them,
// then batch printing.
TEST_F(PrintExample, PartnershipRunGoesThroughPrintControl) {
  std::filesystem::create_directories("examples");
  std::filesystem::copy(test::SourcePath("examples/printing"), "examples/printing");
  std::filesystem::copy(test::SourcePath("forms"), "forms");
  std::filesystem::current_path("examples/printing");
  BuildPrintLibrary();
  auto m = std::make_unique<Machine>();
  m->rt.Files().UseSettings(rt::Settings{});
  STARTER::Start(*m, "PFRM.RET", "PFRM.RET");
  m->rt.Keyboard().SetSource(rt::ScriptedKeys::Load(m->rt.Screen(), "PFRM.KEYS"));
  std::ostringstream err;
  ASSERT_EQ(RunChain(*m, BuildProgramRegistry(), "PFRM", err), kExitNormal) << err.str();
  const std::string headings = PageHeadings("ALPHA.prt");
  // Copies 1 and 3 of the three installment sales; Form 4562 has no list data file for its page 2.
  EXPECT_EQ(headings,
            "FORM 1065 PAGE 1 COPY 1|FORM 1065 PAGE 2 COPY 1|FORM 1065 PAGE 3 COPY 1|FORM 1065 PAGE 4 COPY 1|"
            "FORM 4562 PAGE 1 COPY 1|FORM 4797A PAGE 1 COPY 1|FORM 6252 PAGE 1 COPY 1|"
            "FORM 6252 PAGE 1 COPY 3|STATE FORM NJ1065 PAGE 1 COPY 1|");
  std::vector<std::string> path;
  for (const std::string& line : m->rt.TranscriptLines()) {
    if (line.rfind("REGENTRY", 0) == 0 || line.rfind("NATFORMS ->", 0) == 0 || line.rfind("BATCH", 0) == 0)
      path.push_back(line);
  }
  const std::string kState =
      "REGENTRY StatementSet=\"NJ\" CurrentStateName=\"New Jersey\" StateFileStem=\"ALPHA.NJ\" -> PFRM";
  const std::vector<std::string> kPath = {kState, "NATFORMS -> P00PREP1 1065/1/1", "NATFORMS -> PFRM", kState,
                                          "BATCH RunMode=0 BatchRunFlag=0 ProgramId=\"FRM\""};
  EXPECT_EQ(path, kPath);
  EXPECT_EQ(m->cb.PrintCtl(1).JobCount(), 5);
  EXPECT_EQ(m->cb.PrintCtl(1).PrintItemCount(), 6) << "five forms, one of them twice";
}

std::string RunSample(const std::vector<std::string>& stages, const std::string& printProgram,
                      const std::string& keys);

// A sample of examples/ computed by its stage programs and printed by its print-control program from its
// key script, as `make demo` runs it; the print file it leaves in its folder. How the golden printouts are
// written anew: tests/fixtures/printed/README.md. `more` is added to the end of the copied return file.
std::string ComputedThenPrinted(const std::string& folder, const std::vector<std::string>& stages,
                                const std::string& printProgram, const std::string& keys,
                                const std::string& more = "") {
  namespace fs = std::filesystem;
  fs::create_directories("examples");
  fs::copy(test::SourcePath("examples/" + folder), "examples/" + folder);
  if (!fs::exists("forms")) fs::copy(test::SourcePath("forms"), "forms", fs::copy_options::recursive);
  fs::current_path("examples/" + folder);
  // what a demo run in the source tree (tools/demo without a folder) left: printout, statements, selection
  for (const char* left : {"SAMPLE.prt", "SAMPLE.STM", "SAMPLE.LTR", "FDPRINT.1", "FDPRINT2.1", "FDPRINT3.1"})
    fs::remove(left);
  if (!more.empty()) test::WriteFile("SAMPLE.RET", test::ReadFile("SAMPLE.RET") + more);
  BuildPrintLibrary();
  return RunSample(stages, printProgram, keys);
}

// The sample in the current folder loaded, computed and printed once more, over what its runs left.
std::string RunSample(const std::vector<std::string>& stages, const std::string& printProgram,
                      const std::string& keys) {
  auto m = std::make_unique<Machine>();
  m->rt.Files().UseSettings(rt::Settings{});
  STARTER::Start(*m, "SAMPLE.RET", "SAMPLE.RET");
  const ProgramRegistry registry = BuildProgramRegistry();
  std::ostringstream err;
  for (const std::string& stage : stages) {
    EXPECT_EQ(RunChain(*m, registry, stage, err), kExitNormal) << stage << ": " << err.str();
  }
  m->rt.Keyboard().SetSource(rt::ScriptedKeys::Load(m->rt.Screen(), keys));
  EXPECT_EQ(RunChain(*m, registry, printProgram, err), kExitNormal) << printProgram << ": " << err.str();
  EXPECT_EQ(m->rt.TranscriptLines().back(), "BATCH RunMode=0 BatchRunFlag=0 ProgramId=\"FRM\"");
  return test::ReadFile("SAMPLE.prt");
}

// Each business sample computed and printed, its printout the golden file. Headline figures worked from
// the entries:
// S corporation: Form 8825's rents 24,000 and 18,000 and expenses 1,200 + 3,000 + 2,500 + 1,800 + 4,250
// (depreciation in whole dollars) = 12,750 and 900 + 2,100 + 600 + 1,400 + 3,100 = 8,100; installment sale
// 1: price 100,000 less the mortgage of 30,000 is the contract price 70,000, gross profit 100,000 - (60,000 -
// 20,000 + 5,000 + 2,000) = 53,000, 75.714... percent of the 10,000 received is 7,571, of which 2,000 is
// ordinary, 5,571; sale 3 takes its entered 40 percent of 8,000, 3,200; Form 4797 page 1: the land parcel
// 30,000 - 22,000 = 8,000, the truck 9,500 - (9,000 - 1,000) = 1,500, the tools 500 - 1,700 = -1,200.
// Partnership: the same rentals and sales as the S corporation's; Form 4562 copy 1 (the auto): section
// 179 property 12,000 + 8,000 = 20,000, under 200,000, so the limit stays 17,500; the auto's elected 9,000
// is the lesser, less its 3,200 deducted, 5,800 carried over. Three partners, one K-1 each, with a letter.
// Corporation: Schedule D's four sales 3,000 - 4,500 = -1,500, 10,000 - 9,000 = 1,000, 12,000 - 8,000 =
// 4,000 and 6,000 - 7,000 = -1,000; Form 4797 page 1: the land parcel 30,000 - 22,000 = 8,000, the old
// fence 1,000 - (5,000 - 2,000) = -2,000, the copier 700 - (2,000 - 1,500) = 200.
// Page 1 of Form 1065 (lines 31 to 58 are the form's lines 1a to 22): 1c 650,000 - 8,000 = 642,000; 3
// 642,000 - the 180,000 cost of goods sold = 462,000; 4 the 2,400 from other partnerships, none entered; 9c
// 140,000 - the 1,500 employment credit = 138,500; 16c 21,000 - 3,000 elsewhere = 18,000; 20 the insurance
// 6,200 + utilities 4,800 + half the meals of 5,001, 2,501 = 13,501; 21 36,000 + 4,200 + 800 + 18,000 + 9,500
// + 6,300 + 5,000 + 4,100 + 13,501 + 138,500 + 18,000 = 253,901. Schedule K (page 3): 3c 4,000 - 1,000 =
// 3,000, 4a and 4b the 1,850 and 640 left by the stages before. Page 1 of Form 1120 (lines 70 to 105 are
// its lines 1a to 30): 2 the inventory 10,000 + purchases 50,000 + labor 5,000 + 2,000 + 3,000 less the
// closing 12,000 = 58,000; no stage of the sample computes the rest of the page.
TEST_F(PrintExample, BusinessSamplesComputedThenPrinted) {
  struct Case {
    const char* folder;
    std::vector<std::string> stages;
    const char* printProgram;
    const char* golden;
    const char* headings;
    std::initializer_list<const char*> lines;
    // lines of the return's own pages: each its page heading and the line
    std::initializer_list<std::pair<const char*, const char*>> pageLines;
    const char* letters = nullptr;  // the golden file of the partners' letters and statements, channel 5
  };
  const Case kCases[] = {
      {"scorp",
       {"SCOMP0"},
       "SFRM",
       "printed/SCORP.PRN",
       "FORM 20S PAGE 1 COPY 1|FORM 20S PAGE 2 COPY 1|FORM 20S PAGE 3 COPY 1|FORM 20S PAGE 4 COPY 1|"
       "FORM 4797A PAGE 1 COPY 1|FORM 4797B PAGE 1 COPY 1|FORM 6252 PAGE 1 COPY 1|FORM 6252 PAGE 1 COPY 2|"
       "FORM 6252 PAGE 1 COPY 3|FORM 6252 PAGE 1 COPY 4|FORM 8825A PAGE 1 COPY 1|",
       {"  11 24000", "  12 18000", "  83 12750", "  84 8100", "  23 70000", "  19 53000", "  29 7571",
        "  31 5571", "  29 3200", "  19 8000", "  77 1500", "  84 1200"},
       {}},
      {"corp",
       {"CCOMP0"},
       "CFRM",
       "printed/CORP.PRN",
       "FORM 1120 PAGE 1 COPY 1|FORM 1120 PAGE 2 COPY 1|FORM 1120 PAGE 3 COPY 1|FORM 1120 PAGE 4 COPY 1|"
       "FORM 20D PAGE 1 COPY 1|FORM 20D PAGE 2 COPY 1|FORM 6842 PAGE 1 COPY 1|FORM 4797A PAGE 1 COPY 1|"
       "FORM 4797B PAGE 1 COPY 1|FORM 6252 PAGE 1 COPY 1|FORM 6252 PAGE 1 COPY 2|",
       {"   8 -1500", "  14 1000", "  60 4000", "  66 -1000", "  11 8000", "  18 2000", "  77 200"},
       {{"FORM 1120 PAGE 1 COPY 1", "  73 58000"}}},
      {"partnership",
       {"PCOMP0", "PCOMP3"},
       "PFRM",
       "printed/PARTNERSHIP.PRN",
       "FORM 1065 PAGE 1 COPY 1|FORM 1065 PAGE 2 COPY 1|FORM 1065 PAGE 3 COPY 1|FORM 1065 PAGE 4 COPY 1|"
       "FORM 4562 PAGE 1 COPY 1|FORM 4562 PAGE 2 COPY 1|FORM 4797A PAGE 1 COPY 1|FORM 4797B PAGE 1 COPY 1|"
       "FORM 6252 PAGE 1 COPY 1|FORM 6252 PAGE 1 COPY 2|FORM 6252 PAGE 1 COPY 3|FORM 6252 PAGE 1 COPY 4|"
       "FORM 8825A PAGE 1 COPY 1|FORM 65K1 PAGE 1 COPY 1|FORM 65K1 PAGE 2 COPY 1|FORM 65K1 PAGE 8 COPY 1|"
       "FORM 65K1 PAGE 1 COPY 2|FORM 65K1 PAGE 2 COPY 2|FORM 65K1 PAGE 8 COPY 2|FORM 65K1 PAGE 1 COPY 3|"
       "FORM 65K1 PAGE 2 COPY 3|FORM 65K1 PAGE 8 COPY 3|",
       {"   4 20000", "   6 17500", "  15 9000", "  18 5800", "  83 12750", "  84 8100", "  29 7571",
        "  31 5571"},
       {{"FORM 1065 PAGE 1 COPY 1", "  33 642000"},
        {"FORM 1065 PAGE 1 COPY 1", "  35 462000"},
        {"FORM 1065 PAGE 1 COPY 1", "  36 2400"},
        {"FORM 1065 PAGE 1 COPY 1", "  43 138500"},
        {"FORM 1065 PAGE 1 COPY 1", "  52 18000"},
        {"FORM 1065 PAGE 1 COPY 1", "  56 13501"},
        {"FORM 1065 PAGE 1 COPY 1", "  57 253901"},
        {"FORM 1065 PAGE 3 COPY 1", "   5 3000"},
        {"FORM 1065 PAGE 3 COPY 1", "   6 1850"},
        {"FORM 1065 PAGE 3 COPY 1", "   7 640"}},
       "printed/PARTNERSHIP.LTR"},
  };
  const std::filesystem::path top = std::filesystem::current_path();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.folder);
    std::filesystem::current_path(top);
    const std::string printed =
        ComputedThenPrinted(c.folder, c.stages, c.printProgram, std::string(c.printProgram) + ".KEYS");
    EXPECT_EQ(printed, test::ReadFile(test::Fixture(c.golden)));
    EXPECT_EQ(PageHeadings("SAMPLE.prt"), c.headings);
    if (c.letters) {
      EXPECT_EQ(test::ReadFile("SAMPLE.LTR"), test::ReadFile(test::Fixture(c.letters)));
    }
    for (const char* line : c.lines) {
      EXPECT_NE(printed.find(std::string(line) + "\r\n"), std::string::npos) << "no line \"" << line << "\"";
    }
    for (const auto& [heading, line] : c.pageLines) {
      EXPECT_NE(test::PageText(printed, heading).find(std::string("\r\n") + line + "\r\n"), std::string::npos)
          << heading << ": no line \"" << line << "\"";
    }
  }
}

// A second run of a sample in the same folder, over the first run's files, prints the same printout: the
// print file is emptied, not appended to, and nothing the first run wrote is read back into a figure. The
// statement channels (the partners' letters among them) are opened for appending, so the second run's
// statements follow the first's, the same again.
TEST_F(PrintExample, SecondRunInTheSameFolderPrintsTheSame) {
  struct Case {
    const char* folder;
    std::vector<std::string> stages;
    const char* printProgram;
  };
  const Case kCases[] = {{.folder = "scorp", .stages = {"SCOMP0"}, .printProgram = "SFRM"},
                         {.folder = "corp", .stages = {"CCOMP0"}, .printProgram = "CFRM"},
                         {.folder = "partnership", .stages = {"PCOMP0", "PCOMP3"}, .printProgram = "PFRM"}};
  const std::filesystem::path top = std::filesystem::current_path();
  const auto contents = [](const char* name) {
    return std::filesystem::exists(name) ? test::ReadFile(name) : std::string();
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.folder);
    std::filesystem::current_path(top);
    const std::string keys = std::string(c.printProgram) + ".KEYS";
    const std::string first = ComputedThenPrinted(c.folder, c.stages, c.printProgram, keys);
    const std::string letters = contents("SAMPLE.LTR");
    const std::string statements = contents("SAMPLE.STM");
    EXPECT_EQ(RunSample(c.stages, c.printProgram, keys), first);
    EXPECT_EQ(contents("SAMPLE.LTR"), letters + letters);
    EXPECT_EQ(contents("SAMPLE.STM"), statements + statements);
  }
}

// With the schedules filed (flag A56 "Y"), stage 1 keeps the lines of Schedules M-1 and M-2 on page 4 of the
// partnership. Worked from the entries: M-1 4b half the meals of 5,001, rounded up, 2,501; 4 the 1,200 not
// deducted + 2,501 = 3,701; 6 the tax-exempt 350; M-2 1 the entered 120,000 at the beginning; 6a and 6b the
// entered distributions 250,000 and 12,000; 8 250,000 + 12,000 + the other decreases 1,500 = 263,500.
TEST_F(PrintExample, PartnershipSchedulesM1AndM2PrintWhenFiled) {
  const std::string printed =
      ComputedThenPrinted("partnership", {"PCOMP0", "PCOMP3"}, "PFRM", "PFRM.KEYS", "A56 = \"Y\"\n");
  const std::string page4 = test::PageText(printed, "FORM 1065 PAGE 4 COPY 1");
  for (const char* line : {"  68 2501", "  69 3701", "  71 350", "  88 120000", "  93 250000", "  94 12000",
                           "  95 1500", "  96 263500"}) {
    EXPECT_NE(page4.find(std::string("\r\n") + line + "\r\n"), std::string::npos)
        << "no line \"" << line << "\"";
  }
  // and without the flag the sample's page 4 has none of them
  EXPECT_EQ(
      test::PageText(test::ReadFile(test::Fixture("printed/PARTNERSHIP.PRN")), "FORM 1065 PAGE 4 COPY 1")
          .find("\r\n  88 "),
      std::string::npos);
}

// Every key the print-control screens of the examples offer, in each example's own folder with its own
// data files: the printer characteristics (Alt-C, laid out by prtChar.dat) and the soft-font download (Alt-D
// with a laser printer in slot 1 and fonts to download, laid out by softFont.dat), then Esc leaves the run.
TEST_F(PrintExample, PrintControlScreensOfTheExamplesFindTheirDataFiles) {
  struct Case {
    const char* folder;
    const char* ret;
    std::vector<std::string> stages;
    const char* program;
  };
  const Case kCases[] = {{"printing", "PFRM.RET", {}, "PFRM"},
                         {"scorp", "SAMPLE.RET", {"SCOMP0"}, "SFRM"},
                         {"corp", "SAMPLE.RET", {"CCOMP0"}, "CFRM"},
                         {"partnership", "SAMPLE.RET", {"PCOMP0", "PCOMP3"}, "PFRM"}};
  namespace fs = std::filesystem;
  const fs::path top = fs::current_path();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.folder);
    fs::current_path(top);
    fs::create_directories("examples");
    fs::copy(test::SourcePath(std::string("examples/") + c.folder), std::string("examples/") + c.folder);
    fs::current_path(std::string("examples/") + c.folder);
    BuildPrintLibrary();
    auto m = std::make_unique<Machine>();
    m->rt.Files().UseSettings(rt::Settings{});
    STARTER::Start(*m, c.ret, c.ret);
    const ProgramRegistry registry = BuildProgramRegistry();
    std::ostringstream err;
    for (const std::string& stage : c.stages)
      ASSERT_EQ(RunChain(*m, registry, stage, err), kExitNormal) << err.str();
    m->cb.EntryText32(13) = "D";  // download soft fonts
    m->cb.PrintCtl(1).SetSlotFlag(1, 1);
    std::vector<std::string> waits;
    m->rt.Keyboard().AddWaitListener([&] {
      std::string text;
      for (int r = 1; r <= rt::kScreenRows; ++r) {
        for (int col = 1; col <= rt::kScreenCols; ++col)
          text += static_cast<char>(m->rt.Screen().At(r, col).ch);
      }
      waits.push_back(text);
    });
    m->rt.Keyboard().SetSource(rt::ScriptedKeys::Parse(m->rt.Screen(),
                                                       "when \"Federal Forms\" Space F10\n"
                                                       "when \"PRINT DESTINATION\" \"1\"\n"
                                                       "when \"PRINTER READY\" Alt-C\n"
                                                       "when \"PRINTER CHARACTERISTICS\" Esc\n"
                                                       "when \"PRINTER READY\" Alt-D\n"
                                                       "when \"SOFT FONT DOWNLOAD\" \"N\" F10\n"
                                                       "when \"PRINTER READY\" Esc\n"
                                                       "when \"PRINT DESTINATION\" Esc\n",
                                                       "sample keys"));
    ASSERT_EQ(RunChain(*m, registry, c.program, err), kExitNormal) << err.str();
    const auto shown = [&](const std::string& text) {
      for (const std::string& w : waits) {
        if (w.find(text) != std::string::npos) return true;
      }
      return false;
    };
    EXPECT_TRUE(shown("PRINTER CHARACTERISTICS"));
    EXPECT_TRUE(shown("SOFT FONT DOWNLOAD"));
    EXPECT_TRUE(shown("*.SFP")) << "the example's own font-file pattern";
    EXPECT_FALSE(shown("An ERROR has been detected"));
    EXPECT_EQ(m->rt.TranscriptLines().back(), "BATCH RunMode=0 BatchRunFlag=0 ProgramId=\"FRM\"");
  }
}

}  // namespace
}  // namespace taxsuite
