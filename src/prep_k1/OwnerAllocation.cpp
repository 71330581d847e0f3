#include "prep_k1/OwnerAllocation.h"

#include <algorithm>
#include <array>
#include <functional>

#include "prep_k1/K1Shares.h"
#include "runtime/Errors.h"
#include "runtime/NumberText.h"
#include "runtime/Paths.h"
#include "shared/DataFileWalk.h"
#include "shared/EntryFields.h"
#include "shared/FIXLINE.h"
#include "shared/FLASHMSG.h"
#include "shared/INPUT8.h"

namespace taxsuite::OwnerAllocation {

namespace {

using rt::Currency;

constexpr int16_t kPropertyFile = 1;
constexpr int16_t kPartnerFile = 2;
constexpr int kRecordLength = 256;
constexpr int kRents = 427;
constexpr int kExpenseFirst = 428;  // fields 428 to 438: figures 2 to 12
constexpr int kExpenseLast = 438;
constexpr int kDepreciation = 466;   // figure 13
constexpr int kOtherExpenses = 439;  // figure 14

// The field behind figure k (1 to 14).
int FieldOfFigure(int k) {
  if (k <= 12) return kRents + k - 1;
  return k == 13 ? kDepreciation : kOtherExpenses;
}

bool IsLastPartner(const Machine& m) {
  return Currency::FromInt(m.cb.FormInstance) == m.cb.AmountsArray(1101);
}

}  // namespace

std::string PassMessageNumber(int32_t n) {
  return rt::Str(n);
}

void DeleteScratchFile(Machine& m) {
  m.rt.Files().Kill(ScratchFileName(m.cb));
}

EndOfFormSet::~EndOfFormSet() {
  if (!lastOwner_) return;
  try {
    DeleteScratchFile(m_);
  } catch (const rt::RuntimeError&) {
    // a scratch file that cannot go is deleted by the next page 1 before it writes
  }
}

ScratchFile::ScratchFile(Machine& m) : m_(m), name_(ScratchFileName(m.cb)) {
  rt::FileTable& files = m_.rt.Files();
  if (!files.Exists(name_)) files.CreatePrivate(name_);
  number_ = files.FreeFile();
  files.Open(number_, name_, rt::FileMode::kRandom, kRecordLength);
  files.MapField(number_, 0, kRecordLength, buffer_);
}

ScratchFile::~ScratchFile() {
  m_.rt.Files().Close(number_);
}

OwnerAllocationRecord ScratchFile::Read(int32_t record) {
  rt::FileTable& files = m_.rt.Files();
  if (record > files.RecordCount(number_)) {
    rt::Raise(rt::kErrInputPastEnd, std::string(rt::TrimDosName(name_)) + ": no record " +
                                        std::to_string(record) + " of the owner allocation");
  }
  files.GetRecord(number_, record);
  OwnerAllocationRecord r;
  std::copy(buffer_.begin(), buffer_.end(), r.Bytes().begin());
  return r;
}

void ScratchFile::Write(int32_t record, const OwnerAllocationRecord& r) {
  buffer_.assign(r.Bytes().begin(), r.Bytes().end());
  m_.rt.Files().PutRecord(number_, record);
}

CurrentFileRestorer::~CurrentFileRestorer() {
  m.cb.CurrentDataFile = saved;
  if (saved != 0 && std::uncaught_exceptions() == 0) INPUT8::ReadLayout(m);
}

void ClearStrayUnits(OwnerAllocationRecord& r) {
  for (int k = 0; k < OwnerAllocationRecord::kValues; ++k) {
    if (r.Value(k) == Currency::FromRaw(1)) r.SetValue(k, Currency{});
  }
}

std::string ScratchFileName(const SharedCommon& cb) {
  // An empty scratch directory would name the root of the file system; the current directory is meant.
  if (cb.ScratchDirectory.empty()) return "K18825.$$$";
  return cb.ScratchDirectory + "\\K18825.$$$";
}

OwnerAllocationRecord ReadScratchRecord(Machine& m, int32_t record) {
  ScratchFile file(m);
  return file.Read(record);
}

void AllocateOwner8825(Machine& m, PassState& pass) {
  if (!DataFileWalk::Exists(m, kPropertyFile, DataFileWalk::kFormWalk)) return;
  const K1Shares::Fractions fr = K1Shares::PartnerFractions(m);
  auto& a = m.cb.AmountsArray;
  const bool last = IsLastPartner(m);
  const bool lastOfPass = last && Currency::FromInt(pass.position) == a(1101);

  {
    CurrentFileRestorer restorer{m, m.cb.CurrentDataFile};
    m.cb.CurrentDataFile = kPropertyFile;
    INPUT8::ReadLayout(m);
    INPUT8::OpenDataFile(m);
    const int32_t properties = INPUT8::RecordCount(m);

    ScratchFile scratch(m);
    ClearSlots(a, 541, 545);
    ClearSlots(a, 398, 399);
    OwnerAllocationRecord buffer;  // the running sums stay 0 outside a pass
    for (int32_t n = 1; n <= properties; ++n) {
      INPUT8::ReadRecord(m, n);
      INPUT8::UnpackRecord(m);
      if (last) {
        if (pass.position > 1) {
          buffer = scratch.Read(n);
        } else {
          for (int k = 1; k <= OwnerAllocationRecord::kFigures; ++k) buffer.SetRunningSum(k, Currency{});
        }
        if (pass.progress)
          FLASHMSG::FLASHMSG(m, " Calculating Rounding Adjustments (" + PassMessageNumber(pass.position) +
                                    PassMessageNumber(n) + " ) ");
      }

      const Currency rents = FieldAmount(m, 'D', kRents);
      Currency expenses;
      for (int field = kExpenseFirst; field <= kExpenseLast; ++field)
        expenses += rt::Int(FieldAmount(m, 'D', field));
      expenses += FieldAmount(m, 'D', kDepreciation) + FieldAmount(m, 'D', kOtherExpenses);
      const bool income = rents > expenses;
      a(income ? 398 : 399) += rt::Int(rents) - rt::Int(expenses);
      const double fraction = income ? fr.profit : fr.loss;

      for (int k = 1; k <= 14; ++k) {
        const Currency value = FieldAmount(m, 'D', FieldOfFigure(k));
        buffer.SetFigure(k, value.IsZero() ? Currency{} : rt::RoundedProduct(value.ToDouble() * fraction));
      }
      auto totalExpenses = [&] {
        a(336) = Currency{};
        for (int k = 2; k <= 14; ++k) a(336) += rt::Int(buffer.Figure(k));
        buffer.SetFigure(15, a(336));
      };
      totalExpenses();

      if (last && !lastOfPass) {
        for (int k = 1; k <= 15; ++k) buffer.SetRunningSum(k, buffer.RunningSum(k) + buffer.Figure(k));
      } else if (lastOfPass) {
        for (int k = 1; k <= 14; ++k)
          buffer.SetFigure(k, FieldAmount(m, 'D', FieldOfFigure(k)) - buffer.RunningSum(k));
        totalExpenses();
      }

      ClearStrayUnits(buffer);
      a(541) += buffer.Figure(1);
      a(542) += buffer.Figure(15);
      scratch.Write(n, buffer);
    }
    INPUT8::CloseDataFile(m, kPropertyFile);
  }

  // D440 and D441: the remainders the calculation stage left for the last partner, else the profit share.
  if (last) {
    a(543) = a(539);
    a(544) = a(540);
  } else {
    a(543) = rt::RoundedProduct(FieldAmount(m, 'D', 440).ToDouble() * fr.profit);
    a(544) = rt::RoundedProduct(FieldAmount(m, 'D', 441).ToDouble() * fr.profit);
  }
  a(545) = a(541) - a(542) + a(543) + a(544);

  if (lastOfPass) {
    a(546) = a(398) + a(399) + a(543) + a(544) - pass.profitPart - pass.lossPart;
  } else {
    const Currency profitPart =
        a(398).IsZero() ? Currency{} : rt::RoundedProduct(a(398).ToDouble() * fr.profit);
    // The loss part is cut to the whole dollar, not rounded.
    const Currency lossPart =
        a(399).IsZero() ? Currency{} : rt::Int(rt::ToCurrency(a(399).ToDouble() * fr.loss));
    a(546) = a(543) + a(544) + profitPart + lossPart;
    pass.profitPart += profitPart;
    pass.lossPart += lossPart;
  }
}

namespace {
// Deletes the scratch file, then loads owners 1 to `owners` of data file 2 in turn and runs `allocate`.
void LoadOwnersInTurn(Machine& m, int32_t owners, const std::function<void(int32_t)>& allocate) {
  DeleteScratchFile(m);
  for (int32_t k = 1; k <= owners; ++k) {
    m.cb.CurrentDataFile = kPartnerFile;
    INPUT8::ReadLayout(m);
    INPUT8::OpenDataFile(m);
    INPUT8::ReadRecord(m, k);
    INPUT8::UnpackRecord(m);
    allocate(k);
  }
}
}  // namespace

void ForEachOwnerInPass(Machine& m, int32_t owners, const std::function<void(int32_t)>& allocate,
                        const std::string& closing) {
  // The owner file is left as the pass found it: open or closed, and the data file selected before.
  const bool wasOpen = m.cb.DataFileTable(kPartnerFile).OpenFlag() != 0;
  {
    CurrentFileRestorer restorer{m, m.cb.CurrentDataFile};
    LoadOwnersInTurn(m, owners, allocate);
    if (!wasOpen) INPUT8::CloseDataFile(m, kPartnerFile);
  }
  FIXLINE::FIXLINE(m);
  FLASHMSG::FLASHMSG(m, closing);
}

void PassOverAllPartners(Machine& m) {
  PassState pass;
  pass.progress = false;
  LoadOwnersInTurn(m, rt::ToInt32(rt::Int(m.cb.AmountsArray(1101))), [&](int32_t k) {
    pass.position = k;
    AllocateOwner8825(m, pass);
  });
}

void RoundingAdjustmentPass(Machine& m) {
  PassState pass;
  DeleteScratchFile(m);
  if (!IsLastPartner(m)) {
    AllocateOwner8825(m, pass);
    return;
  }
  ForEachOwnerInPass(m, rt::ToInt32(rt::Int(m.cb.AmountsArray(1101))), [&](int32_t k) {
    pass.position = k;
    AllocateOwner8825(m, pass);
  });
}

}  // namespace taxsuite::OwnerAllocation
