/*
 * Runs ComputeScheduleK1065 on a fresh type P return and checks the schedule's lines, the list
 * entries it posts on the way, the AMT preference taken from a depreciation list, and the
 * self-employment worksheet. An amount from another form goes into a list, the list's total goes
 * to a D field with an A flag set to "Y", and the line's slot follows from that. Because the lists
 * live in TEST.OVF and outlast a run, two of the tests run again and compare the file.
 */
#include <gtest/gtest.h>

#include <string>

#include "DepreciationList.h"
#include "StageReturn.h"
#include "calc_business/CALCLIST.h"
#include "calc_business/PCOMP05.h"
#include "runtime/NumberText.h"
#include "shared/ItemList.h"
#include "shared/TextHelpers.h"

namespace taxsuite {
namespace {

class ScheduleK : public test::StageReturnTest {
 protected:
  void Begin() {
    Fresh();
    M().cb.ReturnTypeLetter = "P";
  }
  void Run() { PCOMP05::ComputeScheduleK1065(M()); }
  // The field is padded with blanks to its full width, so they are trimmed for the comparison.
  // Flag below does not trim: a flag that is not set reads as one blank.
  std::string Field(int d) { return Text::RTrim(M().cb.EntryText15(d).Str()); }
  std::string Flag(int a) { return M().cb.ReturnFlags(a).Str(); }
  // Counts entries with a description. A removed entry keeps its blank record for reuse, so this
  // can be less than the number of records in the file.
  int16_t Entries(int16_t list) {
    int16_t count = 0;
    rt::Currency total;
    CALCLIST::TotalListEntries(M(), list, 1, count, total);
    return count;
  }
};

// Every line fed, with the items from other forms and an AMT depreciation list.
TEST_F(ScheduleK, LinesAndTheirListsOnEveryRun) {
  Begin();
  A(12) = rt::Currency::FromInt(50000);
  A(339) = rt::Currency::FromInt(6000);
  Set("D32", "2000");
  Set("D33", "500");
  A(81) = rt::Currency::FromInt(700);
  Set("D38", "900");
  A(83) = rt::Currency::FromInt(5);
  Set("D12", "12000");
  A(227) = rt::Currency::FromInt(4000);
  A(220) = rt::Currency::FromInt(1000);
  A(210) = rt::Currency::FromInt(1000);
  A(212) = rt::Currency::FromInt(500);
  A(352) = rt::Currency::FromInt(2500);
  A(198) = rt::Currency::FromInt(-700);
  for (const auto& [f, v] : {std::pair{"D34", "100"},
                             {"D35", "200"},
                             {"D36", "300"},
                             {"D39", "400"},
                             {"D43", "150"},
                             {"D45", "350"},
                             {"D48", "50"},
                             {"D77", "75"},
                             {"D80", "25"}}) {
    Set(f, v);
  }
  // Three credits, 400, 600 and 250, each get an entry of their own in list 16, which makes 1,250.
  // List 17 gets this 300 beside the preference of 50 from the depreciation list, so field 68
  // reads 350.
  A(285) = rt::Currency::FromInt(400);
  A(335) = rt::Currency::FromInt(600);
  Set("D314", "250");
  A(392) = rt::Currency::FromInt(300);
  // Preferences 800, -1,000, a "PASS" record left out, 250: 50.
  test::WriteDepreciationList(M(), 186,
                              {{{184, "800"}, {185, "2000"}},
                               {{184, "-1000"}, {185, "500"}},
                               {{184, "300"}, {185, "100"}, {186, "BYPASSED"}},
                               {{184, "250"}, {185, "50"}}});
  Set("A38", "Y");
  Run();
  // Taken between the two runs: the second has to find its entries by description and rewrite
  // them, and the count at the end shows whether it appended instead.
  const int32_t records = static_cast<int32_t>(test::ReadFile("TEST.OVF").size() / ItemList::kRecordLength);
  Run();

  struct Expect {
    int slot;
    int64_t amount;
  };
  // Slot 20 is 2,000 less 500, and slot 26 is slot 198's -700 with the sign turned. In the sum for
  // slot 30 the 24,100 is slots 19 to 24, and the 2,500 added is slots 44 and 27, 1,500 and 1,000.
  const Expect kSlots[] = {
      {43, 50000},
      {19, 6000},
      {20, 1500},
      {21, 700},
      {22, 900},
      {23, 12000},
      {24, 3000},
      {44, 1500},
      {25, 2500},
      {26, 700},
      {27, 1000},
      {28, 350},
      {45, 1250},
      {390, 2550},
      {391, 2550},
      {394, 50},  // the worksheet: 51,500 (slots 43 + 20) + 12,000 (slot 23)
      {29, 63500},
      {366, 63500},
      // 50,000 + 24,100 + 2,500 - (150 + 350 + 50 + 2,500 + 700 + 75 + 25)
      {30, 72750},
  };
  for (const Expect& e : kSlots) {
    EXPECT_EQ(A(e.slot), rt::Currency::FromInt(e.amount))
        << "slot " << e.slot << ": got " << rt::Str(A(e.slot));
  }
  EXPECT_EQ(Field(42), "1500");
  EXPECT_EQ(Field(47), "700");
  EXPECT_EQ(Field(59), "1250");
  EXPECT_EQ(Field(68), "350");
  for (int a : {30, 33, 37, 39}) EXPECT_EQ(Flag(a), "Y") << "A" << a;
  // One entry per description after the second run, and no record added by it.
  EXPECT_EQ(Entries(9), 1);
  EXPECT_EQ(Entries(12), 1);
  EXPECT_EQ(Entries(16), 3);
  EXPECT_EQ(Entries(17), 2);
  EXPECT_EQ(static_cast<int32_t>(test::ReadFile("TEST.OVF").size() / ItemList::kRecordLength), records);
}

// A credit removed since the last run takes its entry out: the line carries what is left of the list, on
// this run and the next.
TEST_F(ScheduleK, ZeroSourcesTakeOutTheirEntries) {
  Begin();
  // The state an earlier run would leave: both credits listed, their total of 3,700 in field 59
  // and the flag set. With slot 285 now 0, the 1,500 entry has to go and 2,200 remains.
  Load("item 16: \"Form 5884 Jobs Credit\" 1500\nitem 16: \"Form 6765 Research Credit\" 2200\n");
  Set("D59", "3700");
  Set("A37", "Y");
  A(285) = rt::Currency::FromInt(0);
  A(335) = rt::Currency::FromInt(2200);
  A(394) =
      rt::Currency::FromInt(1);  // Form 8825's mark from stage 0; without a list it becomes a preference of 0
  Run();
  EXPECT_EQ(Field(59), "2200");
  EXPECT_EQ(A(45), rt::Currency::FromInt(2200));
  EXPECT_EQ(Entries(16), 1);
  EXPECT_EQ(A(394), rt::Currency::FromInt(0));
  EXPECT_EQ(Entries(17), 0);
  EXPECT_EQ(Flag(39), " ") << "no entry of list 17 was there to take out";
  const std::string list = test::ReadFile("TEST.OVF");
  Run();
  EXPECT_EQ(test::ReadFile("TEST.OVF"), list);
  EXPECT_EQ(Field(59), "2200");
  EXPECT_EQ(A(45), rt::Currency::FromInt(2200));
}

// The AMT preference is the sum over the depreciation list, then not below 0: the order of the records does
// not matter.
TEST_F(ScheduleK, AmtPreferenceInEitherRecordOrder) {
  struct Case {
    const char *first, *second;
    int64_t preference;
  };
  // A floor of 0 applied after each record would give 100 for -300 then 100, and 250 for -100 then
  // 250. Summing first gives -200, floored to 0, and 150.
  const Case kCases[] = {{"-100", "100", 0},   {"100", "-100", 0}, {"-100", "250", 150},
                         {"250", "-100", 150}, {"-300", "100", 0}, {"100", "-300", 0}};
  for (const Case& c : kCases) {
    Begin();
    test::WriteDepreciationList(M(), 186, {{{184, c.first}}, {{184, c.second}}});
    Run();
    EXPECT_EQ(A(394), rt::Currency::FromInt(c.preference))
        << c.first << " then " << c.second << ": got " << rt::Str(A(394));
  }
}

TEST_F(ScheduleK, SelfEmploymentWorksheet) {
  struct Case {
    const char* what;
    const char *d31, *d32, *d73, *d74, *d75, *d40, *d76, *d60, *a38;
    int64_t s242;
    int64_t s526, s527, s528, s529, s530, s531, s532, s366, s29;
  };
  // First row: 50,000 + 1,500 + 300 + 2,000 of loss added back is 53,800 (slot 527), less D74's
  // 800 is 53,000 (530). D40's 12,000 less D76's 1,000 is 11,000 (532), and both make 64,000. An
  // entered D75 stands in for D40. In the loss row D74 moves the result toward 0: -30,000 + 800 =
  // -29,200. Without the "Y" in A38 the steps are still filled in, but slots 366 and 29 are 0.
  const Case kCases[] = {
      {"a Form 4797 loss is added back",
       "50000",
       "1500",
       "300",
       "800",
       "",
       "12000",
       "1000",
       "",
       "Y",
       -2000,  //
       2000,
       53800,
       0,
       53800,
       53000,
       12000,
       11000,
       64000,
       64000},
      {"a Form 4797 gain is taken out; D75 entered",
       "50000",
       "1500",
       "300",
       "800",
       "9000",
       "12000",
       "1000",
       "",
       "Y",
       5000,  //
       0,
       51800,
       5000,
       46800,
       46000,
       9000,
       8000,
       54000,
       54000},
      {"a loss adds D74",
       "-30000",
       "",
       "",
       "800",
       "",
       "",
       "",
       "",
       "Y",
       0,  //
       0,
       -30000,
       0,
       -30000,
       -29200,
       0,
       0,
       -29200,
       -29200},
      {"an entered D60 ends the worksheet",
       "50000",
       "1500",
       "300",
       "800",
       "",
       "12000",
       "1000",
       "7777",
       "Y",
       -2000,  //
       2000,
       0,
       0,
       0,
       0,
       0,
       0,
       7777,
       7777},
      {"no self-employment answer gives 0",
       "50000",
       "1500",
       "300",
       "800",
       "",
       "12000",
       "1000",
       "",
       "N",
       0,  //
       0,
       51800,
       0,
       51800,
       51000,
       12000,
       11000,
       0,
       0},
  };
  for (const Case& c : kCases) {
    Begin();
    Set("D31", c.d31);
    Set("D32", c.d32);
    Set("D73", c.d73);
    Set("D74", c.d74);
    Set("D75", c.d75);
    Set("D40", c.d40);
    Set("D76", c.d76);
    Set("D60", c.d60);
    Set("A38", c.a38);
    A(242) = rt::Currency::FromInt(c.s242);
    // Leftovers of 9 show that the row with an entered D60 really writes 0 to slots 527 to 532 and
    // does not just skip them.
    for (int slot = 524; slot <= 532; ++slot) A(slot) = rt::Currency::FromInt(9);
    Run();
    const std::pair<int, int64_t> kSlots[] = {{524, rt::ToInt64(A(43))},
                                              {525, rt::ToInt64(A(20))},
                                              {526, c.s526},
                                              {527, c.s527},
                                              {528, c.s528},
                                              {529, c.s529},
                                              {530, c.s530},
                                              {531, c.s531},
                                              {532, c.s532},
                                              {366, c.s366},
                                              {29, c.s29}};
    for (const auto& [slot, amount] : kSlots) {
      EXPECT_EQ(A(slot), rt::Currency::FromInt(amount))
          << c.what << ": slot " << slot << " got " << rt::Str(A(slot));
    }
  }
}

}  // namespace
}  // namespace taxsuite
