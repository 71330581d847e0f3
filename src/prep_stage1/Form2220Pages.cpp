/*
 * Marks up to three boxes and writes four due dates on page 1, then four more dates on page 2,
 * followed by the keyed statements; the caller's Bases supplies each flag, slot and key.
 */
#include "prep_stage1/Form2220Pages.h"

#include <cstddef>
#include <string>

#include "prep_stage1/ReturnPages.h"
#include "shared/EntryFields.h"
#include "shared/SUPPLIST.h"

namespace taxsuite::Form2220Pages {

namespace {

constexpr int16_t kFirstBoxLine = 3;
constexpr int16_t kPage1FirstDateLine = 14, kPage2FirstDateLine = 3;

void PutDates(Machine& m, const std::array<int, 4>& slots, int16_t firstLine) {
  for (std::size_t k = 0; k < slots.size(); ++k)
    ReturnPages::PutSlotDate(m, slots[k], static_cast<int16_t>(firstLine + k));
}

}  // namespace

void Page1(Machine& m, const Bases& bases) {
  for (std::size_t k = 0; k < bases.flags.size(); ++k) {
    // Only an upper-case "Y": a lower-case "y" leaves the box empty.
    if (FlagIs(m, bases.flags[k], 'Y')) m.cb.FormLines(kFirstBoxLine + static_cast<int>(k)) = "X";
  }
  PutDates(m, bases.page1Dates, kPage1FirstDateLine);
}

void Page2(Machine& m, const Bases& bases) {
  PutDates(m, bases.page2Dates, kPage2FirstDateLine);
  SUPPLIST::SUPPLIST(m, std::string(bases.statementKey), 0, 0, 0);
}

}  // namespace taxsuite::Form2220Pages
