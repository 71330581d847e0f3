// The field assignments of an individual form page: a text file of records (line number, source code,
// source index) that says which field or amount of the return each line of FormLines shows.
#pragma once

#include <string>

#include "shared/Machine.h"

namespace taxsuite::AUTOLOAD {

// Reads the records of the file in order and stores each named value into FormLines(line); a later record
// for the same line replaces an earlier one. A code the table does not know, a line outside FormLines and an
// index outside its source array change nothing. The caller has tested that the file exists. A file that
// ends inside a record is error 62, a number item that is not a number error 13, both naming the file and
// the record.
void LoadFieldAssignments(Machine& m, const std::string& fileName);

}  // namespace taxsuite::AUTOLOAD
