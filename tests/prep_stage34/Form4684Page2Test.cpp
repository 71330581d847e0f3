#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Stage3Return.h"
#include "prep_depreciation/P00PREP2.h"
#include "prep_depreciation/S00PREP2.h"
#include "prep_stage34/C00PREP3.h"
#include "shared/StatementFixture.h"
#include "shared/TextHelpers.h"

namespace taxsuite {
namespace {

using test::Dollars;
using test::Padded;

// A form line and the text it should hold.
struct Expected {
  int element;
  std::string text;
};

// One property of a casualty: description, date acquired, basis, reimbursement, value before and after, and
// the business mark where the return type keeps one.
struct Property {
  std::string description, acquired, basis, reimbursement, before, after;
  std::string mark = "";
};

// Where a return type keeps a casualty record's fields.
struct Numbers {
  int file;
  int identification, date, property, amount;
  int mark;  // 0: none in the record
};
constexpr Numbers kCorporation = {
    .file = 2, .identification = 13, .date = 50, .property = 17, .amount = 436, .mark = 0};
constexpr Numbers kPartnership = {
    .file = 4, .identification = 18, .date = 15, .property = 18, .amount = 228, .mark = 112};
constexpr Numbers kSCorporation = {
    .file = 4, .identification = 44, .date = 36, .property = 18, .amount = 284, .mark = 104};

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
  static std::vector<std::string> Fields(const CasualtyRecord& c, const Numbers& n) {
    auto field = [](char type, int number) { return std::string(1, type) + std::to_string(number); };
    std::vector<std::string> f = {field('G', n.identification) + "=\"" + c.description + "\"",
                                  field('C', n.date) + "=\"" + c.date + "\""};
    for (std::size_t i = 0; i < c.properties.size(); ++i) {
      const Property& p = c.properties[i];
      const int k = static_cast<int>(i);
      auto add = [&](const std::string& name, const std::string& v) { f.push_back(name + "=\"" + v + "\""); };
      add(field('F', n.property + k), p.description);
      add(field('C', n.date + 1 + k), p.acquired);
      add(field('D', n.amount + 4 * k), p.basis);
      add(field('D', n.amount + 4 * k + 1), p.reimbursement);
      add(field('D', n.amount + 4 * k + 2), p.before);
      add(field('D', n.amount + 4 * k + 3), p.after);
      if (n.mark > 0) add(field('A', n.mark + k), p.mark.empty() ? " " : p.mark);
    }
    return f;
  }
  // The casualty data file of the records, and the record `current` in the field arrays as the dispatcher
  // leaves it.
  void Casualties(const std::vector<CasualtyRecord>& records, std::size_t current,
                  const Numbers& n = kCorporation) {
    std::vector<std::string> layout = {"G" + std::to_string(n.identification), "C" + std::to_string(n.date)};
    for (int i = 0; i < 12; ++i) {
      layout.push_back("F" + std::to_string(n.property + i));
      layout.push_back("C" + std::to_string(n.date + 1 + i));
      for (int k = 0; k < 4; ++k) layout.push_back("D" + std::to_string(n.amount + 4 * i + k));
      if (n.mark > 0) layout.push_back("A" + std::to_string(n.mark + i));
    }
    DataFile(n.file, layout);
    std::string lines;
    for (const CasualtyRecord& r : records) {
      lines += "record " + std::to_string(n.file) + ":";
      for (const std::string& f : Fields(r, n)) lines += " " + f;
      lines += "\n";
    }
    Load(lines);
    for (const std::string& f : Fields(records[current], n)) {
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

// The label, then each amount text ending at its column.
std::string At(std::string line, std::initializer_list<std::pair<std::string, std::size_t>> amounts) {
  for (const auto& [amount, end] : amounts)
    line += std::string(end - line.size() - amount.size(), ' ') + amount;
  return Padded(line);
}

std::vector<std::string> StatementHeading(bool shortTerm) {
  return {Padded(shortTerm ? "Form 4684 - Page 2" : "Form 4684 - page 2"),
          Padded(shortTerm ? "Line 29 - Casualty or Theft of Property Held One Year or Less"
                           : "Line 34 - Casualty or Theft of Property Held More Than One Year"),
          Padded(""),
          Padded("                                    Trade or      Income-"),
          Padded("Description of                      Business     Producing"),
          Padded("Casualty or Theft                     Loss         Loss          Gains"),
          std::string(80, '-'),
          Padded("")};
}

// The partnership keeps its casualties in data file 4, counts a property or a date acquired by its first
// character, sends a loss to the business column by the property's mark and ends the one-year statement's
// gains at the channel's width.
// Each part of lines 29 and 34 has two rows. A count slot of 1 or 2 with a third casualty of the period in
// the file: the third goes nowhere (before, the fifth short-term one landed in the other part's fields), and
// the message line names the count slot.
TEST_F(Form4684Page2, RowsStopAtThePartsOwnTwoRows) {
  struct Case {
    const char* what;
    int shortCasualties, longCasualties;
    int shortCount, longCount;
    std::vector<Expected> lines;
    const char* message;
  };
  const Case kCases[] = {
      {"five held a year or less, counted 2",
       5,
       1,
       2,
       1,
       {{41, "S1"}, {45, "S2"}, {49, "pre"}, {53, "pre"}, {55, "L1"}, {57, "pre"}, {59, "pre"}},
       " Form 4684 line 29: 5 casualties, 2 rows; AmountsArray(186) = 2 "},
      {"three held more than a year, counted 1",
       1,
       3,
       1,
       1,
       {{41, "S1"}, {45, "pre"}, {55, "L1"}, {59, "L2"}, {63, "pre"}, {67, "pre"}},
       " Form 4684 line 34: 3 casualties, 2 rows; AmountsArray(187) = 1 "},
      {"two of each fit", 2, 2, 2, 2, {{41, "S1"}, {45, "S2"}, {49, "pre"}, {55, "L1"}, {59, "L2"}}, ""},
  };
  for (const Case& c : kCases) {
    Begin("P");
    std::vector<CasualtyRecord> records;
    for (int i = 1; i <= c.shortCasualties; ++i)
      records.push_back({"S" + std::to_string(i), "061595", {{"Tool", "010195", "900", "0", "900", "0"}}});
    for (int i = 1; i <= c.longCasualties; ++i)
      records.push_back({"L" + std::to_string(i), "061595", {{"Barn", "010190", "900", "0", "900", "0"}}});
    Casualties(records, 0, kPartnership);
    A(186) = Dollars(c.shortCount);
    A(187) = Dollars(c.longCount);
    Prefill();
    M().rt.Screen().Clear();
    Run(P00PREP2::Main, "6842", 1, 1);
    for (const Expected& e : c.lines)
      EXPECT_EQ(L(e.element), e.text) << c.what << ": FormLines(" << e.element << ")";
    const std::string row24 = M().rt.Screen().RowText(24);
    if (*c.message == '\0') {
      EXPECT_EQ(row24.find("Form 4684"), std::string::npos) << c.what << ": " << row24;
    } else {
      EXPECT_NE(row24.find(c.message), std::string::npos) << c.what << ": " << row24;
    }
  }
}

TEST_F(Form4684Page2, PartnershipFirstSheetAndOneYearStatement) {
  Begin("P");
  const CasualtyRecord storm = {"Storm",
                                "061595",
                                {{"Shed", "010195", "5000", "1000", "5000", "2000", "B"},
                                 {" Lamp", "010195", "100", "0", "100", "0", "B"},  // no property
                                 {"Boat", "030195", "4000", "500", "3000", "0"},
                                 {"Kiln", "010180", "1000", "1500", "", "", "B"}}};
  const CasualtyRecord hail = {"Hail", "071595", {{"Van", "020195", "2000", "2600", "", "", "B"}}};
  const CasualtyRecord theft = {"Theft", "081595", {{"Tools", "050195", "800", "0", "800", "0", "B"}}};
  Casualties({storm, hail, theft}, 0, kPartnership);
  A(625) = Dollars(6300);
  A(186) = Dollars(3);  // Storm, Hail and Theft: the statement
  A(187) = Dollars(1);  // Storm's Kiln: a row on the form
  Prefill();
  EXPECT_EQ(Run(P00PREP2::Main, "6842", 1, 1), "NATFORMS.exe");

  const Expected kLines[] = {
      {3, "Storm-Pg.1"},
      // Shed: 5,000 to 2,000 is a decrease of 3,000, less 1,000 reimbursed.
      {4, "Shed; Acquired 01/01/95"},
      {8, Stored("5000")},
      {12, Stored("1000")},
      {16, "0"},
      {20, Stored("5000")},
      {24, Stored("2000")},
      {28, "3000"},
      {32, "3000"},
      {36, "2000"},
      // Boat, the next column: destroyed, its whole basis of 4,000 less 500.
      {5, "Boat; Acquired 03/01/95"},
      {29, "3000"},
      {33, "4000"},
      {37, "3500"},
      // Kiln: reimbursed 500 above its basis.
      {6, "Kiln; Acquired 01/01/80"},
      {18, "500"},
      {22, "pre"},
      {38, "pre"},
      {7, "pre"},
      {40, "6300"},
      {41, "See Stmt   "},
      {45, "pre"},
      {55, "Storm"},
      {59, "pre"},
  };
  for (const Expected& e : kLines) EXPECT_EQ(L(e.element), e.text) << "FormLines(" << e.element << ")";
  EXPECT_EQ(M().cb.FormFieldText(38), "t") << "Kiln's zero loss";

  // Storm: Shed's 2,000 is business, Boat's 3,500 income-producing; Hail's Van a gain of 600; Theft's
  // Tools a business loss of 800.
  std::vector<std::string> expected = test::PageOneHeader();
  const std::vector<std::string> heading = StatementHeading(true);
  expected.insert(expected.end(), heading.begin(), heading.end());
  const std::vector<std::string> rows = {
      At("Storm", {{"2,000.", 46}, {"3,500.", 60}, {"0.", 80}}),
      At("Hail", {{"0.", 46}, {"0.", 60}, {"600.", 80}}),
      At("Theft", {{"800.", 46}, {"0.", 60}, {"0.", 80}}),
      Padded("                                  ------------  ------------  ------------"),
      At("TOTAL", {{"2,800.", 46}, {"3,500.", 60}, {"600.", 80}}),
      Padded("                                  ============  ============  ============"),
      Padded(""),
  };
  expected.insert(expected.end(), rows.begin(), rows.end());
  EXPECT_TRUE(test::SameLines(expected, test::PrintedLines("STMT.PRN")));
}

// The S corporation's numbers: the fifth property on sheet 2, no sheet 3, the more-than-one-year statement
// ending at column 74, and the second copy's Part II lines emptied.
TEST_F(Form4684Page2, SCorporationSheetsAndLongTermStatement) {
  const CasualtyRecord quake = {"Quake",
                                "061595",
                                {{"Wall", "010190", "1000", "0", "1000", "0", "B"},
                                 {"Gate", "010190", "1000", "0", "1000", "0"},
                                 {"Pipe", "010190", "1000", "0", "1000", "0", "B"},
                                 {"Duct", "010190", "1000", "0", "1000", "0"},
                                 {"Vent", "010190", "700", "100", "700", "300", "B"}}};
  const CasualtyRecord wind = {"Wind", "061595", {{"Sign", "010190", "300", "900", "", ""}}};
  const CasualtyRecord frost = {"Frost", "061595", {{"Crop", "010195", "500", "0", "500", "0", "B"}}};
  const auto fresh = [&](std::size_t current) {
    Begin("S");
    Casualties({quake, wind, frost}, current, kSCorporation);
    A(450) = Dollars(1);  // Frost
    A(451) = Dollars(3);  // Quake and Wind, more than the form's rows: the statement
    A(705) = Dollars(4300);
    A(706) = Dollars(-600);
    Prefill();
  };

  fresh(0);
  EXPECT_EQ(Run(S00PREP2::Main, "6842", 1, 1), "NATFORMS.Exe");
  EXPECT_EQ(L(3), "Quake-Pg.1");
  EXPECT_EQ(L(7), "Duct; Acquired 01/01/90");
  EXPECT_EQ(L(40), "4300");
  EXPECT_EQ(L(41), "Frost");
  EXPECT_EQ(L(55), "See Stmt   ");
  // Quake: Wall and Pipe 1,000 each and Vent 400 less 100 are business, Gate and Duct not; Wind's Sign a
  // gain of 600; Frost holds nothing long-term and prints no row.
  std::vector<std::string> expected = test::PageOneHeader();
  const std::vector<std::string> heading = StatementHeading(false);
  expected.insert(expected.end(), heading.begin(), heading.end());
  const std::vector<std::string> rows = {
      At("Quake", {{"2,300.", 46}, {"2,000.", 60}, {"0.", 74}}),
      At("Wind", {{"0.", 46}, {"0.", 60}, {"600.", 74}}),
      Padded("                                  ------------  ------------  ------------"),
      At("TOTAL", {{"2,300.", 46}, {"2,000.", 60}, {"600.", 74}}),
      Padded("                                  ============  ============  ============"),
      Padded(""),
  };
  expected.insert(expected.end(), rows.begin(), rows.end());
  EXPECT_TRUE(test::SameLines(expected, test::PrintedLines("STMT.PRN")));

  fresh(0);
  Run(S00PREP2::Main, "6842", 2, 1);
  EXPECT_EQ(M().cb.SkipPageFlag, 0);
  EXPECT_EQ(L(3), "Quake-Pg.2");
  EXPECT_EQ(L(4), "Vent; Acquired 01/01/90");
  EXPECT_EQ(L(28), "400");
  EXPECT_EQ(L(36), "300");
  for (int k : {5, 40, 41}) EXPECT_EQ(L(k), "pre") << "FormLines(" << k << ")";
  Run(S00PREP2::Main, "6842", 3, 1);
  EXPECT_EQ(M().cb.SkipPageFlag, -1) << "five properties: no third sheet";

  fresh(1);
  Run(S00PREP2::Main, "6842", 1, 2);
  EXPECT_EQ(L(3), "Wind-Pg.1");
  EXPECT_EQ(L(16), "600");
  EXPECT_EQ(L(40), "-600");
  for (int k = 41; k <= 69; ++k) EXPECT_EQ(L(k), "") << "the second copy: FormLines(" << k << ")";
  EXPECT_FALSE(std::filesystem::exists("STMT.PRN"));
}

}  // namespace
}  // namespace taxsuite
