// Itemised-list statements of a return line: the count and fetch of a list's items, the statement of one
// list with column headings by list kind, the statement of fixed rows and lists, and the statement layout
// that the keyed statements of SUPPLIST share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Currency.h"
#include "runtime/DynArray.h"
#include "shared/ItemList.h"
#include "shared/Machine.h"

namespace taxsuite::PRTLIST {

// The list files of the lists printed now: the statement set's when StatementSet is not empty, else the
// return's own.
ItemList::ListFiles CurrentFiles(const SharedCommon& cb);

// A record of a list with where it stands in the list file.
struct FetchedItem : ItemList::ItemRecord {
  int32_t record = 0;
};

// The records of list `list` in chain order, through the bounded walk over ListHeadTable (loaded by the
// caller); none when the list file does not exist.
std::vector<FetchedItem> FetchItems(Machine& m, int16_t list);

// An amount text of a fetched item as currency; one too large for an amount is error 6 naming the list
// file, the record and the list.
rt::Currency ItemAmount(Machine& m, const FetchedItem& item, std::string_view text, int16_t list);

// The items of the list whose text part (everything after the list number) is not blank.
int16_t ListItemCount(Machine& m, int16_t list);

// One row of a statement: a description and one or two amounts.
struct Row {
  std::string description;
  rt::Currency first, second;
};

// Prints one statement on the current channel: a fresh page under its heading when nothing stands on the
// page yet, else an empty line; the title, the subtitle, an empty line, the column headings of the kind and
// a rule, kept with the first row and the total on one page; the rows; and the TOTAL lines. The kinds: "R"
// and "G&A" description and amount, "B" beginning and ending, "A" and "O" state and everywhere, "M" regular
// and alternative minimum.
void PrintStatement(Machine& m, const std::string& title, const std::string& subtitle,
                    const std::string& kind, const std::vector<Row>& rows);

// The statement of itemised list `list` under the two titles, on the current channel (open already). When no
// item has a description or an amount nothing prints and count is left; otherwise count is the number of
// items printed.
void PrintList(Machine& m, int16_t list, const std::string& title1, const std::string& title2,
               const std::string& kind, int16_t& count);

// One statement of fixed rows (taken when the flag, leading blanks skipped, begins with "Y"; a row counts
// when its name is not blank or an amount is not 0) followed by the items of each listed list whose flag
// begins with "Y". Nothing prints, and count is left, when nothing counts; otherwise count is the number of
// rows and items printed. Rows and lists count from 1.
void PrintListCols(Machine& m, const std::string& flag, const rt::DynArray<std::string>& rowNames,
                   const rt::DynArray<rt::Currency>& rowAmounts,
                   const rt::DynArray<rt::Currency>& rowAmountsB, const rt::DynArray<std::string>& listFlags,
                   const rt::DynArray<int16_t>& listNumbers, const std::string& title,
                   const std::string& item, const std::string& kind, int16_t& count);

}  // namespace taxsuite::PRTLIST
