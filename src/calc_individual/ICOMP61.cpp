/*
 * Works out the tax when a capital gain is to bear no more than 28 percent. ComputeCapitalGainTax
 * picks the income and status, decides whether the worksheet applies, and copies the filled lines
 * to their slots. FillWorksheet does the arithmetic without touching those slots itself, which
 * lets the Form 8615 computation reuse it, together with RegularFloors, for other incomes and
 * statuses.
 */
#include "calc_individual/ICOMP61.h"

#include "calc_business/CALCMSC1.h"
#include "calc_individual/CALCTAX.h"
#include "calc_individual/TaxHelpers.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP61 {

namespace {

using rt::Currency;

constexpr int kTaxableIncome = 43;
constexpr int kAltTaxableIncome = 402;
constexpr int kAltStatusCode = 1149;
constexpr int kShortAndLongGain = 265;
constexpr int kNetGain = 270;
constexpr int kCarriedTax = 86;
constexpr int kTaxMethodCopy = 452;
// Worksheet lines 1 to 13.
constexpr int kLine1 = 272;
constexpr int kLine2 = 273;
constexpr int kLine3 = 461;
constexpr int kLine4 = 462;
constexpr int kLine5 = 274;
constexpr int kLine6 = 275;
constexpr int kLine7 = 276;
constexpr int kLine8 = 277;
constexpr int kLine9 = 278;
constexpr int kLine10 = 279;
constexpr int kLine11 = 280;
constexpr int kLine12 = 463;
constexpr int kLine13 = 464;

// The worksheet's status for the alternative computation's code; a code outside 1 to 6 takes the floors
// and the schedule of a joint return.
int16_t WorksheetStatus(Currency code) {
  int16_t status = TaxHelpers::AlternativeStatus(code);
  return status == 0 ? 2 : status;
}

}  // namespace

BracketFloors RegularFloors(int16_t status) {
  switch (status) {
    case 1:
      return {Currency::FromInt(56550), Currency::FromInt(23350)};
    case 2:
    case 5:
      return {Currency::FromInt(94250), Currency::FromInt(39000)};
    case 3:
      return {Currency::FromInt(47125), Currency::FromInt(19500)};
    // Status 4 and any code not listed share this row.
    default:
      return {Currency::FromInt(80750), Currency::FromInt(31250)};
  }
}

Worksheet FillWorksheet(Machine& m, int16_t status, Currency income, Currency gain, Currency floor28) {
  Worksheet w;
  w.line5 = income - gain;
  w.line7 = CALCMSC1::GreaterOf(w.line5, floor28);
  // not below 0: a worksheet forced on an income under the 28 percent floor would otherwise take the tax
  // on the floor off the whole tax
  w.line8 = CALCMSC1::ExcessOverZero(income, w.line7);
  CALCTAX::ComputeRegularTax(m, status, w.line7, w.line9);
  w.line10 = rt::RoundedProduct(w.line8, 0.28);
  w.line11 = w.line9 + w.line10;
  CALCTAX::ComputeRegularTax(m, status, income, w.line12);
  w.line13 = CALCMSC1::LesserNotBelowZero(w.line11, w.line12);
  return w;
}

void ComputeCapitalGainTax(Machine& m) {
  auto& a = m.cb.AmountsArray;
  // Done before the early return: Form 8615 takes a zero in slot 464 to mean that there is no
  // worksheet tax to use.
  ClearSlots(a, 272, 280);
  ClearSlots(a, 462, 464);

  bool alternative = FlagIs(m, 609, 'Y');
  Currency income = alternative ? a(kAltTaxableIncome) : a(kTaxableIncome);
  int16_t status = alternative ? WorksheetStatus(a(kAltStatusCode)) : m.cb.FilingStatus;
  BracketFloors floors = RegularFloors(status);
  // At or below the 31 percent floor no regular rate exceeds 28 percent, so the worksheet could
  // not lower the tax. A Y in field 580 runs it regardless.
  bool applies = a(kShortAndLongGain) > Currency() && a(kNetGain) > Currency() && income > floors.rate31;
  if (!applies && !FlagIs(m, 580, 'Y')) return;

  a(kLine1) = income;
  a(kLine2) = CALCMSC1::LesserNotBelowZero(a(kShortAndLongGain), a(kNetGain));
  a(kLine3) = FieldAmount(m, 'C', 1548);
  a(kLine4) = CALCMSC1::ExcessOverZero(a(kLine2), a(kLine3));
  a(kLine6) = floors.rate28;
  Worksheet w = FillWorksheet(m, status, income, a(kLine4), floors.rate28);
  a(kLine5) = w.line5;
  a(kLine7) = w.line7;
  a(kLine8) = w.line8;
  a(kLine9) = w.line9;
  a(kLine10) = w.line10;
  a(kLine11) = w.line11;
  a(kLine12) = w.line12;
  a(kLine13) = w.line13;
  a(kCarriedTax) = w.line13;
  if (w.line11 != w.line12) m.cb.TaxMethod = 6;
  a(kTaxMethodCopy) = Currency::FromInt(m.cb.TaxMethod);
}

}  // namespace taxsuite::ICOMP61
