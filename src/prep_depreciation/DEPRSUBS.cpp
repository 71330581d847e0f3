/*
 * Decides whether the mid-quarter convention applies to the year's assets and writes it into the
 * asset file. MidQuarterTest derives the date limits, has SumQuarterBasis total the basis in a
 * first pass, then weighs the election answer or the computed share. When marking is due,
 * ApplyMidQuarter makes a second pass that rewrites records in place. Both passes read the whole
 * file through GetAssetRecord without looking at the activity code, so the outcome covers all
 * activities together.
 */
#include "prep_depreciation/DEPRSUBS.h"

#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/TextHelpers.h"

namespace taxsuite::DEPRSUBS {

namespace {

// MMDDYY as the number YYMMDD.
int32_t YyMmDd(const std::string& mmddyy) {
  // Year first lets plain integer comparison follow the calendar within a century: "103191"
  // becomes 911031. The text needs at least four characters, because substr throws when it starts
  // past the end.
  std::string s = mmddyy.substr(0, 6);
  return static_cast<int32_t>(rt::Val(s.substr(4, 2) + s.substr(0, 2) + s.substr(2, 2)));
}

void ShowProgress(Machine& m, int64_t n) {
  std::string text = " Checking Mid-Quarter - Asset" + rt::Str(n) + " ";
  int col = (80 - static_cast<int>(text.size())) / 2;
  m.rt.Screen().WriteAt(24, col < 1 ? 1 : col, text, m.cb.BoxAttr);
}

bool InTaxYear(const AssetRecord& r, int32_t yearStart, int32_t yearEnd) {
  int32_t date = YyMmDd(r.DateInService());
  return date > yearStart && date <= yearEnd;
}

bool IsRealProperty(const AssetRecord& r) {
  std::string type = Text::UpperCase(r.PropertyType());
  return type == "R" || type == "M";
}

}  // namespace

bool AssetRecord::IsEmptySlot() const {
  return Text::IsBlank(ActivityCode()) && Text::IsBlank(Description()) && Text::IsBlank(PropertyType()) &&
         Text::IsBlank(DateInService()) && Text::IsBlank(Cost(kFederalBook));
}

int64_t AssetRecordCount(Machine& m) {
  return m.rt.Files().RecordCount(kAssetFile);
}

void GetAssetRecord(Machine& m, int64_t n, AssetRecord& record) {
  rt::FileTable& files = m.rt.Files();
  // An out-of-range number gives blanks before the record length is checked, so it raises no
  // error, and IsEmptySlot holds for the result.
  if (n < 1 || n > AssetRecordCount(m)) {
    record.Bytes().fill(' ');
    return;
  }
  // The copy loop below indexes 187 bytes of the buffer and relies on this check.
  if (files.RecordLength(kAssetFile) != kAssetRecordLength)
    rt::Raise(rt::kErrBadRecordLength, files.Name(kAssetFile) + ": not opened with 187-byte records");
  files.GetRecord(kAssetFile, n);
  std::string_view buffer = files.RecordBuffer(kAssetFile);
  for (std::size_t i = 0; i < AssetRecord::kSize; ++i) record.SetByteAt(i, static_cast<uint8_t>(buffer[i]));
}

void PutAssetRecord(Machine& m, int64_t n, const AssetRecord& record) {
  if (n < 1) return;
  rt::FileTable& files = m.rt.Files();
  std::string bytes(record.Bytes().begin(), record.Bytes().end());
  // The record goes through a mapping of the whole buffer, dropped again before the text goes.
  files.DropMapping(kAssetFile);
  files.MapField(kAssetFile, 0, kAssetRecordLength, bytes);
  bytes.assign(record.Bytes().begin(), record.Bytes().end());
  files.PutRecord(kAssetFile, n);
  files.DropMapping(kAssetFile);
}

int16_t MidQuarterElectionField(const std::string& returnTypeLetter) {
  std::string t = Text::UpperCase(Text::Trim(returnTypeLetter));
  if (t == "I") return 95;
  if (t == "F") return 208;
  if (t == "C") return 138;
  if (t == "S") return 102;
  if (t == "P") return 110;
  // With 0 the caller reads no flag and falls back to the computed test.
  return 0;
}

void SumQuarterBasis(Machine& m, int32_t yearStart, int32_t yearEnd, int32_t lastQuarterStart,
                     rt::Currency& total, rt::Currency& lastQuarter) {
  total = rt::Currency();
  lastQuarter = rt::Currency();
  AssetRecord r;
  const int64_t count = AssetRecordCount(m);
  for (int64_t n = 1; n <= count; ++n) {
    ShowProgress(m, n);
    GetAssetRecord(m, n, r);
    if (r.IsEmptySlot() || IsRealProperty(r) || !InTaxYear(r, yearStart, yearEnd)) continue;
    rt::Currency basis = AmountOf(r.Cost(kFederalBook)) - AmountOf(r.Section179(kFederalBook));
    total += basis;
    if (YyMmDd(r.DateInService()) >= lastQuarterStart) lastQuarter += basis;
  }
}

void ApplyMidQuarter(Machine& m, int32_t yearStart, int32_t yearEnd) {
  AssetRecord r;
  const int64_t count = AssetRecordCount(m);
  for (int64_t n = 1; n <= count; ++n) {
    ShowProgress(m, n);
    GetAssetRecord(m, n, r);
    // Must stay the same filter as in SumQuarterBasis, so that the assets marked are the ones
    // whose basis was measured.
    if (r.IsEmptySlot() || IsRealProperty(r) || !InTaxYear(r, yearStart, yearEnd)) continue;
    r.SetConvention(kFederalBook, "M");
    PutAssetRecord(m, n, r);
  }
}

void MidQuarterTest(Machine& m, int16_t& result) {
  result = 0;
  int32_t yearStart = YyMmDd(m.cb.TaxYearBeginDate.Str());
  // The year end is the begin date one year on.
  int32_t yy = yearStart / 10000;
  int32_t mmdd = yearStart % 10000;
  int32_t yearEnd = ((yy + 1) % 100) * 10000 + mmdd;
  // The last quarter starts three months before the year end. A begin date of 010191 gives yearEnd
  // 920101 and month 1 - 3 = -2, which wraps to October of the year before: 911001. With 070191
  // the month is 4, no wrap is needed, and the result is 920401.
  int32_t qm = mmdd / 100 - 3;
  int32_t qy = (yy + 1) % 100;
  if (qm < 1) {
    qm += 12;
    qy = qy == 0 ? 99 : qy - 1;
  }
  int32_t lastQuarterStart = qy * 10000 + qm * 100 + mmdd % 100;

  rt::Currency total;
  rt::Currency lastQuarter;
  SumQuarterBasis(m, yearStart, yearEnd, lastQuarterStart, total, lastQuarter);

  std::string answer = " ";
  int16_t field = MidQuarterElectionField(m.cb.ReturnTypeLetter);
  if (field > 0 && m.cb.ReturnFlags.Contains(field)) answer = m.cb.ReturnFlags(field).Str().substr(0, 1);
  // A blank, a zero byte or "1" leaves the decision to the figures.
  if (answer == " " || answer == std::string(1, '\0') || answer == "1") {
    // The zero check keeps the division defined when no asset qualifies. The share must exceed 40
    // %: 50,000 of 100,000 marks the assets, exactly 40,000 does not.
    if (!total.IsZero() && rt::Divide(lastQuarter, total) > 0.4) {
      result = -1;
      ApplyMidQuarter(m, yearStart, yearEnd);
    }
  } else if (answer == "2" || answer == "4") {
    // elected out
  } else if (answer == "3") {
    result = -1;
    ApplyMidQuarter(m, yearStart, yearEnd);
  } else {
    ApplyMidQuarter(m, yearStart, yearEnd);
  }
}

}  // namespace taxsuite::DEPRSUBS
