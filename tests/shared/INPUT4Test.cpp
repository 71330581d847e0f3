/*
 * Reads and writes entry fields by class letter and field number. SetUp fills field 7 of classes A
 * to H in a blank return, so the expected texts show how wide a field of its class comes back. The
 * other tests show which calls are ignored and which raise error 9.
 */
#include <gtest/gtest.h>

#include <string>

#include "ReturnFixture.h"
#include "TestSupport.h"
#include "runtime/NumberText.h"
#include "shared/INPUT4.h"

namespace taxsuite {
namespace {

class INPUT4Test : public ::testing::Test {
 protected:
  void SetUp() override {
    test::LoadBlankReturn(m);
    const char* values[] = {"Y",      "12345",       "1231",   "1500.50",
                            "E text", "Springfield", "G text", "Alpha Holdings"};
    // The texts are in class order: 'C' - 'A' is 2, which picks "1231".
    for (char c = 'A'; c <= 'H'; ++c) INPUT4::SetField(m, std::string(1, c), 7, values[c - 'A']);
  }
  Machine m;
};

TEST_F(INPUT4Test, GetFieldByTheFirstCharacterOfTheClass) {
  struct Case {
    std::string cls;
    std::string expected;
  };
  const Case kCases[] = {
      {"A", "Y"},
      {"B", "12345"},
      {"C", "1231   "},
      {"D", "1500.50        "},
      {"Dxyz", "1500.50        "},  // only the first character counts
      {"E", "E text" + std::string(15, ' ')},
      {"F", "Springfield" + std::string(14, ' ')},
      {"G", "G text" + std::string(26, ' ')},
      {"H", "Alpha Holdings" + std::string(59, ' ')},
      {"Z", "ERROR"},
      {"d", "ERROR"},
      {"", "ERROR"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(INPUT4::GetField(m, c.cls, 7), c.expected) << "GetField(\"" << c.cls << "\", 7)";
  }
  EXPECT_EQ(m.cb.EntryText15(7), "1500.50        ");  // SetField wrote the class array itself
  // The text for an unknown class has the value 0, so arithmetic on it goes on with zero.
  EXPECT_EQ(rt::Val(INPUT4::GetField(m, "Z", 1)), 0);
}

TEST_F(INPUT4Test, SetFieldOnlyForAWholeClassLetterAndCutToTheWidth) {
  // Reading takes "Dxyz" as class D, but storing needs the letter alone, so these four calls
  // change nothing and raise no error.
  INPUT4::SetField(m, "D ", 7, "changed");
  INPUT4::SetField(m, "DX", 7, "changed");
  INPUT4::SetField(m, "", 7, "changed");
  INPUT4::SetField(m, "Z", 7, "changed");
  EXPECT_EQ(m.cb.EntryText15(7), "1500.50        ");
  INPUT4::SetField(m, "B", 8, "1234567");
  EXPECT_EQ(INPUT4::GetField(m, "B", 8), "12345");
  INPUT4::SetField(m, "H", 0, "");
  EXPECT_EQ(INPUT4::GetField(m, "H", 0), std::string(73, ' '));
}

TEST_F(INPUT4Test, FieldNumberOutsideTheClassIsError9NamingTheArray) {
  auto err = test::ErrorOf([&] { INPUT4::GetField(m, "C", 601); });
  ASSERT_TRUE(err);
  EXPECT_EQ(err->Number(), rt::kErrSubscriptOutOfRange);
  EXPECT_EQ(err->Detail(), "EntryText7(601) outside 0 to 600");
  EXPECT_EQ(test::ErrorOf([&] { INPUT4::SetField(m, "G", -1, "x"); })->Number(), rt::kErrSubscriptOutOfRange);
  // Without bounds to quote, the detail says that the array is not dimensioned.
  m.cb.EntryText25.Erase();
  EXPECT_EQ(test::ErrorOf([&] { INPUT4::GetField(m, "F", 1); })->Detail(), "EntryText25(1) not dimensioned");
}

}  // namespace
}  // namespace taxsuite
