// A fixed-length text of N bytes: assignment pads with blanks or cuts; a fresh one is N NUL bytes.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace taxsuite::rt {

template <std::size_t N>
class FixedText {
 public:
  static constexpr std::size_t kWidth = N;

  FixedText() { bytes_.fill('\0'); }
  FixedText(std::string_view s) { Assign(s); }  // NOLINT: texts convert as the run-time's assignment does
  FixedText& operator=(std::string_view s) {
    Assign(s);
    return *this;
  }

  // A fixed text of another width assigns as its N bytes do.
  template <std::size_t M>
  FixedText& operator=(const FixedText<M>& o) {
    Assign(o.View());
    return *this;
  }

  void Assign(std::string_view s) {
    std::size_t n = std::min(N, s.size());
    if (n > 0) std::memmove(bytes_.data(), s.data(), n);  // s may be a piece of this very text
    std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(n), bytes_.end(), ' ');
  }

  std::string Str() const { return std::string(bytes_.data(), N); }
  operator std::string() const { return Str(); }  // NOLINT
  std::string_view View() const { return std::string_view(bytes_.data(), N); }
  char* Data() { return bytes_.data(); }
  const char* Data() const { return bytes_.data(); }
  static constexpr std::size_t Size() { return N; }

  friend bool operator==(const FixedText& a, const FixedText& b) { return a.bytes_ == b.bytes_; }
  friend bool operator==(const FixedText& a, std::string_view s) { return a.View() == s; }

 private:
  std::array<char, N> bytes_;
};

}  // namespace taxsuite::rt
