/*
 * Puts fuzz input on disk and checks it afterwards. A ScratchDir must be alive first, because the
 * relative names given to WriteBytes and CheckUnchanged resolve in the directory it makes current.
 * Setup errors and changed files both end in Fail, which aborts.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "standins/STARTER.h"

namespace taxsuite::fuzz {

ScratchDir::ScratchDir() : oldCwd_(std::filesystem::current_path()) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "taxsuite-fuzz-XXXXXX").string();
  if (mkdtemp(tmpl.data()) == nullptr) Fail("cannot make a temporary directory");
  dir_ = tmpl;
  std::filesystem::current_path(dir_);
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  // Step out before deleting the directory; the error_code overloads keep the destructor from
  // throwing.
  std::filesystem::current_path(oldCwd_, ec);
  std::filesystem::remove_all(dir_, ec);
}

const SharedCommon& StarterBlock() {
  static const std::unique_ptr<const SharedCommon> block = [] {
    auto cb = std::make_unique<SharedCommon>();
    STARTER::DimensionArrays(*cb);
    return cb;
  }();
  return *block;
}

std::pair<std::string_view, std::string_view> SplitTwo(const uint8_t* data, std::size_t size) {
  if (size < 2) return {};
  const std::string_view rest = AsText(data + 2, size - 2);
  // Bytes 02 01 ask for 258; with 10 bytes left, the first part takes all 10 and the second is
  // empty.
  const std::size_t first = std::min<std::size_t>(data[0] | (data[1] << 8), rest.size());
  return {rest.substr(0, first), rest.substr(first)};
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f) Fail("cannot write the input file");
}

void CheckUnchanged(const std::filesystem::path& path, std::string_view bytes) {
  std::ifstream f(path, std::ios::binary);
  const std::string now((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // A missing file would read as empty and match empty bytes, hence the is_open test.
  if (!f.is_open() || now != bytes) Fail(path.string() + " was changed by reading it");
}

void Fail(std::string_view what) {
  std::fprintf(stderr, "FUZZ FAULT: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace taxsuite::fuzz
