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

// The preparer code of the return sits in a different class B field per return type.
int PreparerCodeField(const std::string& returnType) {
  std::string t = Text::Trim(returnType);
  if (t == "I" || t == "P" || t == "B") return 3;
  if (t == "S") return 4;
  return 2;
}

// The name field of the first whole record of the preparer file whose trimmed code is the code, or nothing
// when there is no file or no such record. A trailing part record is none.
std::optional<std::string> FindPreparerName(Machine& m, const std::string& fileName,
                                            const std::string& code) {
  rt::FileTable& files = m.rt.Files();
  if (!files.Exists(fileName)) return std::nullopt;
  const int n = files.FreeFile();
  files.Open(n, fileName, rt::FileMode::kRandom, kRecordLength);
  rt::CloseOnExit closer(files, n);
  const int64_t count = files.RecordCount(n);
  for (int64_t r = 1; r <= count; ++r) {
    files.GetRecord(n, r);
    std::string_view record = files.RecordBuffer(n);
    if (Text::Trim(record.substr(kCodeAt, kCodeWidth)) == code)
      return std::string(record.substr(kNameAt, kNameWidth));
  }
  return std::nullopt;
}

}  // namespace

void SetPreparerName(Machine& m) {
  const auto& options = m.cb.EntryText32;
  std::string name = options(kPreparerName).Str();
  if (Text::IsBlank(name)) name = options(kFirmName).Str();
  m.cb.PreparerName = Text::Trim(name);

  if (options(kUsePreparerFile).View().front() != 'Y') return;
  std::string code = m.cb.EntryText5(PreparerCodeField(m.cb.ReturnTypeLetter)).Str();
  if (Text::IsBlank(code)) return;
  std::optional<std::string> found =
      FindPreparerName(m, m.cb.ProgramDirectory + "PREP.DAT", Text::Trim(code));
  // A record without a preparer's name keeps the name of the options, as the heading block does.
  if (found && !Text::IsBlank(*found) && found->front() != ' ') m.cb.PreparerName = Text::RTrim(*found);
}

}  // namespace taxsuite::FEDPREP
