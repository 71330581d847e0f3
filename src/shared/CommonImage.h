// The image of the common block: the whole block in a file, so a later run can start where one left off.
//
// Layout (little-endian):
//   header (32 bytes): magic "TSCBIMG" 1Ah, version (16 bits), header size (16 bits), block size (32 bits,
//     5,608), then the string count, string pool bytes, array count and array pool bytes (32 bits each);
//   the 5,608 bytes of the block in layout order: integers (16 bits), currency (64 bits), texts and reserved
//     stretches byte for byte, a string as its number in the string pool (32 bits), an array as its number in
//     the array pool (32 bits, 0 = not dimensioned) and 42 zero bytes;
//   the string pool: per string its length (32 bits) and its bytes;
//   the array pool: per array its element kind (8 bits: 1 integer, 2 currency, 3 string, 4 text, 5 record),
//     its dimension count (8 bits), its element width (32 bits; 0 for strings), the lower and upper bound of
//     each dimension (32 bits each), its element count (32 bits) and the elements in storage order (strings
//     as their numbers in the string pool).
// Strings and arrays are numbered in the order the block meets them, so an image has exactly one form.
// Open files do not travel: the open and fielded flags of DataFileTable, the open flags of
// PrintChannelTable and the three output-channel open flags of PrintCtl are saved cleared.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "shared/SharedCommon.h"

namespace taxsuite {

inline constexpr uint16_t kCommonImageVersion = 1;

std::string SaveCommonImage(const SharedCommon& cb);

// Reads an image into a fresh block. A short image is error 62, one that is not an image of this version,
// is longer than its header says or is inconsistent anywhere is error 54; the detail names `source` and
// the byte where reading stopped. The open-file flags of the loaded block are cleared as well, since an
// image made elsewhere may claim files that are not open in this run.
std::unique_ptr<SharedCommon> LoadCommonImage(std::string_view bytes, std::string_view source);

// Clears the flags of open files (see above).
void ClearOpenFileFlags(SharedCommon& cb);

void SaveCommonImageFile(const SharedCommon& cb, const std::filesystem::path& path);
// Replaces `cb` only when the whole image was read; a missing file is error 53.
void LoadCommonImageFile(SharedCommon& cb, const std::filesystem::path& path);

}  // namespace taxsuite
