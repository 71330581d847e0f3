// One Form 4797 sale of list 54 as the preparation pages read it: its texts at their offsets, and the
// holding period, the depreciation used and the gain that the page, the recapture sheets and the sales
// statement work out alike.
#pragma once

#include <functional>
#include <string>

#include "calc_business/CALC4797.h"
#include "runtime/Currency.h"
#include "shared/ItemList.h"
#include "shared/Machine.h"

namespace taxsuite::SaleItem {

inline constexpr int kSalesList = 54;

using CALC4797::PropertySaleItem;

struct SaleFigures {
  bool recapture = false;       // section code "45", "50", "52", "54" or "55"
  bool held = false;            // long: held more than a year ("L"), else short ("S")
  bool traded = false;          // sales price "TRADED"
  bool section45Input = false;  // the depreciation used is recapture input 1
  rt::Currency depreciation;    // used
  rt::Currency gain;
};

bool IsRecaptureSection(const std::string& code);

SaleFigures FiguresOf(const PropertySaleItem& s);

// Recapture property held long with a gain: it belongs to Part III.
inline bool IsPartThree(const SaleFigures& f) {
  return f.recapture && f.held && f.gain > rt::Currency();
}

// Called with each sale of list 54 in chain order; false ends the walk.
using SaleVisitor = std::function<bool(const PropertySaleItem& sale, const SaleFigures& figures)>;

// When the return's list file exists: ListHeadTable loaded (POPINP3), the file opened and list 54 walked
// from its first record, each record written back to its place unchanged. False when there is no list file.
bool WalkSales(Machine& m, const SaleVisitor& visit);

}  // namespace taxsuite::SaleItem
