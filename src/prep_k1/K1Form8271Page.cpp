/*
 * Fills one page of tax-shelter entries and decides whether it prints. The tick sets the skip flag
 * first and too few entries can only turn it back to skipped, so both tests must pass. Entries are
 * placed even when the form is not ticked.
 */
#include "prep_k1/K1Form8271Page.h"

#include "prep_k1/K1Headers.h"
#include "prep_stage34/Form8271Page.h"
#include "shared/TextHelpers.h"

namespace taxsuite::K1Form8271Page {

namespace {

bool Form8271Ticked(const Machine& m) {
  const auto& forms = m.cb.TickedForms;
  if (!forms.IsDimensioned()) return false;
  for (int32_t r = 1; r <= forms.UBound(); ++r) {
    const TickedFormEntry& e = forms(r);
    // The form number is looked for in characters 5 to 11 of the list line.
    if (Text::Trim(e.FormLine().substr(4, 7)) == "8271" && e.Tick() == TickedFormEntry::kTicked) return true;
  }
  return false;
}

}  // namespace

void FillPage(Machine& m, int first, int minimum, const EntryFields& fields) {
  auto& cb = m.cb;
  if (cb.FormPrintFlags(fields.printChoice) == "S") {
    cb.SkipPageFlag = -1;
    return;
  }
  cb.SkipPageFlag = Form8271Ticked(m) ? 0 : -1;
  const Form8271Page::Bases shelters = {fields.firstEntry, fields.firstCompanion};
  if (Form8271Page::Entries(m, shelters) < minimum) {
    cb.SkipPageFlag = -1;
  } else {
    Form8271Page::PlaceEntries(m, shelters, first);
  }
  cb.FormLines(34) = K1Headers::OwnerLabel(fields.labelPrefix, cb.FormInstance);
}

}  // namespace taxsuite::K1Form8271Page
