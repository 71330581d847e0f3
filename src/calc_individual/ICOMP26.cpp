/*
 * Builds the Schedule E summary from amounts that earlier steps left in the slots. It sums the
 * farm rental results, nets the partnership and estate columns, and adds these to the rental,
 * REMIC and further amounts for the Schedule E total. Only then does it have the per-person
 * amounts filled, from which the four share totals are added up. The K-1 totals must already
 * stand, since the nets are drawn from their columns.
 */
#include "calc_individual/ICOMP26.h"

#include <string>

#include "calc_individual/SPPASNUM.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "shared/DataFileWalk.h"
#include "shared/EntryFields.h"

namespace taxsuite::ICOMP26 {

namespace {

constexpr int16_t kFarmRentals = 5;
constexpr int kFarmRentalBase = 3414;  // the result of farm rental r stands at 3414 + r

// Partnerships and S corporations, from the K-1 totals.
constexpr int kPartnershipPassiveLoss = 320;
constexpr int kPartnershipPassiveIncome = 321;
constexpr int kPartnershipNonpassiveLoss = 322;
constexpr int kPartnershipSection179 = 323;
constexpr int kPartnershipNonpassiveIncome = 324;
constexpr int kPartnershipIncome = 325;
constexpr int kPartnershipLosses = 326;
constexpr int kPartnershipNet = 327;
// Estates and trusts.
constexpr int kEstatePassiveLoss = 332;
constexpr int kEstatePassiveIncome = 333;
constexpr int kEstateNonpassiveLoss = 334;
constexpr int kEstateNonpassiveIncome = 335;
constexpr int kEstateIncome = 336;
constexpr int kEstateLosses = 337;
constexpr int kEstateNet = 338;

constexpr int kRemic = 339;
constexpr int kForm4835 = 340;
constexpr int kScheduleETotal = 341;
constexpr int kFurtherAmount = 342;  // slot 343, person elements 61 and 62 and C1491
constexpr int kRentalAndRoyaltyTotal = 1798;
constexpr int kFurtherTotalAmount = 1732;
constexpr int kRemicFirstField = 2430;  // class C, and 2431

// The totals by kind of the taxpayer's and spouse's shares.
constexpr int kPropertyShares = 619;
constexpr int kPartnershipShares = 620;
constexpr int kSCorporationShares = 621;
constexpr int kEstateShares = 837;

}  // namespace

void ComputeScheduleESummary(Machine& m) {
  auto& a = m.cb.AmountsArray;
  auto& p = m.cb.PersonAmounts;
  // The Form 4835 amount: the results of the entries data file 5 holds, as the per-person split takes them.
  a(kForm4835) = rt::Currency();
  a(kFurtherAmount) = rt::Currency();
  const int32_t farmRentals = DataFileWalk::RecordsOf(m, kFarmRentals);
  // Testing the highest slot before the loop is enough: 12 records need slots 3415 to 3426, so
  // 3426 must exist.
  if (farmRentals > 0 && !a.Contains(kFarmRentalBase + farmRentals)) {
    rt::Raise(rt::kErrSubscriptOutOfRange, "data file 5 (" + DataFileWalk::DataNameOf(m, kFarmRentals) +
                                               ") has " + std::to_string(farmRentals) +
                                               " records, more than the results of AmountsArray hold");
  }
  for (int32_t r = 1; r <= farmRentals; ++r) a(kForm4835) += a(kFarmRentalBase + r);
  for (int slot : {kPropertyShares, kPartnershipShares, kSCorporationShares, kEstateShares})
    a(slot) = rt::Currency();

  a(kPartnershipIncome) = a(kPartnershipPassiveIncome) + a(kPartnershipNonpassiveIncome);
  // Section 179 counts as a loss here. Losses of 100 and 50 with section 179 of 30 make 180, and
  // income of 500 then nets to 320.
  a(kPartnershipLosses) =
      a(kPartnershipPassiveLoss) + a(kPartnershipNonpassiveLoss) + a(kPartnershipSection179);
  a(kPartnershipNet) = a(kPartnershipIncome) - a(kPartnershipLosses);
  a(kEstateIncome) = a(kEstatePassiveIncome) + a(kEstateNonpassiveIncome);
  a(kEstateLosses) = a(kEstatePassiveLoss) + a(kEstateNonpassiveLoss);
  a(kEstateNet) = a(kEstateIncome) - a(kEstateLosses);
  const auto& c = m.cb.EntryText7;
  // The two entered texts are added as doubles and converted to currency once.
  a(kRemic) = rt::ToCurrency(rt::Val(c(kRemicFirstField).View()) + rt::Val(c(kRemicFirstField + 1).View()));
  // Person elements 61 and 62 are read as they stand before FillPersonAmounts runs below.
  a(kFurtherAmount) = a(343) + p(61) + p(62);
  a(kFurtherAmount) = FieldAmount(m, 'C', 1491) + a(kFurtherAmount);
  // The nets carry their signs, so a loss lowers the total. The slot is assigned rather than added
  // to, so a rerun starts it afresh from its parts.
  a(kScheduleETotal) =
      a(kRentalAndRoyaltyTotal) + a(kPartnershipNet) + a(kEstateNet) + a(kRemic) + a(kForm4835);
  a(kScheduleETotal) += a(kFurtherTotalAmount);

  SPPASNUM::FillPersonAmounts(m);

  // The shares are read after FillPersonAmounts, so moving these lines above it would total the
  // earlier contents of the elements.
  a(kPropertyShares) = p(136) + p(137) + p(174) + p(175);
  // Elements 168 to 173 are the taxpayer and spouse pairs, by kind, that the K-1 totals add to.
  a(kPartnershipShares) = p(168) + p(169);
  a(kSCorporationShares) = p(170) + p(171);
  a(kEstateShares) = p(172) + p(173);
}

}  // namespace taxsuite::ICOMP26
