#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace taxsuite::fuzz {

ScratchDir::ScratchDir() : oldCwd_(std::filesystem::current_path()) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "taxsuite-fuzz-XXXXXX").string();
  if (mkdtemp(tmpl.data()) == nullptr) Fail("cannot make a temporary directory");
  dir_ = tmpl;
  std::filesystem::current_path(dir_);
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  std::filesystem::current_path(oldCwd_, ec);
  std::filesystem::remove_all(dir_, ec);
}

void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!f) Fail("cannot write the input file");
}

void Fail(std::string_view what) {
  std::fprintf(stderr, "FUZZ FAULT: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

}  // namespace taxsuite::fuzz
