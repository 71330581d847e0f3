/*
 * Marks the schedule lines that have a statement, prints the return's statements in the order its
 * table gives, and prints the ownership statement separately. Prepare drives the page from the
 * Page tables: a print step goes to the keyed statements, a function of the stage, PrintColumns or
 * PrintStatement. The last two share the title and item tables that Prepare builds, indexed by
 * statement number. PrintOwnershipStatement takes ready-made rows, which CorporationOwnerRows can
 * supply.
 */
#include "prep_stage1/StatementPage.h"

#include <string>

#include "prep_stage1/ReturnPages.h"
#include "runtime/Currency.h"
#include "runtime/DynArray.h"
#include "runtime/FixedText.h"
#include "runtime/FormatUsing.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/POPINP3.h"
#include "shared/PRTLIST.h"
#include "shared/PRTMISC0.h"
#include "shared/SUPPINFO.h"
#include "shared/SUPPLIST.h"
#include "shared/TextHelpers.h"

namespace taxsuite::StatementPage {

namespace {

using Texts = rt::DynArray<rt::FixedText<60>>;

void MarkStatements(Machine& m, std::span<const StatementMark> marks) {
  for (const StatementMark& s : marks) {
    // Flag 0 is tested first, so that it never reaches FlagIs as a slot number.
    if ((s.flag == 0 || FlagIs(m, s.flag, 'Y')) &&
        !ReturnPages::IsBlankField(m.cb.EntryText15(s.field).Str()))
      m.cb.FormLines(s.line) = s.text;
  }
}

const char* KindOf(const Page& page, int16_t k) {
  return k >= page.firstBalanceSheet && k <= page.lastBalanceSheet ? "B" : "R";
}

// The channel is opened and closed even when the flag keeps the list from printing.
void PrintStatement(Machine& m, const Page& page, const Texts& titles, const Texts& items, int16_t k,
                    int16_t& count) {
  SUPPINFO::OpenChannel(m);
  if (FlagIs(m, page.statements[static_cast<std::size_t>(k)].flag, 'Y'))
    PRTLIST::PrintList(m, k, titles(k).Str(), items(k).Str(), KindOf(page, k), count);
  SUPPINFO::CloseChannel(m);
}

// A source other than D or $ yields a default Currency, for rows that carry only a name.
rt::Currency RowAmount(Machine& m, const ColumnRow& r) {
  if (r.source == 'D') return AmountOf(m.cb.EntryText15(r.number));
  if (r.source == '$') return m.cb.AmountsArray(r.number);
  return {};
}

// The arrays of the statement made afresh, element 0 of each left empty.
void PrintColumns(Machine& m, const Page& page, const Texts& titles, const Texts& items,
                  const ColumnStatement& s, int16_t& count) {
  SUPPINFO::OpenChannel(m);
  const auto rowCount = static_cast<int32_t>(s.rows.size());
  const auto listCount = static_cast<int32_t>(s.lists.size());
  rt::DynArray<std::string> names, listFlags;
  rt::DynArray<rt::Currency> amounts, amountsB;
  rt::DynArray<int16_t> lists;
  names.Dim(0, rowCount);
  amounts.Dim(0, rowCount);
  // Sized like amounts but not filled here; PrintListCols takes both arrays.
  amountsB.Dim(0, rowCount);
  listFlags.Dim(0, listCount);
  lists.Dim(0, listCount);
  for (int32_t i = 1; i <= rowCount; ++i) {
    const ColumnRow& r = s.rows[static_cast<std::size_t>(i - 1)];
    names(i) = r.name;
    amounts(i) = RowAmount(m, r);
  }
  for (int32_t i = 1; i <= listCount; ++i) {
    const ColumnList& l = s.lists[static_cast<std::size_t>(i - 1)];
    lists(i) = l.list;
    // The flag's text is passed on without being tested here, as the statement's own flag is
    // below.
    listFlags(i) = m.cb.ReturnFlags(l.flag).Str();
  }
  const int16_t k = s.statement;
  PRTLIST::PrintListCols(m, m.cb.ReturnFlags(s.flag).Str(), names, amounts, amountsB, listFlags, lists,
                         titles(k).Str(), items(k).Str(), KindOf(page, k), count);
  SUPPINFO::CloseChannel(m);
}

void EmptyScheduleLines(Machine& m, const Page& page) {
  if (FlagIs(m, page.schedulesFlag, 'Y')) return;
  ClearSlots(m.cb.FormLines, page.firstScheduleLine, page.lastScheduleLine);
}

}  // namespace

void Prepare(Machine& m, const Page& page) {
  SharedCommon& cb = m.cb;
  MarkStatements(m, page.marksBefore);
  // The label comes between the two sets of marks: it replaces an earlier mark on the same line
  // and can itself be replaced by a later one.
  if (page.section179Line > 0 && !cb.AmountsArray(page.section179Slot).IsZero())
    cb.FormLines(page.section179Line) = "Sec. 179";
  MarkStatements(m, page.marksAfter);
  // Emptying at this point also removes marks just made within the range; emptying at the end also
  // removes whatever the statement steps put there.
  if (!page.emptyAfterStatements) EmptyScheduleLines(m, page);
  POPINP3::POPINP3(m);
  // The tables of the statements' texts, made afresh on every run.
  const auto last = static_cast<int32_t>(page.statements.size()) - 1;
  Texts titles, items;
  titles.Dim(0, last);
  items.Dim(0, last);
  for (int32_t k = 0; k <= last; ++k) {
    titles(k) = page.statements[static_cast<std::size_t>(k)].title;
    items(k) = page.statements[static_cast<std::size_t>(k)].item;
  }
  int16_t count = 0;  // PrintList's item count; nothing here reads it
  for (const PrintStep& step : page.order) {
    // ListStatement(7) leaves key, own and columns null, so it falls through to the last branch,
    // where first, here 7, is the statement number.
    if (step.key != nullptr) {
      SUPPLIST::SUPPLIST(m, step.key, step.first, step.last, 0);
    } else if (step.own != nullptr) {
      step.own(m);
    } else if (step.columns != nullptr) {
      PrintColumns(m, page, titles, items, *step.columns, count);
    } else {
      PrintStatement(m, page, titles, items, step.first, count);
    }
  }
  if (page.emptyAfterStatements) EmptyScheduleLines(m, page);
}

void PrintOwnershipStatement(Machine& m, const Ownership& o, const std::vector<std::string>& rows) {
  m.cb.CurrentChannel = 1;
  int16_t step = 1;
  // Nothing is opened or printed on this way out, though CurrentChannel stays 1.
  if (PRTMISC0::CountFilled(m, -1, m.cb.ReturnFlags(o.answerFlag).Str(), "E", o.firstName, o.lastName,
                            step) <= 0)
    return;
  if (o.headingForNewFile) {
    SUPPINFO::ApplyStateFormRule(m);
    // Has to be asked before OpenChannel, which may create the file.
    const bool existed = m.rt.Files().Exists(Text::Trim(SUPPINFO::Channel(m).Target()));
    SUPPINFO::OpenChannel(m);
    if (!existed) PRTMISC0::ScheduleHeader(m);
  }
  SUPPINFO::OpenChannel(m);
  if (SUPPINFO::LineCount(m) == 0) {
    PRTMISC0::ScheduleHeader(m);
  } else {
    SUPPINFO::PrintLine(m, "");
  }
  // The heading stays with its first rows: a new page, which PrintLine begins under its heading at line 6.
  constexpr int16_t kBlockLast = 5, kHeadingLines = 6;
  // With 57 page lines, 47 used leave 10 and force a new page, while 46 leave 11 and do not.
  if (kBlockLast + 5 >= SUPPINFO::kPageLines - SUPPINFO::LineCount(m)) {
    while (SUPPINFO::LineCount(m) != kHeadingLines) SUPPINFO::PrintLine(m, "");
  }
  rt::DynArray<PRTMISC0::BlockLine> block;
  // Only elements 1 to 4 receive heading text; 0 and 5 stay as Dim leaves them.
  block.Dim(0, kBlockLast);
  for (int k = 1; k <= 4; ++k) block(k) = o.heading[k - 1];
  PRTMISC0::PrintBlock(m, block);
  for (const std::string& row : rows) SUPPINFO::PrintLine(m, row);
  SUPPINFO::PrintLine(m, "");
  SUPPINFO::CloseChannel(m);
}

std::vector<std::string> CorporationOwnerRows(Machine& m) {
  struct Owner {
    int name, number, percent;  // EntryText21, EntryText15, EntryText7
  };
  constexpr Owner kOwners[] = {{.name = 3, .number = 86, .percent = 20},
                               {.name = 4, .number = 87, .percent = 21}};
  const SharedCommon& cb = m.cb;
  std::vector<std::string> rows;
  for (const Owner& o : kOwners) {
    // Cutting the name to 20 characters and adding 13 blanks starts the number in column 34, given
    // a name of full width.
    rows.push_back(cb.EntryText21(o.name).Str().substr(0, 20) + std::string(13, ' ') +
                   ReturnPages::IdentifyingNumber(cb.EntryText15(o.number).Str()) + std::string(23, ' ') +
                   rt::FormatUsing("###.##", AmountOf(cb.EntryText7(o.percent))));
  }
  return rows;
}

}  // namespace taxsuite::StatementPage
