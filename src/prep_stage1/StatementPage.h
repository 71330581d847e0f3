// The last page of Forms 1065 and 1120S: the "See Stmt." marks of the schedule lines that have a statement,
// and then every supporting statement of the return in a fixed order, the keyed statements of the list
// page codes among the itemised lists of the return's lines. The two stages give their tables.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "shared/Machine.h"

namespace taxsuite::StatementPage {

// Statement k prints itemised list k under its line reference and item; element 0 is unused.
struct Statement {
  const char* title;
  const char* item;
  int16_t flag;  // ReturnFlags: "Y" prints the statement
};

// The text into the line when the flag is "Y" (or is 0, no flag) and the field (EntryText15) is not blank.
struct StatementMark {
  int16_t flag, field, line;
  const char* text = "See Stmt.";
};

using StepBody = void (*)(Machine& m);

// A fixed row of a statement of rows and lists: its name and where its amount comes from.
struct ColumnRow {
  const char* name;
  char source;  // 'D' the value of EntryText15(number), '$' AmountsArray(number), 0 no amount
  int16_t number;
};
// An itemised list of such a statement and its flag (ReturnFlags): "Y" prints its items.
struct ColumnList {
  int16_t list, flag;
};
// Statement k printed through PrintListCols, whatever the flags say: the rows count only when the flag
// (ReturnFlags) is "Y".
struct ColumnStatement {
  int16_t statement, flag;
  std::span<const ColumnRow> rows;
  std::span<const ColumnList> lists;
};

// One step of the print order: the keyed statements of a key's positions first to last, statement k, a
// statement of rows and lists, or a statement of the stage's own.
struct PrintStep {
  const char* key;  // the SUPPLIST key; null for the others
  int16_t first, last;
  StepBody own = nullptr;
  const ColumnStatement* columns = nullptr;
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
constexpr PrintStep ColumnsStatement(const ColumnStatement& s) {
  return {nullptr, s.statement, s.statement, nullptr, &s};
}

struct Page {
  std::span<const StatementMark> marksBefore;  // before the Section 179 label
  int16_t section179Slot, section179Line;      // a line of 0: no label
  std::span<const StatementMark> marksAfter;
  int16_t schedulesFlag;  // not "Y": the schedule lines below are emptied
  int16_t firstScheduleLine, lastScheduleLine;
  std::span<const Statement> statements;        // 0 to the last statement
  int16_t firstBalanceSheet, lastBalanceSheet;  // these print beginning and ending amounts
  std::span<const PrintStep> order;
  bool emptyAfterStatements = false;  // the schedule lines are emptied last, not before the statements
};

void Prepare(Machine& m, const Page& page);

// The statement of the holders of 50% of the voting stock, on channel 1: printed only when the answer flag
// is "Y" and one of the name fields (EntryText21) is filled. Under the page heading, or after an empty line;
// on a new page when 10 lines or fewer are left before line 57; the block of four heading lines, the rows
// and an empty line.
// With headingForNewFile, a target file that did not exist before the channel opened gets the page
// heading first (and so the empty line after it).
struct Ownership {
  int16_t answerFlag, firstName, lastName;
  const char* heading[4];
  bool headingForNewFile = false;
};
void PrintOwnershipStatement(Machine& m, const Ownership& o, const std::vector<std::string>& rows);

// The rows of the corporation's two holders (Forms 1120 and 1120-A), filled or not: the first 20 characters
// of the name, the identifying number as 3-2-4 digits when it has nine, the percentage owned as ###.##.
std::vector<std::string> CorporationOwnerRows(Machine& m);

}  // namespace taxsuite::StatementPage
