#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "AssetMasterFixture.h"
#include "prep_depreciation/DEPRSCH1.h"
#include "runtime/NumberText.h"
#include "shared/SUPPINFO.h"

namespace taxsuite {
namespace {

using test::Asset;
using test::Blanks;
using test::Padded;

// A Part I line: description and date, the business cost ending at column 61 and section 179 at 74.
std::string Line179(const std::string& description, const std::string& date, const std::string& cost,
                    const std::string& s179) {
  std::string line = description + Blanks(35 - description.size()) + date;
  line += Blanks(61 - cost.size() - line.size()) + cost;
  return line + Blanks(74 - s179.size() - line.size()) + s179;
}
using test::RecordOf;

class DEPRSCH1Test : public test::DepreciationTest {
 protected:
  void NoMinimumTaxPages() { m.cb.EntryText32(83) = "y "; }
  std::vector<std::string> Printed() { return test::PrintedLines("DEPR.PRN"); }
  std::vector<std::string> Heading() {
    return {Padded(""),
            Padded(""),
            Padded(std::string(24, ' ') + "Supporting Schedules" + std::string(26, ' ') + "1995"),
            Padded("Company: Alpha Holdings Inc" + std::string(27, ' ') + " EIN: 12-3456789"),
            std::string(80, '*'),
            Padded("")};
  }
};

// Three section 179 assets of 1995 (5-year, 200 % declining balance, half year) and a truck of 1993 in its
// third year; an asset of another activity is left out. Book 1 by hand:
//   Computer 5,000 - 2,000 = 3,000 x 0.2 = 600; Desk 3,000 - 1,000 = 2,000 x 0.2 = 400;
//   Copier 8,000 - 3,000 = 5,000 x 0.2 = 1,000; Truck 10,000 - 5,200 = 4,800 x 0.4 = 1,920.
// Totals: cost 26,000, prior 5,200, deduction 3,920, section 179 of the year 6,000.
TEST_F(DEPRSCH1Test, ListingAndSection179PageMatchLineByLine) {
  NoMinimumTaxPages();
  test::WriteAssetMaster("ASSETS.DAT",
                         {
                             RecordOf({"A01", "Computer", "N", "031595", "5000", "1", "5", "2000"}),
                             RecordOf({"B01", "Tractor", "N", "031595", "50000", "1", "7", "9000"}),
                             RecordOf({"A01", "Desk", "N", "060195", "3000", "1", "5", "1000"}),
                             RecordOf({"A01", "Copier", "N", "090195", "8000", "1", "5", "3000"}),
                             RecordOf({"A01", "Truck", "N", "060193", "10000", "1", "5", "", "5200"}),
                         });
  DEPRSCH1::DepreciationSchedules(m, "A01", " Form 1065 Line 16a ");
  m.rt.Files().CloseAll();
  std::vector<std::string> expected = Heading();
  const std::vector<std::string> listing = {
      Padded("Form 4562 Asset Listing, Form 1065 Line 16a"),
      Padded(std::string(74, '-')),
      Padded("------ Asset -----  Acq.  Pct. I    Cost  D  C  Est   Prior    Sec    1995"),
      Padded("  # Description  T  Date  Used C   Basis  M    Life   Depr.    179    Depr"),
      std::string(80, '-'),
      // Columns 1, 5, 18, 20, 27, 32, 33, 43, 45, 48, 52, 60, 67.
      Padded("  1 Computer     N 031595 100% N    5000  1 HY    5       0   2000     600"),
      Padded("  2 Desk         N 060195 100% N    3000  1 HY    5       0   1000     400"),
      Padded("  3 Copier       N 090195 100% N    8000  1 HY    5       0   3000    1000"),
      Padded("  4 Truck        N 060193 100% N   10000  1 HY    5    5200      0    1920"),
      Padded(std::string(30, ' ') + std::string(44, '-')),
      Padded("Prior Year Totals" + Blanks(34) + "    5200" + "      0"),
      Padded("Current Year Totals" + Blanks(13) + "   26000" + Blanks(19) + "   6000" + "    3920"),
      Padded(std::string(30, ' ') + std::string(44, '=')),
  };
  expected.insert(expected.end(), listing.begin(), listing.end());
  // The form feed closes the listing without a line end; the schedule heading follows on its line.
  std::vector<std::string> heading = Heading();
  heading[0] = "\f" + heading[0];
  expected.insert(expected.end(), heading.begin(), heading.end());
  const std::vector<std::string> part1 = {
      Padded("Form 4562 Schedules, Form 1065 Line 16a"),
      Padded("Part I - Election to expense under Section 179"),
      Padded(std::string(74, '-')),
      Padded("         Description           Date in Service      Cost         Deduction"),
      std::string(80, '-'),
      // AmountLine trims its label, so the lines start with the description; amounts end at 61 and 74.
      Padded(Line179("Computer", "3/15/95", "5,000.", "2,000.")),
      Padded(Line179("Desk", "6/1/95", "3,000.", "1,000.")),
      Padded(Line179("Copier", "9/1/95", "8,000.", "3,000.")),
      Padded(std::string(49, ' ') + "------------  ------------"),
      Padded("Total" + Blanks(49) + "16,000." + Blanks(7) + "6,000."),
      Padded(std::string(49, ' ') + "============  ============"),
      Padded(""),
      Padded(""),
  };
  expected.insert(expected.end(), part1.begin(), part1.end());
  EXPECT_TRUE(test::SameLines(expected, Printed()));
  EXPECT_EQ(m.cb.CurrentChannel, 2);
  EXPECT_FALSE(m.rt.Files().IsOpen(DEPRSUBS::kAssetFile));
}

// Fifty entries fill the first page (heading, header block, entries 1 to 50: line count 56); the 51st breaks
// the page with a form feed, the heading and the header block again.
TEST_F(DEPRSCH1Test, ListingBreaksThePageAfterLineFiftyFive) {
  NoMinimumTaxPages();
  std::vector<DEPRSUBS::AssetRecord> records;
  for (int i = 1; i <= 51; ++i)
    records.push_back(RecordOf({"A01", "Tool " + std::to_string(i), "N", "060195", "100", "1", "5"}));
  test::WriteAssetMaster("ASSETS.DAT", records);
  DEPRSCH1::DepreciationSchedules(m, "A01", "T");
  m.rt.Files().CloseAll();
  // Nothing follows the listing: its closing form feed is the file's last byte.
  const std::string bytes = test::ReadFile("DEPR.PRN");
  ASSERT_EQ(bytes.substr(bytes.size() - 3), "\r\n\f");
  test::WriteFile("LISTING.PRN", bytes.substr(0, bytes.size() - 1));
  const std::vector<std::string> got = test::PrintedLines("LISTING.PRN");
  ASSERT_EQ(got.size(), 78u);
  const std::string entry50 = " 50 Tool 50      N 060195 100% N     100  1 HY    5       0      0      20";
  EXPECT_EQ(got[60], Padded(entry50));
  EXPECT_EQ(got[61], "\f");
  EXPECT_TRUE(test::SameLines(Heading(), std::vector<std::string>(got.begin() + 62, got.begin() + 68)));
  EXPECT_EQ(got[68], Padded("Form 4562 Asset Listing, T"));
  EXPECT_EQ(got[73], Padded(" 51 Tool 51      N 060195 100% N     100  1 HY    5       0      0      20"));
  EXPECT_EQ(got[75], Padded("Prior Year Totals" + Blanks(34) + "       0" + "      0"));
}

// One asset with an AMT book of 150 % declining balance: regular 5,000 x 0.4 / 2 = 1,000, AMT 5,000 x 0.3 / 2
// = 750, adjustment 250. It lands in category 8 (after 1986) and 10 (state, whose empty book gives 0).
TEST_F(DEPRSCH1Test, SingleAmtAssetPrintsTheAmtAndStatePages) {
  DEPRSUBS::AssetRecord r = RecordOf({"A01", "Saw", "N", "031595", "5000", "1", "5"});
  r.SetCost(DEPRSUBS::kAmtBook, "5000");
  r.SetMethod(DEPRSUBS::kAmtBook, "2");
  r.SetLife(DEPRSUBS::kAmtBook, "5");
  test::WriteAssetMaster("ASSETS.DAT", {r});
  DEPRSCH1::DepreciationSchedules(m, "A01", "T");
  m.rt.Files().CloseAll();
  const std::vector<std::string> got = Printed();
  // Listing: 6 + 5 + 1 + 4 lines, then the schedule heading after the form feed.
  ASSERT_GT(got.size(), 40u);
  EXPECT_EQ(got[16], "\f" + Padded(""));
  const std::vector<std::string> amt = {
      Padded("Form 4562 Schedules, T"),
      Padded("Alternative Minimum Tax/Tax Preferences"),
      Padded("Depr. of property placed in service after 1986"),
      Padded(std::string(75, '-')),
      Padded("                  Acq.    Cost  AMT   Meth/    AMT      Reg.    AMT    AMT"),
      Padded("  # Description   Date    Basis Life  Conv.   Prior     Depr    Depr   Adj"),
      std::string(80, '-'),
      // Columns 1, 5, 18, 25, 34, 45, 54, 62, 70.
      Padded("  1 " + std::string("Saw         ") + " " + "031595" + " " + "    5000" + " " + " 5  150DBhy" +
             "       0" + " " + "   1000" + " " + "    750" + " " + "  250"),
      Padded(Blanks(24) + std::string(50, '-')),
      Padded("  Prior Year Totals" + Blanks(25) + "       0"),
      Padded("  Current Year Totals" + Blanks(3) + "    5000" + Blanks(21) + "   1000" + " " + "    750" +
             " " + "  250"),
      Padded(Blanks(24) + std::string(50, '=')),
      Padded(""),
      Padded(""),
  };
  EXPECT_TRUE(test::SameLines(amt, std::vector<std::string>(got.begin() + 22, got.begin() + 36)));
  // The state page begins on a new page: the line count stood at 17.
  EXPECT_EQ(got[36], "\f");
  EXPECT_EQ(got[43], Padded("Form 4562 Schedules, T"));
  EXPECT_EQ(got[44], Padded("State Depreciation"));
  // The state book has no method: book 1's name, and no "hy" since the state method code is not 1, 2 or 5.
  EXPECT_EQ(got[49],
            Padded("  1 " + std::string("Saw         ") + " " + "031595" + " " + "       0" + " " +
                   " 0    DDB" + Blanks(2) + "       0" + " " + "   1000" + " " + "      0" + " " + " 1000"));
}

// Texts placed at columns counted from 1.
std::string Placed(std::initializer_list<std::pair<int, std::string>> texts) {
  std::string line;
  for (const auto& [column, text] : texts) {
    line.resize(static_cast<std::size_t>(column - 1), ' ');
    line += text;
  }
  return Padded(line);
}

// The printed line that begins with the text, or "" when none does.
std::string LineStarting(const std::vector<std::string>& lines, const std::string& start) {
  for (const std::string& l : lines) {
    if (l.rfind(start, 0) == 0) return l;
  }
  return "";
}

// Four automobiles above 50 % use fill the listed-property page; by hand (5-year, 200 %, half year):
//   Sedan 20,000 x 80 % = 16,000 x 20 % = 3,200, above the 1995 limit 30.6 x 80 = 2,448;
//   Van 15,000 - 1,000 = 14,000 x 20 % = 2,800, with the 1,000 of section 179 above 3,060: 2,060;
//   Wagon 10,000 x 20 % = 2,000; Pickup of 1994, year 2: 12,000 - 2,400 = 9,600 x 40 % = 3,840 (below 4,700).
// Three residential rentals of the year: 100,000 / 27.5 x 9.5 / 12 = 2,879 (10 March), 55,000 / 27.5 x
// 5.5 / 12 = 917 (1 July), 27,500 / 27.5 x 0.5 / 12 = 42 (20 December).
TEST_F(DEPRSCH1Test, ListedPropertyAndResidentialRentalPages) {
  NoMinimumTaxPages();
  test::WriteAssetMaster("ASSETS.DAT",
                         {
                             RecordOf({"A01", "Sedan", "A", "030195", "20000", "1", "5", "", "", " ", "80"}),
                             RecordOf({"A01", "Van", "A", "060195", "15000", "1", "5", "1000"}),
                             RecordOf({"A01", "Wagon", "A", "090195", "10000", "1", "5"}),
                             RecordOf({"A01", "Pickup", "A", "060194", "12000", "1", "5", "", "2400"}),
                             RecordOf({"A01", "Flat", "R", "031095", "100000", "3", "27"}),
                             RecordOf({"A01", "Duplex", "R", "070195", "55000", "3", "27"}),
                             RecordOf({"A01", "Cabin", "R", "122095", "27500", "3", "27"}),
                         });
  DEPRSCH1::DepreciationSchedules(m, "A01", "T");
  m.rt.Files().CloseAll();
  const std::vector<std::string> got = Printed();
  struct Expected {
    const char* start;
    std::string line;
  };
  const Expected kLines[] = {
      // Columns 1, 13, 22, 26, 36, 47, 58, 68.
      {"Sedan ", Placed({{1, "Sedan"},
                         {13, "3/1/95"},
                         {22, " 80%"},
                         {26, "   20,000."},
                         {36, "   16,000."},
                         {47, "DDB-5yr"},
                         {58, "  2,448."},
                         {68, "     0."}})},
      {"Van ", Placed({{1, "Van"},
                       {13, "6/1/95"},
                       {22, "100%"},
                       {26, "   15,000."},
                       {36, "   14,000."},
                       {47, "DDB-5yr"},
                       {58, "  2,060."},
                       {68, " 1,000."}})},
      {"Pickup ", Placed({{1, "Pickup"},
                          {13, "6/1/94"},
                          {22, "100%"},
                          {26, "   12,000."},
                          {36, "   12,000."},
                          {47, "DDB-5yr"},
                          {58, "  3,840."},
                          {68, "     0."}})},
      {"     Total",
       Placed(
           {{1, "     Total"}, {26, "   57,000."}, {36, "   52,000."}, {58, " 10,348."}, {68, " 1,000."}})},
      // Columns 1, 28, 37, 49, 60, 64.
      {"Flat ", Placed({{1, "Flat"},
                        {28, "3/10/95"},
                        {37, "   100,000."},
                        {49, " 27.5 yr"},
                        {60, "SL"},
                        {64, "     2,879."}})},
      {"Cabin ", Placed({{1, "Cabin"},
                         {28, "12/20/95"},
                         {37, "    27,500."},
                         {49, " 27.5 yr"},
                         {60, "SL"},
                         {64, "        42."}})},
      {"      Total", Placed({{1, "      Total"}, {37, "   182,500."}, {64, "     3,838."}})},
  };
  for (const Expected& e : kLines) EXPECT_EQ(LineStarting(got, e.start), e.line) << e.start;
  EXPECT_NE(std::find(got.begin(), got.end(),
                      Padded("Part V, Line 24   - Depreciation of Listed Property Used MORE than 50%")),
            got.end());
  EXPECT_NE(std::find(got.begin(), got.end(), Padded("Part II, Line 15g - Residential Rental Property")),
            got.end());
}

// Amortization (15-year and 5-year straight line, mid-month in the first year), by hand:
//   of the year: Goodwill 1 January 15,000 / 15 x 11.5 / 12 = 958; Patent 1 July 30,000 / 15 x 5.5 / 12 =
//   917; License 1 October 6,000 / 5 x 2.5 / 12 = 250; earlier: Brand of 1993 in year 3, 15,000 / 15 = 1,000;
//   Franchise of 1994 in year 2, 9,000 / 15 = 600.
// Lease, placed in service after the year, is of no recovery year and is left off the prior-year page.
TEST_F(DEPRSCH1Test, AmortizationPagesOfTheYearAndOfEarlierYears) {
  test::WriteAssetMaster("ASSETS.DAT", {
                                           RecordOf({"A01", "Goodwill", "M", "010195", "15000", "3", "15"}),
                                           RecordOf({"A01", "Brand", "M", "010193", "15000", "3", "15"}),
                                           RecordOf({"A01", "Patent", "M", "070195", "30000", "3", "15"}),
                                           RecordOf({"A01", "Lease", "M", "010196", "1500", "3", "15"}),
                                           RecordOf({"A01", "License", "M", "100195", "6000", "3", "5"}),
                                           RecordOf({"A01", "Franchise", "M", "060194", "9000", "3", "15"}),
                                       });
  DEPRSCH1::DepreciationSchedules(m, "A01", "T");
  m.rt.Files().CloseAll();
  const std::vector<std::string> got = Printed();
  const auto entry = [](const char* description, const char* date, const char* basis, const char* life,
                        const char* deduction) {
    // Columns 1, 27, 36, 57, 64.
    return Placed({{1, description}, {27, date}, {36, basis}, {57, life}, {64, deduction}});
  };
  const auto total = [](const char* basis, const char* deduction) {
    return Placed({{1, "      Total"}, {36, basis}, {64, deduction}});
  };
  const std::vector<std::string> current = {
      entry("Goodwill", "1/1/95", "    15,000.", " 15 yr", "       958."),
      entry("Patent", "7/1/95", "    30,000.", " 15 yr", "       917."),
      entry("License", "10/1/95", "     6,000.", " 5 yr", "       250."),
      Placed({{35, " -----------"}, {63, "------------"}}),
      total("    51,000.", "     2,125."),
      Placed({{35, " ==========="}, {63, "============"}}),
  };
  const std::vector<std::string> earlier = {
      entry("Brand", "1/1/93", "    15,000.", " 15 yr", "     1,000."),
      entry("Franchise", "6/1/94", "     9,000.", " 15 yr", "       600."),
      Placed({{35, " -----------"}, {63, "------------"}}),
      total("    24,000.", "     1,600."),
      Placed({{35, " ==========="}, {63, "============"}}),
  };
  struct Page {
    const char* heading;
    const std::vector<std::string>& lines;
  };
  const Page kPages[] = {{"Part VI, Line 40 - Amortization For Current Year Property", current},
                         {"Part VI, Line 41 - Amortization For Prior Year Property", earlier}};
  for (const Page& p : kPages) {
    const auto at = std::find(got.begin(), got.end(), Padded(p.heading));
    ASSERT_NE(at, got.end()) << p.heading;
    // The heading, 74 "-", the column line and the rule.
    ASSERT_GE(got.end() - at, static_cast<std::ptrdiff_t>(4 + p.lines.size())) << p.heading;
    EXPECT_TRUE(test::SameLines(
        p.lines, std::vector<std::string>(at + 4, at + 4 + static_cast<std::ptrdiff_t>(p.lines.size()))))
        << p.heading;
  }
  EXPECT_EQ(LineStarting(got, "Lease"), "");
}

TEST_F(DEPRSCH1Test, MissingAssetMasterPrintsNothing) {
  DEPRSCH1::DepreciationSchedules(m, "A01", "T");
  m.rt.Files().CloseAll();
  EXPECT_TRUE(Printed().empty());
  EXPECT_EQ(m.cb.CurrentChannel, 2);
}

// 19-year real property of 1986 takes its rates from DEPR.TBL. Without the file its depreciation stays 0,
// and the listing and the message line say why; with the file, or with no asset that needs it, neither.
TEST_F(DEPRSCH1Test, MissingTableIsNamedWhenAnAssetNeedsIt) {
  NoMinimumTaxPages();
  struct Case {
    const char* what;
    bool table;
    const char* method;
    const char* life;
    bool named;
  };
  const Case kCases[] = {
      {"19-year property without DEPR.TBL", false, "5", "19", true},
      {"19-year property with DEPR.TBL", true, "5", "19", false},
      {"straight line without DEPR.TBL", false, "6", "19", false},
  };
  for (const Case& c : kCases) {
    std::filesystem::remove("DEPR.PRN");
    std::filesystem::remove("DEPR.TBL");
    if (c.table) std::filesystem::copy_file(test::Fixture("prep_depreciation/DEPR.TBL"), "DEPR.TBL");
    m.rt.Screen().Clear();
    test::WriteAssetMaster(
        "ASSETS.DAT", {RecordOf({"A01", "Store", "R", "011586", "100000", c.method, c.life, "", "40000"})});
    DEPRSCH1::DepreciationSchedules(m, "A01", "T");
    SUPPINFO::CloseChannel(m);
    // The listing's closing form feed has no line end.
    const std::string bytes = test::ReadFile("DEPR.PRN");
    ASSERT_EQ(bytes.back(), '\f') << c.what;
    test::WriteFile("LISTING.PRN", bytes.substr(0, bytes.size() - 1));
    const std::vector<std::string> lines = test::PrintedLines("LISTING.PRN");
    const auto rule =
        std::find(lines.begin(), lines.end(), Padded(std::string(30, ' ') + std::string(44, '=')));
    ASSERT_NE(rule, lines.end()) << c.what;
    const bool named = rule + 1 != lines.end() && *(rule + 1) == Padded(DEPRSCH1::kTableMissingLine);
    EXPECT_EQ(named, c.named) << c.what;
    EXPECT_EQ(m.rt.Screen().RowText(24).find("DEPR.TBL not found") != std::string::npos, c.named) << c.what;
    if (c.named) {
      // The zeros stay: the entry's deduction ends the line at column 74.
      EXPECT_EQ(lines[static_cast<std::size_t>(rule - lines.begin()) - 4].substr(66, 8), "       0")
          << c.what;
    }
  }
}

TEST_F(DEPRSCH1Test, ShortLastRecordIsAnErrorNamingFileSizeAndRecordLength) {
  test::WriteFile("ASSETS.DAT", std::string(187 + 50, ' '));
  auto e = test::ErrorOf([&] { DEPRSCH1::DepreciationSchedules(m, "A01", "T"); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Number(), rt::kErrBadRecordLength);
  EXPECT_EQ(e->Detail(), "ASSETS.DAT is 237 bytes, not a whole number of 187-byte records");
  EXPECT_FALSE(m.rt.Files().IsOpen(DEPRSUBS::kAssetFile));
}

// A DOS editor's end-of-file byte after the last record is no record: both assets are listed.
TEST_F(DEPRSCH1Test, AnEndOfFileByteAfterTheLastRecordIsIgnored) {
  NoMinimumTaxPages();
  test::WriteAssetMaster("ASSETS.DAT",
                         {
                             RecordOf({"A01", "Computer", "N", "031595", "5000", "1", "5", "2000"}),
                             RecordOf({"A01", "Desk", "N", "060195", "3000", "1", "5", "1000"}),
                         });
  test::WriteFile("ASSETS.DAT", test::ReadFile("ASSETS.DAT") + "\x1A");
  DEPRSCH1::DepreciationSchedules(m, "A01", " Form 1065 Line 16a ");
  m.rt.Files().CloseAll();
  const std::string printed = test::ReadFile("DEPR.PRN");
  // As in the listing above: 5,000 - 2,000 = 3,000 x 0.2 = 600; 3,000 - 1,000 = 2,000 x 0.2 = 400.
  EXPECT_NE(printed.find("  1 Computer     N 031595 100% N    5000  1 HY    5       0   2000     600"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("  2 Desk         N 060195 100% N    3000  1 HY    5       0   1000     400"),
            std::string::npos)
      << printed;
}

TEST_F(DEPRSCH1Test, TableReadsColumnTwelveFirstAndRejectsShortOrBadFiles) {
  std::filesystem::copy_file(test::Fixture("prep_depreciation/DEPR.TBL"), "DEPR.TBL");
  ADCALC::DepreciationTable table{};
  DEPRSCH1::LoadDepreciationTable(m, table);
  // 19-year property, a January asset: 175 % / 19 x 11.5 / 12 = 8.83 %; 18-year mid-month property of one
  // month: 175 % / 18 x 0.5 / 12 = 0.41 %; 15-year property of twelve months: 175 % / 15 = 11.67 %.
  EXPECT_FLOAT_EQ(table[55][12], 8.8f);
  EXPECT_FLOAT_EQ(table[36][1], 0.4f);
  EXPECT_FLOAT_EQ(table[1][12], 11.7f);
  EXPECT_EQ(table[0][0], 0.0f);

  std::string numbers;
  for (int i = 1; i <= 887; ++i) numbers += std::to_string(i) + "\r\n";
  test::WriteFile("DEPR.TBL", numbers);
  auto e = test::ErrorOf([&] { DEPRSCH1::LoadDepreciationTable(m, table); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Number(), rt::kErrInputPastEnd);
  EXPECT_NE(std::string(e->what()).find("DEPR.TBL: number 888 of 888"), std::string::npos) << e->what();

  test::WriteFile("DEPR.TBL", "1.5\r\n2\r\nX7\r\n");
  e = test::ErrorOf([&] { DEPRSCH1::LoadDepreciationTable(m, table); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Number(), rt::kErrTypeMismatch);
  EXPECT_NE(std::string(e->what()).find("DEPR.TBL: number 3"), std::string::npos) << e->what();

  // Small file read in order: the first number is row 1 of column 12, the 75th row 1 of column 11.
  numbers.clear();
  for (int i = 1; i <= 888; ++i) numbers += std::to_string(i) + (i % 5 == 0 ? "\r\n" : ",");
  test::WriteFile("DEPR.TBL", numbers);
  DEPRSCH1::LoadDepreciationTable(m, table);
  EXPECT_EQ(table[1][12], 1.0f);
  EXPECT_EQ(table[74][12], 74.0f);
  EXPECT_EQ(table[1][11], 75.0f);
  EXPECT_EQ(table[74][1], 888.0f);
  EXPECT_EQ(m.rt.Files().FreeFile(), 1) << "the table file is closed";
}

TEST_F(DEPRSCH1Test, ShortYearFractionCountsMonthsFromTheBeginDatesMonth) {
  struct Case {
    const char *begin, *end;
    float fraction;
  };
  const Case kCases[] = {{"123194", "123195", 1.0f},
                         {"123194", "063095", 0.5f},
                         {"113094", "113095", 1.0f},
                         {"063095", "123195", 0.5f},
                         {"010195", "123195", 11.0f / 12}};
  for (const Case& c : kCases) {
    m.cb.TaxYearBeginDate = c.begin;
    m.cb.TaxYearEndDate = c.end;
    EXPECT_FLOAT_EQ(DEPRSCH1::TaxYearOf(m).shortYearFraction, c.fraction) << c.begin << " to " << c.end;
  }
}

// Categories of one computed asset each.
TEST_F(DEPRSCH1Test, ClassificationIntoTheFormCategories) {
  struct Case {
    const char* what;
    Asset asset;
    bool noAmt;
    std::vector<int> categories;
  };
  const Case kCases[] = {
      {"section 179 property of the year, AMT and state",
       {"A01", "Saw", "N", "031595", "5000", "1", "5", "2000"},
       false,
       {10, 1, 8}},
      {"option 83 drops AMT and state", {"A01", "Saw", "N", "031595", "5000", "1", "5", "2000"}, true, {1}},
      {"residential rental of the year", {"A01", "Flat", "R", "031095", "100000", "3", "27"}, true, {2}},
      {"nonresidential 39 years", {"A01", "Shop", "N", "070195", "390000", "3", "39"}, true, {3}},
      {"ADS 40 years", {"A01", "Hall", "N", "020195", "480000", "4", "40"}, true, {4}},
      {"listed property above 50 %",
       {"A01", "Car", "A", "030195", "20000", "1", "5", "", "", " ", "80"},
       true,
       {5}},
      {"listed property at 50 %",
       {"A01", "Car", "A", "030195", "20000", "1", "5", "", "", " ", "50"},
       true,
       {6}},
      {"amortization of the year", {"A01", "Goodwill", "M", "010195", "15000", "3", "15"}, false, {7}},
      {"amortization of an earlier year",
       {"A01", "Goodwill", "M", "010193", "15000", "3", "15"},
       false,
       {11}},
      {"real property before 1987", {"A01", "Store", "R", "011586", "100000", "6", "19"}, false, {10, 9}},
      {"disposed of before the year",
       {"A01", "Saw", "N", "031592", "5000", "1", "5", "", "", " ", "100", "063094"},
       false,
       {}},
  };
  const DEPRSCH1::TaxYear year = DEPRSCH1::TaxYearOf(m);
  const ADCALC::DepreciationTable table{};
  for (const Case& c : kCases) {
    m.cb.EntryText32(83) = c.noAmt ? "Y" : "";
    DEPRSCH1::AssetValues v;
    DEPRSCH1::UnpackAsset(RecordOf(c.asset), year, v);
    ADCALC::ComputeAssetDepreciation(v.c, table);
    DEPRSCH1::Categories categories;
    DEPRSCH1::Classify(m, year, v, 7, categories);
    std::vector<int> got;
    for (int k : {10, 5, 6, 1, 2, 3, 4, 7, 11, 9, 8}) {
      if (!categories[static_cast<std::size_t>(k)].empty()) got.push_back(k);
    }
    EXPECT_EQ(got, c.categories) << c.what;
  }
}

}  // namespace
}  // namespace taxsuite
