/*
 * Turns entered names, numbers and flags into the lines of the form's two pages, with the field
 * numbers taken from the caller's Fields. One answer, the representatives flag, governs both
 * pages: page 1 fills or empties the representatives' lines by it, and page 2 empties its letter
 * lines without it. Walk pairs unevenly spaced fields with unevenly spaced lines.
 */
#include "prep_stage1/Form2848Page.h"

#include <string>

#include "prep_stage1/ReturnPages.h"
#include "shared/EntryFields.h"
#include "shared/INDASH.h"
#include "shared/PRTMISC3.h"

namespace taxsuite::Form2848Page {

namespace {

constexpr int kFirstName = 1, kSecondName = 2;  // EntryText73
constexpr int16_t kNameLine1 = 2, kNameLine2 = 3, kCityLine = 7, kTelephoneLine = 8;
constexpr int16_t kFirstRepresentativeLine = 10, kLastRepresentativeLine = 33, kLine43 = 43;
constexpr int16_t kFirstNumberLine = 12, kFirstCheckLine = 16;
constexpr int16_t kFirstLetterLine = 11, kLastClearedLetterLine = 16;
constexpr int16_t kFirstPage2CheckLine = 3;

// The representatives answer takes "Y" only; the boxes take the system's yes ("Y" or "1").
bool RepresentativesAnswered(Machine& m, const Fields& f) {
  return FlagIs(m, f.representatives, 'Y');
}

bool IsYes(Machine& m, int16_t flag) {
  return PRTMISC3::IsYes(m.cb.ReturnFlags(flag).Str()) != 0;
}

// Walks the fields with a line counter: `put` for each field, then the counter moves on by `step(line)`;
// the skipped fields move it on no further.
template <typename Put, typename Step>
void Walk(const FieldWalk& w, int16_t firstLine, int16_t skip, Put put, Step step) {
  int16_t line = firstLine;
  for (int16_t i = w.first; i <= w.last; ++i) {
    put(i, line);
    line = static_cast<int16_t>(line + step(line));
    if (i == w.skipAfter[0] || i == w.skipAfter[1]) i = static_cast<int16_t>(i + skip);
  }
}

void RepresentativeLines(Machine& m, const Fields& f) {
  SharedCommon& cb = m.cb;
  // Two numbers for each of three representatives: lines 12, 14, 20, 22, 28, 30.
  Walk(
      f.numbers, kFirstNumberLine, 2,
      [&](int16_t i, int16_t line) {
        const std::string field = cb.EntryText15(i).Str();
        if (!ReturnPages::IsBlankField(field)) cb.FormLines(line) = INDASH::INDASH(field, "P");
      },
      [](int16_t line) { return line == 14 || line == 22 ? 6 : 2; });
  // Two boxes for each: lines 16, 17, 24, 25, 32, 33.
  Walk(
      f.checks, kFirstCheckLine, 1,
      [&](int16_t i, int16_t line) {
        if (IsYes(m, i)) cb.FormLines(line) = "X";
      },
      [](int16_t line) { return line == 17 || line == 25 ? 7 : 1; });
}

}  // namespace

void PreparePage1(Machine& m, const Fields& f) {
  SharedCommon& cb = m.cb;
  // The name always ends on line 3.
  if (ReturnPages::IsBlankField(cb.EntryText73(kSecondName).Str())) {
    cb.FormLines(kNameLine1) = "";
    cb.FormLines(kNameLine2) = cb.EntryText73(kFirstName).Str();
  } else {
    cb.FormLines(kNameLine1) = cb.EntryText73(kFirstName).Str();
    cb.FormLines(kNameLine2) = cb.EntryText73(kSecondName).Str();
  }
  cb.FormLines(kCityLine) = ReturnPages::CityStateZip(m);
  cb.FormLines(kTelephoneLine) = INDASH::INDASH(cb.EntryText15(f.telephone).Str(), "P");
  if (RepresentativesAnswered(m, f)) {
    RepresentativeLines(m, f);
  } else {
    ClearSlots(cb.FormLines, kFirstRepresentativeLine, kLastRepresentativeLine);
  }
  if (IsYes(m, f.line43)) cb.FormLines(kLine43) = "X";
}

void PreparePage2(Machine& m, const Fields& f) {
  SharedCommon& cb = m.cb;
  for (int16_t k = 0; k < 4; ++k) {
    if (IsYes(m, f.page2Checks[k])) cb.FormLines(kFirstPage2CheckLine + k) = "X";
  }
  int16_t line = kFirstLetterLine;
  for (int16_t i = f.firstLetter; i <= f.lastLetter; ++i, line = static_cast<int16_t>(line + 2)) {
    const char c = FlagOf(m, i);
    // 'C' is written as "c"; a character outside 'A' to 'H' leaves its line as found, yet the line
    // still moves on by 2.
    if (c >= 'A' && c <= 'H') cb.FormLines(line) = std::string(1, static_cast<char>(c - 'A' + 'a'));
  }
  // Has to follow the loop, or letters just written would remain.
  if (!RepresentativesAnswered(m, f)) ClearSlots(cb.FormLines, kFirstLetterLine, kLastClearedLetterLine);
}

}  // namespace taxsuite::Form2848Page
