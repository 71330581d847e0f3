/*
 * Checks that ComputeForm8825 adds up the rental properties held as records of data file 1 and
 * leaves income, expenses and net in four slots from T, with a flag for whether there were
 * properties. Begin fills those slots with old amounts and sets two further amounts that enter the
 * net alone. The tests then cover two properties, none, and a return type without the form.
 */
#include <gtest/gtest.h>

#include <string>

#include "StageReturn.h"
#include "calc_business/CALC8825.h"

namespace taxsuite {
namespace {

// The bases of the form's table: amount fields from F, slots T to T+3, the has-Form-8825 slot, the
// depreciation field.
struct Type {
  // For each type, the fields F to F+12 and the depreciation field are read per property, while
  // F+13 and F+14 belong to the return.
  const char* letter;
  int f, t, has, depreciation;
};
const Type kTypes[] = {{"S", 411, 593, 704, 462}, {"P", 427, 336, 394, 466}};

class Form8825 : public test::StageReturnTest {
 protected:
  // The 9s show whether each slot is really rewritten, also where the result is 0. File 4 is made
  // current so that the tests can see the number put back after file 1 is read.
  void Begin(const Type& t) {
    Fresh();
    M().cb.ReturnTypeLetter = t.letter;
    M().cb.CurrentDataFile = 4;
    for (int k = 0; k <= 3; ++k) A(t.t + k) = rt::Currency::FromInt(9);
    A(t.has) = rt::Currency::FromInt(9);
    Set(D(t.f + 13), "2500");
    Set(D(t.f + 14), "-700");
  }
  static std::string D(int n) { return "D" + std::to_string(n); }
};

TEST_F(Form8825, PropertiesTotalledWithDepreciationInWholeDollars) {
  for (const Type& t : kTypes) {
    Begin(t);
    std::vector<std::string> fields;
    for (int k = 0; k <= 12; ++k) fields.push_back(D(t.f + k));
    fields.push_back(D(t.depreciation));
    DataFile(1, fields);
    // Expenses 8,500 + 1,234 and 5,000 + 3,100.
    Load("record 1: " + D(t.f) + "=\"24000\" " + D(t.f + 1) + "=\"1200\" " + D(t.f + 3) + "=\"3000\" " +
         D(t.f + 6) + "=\"2500\" " + D(t.f + 12) + "=\"1800\" " + D(t.depreciation) + "=\"1234.75\"\n" +
         "record 1: " + D(t.f) + "=\"18000\" " + D(t.f + 2) + "=\"900\" " + D(t.f + 4) + "=\"2100\" " +
         D(t.f + 7) + "=\"600\" " + D(t.f + 11) + "=\"1400\" " + D(t.depreciation) + "=\"3100.99\"\n");
    // Has to be read before the call, as the comparison at the end is with the file as loaded.
    const std::string before = test::ReadFile("TEST.D1");
    CALC8825::ComputeForm8825(M());
    EXPECT_EQ(A(t.t), rt::Currency::FromInt(8100)) << t.letter << ": the last property's expenses";
    EXPECT_EQ(A(t.t + 1), rt::Currency::FromInt(42000)) << t.letter;
    EXPECT_EQ(A(t.t + 2), rt::Currency::FromInt(17834)) << t.letter;
    // 42,000 - 17,834 + 2,500 - 700
    EXPECT_EQ(A(t.t + 3), rt::Currency::FromInt(25966)) << t.letter;
    EXPECT_EQ(A(t.has), rt::Currency::FromInt(1)) << t.letter;
    EXPECT_EQ(M().cb.CurrentDataFile, 4) << t.letter;
    EXPECT_EQ(test::ReadFile("TEST.D1"), before) << t.letter << ": records written back as read";
  }
}

// No data file is set up, so only 2,500 - 700 = 1,800 is left as the net and the flag goes to 0.
TEST_F(Form8825, NoPropertiesTheNetIsTheTwoFurtherAmounts) {
  for (const Type& t : kTypes) {
    Begin(t);
    CALC8825::ComputeForm8825(M());
    EXPECT_EQ(A(t.t), rt::Currency::FromInt(0)) << t.letter;
    EXPECT_EQ(A(t.t + 1), rt::Currency::FromInt(0)) << t.letter;
    EXPECT_EQ(A(t.t + 2), rt::Currency::FromInt(0)) << t.letter;
    EXPECT_EQ(A(t.t + 3), rt::Currency::FromInt(1800)) << t.letter;
    EXPECT_EQ(A(t.has), rt::Currency::FromInt(0)) << t.letter;
    EXPECT_EQ(M().cb.CurrentDataFile, 4) << t.letter;
  }
}

// 336 and 593 are the T slots of the types P and S; neither may change for a corporation.
TEST_F(Form8825, NotAFormOfACorporation) {
  Fresh();
  M().cb.ReturnTypeLetter = "C";
  A(336) = rt::Currency::FromInt(9);
  A(593) = rt::Currency::FromInt(9);
  CALC8825::ComputeForm8825(M());
  EXPECT_EQ(A(336), rt::Currency::FromInt(9));
  EXPECT_EQ(A(593), rt::Currency::FromInt(9));
}

}  // namespace
}  // namespace taxsuite
