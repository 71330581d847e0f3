// What the stage-2 pages and the depreciation pass share about the depreciation list data file: the return
// type of the program, a record's fields copied into ActivityTitles, the activity code and the property
// record of a rental activity in data file 1.
#pragma once

#include <cstdint>
#include <string>

#include "calc_business/DEPRC40F.h"
#include "shared/Machine.h"

namespace taxsuite::ActivityList {

enum class ReturnKind { kPartnership, kSCorporation, kCorporation };

// The property data file of the rental activities.
constexpr int16_t kPropertyFile = 1;

// ActivityTitles dimensioned 0 to the field count, field i of the current record into the element its
// descriptor numbers.
void FillTitles(Machine& m, const DEPRC40F::ListDataFile& list);

// Field n as ActivityTitles holds it (40 characters) and right-trimmed.
std::string Title(const Machine& m, int n);
std::string Trimmed(const Machine& m, int n);
double ValueOf(const Machine& m, int n);

// The return type's letter of the shared activity tests: 'P', 'S' or 'C'.
char ReturnLetter(ReturnKind kind);

// The kind letter (first character of field 0), the three-character activity code and, for a rental
// activity, the property's record number (characters 2 and 3 as a two-byte integer).
char KindOf(const std::string& field0);
std::string CodeOf(const std::string& field0);
int16_t PropertyOf(const std::string& field0);

// Record r of data file 1 read and unpacked into the field arrays (CurrentDataFile is 1 meanwhile and given
// back), the file closed again. False, with nothing read, when data file 1 does not exist or has no record r.
bool ReadProperty(Machine& m, int32_t record);

// Does the list record whose field 0 is given stand for a Form 4562 copy? The return's own activity by the
// shared test, farming (partnership) by EntryText15(223) and its "Y" mark ReturnFlags(76), a rental by its
// property record (read into the field arrays); a corporation's every record; any other kind letter never.
bool RecordQualifies(Machine& m, ReturnKind kind, const std::string& field0);

}  // namespace taxsuite::ActivityList
