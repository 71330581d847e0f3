#include "prep_stage1/S00PREP1.h"

#include "prep_stage1/CoverPage.h"
#include "prep_stage1/ReturnPages.h"
#include "prep_stage1/ScheduleDPage.h"
#include "runtime/NumberText.h"
#include "shared/PrepStageFrame.h"
#include "shared/TextHelpers.h"

namespace taxsuite::S00PREP1 {

namespace {

using ReturnPages::AnswerKind;

constexpr int16_t kReferenceGroup1[] = {477, 478, 479, 480, 481, 482, 483, 487, 489, 490, 492};
constexpr int16_t kReferenceGroup2[] = {496, 497, 498};
constexpr int16_t kReferenceGroup3[] = {527, 528};

constexpr ReturnPages::Answer kPage1Answers[] = {
    {AnswerKind::kYes, 'A', 2, {13}}, {AnswerKind::kYes, 'A', 3, {14}}, {AnswerKind::kYes, 'A', 4, {15}},
    {AnswerKind::kYes, 'A', 5, {16}}, {AnswerKind::kYes, 'A', 1, {17}},
};

constexpr ReturnPages::Answer kPage2Answers[] = {
    {AnswerKind::kOneOf, 'A', 12, {11, 12, 13}, "CLO", 'F', 2, 14},
    {AnswerKind::kYes, 'A', 19, {15}},
    {AnswerKind::kYes, 'A', 13, {16}},
    {AnswerKind::kYesNo, 'A', 14, {18, 19}},
    {AnswerKind::kYesNo, 'A', 15, {20, 21}},
    {AnswerKind::kOneOf, 'A', 16, {22, 23, 24}, "CAO", 'D', 43, 25},
    {AnswerKind::kYesElse, 'A', 17, {28, 29}},
    {AnswerKind::kYesElse, 'A', 18, {30, 31}},
    {AnswerKind::kFilled, 'G', 31, {32, 33}},
    {AnswerKind::kYesElse, 'A', 20, {35, 36}},
    {AnswerKind::kYes, 'A', 21, {37}},
    {AnswerKind::kYes, 'A', 22, {38}},
    {AnswerKind::kYes, 'A', 23, {40}},
};

constexpr ReturnPages::Answer kPage3Answers[] = {
    {AnswerKind::kOneOf, 'A', 37, {42, 43}, "PA"},
};

// Page 1 of Form 1120S only: the additional-tax label, line 53 and line 56.
struct TaxLabel {
  int16_t field;  // EntryText15
  const char* label;
};
constexpr TaxLabel kLabelF4255 = {27, "F4255"};
constexpr TaxLabel kLaterLabels[] = {{442, "LIFO"}, {443, "F8697"}};
constexpr int kRecaptureFlag = 93, kRecaptureSlot = 432;
constexpr int16_t kLabelLine = 47, kLabelAmountLine = 48;
constexpr int kLine53Field = 402;
constexpr int16_t kLine53Code = 53, kLine53Amount = 54;
constexpr int kLine56Slot = 21, kLine56Flag = 67;
constexpr int16_t kLine56 = 56;

void AdditionalTaxLabel(Machine& m) {
  SharedCommon& cb = m.cb;
  auto put = [&](const char* label, const std::string& amount) {
    cb.FormLines(kLabelLine) = label;
    cb.FormLines(kLabelAmountLine) = amount;
  };
  const std::string f4255 = cb.EntryText15(kLabelF4255.field).Str();
  if (!ReturnPages::IsBlankField(f4255)) return put(kLabelF4255.label, ReturnPages::NumberText(f4255));
  if (cb.ReturnFlags(kRecaptureFlag).View()[0] == 'Y' && !cb.AmountsArray(kRecaptureSlot).IsZero())
    return put(kLabelF4255.label, Text::Trim(rt::Str(cb.AmountsArray(kRecaptureSlot))));
  for (const TaxLabel& l : kLaterLabels) {
    const std::string field = cb.EntryText15(l.field).Str();
    if (!ReturnPages::IsBlankField(field)) return put(l.label, ReturnPages::NumberText(field));
  }
}

void Form1120SPage1Lines(Machine& m) {
  SharedCommon& cb = m.cb;
  AdditionalTaxLabel(m);
  const std::string line53 = cb.EntryText15(kLine53Field).Str();
  if (!ReturnPages::IsBlankField(line53)) {
    cb.FormLines(kLine53Code) = "T";
    cb.FormLines(kLine53Amount) = ReturnPages::NumberText(line53);
  }
  const char flag = cb.ReturnFlags(kLine56Flag).View()[0];
  if (!cb.AmountsArray(kLine56Slot).IsZero()) cb.FormLines(kLine56) = "X";
  if (flag == 'F') cb.FormLines(kLine56) = "X";
  if (flag == 'S') cb.FormLines(kLine56) = " ";
}

constexpr ReturnPages::Form k1120S = {
    {7, 8, 10},
    kPage1Answers,
    Form1120SPage1Lines,
    {452, 476, kReferenceGroup1, 493, kReferenceGroup2, 437, 529, 533, kReferenceGroup3, 4, 24},
    0,
    kPage2Answers,
    42,
    42,
    kPage3Answers,
};

constexpr ScheduleDPage::Form kScheduleD = {
    {700, 6, 104, 3, 8, ScheduleDPage::kShortTermTitle},
    {701, 6, 105, 44, 49, "Line 7 - Long-Term Capital Gains and Losses"},
    "SSCHD2",
};

constexpr PageBlock k1120SPages[] = {
    {1, ReturnPages::Page1<k1120S>}, {2, ReturnPages::Page2<k1120S>}, {3, ReturnPages::Page3<k1120S>}};
constexpr PageBlock kScheduleDPages[] = {{1, ScheduleDPage::Page1<kScheduleD>}};
constexpr PageBlock kCoverPages[] = {{1, CoverPage::PreparePage1}};

// The form codes in the order the program tests them. "WSD1" is recognised and prepares nothing.
constexpr FormBranch kForms[] = {{"2848", {}},        {"2220", {}}, {"20S", k1120SPages},
                                 {"WSD1", {}},        {"3468", {}}, {"20SD", kScheduleDPages},
                                 {"CVR", kCoverPages}};

}  // namespace

void Main(Machine& m) {
  RunPrepStage(m, {"S00PREP1", "NATFORMS.Exe", kForms});
}

}  // namespace taxsuite::S00PREP1
