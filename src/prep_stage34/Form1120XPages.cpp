/*
 * Fills or blanks lines of the two pages from entered texts, return flags and firm options. Page1
 * relies on the order of its last two steps, and Page2 ends with the SUPPLIST call whether or not
 * the explanation lines were emptied.
 */
#include "prep_stage34/Form1120XPages.h"

#include <string>
#include <string_view>

#include "prep_stage34/Stage4Texts.h"
#include "shared/PRTMISC3.h"
#include "shared/PageText.h"
#include "shared/SUPPLIST.h"
#include "shared/TextHelpers.h"

namespace taxsuite::Form1120XPages {

namespace {

constexpr int kAmendedAddress = 48;                    // EntryText73
constexpr int kBackupWithholding = 243;                // EntryText15
constexpr int kFirmOption74 = 74, kFirmOption76 = 76;  // EntryText32
constexpr int kBox162 = 162, kExplanation = 163;       // ReturnFlags

// Empty text yields a blank, because front() may not be called on an empty view.
char First(std::string_view text) {
  return text.empty() ? ' ' : text.front();
}

}  // namespace

void Page1(Machine& m) {
  SharedCommon& cb = m.cb;
  Stage4Texts::NameLines(m, 2, 4);
  cb.FormLines(6) = Stage4Texts::CityLine(m);
  const auto& address = cb.EntryText73(kAmendedAddress);
  cb.FormLines(8) = Text::StartsBlank(address.View()) ? std::string("SAME") : address.Str();
  if (!Text::StartsBlank(cb.EntryText15(kBackupWithholding).View())) {
    cb.FormLines(43) = "Backup Withholding";
  }
  if (First(cb.EntryText32(kFirmOption76).View()) != 'Y') cb.FormLines(54) = "";
  if (First(cb.EntryText32(kFirmOption74).View()) == 'Y') PageText::EmptyLines(m, 54, 61);
}

void Page2(Machine& m) {
  SharedCommon& cb = m.cb;
  if (PRTMISC3::IsYes(cb.ReturnFlags(kBox162).Str()) != 0) cb.FormLines(3) = "X";
  if (First(cb.ReturnFlags(kExplanation).View()) == '1') {
    cb.FormLines(4) = "Statement Attached";
    PageText::EmptyLines(m, 5, 57);
  }
  SUPPLIST::SUPPLIST(m, "1120X1", 0, 0, 0);
}

}  // namespace taxsuite::Form1120XPages
