/*
 * Runs the page programs for Form 8822 (change of address) and Form 8271 (tax shelter numbers) and
 * checks where each entered field lands. Form elements start as "pre", so text that survives a run
 * shows an element the program did not write. Begin gives each case a fresh return, since shelters
 * or addresses left from an earlier one would change the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "Stage3Return.h"
#include "prep_stage34/C00PREP4.h"
#include "prep_stage34/P00PREP4.h"
#include "prep_stage34/S00PREP4.h"

namespace taxsuite {
namespace {

// Gives the text as a field of fixed width holds it, padded with blanks on the right. The text
// must not be longer than the width, because the subtraction is unsigned and would wrap.
std::string Stored(const std::string& text, std::size_t width) {
  return text + std::string(width - text.size(), ' ');
}

class Form8822And8271 : public test::Stage3Test {
 protected:
  void Prefill() {
    for (int k = 1; k <= 40; ++k) L(k) = "pre";
  }
};

TEST_F(Form8822And8271, Form8822) {
  struct Case {
    const char* type;
    void (*program)(Machine&);
    int answers[3];                             // class A
    int first[3], street, second[3], third[3];  // city H, state B, ZIP D; the second street H
  };
  const Case kCases[] = {
      {"P", P00PREP4::Main, {124, 125, 126}, {75, 37, 517}, 76, {77, 38, 519}, {79, 39, 521}},
      {"S", S00PREP4::Main, {116, 117, 118}, {90, 57, 520}, 91, {92, 58, 522}, {94, 59, 524}},
      {"C", C00PREP4::Main, {141, 142, 143}, {31, 61, 489}, 32, {33, 62, 491}, {35, 63, 493}},
  };
  for (const Case& c : kCases) {
    for (bool secondStreet : {false, true}) {
      Begin(c.type);
      // The three numbers select one field of each class, so f[0], f[1] and f[2] are not
      // consecutive slots.
      const auto address = [&](const int(&f)[3], const std::string& city, const std::string& zip) {
        Set("H" + std::to_string(f[0]), city);
        Set("B" + std::to_string(f[1]), "IL");
        Set("D" + std::to_string(f[2]), zip);
      };
      Set("A" + std::to_string(c.answers[0]), "Y");
      Set("A" + std::to_string(c.answers[1]), "y");
      Set("A" + std::to_string(c.answers[2]), "Y");
      address(c.first, "Aurora", "60505");
      address(c.second, "Joliet", "60431");
      address(c.third, "Elgin", "601201234");
      // An empty second street switches the form to the old address: the street then comes from H3
      // and the city line from HeadingVars(4). With a street entered, element 31 is not written
      // and the second city goes to 32.
      Set("H" + std::to_string(c.street), secondStreet ? "9 New St" : "");
      Set("H3", "1 Old St");
      M().cb.HeadingVars(4) = "Springfield, IL  62701";
      Prefill();
      EXPECT_EQ(Run(c.program, "8822", 1), "NATFORMS.exe");
      const std::string what =
          std::string(c.type) + (secondStreet ? " with" : " without") + " a second street";
      EXPECT_EQ(L(22), "X") << what;
      EXPECT_EQ(L(23), "pre") << what << ": a small y";
      EXPECT_EQ(L(24), "X") << what;
      EXPECT_EQ(L(29), "Aurora, IL  60505") << what;
      EXPECT_EQ(L(31), secondStreet ? "pre" : Stored("1 Old St", 73)) << what;
      EXPECT_EQ(L(32), secondStreet ? "Joliet, IL  60431" : "Springfield, IL  62701") << what;
      // A nine-digit ZIP gets a hyphen after the fifth digit, while five digits print as they are.
      EXPECT_EQ(L(35), "Elgin, IL  60120-1234") << what;
      EXPECT_EQ(L(30), "pre") << what;
    }
  }
}

// Shelter names in slots given by a pattern ("x" filled); slot k's numbers are "Ak" and "Bk".
class Form8271 : public Form8822And8271 {
 protected:
  // Names take one H field per slot and numbers two D fields, so both are found from the slot
  // number. With numbers at 567, slot 1 owns D569 and D570.
  void Shelters(const std::string& slots, int names, int numbers) {
    for (int k = 0; k < static_cast<int>(slots.size()); ++k) {
      if (slots[k] != 'x') continue;
      Set("H" + std::to_string(names + k), "Shelter " + std::to_string(k));
      Set("D" + std::to_string(numbers + 2 * k), "A" + std::to_string(k));
      Set("D" + std::to_string(numbers + 2 * k + 1), "B" + std::to_string(k));
    }
  }
  // The entry of slot k on the form at line j.
  void ExpectEntry(int j, int k, const std::string& what) {
    // An entry takes three elements: the name at its width of 73, then the two numbers at 15 each.
    EXPECT_EQ(L(j), Stored("Shelter " + std::to_string(k), 73)) << what << " FormLines(" << j << ")";
    EXPECT_EQ(L(j + 1), Stored("A" + std::to_string(k), 15)) << what << " FormLines(" << j + 1 << ")";
    EXPECT_EQ(L(j + 2), Stored("B" + std::to_string(k), 15)) << what << " FormLines(" << j + 2 << ")";
  }
};

TEST_F(Form8271, TenToACopy) {
  // Twelve shelters in slots 0 to 11.
  for (int16_t copy : {1, 2, 4}) {
    Begin("P");
    Shelters(std::string(12, 'x'), 100, 580);
    Prefill();
    Run(P00PREP4::Main, "8271", 1, copy);
    const std::string what = "copy " + std::to_string(copy);
    // Copy c starts at entry 10 x (c - 1) + 1. Copy 2 thus shows entries 11 and 12, and copy 4
    // would start at entry 31, so it writes nothing.
    if (copy == 1) {
      for (int e = 0; e < 10; ++e) ExpectEntry(4 + 3 * e, e, what);
    } else if (copy == 2) {
      ExpectEntry(4, 10, what);
      ExpectEntry(7, 11, what);
      EXPECT_EQ(L(10), "pre") << what;
      EXPECT_EQ(L(33), "pre") << what;
    } else {
      for (int k = 1; k <= 40; ++k) EXPECT_EQ(L(k), "pre") << what << " FormLines(" << k << ")";
    }
    EXPECT_EQ(L(3), "pre") << what;
    // The tenth entry ends at 4 + 3 x 9 + 2 = 33, so element 34 must stay untouched even on a full
    // copy.
    EXPECT_EQ(L(34), "pre") << what;
  }
}

TEST_F(Form8271, BlankNamesArePassedOverWithTheirNumbers) {
  Begin("S");
  Shelters("x.xx", 107, 567);
  // The numbers belong to the slot, not to the entry. Entry 2 must show slot 2's numbers from D571
  // and D572; reading by entry would bring up this text.
  Set("D569", "LOST");  // the numbers of the blank second slot
  Prefill();
  Run(S00PREP4::Main, "8271", 1, 1);
  ExpectEntry(4, 0, "slot 0");
  ExpectEntry(7, 2, "the third slot is entry 2");
  ExpectEntry(10, 3, "slot 3");
  EXPECT_EQ(L(13), "pre");

  // Copy 3 takes entry 21 on: the 22nd entry is slot 29.
  Begin("S");
  Shelters(std::string(21, 'x') + std::string(8, '.') + "x", 107, 567);
  Prefill();
  Run(S00PREP4::Main, "8271", 1, 3);
  ExpectEntry(4, 20, "entry 21");
  ExpectEntry(7, 29, "entry 22");
  EXPECT_EQ(L(10), "pre");
}

}  // namespace
}  // namespace taxsuite
