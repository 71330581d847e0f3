/*
 * Runs the page programs of the three return types on Form 6252 and checks the installment sale's
 * amounts, check boxes and gross profit percentage. Fields are entered with Set, the form elements
 * are filled with "pre", and after the run an element that still reads "pre" was not written.
 * Begin starts a new return for each table case, so answers do not carry over.
 */
#include <gtest/gtest.h>

#include <string>

#include "Stage3Return.h"
#include "prep_stage34/C00PREP3.h"
#include "prep_stage34/P00PREP3.h"
#include "prep_stage34/S00PREP3.h"

namespace taxsuite {
namespace {

class Form6252Page : public test::Stage3Test {
 protected:
  void Prefill() {
    for (int k = 1; k <= 60; ++k) L(k) = "pre";
  }
  // The partnership's sale: price 10,000, basis 6,000 less depreciation 1,000, expenses 500, sold this year,
  // 2,000 received this year and 1,500 before.
  void PartnershipSale() {
    Set("D416", "10000");
    Set("D418", "6000");
    Set("D419", "1000");
    Set("D420", "500");
    Set("D422", "2000");
    Set("D423", "1500");
    Set("C153", "010190");
    Set("C154", "061595");
    Set("D2", "123456789");
  }
};

// Line 10 5,000, line 13 5,500, gross profit 4,500 on a contract price of 10,000 (45 percent), line 24
// 2,000 x 0.45 = 900.
TEST_F(Form6252Page, PartnershipLines) {
  // The 1,500 received before is only shown, in element 28. It does not enter the year's income,
  // which stays at 900 instead of 3,500 x 0.45 = 1,575.
  PartnershipSale();
  Set("A99", "N");
  Set("A104", "2");
  Prefill();
  EXPECT_EQ(Run(P00PREP3::Main, "6252", 1), "NATFORMS.exe");
  struct Expected {
    int element;
    const char* text;
  };
  const Expected kLines[] = {
      {2, "12-3456789"}, {6, "pre"},  {7, "X"},     {8, ""},      {9, ""},      {12, "10000"}, {13, "pre"},
      {15, "5000"},      {17, "0"},   {18, "5500"}, {19, "4500"}, {20, "0"},    {21, "4500"},  {22, "0"},
      {23, "10000"},     {24, "45"},  {25, "0"},    {26, "2000"}, {27, "2000"}, {28, "1500"},  {29, "900"},
      {30, "0"},         {31, "900"}, {32, "pre"},  {34, "pre"},  {35, "pre"},  {36, "pre"},   {37, "pre"},
      {38, "X"},         {39, "pre"}, {44, "0"},    {49, "0"},    {50, "pre"},
  };
  for (const Expected& e : kLines) EXPECT_EQ(L(e.element), e.text) << "FormLines(" << e.element << ")";
}

TEST_F(Form6252Page, CheckBoxesByReturnType) {
  struct Case {
    const char* type;
    void (*program)(Machine&);
    const char* answers[4];  // the flags A to D, as fields
    const char* values[4];
    int marked[4];  // elements that get "X"; 0 for none
    int unmarked[4];
  };
  // Only a capital "Y" counts as yes for answer A, so the corporation's "y" marks element 7 like a
  // no. Answer D picks its box by number, but not at a fixed distance: 1 marks element 36, 2 marks
  // 38 (see the test above), 3 marks 39 and 5 marks 41.
  const Case kCases[] = {
      {"P",
       P00PREP3::Main,
       {"A99", "A102", "A103", "A104"},
       {"Y", " ", "Y", "5"},
       {6, 9, 34, 41},
       {7, 8, 35, 37}},
      {"P",
       P00PREP3::Main,
       {"A99", "A102", "A103", "A104"},
       {"Y", "Y", "N", "9"},
       {6, 8, 35, 0},
       {7, 9, 34, 36}},
      {"S",
       S00PREP3::Main,
       {"A84", "A87", "A88", "A89"},
       {"Y", "Y", "N", "3"},
       {6, 8, 35, 39},
       {7, 9, 34, 2}},
      {"C",
       C00PREP3::Main,
       {"A93", "A96", "A97", "A98"},
       {"y", "Y", "Y", "1"},
       {7, 36, 0, 0},
       {6, 34, 35, 2}},
  };
  for (const Case& c : kCases) {
    Begin(c.type);
    Prefill();
    for (int k = 0; k < 4; ++k) Set(c.answers[k], c.values[k]);
    Run(c.program, "6252", 1);
    const std::string what =
        std::string(c.type) + " answers " + c.values[0] + c.values[1] + c.values[2] + c.values[3];
    for (int e : c.marked) {
      // A 0 only pads the array; it is not an element number.
      if (e > 0) {
        EXPECT_EQ(L(e), "X") << what << " FormLines(" << e << ")";
      }
    }
    for (int e : c.unmarked) {
      // Answer A not "Y" empties the security boxes; every other unmarked element keeps its text.
      const bool emptied = c.values[0][0] != 'Y' && (e == 8 || e == 9);
      EXPECT_EQ(L(e), emptied ? "" : "pre") << what << " FormLines(" << e << ")";
    }
  }
}

TEST_F(Form6252Page, GrossProfitPercentage) {
  struct Case {
    const char* price;
    const char* basis;
    const char* entered;
    const char* expected;
  };
  // An entered percentage wins over the computed one: 10000 less 6000 would give 40 percent, but
  // the entered 12.5 is shown. The computed value keeps 15 significant digits, and a zero price
  // means no division takes place.
  const Case kCases[] = {
      {"3000", "2000", "", "33.3333333333333"},  // 1,000 / 3,000 unrounded
      {"3000", "2000", "40", "40"},
      {"10000", "6000", "12.5", "12.5"},
      {"0", "0", "", "pre"},  // no contract price: left as it came
  };
  for (const Case& c : kCases) {
    Begin("P");
    Set("D416", c.price);
    Set("D418", c.basis);
    Set("C155", c.entered);
    Prefill();
    Run(P00PREP3::Main, "6252", 1);
    EXPECT_EQ(L(24), c.expected) << "price " << c.price << " basis " << c.basis << " entered \"" << c.entered
                                 << "\"";
  }
}

TEST_F(Form6252Page, OnlyPageOne) {
  // A complete sale is entered so that elements 7 and 12 would change if page 2 were treated like
  // page 1.
  PartnershipSale();
  Prefill();
  Run(P00PREP3::Main, "6252", 2);
  EXPECT_EQ(L(12), "pre");
  EXPECT_EQ(L(7), "pre");
}

}  // namespace
}  // namespace taxsuite
