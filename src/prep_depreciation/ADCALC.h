// The depreciation of one asset for the tax year in up to five books: basis, rate of the year by method and
// convention, disposal year, short years, investment credit and the automobile limits.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/Currency.h"

namespace taxsuite::ADCALC {

// Rows 0 to 74, columns 0 to 12 of DEPR.TBL's percentages; row and column 0 stay 0.
constexpr int kTableRows = 74;
constexpr int kTableColumns = 12;
using DepreciationTable = std::array<std::array<float, kTableColumns + 1>, kTableRows + 1>;

// Books 1 federal, 3 state, 4 alternative minimum tax; 2 and 5 carry the federal inputs again. Element 0 is
// not used.
constexpr int kBooks = 5;
template <typename T>
using Books = std::array<T, kBooks + 1>;

// The computation's inputs, work values and results, in the order of its arguments (the numbers).
struct AssetComputation {
  std::string dateInService;                   // 1  MMDDYY
  int32_t dateNumber = 0;                      // 2  out: YYYYMMDD
  std::string averaging = "1";                 // 3  older methods: "1" months, "2" half year, "3" none
  Books<rt::Currency> section179{};            // 4  in/out
  Books<rt::Currency> cost{};                  // 5
  Books<std::string> convention{};             // 6  "M", "F", "R", "C" or the default
  Books<rt::Currency> current{};               // 7  in: the fixed amount of "F"; out: the year's depreciation
  Books<rt::Currency> deduction{};             // 8  out
  Books<rt::Currency> basis{};                 // 9  out
  float yearsDigits = 0;                       // 10 work
  float rate = 0;                              // 11 out: rate of the book computed last
  float straightLineRate = 0;                  // 12 out
  std::string dateText;                        // 13 out: " 3 / 10 / 95"
  int16_t nextYear = 0;                        // 14 out
  std::string beginForMonths;                  // 15 MMDDYY
  std::string yearOnDate;                      // 16 out: YYYYMMDD
  std::string creditCode = " ";                // 17 "H", "E" or " "
  rt::Currency creditTaken;                    // 18 in/out
  rt::Currency credit;                         // 19 out
  float creditRate = 0;                        // 20 out
  std::string beginForYears;                   // 21 MMDDYY
  Books<float> life{};                         // 22 years (27.5 and 31.5 as such)
  int16_t firstYearMonths = 0;                 // 23 work/out
  Books<int16_t> method{};                     // 24 1 to 11
  std::string shortFirstYearStart = "010180";  // 25 MMDDYY
  std::string propertyType;                    // 26
  float shortFirstYearFactor = 1;              // 27
  int16_t businessUse = 0;                     // 28 percent
  Books<rt::Currency> priorIn{};               // 29
  Books<rt::Currency> prior{};                 // 30 out
  int16_t yearsToCompute = 1;                  // 31
  rt::Currency salvage;                        // 32
  std::string disposalDate;                    // 33 MMDDYY or blank
  std::string disposalText;                    // 34 out
  float shortYearFactor = 1;                   // 35
  int16_t disposalYears = 0;                   // 36 out
  float disposalFraction = 1;                  // 37 out
  int16_t callCount = 1;                       // 39 in/out
  int16_t taxYearRecoveryYear = 0;             // 40 in/out
  std::string taxYearEnd;                      // 41 MMDDYY
  int16_t recoveryYear = 0;                    // 42 out
};

// Amounts to cents by adding one half: whole part of amount x 100 + 0.5, over 100.
rt::Currency RoundCents(double amount);
// A table rate cut to three decimals the same way, through currency.
float CutRate(float rate);

// Does some book take its rates from the table (prescribed percentages of 15-, 18- and 19-year property)?
bool NeedsTable(const AssetComputation& a);

// The whole computation; argument 38 is the table.
void ComputeAssetDepreciation(AssetComputation& a, const DepreciationTable& table);

}  // namespace taxsuite::ADCALC
