// DOS file names as Linux paths, the device names, and the file helpers that work by name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Settings.h"

namespace taxsuite::rt {

std::string UpperAscii(std::string_view s);
// A name from a fixed-width field without its leading and trailing blanks, tabs and NULs.
std::string_view TrimDosName(std::string_view name);

// The canonical name of a device name, or nothing for a file name. LPT1-LPT3, COM1-COM3, PRN (= LPT1), SCRN
// and CON (= SCRN), in any case, bare or with ":" or ":BIN", also after a directory ("C:\TAX\LPT1"), as DOS
// finds its devices in every folder.
std::optional<std::string> DeviceName(std::string_view name);
// The canonical name of a printer port named bare (LPT1-LPT3, COM1-COM3, PRN = LPT1, in any case), or
// nothing.
std::optional<std::string> PortName(std::string_view name);

// Where a device writes: its mapped path from the settings, else its capture file PRINTOUT/<name>.PRN under
// the current directory.
std::filesystem::path DeviceTarget(std::string_view canonicalName, const Settings& settings);

// A DOS name as a Linux path. Leading and trailing blanks and NULs are dropped (names come from fixed-width
// fields); `\` becomes `/`; a drive letter maps through the settings (unmapped: error 76); every component
// that exists is matched without regard to case (an exact match first); a missing folder on the way is
// error 76; a missing last component keeps the spelling given, so a new file is created as named. A name
// that starts with a slash and no drive is a Linux absolute path. An empty name is error 64.
std::filesystem::path ResolvePath(std::string_view dosName, const Settings& settings);

// Is there a regular file of that name? Blank names, devices and folders answer no; so does a name whose
// folder is missing or whose drive is not mapped.
bool FileExists(std::string_view dosName, const Settings& settings);
// Size in bytes of a file; a missing file is error 53.
int64_t FileSize(std::string_view dosName, const Settings& settings);
// Deletes a file. An empty name or an absent file is no error; a folder is error 75.
void DeleteFile(std::string_view dosName, const Settings& settings);
// The bytes of a file at a resolved path; OS errors by their numbers, a folder error 75.
std::string ReadWholeFile(const std::filesystem::path& path, std::string_view dosName);
// A file the user names on the command line (a return, an image, a key script, a settings file), read
// whole. A failure is the OS error's number with "WHAT PATH: reason" ("not found", "permission denied",
// "is a directory"); `shown` names it as the user gave it (empty: the path).
std::string ReadUserFile(const std::filesystem::path& path, std::string_view what,
                         std::string_view shown = {});
// The reason an OS error gives, in those words.
std::string FailureReason(int err);
// Copies a file's bytes to a new or replaced file. The copy is written beside the target under a temporary
// name and renamed over it, so a failed copy never leaves a damaged target.
void CopyFile(std::string_view fromDosName, std::string_view toDosName, const Settings& settings);
// The names (as they are on disk, sorted) of the regular files that match a name with wildcards
// ("C:\FONTS\*.SFP"): `*` any run of characters and `?` one, without regard to case; "*.*" also matches names
// without a dot. A missing folder gives no names.
std::vector<std::string> MatchingFiles(std::string_view dosWildcards, const Settings& settings);

}  // namespace taxsuite::rt
