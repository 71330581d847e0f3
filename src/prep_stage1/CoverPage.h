// The cover page of the business returns: the preparer line and the lines centred in their fields. The
// three stage-1 programs run the same block.
#pragma once

#include <cstdint>
#include <string>

#include "shared/Machine.h"

namespace taxsuite::CoverPage {

// The trimmed text after half the free width of blanks (halves to even) when it is shorter than the
// width; otherwise the text exactly as it was.
std::string Centred(const std::string& text, int16_t width);

// Page 1.
void PreparePage1(Machine& m);

}  // namespace taxsuite::CoverPage
