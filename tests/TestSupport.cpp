/*
 * Gives each test its own empty working directory and supplies binary file access, page extraction
 * and path lookup. SetUp stores the old directory so that TearDown can return to it.
 */
#include "TestSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace taxsuite::test {

void TempDirTest::SetUp() {
  oldCwd_ = std::filesystem::current_path();
  std::string tmpl = (std::filesystem::temp_directory_path() / "taxsuite-test-XXXXXX").string();
  // mkdtemp writes the name it made over the X's, so it needs a writable buffer.
  ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
  dir_ = tmpl;
  std::filesystem::current_path(dir_);
}

void TempDirTest::TearDown() {
  // Leaves the directory before removing it; the error code keeps a failed removal from throwing.
  std::filesystem::current_path(oldCwd_);
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << bytes;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

std::string PageText(const std::string& printed, const std::string& heading) {
  // The line end keeps "COPY 1" from matching "COPY 10". The search for the next page starts past
  // the heading, whose own "FORM " would otherwise end the page at once.
  const std::size_t at = printed.find(heading + "\r\n");
  if (at == std::string::npos) return "";
  const std::size_t end = printed.find("FORM ", at + heading.size());
  return printed.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

std::filesystem::path Fixture(const std::string& relative) {
  const char* root = std::getenv("TAXSUITE_FIXTURES");
  return (root ? std::filesystem::path(root) : SourcePath("tests/fixtures")) / relative;
}

std::filesystem::path SourcePath(const std::string& relative) {
  const char* root = std::getenv("TAXSUITE_SOURCE");
  return std::filesystem::path(root ? root : TAXSUITE_SOURCE_DIR) / relative;
}

}  // namespace taxsuite::test
