// What the fuzz targets share: a fresh temporary directory for each input, and the bytes as a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>

#include "runtime/Keyboard.h"
#include "shared/SharedCommon.h"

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

// A block with the arrays the starter dimensions, built once. The starter does the same before every return
// file; that costs most of a run and does not depend on the input, so the targets copy what they need.
const SharedCommon& StarterBlock();

// Two files in one input: a 16-bit little-endian length of the first (cut to what there is), then its bytes,
// then the bytes of the second.
std::pair<std::string_view, std::string_view> SplitTwo(const uint8_t* data, std::size_t size);

// A user who answers every box with Enter at once.
class PressEnter : public rt::KeySource {
 public:
  bool Ready() override { return true; }
  rt::Key Take() override { return rt::keys::kEnter; }
  void Drop() override {}
};

void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

// Reading must leave a user's file as it was: fails unless the file holds exactly these bytes.
void CheckUnchanged(const std::filesystem::path& path, std::string_view bytes);

// A fault the sanitizers cannot see (an endless loop, a promise of the interface broken): report and abort,
// so libFuzzer keeps the input.
[[noreturn]] void Fail(std::string_view what);

}  // namespace taxsuite::fuzz
