#include <gtest/gtest.h>

#include <string>

#include "prep_depreciation/ADCALC.h"
#include "runtime/NumberText.h"

namespace taxsuite {
namespace {

using ADCALC::AssetComputation;
using rt::Currency;

Currency Dollars(double d) {
  return rt::ToCurrency(d);
}

// One asset in the federal book only, for a tax year that begins after `begin` and ends on `end`.
struct Case {
  const char* what;
  const char* placed;
  const char* type;
  int method;
  float life;
  const char* convention;
  double cost, section179, prior;
  int16_t use;
  const char* disposal;
  const char* begin;
  const char* end;
  float shortYear;
  // expected
  int16_t recoveryYear;
  double basis, deduction, section179After;
};

const Case kCases[] = {
    // 5-year 200 % declining balance, half year: 20, 32, 19.2, 11.52, 11.52, 5.76 % of cost.
    {"5-year DDB year 1", "060195", "N", 1, 5, " ", 10000, 0, 0, 100, "", "123194", "123195", 1, 1, 10000,
     2000, 0},
    {"5-year DDB year 2", "060194", "N", 1, 5, " ", 10000, 0, 2000, 100, "", "123194", "123195", 1, 2, 8000,
     3200, 0},
    {"5-year DDB year 3", "060193", "N", 1, 5, " ", 10000, 0, 5200, 100, "", "123194", "123195", 1, 3, 4800,
     1920, 0},
    {"5-year DDB year 4, straight line ties", "060192", "N", 1, 5, " ", 10000, 0, 7120, 100, "", "123194",
     "123195", 1, 4, 2880, 1152, 0},
    {"5-year DDB year 5, straight line", "060191", "N", 1, 5, " ", 10000, 0, 8272, 100, "", "123194",
     "123195", 1, 5, 1728, 1152, 0},
    {"5-year DDB year 6, the rest", "060190", "N", 1, 5, " ", 10000, 0, 9424, 100, "", "123194", "123195", 1,
     6, 576, 576, 0},
    {"5-year DDB year 7, nothing left", "060189", "N", 1, 5, " ", 10000, 0, 10000, 100, "", "123194",
     "123195", 1, 7, 0, 0, 0},
    // Section 179 comes off the basis first.
    {"section 179 off the basis", "060195", "N", 1, 5, " ", 10000, 4000, 0, 100, "", "123194", "123195", 1, 1,
     6000, 1200, 4000},
    // Mid-quarter: 0.4 x 0.125 for a December asset, x 0.875 for January; year 2 of the fourth quarter
    // switches
    // against 1 / (4 + 0.875) and stays with 40 % of 9,500.
    {"mid-quarter 20 December", "122095", "N", 1, 5, "M", 10000, 0, 0, 100, "", "123194", "123195", 1, 1,
     10000, 500, 0},
    {"mid-quarter 10 January", "011095", "N", 1, 5, "M", 10000, 0, 0, 100, "", "123194", "123195", 1, 1,
     10000, 3500, 0},
    {"mid-quarter fourth quarter year 2", "122094", "N", 1, 5, "M", 10000, 0, 500, 100, "", "123194",
     "123195", 1, 2, 9500, 3800, 0},
    // Mid-month real property: 100,000 / 27.5 x (10 - 1 + 0.5) / 12 and 390,000 / 39 x 5.5 / 12.
    {"27.5-year placed 10 March", "031095", "R", 3, 27.5f, " ", 100000, 0, 0, 100, "", "123194", "123195", 1,
     1, 100000, 2878.79, 0},
    {"27.5-year year 2", "031094", "R", 3, 27.5f, " ", 100000, 0, 2878.79, 100, "", "123194", "123195", 1, 2,
     100000, 3636.36, 0},
    {"39-year placed 1 July", "070195", "M", 3, 39, " ", 390000, 0, 0, 100, "", "123194", "123195", 1, 1,
     390000, 4583.33, 0},
    // Straight line half year; ADS 40 years mid-month from 1 February: 480,000 / 40 x 10.5 / 12.
    {"5-year straight line", "060195", "N", 3, 5, " ", 10000, 0, 0, 100, "", "123194", "123195", 1, 1, 10000,
     1000, 0},
    {"ADS 40-year", "020195", "M", 4, 40, " ", 480000, 0, 0, 100, "", "123194", "123195", 1, 1, 480000, 10500,
     0},
    // Automobile of 1995 at 80 %: the limit 30.6 x 80 = 2,448 caps section 179, and the two together.
    {"auto 80 % with section 179", "030195", "A", 1, 5, " ", 20000, 3000, 0, 80, "", "123194", "123195", 1, 1,
     13000, 0, 2448},
    {"auto first year at the limit", "030195", "A", 1, 5, " ", 20000, 0, 0, 100, "", "123194", "123195", 1, 1,
     20000, 3060, 0},
    {"auto of 1994 in year 2", "030194", "A", 1, 5, " ", 20000, 0, 2960, 100, "", "123194", "123195", 1, 2,
     17040, 4700, 0},
    // Short year of six months (the fraction 6/12): half of the year's 2,000.
    {"short year", "020195", "N", 1, 5, " ", 10000, 0, 0, 100, "", "123194", "063095", 0.5f, 1, 10000, 1000,
     0},
    // Disposed of on 30 June of the third year: half the rate; in the first year nothing and no section 179;
    // real property half a month off the six months: 100,000 / 27.5 x 5.5 / 12.
    {"disposed in year 3", "060193", "N", 1, 5, " ", 10000, 0, 5200, 100, "063095", "123194", "123195", 1, 3,
     4800, 960, 0},
    {"disposed in the first year", "030195", "N", 1, 5, " ", 10000, 1000, 0, 100, "100195", "123194",
     "123195", 1, 1, 9000, 0, 0},
    {"disposed the year before", "060193", "N", 1, 5, " ", 10000, 0, 5200, 100, "063094", "123194", "123195",
     1, 3, 4800, 0, 0},
    {"residential disposed 30 June", "031090", "R", 3, 27.5f, " ", 100000, 0, 0, 100, "063095", "123194",
     "123195", 1, 6, 100000, 1666.67, 0},
    // Two-digit years below 21 are 20yy: placed in 2020 is year 1 of a 2020 tax year.
    {"placed 060120 in a 2020 year", "060120", "N", 1, 5, " ", 10000, 0, 0, 100, "", "123119", "123120", 1, 1,
     10000, 2000, 0},
    // Convention "R" gives nothing.
    {"convention R", "060195", "N", 1, 5, "R", 10000, 0, 0, 100, "", "123194", "123195", 1, 1, 10000, 0, 0},
    // Prescribed percentages of the older recovery rules: 5-year 15 % in year 1, 10-year 10 % in year 5 but
    // 9 % for an automobile; 3-year automobile of 1992 in year 4 at 37 %, above the 1,575 of its window.
    {"ACRS 5-year year 1", "060195", "N", 5, 5, " ", 10000, 0, 0, 100, "", "123194", "123195", 1, 1, 10000,
     1500, 0},
    {"ACRS 10-year year 5", "060191", "N", 5, 10, " ", 10000, 0, 4400, 100, "", "123194", "123195", 1, 5,
     10000, 1000, 0},
    {"ACRS 10-year auto year 5", "060191", "A", 5, 10, " ", 10000, 0, 4400, 100, "", "123194", "123195", 1, 5,
     10000, 900, 0},
    {"ACRS 3-year auto of 1992 year 4", "030192", "A", 5, 3, " ", 20000, 0, 10000, 100, "", "123194",
     "123195", 1, 4, 20000, 1575, 0},
    // Alternate straight line: half of 1 / 5 in year 1, 1 / 5 later; 19-year real property by its months,
    // 10 of 12 from 10 March (12 - 3, plus one for 15 years or more): 100,000 / 19 x 10 / 12.
    {"ACRS straight line year 1", "060195", "N", 6, 5, " ", 10000, 0, 0, 100, "", "123194", "123195", 1, 1,
     10000, 1000, 0},
    {"ACRS straight line year 2", "060194", "N", 6, 5, " ", 10000, 0, 1000, 100, "", "123194", "123195", 1, 2,
     10000, 2000, 0},
    {"19-year straight line placed 10 March", "031095", "R", 6, 19, " ", 100000, 0, 0, 100, "", "123194",
     "123195", 1, 1, 100000, 4385.96, 0},
    // Year 10 of 19-year property at 5.3 %, disposed of on 30 June: 6 months less half a month, 5.5 / 12.
    {"19-year straight line disposed", "011586", "R", 6, 19, " ", 100000, 0, 47700, 100, "063095", "123194",
     "123195", 1, 10, 100000, 2429.17, 0},
    // Prescribed percentages under 15 years give nothing in the year of disposal.
    {"ACRS 5-year disposed in year 3", "060193", "N", 5, 5, " ", 10000, 0, 3700, 100, "063095", "123194",
     "123195", 1, 3, 10000, 0, 0},
    // The automobile's later-year figure: 1992 window, year 4 at 15.75 x 100, below 40 % of 10,000.
    {"auto of 1992 in year 4", "030192", "A", 1, 5, " ", 20000, 0, 10000, 100, "", "123194", "123195", 1, 4,
     10000, 1575, 0},
};

AssetComputation FromCase(const Case& c) {
  AssetComputation a;
  a.dateInService = c.placed;
  a.propertyType = c.type;
  a.method[1] = static_cast<int16_t>(c.method);
  a.life[1] = c.life;
  a.convention[1] = c.convention;
  a.cost[1] = Dollars(c.cost);
  a.section179[1] = Dollars(c.section179);
  a.priorIn[1] = Dollars(c.prior);
  a.businessUse = c.use;
  a.disposalDate = c.disposal;
  a.beginForMonths = c.begin;
  a.beginForYears = c.begin;
  a.taxYearEnd = c.end;
  a.shortYearFactor = c.shortYear;
  return a;
}

TEST(ADCALCTest, DepreciationOfTheYearByMethodConventionAndYear) {
  const ADCALC::DepreciationTable table{};
  for (const Case& c : kCases) {
    AssetComputation a = FromCase(c);
    ADCALC::ComputeAssetDepreciation(a, table);
    EXPECT_EQ(a.recoveryYear, c.recoveryYear) << c.what;
    EXPECT_EQ(a.taxYearRecoveryYear, c.recoveryYear) << c.what;
    EXPECT_EQ(a.basis[1], Dollars(c.basis)) << c.what << ": basis got " << rt::Str(a.basis[1]);
    EXPECT_EQ(a.deduction[1], Dollars(c.deduction))
        << c.what << ": deduction got " << rt::Str(a.deduction[1]);
    EXPECT_EQ(a.current[1], a.deduction[1]) << c.what << ": argument 7 carries the year's depreciation";
    EXPECT_EQ(a.section179[1], Dollars(c.section179After))
        << c.what << ": section 179 got " << rt::Str(a.section179[1]);
    EXPECT_EQ(a.callCount, 2) << c.what;
  }
}

// One federal-book asset of a calendar 1995 tax year.
AssetComputation CalendarAsset(const char* placed, const char* type, int method, float life, double cost,
                               int16_t use) {
  AssetComputation a;
  a.dateInService = placed;
  a.propertyType = type;
  a.method[1] = static_cast<int16_t>(method);
  a.life[1] = life;
  a.convention[1] = " ";
  a.cost[1] = Dollars(cost);
  a.businessUse = use;
  a.beginForMonths = a.beginForYears = "123194";
  a.taxYearEnd = "123195";
  return a;
}

// Assets disposed of in 1995, in each year of their recovery period and the year after, against the 1995
// law's percentage tables and conventions; whole dollars, as the reports print them. Cost 10,000 for the
// personal property, prior depreciation the table's sum of the earlier years.
//   5-year 200 % half year: 20, 32, 19.2, 11.52, 11.52, 5.76 %; a disposal takes half the year's
//   amount, in year 6 the 5.76 % that the half year leaves, in year 1 nothing.
//   5-year 200 % mid-quarter, placed in quarter 1 to 4:
//     Q1 35, 26, 15.6, 11.01, 11.01, 1.38 %    Q2 25, 30, 18, 11.37, 11.37, 4.26 %
//     Q3 15, 34, 20.4, 12.24, 11.3, 7.06 %     Q4 5, 38, 22.8, 13.68, 10.94, 9.58 %
//   a disposal in quarter 1 to 4 takes 12.5, 37.5, 62.5 or 87.5 % of the year's amount; in year 6 one in
//   the quarter placed or later is at the period's end and takes all that is left.
//   Mid-month real property, straight line: the months in service to the middle of the month of disposal;
//   placed and disposed of in the same year, nothing.
TEST(ADCALCTest, DisposalInEveryYearOfTheRecoveryPeriod) {
  const ADCALC::DepreciationTable table{};
  struct Disposal {
    const char* what;
    const char* placed;
    const char* type;
    int method;
    float life;
    const char* convention;
    double cost, prior;
    const char* disposal;
    int16_t recoveryYear;
    int64_t dollars;
  };
  const Disposal kDisposals[] = {
      // Half year, placed 15 March.
      {"HY year 1", "031595", "N", 1, 5, " ", 10000, 0, "071595", 1, 0},
      {"HY year 2: 3,200 / 2", "031594", "N", 1, 5, " ", 10000, 2000, "071595", 2, 1600},
      {"HY year 3: 1,920 / 2", "031593", "N", 1, 5, " ", 10000, 5200, "071595", 3, 960},
      {"HY year 4: 1,152 / 2", "031592", "N", 1, 5, " ", 10000, 7120, "071595", 4, 576},
      {"HY year 5: 1,152 / 2", "031591", "N", 1, 5, " ", 10000, 8272, "071595", 5, 576},
      {"HY year 6: the 576 left", "031590", "N", 1, 5, " ", 10000, 9424, "071595", 6, 576},
      {"HY year 6 disposed in January", "031590", "N", 1, 5, " ", 10000, 9424, "011095", 6, 576},
      {"HY year 6 disposed in December", "031590", "N", 1, 5, " ", 10000, 9424, "122095", 6, 576},
      {"HY year 7", "031589", "N", 1, 5, " ", 10000, 10000, "071595", 7, 0},
      // 7-year 200 %: 14.29, 24.49, 17.49, 12.49, 8.93, 8.92, 8.93, 4.46 %; year 8 the 4.46 % left.
      {"HY 7-year year 8", "031588", "N", 1, 7, " ", 10000, 9554, "071595", 8, 446},
      // 5-year 150 %: 15, 25.5, 17.85, 16.66, 16.66, 8.33 %; year 6 the 8.33 % left.
      {"HY 150 % year 6", "031590", "N", 2, 5, " ", 10000, 9167, "071595", 6, 833},
      // Mid-quarter, placed in quarter 1 (10 February).
      {"Q1 year 1", "021095", "N", 1, 5, "M", 10000, 0, "022095", 1, 0},
      {"Q1 year 2, disposed Q2: 2,600 x 37.5 %", "021094", "N", 1, 5, "M", 10000, 3500, "052095", 2, 975},
      {"Q1 year 3, disposed Q4: 1,560 x 87.5 %", "021093", "N", 1, 5, "M", 10000, 6100, "112095", 3, 1365},
      {"Q1 year 4, disposed Q1: 1,101 x 12.5 %", "021092", "N", 1, 5, "M", 10000, 7660, "022095", 4, 138},
      {"Q1 year 5, disposed Q3: 1,101 x 62.5 %", "021091", "N", 1, 5, "M", 10000, 8761, "082095", 5, 688},
      {"Q1 year 6, disposed Q1: the 138 left", "021090", "N", 1, 5, "M", 10000, 9862, "022095", 6, 138},
      {"Q1 year 6, disposed Q2", "021090", "N", 1, 5, "M", 10000, 9862, "052095", 6, 138},
      {"Q1 year 6, disposed Q3", "021090", "N", 1, 5, "M", 10000, 9862, "082095", 6, 138},
      {"Q1 year 6, disposed Q4", "021090", "N", 1, 5, "M", 10000, 9862, "112095", 6, 138},
      {"Q1 year 7", "021089", "N", 1, 5, "M", 10000, 10000, "022095", 7, 0},
      // Placed in quarter 2 (10 May).
      {"Q2 year 1", "051095", "N", 1, 5, "M", 10000, 0, "052095", 1, 0},
      {"Q2 year 2, disposed Q2: 3,000 x 37.5 %", "051094", "N", 1, 5, "M", 10000, 2500, "052095", 2, 1125},
      {"Q2 year 3, disposed Q3: 1,800 x 62.5 %", "051093", "N", 1, 5, "M", 10000, 5500, "082095", 3, 1125},
      {"Q2 year 4, disposed Q4: 1,137 x 87.5 %", "051092", "N", 1, 5, "M", 10000, 7300, "112095", 4, 995},
      {"Q2 year 5, disposed Q1: 1,137 x 12.5 %", "051091", "N", 1, 5, "M", 10000, 8437, "022095", 5, 142},
      {"Q2 year 6, disposed Q1: 426 x 12.5 %", "051090", "N", 1, 5, "M", 10000, 9574, "022095", 6, 53},
      {"Q2 year 6, disposed Q2: the 426 left", "051090", "N", 1, 5, "M", 10000, 9574, "052095", 6, 426},
      {"Q2 year 6, disposed Q3", "051090", "N", 1, 5, "M", 10000, 9574, "082095", 6, 426},
      {"Q2 year 6, disposed Q4", "051090", "N", 1, 5, "M", 10000, 9574, "112095", 6, 426},
      {"Q2 year 7", "051089", "N", 1, 5, "M", 10000, 10000, "052095", 7, 0},
      // Placed in quarter 3 (10 August).
      {"Q3 year 1", "081095", "N", 1, 5, "M", 10000, 0, "082095", 1, 0},
      {"Q3 year 2, disposed Q3: 3,400 x 62.5 %", "081094", "N", 1, 5, "M", 10000, 1500, "082095", 2, 2125},
      {"Q3 year 3, disposed Q4: 2,040 x 87.5 %", "081093", "N", 1, 5, "M", 10000, 4900, "112095", 3, 1785},
      {"Q3 year 4, disposed Q1: 1,224 x 12.5 %", "081092", "N", 1, 5, "M", 10000, 6940, "022095", 4, 153},
      {"Q3 year 5, disposed Q2: 1,130 x 37.5 %", "081091", "N", 1, 5, "M", 10000, 8164, "052095", 5, 424},
      {"Q3 year 6, disposed Q1: 706 x 12.5 %", "081090", "N", 1, 5, "M", 10000, 9294, "022095", 6, 88},
      {"Q3 year 6, disposed Q2: 706 x 37.5 %", "081090", "N", 1, 5, "M", 10000, 9294, "052095", 6, 265},
      {"Q3 year 6, disposed Q3: the 706 left", "081090", "N", 1, 5, "M", 10000, 9294, "082095", 6, 706},
      {"Q3 year 6, disposed Q4", "081090", "N", 1, 5, "M", 10000, 9294, "112095", 6, 706},
      {"Q3 year 7", "081089", "N", 1, 5, "M", 10000, 10000, "082095", 7, 0},
      // Placed in quarter 4 (10 November).
      {"Q4 year 1", "111095", "N", 1, 5, "M", 10000, 0, "112095", 1, 0},
      {"Q4 year 2, disposed Q4: 3,800 x 87.5 %", "111094", "N", 1, 5, "M", 10000, 500, "112095", 2, 3325},
      {"Q4 year 3, disposed Q1: 2,280 x 12.5 %", "111093", "N", 1, 5, "M", 10000, 4300, "022095", 3, 285},
      {"Q4 year 4, disposed Q2: 1,368 x 37.5 %", "111092", "N", 1, 5, "M", 10000, 6580, "052095", 4, 513},
      {"Q4 year 5, disposed Q3: 1,094 x 62.5 %", "111091", "N", 1, 5, "M", 10000, 7948, "082095", 5, 684},
      {"Q4 year 6, disposed Q1: 958 x 12.5 %", "111090", "N", 1, 5, "M", 10000, 9042, "022095", 6, 120},
      {"Q4 year 6, disposed Q2: 958 x 37.5 %", "111090", "N", 1, 5, "M", 10000, 9042, "052095", 6, 359},
      {"Q4 year 6, disposed Q3: 958 x 62.5 %", "111090", "N", 1, 5, "M", 10000, 9042, "082095", 6, 599},
      {"Q4 year 6, disposed Q4: the 958 left", "111090", "N", 1, 5, "M", 10000, 9042, "112095", 6, 958},
      {"Q4 year 7", "111089", "N", 1, 5, "M", 10000, 10000, "112095", 7, 0},
      // Residential rental, 110,000 over 27.5 years (4,000 a year), placed 10 March: 9.5 months in year 1.
      {"27.5-year placed and disposed in 1995", "031095", "R", 3, 27.5f, " ", 110000, 0, "092095", 1, 0},
      {"27.5-year year 2, January: 0.5 / 12", "031094", "R", 3, 27.5f, " ", 110000, 3166.67, "012095", 2,
       167},
      {"27.5-year year 3, February: 1.5 / 12", "031093", "R", 3, 27.5f, " ", 110000, 7166.67, "021095", 3,
       500},
      {"27.5-year year 5, June: 5.5 / 12", "031091", "R", 3, 27.5f, " ", 110000, 15166.67, "062095", 5, 1833},
      {"27.5-year year 7, September: 8.5 / 12", "031089", "R", 3, 27.5f, " ", 110000, 23166.67, "092095", 7,
       2833},
      {"27.5-year year 9, December: 11.5 / 12", "031087", "R", 3, 27.5f, " ", 110000, 31166.67, "122095", 9,
       3833},
      // Nonresidential, 126,000 over 31.5 years (4,000 a year).
      {"31.5-year year 4 of 15 July 1992, April: 3.5 / 12", "071592", "M", 3, 31.5f, " ", 126000, 9833.33,
       "043095", 4, 1167},
      {"31.5-year year 8 of 1 January 1988, November: 10.5 / 12", "010188", "M", 3, 31.5f, " ", 126000,
       27833.33, "111595", 8, 3500},
      // Nonresidential, 78,000 over 39 years (2,000 a year), placed 10 June: 6.5 months in year 1.
      {"39-year placed and disposed in March 1995", "031095", "M", 3, 39, " ", 78000, 0, "032595", 1, 0},
      {"39-year year 2, July: 6.5 / 12", "061094", "M", 3, 39, " ", 78000, 1083.33, "071595", 2, 1083},
      {"39-year year 3, November: 10.5 / 12", "061093", "M", 3, 39, " ", 78000, 3083.33, "110195", 3, 1750},
  };
  for (const Disposal& d : kDisposals) {
    AssetComputation a = CalendarAsset(d.placed, d.type, d.method, d.life, d.cost, 100);
    a.convention[1] = d.convention;
    a.priorIn[1] = Dollars(d.prior);
    a.disposalDate = d.disposal;
    ADCALC::ComputeAssetDepreciation(a, table);
    EXPECT_EQ(a.recoveryYear, d.recoveryYear) << d.what;
    EXPECT_EQ(rt::RoundHalfUp(a.deduction[1]), rt::Currency::FromInt(d.dollars))
        << d.what << ": deduction got " << rt::Str(a.deduction[1]);
  }
}

// The credit of the first year under the older recovery rules and what half of it takes off the basis.
TEST(ADCALCTest, InvestmentCreditOfTheFirstYear) {
  const ADCALC::DepreciationTable table{};
  struct CreditCase {
    const char* what;
    const char* type;
    const char* code;
    float life;
    double cost;
    int16_t use;
    float rate;
    double credit, basis, deduction;
  };
  const CreditCase kCredits[] = {
      // 10,000 x 10 % = 1,000; basis 10,000 - 1,000 / 2 = 9,500; 15 % of it.
      {"regular 5-year", "N", "H", 5, 10000, 100, 0.10f, 1000, 9500, 1425},
      // 20,000 x 6 % = 1,200, at most 675 for an automobile; basis 20,000 - 337.50, 25 % of it, then the
      // automobile's 3,060.
      {"regular 3-year automobile", "A", "H", 3, 20000, 100, 0.06f, 675, 19662.5, 3060},
      // 20,000 x 4 % = 800, at most 450, x 60 % = 270; no basis reduction under "E"; 25 % of 12,000 = 3,000,
      // above 30.6 x 60 = 1,836.
      {"reduced 3-year automobile at 60 %", "A", "E", 3, 20000, 60, 0.04f, 270, 12000, 1836},
      {"reduced 5-year", "N", "E", 5, 10000, 100, 0.08f, 800, 10000, 1500},
      // Under 50 % business use there is no credit.
      {"regular at 40 % use", "N", "H", 5, 10000, 40, 0.10f, 0, 4000, 600},
      // No code: neither rate nor credit.
      {"no code", "N", " ", 5, 10000, 100, 0, 0, 10000, 1500},
  };
  for (const CreditCase& c : kCredits) {
    AssetComputation a = CalendarAsset("060195", c.type, 5, c.life, c.cost, c.use);
    a.creditCode = c.code;
    ADCALC::ComputeAssetDepreciation(a, table);
    EXPECT_FLOAT_EQ(a.creditRate, c.rate) << c.what;
    EXPECT_EQ(a.credit, Dollars(c.credit)) << c.what << ": credit got " << rt::Str(a.credit);
    EXPECT_EQ(a.creditTaken, Dollars(c.credit)) << c.what << ": argument 18 got " << rt::Str(a.creditTaken);
    EXPECT_EQ(a.basis[1], Dollars(c.basis)) << c.what << ": basis got " << rt::Str(a.basis[1]);
    EXPECT_EQ(a.deduction[1], Dollars(c.deduction))
        << c.what << ": deduction got " << rt::Str(a.deduction[1]);
  }
}

// The older methods with salvage value and the averaging code "1" (by months).
TEST(ADCALCTest, OlderMethodsBySalvageAndMonths) {
  const ADCALC::DepreciationTable table{};
  struct OldCase {
    const char* what;
    const char* placed;
    int method;
    float life;
    double cost, salvage, prior;
    int16_t recoveryYear;
    double basis, deduction;
  };
  const OldCase kOld[] = {
      // 1 April: 12 - 4 + 1 = 9 months; 2 / 10 x 9 / 12 = 15 % of 11,000 - 1,000.
      {"200 % declining balance, 9 months", "040195", 7, 10, 11000, 1000, 0, 1, 10000, 1500},
      // 1.5 / 10 x 9 / 12 of 10,000.
      {"150 % declining balance, 9 months", "040195", 8, 10, 11000, 1000, 0, 1, 10000, 1125},
      // Year 3 of five: 3 / 15 of 15,000, no switch.
      {"sum of the years' digits year 3", "010193", 11, 5, 16000, 1000, 8000, 3, 15000, 3000},
      // Straight line, 9 / 12 of 10,000 / 10.
      {"straight line, 9 months", "040195", 10, 10, 11000, 1000, 0, 1, 10000, 750},
      // 200 % in year 2 of 4 on 9,000 - 4,500 of basis left: 50 % = 2,250; straight line 1 / (3 + 3 / 12) =
      // 30.8 % is less.
      {"200 % declining balance year 2", "040194", 7, 4, 10000, 1000, 4500, 2, 4500, 2250},
      // Year 6 of five: no life left, the rate is 1 on the 300 of basis left.
      {"200 % after the life, the rest", "040190", 7, 5, 10000, 1000, 8700, 6, 300, 300},
  };
  for (const OldCase& c : kOld) {
    AssetComputation a = CalendarAsset(c.placed, "N", c.method, c.life, c.cost, 100);
    a.salvage = Dollars(c.salvage);
    a.priorIn[1] = Dollars(c.prior);
    ADCALC::ComputeAssetDepreciation(a, table);
    EXPECT_EQ(a.recoveryYear, c.recoveryYear) << c.what;
    EXPECT_EQ(a.basis[1], Dollars(c.basis)) << c.what << ": basis got " << rt::Str(a.basis[1]);
    EXPECT_EQ(a.deduction[1], Dollars(c.deduction))
        << c.what << ": deduction got " << rt::Str(a.deduction[1]);
  }
}

TEST(ADCALCTest, DatesBecomeFourDigitYearsAndSlashTexts) {
  const ADCALC::DepreciationTable table{};
  struct DateCase {
    const char* placed;
    int32_t number;
    const char* text;
  };
  const DateCase kDates[] = {
      {"010520", 20200105, " 1 / 05 / 20"},
      {"010521", 19210105, " 1 / 05 / 21"},
      {"123195", 19951231, "12 / 31 / 95"},
  };
  for (const DateCase& d : kDates) {
    AssetComputation a;
    a.dateInService = d.placed;
    a.beginForMonths = a.beginForYears = "123194";
    a.taxYearEnd = "123195";
    a.disposalDate = "063095";
    ADCALC::ComputeAssetDepreciation(a, table);
    EXPECT_EQ(a.dateNumber, d.number) << d.placed;
    EXPECT_EQ(a.dateText, d.text) << d.placed;
    EXPECT_EQ(a.disposalText, " 6 / 30 / 95") << d.placed;
    EXPECT_EQ(a.yearOnDate, "19951231") << d.placed;
    EXPECT_EQ(a.nextYear, 1995) << d.placed;
  }
}

TEST(ADCALCTest, FixedAmountStandsUnscaledAndOtherBooksComputeOnTheirOwn) {
  const ADCALC::DepreciationTable table{};
  AssetComputation a;
  a.dateInService = "060195";
  a.propertyType = "N";
  a.businessUse = 100;
  a.beginForMonths = a.beginForYears = "123194";
  a.taxYearEnd = "063095";
  a.shortYearFactor = 0.5f;
  // Book 1: fixed 750; book 4 (AMT): 150 % declining balance over 5 years, 15 % in year 1, then halved for
  // the short year.
  a.method[1] = 1;
  a.life[1] = 5;
  a.convention[1] = "F";
  a.cost[1] = Dollars(10000);
  a.current[1] = Dollars(750);
  a.method[4] = 2;
  a.life[4] = 5;
  a.convention[4] = " ";
  a.cost[4] = Dollars(10000);
  ADCALC::ComputeAssetDepreciation(a, table);
  EXPECT_EQ(a.deduction[1], Dollars(750));
  EXPECT_EQ(a.deduction[4], Dollars(750)) << "10,000 x 1.5 / 5 / 2 = 1,500, x 0.5";
  EXPECT_EQ(a.deduction[3], Currency()) << "a book without a period is skipped";
}

TEST(ADCALCTest, PrescribedPercentagesOfNineteenYearRealPropertyComeFromTheTable) {
  ADCALC::DepreciationTable table{};
  // Row 55 (year 1 of 19-year property), column 12 (a January asset: 12 months): 175 % / 19 x 11.5 / 12.
  table[55][12] = 8.8f;
  table[56][12] = 8.4f;
  AssetComputation a;
  a.dateInService = "011586";
  a.propertyType = "R";
  a.method[1] = 5;
  a.life[1] = 19;
  a.cost[1] = Dollars(100000);
  a.businessUse = 100;
  a.beginForMonths = a.beginForYears = "123185";
  a.taxYearEnd = "123186";
  ADCALC::ComputeAssetDepreciation(a, table);
  EXPECT_EQ(a.firstYearMonths, 12);
  EXPECT_EQ(a.deduction[1], Dollars(8800));
  a.dateInService = "011585";
  a.priorIn[1] = Dollars(8800);
  ADCALC::ComputeAssetDepreciation(a, table);
  EXPECT_EQ(a.recoveryYear, 2);
  EXPECT_EQ(a.deduction[1], Dollars(8400));
}

// The table rows of 15- and 18-year real property, cut to three decimals, and the one-month override.
TEST(ADCALCTest, RealPropertyTableRowsByPeriodAndDatePlaced) {
  ADCALC::DepreciationTable table{};
  table[1][10] = 9.6f;   // 15-year, year 1, ten months
  table[28][9] = 4.46f;  // 18-year placed 16 March to 22 June 1984: row 12 + 16, nine months
  table[47][6] = 4.44f;  // 18-year placed later: row 12 + 35, six months
  table[36][1] = 9.0f;   // 18-year year 1 of one month: the table is not read
  struct TableCase {
    const char* what;
    const char* placed;
    const char* begin;
    const char* end;
    float life;
    double deduction;
  };
  const TableCase kTable[] = {
      // 10 March: 12 - 3 + 1 = 10 months; 9.6 %.
      {"15-year year 1", "031095", "123194", "123195", 15, 9600},
      // Year 12; 12 - 4 + 1 = 9 months; 4.46 % cut to 4.5 %.
      {"18-year of April 1984", "040184", "123194", "123195", 18, 4500},
      // Year 12; 12 - 7 + 1 = 6 months; 4.44 % cut to 4.4 %.
      {"18-year of July 1984", "070184", "123194", "123195", 18, 4400},
      // December: 0 + 1 = 1 month: 0.4 %.
      {"18-year year 1 of one month", "120185", "123184", "123185", 18, 400},
  };
  for (const TableCase& c : kTable) {
    AssetComputation a = CalendarAsset(c.placed, "R", 5, c.life, 100000, 100);
    a.beginForMonths = a.beginForYears = c.begin;
    a.taxYearEnd = c.end;
    ADCALC::ComputeAssetDepreciation(a, table);
    EXPECT_EQ(a.deduction[1], Dollars(c.deduction))
        << c.what << ": deduction got " << rt::Str(a.deduction[1]) << ", months " << a.firstYearMonths;
  }
}

TEST(ADCALCTest, RoundingAddsOneHalf) {
  EXPECT_EQ(ADCALC::RoundCents(2878.785), Dollars(2878.79));
  EXPECT_EQ(ADCALC::RoundCents(-0.005), Dollars(0));
  EXPECT_FLOAT_EQ(ADCALC::CutRate(0.0875f), 0.088f);
  EXPECT_FLOAT_EQ(ADCALC::CutRate(0.0874f), 0.087f);
}

}  // namespace
}  // namespace taxsuite
