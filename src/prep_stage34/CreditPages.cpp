/*
 * Adjusts a few lines of the credit forms by amounts and answers whose slot numbers each program
 * supplies in its bases. Page 1 of Form 6765 ends there, while its page 2 and the other two forms
 * also call SUPPLIST.
 */
#include "prep_stage34/CreditPages.h"

#include <string>

#include "shared/EntryFields.h"
#include "shared/PageText.h"
#include "shared/SUPPLIST.h"

namespace taxsuite::CreditPages {

void Form6765(Machine& m, const Form6765Bases& bases) {
  if (m.cb.AmountsArray(bases.amount).IsZero()) m.cb.FormLines(11) = "";
  if (FlagIs(m, bases.election, 'Y')) m.cb.FormLines(18) = "Sec. 280C";
  // The test for 0 comes first, so slot 0 is not read as an amount.
  if (bases.detail == 0 || m.cb.AmountsArray(bases.detail).IsZero()) PageText::EmptyLines(m, 22, 38);
}

void Form6765Page2(Machine& m, const Form6765Bases& bases) {
  // Set only, never cleared: an earlier page's skip stays.
  if (m.cb.AmountsArray(bases.pageTwo).IsZero()) m.cb.SkipPageFlag = -1;
  SUPPLIST::SUPPLIST(m, std::string(bases.statementKey), 0, 0, 0);
}

void Form8827(Machine& m) {
  SUPPLIST::SUPPLIST(m, "C8827", 0, 0, 0);
}

void Form5884(Machine& m, const Form5884Bases& bases) {
  if (bases.marker > 0 && m.cb.AmountsArray(bases.marker) == rt::Currency::FromInt(1)) {
    PageText::EmptyLines(m, 7, 22);
  }
  SUPPLIST::SUPPLIST(m, std::string(bases.statementKey), 0, 0, 0);
}

}  // namespace taxsuite::CreditPages
