#include "prep_k1/Shareholder8825.h"

#include "prep_k1/K1Shares.h"
#include "prep_k1/OwnerAllocation.h"
#include "prep_k1/ShareholderShares.h"
#include "shared/DataFileWalk.h"
#include "shared/EntryFields.h"
#include "shared/FLASHMSG.h"
#include "shared/INPUT8.h"

namespace taxsuite::Shareholder8825 {

namespace {

using OwnerAllocation::OwnerAllocationRecord;
using rt::Currency;

constexpr int16_t kPropertyFile = 1;
constexpr int kRents = 411;
constexpr int kExpenseFirst = 412;  // fields 412 to 422: figures 2 to 12
constexpr int kExpenseLast = 422;
constexpr int kDepreciation = 462;   // figure 13
constexpr int kOtherExpenses = 423;  // figure 14
constexpr int kShareholders = 797;

int FieldOfFigure(int k) {
  if (k <= 12) return kRents + k - 1;
  return k == 13 ? kDepreciation : kOtherExpenses;
}

bool IsLastShareholder(const Machine& m) {
  return Currency::FromInt(m.cb.FormInstance) == m.cb.AmountsArray(kShareholders);
}

// Figure 15 and slot 593: the whole parts of the expense figures 2 to 14.
void TotalExpenses(Machine& m, OwnerAllocationRecord& r) {
  auto& a = m.cb.AmountsArray;
  a(593) = Currency{};
  for (int k = 2; k <= 14; ++k) a(593) += rt::Int(r.Figure(k));
  r.SetFigure(15, a(593));
}

}  // namespace

void AllocateShareholder8825(Machine& m, PassState& pass) {
  if (!DataFileWalk::Exists(m, kPropertyFile, DataFileWalk::kFormWalk)) return;
  const double f = ShareholderShares::OwnershipFraction(m);
  auto& a = m.cb.AmountsArray;
  const bool inPass = IsLastShareholder(m);
  const bool lastOfPass = inPass && Currency::FromInt(pass.position) == a(kShareholders);
  {
    OwnerAllocation::CurrentFileRestorer restorer{m, m.cb.CurrentDataFile};
    m.cb.CurrentDataFile = kPropertyFile;
    INPUT8::ReadLayout(m);
    INPUT8::OpenDataFile(m);
    const int32_t properties = INPUT8::RecordCount(m);

    OwnerAllocation::ScratchFile scratch(m);
    ClearSlots(a, 603, 608);
    a(715) = Currency{};
    OwnerAllocationRecord buffer;  // the running sums stay 0 outside a pass
    for (int32_t n = 1; n <= properties; ++n) {
      INPUT8::ReadRecord(m, n);
      INPUT8::UnpackRecord(m);
      if (inPass) {
        if (pass.position > 1) {
          buffer = scratch.Read(n);
        } else {
          for (int k = 1; k <= OwnerAllocationRecord::kFigures; ++k) buffer.SetRunningSum(k, Currency{});
        }
        if (pass.progress)
          FLASHMSG::FLASHMSG(m, " Calculating Rounding Adjustments (" +
                                    OwnerAllocation::PassMessageNumber(pass.position) +
                                    OwnerAllocation::PassMessageNumber(n) + " ) ");
      }

      Currency expenses;
      for (int field = kExpenseFirst; field <= kExpenseLast; ++field)
        expenses += rt::Int(FieldAmount(m, 'D', field));
      expenses += FieldAmount(m, 'D', kDepreciation) + FieldAmount(m, 'D', kOtherExpenses);
      a(715) = a(715) - rt::Int(expenses) + rt::Int(FieldAmount(m, 'D', kRents));

      for (int k = 1; k <= 14; ++k) {
        const Currency value = FieldAmount(m, 'D', FieldOfFigure(k));
        buffer.SetFigure(k, value.IsZero() ? Currency{} : rt::RoundedProduct(value.ToDouble() * f));
      }
      TotalExpenses(m, buffer);

      if (inPass && !lastOfPass) {
        for (int k = 1; k <= 15; ++k) buffer.SetRunningSum(k, buffer.RunningSum(k) + buffer.Figure(k));
      } else if (lastOfPass) {
        for (int k = 1; k <= 14; ++k)
          buffer.SetFigure(k, FieldAmount(m, 'D', FieldOfFigure(k)) - buffer.RunningSum(k));
        TotalExpenses(m, buffer);
      }
      OwnerAllocation::ClearStrayUnits(buffer);
      a(603) += buffer.Figure(1);
      a(604) += buffer.Figure(15);
      scratch.Write(n, buffer);
    }
    INPUT8::CloseDataFile(m, kPropertyFile);
  }

  // D424 and D425 are as the last property record left them; the last shareholder of the pass takes slots
  // 601 and 602, the calculation stage's remainders of them.
  if (lastOfPass) {
    a(605) = a(601);
    a(606) = a(602);
  } else {
    a(605) = rt::RoundedProduct(FieldAmount(m, 'D', 424).ToDouble() * f);
    a(606) = rt::RoundedProduct(FieldAmount(m, 'D', 425).ToDouble() * f);
  }
  a(607) = a(603) - a(604) + a(605) + a(606);

  // The remainder of line 2 is of the net alone: the further items have their own remainders in 601 and 602.
  if (lastOfPass) {
    a(608) = a(715) + a(605) + a(606) - pass.netShares;
  } else {
    const Currency netShare = rt::RoundedProduct(a(715).ToDouble() * f);
    a(608) = netShare + a(605) + a(606);
    pass.netShares += netShare;
  }
}

void RoundingAdjustmentPass(Machine& m, bool stateRun) {
  PassState pass;
  pass.progress = !stateRun;
  OwnerAllocation::DeleteScratchFile(m);  // never read a file an earlier run left
  if (!IsLastShareholder(m)) {
    AllocateShareholder8825(m, pass);
    return;
  }
  OwnerAllocation::ForEachOwnerInPass(
      m, rt::ToInt32(rt::Int(m.cb.AmountsArray(kShareholders))),
      [&](int32_t c) {
        pass.position = c;
        AllocateShareholder8825(m, pass);
      },
      stateRun ? " Printing STATE forms " : " Printing FEDERAL forms ");
}

}  // namespace taxsuite::Shareholder8825
