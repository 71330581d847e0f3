/*
 * Exercises an array whose bounds are set at run time and whose subscripts are checked at each
 * access. A subscript out of range, a wrong number of subscripts or bad bounds raise error 9, and
 * a size over the byte cap raises the out-of-memory error. Dim replaces the elements with fresh
 * ones only when it succeeds; a refused Dim changes nothing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "runtime/Currency.h"
#include "runtime/DynArray.h"
#include "runtime/Errors.h"
#include "runtime/FixedText.h"

namespace taxsuite::rt {
namespace {

using test::ErrorNumberOf;

// Before Dim there are no bounds to report, so asking for them is an error too and doesn't return
// 0.
TEST(DynArray, NotDimensionedUntilDimensioned) {
  DynArray<Currency> a;
  EXPECT_FALSE(a.IsDimensioned());
  EXPECT_EQ(a.Count(), 0u);
  EXPECT_EQ(ErrorNumberOf([&] { (void)a(0); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { (void)a.LBound(); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { (void)a.UBound(); }), kErrSubscriptOutOfRange);
}

TEST(DynArray, EveryIndexOutsideTheBoundsIsErrorNine) {
  DynArray<int16_t> a;
  a.Dim(-1, 3);
  EXPECT_EQ(a.Count(), 5u);
  EXPECT_EQ(a.LBound(), -1);
  EXPECT_EQ(a.UBound(), 3);
  a(-1) = 7;
  a(3) = 9;
  EXPECT_EQ(a(-1), 7);
  EXPECT_EQ(a.Elements()[4], 9);
  // The last value is one above the 32-bit range. It must be checked in 64 bits, because cut to 32
  // it would turn negative.
  for (int64_t bad : {int64_t{-2}, int64_t{4}, int64_t{std::numeric_limits<int32_t>::max()} + 1}) {
    EXPECT_EQ(ErrorNumberOf([&] { (void)a(bad); }), kErrSubscriptOutOfRange) << "index " << bad;
  }
  EXPECT_EQ(ErrorNumberOf([&] { (void)a(0, 0); }), kErrSubscriptOutOfRange);  // wrong number of subscripts
  EXPECT_EQ(ErrorNumberOf([&] { (void)a.UBound(2); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { (void)a.LBound(0); }), kErrSubscriptOutOfRange);
}

TEST(DynArray, SeveralDimensionsInStorageOrder) {
  DynArray<int32_t> a;
  // Sizes 2, 4 and 1 make 8 elements. The offset of (2, 3, 5) is (1 * 4 + 3) * 1 + 0 = 7, the last
  // one.
  a.Dim({{1, 2}, {0, 3}, {5, 5}});
  EXPECT_EQ(a.Dimensions(), 3);
  EXPECT_EQ(a.Count(), 8u);
  EXPECT_EQ(a.LBound(2), 0);
  EXPECT_EQ(a.UBound(3), 5);
  a(1, 1, 5) = 11;
  a(2, 0, 5) = 20;
  a(2, 3, 5) = 23;
  EXPECT_EQ(a.Elements()[1], 11);  // the last subscript varies fastest
  EXPECT_EQ(a.Elements()[4], 20);
  EXPECT_EQ(a.Elements()[7], 23);
  EXPECT_EQ(a.At({2, 3, 5}), 23);
  EXPECT_EQ(ErrorNumberOf([&] { (void)a(1, 4, 5); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { (void)a(1, 0, 6); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { (void)a.At({1, 0}); }), kErrSubscriptOutOfRange);
}

TEST(DynArray, UpToEightDimensions) {
  DynArray<int16_t> a;
  a.Dim(std::vector<Bounds>(8, Bounds{0, 1}));
  EXPECT_EQ(a.Count(), 256u);
  a(1, 1, 1, 1, 1, 1, 1, 1) = 5;
  EXPECT_EQ(a.Elements()[255], 5);
  EXPECT_EQ(ErrorNumberOf([&] { a.Dim(std::vector<Bounds>(9, Bounds{0, 1})); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(ErrorNumberOf([&] { a.Dim(std::vector<Bounds>{}); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(a.Count(), 256u);  // a refused Dim leaves the array as it was
  EXPECT_EQ(a(1, 1, 1, 1, 1, 1, 1, 1), 5);
}

TEST(DynArray, BadBoundsAreRefused) {
  DynArray<int16_t> a;
  a.Dim(0, 2);
  a(2) = 4;
  EXPECT_EQ(ErrorNumberOf([&] { a.Dim(3, 2); }), kErrSubscriptOutOfRange);
  EXPECT_EQ(a(2), 4);
  // The full 32-bit range is counted in 64 bits, not wrapped, and is far too large.
  const int32_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(ErrorNumberOf([&] { a.Dim(lo, hi); }), kErrOutOfMemory);
  EXPECT_EQ(ErrorNumberOf([&] { a.Dim({{0, 9999}, {0, 9999}}); }), kErrOutOfMemory);
  // Bounds at the very top of the range are valid, and the offset is still hi - (hi - 1) = 1.
  a.Dim(hi - 1, hi);
  a(hi) = 1;
  EXPECT_EQ(a.Elements()[1], 1);
}

// Found by fuzzing the return file: "dim EntryText73 0 60000000" asked for 4.4 GB. The cap is on bytes, so
// wide elements get fewer of them.
TEST(DynArray, AnArrayTakesAtMostItsByteCap) {
  DynArray<FixedText<73>> wide;
  EXPECT_EQ(ErrorNumberOf([&] { wide.Dim(0, 60000000); }), kErrOutOfMemory);
  EXPECT_FALSE(wide.IsDimensioned());
  // The element limit is derived from the element size, so the largest array is tested without a
  // fixed figure. Bounds 1 to most just fit, and 0 to most are one element too many.
  const auto most = static_cast<int32_t>(DynArray<FixedText<73>>::kMaxElements);
  wide.Dim(1, most);
  EXPECT_EQ(wide.Count(), static_cast<std::size_t>(most));
  EXPECT_EQ(ErrorNumberOf([&] { wide.Dim(0, most); }), kErrOutOfMemory);
  DynArray<int16_t> narrow;
  narrow.Dim(1, most + 1);  // more elements than the wide array may have, in fewer bytes
  EXPECT_EQ(narrow.Count(), static_cast<std::size_t>(most) + 1);
  // 4096 * 1025 elements of two bytes are 8,396,800 bytes: each dimension is modest, but the
  // product is over the cap.
  EXPECT_EQ(ErrorNumberOf([&] { narrow.Dim({{1, 4096}, {1, 1025}}); }), kErrOutOfMemory);
}

TEST(DynArray, DimAnewAndEraseDropTheOldElements) {
  DynArray<FixedText<4>> a;
  a.Dim(1, 3);
  EXPECT_EQ(a(2).Str(), std::string(4, '\0'));  // fresh elements are NUL bytes
  a(2) = "AB";
  // Index 2 exists before and after, yet its "AB" must be gone: elements are not carried over.
  a.Dim(0, 5);
  EXPECT_EQ(a.Count(), 6u);
  EXPECT_EQ(a(2).Str(), std::string(4, '\0'));
  a(5) = "WXYZ";
  a.Erase();
  EXPECT_FALSE(a.IsDimensioned());
  EXPECT_EQ(a.Count(), 0u);
  EXPECT_EQ(ErrorNumberOf([&] { (void)a(5); }), kErrSubscriptOutOfRange);
  // Covers the index that held "WXYZ" before Erase, so old contents would show here.
  a.Dim(5, 5);
  EXPECT_EQ(a(5).Str(), std::string(4, '\0'));
}

}  // namespace
}  // namespace taxsuite::rt
