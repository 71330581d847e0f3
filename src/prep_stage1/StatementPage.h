// The last page of Forms 1065 and 1120S: the "See Stmt." marks of the schedule lines that have a statement,
// and then every supporting statement of the return in a fixed order, the keyed statements of the list
// page codes among the itemised lists of the return's lines. The two stages give their tables.
#pragma once

#include <cstdint>
#include <span>

#include "shared/Machine.h"

namespace taxsuite::StatementPage {

// Statement k prints itemised list k under its line reference and item; element 0 is unused.
struct Statement {
  const char* title;
  const char* item;
  int16_t flag;  // ReturnFlags: "Y" prints the statement
};

// "See Stmt." into the line when the flag is "Y" and the amount field (EntryText15) is not blank.
struct StatementMark {
  int16_t flag, field, line;
};

using StepBody = void (*)(Machine& m);

// One step of the print order: the keyed statements of a key's positions first to last, statement k, or a
// statement of the stage's own.
struct PrintStep {
  const char* key;  // the SUPPLIST key; null for the other two
  int16_t first, last;
  StepBody own = nullptr;
};

constexpr PrintStep Keyed(const char* key, int16_t first, int16_t last) {
  return {key, first, last};
}
constexpr PrintStep ListStatement(int16_t k) {
  return {nullptr, k, k};
}
constexpr PrintStep OwnStatement(StepBody body) {
  return {nullptr, 0, 0, body};
}

struct Page {
  std::span<const StatementMark> marksBefore;  // before the Section 179 label
  int16_t section179Slot, section179Line;
  std::span<const StatementMark> marksAfter;
  int16_t schedulesFlag;  // not "Y": the schedule lines below are emptied
  int16_t firstScheduleLine, lastScheduleLine;
  std::span<const Statement> statements;        // 0 to the last statement
  int16_t firstBalanceSheet, lastBalanceSheet;  // these print beginning and ending amounts
  std::span<const PrintStep> order;
};

void Prepare(Machine& m, const Page& page);

}  // namespace taxsuite::StatementPage
