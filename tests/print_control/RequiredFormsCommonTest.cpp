/*
 * Checks the form rules shared through RequiredFormsCommon: ApplyCommonRule either sets the
 * caller's value to -1 or leaves it alone, depending on option texts and on whether a notes file
 * exists, and IsTicked searches the list of ticked forms. Ask wraps the first call, and each test
 * fills in the options it needs beforehand.
 */
#include <gtest/gtest.h>

#include <string>

#include "PrintLibFixture.h"
#include "print_control/RequiredFormsCommon.h"

namespace taxsuite {
namespace {

class RequiredCommonTest : public test::PrintLibTest {
 protected:
  void SetUp() override {
    PrintLibTest::SetUp();
    m->cb.EntryText32.Dim(0, 200);
    // With every option blank, a rule can fire only on what a test sets itself.
    for (int n = 0; n <= 200; ++n) m->cb.EntryText32(n) = "";
  }
  // The value the rule leaves from the caller's 5, and whether the code has a shared rule.
  int16_t Ask(const std::string& code, bool* matched = nullptr) {
    // Starting from 5 tells an untouched value apart from the -1 a rule stores.
    int16_t required = 5;
    const bool hit = RequiredFormsCommon::ApplyCommonRule(*m, code, required);
    if (matched != nullptr) *matched = hit;
    return required;
  }
};

TEST_F(RequiredCommonTest, CoverPages) {
  struct Case {
    const char* by;
    const char* second;
    const char* extra;  // option 113
    int16_t z1, z2;
  };
  // Option 59 is matched without regard to case or surrounding blanks, as "c" and " S " show. Z2
  // stays at 5 in the C rows, where either option 113 is empty or option 93 is "N".
  const Case kCases[] = {
      {"c", "y", "", -1, 5},    {" S ", "Y", "line", 5, -1}, {"C", "N", "line", -1, 5},
      {"P", "Y", "line", 5, 5}, {"", "", "", 5, 5},
  };
  for (const Case& c : kCases) {
    m->cb.EntryText32(59) = c.by;
    m->cb.EntryText32(93) = c.second;
    m->cb.EntryText32(113) = c.extra;
    EXPECT_EQ(Ask("Z1"), c.z1) << "by \"" << c.by << "\" second \"" << c.second << "\" extra \"" << c.extra
                               << "\"";
    EXPECT_EQ(Ask("Z2"), c.z2) << "by \"" << c.by << "\" second \"" << c.second << "\" extra \"" << c.extra
                               << "\"";
  }
}

TEST_F(RequiredCommonTest, BillingTransmittalNotesAndSupplement) {
  struct Case {
    const char* code;
    int option;
    const char* value;
    int16_t required;
  };
  // Here a leading blank does count: " Y" leaves BILLING at 5. SUPPLE needs no option, so its 0
  // means none is set.
  const Case kCases[] = {
      {"BILLING", 72, "Yes", -1}, {"BILLING", 72, "N", 5}, {"BILLING", 72, " Y", 5}, {"BILLING", 72, "", 5},
      {"TRANS", 73, "1", -1},     {"TRANS", 72, "Y", 5},   {"SUPPLE", 0, "", -1},
  };
  for (const Case& c : kCases) {
    // Clears the "1" left in option 73, which would otherwise make TRANS required in the next
    // case.
    for (int n : {72, 73}) m->cb.EntryText32(n) = "";
    if (c.option != 0) m->cb.EntryText32(c.option) = c.value;
    EXPECT_EQ(Ask(c.code), c.required) << c.code << " option " << c.option << " \"" << c.value << "\"";
  }
  m->cb.NotesFileName = "SAMPLE.NTS";
  EXPECT_EQ(Ask("NOTES"), 5) << "no notes file";
  test::WriteFile("SAMPLE.NTS", "note\r\n");
  EXPECT_EQ(Ask("NOTES"), -1);
  // Starts as true so that the false below must come from the call.
  bool matched = true;
  EXPECT_EQ(Ask("CVR", &matched), 5);
  EXPECT_FALSE(matched) << "a code of the type's own rules";
  EXPECT_EQ(Ask("supple", &matched), 5) << "codes compare exactly";
  EXPECT_FALSE(matched);
}

TEST_F(RequiredCommonTest, TickedFormLines) {
  m->cb.TickedForms.Dim(0, 3);
  m->cb.TickedForms(1).SetFormLine("    2848  Power of attorney");
  m->cb.TickedForms(2).SetFormLine("    8822   Change of address");
  m->cb.TickedForms(2).SetTick(251);
  // Repeats the code of entry 1 with nothing after it. Once this one is ticked, the search has to
  // go past the unticked entry 1 and accept a code that ends its line.
  m->cb.TickedForms(3).SetFormLine("    2848");
  EXPECT_FALSE(RequiredFormsCommon::IsTicked(*m, "2848")) << "listed but not ticked";
  EXPECT_TRUE(RequiredFormsCommon::IsTicked(*m, "8822"));
  m->cb.TickedForms(3).SetTick(251);
  EXPECT_TRUE(RequiredFormsCommon::IsTicked(*m, "2848"));
  EXPECT_FALSE(RequiredFormsCommon::IsTicked(*m, "882")) << "the whole code";
}

}  // namespace
}  // namespace taxsuite
