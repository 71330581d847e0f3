/*
 * Turns the shared block's entry fields and the current print job into name and address lines and
 * form file names, with results going back into that block. The job is picked by the job index in
 * print-control record 1. LoadCurrentJob has to run before FormFileNames, which builds its names
 * from the FormPage and FormInstance set there.
 */
#include "print_control/PRTMISC.h"

#include <cstdio>

#include "print_control/FINDMSTR.h"
#include "print_control/FULLNAME.h"
#include "runtime/NumberText.h"
#include "shared/CSZ.h"
#include "shared/PADSTR.h"
#include "shared/TextHelpers.h"

namespace taxsuite::PRTMISC {

namespace {

const PrintJobRecord& CurrentJob(const Machine& m) {
  return m.cb.PrintJobs(m.cb.PrintCtl(1).JobIndex());
}

std::string TrimBlanksAndNuls(std::string_view s) {
  const std::size_t first = s.find_first_not_of(Text::kBlankOrNul);
  if (first == std::string_view::npos) return {};
  const std::size_t last = s.find_last_not_of(Text::kBlankOrNul);
  return std::string(s.substr(first, last - first + 1));
}

// Str puts a blank before a number that is not negative; trimming it keeps blanks out of the file
// names.
std::string Digits(int64_t n) {
  return Text::Trim(rt::Str(n));
}

// The cast to 16 bits keeps a negative number to four digits: -1 gives FFFF.
std::string Hex(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(static_cast<uint16_t>(n)));
  return buf;
}

}  // namespace

FULLNAMS::PersonName Taxpayer(const Machine& m) {
  return {m.cb.EntryText15(1).Str(), m.cb.ReturnFlags(1).Str(), m.cb.EntryText15(2).Str(),
          m.cb.EntryText5(30).Str()};
}

FULLNAMS::PersonName Spouse(const Machine& m) {
  return {m.cb.EntryText15(4).Str(), m.cb.ReturnFlags(2).Str(), m.cb.EntryText15(5).Str(),
          m.cb.EntryText5(31).Str()};
}

std::string EntityName(const Machine& m) {
  const FULLNAMS::PersonName t = Taxpayer(m);
  const FULLNAMS::PersonName s = Spouse(m);
  return FULLNAME::JoinNames(m, t.first, t.initial, t.last, s.first, s.initial, s.last);
}

std::string EntityCityStateZip(const Machine& m) {
  const auto& cb = m.cb;
  const std::string type = Text::Trim(cb.ReturnTypeLetter);
  const std::string state = cb.EntryText5(1).Str();
  if (type == "I") return CSZ::CSZ(cb.EntryTextG(1).Str(), state, cb.EntryText15(8).Str());
  if (type == "F" || type == "N" || type == "B")
    return CSZ::CSZ(cb.EntryText21(1).Str(), state, cb.EntryText15(1).Str());
  return CSZ::CSZ(cb.EntryText25(1).Str(), state, cb.EntryText15(1).Str());
}

void LoadCurrentJob(Machine& m) {
  const PrintCtlRecord& ctl = m.cb.PrintCtl(1);
  const PrintJobRecord& job = CurrentJob(m);
  m.cb.FormPage = ctl.Page();
  m.cb.FormInstance = ctl.CopyNumber();
  m.cb.JobValueA = job.ValueAt93();
  m.cb.JobValueB = job.SelectionIndex();
  m.cb.JobValueC = job.CopyCount();
  CurrentJobTitle(m);
}

void CurrentJobTitle(Machine& m) {
  // substr throws when the title has fewer than three characters; a title that ends early just
  // gives a shorter piece.
  m.cb.FormShortTitle = TrimBlanksAndNuls(CurrentJob(m).Title().substr(3, 22));
}

void FormFileNames(Machine& m) {
  auto& cb = m.cb;
  std::string code = CurrentJob(m).PrintCode();
  const int16_t index = FINDMSTR::FindFormEntry(m, code);
  // Raised before the form fields are written, so a failed lookup leaves the previous form's names
  // standing.
  if (index == 0) rt::Raise(rt::kErrSubscriptOutOfRange, "print code \"" + code + "\" not in the forms list");
  cb.FormIndex = index;
  const PrintQueueRecord& form = cb.PrintQueue(index);
  cb.FormCode = Text::RTrim(form.FormCode());
  cb.FormAttribute = form.FormAttribute();
  const std::string printCode = Text::RTrim(form.PrintCode());
  cb.FormId = Text::UpperCase(printCode);

  // Going through a number drops leading zeros and blanks: "05" becomes "5".
  const std::string year = Digits(static_cast<int64_t>(rt::Val(cb.TaxYearDigits)));
  // Codes are cut to five characters before the page is added: "4797A" on page 2 gives "4797A2".
  const std::string s5 = cb.FormCode.substr(0, 5) + Digits(cb.FormPage);
  cb.FormFileStem = cb.FormsDirectory + "N" + year + s5 + ".";
  cb.FormHpFile = cb.FormFileStem + "hp";
  cb.FormCgFile = cb.FormFileStem + "cg";
  const std::string data = cb.FormsDirectory + "dat\\N" + year + s5 + ".";
  const std::string type = Text::Trim(cb.ReturnTypeLetter);
  cb.FormFieldListName = data + type + "dt";
  int copy = cb.FormInstance;
  const std::size_t hash = printCode.find('#');
  // A print code ending in "#3" gives files ending in A3 and P3, and copy 3 in place of
  // FormInstance. With "#B" the files end in AB and PB but the copy is 0, as it also is when
  // nothing follows the "#".
  if (hash == std::string::npos) {
    cb.FieldAssignmentFileName = data + type + "A1";
    cb.FormPFileName = data + type + "P1";
  } else {
    // the character behind the "#" names the copy
    const std::string k = hash + 1 < printCode.size() ? printCode.substr(hash + 1, 1) : std::string();
    cb.FieldAssignmentFileName = data + type + "A" + k;
    cb.FormPFileName = data + type + "P" + k;
    copy = !k.empty() && k[0] >= '0' && k[0] <= '9' ? k[0] - '0' : 0;
  }
  const std::string root = cb.ProgramDirectory.empty() ? cb.FormsDirectory : cb.ProgramDirectory + "prt";
  // The copy goes into the extension as three hex digits: copy 26 becomes 01A.
  cb.SavedFormFileName = root + "\\vforms\\N" + year + s5 + "." + PADSTR::RightJustify(Hex(copy), "0", 3);
}

}  // namespace taxsuite::PRTMISC
