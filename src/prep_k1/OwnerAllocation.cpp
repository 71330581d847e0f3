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
using Record = OwnerAllocationRecord;

constexpr int16_t kPropertyFile = 1;
constexpr int16_t kPartnerFile = 2;
constexpr int kRecordLength = 256;
constexpr int kRents = 427;
constexpr int kExpenseFirst = 428;  // fields 428 to 438: figures 2 to 12
constexpr int kExpenseLast = 438;
constexpr int kDepreciation = 466;   // figure 13
constexpr int kOtherExpenses = 439;  // figure 14

constexpr int kField440 = 440;  // the Form 8825 fields shared by the profit fraction
constexpr int kField441 = 441;

// Slots the calculation stage leaves.
constexpr int kRemainderOf440 = 539;  // the last partner's remainders of fields 440 and 441
constexpr int kRemainderOf441 = 540;
// Slot with the number of partners; a FormInstance equal to it marks the last one.
constexpr int kPartnerRecords = 1101;

// Slots written.
constexpr int kPropertyExpenses = 336;     // working total of one property's expense figures
constexpr int kIncomePropertiesNet = 398;  // whole net income of the properties whose rents exceed expenses
constexpr int kLossPropertiesNet = 399;    // of the others
constexpr int kGrossRents = 541;           // figure 1 over the properties
constexpr int kTotalExpenses = 542;        // figure 15 over the properties
constexpr int kShareOf440 = 543;
constexpr int kShareOf441 = 544;
constexpr int kNet8825 = 545;          // gross rents less expenses plus the shares of 440 and 441
constexpr int kRentalNetIncome = 546;  // printed on K-1 line 2

// The field behind figure k (1 to 14).
int FieldOfFigure(int k) {
  // Figures do not follow the field numbers throughout: figure 2 gives 427 + 2 - 1 = 428 and
  // figure 12 gives 438, but figure 13 is field 466 and figure 14 goes back to 439.
  if (k < Record::kDepreciationFigure) return kRents + k - 1;
  return k == Record::kDepreciationFigure ? kDepreciation : kOtherExpenses;
}

bool IsLastPartner(const Machine& m) {
  return Currency::FromInt(m.cb.FormInstance) == m.cb.AmountsArray(kPartnerRecords);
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
  // A destructor is noexcept unless declared otherwise, so an error let out of here would end the
  // program.
  try {
    DeleteScratchFile(m_);
  } catch (const rt::RuntimeError&) {
    // a scratch file that cannot go is deleted by the next page 1 before it writes
  }
}

ScratchFile::ScratchFile(Machine& m) : m_(m), name_(ScratchFileName(m.cb)) {
  rt::FileTable& files = m_.rt.Files();
  // Creating the file first means that Open finds one that is already private.
  if (!files.Exists(name_)) files.CreatePrivate(name_);
  number_ = files.FreeFile();
  files.Open(number_, name_, rt::FileMode::kRandom, kRecordLength);
  // The whole 256-byte record is mapped onto buffer_, so Read and Write both pass through that one
  // string.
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
  // The assigned bytes are again 256, the mapped length; PutRecord then writes what buffer_ holds.
  buffer_.assign(r.Bytes().begin(), r.Bytes().end());
  m_.rt.Files().PutRecord(number_, record);
}

CurrentFileRestorer::~CurrentFileRestorer() {
  m.cb.CurrentDataFile = saved;
  // While an exception is unwinding, only the file number is put back; the layout is not read
  // then, nor when no file was selected before.
  if (saved != 0 && std::uncaught_exceptions() == 0) INPUT8::ReadLayout(m);
}

void ClearStrayUnits(OwnerAllocationRecord& r) {
  for (int k = 0; k < OwnerAllocationRecord::kValues; ++k) {
    // Raw 1 is 0.0001, the smallest currency unit. The test is exact, so 0.0002 and -0.0001 stay;
    // running sums are covered as well as figures.
    if (r.Value(k) == Currency::FromRaw(1)) r.SetValue(k, Currency{});
  }
}

std::string ScratchFileName(const SharedCommon& cb) {
  // An empty scratch directory would name the root of the file system; the current directory is meant.
  if (cb.ScratchDirectory.empty()) return "K18825.$$$";
  return cb.ScratchDirectory + "\\K18825.$$$";
}

OwnerAllocationRecord ReadScratchRecord(Machine& m, int32_t record) {
  // The constructor creates an absent file, so the caller gets the error of a missing record and
  // not that of a missing file.
  ScratchFile file(m);
  return file.Read(record);
}

void AllocateOwner8825(Machine& m, PassState& pass) {
  // Without a property file the slots keep the values they had, since they are cleared only
  // further down.
  if (!DataFileWalk::Exists(m, kPropertyFile, DataFileWalk::kFormWalk)) return;
  const K1Shares::Fractions fr = K1Shares::PartnerFractions(m);
  auto& a = m.cb.AmountsArray;
  // FormInstance stays the same through the pass while the position counts up. With three partners
  // and FormInstance 3, last is true at positions 1, 2 and 3, but lastOfPass only at 3. Outside a
  // pass the position is 0.
  const bool last = IsLastPartner(m);
  const bool lastOfPass = last && Currency::FromInt(pass.position) == a(kPartnerRecords);

  {
    // The restorer must take the current file number before the next line changes it; the closing
    // brace puts it back.
    CurrentFileRestorer restorer{m, m.cb.CurrentDataFile};
    m.cb.CurrentDataFile = kPropertyFile;
    INPUT8::ReadLayout(m);
    INPUT8::OpenDataFile(m);
    const int32_t properties = INPUT8::RecordCount(m);

    ScratchFile scratch(m);
    // The loop adds into these slots, so each partner must start from zero or would inherit the
    // amounts of the one before.
    ClearSlots(a, kGrossRents, kNet8825);
    ClearSlots(a, kIncomePropertiesNet, kLossPropertiesNet);
    OwnerAllocationRecord buffer;  // the running sums stay 0 outside a pass
    for (int32_t n = 1; n <= properties; ++n) {
      INPUT8::ReadRecord(m, n);
      INPUT8::UnpackRecord(m);
      if (last) {
        if (pass.position > 1) {
          buffer = scratch.Read(n);
        } else {
          // The buffer still holds the sums of the property before, so the first turn zeroes them
          // for each property and not once.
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
      // The test uses the amounts with their cents, the net below only whole parts: rents of
      // 1000.50 against expenses of 1000 count as income with a net of 0. Equal rents and expenses
      // go to the loss side.
      const bool income = rents > expenses;
      a(income ? kIncomePropertiesNet : kLossPropertiesNet) += rt::Int(rents) - rt::Int(expenses);
      const double fraction = income ? fr.profit : fr.loss;

      for (int k = Record::kRentsFigure; k <= Record::kOtherExpensesFigure; ++k) {
        const Currency value = FieldAmount(m, 'D', FieldOfFigure(k));
        buffer.SetFigure(k, value.IsZero() ? Currency{} : rt::RoundedProduct(value.ToDouble() * fraction));
      }
      // Runs again after the last partner's figures are replaced, so that figure 15 always agrees
      // with figures 2 to 14 of the same record.
      auto totalExpenses = [&] {
        a(kPropertyExpenses) = Currency{};
        for (int k = Record::kFirstExpenseFigure; k <= Record::kOtherExpensesFigure; ++k)
          a(kPropertyExpenses) += rt::Int(buffer.Figure(k));
        buffer.SetFigure(Record::kTotalExpensesFigure, a(kPropertyExpenses));
      };
      totalExpenses();

      if (last && !lastOfPass) {
        // Stored with the record, so that the next turn finds the sum of all turns before it.
        for (int k = Record::kRentsFigure; k <= Record::kTotalExpensesFigure; ++k)
          buffer.SetRunningSum(k, buffer.RunningSum(k) + buffer.Figure(k));
      } else if (lastOfPass) {
        // With rents of 1000 and earlier figures of 333 and 333, the running sum is 666 and the
        // last partner gets 334. A sole partner is first and last at once, so the sums are 0 and
        // the fields are taken whole. Figure 15 is not taken by difference but totalled again.
        for (int k = Record::kRentsFigure; k <= Record::kOtherExpensesFigure; ++k)
          buffer.SetFigure(k, FieldAmount(m, 'D', FieldOfFigure(k)) - buffer.RunningSum(k));
        totalExpenses();
      }

      // Done before the slots are added to, so that they and the written record hold the same
      // amounts.
      ClearStrayUnits(buffer);
      a(kGrossRents) += buffer.Figure(Record::kRentsFigure);
      a(kTotalExpenses) += buffer.Figure(Record::kTotalExpensesFigure);
      scratch.Write(n, buffer);
    }
    INPUT8::CloseDataFile(m, kPropertyFile);
  }

  // D440 and D441: the remainders the calculation stage left for the last partner, else the profit share.
  if (last) {
    a(kShareOf440) = a(kRemainderOf440);
    a(kShareOf441) = a(kRemainderOf441);
  } else {
    a(kShareOf440) = rt::RoundedProduct(FieldAmount(m, 'D', kField440).ToDouble() * fr.profit);
    a(kShareOf441) = rt::RoundedProduct(FieldAmount(m, 'D', kField441).ToDouble() * fr.profit);
  }
  a(kNet8825) = a(kGrossRents) - a(kTotalExpenses) + a(kShareOf440) + a(kShareOf441);

  if (lastOfPass) {
    a(kRentalNetIncome) = a(kIncomePropertiesNet) + a(kLossPropertiesNet) + a(kShareOf440) + a(kShareOf441) -
                          pass.profitPart - pass.lossPart;
  } else {
    const Currency profitPart = a(kIncomePropertiesNet).IsZero()
                                    ? Currency{}
                                    : rt::RoundedProduct(a(kIncomePropertiesNet).ToDouble() * fr.profit);
    // The loss part is cut to the whole dollar, not rounded.
    const Currency lossPart = a(kLossPropertiesNet).IsZero()
                                  ? Currency{}
                                  : rt::Int(rt::ToCurrency(a(kLossPropertiesNet).ToDouble() * fr.loss));
    a(kRentalNetIncome) = a(kShareOf440) + a(kShareOf441) + profitPart + lossPart;
    // Read only by the final turn of a pass; for a partner allocated alone they go unused.
    pass.profitPart += profitPart;
    pass.lossPart += lossPart;
  }
}

namespace {
// Deletes the scratch file, then loads owners 1 to `owners` of data file 2 in turn and runs `allocate`.
void LoadOwnersInTurn(Machine& m, int32_t owners, const std::function<void(int32_t)>& allocate) {
  DeleteScratchFile(m);
  for (int32_t k = 1; k <= owners; ++k) {
    // The callback may select another file and unpack other records over the field arrays, so the
    // owner file is selected and the owner loaded afresh on each turn.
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

// The running sums and the final difference work only when FormInstance already equals slot 1101;
// this function does not set it. No restorer is used, so data file 2 stays selected afterwards.
void PassOverAllPartners(Machine& m) {
  PassState pass;
  pass.progress = false;
  LoadOwnersInTurn(m, rt::ToInt32(rt::Int(m.cb.AmountsArray(kPartnerRecords))), [&](int32_t k) {
    pass.position = k;
    AllocateOwner8825(m, pass);
  });
}

void RoundingAdjustmentPass(Machine& m) {
  PassState pass;
  // Needed for a partner allocated alone; the pass over all partners deletes the file again by
  // itself.
  DeleteScratchFile(m);
  if (!IsLastPartner(m)) {
    AllocateOwner8825(m, pass);
    return;
  }
  // Nothing is kept from the earlier partners' form sets, so their figures are worked out again
  // here. Every turn rewrites the same records, which leaves the last partner's own figures in the
  // file at the end.
  ForEachOwnerInPass(m, rt::ToInt32(rt::Int(m.cb.AmountsArray(kPartnerRecords))), [&](int32_t k) {
    pass.position = k;
    AllocateOwner8825(m, pass);
  });
}

}  // namespace taxsuite::OwnerAllocation
