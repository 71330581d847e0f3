/*
 * Works through a data file of activities one record at a time and finds how much of each loss the
 * amount at risk allows. ComputeForm6198 makes the file current, opens it, and has ComputeActivity
 * work on the fields that UnpackRecord has just unpacked. The previous current file is put back on
 * both ways out.
 */
#include "calc_individual/ICOMP40.h"

#include <string>

#include "calc_business/CALCMSC1.h"
#include "runtime/NumberText.h"
#include "runtime/Paths.h"
#include "shared/EntryFields.h"
#include "shared/INPUT8.h"
#include "shared/TextHelpers.h"

namespace taxsuite::ICOMP40 {

namespace {

using CALCMSC1::ExcessOverZero;
using rt::Currency;

constexpr int16_t kAtRiskFile = 6;

constexpr int kProfitOrLoss = 1293;
constexpr int kSimplifiedBasis = 1294;
constexpr int kSimplifiedNet = 1295;
constexpr int kSimplifiedAtRisk = 1296;
constexpr int kDetailedFirst = 1297;
constexpr int kDetailedBasis = 1298;
constexpr int kDetailedIncreased = 1299;
constexpr int kDetailedNet = 1300;
constexpr int kDetailedAtRisk = 1301;
constexpr int kAtRisk = 1302;
constexpr int kDeductibleLoss = 1303;
// The clearing runs up to here, past the last slot that is computed.
constexpr int kLastSlot = 1307;

// One activity, unpacked into the class arrays.
void ComputeActivity(Machine& m) {
  SharedCommon& cb = m.cb;
  rt::DynArray<Currency>& a = cb.AmountsArray;
  auto text = [&](int field) { return cb.EntryText7(field).View(); };
  auto number = [&](int field) { return rt::Val(text(field)); };
  // Asks whether something was typed, so a typed "0" counts as entered.
  auto entered = [&](int field) { return !Text::StartsBlank(text(field)); };

  // Cleared for every record, so that a line skipped for this activity does not show the previous
  // one's figure.
  ClearSlots(a, kProfitOrLoss, kLastSlot);

  a(kProfitOrLoss) = CALCMSC1::SumFieldRange(m, "C", 1112, 1115, 1) - FieldAmount(m, 'C', 1116);
  if (FlagIs(m, 418, 'Y')) a(kProfitOrLoss) += FieldAmount(m, 'C', 1126);

  // Simplified computation; left at 0 when none of its three lines is entered.
  if (entered(1117) || entered(1118) || entered(1119)) {
    a(kSimplifiedBasis) = rt::ToCurrency(number(1117) + number(1118));
    // The net figure may fall below zero, while the amount at risk on the next line stops at zero.
    a(kSimplifiedNet) = a(kSimplifiedBasis) - FieldAmount(m, 'C', 1119);
    a(kSimplifiedAtRisk) = ExcessOverZero(a(kSimplifiedBasis), FieldAmount(m, 'C', 1119));
  }

  // Detailed computation.
  if (FlagIs(m, 419, 'Y')) {
    a(kDetailedBasis) = FieldAmount(m, 'C', 1123);
  } else {
    a(kDetailedFirst) = rt::ToCurrency(number(1120) + number(1121));
    a(kDetailedBasis) = ExcessOverZero(a(kDetailedFirst), FieldAmount(m, 'C', 1122));
  }
  a(kDetailedIncreased) = FieldAmount(m, 'C', 1124) + a(kDetailedBasis);
  a(kDetailedNet) = a(kDetailedIncreased) - FieldAmount(m, 'C', 1125);
  a(kDetailedAtRisk) = ExcessOverZero(a(kDetailedIncreased), FieldAmount(m, 'C', 1125));

  // The more favorable of the two computations counts; a simplified one that was skipped takes
  // part as 0.
  a(kAtRisk) = CALCMSC1::GreaterOf(a(kSimplifiedAtRisk), a(kDetailedAtRisk));
  if (!(a(kAtRisk) > Currency())) {
    a(kAtRisk) = Currency();
    a(kDeductibleLoss) = Currency();
  } else if (a(kProfitOrLoss) < Currency()) {
    // The loss up to the amount at risk; a profit deducts nothing here.
    const Currency loss = rt::Abs(a(kProfitOrLoss));
    // A loss of 5,000 with 3,000 at risk deducts 3,000; a loss of 2,000 deducts all of it.
    a(kDeductibleLoss) = loss > a(kAtRisk) ? a(kAtRisk) : loss;
  }
}

}  // namespace

// The slots hold the figures of the last activity when the loop ends; without the file they keep theirs.
void ComputeForm6198(Machine& m) {
  SharedCommon& cb = m.cb;
  const int16_t saved = cb.CurrentDataFile;
  // Set before the INPUT8 calls, since reading the layout and opening the file are given no file
  // number.
  cb.CurrentDataFile = kAtRiskFile;
  const std::string name(rt::TrimDosName(cb.DataFileTable(kAtRiskFile).Data()));
  if (name.empty() || !m.rt.Files().Exists(name)) {
    cb.CurrentDataFile = saved;
    return;
  }
  INPUT8::ReadLayout(m);
  INPUT8::OpenDataFile(m);
  const int32_t count = INPUT8::RecordCount(m);
  for (int32_t r = 1; r <= count; ++r) {
    INPUT8::ReadRecord(m, r);
    INPUT8::UnpackRecord(m);
    ComputeActivity(m);
  }
  INPUT8::CloseDataFile(m, kAtRiskFile);
  cb.FieldBuffers.Erase();
  cb.CurrentDataFile = saved;
}

}  // namespace taxsuite::ICOMP40
