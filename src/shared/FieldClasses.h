// The eight field classes of the return: the class letter, its array in the common block and its width.
#pragma once

#include <string>
#include <string_view>

#include "runtime/Errors.h"
#include "shared/SharedCommon.h"

namespace taxsuite::FieldClass {

inline constexpr int kWidths[8] = {1, 5, 7, 15, 21, 25, 32, 73};
inline constexpr std::string_view kArrayNames[8] = {"ReturnFlags", "EntryText5",  "EntryText7",
                                                    "EntryText15", "EntryText21", "EntryText25",
                                                    "EntryTextG",  "EntryText73"};
// The second set of the same classes, written "SA".."SH" in the return file.
inline constexpr std::string_view kSecondArrayNames[8] = {"SecondClassA", "SecondClassB", "SecondClassC",
                                                          "SecondClassD", "SecondClassE", "SecondClassF",
                                                          "SecondClassG", "SecondClassH"};

// 0..7 for "A".."H" (upper case only), -1 for any other letter.
constexpr int IndexOf(char letter) {
  return letter >= 'A' && letter <= 'H' ? letter - 'A' : -1;
}
constexpr bool IsClass(char letter) {
  return IndexOf(letter) >= 0;
}
// The class width; 0 for a letter that names no class.
constexpr int WidthOf(char letter) {
  return IsClass(letter) ? kWidths[IndexOf(letter)] : 0;
}

// Calls f with the class array of the letter; false (and no call) for a letter outside "A".."H".
template <typename Common, typename F>
bool Visit(Common& cb, char letter, F&& f) {
  switch (letter) {
    case 'A':
      f(cb.ReturnFlags);
      return true;
    case 'B':
      f(cb.EntryText5);
      return true;
    case 'C':
      f(cb.EntryText7);
      return true;
    case 'D':
      f(cb.EntryText15);
      return true;
    case 'E':
      f(cb.EntryText21);
      return true;
    case 'F':
      f(cb.EntryText25);
      return true;
    case 'G':
      f(cb.EntryTextG);
      return true;
    case 'H':
      f(cb.EntryText73);
      return true;
    default:
      return false;
  }
}

// Element `index` of a class array, or error 9 naming the field ("EntryText15(999)").
template <typename Array>
auto& Element(Array& array, char letter, int index) {
  if (!array.Contains(index)) {
    std::string bounds = array.IsDimensioned() ? "outside " + std::to_string(array.LBound()) + " to " +
                                                     std::to_string(array.UBound())
                                               : "not dimensioned";
    rt::Raise(rt::kErrSubscriptOutOfRange,
              std::string(kArrayNames[IndexOf(letter)]) + "(" + std::to_string(index) + ") " + bounds);
  }
  return array(index);
}

}  // namespace taxsuite::FieldClass
