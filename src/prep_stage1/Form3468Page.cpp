#include "prep_stage1/Form3468Page.h"

#include <string>

#include "runtime/Currency.h"
#include "shared/EntryFields.h"
#include "shared/SUPPLIST.h"

namespace taxsuite::Form3468Page {

namespace {

constexpr int kFirstEmptied = 24, kLastEmptied = 39;

}  // namespace

void Page1(Machine& m, const Bases& bases) {
  if (bases.marker > 0 && m.cb.AmountsArray(bases.marker) == rt::Currency::FromInt(1)) {
    ClearSlots(m.cb.FormLines, kFirstEmptied, kLastEmptied);
  }
  SUPPLIST::SUPPLIST(m, std::string(bases.statementKey), 0, 0, 0);
}

}  // namespace taxsuite::Form3468Page
