// The input-sheet printer: blank paper copies of the return type's entry screens, picked from a menu.
#pragma once

#include <cstdint>
#include <string>

#include "runtime/DynArray.h"
#include "shared/Machine.h"

namespace taxsuite::PROQRV {

// The menu of input sheets, entries 1..Count() of each array (element 0 is not an entry); the marks list
// holds the marked entries' indices in elements 1..markCount.
struct InputSheetMenu {
  rt::DynArray<std::string> codes;         // 10 characters
  rt::DynArray<std::string> descriptions;  // 48 characters
  rt::DynArray<int16_t> menuNumbers;
  rt::DynArray<int16_t> marks;
  int16_t markCount = 0;
  int Count() const { return codes.IsDimensioned() ? codes.UBound() : 0; }
};

// The input-screen list of the return type.
std::string InputScreenListName(const Machine& m);

// Reads the input-screen list into the menu (its placeholders expanded for the return type) and into
// InputScreenTable (entries 1..m-1, element 0 unused); the last record of each list is not kept. A short or
// malformed list is a run-time error naming the file and the record.
void LoadInputScreenList(Machine& m, const std::string& fileName, InputSheetMenu& menu);

// The heading of a sheet from its menu description: the head ("Schedule A", "Form 6252") and the page text
// (" Page 1", or empty).
struct SheetHeading {
  std::string head;
  std::string page;
};
SheetHeading HeadingOf(const std::string& description);

// "Partnership Tax Return" and the others; empty for a letter without one.
std::string ReturnTypeTitle(const std::string& letter);

void Main(Machine& m);

}  // namespace taxsuite::PROQRV
