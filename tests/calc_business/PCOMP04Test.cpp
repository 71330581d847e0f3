#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StageReturn.h"
#include "calc_business/PCOMP04.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

class Page1065 : public test::StageReturnTest {
 protected:
  void Begin() {
    Fresh();
    M().cb.ReturnTypeLetter = "P";
  }
  void Run() { PCOMP04::ComputePage1Form1065(M()); }
  std::string Field(int d) { return M().cb.EntryText15(d).Str(); }
};

TEST_F(Page1065, IncomeAndDeductionLines) {
  Begin();
  Load("item 4: \"Office supplies\" 300\n");
  Set("D5", "500000");
  Set("D6", "12000");
  A(2) = rt::Currency::FromInt(210000);  // cost of goods sold, kept
  A(92) = rt::Currency::FromInt(3000);   // D8 blank: the other partnerships' amount
  A(242) = rt::Currency::FromInt(8000);
  Set("D440", "1500");
  Set("D7", "1000");
  Set("D9", "500");
  A(284) = rt::Currency::FromInt(2000);  // D11 blank: Schedule K's employment credit
  Set("D10", "90000");
  A(9) = rt::Currency::FromInt(25000);  // depreciation, kept
  Set("D18", "5000");
  Set("D12", "10.60");
  Set("D13", "10.60");
  Set("D14", "5000");
  for (const char* f : {"D19", "D20", "D21"}) Set(f, "1000");
  Set("D22", "999");  // replaced by list 4's total
  Set("D46", "1001");
  for (int slot : {1, 3, 4, 5, 6, 7, 8, 10, 11, 12}) A(slot) = rt::Currency::FromInt(77);
  Run();
  Run();  // a second run replaces its own list entry

  EXPECT_EQ(A(1), rt::Currency::FromInt(488000));
  EXPECT_EQ(A(2), rt::Currency::FromInt(210000));
  EXPECT_EQ(A(3), rt::Currency::FromInt(278000));
  EXPECT_EQ(A(4), rt::Currency::FromInt(3000));
  EXPECT_EQ(A(5), rt::Currency::FromInt(6500));
  EXPECT_EQ(A(6), rt::Currency::FromInt(289000));
  EXPECT_EQ(A(7), rt::Currency::FromInt(2000));
  EXPECT_EQ(A(8), rt::Currency::FromInt(88000));
  EXPECT_EQ(A(9), rt::Currency::FromInt(25000));
  EXPECT_EQ(A(10), rt::Currency::FromInt(20000));
  // Half of 1,001 rounded half up is 501, beside the 300 already listed: D22 reads 801.
  EXPECT_EQ(M().cb.ListHeadTable(4).FirstTotal(), rt::Currency::FromInt(801));
  EXPECT_EQ(Field(22).substr(0, 4), "801 ");
  EXPECT_EQ(M().cb.ReturnFlags(10).View(), "Y");
  // 10.60 and 10.60 count 10 and 10: 20 + 5,000 + 3,000 + 801 = 8,821; then + 88,000 + 20,000.
  EXPECT_EQ(A(11), rt::Currency::FromInt(116821));
  EXPECT_EQ(A(12), rt::Currency::FromInt(172179));
}

TEST_F(Page1065, Form4797Line) {
  struct Case {
    const char *d220, *d440;
    int64_t s242, s197, expected;
  };
  const Case kCases[] = {
      {"750", "100", 9000, 40, 750},  // entered directly
      {"", "100", 0, 40, 40},         // no Form 4797 gain: the Form 4684 line, whatever D440 holds
      {"", "100", -300, 40, -400},    // a loss less D440
  };
  for (const Case& c : kCases) {
    Begin();
    Set("D220", c.d220);
    Set("D440", c.d440);
    A(242) = rt::Currency::FromInt(c.s242);
    A(197) = rt::Currency::FromInt(c.s197);
    Run();
    EXPECT_EQ(A(5), rt::Currency::FromInt(c.expected))
        << "D220 \"" << c.d220 << "\", slot 242 " << c.s242 << ": got " << rt::Str(A(5));
  }
}

// Meals taken out: the entry of the earlier run goes and other deductions carry what is left of list 4.
TEST_F(Page1065, MealsTakenOutOnTheNextRun) {
  Begin();
  Load("item 4: \"Insurance\" 6200\n");
  Set("D46", "1001");
  Run();
  EXPECT_EQ(Field(22).substr(0, 5), "6701 ");  // 6,200 + 501
  Set("D46", "");
  Run();
  EXPECT_EQ(Field(22).substr(0, 5), "6200 ");
  EXPECT_EQ(A(11), rt::Currency::FromInt(6200));
  const std::string list = test::ReadFile("TEST.OVF");
  Run();
  EXPECT_EQ(test::ReadFile("TEST.OVF"), list);
  EXPECT_EQ(A(11), rt::Currency::FromInt(6200));
}

// With no meals the line still carries what list 4 holds, as it does with them; a return without a list
// keeps the other deductions as entered, and gets no list file.
TEST_F(Page1065, NoMealsTheLineCarriesTheList) {
  Begin();
  Load("item 4: \"Insurance\" 6200\n");
  Set("D22", "650");
  const std::string list = test::ReadFile("TEST.OVF");
  Run();
  EXPECT_EQ(test::ReadFile("TEST.OVF"), list);
  EXPECT_EQ(Field(22).substr(0, 5), "6200 ");
  EXPECT_EQ(M().cb.ReturnFlags(10).View(), "Y");
  EXPECT_EQ(A(11), rt::Currency::FromInt(6200));

  std::filesystem::remove("TEST.OVF");
  std::filesystem::remove("TEST.LST");
  Begin();
  Set("D22", "650");
  Run();
  EXPECT_FALSE(std::filesystem::exists("TEST.OVF"));
  EXPECT_EQ(Field(22).substr(0, 4), "650 ");
  EXPECT_EQ(M().cb.ReturnFlags(10).View(), " ");
  EXPECT_EQ(A(11), rt::Currency::FromInt(650));
}

}  // namespace
}  // namespace taxsuite
