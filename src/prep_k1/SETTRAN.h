// The names of the transmittal-letter templates: the default, the firm's copy and the client's copy of each
// kind of letter.
#pragma once

#include "shared/Machine.h"

namespace taxsuite::SETTRAN {

// Rows of TemplateNameTable, one per kind of letter; columns: the default, the firm's copy, the client's
// copy.
constexpr int kFederal = 1;
constexpr int kSC = 2;
constexpr int kPR = 3;
constexpr int kState = 4;
constexpr int kK1 = 5;
constexpr int kDefault = 1;
constexpr int kFirmCopy = 2;
constexpr int kClientCopy = 3;

// TemplateNameTable dimensioned anew (rows 0..5, columns 0..3) and filled; the state row's copies are named
// per state when the copies are made.
void SetTranNames(Machine& m);

}  // namespace taxsuite::SETTRAN
