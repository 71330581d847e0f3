/*
 * Picks the preparer name in two stages: the options give a default, then a matching record of the
 * preparer file may replace it. A failed lookup at any step leaves the default standing.
 */
#include "shared/FEDPREP.h"

#include <optional>
#include <string>
#include <string_view>

#include "runtime/Files.h"
#include "shared/TextHelpers.h"

namespace taxsuite::FEDPREP {

namespace {

constexpr int kFirmName = 61;  // options of EntryText32
constexpr int kPreparerName = 62;
constexpr int kUsePreparerFile = 81;

// PreparerRecord: 157 bytes, code 5 at 0, preparer's name 30 at 5.
constexpr std::size_t kRecordLength = 157;
constexpr std::size_t kCodeAt = 0, kCodeWidth = 5;
constexpr std::size_t kNameAt = 5, kNameWidth = 30;

}  // namespace

int PreparerCodeField(const std::string& returnType) {
  std::string t = Text::Trim(returnType);
  if (t == "I" || t == "P" || t == "B") return 3;
  if (t == "S") return 4;
  return 2;
}

// Only the record's side is trimmed in the comparison, so the caller must pass a trimmed code.
std::optional<std::string> FindPreparerRecord(Machine& m, const std::string& code) {
  rt::FileTable& files = m.rt.Files();
  const std::string fileName = m.cb.ProgramDirectory + "PREP.DAT";
  if (!files.Exists(fileName)) return std::nullopt;
  const int n = files.FreeFile();
  files.Open(n, fileName, rt::FileMode::kRandom, kRecordLength);
  rt::CloseOnExit closer(files, n);
  const int64_t count = files.RecordCount(n);
  for (int64_t r = 1; r <= count; ++r) {
    files.GetRecord(n, r);
    std::string_view record = files.RecordBuffer(n);
    // The record is copied out of the file buffer before closer closes the file.
    if (Text::Trim(record.substr(kCodeAt, kCodeWidth)) == code) return std::string(record);
  }
  return std::nullopt;
}

void SetPreparerName(Machine& m) {
  const auto& options = m.cb.EntryText32;
  std::string name = options(kPreparerName).Str();
  if (Text::IsBlank(name)) name = options(kFirmName).Str();
  m.cb.PreparerName = Text::Trim(name);

  if (options(kUsePreparerFile).View().front() != 'Y') return;
  std::string code = m.cb.EntryText5(PreparerCodeField(m.cb.ReturnTypeLetter)).Str();
  // A blank code would otherwise match the first record whose code is blank.
  if (Text::IsBlank(code)) return;
  std::optional<std::string> record = FindPreparerRecord(m, Text::Trim(code));
  std::optional<std::string> found;
  // A name field starting with a space is also refused, so " ABC" keeps the default while "ABC  "
  // becomes "ABC".
  if (record) found = record->substr(kNameAt, kNameWidth);
  // A record without a preparer's name keeps the name of the options, as the heading block does.
  if (found && !Text::IsBlank(*found) && found->front() != ' ') m.cb.PreparerName = Text::RTrim(*found);
}

}  // namespace taxsuite::FEDPREP
