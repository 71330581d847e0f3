/*
 * Runs the stage-4 programs of the partnership, S corporation and corporation over forms 8586 and
 * 8825 and checks the form lines, the shared slots and the statement file they leave behind. A
 * test starts a fresh return, fills every form line with a marker, enters its fields and runs one
 * page up to its chain. A line that still holds the marker afterwards was not written, which is a
 * different result from a line written as empty. Statement text is compared whole with the
 * page-one header in front, so it relies on Begin having removed STMT.PRN first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Stage3Return.h"
#include "prep_stage34/C00PREP4.h"
#include "prep_stage34/P00PREP4.h"
#include "prep_stage34/S00PREP4.h"
#include "shared/StatementFixture.h"

namespace taxsuite {
namespace {

using test::Dollars;
using test::Padded;

// A label and an amount that ends in column 80.
std::string Row(const std::string& label, const std::string& amount) {
  // The label and the amount may take 80 characters together at most: the count is unsigned, so a
  // longer pair would wrap to a huge length and the string constructor would throw.
  return label + std::string(80 - label.size() - amount.size(), ' ') + amount;
}

// A text field as the pages hand it on, blank-filled to 15 characters; the text must not be longer
// than that. An empty field gives 15 blanks, which is neither "" nor "pre".
std::string Stored(const std::string& text) {
  return text + std::string(15 - text.size(), ' ');
}

const std::vector<std::string> kHeader = test::PageOneHeader();

class Stage4Pages : public test::Stage3Test {
 protected:
  // Call it after Begin, which replaces the return, and before Run. The three different letters in
  // the field texts show how many characters a page took off the front: "BC" means one, "C" two.
  void Prefill() {
    for (int k = 1; k <= 100; ++k) {
      L(k) = "pre";
      M().cb.FormFieldText(k) = "ABC";
    }
  }
  // The first list is taken by value, so kHeader stays as it is for the next test.
  static std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

TEST_F(Stage4Pages, Form8586BinsOnTheForm) {
  struct Case {
    const char* bins[4];
    const char* further;  // the first further BIN
    int box;
    const char* lines[4];  // FormLines 8 to 11
  };
  const Case kCases[] = {
      {{"", "", "", ""}, "", 7, {"pre", "pre", "pre", "pre"}},
      {{"BIN-A", "", "BIN-C", "BIN-D"}, "", 6, {"BIN-A", "BIN-C", "BIN-D", "pre"}},
      {{"", "", "", ""}, "BIN-X", 6, {"pre", "pre", "pre", "pre"}},  // a further BIN ticks yes alone
  };
  for (const Case& c : kCases) {
    // Each case needs its own return, or the BINs of the case before would still be entered.
    Begin("P");
    Prefill();
    for (int i = 0; i < 4; ++i) Set("D" + std::to_string(558 + i), c.bins[i]);
    Set("D538", c.further);
    EXPECT_EQ(Run(P00PREP4::Main, "8586", 1), "NATFORMS.exe");
    EXPECT_EQ(L(c.box), "X") << c.bins[0] << c.further;
    EXPECT_EQ(L(c.box == 6 ? 7 : 6), "pre") << c.bins[0] << c.further;
    for (int k = 0; k < 4; ++k) {
      // In the table "pre" stands for a line left alone and is compared as it is; a BIN is
      // expected at its stored width.
      const std::string expected = std::string(c.lines[k]) == "pre" ? "pre" : Stored(c.lines[k]);
      EXPECT_EQ(L(8 + k), expected) << "FormLines(" << 8 + k << ")";
    }
    EXPECT_FALSE(std::filesystem::exists("STMT.PRN"));
  }
}

TEST_F(Stage4Pages, Form8586BinStatementNumbersFourteenBuildings) {
  Begin("S");
  for (int i = 0; i < 4; ++i) Set("D" + std::to_string(541 + i), "ON" + std::to_string(i + 1));
  for (int i = 0; i < 10; ++i) Set("D" + std::to_string(546 + i), "FU" + std::to_string(i + 1));
  Set("D545", "NOT A BIN");  // the S corporation's field between the groups
  Set("A134", "Y");
  Prefill();
  Run(S00PREP4::Main, "8586", 1);
  EXPECT_EQ(L(6), "X");
  EXPECT_EQ(L(8), "See Stmt   ");
  EXPECT_EQ(L(9), "pre");
  std::vector<std::string> expected =
      Joined(kHeader, {
                          Padded("Form 8586 - Line 3b"),
                          Padded("Building Identification Numbers"),
                          Padded(""),
                          Padded("Description" + std::string(54, ' ') + "BIN #"),
                          std::string(80, '-'),
                      });
  for (int n = 1; n <= 14; ++n) {
    // A number of one digit gets an extra blank, so the numbers end in column 11 and the BINs
    // start in column 62. Building 5 is the first of the second group, FU1.
    const std::string number = std::to_string(n);
    const std::string bin = n <= 4 ? "ON" + number : "FU" + std::to_string(n - 4);
    expected.push_back(
        Padded((n <= 9 ? "Building  " : "Building ") + number + std::string(50, ' ') + Stored(bin)));
  }
  expected.push_back(Padded(""));
  EXPECT_TRUE(test::SameLines(expected, test::PrintedLines("STMT.PRN")));
}

TEST_F(Stage4Pages, Form8586LineFive) {
  // One amount filled: line 5 takes the first pair's EIN, whichever amount it is.
  Set("A143", "Y");
  Set("D548", "111111111");
  // In the second half of this test 548 goes with 569 and 551 with 572, a step of 21; by that step
  // 571 is not the amount of 548, yet the EIN of 548 is the one printed.
  Set("D571", "5000");
  Prefill();
  Run(P00PREP4::Main, "8586", 1);
  EXPECT_EQ(L(13), Stored("111111111"));
  EXPECT_FALSE(std::filesystem::exists("STMT.PRN"));

  // Two amounts: the statement with the total; amounts as AmountLine rounds them.
  Begin("P");
  // The new return has lost the earlier entries, 5,000 included, so only two amounts count: 1,500
  // and 2,500.50, printed as 2,501, total 4,001.
  Set("A143", "Y");
  Set("D548", "111111111");
  Set("D551", "222222222");
  Set("D569", "1500");
  Set("D572", "2500.50");
  Prefill();
  Run(P00PREP4::Main, "8586", 1);
  EXPECT_EQ(L(13), "See Stmt   ");
  EXPECT_EQ(L(7), "X");
  const std::vector<std::string> expected =
      Joined(kHeader, {
                          Padded("Form 8586 - Line 5"),
                          Padded("Credits from Flow-Through Entities"),
                          Padded(""),
                          Padded("EIN #" + std::string(56, ' ') + "Credit Amount"),
                          std::string(80, '-'),
                          Row("11-1111111", "1,500."),
                          Row("22-2222222", "2,501."),
                          Padded(std::string(62, ' ') + std::string(12, '-')),
                          Row("TOTAL", "4,001."),
                          Padded(std::string(62, ' ') + std::string(12, '=')),
                          Padded(""),
                      });
  EXPECT_TRUE(test::SameLines(expected, test::PrintedLines("STMT.PRN")));
}

TEST_F(Stage4Pages, Form8586Corporation) {
  struct Case {
    const char* answer;
    const char* amount;    // field 231
    const char* compared;  // slot 225 against the larger of 100 and 300
    const char* line13;
    const char* fieldText31;
  };
  const Case kCases[] = {
      {"N", "0.00", "200", "pre", "BC"},
      {"N", "250", "300", "", "ABC"},     // "": field 514 as stored
      {"N", " 250", "299.99", "", "BC"},  // a leading blank is neither blank nor "0"
  };
  for (const Case& c : kCases) {
    Begin("C");
    Prefill();
    Set("A160", c.answer);
    Set("D231", c.amount);
    Set("D514", "987654321");
    A(224) = Dollars(100);
    A(226) = Dollars(300);
    A(225) = test::Amount(c.compared);
    Run(C00PREP4::Main, "8586", 1);
    const std::string what = std::string("amount \"") + c.amount + "\" slot 225 " + c.compared;
    EXPECT_EQ(L(13), *c.line13 == '\0' ? Stored("987654321") : c.line13) << what;
    EXPECT_EQ(M().cb.FormFieldText(31), c.fieldText31) << what;
    for (int k = 17; k <= 32; ++k) EXPECT_EQ(L(k), "") << what << " FormLines(" << k << ")";
  }
}

class Form8825 : public Stage4Pages {
 protected:
  // The property file, data file 1, of the partnership's fields.
  void Properties(const std::string& records) {
    // The layout is declared before the records are loaded, since the record lines name its
    // fields. Descriptions E11 to E20 pair with amounts D456 to D465, so E13 belongs to D458.
    std::vector<std::string> layout = {"H48", "H49", "A106", "D466"};
    for (int f = 427; f <= 439; ++f) layout.push_back("D" + std::to_string(f));
    for (int f = 11; f <= 20; ++f) layout.push_back("E" + std::to_string(f));
    for (int f = 456; f <= 465; ++f) layout.push_back("D" + std::to_string(f));
    DataFile(1, layout);
    Load(records);
  }
};

TEST_F(Form8825, PageAWithTwoProperties) {
  Properties(
      "record 1: H48=\"Apartments\" H49=\"Main St\" D427=\"12000\" D428=\"500\" D430=\"300\" D439=\"700\" "
      "D466=\"1234.75\" A106=\"Y\" E11=\"Repairs\" D456=\"400\" D457=\"100\" E13=\"Cleaning\" D458=\"200\"\n"
      "record 1: H48=\"Shop\" D428=\"100\" D466=\"50\" A106=\"N\" D456=\"999\"\n");
  Set("D442", "123456789");
  Prefill();
  EXPECT_EQ(Run(P00PREP4::Main, "8825A", 1), "NATFORMS.exe");

  struct Expected {
    int element;
    std::string text;
  };
  // Names and addresses take two elements for each property (3, 5, 7), amounts one (15, 16), with
  // four columns to a row, so the next row starts at 19. The cents of 1234.75 are dropped before
  // the sum, which gives 2734. The 700 of D439 is in that sum, while the itemized 600 of the
  // statement is not. Shop has A106 "N", and its 999 appears nowhere.
  const Expected kLines[] = {
      {3, "Apartments"},
      {4, "Main St" + std::string(66, ' ')},
      {11, Stored("12000")},
      {15, Stored("500")},
      {19, Stored("")},
      {23, Stored("300")},
      {59, "1234"},  // whole dollars on page A
      {63, "See Attached"},
      {64, Stored("700")},
      {83, "2734"},  // 500 + 300 + 700 + 1,234
      {5, "Shop"},
      {16, Stored("100")},
      {60, "50"},
      {65, "pre"},
      {84, "150"},
      {7, "pre"},
      {13, "pre"},
      {61, "pre"},
      {85, "pre"},
      {92, "12-3456789"},
      {94, ""},
      {96, ""},
  };
  for (const Expected& e : kLines) EXPECT_EQ(L(e.element), e.text) << "FormLines(" << e.element << ")";
  EXPECT_EQ(M().cb.FormFieldText(97), "C") << "slot 339 is 0: a character off for each property";
  EXPECT_EQ(A(330), Dollars(150)) << "the last column's total";
  EXPECT_EQ(M().cb.FormInstance, 1);
  // The page must leave the property file closed and no data file current for the program it
  // chains to.
  EXPECT_EQ(M().cb.CurrentDataFile, 0);
  EXPECT_EQ(M().cb.DataFileTable(1).OpenFlag(), 0);

  // Three amounts counted, two described: the empty description prints nothing and adds nothing.
  const std::vector<std::string> expected =
      Joined(kHeader, {
                          Padded("Form 8825 #1"),
                          Padded("Line 15 - Other Expenses"),
                          Padded("Kind of Property:  Apartments"),
                          Padded(""),
                          Padded("Description" + std::string(57, ' ') + "Amount"),
                          std::string(80, '-'),
                          Padded(""),
                          Row("Repairs", "400."),
                          Row("Cleaning", "200."),
                          std::string(69, ' ') + "-----------",
                          Row("TOTAL", "600."),
                          std::string(69, ' ') + "===========",
                          Padded(""),
                      });
  EXPECT_TRUE(test::SameLines(expected, test::PrintedLines("STMT.PRN")));
}

TEST_F(Form8825, PageBTakesTheNextFour) {
  std::string records;
  for (int p = 1; p <= 5; ++p) {
    records += "record 1: H48=\"Property " + std::to_string(p) + "\" D428=\"10\" D466=\"1234.75\"\n";
  }
  Properties(records);
  Prefill();
  // Page A holds properties 1 to 4, so instance 1 of page B starts at the fifth. Its total keeps
  // the cents: 10 + 1234.75 = 1244.75.
  Run(P00PREP4::Main, "8825B", 1, 1);
  EXPECT_EQ(L(3), "Property 5");
  EXPECT_EQ(L(59), Stored("1234.75")) << "as entered on page B";
  EXPECT_EQ(L(83), "1244.75");
  EXPECT_EQ(L(5), "pre");
  EXPECT_EQ(L(92), "pre");
  EXPECT_EQ(M().cb.FormFieldText(97), "ABC");

  Prefill();
  Run(P00PREP4::Main, "8825B", 1, 2);  // beyond the last property
  EXPECT_EQ(L(3), "pre");

  // The S corporation tests "8825B" first; either code reaches its own page.
  Begin("S");
  Prefill();
  Run(S00PREP4::Main, "8825a", 1);
  EXPECT_EQ(L(3), "pre");
}

}  // namespace
}  // namespace taxsuite
