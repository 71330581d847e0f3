/*
 * Works out which shared forms a return needs, from option entries, amount slots, entry fields,
 * ticked form lines and data files. The rules write their answer into `required`, and several
 * leave it alone when their tests fail, so the value the caller passes in counts as the default.
 * Rules for forms that can be ticked test the tick last, so a tick can add a form but not remove
 * one. Reads of numbered data files pass through one wrapper that switches CurrentDataFile and
 * puts it back; the depreciation list is opened directly as a random file.
 */
#include "print_control/RequiredFormsCommon.h"

#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "shared/EntryFields.h"
#include "shared/FIXLINE.h"
#include "shared/FLASHMSG.h"
#include "shared/INPUT8.h"
#include "shared/TextHelpers.h"

namespace taxsuite::RequiredFormsCommon {

namespace {

constexpr uint8_t kTickMark = 251;
constexpr int kPrintedBy = 59;   // "C" or "S": the return's paper forms are ours
constexpr int kSecondPage = 93;  // "Y": the second page may be needed
constexpr int kFirstExtraLine = 111;
constexpr int kLastExtraLine = 114;
constexpr int kBilling = 72;
constexpr int kTransmittal = 73;

// Trimming and upper-casing let callers compare with plain capitals: an entry of "c " equals "C".
std::string Option(Machine& m, int n) {
  return Text::UpperCase(Text::Trim(m.cb.EntryText32(n).Str()));
}

bool AnyExtraLine(Machine& m) {
  for (int n = kFirstExtraLine; n <= kLastExtraLine; ++n) {
    if (!Text::Trim(m.cb.EntryText32(n).Str()).empty()) return true;
  }
  return false;
}

void CoverRule(Machine& m, const std::string& code, int16_t& required) {
  const std::string by = Option(m, kPrintedBy);
  if (by != "C" && by != "S") return;
  const bool secondPage = Option(m, kSecondPage) == "Y" && AnyExtraLine(m);
  if ((code == "Z2") == secondPage) required = -1;
}

// Neither blank nor "N".
bool Asked(Machine& m, int n) {
  // The first character is read untrimmed, and a zero byte counts as blank, so an entry that was
  // never filled asks for nothing.
  const char c = m.cb.EntryText32(n).View()[0];
  return c != ' ' && c != '\0' && c != 'N';
}

// Runs `body` with data file k open through the data-file layer, then closes it and restores CurrentDataFile,
// also when the body fails.
template <typename Body>
auto WithDataFile(Machine& m, int16_t file, Body body) {
  // The layer's calls take no file number and work on CurrentDataFile, so it must be switched
  // before the layout is read. A caller may be in the middle of another data file, hence the
  // restore on both ways out.
  const int16_t saved = m.cb.CurrentDataFile;
  m.cb.CurrentDataFile = file;
  try {
    INPUT8::ReadLayout(m);
    INPUT8::OpenDataFile(m);
    // The result is taken before the file closes, so a body must return a value of its own, not a
    // view into the open record.
    auto result = body();
    INPUT8::CloseDataFile(m, file);
    m.cb.CurrentDataFile = saved;
    return result;
  } catch (...) {
    INPUT8::CloseDataFile(m, file);
    m.cb.CurrentDataFile = saved;
    throw;
  }
}

}  // namespace

// The answer tells whether the code belongs to the shared rules, not whether the form is needed:
// true with `required` untouched means that the tests failed.
bool ApplyCommonRule(Machine& m, const std::string& code, int16_t& required) {
  if (code == "Z1" || code == "Z2") {
    CoverRule(m, code, required);
  } else if (code == "BILLING" || code == "TRANS") {
    if (Asked(m, code == "BILLING" ? kBilling : kTransmittal)) required = -1;
  } else if (code == "NOTES") {
    const std::string notes = Text::Trim(m.cb.NotesFileName);
    if (!notes.empty() && m.rt.Files().Exists(notes)) required = -1;
  } else if (code == "SUPPLE") {
    required = -1;
  } else {
    return false;
  }
  return true;
}

bool IsTicked(Machine& m, const std::string& code) {
  // The bounds of an array that was never dimensioned must not be asked for, so this test comes
  // first.
  const auto& ticks = m.cb.TickedForms;
  if (!ticks.IsDimensioned()) return false;
  for (int t = ticks.LBound(); t <= ticks.UBound(); ++t) {
    // Offset 4 and length 7 are characters 5 to 11. The whole trimmed text must match, so a ticked
    // "TDF-1" does not answer for "TDF".
    if (ticks(t).Tick() == kTickMark && Text::Trim(ticks(t).FormLine().substr(4, 7)) == code) return true;
  }
  return false;
}

bool SlotSet(Machine& m, int16_t slot, bool whole) {
  const rt::Currency v = m.cb.AmountsArray(slot);
  // The sign does not matter: with `whole`, -1.00 is set and 0.99 is not, while without it 0.99 is
  // set too.
  return whole ? rt::Abs(v) >= rt::Currency::FromInt(1) : !v.IsZero();
}

bool AnySlotSet(Machine& m, std::initializer_list<SlotRange> ranges, bool whole) {
  for (const SlotRange& r : ranges) {
    // Both ends of a range are included, and a range whose first slot lies after its last tests
    // nothing.
    for (int16_t s = r.first; s <= r.last; ++s) {
      if (SlotSet(m, s, whole)) return true;
    }
  }
  return false;
}

bool FieldSet(Machine& m, int16_t field) {
  const char c = m.cb.EntryText15(field).View()[0];
  return c != ' ' && c != '\0';
}

bool AnyFieldSet(Machine& m, int16_t first, int16_t last) {
  for (int16_t f = first; f <= last; ++f) {
    if (FieldSet(m, f)) return true;
  }
  return false;
}

bool FieldValueSet(Machine& m, int16_t field) {
  // Stricter than FieldSet: a field holding "0" is set there but not here.
  return rt::Val(m.cb.EntryText15(field).View()) != 0;
}

bool OptionBeginsYes(Machine& m, int16_t option) {
  return m.cb.EntryText32(option).View().starts_with('Y');
}

bool DataFileExists(Machine& m, int16_t file) {
  const std::string data = Text::Trim(m.cb.DataFileTable(file).Data());
  return !data.empty() && m.rt.Files().Exists(data);
}

int32_t DataFileRecords(Machine& m, int16_t file) {
  if (!DataFileExists(m, file)) return 0;
  return WithDataFile(m, file, [&] { return INPUT8::RecordCount(m); });
}

// An empty result means there is no such record; a record whose field is blank or zero still gives
// a value, so callers can tell the two apart.
std::optional<double> PropertyFieldValue(Machine& m, int32_t record, int16_t field) {
  constexpr int16_t kProperties = 1;
  if (!DataFileExists(m, kProperties)) return std::nullopt;
  // The return type is spelled out because the body returns both nullopt and a double, from which
  // no common type can be deduced.
  return WithDataFile(m, kProperties, [&]() -> std::optional<double> {
    if (record < 1 || record > INPUT8::RecordCount(m)) return std::nullopt;
    INPUT8::ReadRecord(m, record);
    INPUT8::UnpackRecord(m);
    return rt::Val(m.cb.EntryText15(field).View());
  });
}

void FlashMissingProperty(Machine& m, int64_t listRecord, int32_t property) {
  FIXLINE::FIXLINE(m);
  FLASHMSG::FLASHMSG(m, " List record " + std::to_string(listRecord) + ": no property record " +
                            std::to_string(property) + " - not counted ");
}

void CountRule(Machine& m, std::initializer_list<SlotRange> slots, std::initializer_list<int16_t> fields,
               const std::string& tickCode, int16_t& required) {
  int count = 0;
  for (const SlotRange& r : slots) {
    for (int16_t s = r.first; s <= r.last; ++s) count += SlotSet(m, s, false) ? 1 : 0;
  }
  for (const int16_t f : fields) count += FieldSet(m, f) ? 1 : 0;
  // Unlike SumRule, this overwrites the incoming value either way, so an earlier -1 does not
  // survive an empty count. Amounts below 1 count here as well.
  required = count != 0 ? -1 : 0;
  if (IsTicked(m, tickCode)) required = -1;
}

void SumRule(Machine& m, SlotRange summed, int16_t single1, int16_t single2, const std::string& tickCode,
             int16_t& required) {
  rt::Currency sum;
  // The sum is signed, so 700 and -700 cancel out and a total of -500 asks for nothing. The single
  // slots are tested without their sign, so -500 in one of them is enough.
  for (int16_t s = summed.first; s <= summed.last; ++s) sum = sum + m.cb.AmountsArray(s);
  if (sum >= rt::Currency::FromInt(1) || SlotSet(m, single1, true) || SlotSet(m, single2, true))
    required = -1;
  if (IsTicked(m, tickCode)) required = -1;
}

void ScanDepreciationList(Machine& m,
                          const std::function<bool(int64_t record, char kind, int16_t property)>& visit) {
  rt::FileTable& files = m.rt.Files();
  const std::string name = Text::Trim(m.cb.ListDataFileName);
  if (name.empty() || !files.Exists(name)) return;
  const int length = m.cb.ListDataRecordLength;
  // The kind byte and the two-byte property number take up the first three bytes, which are read
  // below without another length check.
  if (length < 3) rt::Raise(rt::kErrBadRecordLength, name + ": record length " + std::to_string(length));
  const int n = files.FreeFile();
  files.Open(n, name, rt::FileMode::kRandom, length);
  // Closes the file on every way out, including a visitor that stops early or throws.
  rt::CloseOnExit closer(files, n);
  const int64_t records = files.RecordCount(n);
  for (int64_t r = 1; r <= records; ++r) {
    files.GetRecord(n, r);
    const std::string_view head = files.RecordBuffer(n);
    // The low byte comes first: bytes 5 and 1 give 5 + 256 = 261. The casts to unsigned keep bytes
    // above 127 from turning negative before they are joined.
    const auto property =
        static_cast<int16_t>(static_cast<uint8_t>(head[1]) | (static_cast<uint8_t>(head[2]) << 8));
    if (!visit(r, head[0], property)) return;
  }
}

void ForeignAccountRule(Machine& m, const ForeignAccounts& accounts, int16_t& required) {
  if (DataFileExists(m, accounts.file)) {
    required = WithDataFile(m, accounts.file, [&] {
      int16_t counted = required;
      const int32_t records = INPUT8::RecordCount(m);
      // With either flag at "Y" the value that came in is handed back unchanged. The flags are
      // tested before the first record is unpacked.
      if (FlagIs(m, accounts.stopFlag1, 'Y') || FlagIs(m, accounts.stopFlag2, 'Y')) return counted;
      for (int32_t r = 1; r <= records; ++r) {
        INPUT8::ReadRecord(m, r);
        INPUT8::UnpackRecord(m);
        const bool account = !Text::Trim(m.cb.EntryTextG(accounts.accountField).Str()).empty();
        if (account && m.cb.ReturnFlags(accounts.kindFlag).View().starts_with('3')) ++counted;
      }
      return counted;
    });
  }
  // A tick stands in for a missing count and is not added to one: three counted accounts stay 3,
  // while none with a tick gives 1. This also applies when the data file is missing or a stop flag
  // ended the scan.
  if (required < 1 && (IsTicked(m, "TDF") || IsTicked(m, "TDF-1"))) required = 1;
}

}  // namespace taxsuite::RequiredFormsCommon
