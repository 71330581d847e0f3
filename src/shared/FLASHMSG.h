// A blinking one-line message on the message line.
#pragma once

#include <string>

#include "shared/Machine.h"

namespace taxsuite::FLASHMSG {

// Row 24, centred about column 39 with the cursor hidden: a left triangle in the normal colours, the text
// blinking in the message colours, a right triangle in the normal colours; no line end.
void FLASHMSG(Machine& m, const std::string& text);

}  // namespace taxsuite::FLASHMSG
