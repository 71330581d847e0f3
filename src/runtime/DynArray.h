// Dynamic arrays of the run-time: explicit bounds in up to eight dimensions, every access checked.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Errors.h"

namespace taxsuite::rt {

struct Bounds {
  int32_t lower = 0;
  int32_t upper = -1;
};

template <typename T>
class DynArray {
 public:
  static constexpr int kMaxDims = 8;
  // The elements of one array take at most 8 MiB: far more than any array of the system needs, and little
  // enough that bounds read from a user's file (a return file's dim line, an image) cannot exhaust memory.
  static constexpr std::size_t kMaxBytes = std::size_t{1} << 23;
  static constexpr std::size_t kMaxElements = kMaxBytes / sizeof(T);

  // Dimension anew: old elements are gone, fresh elements are T{}.
  void Dim(std::initializer_list<Bounds> dims) { Dim(std::vector<Bounds>(dims)); }
  void Dim(const std::vector<Bounds>& dims) {
    if (dims.empty() || dims.size() > kMaxDims) Raise(kErrSubscriptOutOfRange, "dimension count");
    std::size_t count = 1;
    for (const Bounds& b : dims) {
      if (b.upper < b.lower) Raise(kErrSubscriptOutOfRange, "upper bound below lower bound");
      count *= Extent(b);
      if (count > kMaxElements) Raise(kErrOutOfMemory, "array too large");
    }
    bounds_ = dims;
    elements_.assign(count, T{});
  }
  // One dimension lo..hi.
  void Dim(int32_t lower, int32_t upper) { Dim({Bounds{lower, upper}}); }

  void Erase() {
    bounds_.clear();
    elements_.clear();
  }

  bool IsDimensioned() const { return !bounds_.empty(); }
  int Dimensions() const { return static_cast<int>(bounds_.size()); }
  const std::vector<Bounds>& AllBounds() const { return bounds_; }
  // Bounds of dimension d (1-based, as LBOUND/UBOUND); error 9 when there is none.
  int32_t LBound(int d = 1) const { return BoundsOf(d).lower; }
  int32_t UBound(int d = 1) const { return BoundsOf(d).upper; }
  std::size_t Count() const { return elements_.size(); }

  // Subscripts are integers; a fractional one would need the run-time's rounding, which callers do.
  template <std::integral... I>
  T& operator()(I... idx) {
    return elements_[Offset({static_cast<int64_t>(idx)...})];
  }
  template <std::integral... I>
  const T& operator()(I... idx) const {
    return elements_[Offset({static_cast<int64_t>(idx)...})];
  }
  T& At(const std::vector<int64_t>& idx) { return elements_[Offset(idx)]; }
  const T& At(const std::vector<int64_t>& idx) const { return elements_[Offset(idx)]; }

  // Does the index lie inside the bounds (one dimension)?
  bool Contains(int64_t i) const {
    return bounds_.size() == 1 && i >= bounds_[0].lower && i <= bounds_[0].upper;
  }

  // Elements in storage order (first index varies slowest), for the image and for bulk fills; only Dim and
  // Erase change their number.
  std::span<T> Elements() { return elements_; }
  std::span<const T> Elements() const { return elements_; }

 private:
  // Counted in 64 bits: upper - lower of two 32-bit bounds can overflow 32.
  static std::size_t Extent(const Bounds& b) {
    return static_cast<std::size_t>(int64_t{b.upper} - int64_t{b.lower} + 1);
  }

  const Bounds& BoundsOf(int d) const {
    if (d < 1 || d > static_cast<int>(bounds_.size())) Raise(kErrSubscriptOutOfRange, "no such dimension");
    return bounds_[static_cast<std::size_t>(d - 1)];
  }

  std::size_t Offset(const std::vector<int64_t>& idx) const {
    if (bounds_.empty()) Raise(kErrSubscriptOutOfRange, "array not dimensioned");
    if (idx.size() != bounds_.size()) Raise(kErrSubscriptOutOfRange, "wrong number of dimensions");
    std::size_t off = 0;
    for (std::size_t d = 0; d < bounds_.size(); ++d) {
      const Bounds& b = bounds_[d];
      if (idx[d] < b.lower || idx[d] > b.upper) {
        Raise(kErrSubscriptOutOfRange, "index " + std::to_string(idx[d]) + " outside " +
                                           std::to_string(b.lower) + " to " + std::to_string(b.upper));
      }
      off = off * Extent(b) + static_cast<std::size_t>(idx[d] - b.lower);
    }
    return off;
  }

  std::vector<Bounds> bounds_;
  std::vector<T> elements_;
};

}  // namespace taxsuite::rt
