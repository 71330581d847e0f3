#include "prep_k1/K1Form8271Page.h"

#include "calc_business/DetailRecords.h"
#include "prep_k1/K1Headers.h"
#include "shared/TextHelpers.h"

namespace taxsuite::K1Form8271Page {

namespace {

constexpr int kFields = 30;
constexpr int kPerPage = 10;

bool IsEntry(const Machine& m, const EntryFields& fields, int i) {
  return !DetailRecords::StartsBlank(m.cb.EntryText73(fields.firstEntry + i).View());
}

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

void FillPage(Machine& m, int first, int minimum, const EntryFields& fields) {
  auto& cb = m.cb;
  if (cb.FormPrintFlags(fields.printChoice) == "S") {
    cb.SkipPageFlag = -1;
    return;
  }
  cb.SkipPageFlag = Form8271Ticked(m) ? 0 : -1;
  int count = 0;
  for (int i = 0; i < kFields; ++i) count += IsEntry(m, fields, i) ? 1 : 0;
  if (count < minimum) {
    cb.SkipPageFlag = -1;
  } else {
    int number = 0, line = 4;
    for (int i = 0; i < kFields; ++i) {
      if (!IsEntry(m, fields, i)) continue;
      ++number;
      if (number < first || number >= first + kPerPage) continue;
      cb.FormLines(line) = cb.EntryText73(fields.firstEntry + i).Str();
      cb.FormLines(line + 1) = cb.EntryText15(fields.firstCompanion + 2 * i).Str();
      cb.FormLines(line + 2) = cb.EntryText15(fields.firstCompanion + 1 + 2 * i).Str();
      line += 3;
    }
  }
  cb.FormLines(34) = K1Headers::OwnerLabel(fields.labelPrefix, cb.FormInstance);
}

}  // namespace taxsuite::K1Form8271Page
