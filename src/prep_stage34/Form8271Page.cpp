/*
 * Numbers the filled name slots in order and copies the ten that belong to one copy of the form,
 * each with its two numbers, to consecutive lines.
 */
#include "prep_stage34/Form8271Page.h"

#include "shared/TextHelpers.h"

namespace taxsuite::Form8271Page {

namespace {

constexpr int kFirstLine = 4;

bool IsEntry(const Machine& m, const Bases& b, int slot) {
  return !Text::StartsBlank(m.cb.EntryText73(b.names + slot).View());
}

}  // namespace

int Entries(const Machine& m, const Bases& b) {
  int count = 0;
  for (int k = 0; k < kSlots; ++k) count += IsEntry(m, b, k) ? 1 : 0;
  return count;
}

void PlaceEntries(Machine& m, const Bases& b, int first) {
  SharedCommon& cb = m.cb;
  int number = 0, line = kFirstLine;
  for (int k = 0; k < kSlots; ++k) {
    if (!IsEntry(m, b, k)) continue;
    ++number;
    if (number < first || number >= first + kPerCopy) continue;
    cb.FormLines(line) = cb.EntryText73(b.names + k).Str();
    cb.FormLines(line + 1) = cb.EntryText15(b.numbers + 2 * k).Str();
    cb.FormLines(line + 2) = cb.EntryText15(b.numbers + 2 * k + 1).Str();
    line += 3;
  }
}

void Page(Machine& m, const Bases& b) {
  const int copy = m.cb.FormInstance;
  // Copy 3 takes entry 21 and every later one; with 30 slots that is at most ten.
  if (copy >= 1 && copy <= 3) PlaceEntries(m, b, 1 + kPerCopy * (copy - 1));
}

}  // namespace taxsuite::Form8271Page
