// The help window of a screen field: its help member shown page by page in a framed window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "print_control/HelpLibraryReader.h"
#include "shared/Machine.h"

namespace taxsuite::HELPWIND {

// The member of a field: the first 5 characters of the screen code padded with "X", the field number in 3
// digits, ".ftx" (field 5 of PRINT7 is PRINT005.ftx).
std::string HelpMemberName(const std::string& screenCode, int16_t field);

// The member's lines, cut 60 characters apiece from each piece the reader hands back (8 lines at a time).
// `status` is the reader's last status: 0 read, -1 not in the library, another value an error (no lines).
std::vector<std::string> ReadHelpLines(Machine& m, HelpLibraryReader& reader, const std::string& library,
                                       const std::string& member, int16_t& status);

// Reads the field's help and shows it until Esc (PgDn or the down arrow: next page; PgUp or the up arrow:
// previous). A placement answer "Y" places and sizes the window by the field's row and the text, else it is
// the fixed window of columns 9 to 72. A member not in the library shows "Help not available for this
// field."; any other reader error comes back in `errorStatus` (0 otherwise) and shows nothing.
void HelpWindow(Machine& m, HelpLibraryReader& reader, const std::string& library,
                const std::string& screenCode, int16_t field, int16_t fieldRow, const std::string& placement,
                int16_t& errorStatus);

}  // namespace taxsuite::HELPWIND
