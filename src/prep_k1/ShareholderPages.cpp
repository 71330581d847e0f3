/*
 * Prepares the form lines of pages 3 to 9 of one shareholder's K-1, the shareholder being the
 * Machine's FormInstance. Pages 3 and 4 run one filler driven by a table per page, pages 5 to 7
 * call a common Form 8271 filler, and pages 8 and 9 open the property file and fill one column per
 * property. Where a page here is found not to print, SkipPageFlag is set to -1 and nothing is
 * returned to the caller. Page 9 has to come last, because it sends out the lines waiting on
 * channel 5 and ends the last shareholder's form set.
 */
#include "prep_k1/ShareholderPages.h"

#include <algorithm>
#include <array>
#include <string>

#include "prep_k1/K1AmountPage.h"
#include "prep_k1/K1Form8271Page.h"
#include "prep_k1/K1Headers.h"
#include "prep_k1/K1Owner8825.h"
#include "prep_k1/K1Shares.h"
#include "prep_k1/OwnerAllocation.h"
#include "prep_k1/ShareholderShares.h"
#include "runtime/Currency.h"
#include "runtime/Errors.h"
#include "shared/DataFileWalk.h"
#include "shared/EntryFields.h"
#include "shared/INDASH.h"
#include "shared/INPUT8.h"
#include "shared/SUPPINFO.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ShareholderPages {

namespace {

using rt::Currency;

constexpr int kIdField = 210;
constexpr int16_t kPropertyFile = 1;
constexpr int16_t kChannel = 5;
constexpr int kForm8825Choice = 200;
constexpr int kPercentTotal = 796;  // the total of the shareholders' ownership percentages
constexpr int kShareholders = 797;
constexpr int kRemainderTaker = 1356;    // the shareholder that takes the remainders
constexpr int kNoRemainderGiven = 1358;  // 1: no remainder is given to a shareholder

std::string Label(const Machine& m) {
  return K1Headers::OwnerLabel("Shareholder #", m.cb.FormInstance);
}

bool IsLastShareholder(const Machine& m) {
  return Currency::FromInt(m.cb.FormInstance) == m.cb.AmountsArray(kShareholders);
}

// Pages 3 and 4: the corporation's amounts at the shareholder's fraction, or the remainder shareholder's.
struct AmountPage {
  int printChoice;
  bool (*hasData)(const Machine& m);
  int corporationSlots;
  int remainderSlots;
  int count;
  int firstLine;
  int step;
  std::array<K1AmountPage::Move, 3> moves;
  int labelLine;
  void (*labels)(Machine& m);  // may be null
};

// One entered text among fields 264 to 274 is enough; the amounts themselves are not looked at.
bool Page3HasData(const Machine& m) {
  for (int field = 264; field <= 274; ++field) {
    if (!Text::StartsBlank(m.cb.EntryText15(field).View())) return true;
  }
  return false;
}

// A slot 432 that is not 0 rules the page out before any amount is tested. The amounts count after
// rounding, so one that rounds to 0 does not bring the page out.
bool Page4HasData(const Machine& m) {
  const auto& a = m.cb.AmountsArray;
  if (!a(432).IsZero()) return false;
  for (int slot = 405; slot <= 431; ++slot) {
    if (!rt::RoundHalfUp(a(slot)).IsZero()) return true;
  }
  return false;
}

void Page4Labels(Machine& m) {
  K1AmountPage::RecoveryMarks(m, 68);
}

// The two slot blocks adjoin: nine corporation amounts from 880 to 888, then the remainders from
// 889. Page 4 is built the same way with 20 amounts from 900 and the remainders from 920, so a
// count cannot grow without moving a block.
constexpr AmountPage kPage3 = {
    .printChoice = 179,
    .hasData = Page3HasData,
    .corporationSlots = 880,
    .remainderSlots = 889,
    .count = 9,
    .firstLine = 3,
    .step = 2,
    .moves = {{{.from = 7, .to = 8}, {.from = 14, .to = 15}, {.from = 19, .to = 18}}},
    .labelLine = 40,
    .labels = nullptr};
constexpr AmountPage kPage4 = {
    .printChoice = 186,
    .hasData = Page4HasData,
    .corporationSlots = 900,
    .remainderSlots = 920,
    .count = 20,
    .firstLine = 23,
    .step = 1,
    .moves = {{{.from = 27, .to = 35}, {.from = 43, .to = 55}, {.from = 62, .to = 63}}},
    .labelLine = 64,
    .labels = Page4Labels};

// Choice "S" leaves before any line is written, while a page without data is skipped but still
// gets its identifying number and label.
void FillAmountPage(Machine& m, const AmountPage& page) {
  auto& cb = m.cb;
  if (cb.FormPrintFlags(page.printChoice) == "S") {
    cb.SkipPageFlag = -1;
    return;
  }
  if (!page.hasData(m)) {
    cb.SkipPageFlag = -1;
  } else {
    if (page.labels) page.labels(m);
    const double f = ShareholderShares::OwnershipFraction(m);
    const auto& a = cb.AmountsArray;
    // All three conditions must hold: with a percentage total of 99.99 even the shareholder in
    // slot 1356 gets the plain fraction. Remainder amounts are taken as stored; the others are
    // multiplied here, so 1000 at a fraction of 0.25 gives 250.
    const bool remainders = a(kPercentTotal) == Currency::FromInt(100) &&
                            a(kRemainderTaker) == Currency::FromInt(cb.FormInstance) &&
                            a(kNoRemainderGiven).IsZero();
    K1AmountPage::PlaceAmounts(m, page.firstLine, page.step, page.moves, page.count, [&](int k) {
      if (remainders) return a(page.remainderSlots + k);
      return rt::RoundedProduct(a(page.corporationSlots + k).ToDouble() * f);
    });
  }
  cb.FormLines(2) = K1Headers::IdentifyingNumber(cb, kIdField);
  cb.FormLines(page.labelLine) = Label(m);
}

// The property file selected and open for a page; CurrentDataFile put back and the file closed after.
class PropertyFile {
 public:
  // ReadLayout and OpenDataFile are given no file number, so CurrentDataFile must be switched
  // before them and its old value saved before that.
  explicit PropertyFile(Machine& m) : m_(m), saved_(m.cb.CurrentDataFile) {
    m.cb.CurrentDataFile = kPropertyFile;
    INPUT8::ReadLayout(m);
    INPUT8::OpenDataFile(m);
  }
  // The close is left out while an exception unwinds the stack; the file number is put back either
  // way.
  ~PropertyFile() {
    if (std::uncaught_exceptions() == 0) INPUT8::CloseDataFile(m_, kPropertyFile);
    m_.cb.CurrentDataFile = saved_;
  }
  // A copy would close the file a second time.
  PropertyFile(const PropertyFile&) = delete;
  PropertyFile& operator=(const PropertyFile&) = delete;

 private:
  Machine& m_;
  int16_t saved_;
};

// Sets the skip flag as well as answering, so callers just return. It has to run before a
// PropertyFile is made, which opens the file without asking whether it exists.
bool Form8825Skipped(Machine& m) {
  if (m.cb.FormPrintFlags(kForm8825Choice) == "S" ||
      !DataFileWalk::Exists(m, kPropertyFile, DataFileWalk::kFormWalk)) {
    m.cb.SkipPageFlag = -1;
    return true;
  }
  return false;
}

constexpr K1Owner8825::Line15 kPage8Statement = {
    .withTest = true, .adjustmentLabel = "Adjustment for Rounding/Special Allocation", .newPageAfter = false};
constexpr K1Owner8825::Line15 kPage9Statement = {
    .withTest = true, .adjustmentLabel = K1Owner8825::kAdjustmentLabel, .newPageAfter = true};

// Returns whether a property column was prepared.
bool FillPage9(Machine& m) {
  auto& cb = m.cb;
  if (Form8825Skipped(m)) return false;
  PropertyFile file(m);
  const int32_t properties = INPUT8::RecordCount(m);
  // Stored before the test below, so slot 648 holds the count even when fewer than five properties
  // skip the page.
  cb.AmountsArray(648) = Currency::FromInt(properties);
  if (properties < 5) {
    cb.SkipPageFlag = -1;
    return false;
  }
  for (int32_t p = 5; p <= std::min<int32_t>(8, properties); ++p) {
    K1Owner8825::FillColumn(m, K1Owner8825::kShareholder, p, p - 4, 703, kPage9Statement);
  }
  if (properties > 8) {
    // Four properties to a statement page, rounded up: 9 properties give 1 group, 12 still 1, and
    // 13 give 5 / 4 = 1 plus 1 for the rest, so 2.
    const int32_t groups = (properties - 8) / 4 + ((properties - 8) % 4 != 0 ? 1 : 0);
    for (int32_t g = 1; g <= groups; ++g) {
      K1Owner8825::PrintPropertyStatementPage(m, K1Owner8825::kShareholder, g, properties);
    }
  }
  return true;
}

}  // namespace

void Page3(Machine& m) {
  FillAmountPage(m, kPage3);
}

void Page4(Machine& m) {
  FillAmountPage(m, kPage4);
}

// Pages 5 to 7 differ only in the number they pass twice: 1, 11 and 21.
void Page5(Machine& m) {
  K1Form8271Page::FillPage(m, 1, 1, K1Form8271Page::kShareholder);
}

void Page6(Machine& m) {
  K1Form8271Page::FillPage(m, 11, 11, K1Form8271Page::kShareholder);
}

void Page7(Machine& m) {
  K1Form8271Page::FillPage(m, 21, 21, K1Form8271Page::kShareholder);
}

void Page8(Machine& m) {
  auto& cb = m.cb;
  if (Form8825Skipped(m)) return;
  {
    PropertyFile file(m);
    const int32_t columns = std::min<int32_t>(INPUT8::RecordCount(m), 4);
    for (int32_t p = 1; p <= columns; ++p) {
      K1Owner8825::FillColumn(m, K1Owner8825::kShareholder, p, p, 702, kPage8Statement);
      K1Owner8825::PageBottom(m, 603);
    }
    for (int k = 0; k < 3; ++k) cb.FormLines(94 + 2 * k) = INDASH::INDASH(cb.EntryText15(426 + k).Str(), "E");
  }
  // The block above has ended, so the property file is closed and CurrentDataFile restored by now.
  cb.FormLines(100) = K1Headers::OwnerLabel("#", cb.FormInstance);
}

// The guard is declared first and therefore destroyed last, after the channel's lines have gone
// out.
void Page9(Machine& m) {
  // The last shareholder's form set ends here, on every path: its figures are not left on disk.
  const OwnerAllocation::EndOfFormSet end(m, IsLastShareholder(m));
  auto& cb = m.cb;
  if (FillPage9(m)) cb.FormLines(87) = Label(m);
  cb.CurrentChannel = kChannel;
  // Reached even when no column was prepared, since lines may already be waiting on the channel. A
  // count of 0 starts no page.
  if (cb.ChannelLineCount(kChannel) != 0) {
    SUPPINFO::OpenChannel(m);
    SUPPINFO::NewPage(m);
    SUPPINFO::CloseChannel(m);
  }
}

}  // namespace taxsuite::ShareholderPages
