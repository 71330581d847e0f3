#include "prep_stage1/CoverPage.h"

#include "runtime/Currency.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::CoverPage {

namespace {

constexpr int kPreparerOption = 61, kPreparerOverride = 62, kNoPreparerOption = 115;
constexpr int kPreparerLine = 5, kLastLine = 8;

void CentreLines(Machine& m, int last) {
  for (int k = 1; k <= last; ++k) m.cb.FormLines(k) = Centred(m.cb.FormLines(k), m.cb.FormFieldWidth(k));
}

}  // namespace

std::string Centred(const std::string& text, int16_t width) {
  const std::string trimmed = Text::Trim(text);
  const auto length = static_cast<int>(trimmed.size());
  if (length >= width) return text;
  // An integer assignment of the half: nearest, halves to even (a free width of 5 gives 2, of 7 gives 4).
  const int16_t lead = rt::ToInt16((width - length) / 2.0);
  return Text::Repeat(" ", lead) + trimmed;
}

void PreparePage1(Machine& m) {
  SharedCommon& cb = m.cb;
  if (Text::RTrim(cb.EntryText32(kNoPreparerOption).View()) == "Y") {
    CentreLines(m, 4);
    ClearSlots(cb.FormLines, kPreparerLine, kLastLine);
    return;
  }
  const std::string override = Text::Trim(cb.EntryText32(kPreparerOverride).View());
  cb.FormLines(kPreparerLine) =
      override.empty() ? Text::RTrim(cb.EntryText32(kPreparerOption).View()) : override;
  CentreLines(m, kLastLine);
}

}  // namespace taxsuite::CoverPage
