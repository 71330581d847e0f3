/*
 * Fills the HeadingVars array with the texts a print run puts in its headings. LoadHeadingVars
 * sizes the array, then adds the name lines and identifying numbers, the preparer and firm block,
 * the dates and the return number. The preparer block works in layers: option texts go in first,
 * and a preparer record, when one is used, overwrites the parts it can supply. The helpers write
 * into the same array, so later steps see and may replace what earlier ones stored.
 */
#include "print_control/LOADVARR.h"

#include <optional>
#include <string>
#include <string_view>

#include "print_control/BIGNAME.h"
#include "print_control/PRTMISC.h"
#include "print_control/STRIPZER.h"
#include "runtime/Clock.h"
#include "shared/CSZ.h"
#include "shared/EntryFields.h"
#include "shared/FEDPREP.h"
#include "shared/HeadingVars.h"
#include "shared/INDASH.h"
#include "shared/TextHelpers.h"
#include "shared/ZFILL.h"

namespace taxsuite::LOADVARR {

namespace {

// Options of EntryText32.
constexpr int kFirmLine1 = 61, kFirmLine2 = 62, kFirmLine3 = 63;
constexpr int kCity = 64, kState = 65, kZip = 66;
constexpr int kPhone = 67, kSecondPhone = 68;
constexpr int kFirmNumber = 69, kPreparerNumber = 70;
constexpr int kNoPreparerBlock = 74, kDatedField = 76, kUsePreparerFile = 81;
// ReturnFlags.
constexpr int kLeaveTaxpayerOff = 7, kLeaveSpouseOff = 12;
constexpr int16_t kJoint = 2, kSeparate = 3;
// Identifying numbers of EntryText15.
constexpr int kTaxpayerNumberField = 3, kSpouseNumberField = 6, kEntityNumberField = 2;

// PreparerRecord fields: position and width.
struct Span {
  // Positions count from 0, as substr takes them: kPrepNumber covers 35 to 43, and kSelfEmployed
  // follows at 44.
  std::size_t at, width;
};
constexpr Span kPrepName{.at = 5, .width = 30}, kPrepNumber{.at = 35, .width = 9},
    kSelfEmployed{.at = 44, .width = 1}, kFirmNo{.at = 52, .width = 9}, kFirmName{.at = 61, .width = 30},
    kAddress{.at = 91, .width = 30}, kRecCity{.at = 121, .width = 20}, kRecState{.at = 141, .width = 2},
    kRecZip{.at = 143, .width = 9};

// Only a capital Y in the first position counts: "Yes" passes, " Y" and "y" do not.
bool BeginsWithY(std::string_view s) {
  return !s.empty() && s[0] == 'Y';
}

// A text whose first character is something other than a blank (an all-blank field has none).
bool Starts(std::string_view s) {
  return !Text::IsBlank(s) && s[0] != ' ';
}

// A record that ends before the field's start makes substr throw std::out_of_range; one that ends
// inside the field gives a shorter text.
std::string Field(const std::string& record, Span f) {
  return Text::RTrim(std::string_view(record).substr(f.at, f.width));
}

// Month, day and year run together without separators; the callers pass the result through INDASH
// with "D" before storing it.
std::string Today(Machine& m) {
  const rt::Date d = m.rt.Clock().Today();
  return ZFILL::ZFILL(rt::Currency::FromInt(d.month), 2) + ZFILL::ZFILL(rt::Currency::FromInt(d.day), 2) +
         ZFILL::ZFILL(rt::Currency::FromInt(d.year), 2);
}

// "Last, Suffix, First I." of one person.
std::string LastNameFirst(const std::string& last, const std::string& suffix, const std::string& first,
                          const std::string& initial) {
  // For example "Smith, Jr, Ann B."; a blank suffix or initial takes its punctuation with it.
  std::string line = Text::Trim(last) + ", ";
  if (!Text::IsBlank(suffix)) line += Text::Trim(suffix) + ", ";
  line += Text::Trim(first);
  if (!Text::IsBlank(initial)) line += " " + Text::Trim(initial) + ".";
  return line;
}

// "First I. Last, Suffix" of one person.
std::string FirstNameFirst(const FULLNAMS::PersonName& p) {
  std::string line = Text::Trim(p.first) + " ";
  if (!Text::IsBlank(p.initial)) line += Text::Trim(p.initial) + ". ";
  line += Text::Trim(p.last);
  if (!Text::IsBlank(p.suffix)) line += ", " + Text::Trim(p.suffix);
  return line;
}

// The spouse's name line is filled for joint and separate returns, but the spouse's
// last-name-first line and the spouse's part of the joint line for joint returns only.
void IndividualNames(Machine& m, rt::DynArray<std::string>& h) {
  const auto& cb = m.cb;
  const FULLNAMS::PersonName t = PRTMISC::Taxpayer(m);
  FULLNAMS::PersonName s = PRTMISC::Spouse(m);
  const std::string last1 = Text::Trim(t.last);
  const std::string last2 = Text::Trim(s.last);
  h(Heading::kTaxpayerName) = FirstNameFirst(t);
  if (cb.FilingStatus == kJoint || cb.FilingStatus == kSeparate) {
    FULLNAMS::PersonName spouseLine = s;
    // A blank spouse last name borrows the taxpayer's here; last2 stays empty, and the joint line
    // below relies on that.
    if (last2.empty()) spouseLine.last = t.last;
    h(Heading::kSpouseName) = FirstNameFirst(spouseLine);
  }
  h(Heading::kTaxpayerLastFirst) = LastNameFirst(t.last, t.suffix, t.first, t.initial);
  // On a return that is not joint this line stays the taxpayer's alone.
  h(Heading::kJointLastFirst) = h(Heading::kTaxpayerLastFirst);
  h(Heading::kSpouseLastFirst) = "";
  if (cb.FilingStatus == kJoint) {
    const bool spouseOff = FlagIs(m, kLeaveSpouseOff, 'Y');
    if (FlagIs(m, kLeaveTaxpayerOff, 'Y')) h(Heading::kJointLastFirst) = "";
    if (!spouseOff) {
      std::string& joint = h(Heading::kJointLastFirst);
      // The line is empty when the taxpayer is left off, and then no " & " may lead it.
      if (!joint.empty()) joint += " & ";
      // A shared last name is not repeated: "Smith, John A. & Mary B.", but "Smith, John A. &
      // Jones, Mary B." when the names differ.
      if (!last2.empty() && last2 != last1) joint += last2 + ", ";
      if (!Text::IsBlank(s.suffix)) joint += Text::Trim(s.suffix) + ", ";
      if (!Text::IsBlank(s.first)) joint += Text::Trim(s.first);
      if (!Text::IsBlank(s.initial)) joint += " " + Text::Trim(s.initial) + ".";
      h(Heading::kSpouseLastFirst) =
          LastNameFirst(last2.empty() || last2 == last1 ? last1 : last2, s.suffix, s.first, s.initial);
    }
  }
  h(Heading::kIdentifyingNumber) = Text::RTrim(cb.EntryText15(kTaxpayerNumberField).View());
  h(Heading::kSpouseNumber) = Text::RTrim(cb.EntryText15(kSpouseNumberField).View());
}

std::string Opt(const Machine& m, int n) {
  return m.cb.EntryText32(n).Str();
}
std::string OptTrim(const Machine& m, int n) {
  return Text::Trim(m.cb.EntryText32(n).View());
}

// Identifying numbers and the self-employed mark from the options alone.
void NumbersFromOptions(const Machine& m, rt::DynArray<std::string>& h) {
  // The two combined entries differ in preference: kPreparerOrFirmNumber takes option 70 first,
  // kFirmOrPreparerNumber option 69 first, and each falls back on the other.
  const std::string firm = OptTrim(m, kFirmNumber), prep = OptTrim(m, kPreparerNumber);
  h(Heading::kPreparerOrFirmNumber) = prep.empty() ? INDASH::INDASH(firm, "E") : prep;
  h(Heading::kPreparerNumber) = prep;
  h(Heading::kFirmOrPreparerNumber) =
      firm.empty() ? INDASH::INDASH(prep, "S") : INDASH::INDASH(Opt(m, kFirmNumber), "E");
  h(Heading::kFirmNumber) = INDASH::INDASH(Opt(m, kFirmNumber), "E");
  if (!Text::RTrim(Opt(m, kPreparerNumber)).empty()) h(Heading::kSelfEmployed) = "X";
}

// The same for option 81 "Y" and no preparer code on the return.
void NumbersWithoutCode(const Machine& m, rt::DynArray<std::string>& h) {
  // Unlike NumbersFromOptions, this passes the preparer's number through INDASH for
  // kPreparerOrFirmNumber and leaves the self-employed mark blank even when option 70 is filled.
  const std::string firm = OptTrim(m, kFirmNumber), prep = OptTrim(m, kPreparerNumber);
  h(Heading::kPreparerOrFirmNumber) = prep.empty() ? INDASH::INDASH(firm, "E") : INDASH::INDASH(prep, "S");
  h(Heading::kPreparerNumber) = prep;
  h(Heading::kFirmNumber) = INDASH::INDASH(Opt(m, kFirmNumber), "E");
  h(Heading::kFirmOrPreparerNumber) =
      firm.empty() ? INDASH::INDASH(prep, "S") : INDASH::INDASH(Opt(m, kFirmNumber), "E");
  h(Heading::kSelfEmployed) = " ";
}

// The block from the preparer's record.
void FromPreparerRecord(const Machine& m, const std::string& r, rt::DynArray<std::string>& h) {
  if (Field(r, kSelfEmployed) == "Y") h(Heading::kSelfEmployed) = "X";
  if (Starts(r.substr(kPrepName.at, kPrepName.width))) h(Heading::kPreparerName) = Field(r, kPrepName);
  const std::string firmNo = Field(r, kFirmNo);
  const std::string prepNo = Text::Trim(Field(r, kPrepNumber));
  // A firm name in the record replaces the firm's whole address block, so the record's name never
  // stands over the options' address. The phone is cleared with it, as none is taken from the
  // record.
  if (Starts(r.substr(kFirmName.at, kFirmName.width))) {
    const std::string city = Field(r, kRecCity), state = Field(r, kRecState), zip = Field(r, kRecZip);
    h(Heading::kFirmName) = Field(r, kFirmName);
    h(Heading::kFirmAddress) = Field(r, kAddress);
    h(Heading::kFirmCityState) = city + (Text::IsBlank(state) ? "" : ", " + state);
    h(Heading::kFirmCityStateZip) = CSZ::CSZ(city, state, zip);
    h(Heading::kFirmZip) = INDASH::INDASH(zip, "Z");
    h(Heading::kFirmPhone) = "";
    h(Heading::kFirmNumber) = firmNo;
  }
  const std::string firmOpt = INDASH::INDASH(Opt(m, kFirmNumber), "E");
  // Order of choice: the record's firm number, option 69, the record's preparer number, option 70.
  // The last two do not touch kFirmNumber, since they are not firm numbers.
  if (Starts(firmNo)) {
    h(Heading::kFirmOrPreparerNumber) = firmNo;
    h(Heading::kFirmNumber) = firmNo;
  } else if (Starts(firmOpt)) {
    h(Heading::kFirmOrPreparerNumber) = firmOpt;
    h(Heading::kFirmNumber) = firmOpt;
  } else if (Starts(INDASH::INDASH(prepNo, "S"))) {
    h(Heading::kFirmOrPreparerNumber) = INDASH::INDASH(prepNo, "S");
  } else {
    h(Heading::kFirmOrPreparerNumber) = INDASH::INDASH(OptTrim(m, kPreparerNumber), "S");
  }
  const std::string prepOpt = OptTrim(m, kPreparerNumber);
  // The mirror order: the record's preparer number, option 70, then the two firm numbers, which
  // leave kPreparerNumber alone.
  if (Starts(prepNo)) {
    h(Heading::kPreparerOrFirmNumber) = prepNo;
    h(Heading::kPreparerNumber) = prepNo;
  } else if (Starts(prepOpt)) {
    h(Heading::kPreparerOrFirmNumber) = prepOpt;
    h(Heading::kPreparerNumber) = prepOpt;
  } else if (Starts(firmNo)) {
    h(Heading::kPreparerOrFirmNumber) = firmNo;
  } else {
    h(Heading::kPreparerOrFirmNumber) = INDASH::INDASH(Opt(m, kFirmNumber), "E");
  }
}

void PreparerBlock(Machine& m, const std::string& today, rt::DynArray<std::string>& h) {
  h(Heading::kFirmName) = OptTrim(m, kFirmLine1);
  h(Heading::kPreparerName) = OptTrim(m, kFirmLine2);
  h(Heading::kFirmAddress) = OptTrim(m, kFirmLine3);
  h(Heading::kFirmCityState) = OptTrim(m, kCity);
  if (!OptTrim(m, kState).empty()) h(Heading::kFirmCityState) += ", " + OptTrim(m, kState);
  h(Heading::kFirmCityStateZip) = CSZ::CSZ(Opt(m, kCity), Opt(m, kState), Opt(m, kZip));
  h(Heading::kFirmZip) = INDASH::INDASH(Opt(m, kZip), "Z");
  h(Heading::kFirmPhone) = INDASH::INDASH(Opt(m, kPhone), "P");
  h(Heading::kFirmNumber) = INDASH::INDASH(Opt(m, kFirmNumber), "E");
  h(Heading::kPreparedDate) = INDASH::INDASH(today, "D");

  if (!BeginsWithY(m.cb.EntryText32(kUsePreparerFile).View())) {
    NumbersFromOptions(m, h);
  } else {
    // The return type decides which field holds the code. A blank code uses the options' numbers;
    // a code without a record leaves just the option texts stored above.
    const std::string code =
        Text::Trim(m.cb.EntryText5(FEDPREP::PreparerCodeField(m.cb.ReturnTypeLetter)).View());
    if (code.empty()) {
      NumbersWithoutCode(m, h);
    } else if (std::optional<std::string> record = FEDPREP::FindPreparerRecord(m, code)) {
      FromPreparerRecord(m, *record, h);
    }
  }
  // These run after all the branches, because some store the numbers as entered. kFirmNumber may
  // already have been through INDASH, which then gets its own output.
  h(Heading::kPreparerNumber) = INDASH::INDASH(h(Heading::kPreparerNumber), "S");
  h(Heading::kFirmNumber) = INDASH::INDASH(h(Heading::kFirmNumber), "E");

  const std::string phone = Opt(m, kPhone);
  const std::size_t phoneLength = Text::Trim(phone).size();
  // One to 10 characters are cut 3-3-4, so "0123456789" becomes "012-345-6789"; longer texts are
  // only trimmed, and a blank one gives an empty text.
  h(Heading::kPhoneText) = phoneLength >= 1 && phoneLength <= 10
                               ? phone.substr(0, 3) + "-" + phone.substr(3, 3) + "-" + phone.substr(6, 4)
                               : Text::Trim(phone);
  h(Heading::kSecondPhone) =
      INDASH::INDASH(Text::IsBlank(Opt(m, kSecondPhone)) ? phone : Opt(m, kSecondPhone), "P");
}

}  // namespace

void LoadHeadingVars(Machine& m) {
  auto& cb = m.cb;
  cb.HeadingVars.Dim(0, Heading::kLast);
  rt::DynArray<std::string>& h = cb.HeadingVars;
  // Must come before EntityNameLine is read in the next statement, so that the heading gets what
  // this call leaves there.
  BIGNAME::BuildLongName(m);
  h(Heading::kEntityName) = cb.EntityNameLine;
  if (Text::Trim(cb.ReturnTypeLetter) == "I") {
    IndividualNames(m, h);
  } else {
    h(Heading::kIdentifyingNumber) = Text::RTrim(cb.EntryText15(kEntityNumberField).View());
  }
  h(Heading::kCityStateZip) = PRTMISC::EntityCityStateZip(m);
  // The clock is read once, so the prepared, dated and today entries agree even if midnight passes
  // during the run.
  const std::string today = Today(m);
  if (!BeginsWithY(cb.EntryText32(kNoPreparerBlock).View())) PreparerBlock(m, today, h);
  if (BeginsWithY(cb.EntryText32(kDatedField).View())) h(Heading::kDated) = INDASH::INDASH(today, "D");
  h(Heading::kToday) = INDASH::INDASH(today, "D");
  const std::string& base = cb.ReturnBaseName;
  // Works on the last 7 characters of the base name and then drops the final one: "AB1234567"
  // gives "1234567", then "123456".
  std::string number = STRIPZER::StripLeadingZeros(base.size() > 7 ? base.substr(base.size() - 7) : base);
  // The test is needed because pop_back on an empty string is undefined.
  if (!number.empty()) number.pop_back();
  h(Heading::kReturnNumber) = number;
}

}  // namespace taxsuite::LOADVARR
