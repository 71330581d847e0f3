// What the fuzz targets share: a fresh temporary directory for each input, and the bytes as a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

namespace taxsuite::fuzz {

// A fresh temporary directory as the current directory while the object lives; removed afterwards.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& Path() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::filesystem::path oldCwd_;
};

inline std::string_view AsText(const uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

// A fault the sanitizers cannot see (an endless loop, a promise of the interface broken): report and abort,
// so libFuzzer keeps the input.
[[noreturn]] void Fail(std::string_view what);

}  // namespace taxsuite::fuzz
