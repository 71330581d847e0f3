// The preparer or firm name of the return.
#pragma once

#include <optional>
#include <string>

#include "shared/Machine.h"

namespace taxsuite::FEDPREP {

// PreparerName = option 62 trimmed, or option 61 when 62 is blank; with option 81 "Y" and a preparer code on
// the return, the name of the first record of ProgramDirectory + "PREP.DAT" with that code replaces it.
void SetPreparerName(Machine& m);

// The class B field that holds the return's preparer code: 3 for "I", "P" and "B", 4 for "S", else 2.
int PreparerCodeField(const std::string& returnType);

// The 157 bytes of the first whole record of ProgramDirectory + "PREP.DAT" whose trimmed code (5 bytes at
// 0) is the code, or nothing when there is no file or no such record. A trailing part record is none.
std::optional<std::string> FindPreparerRecord(Machine& m, const std::string& code);

}  // namespace taxsuite::FEDPREP
