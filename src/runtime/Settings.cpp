/*
 * Turns the text of a settings file into two maps, one from drive letter to folder and one from
 * device name to path. Load picks the file, LoadFile reads it and works out its folder, and Parse
 * fills the maps. Parse raises an error at the first malformed line, so no half-filled object gets
 * out. Parser, setter and lookup all put drive letters in upper case, which is what makes them
 * match.
 */
#include "runtime/Settings.h"

#include <cctype>
#include <cstdlib>

#include "runtime/Errors.h"
#include "runtime/Paths.h"

namespace taxsuite::rt {

namespace {
constexpr std::string_view kBlanks = " \t\r";

std::string_view Trim(std::string_view s) {
  std::size_t b = s.find_first_not_of(kBlanks);
  if (b == std::string_view::npos) return {};
  std::size_t e = s.find_last_not_of(kBlanks);
  return s.substr(b, e - b + 1);
}

[[noreturn]] void Malformed(std::string_view fileName, int line, const std::string& what) {
  Raise(kErrSyntaxError, std::string(fileName) + ":" + std::to_string(line) + ": " + what);
}
}  // namespace

Settings Settings::Load() {
  // A variable that is set but empty counts as unset.
  if (const char* named = std::getenv(std::string(kSettingsEnvVar).c_str()); named != nullptr && *named) {
    return LoadFile(named);
  }
  // With the error code, a check that fails counts as no file instead of throwing.
  std::error_code ec;
  if (std::filesystem::exists(kSettingsFileName, ec)) return LoadFile(kSettingsFileName);
  return Settings{};
}

Settings Settings::LoadFile(const std::filesystem::path& file) {
  // Absolute, so that its paths still hold once the run has gone into the return's folder.
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::absolute(file, ec).parent_path();
  return Parse(ReadUserFile(file, "settings file"), file.string(), folder);
}

Settings Settings::Parse(std::string_view text, std::string_view fileName,
                         const std::filesystem::path& baseDir) {
  Settings s;
  int lineNo = 0;
  while (!text.empty()) {
    std::size_t nl = text.find('\n');
    std::string_view line = Trim(text.substr(0, nl));
    // The last line may lack its newline: nl is then npos, substr took all the rest and the loop
    // ends.
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++lineNo;
    if (line.empty() || line.front() == '#') continue;

    // Only the first = splits the line, so a path may contain more of them.
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) Malformed(fileName, lineNo, "expected NAME = PATH");
    std::string key = UpperAscii(Trim(line.substr(0, eq)));
    std::string_view value = Trim(line.substr(eq + 1));
    if (value.empty()) Malformed(fileName, lineNo, "no path after \"=\"");
    // Under the / operator an absolute value replaces baseDir and a relative one is appended.
    std::filesystem::path target = baseDir.empty() ? std::filesystem::path(value) : baseDir / value;

    if (key.rfind("DRIVE", 0) == 0) {
      std::string_view letter = Trim(std::string_view(key).substr(5));
      // The length test comes first so that key[5] exists. DRIVECD fails for want of a blank,
      // DRIVE CD for its two letters.
      if (key.size() < 7 || (key[5] != ' ' && key[5] != '\t') || letter.size() != 1 || letter[0] < 'A' ||
          letter[0] > 'Z') {
        Malformed(fileName, lineNo, "a drive is one letter, as in \"drive C = /srv/tax\"");
      }
      if (s.drives_.count(letter[0]))
        Malformed(fileName, lineNo, "drive " + std::string(letter) + " set twice");
      s.drives_[letter[0]] = target;
      continue;
    }
    std::optional<std::string> device = DeviceName(key);
    // The key must already be the exact name DeviceName gives back; it is also the map key that
    // Device looks up.
    if (!device || *device != key) {
      Malformed(fileName, lineNo,
                "unknown setting " + QuoteInMessage(key) + " (LPT1-LPT3, COM1-COM3, SCRN or drive LETTER)");
    }
    if (s.devices_.count(key)) Malformed(fileName, lineNo, key + " set twice");
    s.devices_[key] = target;
  }
  return s;
}

std::optional<std::filesystem::path> Settings::Drive(char letter) const {
  auto it = drives_.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
  if (it == drives_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::filesystem::path> Settings::Device(std::string_view canonicalName) const {
  auto it = devices_.find(canonicalName);
  if (it == devices_.end()) return std::nullopt;
  return it->second;
}

// Replaces an earlier mapping, where Parse refuses a second one.
void Settings::SetDrive(char letter, std::filesystem::path folder) {
  drives_[static_cast<char>(std::toupper(static_cast<unsigned char>(letter)))] = std::move(folder);
}

void Settings::SetDevice(std::string_view canonicalName, std::filesystem::path target) {
  devices_[std::string(canonicalName)] = std::move(target);
}

}  // namespace taxsuite::rt
