// The settings file TAXSUITE.CFG: drive letters and devices mapped to Linux paths.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace taxsuite::rt {

constexpr std::string_view kSettingsFileName = "TAXSUITE.CFG";
constexpr std::string_view kSettingsEnvVar = "TAXSUITE_CONFIG";

// Lines are `LPT1 = /dev/usb/lp0` (a device: LPT1-LPT3, COM1-COM3 or SCRN), `drive C = /srv/tax`, blank or
// `#` comments. Names and the word "drive" are read in any case. A relative path is taken from the folder of
// the settings file. A malformed line is error 2 naming the file and the line.
class Settings {
 public:
  // The file named by TAXSUITE_CONFIG (it must exist; a relative name is taken from the current directory),
  // else TAXSUITE.CFG in the current directory when it is there, else no mappings at all. The command line
  // loads it in the directory where the user ran it, before it goes into the return's folder.
  static Settings Load();
  // A missing, unreadable or folder file is an error saying so ("settings file X: not found").
  static Settings LoadFile(const std::filesystem::path& file);
  // `fileName` names the file in error messages; relative paths are taken from `baseDir`.
  static Settings Parse(std::string_view text, std::string_view fileName,
                        const std::filesystem::path& baseDir);

  // The folder a drive letter (any case) stands for; nothing when it is not mapped.
  std::optional<std::filesystem::path> Drive(char letter) const;
  // The path a device (its canonical name: "LPT1", "COM2", "SCRN") is mapped to; nothing when it is not.
  std::optional<std::filesystem::path> Device(std::string_view canonicalName) const;

  void SetDrive(char letter, std::filesystem::path folder);
  void SetDevice(std::string_view canonicalName, std::filesystem::path target);

 private:
  std::map<char, std::filesystem::path> drives_;
  std::map<std::string, std::filesystem::path, std::less<>> devices_;
};

}  // namespace taxsuite::rt
