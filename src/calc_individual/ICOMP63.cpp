#include "calc_individual/ICOMP63.h"

#include <cstdint>

#include "calc_individual/CALCTAX.h"
#include "calc_individual/TaxHelpers.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP63 {

namespace {

constexpr int kForm8615Tax = 46;
constexpr int kTableTax = 44;
constexpr int kScheduleTax = 45;
constexpr int kTaxableIncome = 43;
constexpr int kAdditionalTaxes = 47;
constexpr int kTaxLine = 48;
constexpr int kEnteredTax = 49;
constexpr int kAddedToEntered = 50;
constexpr int kEnteredLine = 51;
constexpr int kTotalTax = 52;
constexpr int kCapitalGainTax = 86;
constexpr int kAltTaxableIncome = 402;
constexpr int kAltTax = 430;
constexpr int kAltEntered = 431;
constexpr int kAltTotal = 1158;
constexpr int kAltStatusCode = 1149;
constexpr int kAdditionalTaxSlots[] = {1526, 1534, 1542, 1550, 1558, 449};

}  // namespace

void ComputeTaxLines(Machine& m) {
  auto& a = m.cb.AmountsArray;
  a(kAltTax) = rt::Currency();
  a(kAltEntered) = rt::Currency();
  a(kAltTotal) = rt::Currency();
  a(kCapitalGainTax) = a(464);
  a(kForm8615Tax) = a(1499);

  rt::Currency tax;
  if (!a(kForm8615Tax).IsZero()) {
    tax = a(kForm8615Tax);
  } else if (!a(kCapitalGainTax).IsZero()) {
    tax = a(kCapitalGainTax);
  } else if (FlagIs(m, 609, 'Y')) {
    rt::Currency alternative;
    CALCTAX::ComputeRegularTax(m, TaxHelpers::AlternativeStatus(a(kAltStatusCode)), a(kAltTaxableIncome),
                               alternative);
    a(kAltTax) = alternative;
    a(m.cb.TaxMethod == 1 ? kTableTax : kScheduleTax) = rt::Currency();
  } else {
    CALCTAX::ComputeRegularTax(m, m.cb.FilingStatus, a(kTaxableIncome), tax);
    a(m.cb.TaxMethod == 1 ? kTableTax : kScheduleTax) = tax;
  }
  if (a(kAltTax).IsZero()) a(kAltTax) = tax;

  rt::Currency additional;
  for (int slot : kAdditionalTaxSlots) additional += a(slot);
  a(kAdditionalTaxes) = additional;
  a(kAltTax) += additional;
  a(kTaxLine) = tax + additional;

  a(kEnteredTax) = FieldAmount(m, 'C', 153);
  a(kEnteredLine) = a(kEnteredTax) + a(kAddedToEntered);
  a(kAltEntered) = a(kEnteredTax) + a(kAddedToEntered);
  a(kTotalTax) = a(kTaxLine) + a(kEnteredLine);
  a(kAltTotal) = a(kAltTax) + a(kAltEntered);
}

}  // namespace taxsuite::ICOMP63
