#include "prep_stage1/C00PREP1.h"

#include "prep_stage1/CoverPage.h"
#include "prep_stage1/ReturnPages.h"
#include "prep_stage1/ScheduleDPage.h"
#include "runtime/Currency.h"
#include "shared/PrepStageFrame.h"

namespace taxsuite::C00PREP1 {

namespace {

using ReturnPages::AnswerKind;

// Form 1120 page 1.

constexpr ReturnPages::SlotRange kCasualtySlots[] = {{594, 598}, {608, 612}};
constexpr int16_t kOtherGroup1[] = {618, 619, 620, 621, 622, 623, 624, 628, 630, 631};
constexpr int16_t kOtherGroup2[] = {637, 638, 639};
constexpr int16_t kOtherGroup3[] = {673, 674};
constexpr ReturnPages::CasualtyTest kCasualtyTest = {
    kCasualtySlots, kOtherGroup1, 634, kOtherGroup2, 355, 675, 679, kOtherGroup3};
// Form 1120 asks besides that slot 620 is exactly 0 or slot 6 is not 0 as a whole number.
constexpr int kExactlyZeroSlot = 620, kWholeNotZeroSlot = 6;
constexpr int16_t kReferenceLine = 28;

constexpr ReturnPages::Answer kPage1Checks[] = {
    {AnswerKind::kYes, 'A', 1, {4}},  {AnswerKind::kYes, 'A', 2, {7}},  {AnswerKind::kYes, 'A', 3, {12}},
    {AnswerKind::kYes, 'A', 4, {14}}, {AnswerKind::kYes, 'A', 5, {15}}, {AnswerKind::kYes, 'A', 6, {16}},
};
constexpr int16_t kCityLine = 11;
constexpr int kLine66Slot = 27, kLine66Flag = 45;
constexpr int16_t kLine66 = 66;
constexpr int kBackupField = 243;
constexpr int16_t kBackupLine = 59, kWithholdingLine = 61;

void Form1120Page1(Machine& m) {
  SharedCommon& cb = m.cb;
  ReturnPages::FiscalYear(m);
  cb.FormLines(kCityLine) = ReturnPages::CityStateZip(m);
  ReturnPages::MarkAnswers(m, kPage1Checks);
  const char flag = cb.ReturnFlags(kLine66Flag).View()[0];
  if (cb.AmountsArray(kLine66Slot) > rt::Currency()) cb.FormLines(kLine66) = "X";
  if (flag == 'F') cb.FormLines(kLine66) = "X";
  if (flag == 'S') cb.FormLines(kLine66) = " ";
  if (ReturnPages::CasualtyTestHolds(m, kCasualtyTest) &&
      (cb.AmountsArray(kExactlyZeroSlot).IsZero() || rt::ToInt64(cb.AmountsArray(kWholeNotZeroSlot)) != 0))
    cb.FormLines(kReferenceLine) = "Form 4684";
  if (!ReturnPages::IsBlankField(cb.EntryText15(kBackupField).Str())) {
    cb.FormLines(kBackupLine) = "Backup";
    cb.FormLines(kWithholdingLine) = "Withholding";
  }
}

constexpr PageBlock k1120Pages[] = {{1, Form1120Page1}};

// Schedule D.

constexpr ScheduleDPage::Form kScheduleD = {
    {112, 8, 103, 3, 8, ScheduleDPage::kShortTermTitle},
    {113, 7, 106, 55, 60, "Line 7 - Long-Term Capital Gains and Losses"},
    "C15",
};

constexpr PageBlock kCoverPages[] = {{1, CoverPage::PreparePage1}};
constexpr PageBlock kScheduleDPages[] = {{1, ScheduleDPage::Page1<kScheduleD>}};

// The form codes in the order the program tests them.
constexpr FormBranch kForms[] = {
    {"20W", {}},          {"2848", {}},         {"20A", {}},  {"2220", {}},
    {"1120", k1120Pages}, {"CVR", kCoverPages}, {"3468", {}}, {"20D", kScheduleDPages}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"C00PREP1", "NATFORMS.exe", kForms});
}

}  // namespace taxsuite::C00PREP1
