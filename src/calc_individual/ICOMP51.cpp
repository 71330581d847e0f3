#include "calc_individual/ICOMP51.h"

namespace taxsuite::ICOMP51 {

// The front of the list is cut first: an item smaller than what is still to cut goes to 0, the first item
// that covers the rest takes it and the items behind it stay whole.
void ReduceToLimit(rt::Currency limit, rt::DynArray<rt::Currency>& amounts, rt::Currency& excess) {
  excess = rt::Currency();
  const int32_t last = amounts.UBound();
  rt::Currency total;
  for (int32_t i = 1; i <= last; ++i) total += amounts(i);
  if (!(limit < total)) return;
  excess = total - limit;
  rt::Currency remaining = excess;
  for (int32_t i = 1; i <= last; ++i) {
    if (amounts(i) < remaining) {
      remaining -= amounts(i);
      amounts(i) = rt::Currency();
    } else {
      amounts(i) -= remaining;
      return;
    }
  }
}

}  // namespace taxsuite::ICOMP51
