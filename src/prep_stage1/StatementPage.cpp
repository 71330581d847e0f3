#include "prep_stage1/StatementPage.h"

#include <string>

#include "prep_stage1/ReturnPages.h"
#include "runtime/DynArray.h"
#include "runtime/FixedText.h"
#include "shared/POPINP3.h"
#include "shared/PRTLIST.h"
#include "shared/PRTMISC0.h"
#include "shared/SUPPINFO.h"
#include "shared/SUPPLIST.h"

namespace taxsuite::StatementPage {

namespace {

using Texts = rt::DynArray<rt::FixedText<60>>;

bool IsY(Machine& m, int flag) {
  return m.cb.ReturnFlags(flag).View()[0] == 'Y';
}

void MarkStatements(Machine& m, std::span<const StatementMark> marks) {
  for (const StatementMark& s : marks) {
    if ((s.flag == 0 || IsY(m, s.flag)) && !ReturnPages::IsBlankField(m.cb.EntryText15(s.field).Str()))
      m.cb.FormLines(s.line) = s.text;
  }
}

void PrintStatement(Machine& m, const Page& page, const Texts& titles, const Texts& items, int16_t k,
                    int16_t& count) {
  SUPPINFO::OpenChannel(m);
  if (IsY(m, page.statements[static_cast<std::size_t>(k)].flag)) {
    const char* kind = k >= page.firstBalanceSheet && k <= page.lastBalanceSheet ? "B" : "R";
    PRTLIST::PrintList(m, k, titles(k).Str(), items(k).Str(), kind, count);
  }
  SUPPINFO::CloseChannel(m);
}

}  // namespace

void Prepare(Machine& m, const Page& page) {
  SharedCommon& cb = m.cb;
  MarkStatements(m, page.marksBefore);
  if (!cb.AmountsArray(page.section179Slot).IsZero()) cb.FormLines(page.section179Line) = "Sec. 179";
  MarkStatements(m, page.marksAfter);
  if (!IsY(m, page.schedulesFlag)) {
    for (int16_t k = page.firstScheduleLine; k <= page.lastScheduleLine; ++k) cb.FormLines(k) = "";
  }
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
    if (step.key != nullptr) {
      SUPPLIST::SUPPLIST(m, step.key, step.first, step.last, 0);
    } else if (step.own != nullptr) {
      step.own(m);
    } else {
      PrintStatement(m, page, titles, items, step.first, count);
    }
  }
}

void PrintOwnershipStatement(Machine& m, const Ownership& o, const std::vector<std::string>& rows) {
  m.cb.CurrentChannel = 1;
  int16_t step = 1;
  if (PRTMISC0::CountFilled(m, -1, m.cb.ReturnFlags(o.answerFlag).Str(), "E", o.firstName, o.lastName,
                            step) <= 0)
    return;
  SUPPINFO::OpenChannel(m);
  if (SUPPINFO::LineCount(m) == 0) {
    PRTMISC0::ScheduleHeader(m);
  } else {
    SUPPINFO::PrintLine(m, "");
  }
  // The heading stays with its first rows: a new page, which PrintLine begins under its heading at line 6.
  constexpr int16_t kBlockLast = 5, kHeadingLines = 6;
  if (kBlockLast + 5 >= SUPPINFO::kPageLines - SUPPINFO::LineCount(m)) {
    while (SUPPINFO::LineCount(m) != kHeadingLines) SUPPINFO::PrintLine(m, "");
  }
  rt::DynArray<PRTMISC0::BlockLine> block;
  block.Dim(0, kBlockLast);
  for (int k = 1; k <= 4; ++k) block(k) = o.heading[k - 1];
  PRTMISC0::PrintBlock(m, block);
  for (const std::string& row : rows) SUPPINFO::PrintLine(m, row);
  SUPPINFO::PrintLine(m, "");
  SUPPINFO::CloseChannel(m);
}

}  // namespace taxsuite::StatementPage
