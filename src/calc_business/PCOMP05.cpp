#include "calc_business/PCOMP05.h"

#include <string>

#include "calc_business/CALCMSC1.h"
#include "calc_business/DEPRC40F.h"
#include "calc_business/LOADLIST.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::PCOMP05 {

namespace {

using CALCMSC1::ValueOrDefault;

// The list, its Schedule K field (class D) and the flag (class A) of each itemised line.
struct ItemisedLine {
  int16_t list;
  int totalField;
  int flagField;
};
constexpr ItemisedLine kCasualtyGains{.list = 9, .totalField = 42, .flagField = 30};
constexpr ItemisedLine kCasualtyLoss{.list = 12, .totalField = 47, .flagField = 33};
constexpr ItemisedLine kCredits{.list = 16, .totalField = 59, .flagField = 37};
constexpr ItemisedLine kAmtItems{.list = 17, .totalField = 68, .flagField = 39};

void Post(Machine& m, const ItemisedLine& line, std::string_view description, rt::Currency amount) {
  LOADLIST::PostToLine(m, line.list, description, amount, line.totalField, line.flagField);
}

// Slots 390 and 394 over the depreciation list, records marked "PASS" in field 186 left out.
void AmtDepreciation(Machine& m) {
  constexpr int16_t kPassMark = 186, kAmtDepreciation = 185, kPreference = 184;
  auto& a = m.cb.AmountsArray;
  if (!DEPRC40F::ListDataFile::Exists(m)) return;
  DEPRC40F::ListDataFile list(m);
  const int64_t count = list.RecordCount();
  for (int64_t record = 1; record <= count; ++record) {
    list.Read(record);
    if (list.Field(kPassMark).find("PASS") == std::string::npos) {
      a(390) += rt::ToCurrency(list.Value(kAmtDepreciation));
      a(394) += rt::ToCurrency(list.Value(kPreference));
    }
  }
  // The sum of the records is never negative; the order of the records does not matter.
  if (a(394) < rt::Currency()) a(394) = rt::Currency();
}

void SelfEmploymentWorksheet(Machine& m) {
  auto& a = m.cb.AmountsArray;
  const rt::Currency zero;
  a(366) = zero;
  ClearSlots(m.cb.AmountsArray, 524, 532);
  a(524) = a(43);
  a(525) = a(20);
  a(526) = a(242) < zero ? rt::Abs(a(242)) : zero;
  if (!Text::StartsBlank(m.cb.EntryText15(60).View())) {
    a(366) = FieldAmount(m, 'D', 60);
    return;
  }
  a(527) = FieldAmount(m, 'D', 73) + a(43) + a(20) + a(526);
  a(528) = a(242) > zero ? a(242) : zero;
  a(529) = a(527) - a(528);
  a(530) = a(529) < zero ? a(529) + FieldAmount(m, 'D', 74) : a(529) - FieldAmount(m, 'D', 74);
  a(531) = ValueOrDefault(m.cb.EntryText15(75).View(), a(23));
  a(532) = a(531) - FieldAmount(m, 'D', 76);
  a(366) = a(530) + a(532);
}

}  // namespace

void ComputeScheduleK1065(Machine& m) {
  auto& a = m.cb.AmountsArray;
  auto& d = m.cb.EntryText15;
  const auto entered = [&](int field) { return !Text::StartsBlank(d(field).View()); };
  ClearSlots(m.cb.AmountsArray, 19, 45);
  // Slot 394 is Form 8825's has-the-form mark of stage 0; here it becomes the AMT preference.
  for (int slot : {366, 390, 391, 394}) a(slot) = rt::Currency();

  a(43) = ValueOrDefault(d(31).View(), a(12));
  a(19) = a(339);
  a(20) = FieldAmount(m, 'D', 32) - FieldAmount(m, 'D', 33);
  a(21) = ValueOrDefault(d(37).View(), a(81));
  a(22) = ValueOrDefault(d(38).View(), a(83));
  a(23) = entered(40) ? FieldAmount(m, 'D', 40) : FieldAmount(m, 'D', 12);
  a(24) = ValueOrDefault(d(41).View(), a(227) - a(220));
  // Every entry is posted on every run: a source of 0 takes out the entry an earlier run made.
  Post(m, kCasualtyGains, "Form 4684, Ln 38a and b or 39", a(210) + a(211) + a(212));
  a(44) = FieldAmount(m, 'D', 42);
  a(25) = entered(44) ? FieldAmount(m, 'D', 44) : a(352);
  Post(m, kCasualtyLoss, "Form 4684, Line 32", rt::Abs(a(198)));
  a(26) = FieldAmount(m, 'D', 47);
  a(27) = entered(49) ? FieldAmount(m, 'D', 49)
                      : FieldAmount(m, 'D', 34) + FieldAmount(m, 'D', 35) + FieldAmount(m, 'D', 36) +
                            FieldAmount(m, 'D', 39);
  a(28) = entered(50) ? FieldAmount(m, 'D', 50) : FieldAmount(m, 'D', 45);
  Post(m, kCredits, "Form 5884 Jobs Credit", a(285));
  Post(m, kCredits, "Form 6765 Research Credit", a(335));
  Post(m, kCredits, "Form 6765 Orphan Drug Credit", FieldAmount(m, 'D', 314));
  a(45) = FieldAmount(m, 'D', 59);

  SelfEmploymentWorksheet(m);
  AmtDepreciation(m);

  a(391) = entered(63) ? FieldAmount(m, 'D', 63) : a(390);
  Post(m, kAmtItems, "AMT Depreciation Preference", a(394));
  Post(m, kAmtItems, "AMT Adj. for Installment Sales", a(392));
  a(29) = FlagIs(m, 38, 'Y') ? a(366) : rt::Currency();
  a(366) = a(29);

  rt::Currency total = a(43);
  for (int slot = 19; slot <= 24; ++slot) total += a(slot);
  for (int field : {34, 35, 36, 39, 42}) total += FieldAmount(m, 'D', field);
  for (int field : {43, 45, 48}) total -= FieldAmount(m, 'D', field);
  total -= a(25) + a(26);
  total -= FieldAmount(m, 'D', 77) + FieldAmount(m, 'D', 80);
  a(30) = total;
}

}  // namespace taxsuite::PCOMP05
