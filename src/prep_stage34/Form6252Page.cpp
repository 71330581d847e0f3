/*
 * Fills the page of one installment sale in three steps: the check boxes from the entered answers,
 * then the computed amounts beside the payments as entered, and last the itemised statements. The
 * computation runs between the boxes and the amounts.
 */
#include "prep_stage34/Form6252Page.h"

#include <string>

#include "calc_business/CALC625B.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/INDASH.h"
#include "shared/PageText.h"
#include "shared/SUPPLIST.h"
#include "shared/TextHelpers.h"

namespace taxsuite::Form6252Page {

namespace {

using PageText::AmountText;
using PageText::NumberText;

constexpr int kRelatedYes = 6, kRelatedNo = 7, kSecurityYes = 8, kSecurityNo = 9;
constexpr int kDisposedYes = 34, kDisposedNo = 35;
// The exceptions "1" to "5"; the form's element 37 is not one of them.
constexpr int kExceptionLines[] = {36, 38, 39, 40, 41};
constexpr int kPercentageLine = 24;

using Text::StartsBlank;

}  // namespace

void Page(Machine& m, const Bases& bases) {
  SharedCommon& cb = m.cb;
  auto line = [&](int k) -> std::string& { return cb.FormLines(k); };
  auto slot = [&](int k) -> rt::Currency { return cb.AmountsArray(bases.l + k); };
  const bool related = FlagIs(m, bases.related, 'Y');

  if (!related) {
    line(kSecurityYes) = "";
    line(kSecurityNo) = "";
  }
  if (bases.identifyingNumber > 0) {
    line(2) = INDASH::INDASH(std::string(cb.EntryText15(bases.identifyingNumber).View()), "E");
  }
  // Only Y counts as yes; a blank or any other answer marks the No box.
  line(related ? kRelatedYes : kRelatedNo) = "X";
  if (related) {
    line(FlagIs(m, bases.security, 'Y') ? kSecurityYes : kSecurityNo) = "X";
    line(FlagIs(m, bases.disposed, 'Y') ? kDisposedYes : kDisposedNo) = "X";
  }
  const char exception = FlagOf(m, bases.exception);
  if (exception >= '1' && exception <= '5') line(kExceptionLines[exception - '1']) = "X";

  // This has to stay ahead of the first use of slot, which reads the sale's lines from
  // AmountsArray.
  CALC625B::ComputeForm6252(m);

  line(12) = AmountText(slot(0));
  line(15) = AmountText(slot(1));
  line(17) = AmountText(slot(2));
  for (int k = 0; k < 6; ++k) line(18 + k) = AmountText(slot(3 + k));
  const std::string entered(cb.EntryText7(bases.percentage).View());
  // An entered percentage wins over the computed one. Without it, 25,000 in slot 6 and 80,000 in
  // slot 8 give 31.25; a zero in slot 8 leaves the line as it was and avoids the division.
  if (!StartsBlank(entered)) {
    line(kPercentageLine) = NumberText(rt::Val(entered));
  } else if (!slot(8).IsZero()) {
    // Unrounded: the page shows every digit of the quotient.
    line(kPercentageLine) = NumberText(slot(6).ToDouble() / slot(8).ToDouble() * 100);
  }
  line(25) = AmountText(slot(10));
  line(26) = NumberText(rt::Val(cb.EntryText15(bases.paymentsThisYear).View()));
  line(27) = AmountText(slot(11));
  line(28) = NumberText(rt::Val(cb.EntryText15(bases.paymentsPriorYears).View()));
  for (int k = 0; k < 3; ++k) line(29 + k) = AmountText(slot(12 + k));
  for (int k = 0; k < 6; ++k) line(44 + k) = AmountText(slot(15 + k));

  for (const StatementKey& s : bases.statements) {
    SUPPLIST::SUPPLIST(m, std::string(s.key), 0, 0, static_cast<int16_t>(s.slot));
  }
}

}  // namespace taxsuite::Form6252Page
