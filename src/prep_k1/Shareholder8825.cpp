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
using Record = OwnerAllocationRecord;
using rt::Currency;

constexpr int16_t kPropertyFile = 1;
constexpr int kRents = 411;
constexpr int kExpenseFirst = 412;  // fields 412 to 422: figures 2 to 12
constexpr int kExpenseLast = 422;
constexpr int kDepreciation = 462;    // figure 13
constexpr int kOtherExpenses = 423;   // figure 14
constexpr int kShareholders = 797;    // the number of shareholders
constexpr int kFirstItemField = 424;  // the two further items, shared by the ownership fraction
constexpr int kSecondItemField = 425;

// Slots the calculation stages leave: the last shareholder's amounts of the two further items.
constexpr int kFirstItemRemainder = 601;
constexpr int kSecondItemRemainder = 602;

// Slots written.
constexpr int kPropertyExpenses = 593;  // working total of one property's expense figures
constexpr int kGrossRents = 603;        // Form 8825 line 18a
constexpr int kTotalExpenses = 604;     // line 18b
constexpr int kFirstItem = 605;
constexpr int kSecondItem = 606;
constexpr int kNet8825 = 607;          // gross rents less expenses plus the two further items
constexpr int kRentalNetIncome = 608;  // K-1 line 2
constexpr int kCorporationNet = 715;   // of all properties, whole dollars, not allocated

int FieldOfFigure(int k) {
  if (k < Record::kDepreciationFigure) return kRents + k - 1;
  return k == Record::kDepreciationFigure ? kDepreciation : kOtherExpenses;
}

bool IsLastShareholder(const Machine& m) {
  return Currency::FromInt(m.cb.FormInstance) == m.cb.AmountsArray(kShareholders);
}

// Figure 15 and slot 593: the whole parts of the expense figures 2 to 14.
void TotalExpenses(Machine& m, OwnerAllocationRecord& r) {
  auto& a = m.cb.AmountsArray;
  a(kPropertyExpenses) = Currency{};
  for (int k = Record::kFirstExpenseFigure; k <= Record::kOtherExpensesFigure; ++k)
    a(kPropertyExpenses) += rt::Int(r.Figure(k));
  r.SetFigure(Record::kTotalExpensesFigure, a(kPropertyExpenses));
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
    ClearSlots(a, kGrossRents, kRentalNetIncome);
    a(kCorporationNet) = Currency{};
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
      a(kCorporationNet) = a(kCorporationNet) - rt::Int(expenses) + rt::Int(FieldAmount(m, 'D', kRents));

      for (int k = Record::kRentsFigure; k <= Record::kOtherExpensesFigure; ++k) {
        const Currency value = FieldAmount(m, 'D', FieldOfFigure(k));
        buffer.SetFigure(k, value.IsZero() ? Currency{} : rt::RoundedProduct(value.ToDouble() * f));
      }
      TotalExpenses(m, buffer);

      if (inPass && !lastOfPass) {
        for (int k = Record::kRentsFigure; k <= Record::kTotalExpensesFigure; ++k)
          buffer.SetRunningSum(k, buffer.RunningSum(k) + buffer.Figure(k));
      } else if (lastOfPass) {
        for (int k = Record::kRentsFigure; k <= Record::kOtherExpensesFigure; ++k)
          buffer.SetFigure(k, FieldAmount(m, 'D', FieldOfFigure(k)) - buffer.RunningSum(k));
        TotalExpenses(m, buffer);
      }
      OwnerAllocation::ClearStrayUnits(buffer);
      a(kGrossRents) += buffer.Figure(Record::kRentsFigure);
      a(kTotalExpenses) += buffer.Figure(Record::kTotalExpensesFigure);
      scratch.Write(n, buffer);
    }
    INPUT8::CloseDataFile(m, kPropertyFile);
  }

  // D424 and D425 are as the last property record left them; the last shareholder of the pass takes slots
  // 601 and 602, the calculation stage's remainders of them.
  if (lastOfPass) {
    a(kFirstItem) = a(kFirstItemRemainder);
    a(kSecondItem) = a(kSecondItemRemainder);
  } else {
    a(kFirstItem) = rt::RoundedProduct(FieldAmount(m, 'D', kFirstItemField).ToDouble() * f);
    a(kSecondItem) = rt::RoundedProduct(FieldAmount(m, 'D', kSecondItemField).ToDouble() * f);
  }
  a(kNet8825) = a(kGrossRents) - a(kTotalExpenses) + a(kFirstItem) + a(kSecondItem);

  // The remainder of line 2 is of the net alone: the further items have their own remainders in 601 and 602.
  if (lastOfPass) {
    a(kRentalNetIncome) = a(kCorporationNet) + a(kFirstItem) + a(kSecondItem) - pass.netShares;
  } else {
    const Currency netShare = rt::RoundedProduct(a(kCorporationNet).ToDouble() * f);
    a(kRentalNetIncome) = netShare + a(kFirstItem) + a(kSecondItem);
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
