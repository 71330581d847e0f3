/*
 * Prints one K-1 line's itemised list at the owner's share and closes it to the amount on the
 * owner's K-1 line. The list chain is gathered in memory first, so a list with nothing to show
 * returns before a line is printed. The items are then scaled, printed and summed, with page
 * breaks decided from the line count. The caller keeps headerState between calls, which lets
 * several statements share one owner block.
 */
#include "prep_k1/PRTLISTK.h"

#include <vector>

#include "runtime/FormatUsing.h"
#include "runtime/NumberText.h"
#include "shared/ItemList.h"
#include "shared/PRTMISC0.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::PRTLISTK {

namespace {

using rt::Currency;

constexpr int16_t kChannel = 5;
constexpr int kAmountWidth = 13;
constexpr int kOwnerBlockLines = 22;
constexpr int kTitleBlockLines = 9;
constexpr int kLastItemLines = 4;

std::string Blanks(int n) {
  return Text::Repeat(" ", n);
}

// The amount in the 13-character field; a zero share is 13 blanks.
std::string AmountField(Currency amount) {
  return amount.IsZero() ? Blanks(kAmountWidth) : rt::FormatUsing("###########,.", amount);
}

// Amounts are tested as text, so an item whose amount is the text "0" still counts as non-blank.
bool NonBlank(const ItemList::ItemRecord& r) {
  return !Text::LTrim(r.Description()).empty() || !Text::LTrim(r.FirstAmount()).empty() ||
         !Text::LTrim(r.SecondAmount()).empty();
}

// Each item is rounded by itself, so the shares can miss the rounded share of the sum: three items
// of 101 at 0.5 give 51 each, 153 in all, while 303 at 0.5 gives 152.
Currency ShareOf(const std::string& amount, Currency ratio) {
  return rt::RoundedProduct(rt::Val(amount) * ratio.ToDouble());
}

void Print(Machine& m, const std::string& line) {
  SUPPINFO::PrintLine(m, line);
}

// The footer has to come before NewPage, while the old page is still current.
void EndPage(Machine& m) {
  SUPPINFO::ContinuedFooter(m);
  SUPPINFO::NewPage(m);
  PRTMISC0::ScheduleHeader(m);
}

// A block that exactly fills the page still fits.
bool WouldOverflow(Machine& m, int lines) {
  return SUPPINFO::LineCount(m) + lines > SUPPINFO::kPageLines;
}

}  // namespace

void PrintK1Supplement(Machine& m, int16_t list, const std::string& lineTitle, const std::string& itemTitle,
                       const std::string& address1, const std::string& address2, int16_t& headerState,
                       const std::string& ownerName, const std::string& ownerId, Currency shareRatio,
                       Currency lineAmount) {
  m.cb.CurrentChannel = kChannel;
  if (!m.cb.ListHeadTable.Contains(list) || m.cb.ListHeadTable(list).FirstRecord() == 0) return;
  const ItemList::ListFiles files = ItemList::FederalFiles(m.cb);
  if (!m.rt.Files().Exists(files.list)) return;
  ItemList::ListFile file(m, files.list);
  m.rt.Files().SetWidth(SUPPINFO::Channel(m).FileNumber(), rt::FileTable::kNoLineBreaking);

  // The chain is read once to count and then printed; a chain that does not end stops at the walk's box.
  std::vector<ItemList::ItemRecord> items;
  ItemList::Walk(m, file, list, [&](int32_t, ItemList::ItemRecord& item) {
    items.push_back(item);
    return true;
  });
  int nonBlank = 0;
  for (const auto& item : items) nonBlank += NonBlank(item) ? 1 : 0;
  if (nonBlank == 0) return;

  Currency total1, total2;
  int read = 0;
  for (const auto& item : items) {
    ++read;
    if (SUPPINFO::LineCount(m) <= 1) PRTMISC0::ScheduleHeader(m);
    if (headerState <= 1) {
      if (WouldOverflow(m, kOwnerBlockLines)) EndPage(m);
      Print(m, Blanks(12) + Text::Repeat("*", 44));
      Print(m, "");
      Print(m, Blanks(12) + "Supplemental Information For Schedule K-1");
      Print(m, "");
      Print(m, Blanks(12) + "Prepared for: " + ownerName);
      Print(m, Blanks(26) + address1);
      Print(m, Blanks(26) + address2);
      Print(m, Blanks(12) + "Identifying Number: " + ownerId);
      Print(m, "");
      // From 0 the state becomes 13, so the test above fails for the remaining items and for later
      // calls that pass the same variable.
      headerState = static_cast<int16_t>(headerState + 13);
    }
    if (read == 1) {
      if (WouldOverflow(m, kTitleBlockLines)) EndPage(m);
      if (SUPPINFO::LineCount(m) > 6) Print(m, "");
      Print(m, Blanks(10) + lineTitle);
      Print(m, Blanks(10) + itemTitle);
      Print(m, Blanks(10) + "Description                                    Amount");
      Print(m, Blanks(10) + Text::Repeat("-", 53));
    }
    const Currency share1 = ShareOf(item.FirstAmount(), shareRatio);
    const Currency share2 = ShareOf(item.SecondAmount(), shareRatio);
    // A described item is printed even when both shares are zero, with a blank amount field.
    if (!(share1.IsZero() && share2.IsZero() && Text::LTrim(item.Description()).empty())) {
      std::string line = Blanks(10) + item.Description() + Blanks(10) + AmountField(share1);
      // The test is on the item's own amount, not on the share: 1 at 0.25 rounds to 0 and still
      // adds the 13 blanks.
      if (rt::Val(item.SecondAmount()) != 0) line += Blanks(2) + AmountField(share2);
      Print(m, line);
      // The last item and the closing lines stand on one page.
      if (nonBlank - read == 1 && WouldOverflow(m, kLastItemLines)) EndPage(m);
    }
    total1 += share1;
    total2 += share2;
  }

  // With shares adding up to 153 against a line amount of 152 the adjustment is -1, and the total
  // is then set to 152 to agree with the K-1.
  if (lineAmount != total1) {
    const Currency difference = lineAmount - total1;
    Print(m, Blanks(10) + "Adjustment for Rounding/Special Alloc." + Blanks(2) +
                 rt::FormatUsing("###########,.", difference));
    total1 = lineAmount;
  }
  const bool second = !total2.IsZero();
  Print(m, Blanks(50) + Text::Repeat("-", 13) + Blanks(2) + (second ? Text::Repeat("-", 13) : ""));
  Print(m, Blanks(10) + "TOTAL" + Blanks(35) + rt::FormatUsing("###########,.", total1) + Blanks(2) +
               (second ? rt::FormatUsing("###########,.", total2) : ""));
  Print(m, Blanks(50) + Text::Repeat("=", 13) + Blanks(2) + (second ? Text::Repeat("=", 13) : ""));
  // The spacing line is left out when the page is full, where it would run past the last line.
  if (!WouldOverflow(m, 1)) Print(m, "");
}

}  // namespace taxsuite::PRTLISTK
