/*
 * Fills one copy of the foreign accounts form and prints the schedules for accounts that do not
 * fit on it. Run counts the accounts by kind, writes the filer's lines, then either the first
 * copy's blocks or blanks in their place, and last one account of the third kind. The account file
 * is walked afresh for each of these jobs through Pass, whose visitors read the current record
 * from the shared entry arrays. The order in Run matters, because later steps empty or overwrite
 * lines that earlier ones wrote.
 */
#include "prep_stage34/Form90221Page.h"

#include <string>
#include <string_view>

#include "prep_stage1/CSZLIMIT.h"
#include "prep_stage34/Stage4Statement.h"
#include "shared/DataFileWalk.h"
#include "shared/EntryFields.h"
#include "shared/INDASH.h"
#include "shared/PageText.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::Form90221Page {

namespace {

constexpr int kYear = 1, kUpperName = 2, kLowerName = 3, kCityLine = 8;
constexpr int kBox21 = 21;  // and box 22 after it
constexpr int kFirstCopyFirst = 11, kFirstCopyLast = 24;
constexpr int kSignatureBox = 11, kDomesticBox = 16;
constexpr int kThirdCount = 23, kMoreThirdKind = 24;
constexpr int kThirdUpperName = 25, kThirdName = 27;
constexpr int kThirdTextLines[] = {26, 28, 31, 30, 32};
constexpr int kTypeBoxes = 33, kOtherType = 36, kValueBoxes = 37;
constexpr int16_t kCityWidth = 44;
constexpr const char* kNoInterest = "No U.S. person had any financial interest in the foreign accounts.";

// The form lines of an account kind held by one holder; A takes "See Attached Schedule" for several.
struct KindLines {
  char kind;
  int a, b, c, d;
  const char* subtitle;
};
constexpr KindLines kKindLines[] = {
    {.kind = '1',
     .a = 12,
     .b = 13,
     .c = 14,
     .d = 15,
     .subtitle = "Line 5 - Signature Authority with No Financial Interest"},
    {.kind = '2',
     .a = 17,
     .b = 18,
     .c = 19,
     .d = 20,
     .subtitle = "Line 6 - Financial Interest in Account Owned by a Domestic Entity"}};

struct Counts {
  int c1 = 0, c2 = 0, c3 = 0;
  int w1 = 0, w2 = 0;  // a co-owner weighs 2
};

class Form90221 {
 public:
  Form90221(Machine& m, const Bases& b) : m_(m), b_(b) {}

  void Run() {
    if (b_.corporation && !DataFileWalk::Exists(m_, b_.accountFile, DataFileWalk::kFormWalk)) return;
    Counts n = Count();
    FilerBlock();
    const bool thirdKindLeftOut = BoxAnswers();
    Line(b_.filerBox) = "X";
    if (!b_.corporation) {
      // Only c1 to c3 are replaced here; w1 and w2 keep the values of the first count, and
      // KindBlock works from those.
      const Counts later = Count();
      n.c1 = later.c1;
      n.c2 = later.c2;
      n.c3 = later.c3;
    }
    if (m_.cb.FormInstance != 1) {
      PageText::EmptyLines(m_, kFirstCopyFirst, kFirstCopyLast);
    } else {
      FirstCopy(n);
    }
    if (!thirdKindLeftOut) ThirdKind(n.c3);
  }

 private:
  std::string& Line(int k) { return m_.cb.FormLines(k); }
  std::string D(int field) const { return std::string(m_.cb.EntryText15(field).View()); }
  std::string H(int field) const { return Text::RTrim(m_.cb.EntryText73(field).View()); }
  char Kind() const { return FlagOf(m_, b_.kind); }
  bool HasCoOwners() const { return FlagIs(m_, b_.coOwnerAnswer, 'Y'); }

  // Every record of the account file in order, until the visitor says stop. A missing file is not opened,
  // which would create it empty in the return's set.
  template <typename Visit>
  void Pass(Visit visit) {
    if (!DataFileWalk::Exists(m_, b_.accountFile, DataFileWalk::kFormWalk)) return;
    Stage4Statement::DataFilePass pass(m_, b_.accountFile);
    const int32_t records = pass.RoundedRecords();
    for (int32_t r = 1; r <= records; ++r) {
      pass.Read(r);
      if (!visit()) break;
    }
  }

  Counts Count() {
    Counts n;
    Pass([&] {
      // An account weighs 1 plus 2 for each named co-owner. A single account with one co-owner
      // weighs 3 and goes to a schedule, while a weight of exactly 1 can only mean one account
      // without named co-owners, which fits on the form.
      int weight = 1;
      if (HasCoOwners()) {
        for (const CoOwner& o : b_.coOwners) weight += H(o.name).empty() ? 0 : 2;
      }
      switch (Kind()) {
        case '1':
          ++n.c1;
          n.w1 += weight;
          break;
        case '2':
          ++n.c2;
          n.w2 += weight;
          break;
        case '3':
          ++n.c3;
          break;
        default:
          break;
      }
      return true;
    });
    return n;
  }

  // The entity's two name fields: a blank second one leaves the upper line empty.
  void NameLines(int upper, int lower) {
    const std::string first(m_.cb.EntryText73(1).View());
    const std::string second(m_.cb.EntryText73(2).View());
    if (Text::StartsBlank(second)) {
      Line(upper) = "";
      Line(lower) = first;
    } else {
      Line(upper) = first;
      Line(lower) = second;
    }
  }

  void FilerBlock() {
    const std::string year = Text::Trim(m_.cb.TaxYearDigits);
    const std::string begin = Text::Trim(m_.cb.EntryText7(1).View());
    const std::string end = Text::Trim(m_.cb.EntryText7(2).View());
    // Either end of the calendar year is enough: with year digits "95", a begin date of "010195"
    // or an end date of "123195" prints the year. For other periods the year line is not written
    // here.
    if (begin == Text::Trim("0101" + m_.cb.TaxYearDigits) || end == Text::Trim("1231" + m_.cb.TaxYearDigits))
      Line(kYear) = year;
    NameLines(kUpperName, kLowerName);
    Line(kCityLine) = CSZLIMIT::FitCityStateZip(std::string(m_.cb.EntryText25(1).View()),
                                                std::string(m_.cb.EntryText5(1).View()),
                                                std::string(m_.cb.EntryText15(1).View()), kCityWidth);
  }

  // Boxes 21 and 22; true when either leaves the third-kind block out.
  bool BoxAnswers() {
    bool leftOut = false;
    for (int k = 0; k < 2; ++k) {
      // Both answers are looked at even when the first is "Y", since each has its own box to tick.
      if (!FlagIs(m_, b_.boxAnswers + k, 'Y')) continue;
      Line(kBox21 + k) = "X";
      leftOut = true;
    }
    return leftOut;
  }

  void FirstCopy(const Counts& n) {
    const bool noInterest = FlagIs(m_, b_.noInterestAnswer, 'Y');
    if (n.c1 >= 1 || noInterest) Line(kSignatureBox) = "X";
    if (noInterest) {
      Line(kKindLines[0].b) = kNoInterest;
      return;
    }
    if (n.c2 >= 1) Line(kDomesticBox) = "X";
    KindBlock(kKindLines[0], n.w1);
    KindBlock(kKindLines[1], n.w2);
  }

  void KindBlock(const KindLines& k, int weight) {
    if (weight > 1) {
      Line(k.a) = "See Attached Schedule";
      if (b_.corporation) PageText::EmptyLines(m_, k.b, k.d);
      Stage4Statement::BeginStatement(m_, {"Form TD F 90-22.1", k.subtitle});
      // The kind is tested again for each record because the pass covers the whole file, and the
      // schedule takes only the accounts of this block's kind.
      Pass([&] {
        if (Kind() == k.kind) AccountBlock();
        return true;
      });
      if (!b_.corporation) SUPPINFO::PrintLine(m_, "");
      SUPPINFO::CloseChannel(m_);
    } else if (weight == 1) {
      Pass([&] {
        if (Kind() != k.kind) return true;
        std::string holder = Text::Trim(m_.cb.EntryText73(b_.holderName).View()) + ";  ";
        // The SSN wins when both numbers are filled; with neither, the line ends after the name
        // and its semicolon.
        if (!Text::RTrim(D(b_.holderSsn)).empty()) {
          holder += "SSN:  " + INDASH::INDASH(D(b_.holderSsn), "S");
        } else if (!Text::RTrim(D(b_.holderEin)).empty()) {
          holder += "EIN:  " + INDASH::INDASH(D(b_.holderEin), "E");
        }
        Line(k.b) = holder;
        Line(k.c) = Text::Trim(m_.cb.EntryText73(b_.holderAddress).View());
        Line(k.d) = Text::Trim(m_.cb.EntryText73(b_.holderAddress + 1).View());
        // Weight 1 leaves no second account of this kind to find, so the walk ends here.
        return false;
      });
    } else if (b_.corporation && k.kind == '1') {
      PageText::EmptyLines(m_, k.b, k.d);
    }
  }

  // Two blanks and the SSN, else the EIN; an empty line with neither.
  std::string Identity(int ssn, int ein) const {
    if (!Text::RTrim(D(ssn)).empty()) return "  " + INDASH::INDASH(D(ssn), "S");
    if (!Text::RTrim(D(ein)).empty()) return "  " + INDASH::INDASH(D(ein), "E");
    return "";
  }

  void Addresses(int first) {
    for (int k = 0; k < 2; ++k) {
      // A blank address line is dropped, whereas a missing SSN and EIN still print as an empty
      // line through Identity.
      const std::string line = H(first + k);
      if (!line.empty()) SUPPINFO::PrintLine(m_, "  " + line);
    }
  }

  void AccountBlock() {
    if (accountsPrinted_++ > 0) SUPPINFO::PrintLine(m_, "");
    SUPPINFO::PrintLine(m_, "Account:  " + Text::RTrim(m_.cb.EntryTextG(b_.accountNumber).View()));
    SUPPINFO::PrintLine(m_, "  " + H(b_.holderName));
    SUPPINFO::PrintLine(m_, Identity(b_.holderSsn, b_.holderEin));
    Addresses(b_.holderAddress);
    if (!HasCoOwners()) return;
    for (const CoOwner& o : b_.coOwners) {
      if (H(o.name).empty()) continue;
      SUPPINFO::PrintLine(m_, "");
      SUPPINFO::PrintLine(m_, "  " + H(o.name));
      SUPPINFO::PrintLine(m_, Identity(o.ssn, o.ein));
      Addresses(o.name + 1);
    }
  }

  // Copy n shows the n-th account of the third kind; the first copy also counts them.
  void ThirdKind(int c3) {
    const int16_t copy = m_.cb.FormInstance;
    if (copy == 1) {
      if (c3 > 0) Line(kThirdCount) = std::to_string(c3);
    } else if (c3 > 1) {
      Line(kMoreThirdKind) = "X";
    }
    int k = 0;
    Pass([&] {
      if (Kind() != '3') return true;
      ++k;
      // k counts third-kind accounts only. With kinds 3, 1, 3, 3 in the file, copy 3 passes over
      // the first two matches and shows record 4. A copy number above the count of such accounts
      // finds no match and leaves the block unwritten.
      if (copy > 1 && copy > k) return true;
      const std::string holder = H(b_.holderName);
      if (!holder.empty()) {
        Line(kThirdName) = holder;
      } else {
        // An account without a holder name is shown under the entity's own name, which may take
        // the upper line as well.
        NameLines(kThirdUpperName, kThirdName);
      }
      for (int t = 0; t < 5; ++t)
        Line(kThirdTextLines[t]) = Text::RTrim(m_.cb.EntryTextG(b_.thirdKindTexts + t).View());
      const char type = FlagOf(m_, b_.thirdKindType);
      // The digit picks the line by its distance from '1': type '2' ticks 33 + 1 = 34, and value
      // class '4' below ticks 37 + 3 = 40. The range test keeps a blank or any other character
      // from ticking an unrelated line.
      if (type >= '1' && type <= '3') Line(kTypeBoxes + (type - '1')) = "X";
      if (type == '3') Line(kOtherType) = Text::RTrim(m_.cb.EntryText21(b_.otherTypeText).View());
      const char value = FlagOf(m_, b_.valueClass);
      if (value >= '1' && value <= '4') Line(kValueBoxes + (value - '1')) = "X";
      return false;
    });
  }

  Machine& m_;
  const Bases& b_;
  // It is never reset, so if the first schedule printed an account, the second one opens its first
  // account with an empty line too.
  int accountsPrinted_ = 0;  // the empty line between accounts runs across both statements
};

}  // namespace

void Page(Machine& m, const Bases& bases) {
  Form90221(m, bases).Run();
}

}  // namespace taxsuite::Form90221Page
