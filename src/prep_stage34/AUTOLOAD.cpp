/*
 * Fills lines of FormLines from a text file of records, so that a page's layout is decided by data
 * and not by code. LoadFieldAssignments reads a record's line number, source code and source index
 * through one ItemReader, has SourceText fetch the text from the shared arrays, and writes it to
 * the line. The helpers answer with no value when a code or index leads nowhere, and the loop then
 * leaves the line as it was.
 */
#include "prep_stage34/AUTOLOAD.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "prep_stage34/ItemReader.h"
#include "runtime/Currency.h"
#include "runtime/DynArray.h"
#include "runtime/Files.h"
#include "shared/PageText.h"
#include "shared/TextHelpers.h"

namespace taxsuite::AUTOLOAD {

namespace {

enum class Trim { kBoth, kRight };

// The element's text as the code stores it, or nothing when the index lies outside the array.
template <typename Field>
std::optional<std::string> FieldText(const rt::DynArray<Field>& array, int64_t index, Trim trim) {
  // The range test has to come before the element is touched, since the index is taken straight
  // from the file.
  if (!array.Contains(index)) return std::nullopt;
  const std::string text = std::string(array(index));
  return trim == Trim::kBoth ? Text::Trim(text) : Text::RTrim(text);
}

std::optional<std::string> AmountText(const rt::DynArray<rt::Currency>& array, int64_t index) {
  if (!array.Contains(index)) return std::nullopt;
  return PageText::AmountText(array(index));
}

std::optional<std::string> SourceText(const SharedCommon& cb, const std::string& code, int64_t index) {
  if (code == "A") return FieldText(cb.ReturnFlags, index, Trim::kBoth);
  if (code == "B") return FieldText(cb.EntryText5, index, Trim::kBoth);
  if (code == "C") return FieldText(cb.EntryText7, index, Trim::kBoth);
  if (code == "D") return FieldText(cb.EntryText15, index, Trim::kBoth);
  if (code == "E") return FieldText(cb.EntryText21, index, Trim::kBoth);
  if (code == "F") return FieldText(cb.EntryText25, index, Trim::kBoth);
  if (code == "G") return FieldText(cb.EntryTextG, index, Trim::kBoth);
  if (code == "H") return FieldText(cb.EntryText73, index, Trim::kBoth);
  if (code == "N") return AmountText(cb.AmountsArray, index);
  if (code == "S") return AmountText(cb.PersonAmounts, index);
  // V and M are trimmed on the right only, so leading spaces that indent or centre such a text
  // reach the page.
  if (code == "V") return FieldText(cb.HeadingVars, index, Trim::kRight);
  if (code == "M") return FieldText(cb.EntryText32, index, Trim::kRight);
  if (code == "SA") return FieldText(cb.SecondClassA, index, Trim::kBoth);
  if (code == "SB") return FieldText(cb.SecondClassB, index, Trim::kBoth);
  if (code == "SC") return FieldText(cb.SecondClassC, index, Trim::kBoth);
  if (code == "SD") return FieldText(cb.SecondClassD, index, Trim::kBoth);
  if (code == "SE") return FieldText(cb.SecondClassE, index, Trim::kBoth);
  if (code == "SF") return FieldText(cb.SecondClassF, index, Trim::kBoth);
  if (code == "SG") return FieldText(cb.SecondClassG, index, Trim::kBoth);
  if (code == "SH") return FieldText(cb.SecondClassH, index, Trim::kBoth);
  if (code == "SN") return AmountText(cb.AssignArrayD, index);
  return std::nullopt;
}

}  // namespace

void LoadFieldAssignments(Machine& m, const std::string& fileName) {
  rt::FileTable& files = m.rt.Files();
  const int n = files.FreeFile();
  files.Open(n, fileName, rt::FileMode::kInput);
  // The guard closes the file on leaving the function by whatever way, also when the reader raises
  // an error halfway.
  const rt::CloseOnExit closer(files, n);
  ItemReader reader(files, n, fileName);
  for (std::optional<std::string> first; (first = reader.FirstItem()); reader.NextRecord()) {
    const std::optional<int16_t> line = reader.Integer16(*first, "line number");
    // Code and index are read before the numbers are tested, so the items are taken in file order
    // even for a record that is then skipped. A code typed as " sa " is looked up as "SA".
    const std::string code = Text::UpperCase(Text::Trim(reader.Item()));
    const std::optional<int16_t> index = reader.Integer16(reader.Item(), "source index");
    // a number past 16 bits costs its own record, not the page
    if (!line || !index) continue;
    const std::optional<std::string> text = SourceText(m.cb, code, *index);
    // An empty source field is still a value and blanks the line; only an unknown code or an index
    // out of range keeps the old text.
    if (text && m.cb.FormLines.Contains(*line)) m.cb.FormLines(*line) = *text;
  }
}

}  // namespace taxsuite::AUTOLOAD
