// Form 4797, sales of business property: the property-sale list (list 54) sorted into the ordinary, the
// section 1231 and the recapture parts, and the summary lines built from the sale totals, the Form 4684
// casualty results, the Form 6252 installment-sale totals and entered fields.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/ItemList.h"
#include "shared/Machine.h"

namespace taxsuite::CALC4797 {

struct Form4797Bases {
  char type;
  int b;                 // ordinary and section 1231 lines
  int r;                 // the recapture part
  int d;                 // the first entered amount field, class D
  std::optional<int> k;  // the Form 4684 result slot (its line 39)
  int i;                 // the Form 6252 totals: its base + 21
  int firstCleared;      // B + this is the first B slot the routine clears
  int lastB;             // B + this is the last B slot it owns
};

inline constexpr int kSalesList = 54;

// Offsets in the B block.
namespace B {
inline constexpr int kLongLoss = 0, kLongGain = 1, kCasualtyGain = 2, kInstallment1231 = 3, kLikeKindLoss = 4,
                     kLikeKindGain = 5, kRecaptureGain = 6, kColumnG = 7, kColumnH = 8, kNet1231 = 9,
                     kPriorLosses = 10, kNet1231AfterPrior = 11, kShortLoss = 12, kShortGain = 13,
                     kNetLossToOrdinary = 14, kNetGainToOrdinary = 15, kRecapture = 16, kCasualtyLoss = 17,
                     kCasualtyOrdinaryGain = 18, kInstallmentOrdinary = 19, kLikeKindOrdinaryLoss = 20,
                     kLikeKindOrdinaryGain = 21, kOrdinaryG = 22, kOrdinaryH = 23, kNetOrdinary = 24,
                     kToScheduleD = 25;
}  // namespace B

// Offsets in the R block.
namespace R {
inline constexpr int kGain = 4, k1245Depreciation = 5, k1245Recapture = 6, k1250Additional = 7,
                     k1250Percentage = 8, k1250Rest = 9, k1250Input2 = 10, k1250Lesser = 11,
                     k1250Section291 = 12, k1250Recapture = 13, k1252Input = 14, k1252Percentage = 15,
                     k1252Recapture = 16, k1254Input = 17, k1254Recapture = 18, k1255Input = 19,
                     k1255Recapture = 20, kTotalGain = 21, kTotalRecapture = 22, kGainAboveRecapture = 23,
                     kCasualtyAboveRecapture = 24, kSection179 = 25, kListedProperty = 26, kCount1245 = 27,
                     kLast = 31;
}  // namespace R

// One sale of list 54, the property-sale record: its texts at their offsets. The five recapture inputs
// mean what the section code says (input 2 the applicable percentage of sections "50" and "52").
struct PropertySaleItem {
  explicit PropertySaleItem(const ItemList::ItemRecord& r);
  std::string description, dateAcquired, dateSold, price, depreciation, cost, section, disposition;
  std::string input1, input2, input3, input4, input5;
};

// The bases of a return type ("C", "S", "P" or "F"); none for another.
std::optional<Form4797Bases> BasesOf(std::string_view returnType);

// Clears the B and R blocks and computes them; every visited list-54 record is written back unchanged.
void ComputeForm4797(Machine& m);

}  // namespace taxsuite::CALC4797
