#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../calc_business/DepreciationList.h"
#include "../prep_stage34/Stage3Return.h"
#include "AssetMasterFixture.h"
#include "prep_depreciation/C00PREP2.h"
#include "prep_depreciation/P00PREP2.h"
#include "prep_depreciation/S00PREP2.h"
#include "print_control/FEDREQP.h"
#include "print_control/FEDREQS.h"
#include "print_control/PrintJobList.h"
#include "shared/FieldClasses.h"
#include "shared/TextHelpers.h"

namespace taxsuite {
namespace {

using test::ListRecord;

constexpr int kLastField = 193;

// A rental activity's field 0: "C" or "B" and the property's record number as a two-byte integer.
std::string RentalCode(char kind, int property) {
  return std::string{kind, static_cast<char>(property), '\0'};
}

class Stage2Test : public test::Stage3Test {
 protected:
  void List(const std::vector<ListRecord>& records) { test::WriteDepreciationList(M(), kLastField, records); }
  // Data file 1 of the return type's rental properties, "First" not marked and "Second" marked;
  // FieldBuffers(11) is the name (H48).
  void Properties(const std::string& type) {
    const bool partnership = type == "P";
    const std::string amount = partnership ? "D466" : "D462", flag = partnership ? "A105" : "A91";
    DataFile(1, {amount, flag, "D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "H48"});
    Load("record 1: H48=\"First\" " + amount + "=\"10\" " + flag + "=\"N\"\n" + "record 1: H48=\"Second\" " +
         amount + "=\"10\" " + flag + "=\"Y\"\n");
  }
  static std::string Name(const std::string& s) {
    return s + std::string(static_cast<std::size_t>(FieldClass::WidthOf('H')) - s.size(), ' ');
  }
};

TEST_F(Stage2Test, DispatchTakesTheWholeCodeAndThePagesItHandles) {
  struct Case {
    const char* type;
    void (*program)(Machine&);
    const char* code;
    int16_t page;
    bool summary;
    const char* back;
  };
  const Case kCases[] = {
      {"P", P00PREP2::Main, "4562A", 1, true, "NATFORMS.exe"},
      {"S", S00PREP2::Main, "4562A", 1, true, "NATFORMS.Exe"},
      {"P", P00PREP2::Main, "4562A", 2, false, "NATFORMS.exe"},
      {"P", P00PREP2::Main, "4562a", 1, false, "NATFORMS.exe"},
      {"P", P00PREP2::Main, "4562A ", 1, false, "NATFORMS.exe"},
      {"C", C00PREP2::Main, "4562A", 1, false, "NATFORMS.exe"},
  };
  for (const Case& c : kCases) {
    Begin(c.type);
    L(9) = "12";
    const std::string back = Run(c.program, c.code, c.page);
    const std::string msg = std::string(c.type) + " \"" + c.code + "\" page " + std::to_string(c.page);
    EXPECT_EQ(back, c.back) << msg;
    EXPECT_EQ(L(2), c.summary ? "4562 Sec. 179 Summary Sheet" : "") << msg;
    EXPECT_EQ(L(7), c.summary ? "See Stmt   " : "") << msg;
  }
  // Line 9 of 0 leaves the overflow note out.
  Begin("P");
  L(9) = "0";
  Run(P00PREP2::Main, "4562A", 1);
  EXPECT_EQ(L(7), "");
  // A page the code does not handle and an unknown code leave the lines alone; the state form goes back to
  // the state forms program.
  Begin("P");
  List({{{0, "A"}, {3, "Desk"}}});
  A(9) = test::Dollars(1);
  EXPECT_EQ(Run(P00PREP2::Main, "4562", 3), "NATFORMS.exe");
  EXPECT_EQ(Run(P00PREP2::Main, "4563", 1), "NATFORMS.exe");
  EXPECT_EQ(L(7), "");
  M().cb.PrintQueue(2).SetNextStage(-1);
  EXPECT_EQ(Run(P00PREP2::Main, "4562", 1), "REGFORMS.Exe");
  EXPECT_EQ(L(7), "Desk");
}

TEST_F(Stage2Test, Form4562PageOneOfAPartnershipActivity) {
  List({{{0, "A"},    {3, "Desk"}, {4, "3000"},    {5, "2500"}, {6, "Truck"},   {7, "9000"},
         {8, "4000"}, {9, "1000"}, {16, "700"},    {21, "300"}, {42, "010595"}, {45, "Attach"},
         {48, "See"}, {50, "25"},  {51, "123195"}, {53, "5"},   {64, "10"},     {67, "Note"},
         {77, "40"},  {78, "100"}, {86, "60"},     {87, "200"}, {96, "50.5"},   {192, "Yes"}}});
  A(9) = test::Dollars(0);
  A(389) = test::Dollars(1);
  A(343) = test::Dollars(210000);
  A(361) = test::Dollars(5000);
  A(353) = test::Dollars(4500);
  Run(P00PREP2::Main, "4562", 1);
  struct Line {
    int k;
    std::string text;
  };
  const Line kLines[] = {
      {2, "Form 1065 Line 16a "},
      {4, "210000"},
      {5, "10000"},  // 210,000 - 200,000
      {6, "7500"},   // 17,500 - 10,000
      {7, "Desk"},
      {8, "3000"},
      {9, "2500"},
      {12, "4000"},
      {13, "350.5"},   // 100 + 200 + 50.5
      {14, "6850.5"},  // 2,500 + 4,000 + 350.5
      {15, "6850.5"},  // the lesser of 7,500 and 6,850.5
      {16, "1000"},
      {17, "5000"},    // field 10 blank: the income limit slot
      {19, "4500"},    // field 11 blank, one record: the deduction slot
      {18, "3350.5"},  // 6,850.5 + 1,000 - 4,500
      {20, "X"},
      {25, "700"},
      {30, "300"},
      {51, "01/05/95"},
      {54, "Attach"},
      {57, "See"},
      {59, "25"},
      {60, "12/31/95"},
      {63, "5"},
      {74, "10"},
      {77, "100"},   // 40 + 60
      {78, "1140"},  // 700 + 300 + 25 + 5 + 10 + 100
      {79, "Note"},
  };
  for (const Line& l : kLines) EXPECT_EQ(L(l.k), l.text) << "line " << l.k;
  EXPECT_FALSE(M().cb.ActivityTitles.IsDimensioned());

  // Field 10 with text goes whole into line 17; more than one record leaves line 19 empty without field 11,
  // and with line 4 at 150,000 lines 5 and 6 are 0 and 17,500.
  Begin("P");
  List({{{0, "A"}, {10, "Limit"}}, {{0, "B"}}});
  A(9) = test::Dollars(1);
  A(343) = test::Dollars(150000);
  A(353) = test::Dollars(4500);
  L(19) = "old";
  Run(P00PREP2::Main, "4562", 1);
  EXPECT_EQ(L(17), "Limit" + std::string(35, ' '));
  EXPECT_EQ(L(19), "");
  EXPECT_EQ(L(5), "0");
  EXPECT_EQ(L(6), "17500");
}

// The copy table: every order of the activity records, each activity qualifying or not. Copy n of the
// stage takes the n-th qualifying record in file order, the record print control's copies list names as
// copy n, and print control's copy count (and the required-forms rule's) is the number of such records; the
// copy after the last is skipped with nothing filled.
TEST_F(Stage2Test, CopyNIsTheNthQualifyingRecordAsPrintControlCountsThem) {
  struct Record {
    std::string field0;
    std::string tag;    // field 3, on line 7
    std::string title;  // line 2
    std::string sheet;  // the copies-list row print control gives it
  };
  struct State {
    const char* what;
    int slot;  // set to 1; 0 for none
    const char* farming;
    const char* farmingFlag;
    const char* secondProperty;  // its amount; property 1 always qualifies
    bool trade, farm, two;       // by hand: do "A", farming and property 2 qualify
  };
  struct Return {
    const char* type;
    void (*program)(Machine&);
    PrintJobList::PrintProgram printProgram;
    void (*rule)(Machine&, const std::string&, int16_t&);
    const char* amount;  // the property record's amount and mark fields
    const char* mark;
    std::vector<Record> records;
    std::vector<State> states;
  };
  const Return kReturns[] = {
      {"P",
       P00PREP2::Main,
       PrintJobList::PrintProgram::kP,
       FEDREQP::RequiredFormsP,
       "D466",
       "A105",
       {{"A", "trade", "Form 1065 Line 16a ", "1065"},
        {"B", "farm", "Sch. F Profit/Loss Farming ", "Sch F"},
        {RentalCode('C', 1), "one", "Form 8825 " + Name("One"), "8825 #1"},
        {RentalCode('C', 2), "two", "Form 8825 " + Name("Two"), "8825 #2"}},
       {{"nothing but property 1", 0, "0", "Y", "0", false, false, false},
        {"slot 9, farming, both properties", 9, "100", "Y", "20", true, true, true},
        {"slot 389, farming without its mark", 389, "100", "N", "20", true, false, true},
        {"farming, property 2 without an amount", 0, "100", "Y", "0", false, true, false}}},
      {"S",
       S00PREP2::Main,
       PrintJobList::PrintProgram::kS,
       FEDREQS::RequiredFormsS,
       "D462",
       "A91",
       {{"A", "trade", "Form 1120S ", "1120-S"},
        {RentalCode('B', 1), "one", "Form 8825 " + Name("One"), "8825 #1"},
        {RentalCode('B', 2), "two", "Form 8825 " + Name("Two"), "8825 #2"},
        {"C", "other", "", ""}},  // a kind the S corporation does not have
       {{"no slot", 0, "0", "N", "20", false, false, true},
        {"slot 10", 10, "0", "N", "0", true, false, false},
        {"slot 682 alone", 682, "0", "N", "20", true, false, true}}},
  };
  for (const Return& ret : kReturns) {
    const bool partnership = std::string(ret.type) == "P";
    std::vector<std::size_t> order(ret.records.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    do {
      for (const State& st : ret.states) {
        Begin(ret.type);
        // FieldBuffers(11) is the property's name.
        DataFile(1, {ret.amount, ret.mark, "D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "H48"});
        Load(std::string("record 1: H48=\"One\" ") + ret.amount + "=\"10\" " + ret.mark + "=\"Y\"\n" +
             "record 1: H48=\"Two\" " + ret.amount + "=\"" + st.secondProperty + "\" " + ret.mark +
             "=\"Y\"\n");
        std::vector<ListRecord> list;
        std::vector<const Record*> qualifying;  // in file order
        std::string arrangement = std::string(ret.type) + " " + st.what + ":";
        for (std::size_t i : order) {
          const Record& r = ret.records[i];
          list.push_back({{0, r.field0}, {3, r.tag}});
          arrangement += " " + r.tag;
          const bool q = r.tag == "trade"  ? st.trade
                         : r.tag == "farm" ? st.farm
                         : r.tag == "two"  ? st.two
                                           : r.tag == "one";
          if (q) qualifying.push_back(&r);
        }
        List(list);
        if (st.slot != 0) A(st.slot) = test::Dollars(1);
        Set("D223", st.farming);
        Set("A76", st.farmingFlag);

        // Print control: the copy count of the form and its copies list, with the record length that the
        // list header gives.
        DEPRC40F::ListHeader header;
        DEPRC40F::ReadListHeader(M(), header);
        M().cb.SelectionStrings.Dim(0, 50);
        PrintQueueRecord& form = M().cb.PrintQueue(3);
        form.SetSelectionIndex(10);
        form.SetInstanceDataFile(0);
        PrintJobList::FindSingleFormCopies(M(), 3, ret.printProgram);
        ASSERT_EQ(form.CopyCount(), static_cast<int>(qualifying.size())) << arrangement;
        const std::vector<std::string> sheets = PrintJobList::ListDataSheets(M(), ret.printProgram);
        ASSERT_EQ(sheets.size(), qualifying.size()) << arrangement;
        // The required-forms rule counts the same activities wherever its own farming test (the amount
        // alone) agrees.
        if (!partnership || std::string(st.farmingFlag) == "Y") {
          int16_t required = 0;
          ret.rule(M(), "4562", required);
          EXPECT_EQ(required, static_cast<int16_t>(qualifying.size())) << arrangement;
        }

        for (std::size_t n = 1; n <= qualifying.size() + 1; ++n) {
          const bool beyond = n > qualifying.size();
          // Page 2 only where it is skipped for want of a record: its fill is the same search.
          for (int16_t page = 1; page <= (beyond ? 2 : 1); ++page) {
            L(2) = "";
            L(7) = "";
            M().cb.SkipPageFlag = 0;
            Run(ret.program, "4562", page, static_cast<int16_t>(n));
            const std::string msg =
                arrangement + ", copy " + std::to_string(n) + " page " + std::to_string(page);
            if (beyond) {
              EXPECT_EQ(M().cb.SkipPageFlag, -1) << msg;
              EXPECT_EQ(L(2) + L(7), "") << msg << ": nothing filled";
              continue;
            }
            const Record& r = *qualifying[n - 1];
            EXPECT_EQ(sheets[n - 1], r.sheet) << msg;
            EXPECT_EQ(L(2), r.title) << msg;
            EXPECT_EQ(L(7), r.tag) << msg;
          }
        }
      }
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

// The return: "A" without its slots, farming, then the properties "One" and "Two": three copies,
// farming, One, Two, and nothing for a fourth.
TEST_F(Stage2Test, CopiesOfFarmingAndTwoPropertiesAfterAnIdleTradeOrBusiness) {
  Begin("P");
  DataFile(1, {"D466", "A105", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "D8", "H48"});
  Load("record 1: H48=\"One\" D466=\"10\" A105=\"Y\"\nrecord 1: H48=\"Two\" D466=\"10\" A105=\"Y\"\n");
  List({{{0, "A"}}, {{0, "B"}}, {{0, RentalCode('C', 1)}}, {{0, RentalCode('C', 2)}}});
  Set("D223", "100");
  Set("A76", "Y");
  const std::string kTitles[] = {"Sch. F Profit/Loss Farming ", "Form 8825 " + Name("One"),
                                 "Form 8825 " + Name("Two")};
  for (int16_t copy = 1; copy <= 3; ++copy) {
    Run(P00PREP2::Main, "4562", 1, copy);
    EXPECT_EQ(L(2), kTitles[copy - 1]) << "copy " << copy;
  }
  L(2) = "";
  M().cb.SkipPageFlag = 0;
  Run(P00PREP2::Main, "4562", 1, 4);
  EXPECT_EQ(L(2), "");
  EXPECT_EQ(M().cb.SkipPageFlag, -1);

  // Every record of the corporation is a copy: copy 2 of two records is the second, copy 3 has none.
  Begin("C");
  Set("E1", "Corp Inc");
  List({{{0, "A"}, {3, "first"}}, {{0, "B"}, {3, "second"}}});
  Run(C00PREP2::Main, "4562", 1, 2);
  EXPECT_EQ(L(2) + "|" + L(7), "Corp Inc|second");
  L(7) = "";
  Run(C00PREP2::Main, "4562", 1, 3);
  EXPECT_EQ(L(7), "");
  EXPECT_EQ(M().cb.SkipPageFlag, -1);
}

TEST_F(Stage2Test, Form4562PageTwoAndItsSkippedPage) {
  List({{{0, "A"},
         {68, "Y"},
         {69, "N"},
         {70, "Car"},
         {77, "40"},
         {78, "100"},
         {86, "60"},
         {87, "200"},
         {96, "50.5"},
         {126, "7"},
         {133, "3"},
         {134, "12000"},
         {138, "Y"},
         {140, "N"},
         {145, "Y"},
         {176, "1"},
         {177, "N"},
         {178, " "}}});
  A(9) = test::Dollars(1);
  Run(P00PREP2::Main, "4562", 2);
  struct Line {
    int k;
    std::string text;
  };
  const Line kLines[] = {
      {3, "X"},
      {4, ""},
      {5, ""},
      {6, "X"},
      {7, "Car"},
      {14, "40"},
      {23, "60"},
      {58, "100"},
      {59, "350.5"},  // 100 + 200 + 50.5
      {60, "12000"},
      {84, "X"},
      {85, ""},
      {96, ""},
      {97, "X"},
      {108, ""},
      {109, "X"},
      // Vehicle 2 has no mileage: its "Y" answer gets no mark.
      {86, ""},
      {87, ""},
      {120, "X"},
      {121, ""},
      {122, ""},
      {123, "X"},
      {124, ""},
      {125, ""},
      {135, "7"},
      {142, "3"},
      {143, "10"},
  };
  for (const Line& l : kLines) EXPECT_EQ(L(l.k), l.text) << "line " << l.k;
  EXPECT_EQ(M().cb.SkipPageFlag, 0);

  // Nothing but blanks and the computed zeros: the page is left out; so it is without a list data file.
  Begin("P");
  List({{{0, "A"}, {70, "0"}, {68, "Q"}}});
  A(9) = test::Dollars(1);
  Run(P00PREP2::Main, "4562", 2);
  EXPECT_EQ(L(58), "0");
  EXPECT_EQ(M().cb.SkipPageFlag, -1);
  Begin("P");
  Run(P00PREP2::Main, "4562", 2);
  EXPECT_EQ(M().cb.SkipPageFlag, -1);
  Run(P00PREP2::Main, "4562", 1);
  EXPECT_EQ(L(2), "");
}

TEST_F(Stage2Test, Form4255MarksAndRecapturePercentages) {
  struct Case {
    const char* type;
    void (*program)(Machine&);
    int flag, slot, date;  // property 1's recovery flag, percentage slot and date field
    std::string recovery, reduction, percent, date7;
    std::string mark1, mark2, line31;
  };
  const Case kCases[] = {
      {"P", P00PREP2::Main, 78, 140, 76, "Y", "N", "0.8", "010190", "(Recovery)", "", " 80.00 %"},
      {"P", P00PREP2::Main, 78, 140, 76, "N", "Y", "0.3334", "010190", "", "(Reduced)", " 33.34 %"},
      {"P", P00PREP2::Main, 78, 140, 76, "Y", "Y", "0.3334", "010190", "(Recovery)", "(Reduced)", "pre"},
      {"P", P00PREP2::Main, 78, 140, 76, "N", "N", "0", "010190", "", "", "  0.00"},
      {"P", P00PREP2::Main, 78, 140, 76, "N", "N", "0.5", "010190", "", "", "pre"},
      {"P", P00PREP2::Main, 78, 140, 76, "N", "N", "1", " ", "", "", ""},  // blank date empties the line
      {"S", S00PREP2::Main, 68, 405, 50, "N", "N", "0.6667", "010190", "", "", " 66.67 %"},
      {"C", C00PREP2::Main, 46, 505, 64, "Y", "N", "1", "010190", "(Recovery)", "", "100.00"},
      {"C", C00PREP2::Main, 46, 505, 64, "N", "N", "0", "010190", "", "", "0.00"},
  };
  for (const Case& c : kCases) {
    Begin(c.type);
    Set("A" + std::to_string(c.flag), c.recovery);
    Set("A" + std::to_string(c.flag + 1), c.reduction);
    A(c.slot) = test::Amount(c.percent);
    Set("C" + std::to_string(c.date), c.date7);
    for (int k = 2; k <= 4; ++k) Set("C" + std::to_string(c.date + 4 * (k - 1)), "010190");
    A(c.slot + 6) = test::Amount("1");
    L(31) = "pre";
    Run(c.program, "4255", 1);
    const std::string msg =
        std::string(c.type) + " flags " + c.recovery + c.reduction + " value " + c.percent;
    EXPECT_EQ(L(4), c.mark1) << msg;
    EXPECT_EQ(L(5), c.mark2) << msg;
    EXPECT_EQ(L(31), c.line31) << msg;
    EXPECT_EQ(L(32), std::string(c.type) == "C" ? "100.00" : "100.00 %") << msg;  // property 2 at 1
  }
}

TEST_F(Stage2Test, Form4136FieldTextsOfHalfFilledPairs) {
  Begin("P");
  for (int k : {13, 14, 18, 19, 25, 26}) M().cb.FormFieldText(k) = "Z" + std::to_string(k);
  Set("C103", "5");  // pair 1: a blank, b filled
  Set("C56", "5");   // pair 2: a filled, b blank
  Set("C60", "5");   // pair 3: both filled
  Set("C105", "5");
  Run(P00PREP2::Main, "4136", 2);
  const auto& t = M().cb.FormFieldText;
  EXPECT_EQ(t(13), "13");
  EXPECT_EQ(t(14), "Z14");
  EXPECT_EQ(t(18), "Z18");
  EXPECT_EQ(t(19), "19");
  EXPECT_EQ(t(25), "Z25");
  EXPECT_EQ(t(26), "Z26");
}

TEST_F(Stage2Test, CorporationForms3800And4626) {
  Begin("C");
  A(827) = test::Dollars(1);
  Run(C00PREP2::Main, "3800", 1);
  EXPECT_EQ(L(37), "Sec. 38(c)(2)");
  L(4) = "x";
  L(21) = "y";
  Run(C00PREP2::Main, "3800", 2);
  EXPECT_EQ(L(4) + L(21), "");
  Set("D217", "3");
  L(4) = "x";
  Run(C00PREP2::Main, "3800", 2);
  EXPECT_EQ(L(4), "x");

  A(544) = test::Dollars(700);
  A(461) = test::Dollars(90);
  Run(C00PREP2::Main, "4626", 1);
  EXPECT_EQ(L(35) + "|" + L(33), "700|");
  Run(C00PREP2::Main, "4626", 2);
  EXPECT_EQ(L(3) + "|" + L(12) + "|" + L(11), "700|90|");
  A(875) = test::Dollars(800);
  A(877) = test::Dollars(50);
  A(878) = test::Amount("60.25");
  Run(C00PREP2::Main, "4626", 1);
  EXPECT_EQ(L(35) + "|" + L(34) + "|" + L(33), "800|700|Sec. 443(d)(1)");
  Run(C00PREP2::Main, "4626", 2);
  EXPECT_EQ(L(3) + "|" + L(10) + "|" + L(12) + "|" + L(11), "800|50|60.25|Sec. 443(d)(2)");
}

class DepreciationPassTest : public Stage2Test {
 protected:
  void Reports(const std::string& type) {
    Begin(type);
    std::filesystem::remove("DEPR.PRN");
    SharedCommon& cb = M().cb;
    PrintChannelRecord& ch = cb.PrintChannelTable(2);
    ch.SetTarget("DEPR.PRN");
    ch.SetLineWidth(80);
    ch.SetPageNumber(1);
    cb.AssetMasterName = "ASSETS.DAT";
    cb.TaxYearBeginDate = "123194";
    cb.TaxYearEndDate = "123195";
    cb.TaxYearDateA = "010195";
    test::WriteAssetMaster(
        "ASSETS.DAT",
        {
            test::RecordOf({"A  ", "Computer", "N", "031595", "5000", "1", "5"}),
            test::RecordOf({"B  ", "Tractor", "N", "031595", "50000", "1", "7"}),
            test::RecordOf({RentalCode(type == "P" ? 'C' : 'B', 2), "Roof", "N", "031595", "8000", "1", "5"}),
        });
  }
  std::vector<std::string> Listings() {
    std::vector<std::string> found;
    if (!std::filesystem::exists("DEPR.PRN")) return found;
    for (const std::string& line : test::PrintedLines("DEPR.PRN")) {
      if (line.rfind("Form 4562 Asset Listing, ", 0) == 0) found.push_back(Text::RTrim(line));
    }
    return found;
  }
};

TEST_F(DepreciationPassTest, OneReportRunForEachQualifyingActivity) {
  Reports("P");
  Properties("P");
  List({{{0, "B"}}, {{0, "A"}}, {{0, RentalCode('C', 2)}}, {{0, RentalCode('C', 1)}}});
  A(389) = test::Dollars(1);  // slot 9 stays 0
  Run(P00PREP2::Main, "DEPRE", 7);
  const std::vector<std::string> expected = {"Form 4562 Asset Listing, Form 1065 Line 16a",
                                             "Form 4562 Asset Listing, Form 8825 Rental Real Estate Second"};
  EXPECT_EQ(Listings(), expected);
  const auto has = [](const std::string& word) {
    const std::vector<std::string> lines = test::PrintedLines("DEPR.PRN");
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(word) != l.npos; });
  };
  EXPECT_TRUE(has("Computer"));
  EXPECT_TRUE(has("Roof"));
  EXPECT_FALSE(has("Tractor"));

  // Farming runs on its amount alone; no slot and no property: nothing else.
  Reports("P");
  List({{{0, "A"}}, {{0, "B"}}});
  Set("D223", "5");
  Run(P00PREP2::Main, "DEPRE", 1);
  EXPECT_EQ(Listings(), std::vector<std::string>{"Form 4562 Asset Listing, Sch. F Profit/Loss Farming"});

  // The corporation runs once, on the last record's code.
  Reports("C");
  Set("E1", " Corp Inc ");
  List({{{0, "B"}}, {{0, "A"}}});
  Run(C00PREP2::Main, "DEPRE", 1);
  EXPECT_EQ(Listings(), std::vector<std::string>{"Form 4562 Asset Listing, Corp Inc"});
  EXPECT_TRUE(has("Computer"));

  // The S corporation: its own activity under the return's name, then the rentals of kind "B".
  Reports("S");
  Properties("S");
  Set("E1", " Esse Corp ");
  List({{{0, RentalCode('B', 2)}}, {{0, "A"}}});
  A(682) = test::Dollars(1);  // slot 10 stays 0
  Run(S00PREP2::Main, "DEPRE", 1);
  const std::vector<std::string> sCorporation = {
      "Form 4562 Asset Listing, Form 1120S Esse Corp",
      "Form 4562 Asset Listing, Form 8825 Rental Real Estate Second"};
  EXPECT_EQ(Listings(), sCorporation);
  EXPECT_TRUE(has("Roof"));
  EXPECT_FALSE(has("Tractor"));

  // A farming amount without a farming record, and a marked property without its record: no report, where
  // the last record read would have printed the trade or business's assets under the farming title.
  Reports("P");
  Properties("P");
  List({{{0, RentalCode('C', 1)}}, {{0, "A"}}});
  Set("D223", "5");
  Run(P00PREP2::Main, "DEPRE", 1);
  EXPECT_TRUE(Listings().empty());

  // Without a list data file nothing is printed.
  Reports("S");
  A(10) = test::Dollars(1);
  Run(S00PREP2::Main, "DEPRE", 1);
  EXPECT_TRUE(Listings().empty());
}

}  // namespace
}  // namespace taxsuite
