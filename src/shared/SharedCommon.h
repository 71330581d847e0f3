// The common block (filled in by the common-block work).
#pragma once

namespace taxsuite {

struct SharedCommon {};

}  // namespace taxsuite
