/*
 * Builds the entity's name line and, for an individual return, a second line that can name one
 * spouse alone. The joined name is stored in both first, and the flags then replace only the one
 * in the array.
 */
#include "print_control/BIGNAME.h"

#include "print_control/FULLNAMS.h"
#include "print_control/PRTMISC.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::BIGNAME {

namespace {
constexpr int kLeaveTaxpayerOff = 7;  // class A
constexpr int kLeaveSpouseOff = 12;
constexpr int16_t kJoint = 2;
}  // namespace

void BuildLongName(Machine& m) {
  auto& cb = m.cb;
  // Dimensioned before the branch, so the early return for other entities also leaves a fresh
  // array.
  cb.LongNameLines.Dim(0, 1);
  const std::string type = Text::Trim(cb.ReturnTypeLetter);
  if (type != "I" && !type.empty()) {
    cb.EntityNameLine = cb.EntryText73(1).Str();
    return;
  }
  const FULLNAMS::PersonName taxpayer = PRTMISC::Taxpayer(m);
  const FULLNAMS::PersonName spouse = PRTMISC::Spouse(m);
  cb.EntityNameLine = FULLNAMS::JoinPersons(taxpayer, spouse, cb.FilingStatus == kJoint);
  cb.LongNameLines(1) = cb.EntityNameLine;
  const bool taxpayerOff = FlagIs(m, kLeaveTaxpayerOff, 'Y');
  const bool spouseOff = FlagIs(m, kLeaveSpouseOff, 'Y');
  if (taxpayerOff == spouseOff) return;
  if (taxpayerOff) {
    if (cb.FilingStatus != kJoint) return;
    FULLNAMS::PersonName alone = spouse;
    // A spouse entered without a last name takes the taxpayer's.
    if (Text::IsBlank(alone.last)) alone.last = taxpayer.last;
    cb.LongNameLines(1) = FULLNAMS::OnePersonName(alone);
  } else {
    cb.LongNameLines(1) = FULLNAMS::OnePersonName(taxpayer);
  }
}

}  // namespace taxsuite::BIGNAME
