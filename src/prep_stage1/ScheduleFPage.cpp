#include "prep_stage1/ScheduleFPage.h"

#include <cstdint>
#include <string>

#include "prep_stage1/ReturnPages.h"
#include "runtime/Currency.h"
#include "runtime/DynArray.h"
#include "runtime/FixedText.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/POPINP3.h"
#include "shared/PRTLIST.h"
#include "shared/SUPPINFO.h"
#include "shared/SUPPLIST.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ScheduleFPage {

namespace {

constexpr int16_t kMethod = 71, kParticipation = 72, kLine23Flag = 73;  // ReturnFlags
constexpr int16_t kPreproductive = 208;                                 // EntryText15
constexpr int16_t kCashLine = 5, kAccrualLine = 6, kParticipatedLine = 8, kNotParticipatedLine = 9;
constexpr int16_t kFirstCashLine = 10, kLastCashLine = 26, kLine23 = 23;
constexpr int16_t kPreproductiveLabel = 63, kPreproductiveAmount = 64;

// An itemised list of a schedule line and its statement texts.
struct LineList {
  int16_t list;
  const char* title;
  const char* item;
  int16_t flag;  // ReturnFlags: "Y" prints the statement
};
constexpr LineList kLine10 = {
    .list = 38, .title = "Form 1065 - Schedule F, Line 10", .item = "Other Income", .flag = 74};
constexpr LineList kLine34 = {
    .list = 39, .title = "Form 1065 - Schedule F, Line 34", .item = "Other Expenses", .flag = 77};
constexpr int16_t kLine10Slot = 89, kLine10Note = 48, kLine10Amount = 49;
// Line 34 notes its list on the row after the preproductive expenses, with the list's own total.
constexpr int16_t kLine34Note = 65, kLine34Amount = 66;
constexpr const char* kSeeAttached = "See Attached";

std::string AmountText(rt::Currency c) {
  return Text::Trim(rt::Str(c));
}

void Mark(Machine& m, int16_t line) {
  m.cb.FormLines(line) = "X";
}

// The statement of a line's list, between opening and closing the channel, when the list has items and its
// flag is "Y"; whether it has items. The tables of texts are made afresh with the list as their last
// element.
bool LineStatement(Machine& m, const LineList& l, int16_t& count) {
  POPINP3::POPINP3(m);
  rt::DynArray<rt::FixedText<60>> titles, items;
  titles.Dim(0, l.list);
  items.Dim(0, l.list);
  titles(l.list) = l.title;
  items(l.list) = l.item;
  SUPPINFO::OpenChannel(m);
  const bool hasItems = PRTLIST::ListItemCount(m, l.list) > 0;
  if (hasItems && FlagIs(m, l.flag, 'Y'))
    PRTLIST::PrintList(m, l.list, titles(l.list).Str(), items(l.list).Str(), "R", count);
  SUPPINFO::CloseChannel(m);
  return hasItems;
}

}  // namespace

void Page1(Machine& m) {
  SharedCommon& cb = m.cb;
  Mark(m, FlagIs(m, kMethod, 'A') ? kAccrualLine : kCashLine);
  Mark(m, FlagIs(m, kParticipation, 'Y') ? kParticipatedLine : kNotParticipatedLine);
  if (FlagIs(m, kLine23Flag, 'Y')) Mark(m, kLine23);
  if (FlagIs(m, kMethod, 'A')) {
    ClearSlots(cb.FormLines, kFirstCashLine, kLastCashLine);
  }
  const std::string preproductive = cb.EntryText15(kPreproductive).Str();
  if (!ReturnPages::IsBlankField(preproductive)) {
    cb.FormLines(kPreproductiveLabel) = "Preprod. Exp. 263A";
    cb.FormLines(kPreproductiveAmount) = AmountText(-AmountOf(preproductive));
  }
  int16_t count = 0;  // PrintList's item count; nothing here reads it
  SUPPLIST::SUPPLIST(m, "PSCHF1", 1, 2, 0);
  SUPPLIST::SUPPLIST(m, "PSCHF1B", 0, 0, 0);
  SUPPLIST::SUPPLIST(m, "PSCHF1", 4, 19, 0);
  if (LineStatement(m, kLine10, count)) cb.FormLines(kLine10Note) = kSeeAttached;
  cb.FormLines(kLine10Amount) = AmountText(cb.AmountsArray(kLine10Slot));
  SUPPLIST::SUPPLIST(m, "PSCHF2", 1, 25, 0);
  if (LineStatement(m, kLine34, count)) {
    cb.FormLines(kLine34Note) = kSeeAttached;
    cb.FormLines(kLine34Amount) = AmountText(cb.ListHeadTable(kLine34.list).FirstTotal());
  }
  SUPPLIST::SUPPLIST(m, "PSCHF2", 28, 28, 0);
}

void Page2(Machine& m) {
  if (FlagIs(m, kMethod, 'C')) m.cb.SkipPageFlag = -1;
}

}  // namespace taxsuite::ScheduleFPage
