// The read-only walk of a return's detail data file that the calculation and print stages share: every
// record read and unpacked into the class arrays in turn, the file closed again after the last one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/Errors.h"
#include "runtime/Paths.h"
#include "shared/INPUT8.h"
#include "shared/Machine.h"

namespace taxsuite::DataFileWalk {

// How a walk counts the records, what it leaves behind and how it reports.
struct WalkRules {
  // CurrentDataFile gets its old value back however the walk ends; otherwise the walk leaves it on the file.
  bool restoreCurrentFile = false;
  // The entry's current record (the one being edited) is left as found; otherwise on the last record read.
  bool keepCurrentRecord = true;
  // An error of visit names the file and the record; otherwise it passes as it is.
  bool nameRecordInErrors = true;
  // A number outside DataFileTable has no file; otherwise it is error 9.
  bool outsideTableIsAbsent = false;
};

// The walk of the business forms and their print stages.
inline constexpr WalkRules kFormWalk{.restoreCurrentFile = true,
                                     .keepCurrentRecord = false,
                                     .nameRecordInErrors = false,
                                     .outsideTableIsAbsent = true};

// The entry of data file `file`; error 9 naming the table's bounds outside them.
DataFileEntry& EntryOf(Machine& m, int16_t file);
std::string DataNameOf(Machine& m, int16_t file);

// An entry without a data file name has no file; an absent file is normal (no entries of that kind).
bool Exists(Machine& m, int16_t file, WalkRules rules = {});

// Whole records of the data file (0 when it does not exist), from its layout's record length and the file's
// size; the field tables and the entry are left alone.
int32_t RecordsOf(Machine& m, int16_t file);

// Called with each record number after the record is read and unpacked into the class arrays.
using RecordVisitor = std::function<void(int32_t record)>;

// Sets CurrentDataFile to the file and, when the file exists, reads and unpacks records 1 to its record
// count, calling visit(r) after each, then closes it. False, with nothing visited, when the file does not
// exist.
bool Walk(Machine& m, int16_t file, const RecordVisitor& visit, WalkRules rules = {});
// The same walk with the rules first, so that a long visitor can come last.
inline bool Walk(Machine& m, int16_t file, WalkRules rules, const RecordVisitor& visit) {
  return Walk(m, file, visit, rules);
}

}  // namespace taxsuite::DataFileWalk
