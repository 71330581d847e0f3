#include "shared/FEDPREP.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "runtime/Errors.h"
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

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return Text::UpperCase(std::string(a)) == Text::UpperCase(std::string(b));
}

// A DOS name as a Linux path: backslashes become slashes and each existing component is matched without
// regard to case. Drive letters are not mapped here; such a name is not found.
std::optional<std::filesystem::path> FindDosFile(std::string name) {
  namespace fs = std::filesystem;
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  if (name.size() >= 2 && name[1] == ':') return std::nullopt;
  fs::path at = !name.empty() && name[0] == '/' ? fs::path("/") : fs::path(".");
  std::error_code ec;
  for (const fs::path& part : fs::path(name).relative_path()) {
    std::string wanted = part.string();
    if (wanted.empty()) continue;
    fs::path exact = at / part;
    if (fs::exists(exact, ec)) {
      at = exact;
      continue;
    }
    std::optional<fs::path> match;
    for (fs::directory_iterator it(at, ec), end; !ec && it != end; it.increment(ec)) {
      if (SameNameIgnoringCase(it->path().filename().string(), wanted)) {
        match = it->path();
        break;
      }
    }
    if (!match) return std::nullopt;
    at = *match;
  }
  if (!fs::is_regular_file(at, ec)) return std::nullopt;
  return at;
}

// The bytes of the preparer file, or nothing when it does not exist.
std::optional<std::string> ReadPreparerFile(const std::string& dosName) {
  std::optional<std::filesystem::path> path = FindDosFile(dosName);
  if (!path) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) rt::Raise(rt::ErrorNumberOfErrno(errno), dosName);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) rt::Raise(rt::kErrDeviceIO, dosName);
  return bytes;
}

// The name field of the first whole record whose trimmed code is the code; a trailing part record is none.
std::optional<std::string_view> FindPreparerName(std::string_view file, const std::string& code) {
  for (std::size_t at = 0; at + kRecordLength <= file.size(); at += kRecordLength) {
    std::string_view record = file.substr(at, kRecordLength);
    if (Text::Trim(record.substr(kCodeAt, kCodeWidth)) == code) {
      return record.substr(kNameAt, kNameWidth);
    }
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
  std::optional<std::string> file = ReadPreparerFile(m.cb.ProgramDirectory + "PREP.DAT");
  if (!file) return;
  std::optional<std::string_view> found = FindPreparerName(*file, Text::Trim(code));
  // A record without a preparer's name keeps the name of the options, as the heading block does.
  if (found && !Text::IsBlank(*found) && found->front() != ' ') m.cb.PreparerName = Text::RTrim(*found);
}

}  // namespace taxsuite::FEDPREP
