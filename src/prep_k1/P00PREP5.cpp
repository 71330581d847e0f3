#include "prep_k1/P00PREP5.h"

#include "calc_business/DetailRecords.h"
#include "prep_k1/K1Headers.h"
#include "prep_k1/K1Shares.h"
#include "prep_k1/OwnerAllocation.h"
#include "prep_k1/P0065K13.h"
#include "prep_k1/P0065K14.h"
#include "shared/PRTMISC3.h"
#include "shared/PrepStageFrame.h"
#include "shared/TextHelpers.h"

namespace taxsuite::P00PREP5 {

namespace {

constexpr int16_t kStatementChannel = 5;

bool NotPrinted(const Machine& m, int choice) {
  return m.cb.FormPrintFlags(choice) == "S";
}

bool AnyFilled15(const Machine& m, int first, int last) {
  for (int field = first; field <= last; ++field) {
    if (!DetailRecords::StartsBlank(m.cb.EntryText15(field).View())) return true;
  }
  return false;
}

// Whether any of the later pages of the form set has something to print.
bool LaterPagesHaveData(const Machine& m) {
  if (AnyFilled15(m, 209, 219) && !NotPrinted(m, 174)) return true;
  bool page4 = false;
  for (int slot = 140; slot <= 176; ++slot) page4 = page4 || !rt::Int(m.cb.AmountsArray(slot)).IsZero();
  if (page4 && !NotPrinted(m, 175)) return true;
  bool form8271 = false;
  for (int field = 100; field <= 129; ++field) {
    form8271 = form8271 || !DetailRecords::StartsBlank(m.cb.EntryText73(field).View());
  }
  if (form8271 && !NotPrinted(m, 176)) return true;
  return AnyFilled15(m, 427, 439) && !NotPrinted(m, 177);
}

bool IsAmountLine(int line) {
  return (line >= 5 && line <= 13) || line == 16 || line == 17 || (line >= 20 && line <= 22) ||
         (line >= 24 && line <= 31);
}

// An empty page 2 is not printed: the first amount line that is set, or text line that holds something,
// prints it.
void SuppressEmptyPage2(Machine& m) {
  for (int line = 5; line <= 60; ++line) {
    const std::string& text = m.cb.FormLines(line);
    if (IsAmountLine(line)) {
      if (PRTMISC3::IsSet(text) != 0) {
        m.cb.SkipPageFlag = 0;
        return;
      }
      m.cb.SkipPageFlag = -1;
    } else if (!Text::Trim(text).empty()) {
      m.cb.SkipPageFlag = 0;
      return;
    }
  }
}

constexpr PageBlock kPages[] = {
    {1, PreparePage1}, {2, PreparePage2}, {3, P0065K13::FillK1Page3}, {4, P0065K14::FillK1Page4}};
constexpr FormBranch kForms[] = {{"65K1", kPages}};

}  // namespace

void PreparePage1(Machine& m) {
  auto& cb = m.cb;
  // Each partner's statements start on their own page 1.
  cb.CurrentChannel = kStatementChannel;
  cb.PrintChannelTable(kStatementChannel).SetPageNumber(1);
  cb.ChannelLineCount(kStatementChannel) = 0;

  K1Headers::Page1Header(m);
  K1Shares::AllocatePage1(m);
  OwnerAllocation::RoundingAdjustmentPass(m);
  K1Shares::SetLine2(m);

  // The supplemental statements of lists 7 to 16 start the statement header state that page 2 carries on.
  cb.CurrentChannel = kStatementChannel;
  cb.SavedStatementPage = 0;
  cb.FormLines(64) = K1Headers::PartnerLabel(cb.FormInstance);
}

void PreparePage2(Machine& m) {
  auto& cb = m.cb;
  K1Headers::Page2Header(m);
  K1Shares::AllocatePage2(m);
  K1Headers::Page2TextLines(m);
  if (LaterPagesHaveData(m)) {
    cb.FormLines(cb.FormLines(33).empty() ? 33 : 32) = "See Statement(s) Attached";
  }
  cb.CurrentChannel = kStatementChannel;
  cb.FormLines(61) = K1Headers::PartnerLabel(cb.FormInstance);
  SuppressEmptyPage2(m);
}

void Main(Machine& m) {
  RunPrepStage(m, {"P00PREP5", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::P00PREP5
