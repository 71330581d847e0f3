// The Form 8825 figures of the owners: each property's rents and expense lines shared to one owner, the
// rounding adjustment that gives the last owner the totals less the other owners' rounded figures, and the
// allocation scratch file K18825.$$$ that carries each owner's figures to its later pages.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/Currency.h"
#include "shared/CommonRecords.h"
#include "shared/Machine.h"

namespace taxsuite::OwnerAllocation {

// One record per property of data file 1, in property order, no header. Value 0 and value 16 are unused
// (written as 0); values 1 to 15 are the owner's figures (gross rents, the expense lines of fields 428 to
// 438, depreciation of 466, other expenses of 439, total expenses); values 17 to 31 the running sums of
// figures 1 to 15 over the owners before in the current pass. Each value is an 8-byte currency image.
struct OwnerAllocationRecord : ByteRecord<256> {
  static constexpr int kValues = 32;
  static constexpr int kFigures = 15;
  static constexpr int kRentsFigure = 1;
  static constexpr int kFirstExpenseFigure = 2;
  static constexpr int kDepreciationFigure = 13;
  static constexpr int kOtherExpensesFigure = 14;  // the last figure that is a share of a field
  static constexpr int kTotalExpensesFigure = 15;  // the whole parts of figures 2 to 14
  static constexpr int kRunningSums = 16;          // running sum k is value 16 + k

  OwnerAllocationRecord() { Bytes().fill(0); }
  rt::Currency Value(int k) const { return rt::Currency::FromRaw(Int64At(8 * static_cast<std::size_t>(k))); }
  void SetValue(int k, rt::Currency v) { SetInt64At(8 * static_cast<std::size_t>(k), v.Raw()); }
  rt::Currency Figure(int k) const { return Value(k); }
  void SetFigure(int k, rt::Currency v) { SetValue(k, v); }
  rt::Currency RunningSum(int k) const { return Value(kRunningSums + k); }
  void SetRunningSum(int k, rt::Currency v) { SetValue(kRunningSums + k, v); }
};

// ScratchDirectory + "\K18825.$$$"; the file alone (the current directory) when ScratchDirectory is empty.
std::string ScratchFileName(const SharedCommon& cb);

// Deletes the scratch file; an absent one is no error.
void DeleteScratchFile(Machine& m);

// Page 9 of an owner: when the owner is the last of the return, the scratch file is deleted when this goes,
// however the page ends. An error of the deletion is ignored: page 1 deletes any scratch file before it
// writes one.
class EndOfFormSet {
 public:
  EndOfFormSet(Machine& m, bool lastOwner) : m_(m), lastOwner_(lastOwner) {}
  ~EndOfFormSet();
  EndOfFormSet(const EndOfFormSet&) = delete;
  EndOfFormSet& operator=(const EndOfFormSet&) = delete;

 private:
  Machine& m_;
  bool lastOwner_;
};

// The scratch file open for random access on a free file number, closed when this goes; a missing file is
// made readable by its owner only, since it holds the owners' figures.
class ScratchFile {
 public:
  explicit ScratchFile(Machine& m);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  // Error 62 naming the file and record when the file has no record `record`.
  OwnerAllocationRecord Read(int32_t record);
  void Write(int32_t record, const OwnerAllocationRecord& r);

 private:
  Machine& m_;
  std::string name_;
  int number_ = 0;
  std::string buffer_;
};

// Puts CurrentDataFile back, with its layout, however the allocation ends.
struct CurrentFileRestorer {
  Machine& m;
  int16_t saved;
  ~CurrentFileRestorer();
};

// A value left at exactly 0.0001 by the arithmetic is written as 0.
void ClearStrayUnits(OwnerAllocationRecord& r);

// A number of the " Calculating Rounding Adjustments ( c n ) " message: its text with the leading blank.
std::string PassMessageNumber(int32_t n);

// The final pass: the scratch file deleted, then owners 1 to `owners` of data file 2 loaded in turn into the
// field arrays and `allocate` run with the number of each; the screen rule and `closing` after. The last
// owner's record stays loaded; data file 2 and CurrentDataFile are left as found.
void ForEachOwnerInPass(Machine& m, int32_t owners, const std::function<void(int32_t)>& allocate,
                        const std::string& closing = " Printing FEDERAL forms ");

// Record `record` (from 1) of the scratch file; error 62 naming the file and record when it has none.
OwnerAllocationRecord ReadScratchRecord(Machine& m, int32_t record);

// Where the rounding pass stands: the owner being processed (0 outside a pass) and the running profit and
// loss parts of K-1 line 2 over the owners before. Zero at the start of every run of the program.
struct PassState {
  int32_t position = 0;
  rt::Currency profitPart;
  rt::Currency lossPart;
  bool progress = true;  // the " Calculating Rounding Adjustments " message inside the pass
};

// Shares every property of data file 1 to the partner in the field arrays: scratch record n for property n,
// slots 398 and 399 (the properties' net income by its sign, not shared), 541 to 545 (the partner's rents,
// expenses, shares of D440 and D441 and their net), 546 (K-1 line 2) and 336. Does nothing when data file 1
// does not exist. CurrentDataFile is restored, and its layout read again when it is not 0.
void AllocateOwner8825(Machine& m, PassState& pass);

// Deletes the scratch file and allocates every partner of data file 2 in order, the last taking the totals
// less the others' figures, without the progress messages; the last partner's record stays loaded and the
// partner file open.
void PassOverAllPartners(Machine& m);

// Page 1 of a partner's K-1: any scratch file is deleted first, so none is ever read stale; then for any
// partner but the last (FormInstance not slot 1101) the allocation of that partner alone; for the last
// every partner of data file 2 allocated in order, the last taking the totals less the others' figures;
// that partner's record stays loaded.
void RoundingAdjustmentPass(Machine& m);

}  // namespace taxsuite::OwnerAllocation
