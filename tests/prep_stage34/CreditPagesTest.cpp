#include <gtest/gtest.h>

#include <string>

#include "Stage3Return.h"
#include "prep_stage34/C00PREP3.h"
#include "prep_stage34/P00PREP3.h"
#include "prep_stage34/S00PREP3.h"

namespace taxsuite {
namespace {

class CreditPages : public test::Stage3Test {
 protected:
  void Prefill() {
    for (int k = 1; k <= 40; ++k) L(k) = "pre";
  }
};

TEST_F(CreditPages, Form6765) {
  struct Case {
    const char* type;
    void (*program)(Machine&);
    int slot;
    const char* amount;
    const char* electionField;
    const char* election;
    const char* line11;
    const char* line18;
  };
  const Case kCases[] = {
      {"P", P00PREP3::Main, 326, "0", "A86", "Y", "", "Sec. 280C"},
      {"P", P00PREP3::Main, 326, "0.01", "A86", "y", "pre", "pre"},
      {"S", S00PREP3::Main, 574, "0", "A56", "N", "", "pre"},
      {"S", S00PREP3::Main, 574, "250", "A56", "Y", "pre", "Sec. 280C"},
  };
  for (const Case& c : kCases) {
    Begin(c.type);
    Prefill();
    A(c.slot) = test::Amount(c.amount);
    Set(c.electionField, c.election);
    EXPECT_EQ(Run(c.program, "6765", 1), "NATFORMS.exe");
    const std::string what = std::string(c.type) + " amount " + c.amount + " election " + c.election;
    EXPECT_EQ(L(11), c.line11) << what;
    EXPECT_EQ(L(18), c.line18) << what;
    EXPECT_EQ(L(21), "pre") << what;
    // These lines are emptied even when the amount is not zero.
    for (int k = 22; k <= 38; ++k) EXPECT_EQ(L(k), "") << what << " FormLines(" << k << ")";
    EXPECT_EQ(L(39), "pre") << what;
  }
}

// The corporation's Form 6765 belongs to its stage 4: stage 3 leaves the page as it came.
TEST_F(CreditPages, CorporationForm6765IsNotStageThrees) {
  Begin("C");
  Prefill();
  EXPECT_EQ(Run(C00PREP3::Main, "6765", 1), "NATFORMS.exe");
  for (int k = 1; k <= 40; ++k) EXPECT_EQ(L(k), "pre") << "FormLines(" << k << ")";
}

TEST_F(CreditPages, Form5884) {
  struct Case {
    const char* type;
    void (*program)(Machine&);
    const char* marker;  // slot 909
    bool emptied;
  };
  // The marker must equal 1 exactly; 1.5 would pass if the amount were cut to a whole number
  // first.
  const Case kCases[] = {
      {"C", C00PREP3::Main, "1", true},
      {"C", C00PREP3::Main, "2", false},
      {"C", C00PREP3::Main, "1.5", false},
      {"P", P00PREP3::Main, "1", false},  // only the corporation has the marker
      {"S", S00PREP3::Main, "1", false},
  };
  for (const Case& c : kCases) {
    Begin(c.type);
    Prefill();
    // The slot is filled for "P" and "S" too, so their untouched lines show that those programs
    // ignore it.
    A(909) = test::Amount(c.marker);
    Run(c.program, "5884", 1);
    const std::string what = std::string(c.type) + " marker " + c.marker;
    EXPECT_EQ(L(6), "pre") << what;
    for (int k = 7; k <= 22; ++k)
      EXPECT_EQ(L(k), c.emptied ? "" : "pre") << what << " FormLines(" << k << ")";
    EXPECT_EQ(L(23), "pre") << what;
  }
}

}  // namespace
}  // namespace taxsuite
