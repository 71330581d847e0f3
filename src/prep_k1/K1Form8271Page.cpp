#include "prep_k1/K1Form8271Page.h"

#include "prep_stage34/Form8271Page.h"
#include "runtime/NumberText.h"
#include "shared/PADSTR.h"
#include "shared/TextHelpers.h"

namespace taxsuite::K1Form8271Page {

namespace {

constexpr Form8271Page::Bases kShelters = {100, 580};

bool Form8271Ticked(const Machine& m) {
  const auto& forms = m.cb.TickedForms;
  if (!forms.IsDimensioned()) return false;
  for (int32_t r = 1; r <= forms.UBound(); ++r) {
    const TickedFormEntry& e = forms(r);
    if (Text::Trim(e.FormLine().substr(4, 7)) == "8271" && e.Tick() == TickedFormEntry::kTicked) return true;
  }
  return false;
}

}  // namespace

void FillPage(Machine& m, int first, int minimum) {
  auto& cb = m.cb;
  if (cb.FormPrintFlags(176) == "S") {
    cb.SkipPageFlag = -1;
    return;
  }
  cb.SkipPageFlag = Form8271Ticked(m) ? 0 : -1;
  if (Form8271Page::Entries(m, kShelters) < minimum) {
    cb.SkipPageFlag = -1;
  } else {
    Form8271Page::PlaceEntries(m, kShelters, first);
  }
  cb.FormLines(34) = "#" + PADSTR::LeftJustify(Text::Trim(rt::Str(cb.FormInstance)), " ", 6);
}

}  // namespace taxsuite::K1Form8271Page
