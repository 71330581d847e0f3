#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Stage3Return.h"
#include "prep_stage34/C00PREP3.h"
#include "shared/StatementFixture.h"
#include "shared/TextHelpers.h"

namespace taxsuite {
namespace {

using test::Dollars;
using test::Padded;

// One property of a casualty: description, date acquired, basis, reimbursement, value before and after.
struct Property {
  std::string description, acquired, basis, reimbursement, before, after;
};

struct CasualtyRecord {
  std::string description, date;
  std::vector<Property> properties;
};

class Form4684Page2 : public test::Stage3Test {
 protected:
  void SetUp() override {
    Stage3Test::SetUp();
    Begin("C");
  }
  void Prefill() {
    for (int k = 1; k <= 80; ++k) {
      L(k) = "pre";
      M().cb.FormFieldText(k) = "Zt";
    }
  }
  static std::vector<std::string> Fields(const CasualtyRecord& c) {
    std::vector<std::string> f = {"G13=\"" + c.description + "\"", "C50=\"" + c.date + "\""};
    for (std::size_t i = 0; i < c.properties.size(); ++i) {
      const Property& p = c.properties[i];
      const int n = static_cast<int>(i);
      auto add = [&](const std::string& field, const std::string& v) {
        f.push_back(field + "=\"" + v + "\"");
      };
      add("F" + std::to_string(17 + n), p.description);
      add("C" + std::to_string(51 + n), p.acquired);
      add("D" + std::to_string(436 + 4 * n), p.basis);
      add("D" + std::to_string(437 + 4 * n), p.reimbursement);
      add("D" + std::to_string(438 + 4 * n), p.before);
      add("D" + std::to_string(439 + 4 * n), p.after);
    }
    return f;
  }
  // The casualty data file (data file 2) of the records, and the record `current` in the field arrays as
  // the dispatcher leaves it.
  void Casualties(const std::vector<CasualtyRecord>& records, std::size_t current) {
    std::vector<std::string> layout = {"G13", "C50"};
    for (int i = 0; i < 12; ++i) {
      layout.push_back("F" + std::to_string(17 + i));
      layout.push_back("C" + std::to_string(51 + i));
      for (int k = 0; k < 4; ++k) layout.push_back("D" + std::to_string(436 + 4 * i + k));
    }
    DataFile(2, layout);
    std::string lines;
    for (const CasualtyRecord& r : records) {
      lines += "record 2:";
      for (const std::string& f : Fields(r)) lines += " " + f;
      lines += "\n";
    }
    Load(lines);
    for (const std::string& f : Fields(records[current])) {
      const std::size_t eq = f.find('=');
      Set(f.substr(0, eq), f.substr(eq + 2, f.size() - eq - 3));
    }
  }
  static std::string Stored(const std::string& amount) {
    return amount + std::string(15 - amount.size(), ' ');
  }
};

const CasualtyRecord kFire = {"Fire",
                              "061595",
                              {{"Roof", "010190", "10000", "12000", "", ""},
                               {"Truck", "010190", "10000", "2000", "8000", "0"},
                               {"Desk", "010195", "10000", "2000", "8000", "5000"},
                               {"Chair", "", "500", "500", "", ""},
                               {"Safe", "010190", "1000", "0", "1000", "400"}}};
const CasualtyRecord kFlood = {"Flood", "061595", {{"Pump", "010185", "3000", "1000", "3000", "1000"}}};
const CasualtyRecord kTheft = {"Theft", "061595", {{"Laptop", "030195", "2000", "0", "2000", "0"}}};

TEST_F(Form4684Page2, FirstSheetOfTheFirstCasualty) {
  Casualties({kFire, kFlood, kTheft}, 0);
  A(152) = Dollars(17600);
  A(586) = Dollars(2);  // Fire and Theft have property held a year or less
  A(587) = Dollars(3);  // more than the form's two rows: the statement
  Prefill();
  EXPECT_EQ(Run(C00PREP3::Main, "6842", 1, 1), "NATFORMS.exe");

  struct Expected {
    int element;
    std::string text;
  };
  const Expected kLines[] = {
      {3, "Fire-Pg.1"},
      // Roof: reimbursed above its basis, a gain of 2,000.
      {4, "Roof; Acquired 01/01/90"},
      {8, Stored("10000")},
      {12, Stored("12000")},
      {16, "2000"},
      {20, "pre"},
      {24, "pre"},
      {28, "0"},
      {32, "0"},
      {36, "pre"},
      // Truck: destroyed, its whole basis is line 26.
      {5, "Truck; Acquired 01/01/90"},
      {17, "0"},
      {21, Stored("8000")},
      {25, Stored("0")},
      {29, "8000"},
      {33, "10000"},
      {37, "8000"},
      // Desk: 8,000 to 5,000.
      {6, "Desk; Acquired 01/01/95"},
      {30, "3000"},
      {34, "3000"},
      {38, "1000"},
      // Chair: reimbursed its basis.
      {7, "Chair"},
      {11, Stored("500")},
      {15, Stored("500")},
      {19, "0"},
      {23, "pre"},
      {31, "0"},
      {35, "0"},
      {39, "pre"},
      {40, "17600"},
      {41, "Fire"},
      {42, "pre"},
      {45, "Theft"},
      {49, "pre"},
      {55, "See Stmt   "},
      {59, "pre"},
  };
  for (const Expected& e : kLines) EXPECT_EQ(L(e.element), e.text) << "FormLines(" << e.element << ")";
  for (int k : {36, 39})
    EXPECT_EQ(M().cb.FormFieldText(k), "t") << "a zero line 27, FormFieldText(" << k << ")";
  for (int k : {37, 38, 32}) EXPECT_EQ(M().cb.FormFieldText(k), "Zt") << "FormFieldText(" << k << ")";
  EXPECT_EQ(Text::Trim(M().cb.EntryTextG(13).View()), "Theft") << "the last record read stays in the fields";

  // Long-term: Fire's Roof gain 2,000, Truck 8,000 and Safe 600 of losses; Flood's Pump 1,000.
  std::vector<std::string> expected = test::PageOneHeader();
  const std::vector<std::string> statement = {
      Padded("Form 4684 - page 2"),
      Padded("Line 34 - Casualty or Theft of Property Held More Than One Year"),
      Padded(""),
      Padded("                                    Trade or      Income-"),
      Padded("Description of                      Business     Producing"),
      Padded("Casualty or Theft                     Loss         Loss          Gains"),
      std::string(80, '-'),
      Padded(""),
      // The amounts as AmountLine writes them, the point of the whole-number mask at the column's end.
      Padded("Fire                                    8,600.            0.        2,000."),
      Padded("Flood                                   1,000.            0.            0."),
      Padded("                                  ------------  ------------  ------------"),
      Padded("TOTAL                                   9,600.            0.        2,000."),
      Padded("                                  ============  ============  ============"),
      Padded(""),
  };
  expected.insert(expected.end(), statement.begin(), statement.end());
  EXPECT_TRUE(test::SameLines(expected, test::PrintedLines("STMT.PRN")));
}

TEST_F(Form4684Page2, LaterSheetsAndCasualties) {
  Casualties({kFire, kFlood, kTheft}, 0);
  Prefill();
  Run(C00PREP3::Main, "6842", 2, 1);
  EXPECT_EQ(M().cb.SkipPageFlag, 0);
  EXPECT_EQ(L(3), "Fire-Pg.2");
  EXPECT_EQ(L(4), "Safe; Acquired 01/01/90");
  EXPECT_EQ(L(20), Stored("1000"));
  EXPECT_EQ(L(24), Stored("400"));
  EXPECT_EQ(L(28), "600");
  EXPECT_EQ(L(32), "600");
  EXPECT_EQ(L(36), "600");
  for (int k : {5, 40, 41, 55}) EXPECT_EQ(L(k), "pre") << "FormLines(" << k << ")";

  Prefill();
  Run(C00PREP3::Main, "6842", 3, 1);
  EXPECT_EQ(M().cb.SkipPageFlag, -1) << "five properties: no third sheet";
  EXPECT_EQ(L(3), "pre");

  Begin("C");
  Casualties({kFire, kFlood, kTheft}, 1);
  A(153) = Dollars(1000);
  A(586) = Dollars(2);
  Prefill();
  Run(C00PREP3::Main, "6842", 2, 2);
  EXPECT_EQ(M().cb.SkipPageFlag, -1) << "one property: no second sheet";
  M().cb.SkipPageFlag = 0;
  Run(C00PREP3::Main, "6842", 1, 2);
  EXPECT_EQ(L(3), "Flood-Pg.1");
  EXPECT_EQ(L(40), "1000");
  for (int k = 41; k <= 69; ++k) EXPECT_EQ(L(k), "") << "not the first casualty: FormLines(" << k << ")";
  EXPECT_EQ(L(70), "pre");
  EXPECT_FALSE(std::filesystem::exists("STMT.PRN"));
}

// 365 days is a year or less in any tax year; 366 days only when the year's digits divide by 4.
TEST_F(Form4684Page2, HoldingPeriodByTheTaxYear) {
  struct Case {
    const char* year;
    const char* acquired;  // the casualty is on 06/15/95
    bool shortTerm;
  };
  const Case kCases[] = {
      {"95", "061594", true}, {"95", "061494", false}, {"96", "061494", true}, {"96", "061394", false}};
  for (const Case& c : kCases) {
    Begin("C");
    M().cb.TaxYearDigits = c.year;
    Casualties({{"Storm", "061595", {{"Fence", c.acquired, "1000", "0", "1000", "0"}}}}, 0);
    A(586) = Dollars(1);
    A(587) = Dollars(1);
    Prefill();
    Run(C00PREP3::Main, "6842", 1, 1);
    EXPECT_EQ(L(41), c.shortTerm ? "Storm" : "pre") << c.year << " acquired " << c.acquired;
    EXPECT_EQ(L(55), c.shortTerm ? "pre" : "Storm") << c.year << " acquired " << c.acquired;
  }
}

}  // namespace
}  // namespace taxsuite
