/*
 * Fills one page of the form from the property data file, one record per column, and prints the
 * statements that go with it. Run works out from FormInstance which records fall on the copy and
 * reads them one at a time into the shared entry arrays. Property takes its column from those
 * arrays, so it finishes a record, statements included, before the next read replaces it. Without
 * the data file the page is left as it was.
 */
#include "prep_stage34/Form8825Pages.h"

#include <string>

#include "prep_stage34/Stage4Statement.h"
#include "runtime/NumberText.h"
#include "shared/DataFileWalk.h"
#include "shared/EntryFields.h"
#include "shared/INDASH.h"
#include "shared/PADSTR.h"
#include "shared/PRTMISC0.h"
#include "shared/PageText.h"
#include "shared/SUPPINFO.h"
#include "shared/SUPPLIST.h"
#include "shared/TextHelpers.h"

namespace taxsuite::Form8825Pages {

namespace {

using PageText::AmountText;
using rt::Currency;

constexpr int16_t kPropertyFile = 1;
constexpr int kColumns = 4, kColumnLines = 12, kExpenseFields = 12, kOtherExpenses = 10;
constexpr int kLine15Words = 63, kFieldTextLine = 97;
constexpr int kIdentificationLines[] = {92, 94, 96};

using Text::StartsBlank;

class Form8825 {
 public:
  Form8825(Machine& m, const Bases& bases, bool second) : m_(m), b_(bases), second_(second) {}

  void Run() {
    if (!DataFileWalk::Exists(m_, kPropertyFile, DataFileWalk::kFormWalk)) return;
    Stage4Statement::DataFilePass pass(m_, kPropertyFile);
    const int32_t n = pass.Records();
    // FormInstance 1 gives the second page records 5 to 8. With 6 records in the file, last drops
    // to 6 and only columns 0 and 1 are filled; with 4 or fewer the loop does not run.
    const int32_t first = second_ ? m_.cb.FormInstance + kColumns : 1;
    int32_t last = second_ ? m_.cb.FormInstance + kColumns + 3 : kColumns;
    if (n < last) last = n;
    for (int32_t p = first; p <= last; ++p) {
      pass.Read(p);
      Property(p, static_cast<int>(p - first));
      // Tied to the file's last record, so a copy whose range ends before record n leaves this
      // list out.
      if (p == n) SUPPLIST::SUPPLIST(m_, std::string(b_.pageKey), 0, 0, 0);
    }
    if (!second_) {
      for (int k = 0; k < 3; ++k)
        Line(kIdentificationLines[k]) = INDASH::INDASH(D(b_.identification + k), "E");
    }
  }

 private:
  std::string D(int field) { return std::string(m_.cb.EntryText15(field).View()); }
  std::string& Line(int k) { return m_.cb.FormLines(k); }

  void Property(int32_t p, int c) {
    // Page "8825A" takes line 14 in whole dollars, page "8825B" as entered.
    Currency line14 = AmountOf(D(b_.line14));
    if (!second_) line14 = rt::Int(line14);
    Currency total;
    for (int k = 0; k < kExpenseFields; ++k) total += AmountOf(D(b_.expenses + k));
    total += line14;
    // One slot serves every column, so the total has to reach its form line before the next
    // property overwrites it.
    Currency& slot = m_.cb.AmountsArray(b_.totalSlot);
    slot = total;

    Line(3 + 2 * c) = Text::RTrim(m_.cb.EntryText73(b_.description).View());
    Line(4 + 2 * c) = m_.cb.EntryText73(b_.description + 1).View();
    for (int t = 0; t < kColumnLines; ++t) Line(11 + c + 4 * t) = D(b_.lines + t);
    Line(59 + c) = second_ ? D(b_.line14) : AmountText(line14);
    if (!StartsBlank(D(b_.line15))) {
      Line(kLine15Words) = "See Attached";
      Line(64 + c) = D(b_.line15);
    }
    Line(83 + c) = AmountText(slot);
    if (!second_ && m_.cb.AmountsArray(b_.fieldTextSlot).IsZero()) {
      std::string& text = m_.cb.FormFieldText(kFieldTextLine);
      if (!text.empty()) text.erase(0, 1);
    }

    // FormInstance carries the property's record number across this call, so property 6 goes out
    // as 6 and not as its column; the copy's own number is put back afterwards.
    const int16_t saved = m_.cb.FormInstance;
    m_.cb.FormInstance = static_cast<int16_t>(p);
    SUPPLIST::SUPPLIST(m_, std::string(b_.propertyKey), 1, 16, 1);
    m_.cb.FormInstance = saved;

    OtherExpenses();
  }

  void OtherExpenses() {
    int16_t step = 1;
    const int16_t count =
        PRTMISC0::CountFilled(m_, -1, std::string(m_.cb.ReturnFlags(b_.statementAnswer).View()), "D",
                              static_cast<int16_t>(b_.otherAmounts),
                              static_cast<int16_t>(b_.otherAmounts + kOtherExpenses - 1), step);
    if (count <= 0) return;
    const Stage4Statement::Statement s = Stage4Statement::BeginStatement(
        m_,
        {"Form 8825 #1", "Line 15 - Other Expenses",
         "Kind of Property:  " + Text::Trim(m_.cb.EntryText73(b_.description).View()), "",
         PADSTR::LeftJustify("Description", " ", 68) + "Amount"},
        second_ ? b_.pageBLength : Stage4Statement::kPageLength);
    SUPPINFO::PrintLine(m_, "");
    int k = 0;
    Currency total;
    for (int i = 0; i < kOtherExpenses; ++i) {
      const std::string description(m_.cb.EntryText21(b_.otherDescriptions + i).View());
      if (StartsBlank(description)) continue;
      ++k;
      if (k == count) Stage4Statement::KeepWithTotal(m_, s, 3);
      const std::string amount = D(b_.otherAmounts + i);
      SUPPINFO::PrintLine(m_, PRTMISC0::AmountLine(description.substr(0, 18), amount, s.width));
      total += AmountOf(amount);
    }
    // The rule is 11 characters long, so width 76 needs 65 blanks before it. The floor of 0
    // matters because a negative count would become a huge std::size_t.
    const int rule = s.width - 11 > 0 ? s.width - 11 : 0;
    SUPPINFO::PrintLine(m_, std::string(static_cast<std::size_t>(rule), ' ') + "-----------");
    SUPPINFO::PrintLine(m_, "TOTAL" + PRTMISC0::AmountLine("", Text::LTrim(rt::Str(total)),
                                                           static_cast<int16_t>(s.width - 5)));
    SUPPINFO::PrintLine(m_, std::string(static_cast<std::size_t>(rule), ' ') + "===========");
    SUPPINFO::PrintLine(m_, "");
    SUPPINFO::CloseChannel(m_);
  }

  Machine& m_;
  const Bases& b_;
  bool second_;
};

}  // namespace

void Page(Machine& m, const Bases& bases, bool second) {
  Form8825(m, bases, second).Run();
}

}  // namespace taxsuite::Form8825Pages
