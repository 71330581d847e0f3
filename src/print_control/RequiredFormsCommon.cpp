#include "print_control/RequiredFormsCommon.h"

#include "shared/TextHelpers.h"

namespace taxsuite::RequiredFormsCommon {

namespace {

constexpr uint8_t kTickMark = 251;
constexpr int kPrintedBy = 59;   // "C" or "S": the return's paper forms are ours
constexpr int kSecondPage = 93;  // "Y": the second page may be needed
constexpr int kFirstExtraLine = 111;
constexpr int kLastExtraLine = 114;
constexpr int kBilling = 72;
constexpr int kTransmittal = 73;

std::string Option(Machine& m, int n) {
  return Text::UpperCase(Text::Trim(m.cb.EntryText32(n).Str()));
}

bool AnyExtraLine(Machine& m) {
  for (int n = kFirstExtraLine; n <= kLastExtraLine; ++n) {
    if (!Text::Trim(m.cb.EntryText32(n).Str()).empty()) return true;
  }
  return false;
}

void CoverRule(Machine& m, const std::string& code, int16_t& required) {
  const std::string by = Option(m, kPrintedBy);
  if (by != "C" && by != "S") return;
  const bool secondPage = Option(m, kSecondPage) == "Y" && AnyExtraLine(m);
  if ((code == "Z2") == secondPage) required = -1;
}

// Neither blank nor "N".
bool Asked(Machine& m, int n) {
  const char c = m.cb.EntryText32(n).View()[0];
  return c != ' ' && c != '\0' && c != 'N';
}

}  // namespace

bool ApplyCommonRule(Machine& m, const std::string& code, int16_t& required) {
  if (code == "Z1" || code == "Z2") {
    CoverRule(m, code, required);
  } else if (code == "BILLING" || code == "TRANS") {
    if (Asked(m, code == "BILLING" ? kBilling : kTransmittal)) required = -1;
  } else if (code == "NOTES") {
    const std::string notes = Text::Trim(m.cb.NotesFileName);
    if (!notes.empty() && m.rt.Files().Exists(notes)) required = -1;
  } else if (code == "SUPPLE") {
    required = -1;
  } else {
    return false;
  }
  return true;
}

bool IsTicked(Machine& m, const std::string& code) {
  const auto& ticks = m.cb.TickedForms;
  if (!ticks.IsDimensioned()) return false;
  for (int t = ticks.LBound(); t <= ticks.UBound(); ++t) {
    if (ticks(t).Tick() == kTickMark && Text::Trim(ticks(t).FormLine().substr(4, 7)) == code) return true;
  }
  return false;
}

}  // namespace taxsuite::RequiredFormsCommon
