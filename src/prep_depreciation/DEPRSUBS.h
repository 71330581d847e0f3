// The asset master: its 187-byte record, record access on file 101, and the mid-quarter test.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Currency.h"
#include "shared/CommonRecords.h"
#include "shared/Machine.h"

namespace taxsuite::DEPRSUBS {

constexpr int kAssetFile = 101;
constexpr int kAssetRecordLength = 187;

// Field positions of one book's block: federal, state and AMT books keep the same fields at their own places.
struct BookFields {
  std::size_t cost, method, life, section179, prior, convention, current;
};
constexpr BookFields kFederalBook{22, 29, 30, 58, 45, 64, 72};
constexpr BookFields kStateBook{129, 136, 137, 139, 144, 151, 152};
constexpr BookFields kAmtBook{158, 165, 166, 168, 173, 180, 181};

// One asset of the asset master; every field is text (numbers as digits, dates MMDDYY).
struct AssetRecord : ByteRecord<kAssetRecordLength> {
  std::string ActivityCode() const { return TextAt(0, 3); }
  void SetActivityCode(std::string_view s) { SetTextAt(0, 3, s); }
  std::string Description() const { return TextAt(3, 12); }
  void SetDescription(std::string_view s) { SetTextAt(3, 12, s); }
  std::string PropertyType() const { return TextAt(15, 1); }
  void SetPropertyType(std::string_view s) { SetTextAt(15, 1, s); }
  std::string DateInService() const { return TextAt(16, 6); }
  void SetDateInService(std::string_view s) { SetTextAt(16, 6, s); }
  std::string CreditAmount1() const { return TextAt(32, 6); }
  void SetCreditAmount1(std::string_view s) { SetTextAt(32, 6, s); }
  std::string Salvage() const { return TextAt(38, 7); }
  void SetSalvage(std::string_view s) { SetTextAt(38, 7, s); }
  std::string CreditAmount2() const { return TextAt(52, 6); }
  void SetCreditAmount2(std::string_view s) { SetTextAt(52, 6, s); }
  std::string CreditCode() const { return TextAt(65, 1); }
  void SetCreditCode(std::string_view s) { SetTextAt(65, 1, s); }
  std::string DisposalDate() const { return TextAt(66, 6); }
  void SetDisposalDate(std::string_view s) { SetTextAt(66, 6, s); }
  std::string BusinessUse() const { return TextAt(102, 3); }
  void SetBusinessUse(std::string_view s) { SetTextAt(102, 3, s); }
  std::string TotalMiles() const { return TextAt(105, 7); }
  void SetTotalMiles(std::string_view s) { SetTextAt(105, 7, s); }
  std::string BusinessMiles() const { return TextAt(112, 7); }
  void SetBusinessMiles(std::string_view s) { SetTextAt(112, 7, s); }
  std::string CommutingMiles() const { return TextAt(119, 7); }
  void SetCommutingMiles(std::string_view s) { SetTextAt(119, 7, s); }
  // The vehicle answers 1 to 3: off-duty use, 5 % owner, available for personal use.
  std::string VehicleAnswer(int k) const { return TextAt(125 + static_cast<std::size_t>(k), 1); }
  void SetVehicleAnswer(int k, std::string_view s) { SetTextAt(125 + static_cast<std::size_t>(k), 1, s); }

  // The fields of a book block.
  std::string Cost(const BookFields& b) const { return TextAt(b.cost, 7); }
  void SetCost(const BookFields& b, std::string_view s) { SetTextAt(b.cost, 7, s); }
  std::string Method(const BookFields& b) const { return TextAt(b.method, 1); }
  void SetMethod(const BookFields& b, std::string_view s) { SetTextAt(b.method, 1, s); }
  std::string Life(const BookFields& b) const { return TextAt(b.life, 2); }
  void SetLife(const BookFields& b, std::string_view s) { SetTextAt(b.life, 2, s); }
  std::string Section179(const BookFields& b) const { return TextAt(b.section179, 5); }
  void SetSection179(const BookFields& b, std::string_view s) { SetTextAt(b.section179, 5, s); }
  std::string Prior(const BookFields& b) const { return TextAt(b.prior, 7); }
  void SetPrior(const BookFields& b, std::string_view s) { SetTextAt(b.prior, 7, s); }
  std::string Convention(const BookFields& b) const { return TextAt(b.convention, 1); }
  void SetConvention(const BookFields& b, std::string_view s) { SetTextAt(b.convention, 1, s); }
  std::string Current(const BookFields& b) const { return TextAt(b.current, 6); }
  void SetCurrent(const BookFields& b, std::string_view s) { SetTextAt(b.current, 6, s); }

  // Activity code, description, type, date in service and federal cost all blank.
  bool IsEmptySlot() const;
};

// The records of the open file 101: its length \ 187.
int64_t AssetRecordCount(Machine& m);
// Record n of file 101 when 1 <= n <= the record count; otherwise an empty record (all blanks).
void GetAssetRecord(Machine& m, int64_t n, AssetRecord& record);
// Writes the record at position n of file 101 when n is above 0.
void PutAssetRecord(Machine& m, int64_t n, const AssetRecord& record);

// The election flag of ReturnFlags for the return type: "I" 95, "F" 208, "C" 138, "S" 102, "P" 110; 0 for
// another type.
int16_t MidQuarterElectionField(const std::string& returnTypeLetter);

// Cost less section 179 of the tax year's assets (types "R" and "M" and empty slots left out), and of those
// placed in service on or after the start of the last quarter. Dates are numbers YYMMDD.
void SumQuarterBasis(Machine& m, int32_t yearStart, int32_t yearEnd, int32_t lastQuarterStart,
                     rt::Currency& total, rt::Currency& lastQuarter);
// Sets the federal convention of the tax year's assets (not "R" or "M") to "M" and writes them back.
void ApplyMidQuarter(Machine& m, int32_t yearStart, int32_t yearEnd);
// -1 when the mid-quarter convention applies to the year's property (by the election answer or the 40 %
// test), after marking the assets; file 101 must be open.
void MidQuarterTest(Machine& m, int16_t& result);

}  // namespace taxsuite::DEPRSUBS
