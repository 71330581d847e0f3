// Entity name and address lines, the current print job and the names of the current form's files.
#pragma once

#include <string>

#include "print_control/FULLNAMS.h"
#include "shared/Machine.h"

namespace taxsuite::PRTMISC {

// The taxpayer (EntryText15 1 and 2, ReturnFlags 1, EntryText5 30) and the spouse (EntryText15 4 and 5,
// ReturnFlags 2, EntryText5 31) as the fields hold them.
FULLNAMS::PersonName Taxpayer(const Machine& m);
FULLNAMS::PersonName Spouse(const Machine& m);

// JoinNames of the taxpayer and the spouse.
std::string EntityName(const Machine& m);

// CSZ of the return type's city field, the state (EntryText5 1) and its ZIP field: "I" EntryTextG 1 and
// EntryText15 8; "F", "N", "B" EntryText21 1 and EntryText15 1; others EntryText25 1 and EntryText15 1.
std::string EntityCityStateZip(const Machine& m);

// FormPage and FormInstance from the print-control record's page and copy number; JobValueA, B and C from
// the current job's integers at bytes 93, 74 and 76; then CurrentJobTitle.
void LoadCurrentJob(Machine& m);

// FormShortTitle = characters 4 to 25 of the current job's title without blanks and NULs at either end.
void CurrentJobTitle(Machine& m);

// FormIndex, FormCode, FormAttribute and FormId of the current job's forms master entry, and the names of
// the current form's files, page and copy (see the folder README). A print code the forms master list does
// not hold is error 9, naming the code.
void FormFileNames(Machine& m);

}  // namespace taxsuite::PRTMISC
