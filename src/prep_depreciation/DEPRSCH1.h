// The depreciation pass of one activity: DEPR.TBL, the asset master, the computation of each of the
// activity's assets, the Form 4562 schedule categories and the depreciation reports on channel 2.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "prep_depreciation/ADCALC.h"
#include "prep_depreciation/DEPRSUBS.h"
#include "shared/Machine.h"

namespace taxsuite::DEPRSCH1 {

constexpr int kReportChannel = 2;
// A report page breaks before an entry once more lines than this are counted.
constexpr int kReportPageLines = 55;
constexpr int kTableNumbers = ADCALC::kTableRows * ADCALC::kTableColumns;  // 888

constexpr const char* kTableFile = "DEPR.TBL";
// Reads the 888 numbers of DEPR.TBL (column 12 first, rows 1 to 74, down to column 1); a missing file leaves
// the table zero and gives false. Too few numbers is error 62, an item that is no number error 13, both
// naming the item.
bool LoadDepreciationTable(Machine& m, ADCALC::DepreciationTable& table);

// What the asset listing prints and the screen flashes when an asset of the activity needs the missing table.
constexpr const char* kTableMissingLine =
    "DEPR.TBL not found: ACRS 15-, 18- and 19-year real property depreciated at 0";
constexpr const char* kTableMissingFlash = " DEPR.TBL not found: ACRS real property depreciated at 0 ";

// The tax-year values built once per pass.
struct TaxYear {
  std::string begin, end;
  int32_t startDay = 0;  // day number of TaxYearDateA
  int32_t endDay = 0;
  float shortYearFraction = 1;
};
TaxYear TaxYearOf(Machine& m);

// One asset unpacked for the computation, with the scalars the reports print.
struct AssetValues {
  ADCALC::AssetComputation c;
  std::string description;  // trimmed
  std::string type;         // upper case
  std::string creditCode;   // record position 65
  std::array<std::string, ADCALC::kBooks + 1> methodLetter{};
};

// "1" .. "9" their value, "A" 10, "B" 11, anything else 0.
int16_t MethodCode(const std::string& letter);
// 27 and 31 stand for 27.5 and 31.5.
float LifeOf(const std::string& text);
// "SL", "PRE", "DDB", "150DB", "125DB", "SYD", or "" for another code.
std::string MethodName(int code);

// Fills the computation's inputs from the record and the tax year as the pass does before every call; the
// call counter and the recovery year of the tax year are the pass's own and stay as they are.
void UnpackAsset(const DEPRSUBS::AssetRecord& r, const TaxYear& year, AssetValues& v);

// The schedule categories 1 to 11 (element 0 unused): asset positions in the order classified.
using Categories = std::array<std::vector<int64_t>, 12>;
constexpr std::array<int, 12> kCategoryLimits = {0, 2, 2, 2, 1, 3, 3, 2, 0, 0, 0, 1};
// The categories of one computed asset.
void Classify(Machine& m, const TaxYear& year, const AssetValues& v, int64_t position,
              Categories& categories);

// Every report of the activity on channel 2; leaves CurrentChannel at 2 and file 101 closed.
void DepreciationSchedules(Machine& m, const std::string& activityCode, const std::string& title);

// The report lines, on the channel CurrentChannel names, at its line width.
void PrintScheduleHeading(Machine& m);
void PrintScheduleLine(Machine& m, const std::string& text);
void PrintHeaderLines(Machine& m, const std::array<std::string, 7>& lines);

}  // namespace taxsuite::DEPRSCH1
