// What tests share: a fresh temporary directory as the current directory, and file helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "runtime/Currency.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"

namespace taxsuite::rt {

// Amounts in failure messages as the run-time prints them.
inline void PrintTo(const Currency& c, std::ostream* os) {
  *os << Str(c);
}

}  // namespace taxsuite::rt

namespace taxsuite::test {

inline rt::Currency Dollars(int64_t whole) {
  return rt::Currency::FromInt(whole);
}

// Exact amounts for expectations: Cents(12345) is 123.45.
inline rt::Currency Cents(int64_t cents) {
  return rt::Currency::FromRaw(cents * 100);
}

// An amount written as a decimal text, exactly ("112500.01").
inline rt::Currency Amount(const std::string& text) {
  return rt::ToCurrency(std::stod(text));
}

// Each test runs in a fresh temporary directory, removed afterwards.
class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  const std::filesystem::path& Dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
  std::filesystem::path oldCwd_;
};

void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);
// The lines of a print file's page from its heading ("FORM 1040 PAGE 1 COPY 1") up to the next page; empty
// when no page has the heading.
std::string PageText(const std::string& printed, const std::string& heading);
// Path of a file under tests/fixtures.
std::filesystem::path Fixture(const std::string& relative);
// Path of a file under the source tree (examples/, ...).
std::filesystem::path SourcePath(const std::string& relative);

// The run-time error the operation raised, or nothing when it ran through.
template <typename Op>
std::optional<rt::RuntimeError> ErrorOf(Op&& op) {
  try {
    op();
  } catch (const rt::RuntimeError& e) {
    return e;
  }
  return std::nullopt;
}
// Its number, 0 when it ran through.
template <typename Op>
int ErrorNumberOf(Op&& op) {
  std::optional<rt::RuntimeError> e = ErrorOf(std::forward<Op>(op));
  return e ? e->Number() : 0;
}

}  // namespace taxsuite::test
