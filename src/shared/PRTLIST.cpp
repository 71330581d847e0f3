/*
 * Prints itemised statements with one or two amount columns and a total. Records flow from
 * FetchItems, which walks a list's chain, through ItemRows, which drops those with nothing to
 * print and converts the amounts, to PrintStatement, which lays out the page and adds up.
 * PrintList does this for one list; PrintListCols puts fixed rows and several lists under one
 * total. ListHeadTable must be loaded before a list is fetched, and the channel must be open
 * before printing.
 */
#include "shared/PRTLIST.h"

#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/PADSTR.h"
#include "shared/PRTMISC0.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::PRTLIST {

namespace {

constexpr int kAmountColumn = 16;  // each column of a two-amount statement
constexpr int kRuleWidth = 11;
// Lines a statement's opening needs on its page: title, subtitle, empty line, headings, rule, the first row
// and the three total lines.
constexpr int kOpeningLines = 9;
// The last row, the rule, the total and the double rule.
constexpr int kClosingLines = 4;

struct Columns {
  int count;  // 1 or 2
  std::string first, second;
};

// Outer blanks and case in the kind do not matter. A kind not named here gets one amount column.
Columns ColumnsOf(const std::string& kind) {
  std::string k = Text::UpperCase(Text::Trim(kind));
  if (k == "B") return {2, "Beginning", "Ending"};
  if (k == "A" || k == "O") return {2, "State", "Everywhere"};
  if (k == "M") return {2, "Regular", "Alt. Minimum"};
  return {1, "Amount", ""};
}

// The text in a field of `width` columns; nothing when there is no room (never the whole text).
std::string Cell(const std::string& text, int width) {
  return width <= 0 ? std::string() : PADSTR::LeftJustify(text, " ", static_cast<int16_t>(width));
}

std::string Amount(rt::Currency value, int width) {
  return PRTMISC0::AmountLine("", rt::Str(value), static_cast<int16_t>(width));
}

// A line of the statement: the label with one amount ending at the line's last column, or the label in the
// description column and two amounts in columns of their own.
std::string Line(const Columns& c, int width, const std::string& label, rt::Currency first,
                 rt::Currency second) {
  if (c.count == 1) return PRTMISC0::AmountLine(label, rt::Str(first), static_cast<int16_t>(width));
  // With a width of 80 the label gets 48 columns and each amount 16.
  return Cell(Text::Trim(label), width - 2 * kAmountColumn) + Amount(first, kAmountColumn) +
         Amount(second, kAmountColumn);
}

std::string Rule(const Columns& c, int width, char ch) {
  std::string rule(kRuleWidth, ch);
  if (c.count == 1) return Text::Repeat(" ", width - kRuleWidth) + rule;
  // Five blanks and 11 rule characters make up the 16 of an amount column, so the rule ends at the
  // column's right edge.
  std::string column = Text::Repeat(" ", kAmountColumn - kRuleWidth) + rule;
  return Cell("", width - 2 * kAmountColumn) + column + column;
}

std::string Headings(const Columns& c, int width) {
  if (c.count == 1) return Cell("Description", width - static_cast<int>(c.first.size())) + c.first;
  return Cell("Description", width - 2 * kAmountColumn) + PADSTR::RightJustify(c.first, " ", kAmountColumn) +
         PADSTR::RightJustify(c.second, " ", kAmountColumn);
}

// The page ends here with its footer and the next begins under its heading.
void BreakPage(Machine& m) {
  // The footer belongs to the page being left, so it comes before NewPage.
  SUPPINFO::ContinuedFooter(m);
  SUPPINFO::NewPage(m);
  PRTMISC0::ScheduleHeader(m);
}

// The second amount counts only where it has a column: a one-column item holding nothing else is
// dropped rather than printed as an empty row.
bool Printable(const ItemList::ItemRecord& item, const Columns& c) {
  return !Text::IsBlank(item.Description()) || !Text::IsBlank(item.FirstAmount()) ||
         (c.count == 2 && !Text::IsBlank(item.SecondAmount()));
}

// Both amounts are converted whatever the kind, so an oversized second amount raises the error
// even in a one-column statement.
Row RowOf(Machine& m, const FetchedItem& item, int16_t list) {
  return {Text::Trim(item.Description()), ItemAmount(m, item, item.FirstAmount(), list),
          ItemAmount(m, item, item.SecondAmount(), list)};
}

// The rows of the list's items that have something to print.
std::vector<Row> ItemRows(Machine& m, int16_t list, const Columns& c) {
  std::vector<Row> rows;
  for (const FetchedItem& item : FetchItems(m, list)) {
    if (Printable(item, c)) rows.push_back(RowOf(m, item, list));
  }
  return rows;
}

}  // namespace

ItemList::ListFiles CurrentFiles(const SharedCommon& cb) {
  return cb.StatementSet.empty() ? ItemList::FederalFiles(cb) : ItemList::StatementSetFiles(cb);
}

std::vector<FetchedItem> FetchItems(Machine& m, int16_t list) {
  std::vector<FetchedItem> items;
  ItemList::ListFiles files = CurrentFiles(m.cb);
  // Opening a ListFile creates a missing file, so existence is tested first and a mere look at a
  // list leaves no empty file behind.
  if (!m.rt.Files().Exists(files.list)) return items;
  ItemList::ListFile file(m, files.list);
  // The walk's result is not used: after a bad reference the records met before it are still
  // returned.
  ItemList::Walk(m, file, list, [&](int32_t record, ItemList::ItemRecord& item) {
    FetchedItem fetched;
    // Only the base part is assigned here; the record number is set separately and later names the
    // place in ItemAmount's error.
    static_cast<ItemList::ItemRecord&>(fetched) = item;
    fetched.record = record;
    items.push_back(fetched);
    return true;
  });
  return items;
}

rt::Currency ItemAmount(Machine& m, const FetchedItem& item, std::string_view text, int16_t list) {
  try {
    return AmountOf(text);
  } catch (const rt::RuntimeError& e) {
    // Raises the same error number again, now with the file, record and list where the text
    // stands.
    rt::Raise(e.Number(), CurrentFiles(m.cb).list + " record " + std::to_string(item.record) + " (list " +
                              std::to_string(list) + "): amount \"" + Text::Trim(text) + "\": " + e.Detail());
  }
}

int16_t ListItemCount(Machine& m, int16_t list) {
  int16_t count = 0;
  for (const ItemList::ItemRecord& item : FetchItems(m, list)) {
    // Everything from byte 21 on is tested, 129 characters, so a record with its own layout counts
    // too, and the result can exceed the number of rows PrintList prints.
    std::string text = item.TextAt(21, ItemList::kRecordLength - 21);
    if (!Text::IsBlank(text)) ++count;
  }
  return count;
}

void PrintStatement(Machine& m, const std::string& title, const std::string& subtitle,
                    const std::string& kind, const std::vector<Row>& rows) {
  const Columns c = ColumnsOf(kind);
  SUPPINFO::ApplyStateFormRule(m);
  // A page with no lines yet gets its heading first, a count above 6 gets an empty line as
  // separation, and 1 to 6 lines get neither.
  if (SUPPINFO::LineCount(m) == 0) {
    SUPPINFO::NewPage(m);
    PRTMISC0::ScheduleHeader(m);
  } else if (SUPPINFO::LineCount(m) > 6) {
    SUPPINFO::PrintLine(m, "");
  }
  if (SUPPINFO::LineCount(m) + kOpeningLines > SUPPINFO::kPageLines) BreakPage(m);
  const int width = SUPPINFO::Channel(m).LineWidth();
  SUPPINFO::PrintLine(m, title);
  SUPPINFO::PrintLine(m, subtitle);
  SUPPINFO::PrintLine(m, "");
  SUPPINFO::PrintLine(m, Headings(c, width));
  SUPPINFO::PrintLine(m, Text::Repeat("-", width));
  rt::Currency first, second;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The last row needs room for itself and the three total lines; without it the row moves to
    // the next page with them, so the total is not parted from its last row.
    if (i + 1 == rows.size() && SUPPINFO::LineCount(m) + kClosingLines > SUPPINFO::kPageLines) BreakPage(m);
    SUPPINFO::PrintLine(m, Line(c, width, rows[i].description, rows[i].first, rows[i].second));
    first += rows[i].first;
    // Summed for every kind; Line leaves it out when there is one amount column.
    second += rows[i].second;
  }
  SUPPINFO::PrintLine(m, Rule(c, width, '-'));
  SUPPINFO::PrintLine(m, Line(c, width, "TOTAL", first, second));
  SUPPINFO::PrintLine(m, Rule(c, width, '='));
}

void PrintList(Machine& m, int16_t list, const std::string& title1, const std::string& title2,
               const std::string& kind, int16_t& count) {
  std::vector<Row> rows = ItemRows(m, list, ColumnsOf(kind));
  if (rows.empty()) return;
  PrintStatement(m, title1, title2, kind, rows);
  count = static_cast<int16_t>(rows.size());
}

void PrintListCols(Machine& m, const std::string& flag, const rt::DynArray<std::string>& rowNames,
                   const rt::DynArray<rt::Currency>& rowAmounts,
                   const rt::DynArray<rt::Currency>& rowAmountsB, const rt::DynArray<std::string>& listFlags,
                   const rt::DynArray<int16_t>& listNumbers, const std::string& title,
                   const std::string& item, const std::string& kind, int16_t& count) {
  const Columns c = ColumnsOf(kind);
  std::vector<Row> rows;
  if (Text::LTrim(flag).starts_with('Y')) {
    for (int i = 1; i <= rowNames.UBound(); ++i) {
      // The amount arrays may be shorter than the names; an absent element counts as 0.
      Row r{Text::Trim(rowNames(i)), rowAmounts.Contains(i) ? rowAmounts(i) : rt::Currency(),
            rowAmountsB.Contains(i) ? rowAmountsB(i) : rt::Currency()};
      if (!Text::IsBlank(r.description) || r.first != rt::Currency() || r.second != rt::Currency()) {
        rows.push_back(r);
      }
    }
  }
  for (int i = 1; i <= listNumbers.UBound(); ++i) {
    // A list without a flag element is skipped. Unlike the flag of the fixed rows, this one is not
    // trimmed, so "Y" must be its very first character.
    if (!listFlags.Contains(i) || !listFlags(i).starts_with('Y')) continue;
    std::vector<Row> items = ItemRows(m, listNumbers(i), c);
    rows.insert(rows.end(), items.begin(), items.end());
  }
  if (rows.empty()) return;
  PrintStatement(m, title, item, kind, rows);
  count = static_cast<int16_t>(rows.size());
}

}  // namespace taxsuite::PRTLIST
