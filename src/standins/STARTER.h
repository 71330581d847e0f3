// The starter: our stand-in for the program of the wider suite that starts a chain. It dimensions the
// arrays it owns and loads a return file into the common block.
//
// A return file, line by line (`#` starts a comment outside a text):
//   Member = value                      an integer, a currency amount (exact decimal) or a "text"
//   dim Member lo hi [lo hi]...         dimension an array anew with other bounds
//   Member(i[,j...]) = value            an array element
//   D440 = "1500"   SA3 = "Y"           a field: class letter (S for the second set) and number
//   Table(n).Field = value              a named field of a record element (DataFileTable(2).Layout)
//   record n: A63="1" D357="50"       one record of data file n, packed by its layout (ReturnFiles.h)
//   item n: "Meals" 1501 @71="x"      one entry of itemised list n
//   item 150: "Rent" 1200 key="P2" field=11 owner=2     a keyed statement record
//   select 3: 1 2 5                     selection string 3: the bit string of copies 1, 2 and 5
// Every error is a run-time error whose detail reads `FILE:LINE: message`.
#pragma once

#include <filesystem>
#include <span>
#include <string_view>

#include "runtime/DynArray.h"
#include "shared/Machine.h"
#include "standins/ReturnFiles.h"

namespace taxsuite::STARTER {

struct ArrayDefault {
  std::string_view member;
  int dims;
  rt::Bounds bounds[3];
};

// The default bounds of every array the starter owns, in one table.
std::span<const ArrayDefault> ArrayDefaults();

// Dimensions every array of ArrayDefaults() (the field arrays and option strings filled with blanks) and
// sets WidthTemplates 1 to 8 to texts of the class widths.
void DimensionArrays(SharedCommon& cb);

// Loads the lines of a return file; `fileName` names it in messages. The record and item lines come back,
// parsed, for WriteReturnFiles.
ReturnFileLines LoadReturnText(SharedCommon& cb, std::string_view text, std::string_view fileName);

// The whole start of a chain: Load, then WriteFiles. `shownName` is the file's name as the user gave it.
void Start(Machine& m, const std::filesystem::path& returnFile, std::string_view shownName);
// DimensionArrays, then the return file (a missing, unreadable or folder file says so); nothing is written.
// A file that sets nothing, a ReturnTypeLetter other than C, S, P, F, N, B and I, or on an individual
// return a FilingStatus outside 1 to 5 is error 2 naming the file (and the line).
ReturnFileLines Load(Machine& m, const std::filesystem::path& returnFile, std::string_view shownName);
// The return's files its record and item lines describe, written fresh in the current directory, then the
// transcript line.
void WriteFiles(Machine& m, const ReturnFileLines& lines, std::string_view shownName);

}  // namespace taxsuite::STARTER
