#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "prep_stage34/I00PREP9.h"
#include "prep_stage34/Stage34Programs.h"
#include "runtime/Currency.h"
#include "standins/STARTER.h"
#include "standins/Standins.h"
#include "suite/ChainRunner.h"

namespace taxsuite {
namespace {

namespace fs = std::filesystem;

const std::string kUntouched = "(as the dispatcher left it)";

std::vector<std::string> GoldenLines(const std::string& fixture) {
  std::ifstream f(test::Fixture(fixture));
  std::vector<std::string> lines;
  for (std::string line; std::getline(f, line);) lines.push_back(line);
  return lines;
}

// Line by line, each differing line with its number, expected and got.
::testing::AssertionResult SameLines(const std::vector<std::string>& expected,
                                     const std::vector<std::string>& got) {
  std::ostringstream diff;
  for (std::size_t i = 0; i < std::max(expected.size(), got.size()); ++i) {
    const std::string e = i < expected.size() ? expected[i] : "(no line)";
    const std::string g = i < got.size() ? got[i] : "(no line)";
    if (e != g) diff << "line " << i + 1 << ":\n  expected \"" << e << "\"\n  got      \"" << g << "\"\n";
  }
  if (diff.str().empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << diff.str();
}

// The amount line of the schedule worked out by hand: the caption with its leaders, padded or cut to leave
// the amount's room, the amount (a whole number with its mask's point: "1,500.") ending in the last column.
std::string Amount(const std::string& indent, const std::string& caption, std::size_t fillTo,
                   std::size_t width, const std::string& amount) {
  std::string label = caption + std::string(fillTo - caption.size(), '.');
  label.resize(width - amount.size(), ' ');
  return indent + label + amount;
}

class CarryForward : public test::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    m = std::make_unique<Machine>();
    m->rt.Files().UseSettings(rt::Settings{});
  }

  // The small return of tests/fixtures/carryforward, its layouts and passive carryover files copied here.
  void StartSmallReturn() {
    for (const fs::directory_entry& e : fs::directory_iterator(test::Fixture("carryforward"))) {
      fs::copy_file(e.path(), e.path().filename());
    }
    STARTER::Start(*m, "CARRY.RET", "CARRY.RET");
  }

  // A return with nothing to carry over: no amounts, no data files, no passive files.
  void StartEmptyReturn() {
    test::WriteFile(
        "EMPTY.RET",
        "ReturnTypeLetter = \"I\"\nTaxYearDigits = \"95\"\nReturnBaseName = \"CARRY\"\n"
        "dim HeadingVars 0 20\nHeadingVars(1) = \"JOHN Q PUBLIC\"\nHeadingVars(6) = \"123456789\"\n"
        "dim PrintQueue 0 5\nFormIndex = 4\nFormCode = \"CRRY\"\nFormPage = 1\n");
    STARTER::Start(*m, "EMPTY.RET", "EMPTY.RET");
  }

  // The empty return with the amount lines given and `count` Schedule C businesses ("Shop b", operating
  // expenses b * 10).
  void StartWithBusinesses(int count, const std::string& amounts) {
    StartEmptyReturn();
    test::WriteFile("CARRYC.LAY", "46,3,G,222,C,1349,C,1350\r\n");
    std::string ret = test::ReadFile("EMPTY.RET") +
                      "DataFileTable(1).Layout = \"CARRYC.LAY\"\nDataFileTable(1).Data = \"CARRY.I01\"\n" +
                      amounts;
    for (int b = 1; b <= count; ++b)
      ret += "record 1: G222=\"Shop " + std::to_string(b) + "\" C1349=\"" + std::to_string(b) + "0\"\n";
    test::WriteFile("EMPTY.RET", ret);
    m = std::make_unique<Machine>();
    m->rt.Files().UseSettings(rt::Settings{});
    STARTER::Start(*m, "EMPTY.RET", "EMPTY.RET");
  }

  // Copy k of the schedule with every form line marked first; the program it hands back to.
  std::string RunCopy(int16_t copy) {
    m->cb.FormInstance = copy;
    for (std::string& line : m->cb.FormLines.Elements()) line = kUntouched;
    try {
      I00PREP9::Main(*m);
    } catch (const rt::ChainTo& c) {
      return c.name;
    }
    return "(no hand-over)";
  }

  // Form lines 1 up to the last one written; the rest must be as they were.
  std::vector<std::string> Written() const {
    const auto& lines = m->cb.FormLines;
    int32_t last = lines.UBound();
    while (last >= 1 && lines(last) == kUntouched) --last;
    std::vector<std::string> out;
    for (int32_t i = 1; i <= last; ++i) out.push_back(lines(i));
    return out;
  }
  // The body of the page: the lines after the five of the header.
  std::vector<std::string> Body() const {
    std::vector<std::string> all = Written();
    return all.size() > 5 ? std::vector<std::string>(all.begin() + 5, all.end()) : std::vector<std::string>();
  }

  std::unique_ptr<Machine> m;
};

// The hand-made schedule: Schedule A with its home office, two of three businesses, Schedule D, Form 2106
// #1, the cut Form 4952 line, and a passive list that fills page 1 exactly at line 52; the rest of it, the
// K-1 fund and the AMT list, stand on page 2, where the passive heading repeats at the top.
TEST_F(CarryForward, SmallReturnPageByPage) {
  StartSmallReturn();
  const std::string passive = test::ReadFile("CARRY.P95");
  const std::string amt = test::ReadFile("CARRY.A95");
  m->cb.CurrentChannel = 7;

  EXPECT_EQ(RunCopy(1), "NATFORMS.Exe");
  EXPECT_TRUE(SameLines(GoldenLines("carryforward/COPY1.TXT"), Written()));
  EXPECT_EQ(RunCopy(2), "NATFORMS.Exe");
  EXPECT_TRUE(SameLines(GoldenLines("carryforward/COPY2.TXT"), Written()));

  // Page 3: nothing reaches it, the header alone.
  EXPECT_EQ(RunCopy(3), "NATFORMS.Exe");
  std::vector<std::string> header = GoldenLines("carryforward/COPY1.TXT");
  header.resize(5);
  header[0] = std::string(12, ' ') + "Schedule of Carryforward Amounts to 1996 - Page 3";
  EXPECT_TRUE(SameLines(header, Written()));

  // It keeps the channel, reads the passive files without writing them, closes every file it opened and
  // keeps the empty-or-not data file; CurrentDataFile is the last list that ran (file 2 is missing).
  EXPECT_EQ(m->cb.CurrentChannel, 7);
  EXPECT_EQ(test::ReadFile("CARRY.P95"), passive);
  EXPECT_EQ(test::ReadFile("CARRY.A95"), amt);
  EXPECT_EQ(m->rt.Files().FreeFile(), 1) << "a file was left open";
  EXPECT_EQ(m->cb.DataFileTable(1).OpenFlag(), 0);
  EXPECT_EQ(m->cb.DataFileTable(1).FieldedFlag(), 0);
  EXPECT_TRUE(fs::exists("CARRY.I01"));
  EXPECT_EQ(m->cb.CurrentDataFile, 1);
}

// The same return printed through the dispatcher: three copies of "CRRY", each through stage 9, into the
// print file.
TEST_F(CarryForward, PrintRunThroughTheDispatcher) {
  StartSmallReturn();
  std::ofstream(fs::path("CARRY.RET"), std::ios::app)
      << "PrintPhaseFlagC = -1\nPrintQueue(4).FormCode = \"CRRY\"\ndim SelectionStrings 0 50\n"
         "dim PrintJobs 0 1\nPrintJobs(1).PrintCode = \"CRRY\"\nPrintJobs(1).SelectionIndex = 1\n"
         "PrintJobs(1).CopyCount = 3\n"
         "PrintCtl(1).JobCount = 1\nPrintCtl(1).DispatchMark = -99\n";
  m = std::make_unique<Machine>();
  m->rt.Files().UseSettings(rt::Settings{});
  STARTER::Start(*m, "CARRY.RET", "CARRY.RET");
  ProgramRegistry registry;
  RegisterStandins(registry);
  RegisterStage34Programs(registry);
  std::ostringstream err;
  ASSERT_EQ(RunChain(*m, registry, "NATFORMS", err), kExitNormal) << err.str();
  EXPECT_EQ(test::ReadFile("CARRY.prt"), test::ReadFile(test::Fixture("carryforward/CARRY.PRN")));
  std::vector<std::string> stages;
  for (const std::string& line : m->rt.TranscriptLines()) {
    if (line.rfind("I00PREP9", 0) == 0) stages.push_back(line);
  }
  const std::vector<std::string> expected = {
      "I00PREP9 FormCode=\"CRRY\" FormPage=1 FormInstance=1 -> NATFORMS.Exe",
      "I00PREP9 FormCode=\"CRRY\" FormPage=1 FormInstance=2 -> NATFORMS.Exe",
      "I00PREP9 FormCode=\"CRRY\" FormPage=1 FormInstance=3 -> NATFORMS.Exe",
  };
  EXPECT_EQ(stages, expected);
}

// Only "CRRY" page 1 is prepared; the hand-back follows the sign of the record's stage number either way.
TEST_F(CarryForward, DispatchAndHandBack) {
  StartEmptyReturn();
  struct Case {
    const char* code;
    int16_t page;
    int16_t nextStage;
    bool prepared;
    const char* next;
  };
  const Case kCases[] = {
      {"CRRY", 1, 9, true, "NATFORMS.Exe"},   {"CRRY", 1, 0, true, "NATFORMS.Exe"},
      {"CRRY", 1, -9, true, "REGFORMS.Exe"},  {"CRRY", 2, 9, false, "NATFORMS.Exe"},
      {"CRRY", 2, -1, false, "REGFORMS.Exe"}, {"crry", 1, 9, false, "NATFORMS.Exe"},
      {"CRRY ", 1, 9, false, "NATFORMS.Exe"}, {"4797A", 1, 9, false, "NATFORMS.Exe"},
  };
  for (const Case& c : kCases) {
    m->cb.FormCode = c.code;
    m->cb.FormPage = c.page;
    m->cb.PrintQueue(4).SetNextStage(c.nextStage);
    m->cb.CurrentChannel = 5;
    const std::string next = RunCopy(1);
    const std::string what = std::string("code \"") + c.code + "\" page " + std::to_string(c.page) +
                             " NextStage " + std::to_string(c.nextStage);
    EXPECT_EQ(next, c.next) << what;
    EXPECT_EQ(Written().size(), c.prepared ? 5u : 0u) << what << ": the header alone, or nothing";
    EXPECT_EQ(m->cb.CurrentChannel, 5) << what;
  }
}

// The fixed blocks: a heading, and a line for each amount, when the amount rounds to a whole number other
// than 0 (half up), so no line stands without its heading.
TEST_F(CarryForward, FixedBlocks) {
  StartEmptyReturn();
  struct Case {
    const char* what;
    std::vector<std::pair<int16_t, double>> slots;
    std::vector<std::string> body;
  };
  const std::string dash10(10, '-');
  const Case kCases[] = {
      {"nothing to carry", {}, {}},
      {"home office only: no empty line before its sub-heading",
       {{3527, 80}, {3528, 1234567.5}},
       {" ", "Schedule A", dash10, "Business Use of Home:", Amount("  ", "Operating Expenses", 61, 74, "80."),
        Amount("  ", "Excess Casualty Losses and Depreciation", 61, 74, "1,234,568.")}},
      {"30% contributions and home office",
       {{760, 99}, {3528, 5}},
       {" ", "Schedule A", dash10, Amount("", "30% Contributions", 63, 76, "99."), "",
        "Business Use of Home:", Amount("  ", "Excess Casualty Losses and Depreciation", 61, 74, "5.")}},
      {"an amount that rounds to 0 has neither heading nor line", {{457, 0.3}, {290, -0.4}}, {}},
      {"a line that rounds to 0 beside one that does not",
       {{290, 0.49}, {457, -0.6}},
       {" ", "Schedule D", dash10, Amount("", "Long-term Capital Loss", 63, 76, "-1.")}},
      {"half a dollar rounds up",
       {{457, 0.5}},
       {" ", "Schedule D", dash10, Amount("", "Long-term Capital Loss", 63, 76, "1.")}},
      {"a loss below zero",
       {{290, -2000}},
       {" ", "Schedule D", dash10, Amount("", "Short-term Capital Loss", 63, 76, "-2,000.")}},
      {"Form 2106 #2 and section 179",
       {{3583, 10}, {901, 45}},
       {" ", "Form 2106 #2, Business Use of Home", std::string(34, '-'),
        Amount("", "Excess Casualty Losses and Depreciation", 63, 76, "10."), " ", "Miscellaneous",
        std::string(13, '-'), Amount("", "Form 4562 - Disallowed Section 179 Deduction", 75, 76, "45.")}},
  };
  for (const Case& c : kCases) {
    for (rt::Currency& a : m->cb.AmountsArray.Elements()) a = rt::Currency();
    for (const auto& [slot, amount] : c.slots) m->cb.AmountsArray(slot) = rt::ToCurrency(amount);
    RunCopy(1);
    EXPECT_TRUE(SameLines(c.body, Body())) << c.what;
  }
}

// The passive carryover files as the suite's other program writes them: six header items, then ten items
// per activity.
void WritePassiveFile(const std::string& name, const std::vector<std::string>& records) {
  std::string text = "CARRY,95,1,0,0,0\r\n";
  for (const std::string& r : records) text += r + "\r\n";
  test::WriteFile(name, text);
}

const std::string kRegularTitle = "Passive Activity Loss Carryovers";
const std::string kAmtTitle = "AMT Passive Activity Loss Carryovers";

TEST_F(CarryForward, PassiveFilesReadBack) {
  StartEmptyReturn();
  struct Case {
    const char* what;
    std::vector<std::string> regular;  // empty: the file is not there
    std::vector<std::string> amt;
    std::vector<std::string> body;
  };
  const std::vector<std::string> kNone;
  const std::vector<std::string> kHeaderOnly = {""};  // the header alone
  const std::string rule32(32, '-');
  const std::string rule36(36, '-');
  const Case kCases[] = {
      {"neither file", kNone, kNone, {}},
      {"a regular file without activities: its heading alone",
       kHeaderOnly,
       kNone,
       {"", kRegularTitle, rule32}},
      {"only the AMT file",
       kNone,
       {"1,x,  Corner Store  ,y,1200,0,0,0,0,0"},
       {"", kAmtTitle, rule36, "  Schedule C", "    Business Name:  Corner Store",
        Amount("    ", "Trade or Business Loss", 59, 72, "1,200.")}},
      {"a K-1 with every amount; its interest last, blank and zero texts",
       {"3,x,Fund,y,10, 20 ,30,40,50,60", "3,x,Fund Two,y,0,,0.00,0,0,0"},
       kNone,
       {"", kRegularTitle, rule32, "  Schedule E - K-1's", "    Entity Name:  Fund",
        Amount("    ", "Operating / Rental Loss", 59, 72, "10."),
        Amount("    ", "Short-term Loss - Schedule D", 59, 72, "20."),
        Amount("    ", "Long-term Loss - Schedule D", 59, 72, "30."),
        Amount("    ", "Part I Loss - Form 4797", 59, 72, "40."),
        Amount("    ", "Part II Loss - Form 4797", 59, 72, "50."),
        Amount("    ", "Investment Interest Expense - Form 4952", 59, 72, "60."), "",
        "    Entity Name:  Fund Two",
        // an empty amount and "0.00" are not the text "0"; the empty one takes the shortest mask, no point
        Amount("    ", "Short-term Loss - Schedule D", 59, 72, "0"),
        Amount("    ", "Long-term Loss - Schedule D", 59, 72, "0.")}},
      {"amount 6 of other kinds is not printed; unknown kinds place nothing; kinds after kinds",
       {"2,x,Duplex,y,800,0,0,0,0,99", "7,x,Odd,y,5,5,5,5,5,5", "2,x,Cabin,y,0,0,0,0,300,0",
        "4,x,Farm,y,700,0,0,0,0,0", "5,x,Pasture,y,0,0,0,25,0,0"},
       {"2,x,Duplex,y,900,0,0,0,0,0"},
       {"", kRegularTitle, rule32, "  Schedule E - Rental Property", "    Property Name:  Duplex",
        Amount("    ", "Rental Passive Loss", 59, 72, "800."), "", "    Property Name:  Cabin",
        Amount("    ", "Part II Loss - Form 4797", 59, 72, "300."), "", "  Schedule F",
        "    Farm Name:  Farm", Amount("    ", "Farm Passive Loss", 59, 72, "700."), "", "  Form 4835",
        "    Farm Rental Name:  Pasture", Amount("    ", "Part I Loss - Form 4797", 59, 72, "25."),
        // the AMT list counts its kinds afresh
        "", kAmtTitle, rule36, "  Schedule E - Rental Property", "    Property Name:  Duplex",
        Amount("    ", "Rental Passive Loss", 59, 72, "900.")}},
  };
  for (const Case& c : kCases) {
    fs::remove("CARRY.P95");
    fs::remove("CARRY.A95");
    const auto write = [](const char* name, const std::vector<std::string>& records) {
      if (records.empty()) return;
      WritePassiveFile(name, records == std::vector<std::string>{""} ? std::vector<std::string>() : records);
    };
    write("CARRY.P95", c.regular);
    write("CARRY.A95", c.amt);
    EXPECT_EQ(RunCopy(1), "NATFORMS.Exe") << c.what;
    EXPECT_TRUE(SameLines(c.body, Body())) << c.what;
    EXPECT_EQ(m->rt.Files().FreeFile(), 1) << c.what << ": a passive file was left open";
  }
}

// A file that ends inside its header or an activity is error 62 naming the file and the place.
TEST_F(CarryForward, ShortPassiveFileIsAnError) {
  StartEmptyReturn();
  struct Case {
    const char* file;
    std::string text;
    const char* detail;
  };
  const Case kCases[] = {
      {"CARRY.P95", "CARRY,95,1\r\n", "CARRY.P95: the file ends inside its header"},
      {"CARRY.A95", "CARRY,95,1,0,0,0\r\n1,x,Shop,y,5,0,0,0,0,0\r\n2,x,Flat,y,5\r\n",
       "CARRY.A95: the file ends inside activity record 2"},
  };
  for (const Case& c : kCases) {
    fs::remove("CARRY.P95");
    fs::remove("CARRY.A95");
    test::WriteFile(c.file, c.text);
    const std::optional<rt::RuntimeError> e = test::ErrorOf([&] { RunCopy(1); });
    ASSERT_TRUE(e.has_value()) << c.file;
    EXPECT_EQ(e->Number(), 62) << c.file;
    EXPECT_EQ(e->Detail(), c.detail);
    EXPECT_EQ(m->rt.Files().FreeFile(), 1) << c.file << ": left open";
    EXPECT_EQ(test::ReadFile(c.file), c.text) << "the user's file is never written";
  }
}

// A Schedule C list longer than page 1: copy 1 ends after the record that crosses line 52; the rest of the
// list goes on at the top of copy 2 under its heading, and the fixed blocks and the passive list after it
// follow on copy 2.
TEST_F(CarryForward, ListRunsOnToTheNextCopy) {
  // Schedule A takes lines 6-10, business 1 lines 11-15 (heading, name, amount), each further one 3 lines:
  // after business 13 the next line is 52, which still has room, so business 14 runs over to line 54, the
  // check finds the page full, and businesses 15 to 17 are page 2's.
  StartWithBusinesses(17,
                      "AmountsArray(761) = 100\nAmountsArray(760) = 200\nAmountsArray(290) = 3000\n"
                      "AmountsArray(3553) = 400\n");
  WritePassiveFile("CARRY.P95", {"1,x,Shop 1,y,50,0,0,0,0,0"});

  const auto shopLines = [](int b) {
    return std::vector<std::string>{"  Business Name:  Shop " + std::to_string(b),
                                    Amount("  ", "Operating Expenses", 61, 74, std::to_string(b) + "0.")};
  };
  const std::string title = "Schedule C - Business Use of Home Carryovers";
  std::vector<std::string> page1 = {" ",
                                    "Schedule A",
                                    std::string(10, '-'),
                                    Amount("", "50% Contributions", 63, 76, "100."),
                                    Amount("", "30% Contributions", 63, 76, "200."),
                                    " ",
                                    title,
                                    std::string(44, '-')};
  for (int b = 1; b <= 14; ++b) {
    if (b > 1) page1.emplace_back();
    for (const std::string& l : shopLines(b)) page1.push_back(l);
  }
  RunCopy(1);
  EXPECT_TRUE(SameLines(page1, Body()));

  std::vector<std::string> page2 = {" ", title, std::string(44, '-')};
  for (int b = 15; b <= 17; ++b) {
    if (b > 15) page2.emplace_back();
    for (const std::string& l : shopLines(b)) page2.push_back(l);
  }
  for (const std::string& l :
       {std::string(" "), std::string("Schedule D"), std::string(10, '-'),
        Amount("", "Short-term Capital Loss", 63, 76, "3,000."), std::string(" "),
        std::string("Form 2106 #1, Business Use of Home"), std::string(34, '-'),
        Amount("", "Operating Expenses", 63, 76, "400."), std::string(), kRegularTitle, std::string(32, '-'),
        std::string("  Schedule C"), std::string("    Business Name:  Shop 1"),
        Amount("    ", "Trade or Business Loss", 59, 72, "50.")}) {
    page2.push_back(l);
  }
  RunCopy(2);
  EXPECT_TRUE(SameLines(page2, Body()));
  EXPECT_EQ(m->cb.DataFileTable(1).OpenFlag(), 0);
  EXPECT_EQ(m->rt.Files().FreeFile(), 1);

  RunCopy(3);
  EXPECT_TRUE(Body().empty());

  // Form lines fewer than the page needs: the lines beyond them are left out, nothing else changes.
  m->cb.FormLines.Dim(0, 30);
  RunCopy(1);
  page1.resize(30 - 5);
  EXPECT_TRUE(SameLines(page1, Body()));
}

// Every fixed block with both its amounts and 1, 12, 13 or 40 businesses: each section stands on exactly one
// copy, a fixed block taking the page check of a list record.
TEST_F(CarryForward, EverySectionOnExactlyOneCopy) {
  const std::string dash10(10, '-');
  const std::string home = "Business Use of Home";
  const std::map<std::string, std::vector<std::string>> kFixed = {
      {"A",
       {" ", "Schedule A", dash10, Amount("", "50% Contributions", 63, 76, "100."),
        Amount("", "30% Contributions", 63, 76, "200."), "", home + ":",
        Amount("  ", "Operating Expenses", 61, 74, "300."),
        Amount("  ", "Excess Casualty Losses and Depreciation", 61, 74, "400.")}},
      {"D",
       {" ", "Schedule D", dash10, Amount("", "Short-term Capital Loss", 63, 76, "500."),
        Amount("", "Long-term Capital Loss", 63, 76, "600.")}},
      {"F1",
       {" ", "Form 2106 #1, " + home, std::string(34, '-'), Amount("", "Operating Expenses", 63, 76, "700."),
        Amount("", "Excess Casualty Losses and Depreciation", 63, 76, "800.")}},
      {"F2",
       {" ", "Form 2106 #2, " + home, std::string(34, '-'), Amount("", "Operating Expenses", 63, 76, "900."),
        Amount("", "Excess Casualty Losses and Depreciation", 63, 76, "1,000.")}},
      {"M",
       {" ", "Miscellaneous", std::string(13, '-'),
        Amount("", "Form 4952 - Disallowed Inv. Interest from 1995 Form 4952, Line 7", 75, 76, "1,100."),
        Amount("", "Form 4562 - Disallowed Section 179 Deduction", 75, 76, "1,200.")}},
  };
  // A copy's body from its sections: a fixed block by name, business b as its number; the first business
  // of a page under the list heading, any other after an empty line.
  const auto body = [&](const std::vector<std::string>& sections) {
    std::vector<std::string> out;
    bool businessOnPage = false;
    for (const std::string& s : sections) {
      if (const auto it = kFixed.find(s); it != kFixed.end()) {
        out.insert(out.end(), it->second.begin(), it->second.end());
        continue;
      }
      if (!businessOnPage) {
        out.insert(out.end(), {" ", "Schedule C - Business Use of Home Carryovers", std::string(44, '-')});
      } else {
        out.emplace_back();
      }
      businessOnPage = true;
      out.push_back("  Business Name:  Shop " + s);
      out.push_back(Amount("  ", "Operating Expenses", 61, 74, s + "0."));
    }
    return out;
  };
  const auto shops = [](int from, int to) {
    std::vector<std::string> out;
    for (int b = from; b <= to; ++b) out.push_back(std::to_string(b));
    return out;
  };
  const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  };
  struct Case {
    int businesses;
    std::vector<std::vector<std::string>> copies;  // the sections of each copy; the next copy is empty
  };
  // Schedule A fills lines 6-14, business 1 lines 15-19, each further business 3 lines: after business 12
  // the next line is 53 and page 1 is full. A continuation page starts its list at line 6 under the heading
  // (5 lines), so page 2 holds businesses 13 to 27 (next line 11 + 14 * 3 = 53). Page 3 of 40 businesses:
  // 28 to 40 leave the next line at 11 + 12 * 3 = 47, Schedule D takes 47-51, line 52 still has room, so
  // Form 2106 #1 runs on to line 56 and the rest is page 4's.
  const Case kCases[] = {
      {1, {join({{"A"}, shops(1, 1), {"D", "F1", "F2", "M"}})}},
      {12, {join({{"A"}, shops(1, 12)}), {"D", "F1", "F2", "M"}}},
      {13, {join({{"A"}, shops(1, 12)}), join({shops(13, 13), {"D", "F1", "F2", "M"}})}},
      {40, {join({{"A"}, shops(1, 12)}), shops(13, 27), join({shops(28, 40), {"D", "F1"}}), {"F2", "M"}}},
  };
  for (const Case& c : kCases) {
    StartWithBusinesses(c.businesses,
                        "AmountsArray(761) = 100\nAmountsArray(760) = 200\nAmountsArray(3527) = 300\n"
                        "AmountsArray(3528) = 400\nAmountsArray(290) = 500\nAmountsArray(457) = 600\n"
                        "AmountsArray(3553) = 700\nAmountsArray(3554) = 800\nAmountsArray(3582) = 900\n"
                        "AmountsArray(3583) = 1000\nAmountsArray(1105) = 1100\nAmountsArray(901) = 1200\n");
    for (std::size_t k = 1; k <= c.copies.size() + 1; ++k) {
      const std::vector<std::string> expected =
          k <= c.copies.size() ? body(c.copies[k - 1]) : std::vector<std::string>();
      EXPECT_EQ(RunCopy(static_cast<int16_t>(k)), "NATFORMS.Exe");
      EXPECT_TRUE(SameLines(expected, Body())) << c.businesses << " businesses, copy " << k;
    }
  }
}

}  // namespace
}  // namespace taxsuite
