/*
 * Decides for one print code at a time whether the corporation return needs that form, and writes
 * the answer into the caller's `required`. The rules shared through RequiredFormsCommon get the
 * first look, and a code they settle never reaches the chain here. Otherwise the chain of
 * comparisons picks one branch. Most branches can only raise the value to -1 and leave it as it
 * came in otherwise, while the worksheet and estimated tax rules can also put it back to 0. What
 * the caller stores in `required` beforehand is therefore part of the result.
 */
#include "print_control/FEDREQC.h"

#include "print_control/RequiredFormsCommon.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/JULDATE.h"
#include "shared/TextHelpers.h"

namespace taxsuite::FEDREQC {

namespace {

using namespace RequiredFormsCommon;

constexpr int16_t kShortForm = 54;        // flag: the short return 1120-A is filed
constexpr int16_t kSkipWorksheets = 82;   // option: "Y" leaves the worksheets out
constexpr int16_t kInstallmentSales = 1;  // data file
constexpr int kFullYearDays = 360;
constexpr int kSmallTax = 500;

// A tax year shorter than a full one: both dates given and fewer than 360 days apart.
bool ShortYear(Machine& m) {
  // The day count matters only when both dates are filled in: 359 days apart is a short year, 360
  // is not.
  const std::string begins = m.cb.EntryText7(1).Str();
  const std::string ends = m.cb.EntryText7(2).Str();
  const int32_t days = JULDATE::DaysBetween(begins, ends);
  return !Text::IsBlank(begins) && !Text::IsBlank(ends) && days < kFullYearDays;
}

// One reason is enough, a short year or any of the listed flags at "Y". The option is tested last,
// so it wins over all of them.
void TaxYearWorksheet(Machine& m, std::initializer_list<int16_t> flags, int16_t& required) {
  bool any = ShortYear(m);
  for (const int16_t f : flags) any = any || FlagIs(m, f, 'Y');
  if (any) required = -1;
  if (OptionBeginsYes(m, kSkipWorksheets)) required = 0;
}

// The slot proposes the worksheet and the second test can take it back. The entered amount counts
// without its sign: 1,000 in amount 17 against an entry of -1,200 leaves -200 and gives 0, while a
// remainder of exactly zero keeps the worksheet.
void ContributionWorksheet(Machine& m, int16_t& required) {
  if (SlotSet(m, 45, false)) required = -1;
  const rt::Currency left = m.cb.AmountsArray(17) - rt::Abs(AmountOf(m.cb.EntryText15(27)));
  if (left < rt::Currency{} || OptionBeginsYes(m, kSkipWorksheets) || FlagIs(m, kShortForm, 'Y'))
    required = 0;
}

// Each later line overrides the earlier ones, so their order is the priority: slot, then the 500
// limit, then the flag. With an amount of 499 the limit gives 0, but a flag starting with "F"
// still ends at -1.
void EstimatedTax(Machine& m, int16_t& required) {
  if (SlotSet(m, 1247, false)) required = -1;
  if (m.cb.AmountsArray(924) < rt::Currency::FromInt(kSmallTax)) required = 0;
  const std::string_view flag = m.cb.ReturnFlags(45).View();
  if (flag.starts_with('F')) required = -1;
  if (flag.starts_with('S')) required = 0;
}

}  // namespace

void RequiredFormsC(Machine& m, const std::string& code, int16_t& required) {
  if (ApplyCommonRule(m, code, required)) return;
  // Only ever raises: a false condition leaves the value the caller passed in.
  const auto need = [&](bool b) {
    if (b) required = -1;
  };
  if (code == "1120") {
    // This code and "1120A" test the same flag in opposite ways, so the condition holds for
    // exactly one of the two on a given return.
    need(!FlagIs(m, kShortForm, 'Y'));
  } else if (code == "1120A") {
    need(FlagIs(m, kShortForm, 'Y'));
  } else if (code == "1120X" || code == "2848" || code == "8822") {
    need(IsTicked(m, code));
  } else if (code == "TAXCOMP") {
    TaxYearWorksheet(m, {3}, required);
  } else if (code == "SHORTWK") {
    TaxYearWorksheet(m, {3, 4, 5}, required);
  } else if (code == "CWRKSHT") {
    ContributionWorksheet(m, required);
  } else if (code == "20D") {
    // Schedule D: the terms' sales, installment sales, Form 4797 gains, nets and counts (103 to 114).
    need(AnySlotSet(m, {{103, 114}}, true) || AnyFieldSet(m, 168, 170));
  } else if (code == "1120W") {
    // Blank and NUL both count as not filled in; any other character raises the value.
    const char c = FlagOf(m, 41);
    need(c != ' ' && c != '\0');
  } else if (code == "2220" || code == "2220A") {
    EstimatedTax(m, required);
  } else if (code == "3468") {
    need(AnyFieldSet(m, 193, 204));
  } else if (code == "3800") {
    need(SlotSet(m, 465, false));
  } else if (code == "4136") {
    need(SlotSet(m, 483, false));
  } else if (code == "4255") {
    need(SlotSet(m, 530, true));
  } else if (code == "4562" || code == "DEPR") {
    need(FieldValueSet(m, 176));
  } else if (code == "4626") {
    need(SlotSet(m, 557, true));
  } else if (code == "626W") {
    need(FlagIs(m, 87, 'Y'));
  } else if (code == "4684") {
    need(AnySlotSet(m, {{594, 598}, {608, 612}}, false));
  } else if (code == "4797A") {
    CountRule(m, {{618, 624}, {628, 628}, {630, 634}, {637, 639}}, {340, 355}, "4797-1", required);
  } else if (code == "4797B") {
    SumRule(m, {675, 679}, 673, 674, "4797-2", required);
  } else if (code == "5884") {
    need(SlotSet(m, 695, true));
  } else if (code == "6252") {
    need(DataFileExists(m, kInstallmentSales));
  } else if (code == "6765") {
    need(SlotSet(m, 748, true));
  } else if (code == "7004") {
    need(FlagIs(m, 99, 'Y'));
  } else if (code == "8586") {
    need(SlotSet(m, 229, false));
  } else if (code == "8827") {
    need(SlotSet(m, 773, true));
  } else if (code == "CONTRWKT") {
    need(AnySlotSet(m, {{332, 336}}, false));
  } else if (code == "AMTCO") {
    need(AnySlotSet(m, {{354, 358}}, false));
  } else if (code == "NOLWKT") {
    need(AnySlotSet(m, {{273, 277}}, false));
  } else if (code == "AMTNOL") {
    need(AnySlotSet(m, {{310, 314}}, false));
  } else if (code == "TDF") {
    ForeignAccountRule(m, {.file = 3, .stopFlag1 = 56, .stopFlag2 = 57, .accountField = 15, .kindFlag = 58},
                       required);
  }
}

}  // namespace taxsuite::FEDREQC
