/*
 * Pins the binary layout of the shared record types: the offsets and widths written here are what
 * the accessors must match. Tests hand a setter and a getter as member pointers to helper
 * templates, which fill a field in a new record, compare the raw bytes through ExpectOnly and read
 * the value back. This relies on a new record being all zero bytes, because ExpectOnly wants zero
 * everywhere outside the field. The helpers share no state, so the calls within a test can stand
 * in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/Errors.h"
#include "shared/CommonRecords.h"

namespace taxsuite {
namespace {

// Every accessor writes exactly its bytes, little-endian, and reads them back; no neighbour is touched.
template <typename R>
void ExpectOnly(const R& r, std::size_t pos, const std::string& bytes, const std::string& what) {
  // Walks the whole record rather than just the field, so a write that spills over or lands
  // elsewhere is caught. With pos 120 and two bytes, indexes 120 and 121 take their expected value
  // from the text and the rest must be 0.
  for (std::size_t i = 0; i < R::kSize; ++i) {
    uint8_t want = (i >= pos && i < pos + bytes.size()) ? static_cast<uint8_t>(bytes[i - pos]) : 0;
    // ASSERT_EQ leaves only this helper at the first wrong byte; the calling helper still goes on
    // to its own checks.
    ASSERT_EQ(r.Bytes()[i], want) << what << ": byte " << i;
  }
}

// The value -2 is stored as two different nonzero bytes, so neither a swapped order nor a write of
// one byte can pass.
template <typename R>
void Int16(const char* name, std::size_t pos, void (R::*set)(int16_t), int16_t (R::*get)() const) {
  R r;
  (r.*set)(-2);  // FE FF
  ExpectOnly(r, pos, "\xFE\xFF", name);
  EXPECT_EQ((r.*get)(), -2) << name;
}

template <typename R>
void Text(const char* name, std::size_t pos, std::size_t width, void (R::*set)(std::string_view),
          std::string (R::*get)() const) {
  std::string full;
  // Letters that change from place to place reveal a shift inside the field. They start over after
  // Z, so a 40-byte field ends in N (39 % 26 = 13).
  for (std::size_t i = 0; i < width; ++i) full += static_cast<char>('A' + i % 26);
  R r;
  (r.*set)(full + "XYZ");  // cut to the width
  ExpectOnly(r, pos, full, name);
  EXPECT_EQ((r.*get)(), full) << name;
  (r.*set)("Q");  // padded with blanks
  // The record is reused on purpose: blanks after the Q prove that the longer text set before was
  // overwritten to its full width.
  ExpectOnly(r, pos, "Q" + std::string(width - 1, ' '), name);
}

template <typename R>
void Char(const char* name, std::size_t pos, void (R::*set)(char), char (R::*get)() const) {
  R r;
  (r.*set)('S');
  ExpectOnly(r, pos, "S", name);
  EXPECT_EQ((r.*get)(), 'S') << name;
}

// Covers a run of 16-bit values indexed from 1. Element k starts at first + 2(k - 1), so with
// first = 225 and k = 8 the bytes are 239 and 240.
template <typename R>
void IndexedInt16(const char* name, std::size_t first, int count, void (R::*set)(int, int16_t),
                  int16_t (R::*get)(int) const) {
  for (int k = 1; k <= count; ++k) {
    // A new record for each k keeps the bytes of earlier elements from failing the zero check.
    R r;
    (r.*set)(k, -2);
    ExpectOnly(r, first + 2 * static_cast<std::size_t>(k - 1), "\xFE\xFF",
               std::string(name) + " " + std::to_string(k));
    EXPECT_EQ((r.*get)(k), -2);
  }
  R r;
  // The lower bound is tried through the setter and the upper one through the getter; an index
  // outside 1 to count must throw, not reach a neighbouring field.
  EXPECT_THROW((r.*set)(0, 1), rt::RuntimeError) << name << " 0";
  EXPECT_THROW((r.*get)(count + 1), rt::RuntimeError) << name << " past the end";
}

// Layout fills bytes 68 to 79 and Data 80 to 119, so a text one byte too long would show up in the
// next field. Bytes before 68 are only required to stay zero.
TEST(CommonRecords, DataFileEntry) {
  using R = DataFileEntry;
  Text<R>("Layout", 68, 12, &R::SetLayout, &R::Layout);
  Text<R>("Data", 80, 40, &R::SetData, &R::Data);
  Int16<R>("FileNumber", 120, &R::SetFileNumber, &R::FileNumber);
  Int16<R>("OpenFlag", 122, &R::SetOpenFlag, &R::OpenFlag);
  Int16<R>("FieldedFlag", 124, &R::SetFieldedFlag, &R::FieldedFlag);
  Int16<R>("CurrentRecord", 126, &R::SetCurrentRecord, &R::CurrentRecord);
  Int16<R>("RecordLength", 130, &R::SetRecordLength, &R::RecordLength);
  Int16<R>("FormsListValue", 132, &R::SetFormsListValue, &R::FormsListValue);
  Int16<R>("FieldCount", 136, &R::SetFieldCount, &R::FieldCount);
  Int16<R>("PrintControlMark", 144, &R::SetPrintControlMark, &R::PrintControlMark);
}

TEST(CommonRecords, FieldLayoutAndListRecords) {
  {
    using R = FieldLayoutEntry;
    Char<R>("ClassLetter", 0, &R::SetClassLetter, &R::ClassLetter);
    Int16<R>("Number", 1, &R::SetNumber, &R::Number);  // at an odd offset
  }
  {
    using R = ListHeadEntry;
    R r;
    // Four different nonzero bytes fix the order. None may be zero, since the expected literal
    // becomes a std::string that ends at its first NUL.
    r.SetFirstRecord(0x01020304);
    ExpectOnly(r, 0, "\x04\x03\x02\x01", "FirstRecord");
    EXPECT_EQ(r.FirstRecord(), 0x01020304);
    // Back to zero bytes; otherwise the record number just stored in bytes 0 to 3 would fail the
    // next check.
    r = R{};
    // A raw amount of -1 is eight FF bytes, which shows the full 64-bit width at bytes 4 to 11.
    r.SetFirstTotal(rt::Currency::FromRaw(-1));
    ExpectOnly(r, 4, std::string(8, '\xFF'), "FirstTotal");
    EXPECT_EQ(r.FirstTotal(), rt::Currency::FromRaw(-1));
    r = R{};
    r.SetSecondTotal(rt::Currency::FromRaw(0x0102030405060708));
    ExpectOnly(r, 12, "\x08\x07\x06\x05\x04\x03\x02\x01", "SecondTotal");
    EXPECT_EQ(r.SecondTotal().Raw(), 0x0102030405060708);
  }
  {
    using R = ListKeyEntry;
    Text<R>("Key", 0, 8, &R::SetKey, &R::Key);
    Int16<R>("FirstField", 8, &R::SetFirstField, &R::FirstField);
    Int16<R>("LastField", 10, &R::SetLastField, &R::LastField);
  }
}

// The fields of the first two records follow each other without a gap, so each offset is the
// previous one plus its width: Name at 12 with 22 bytes puts Description at 34. In the job record
// Title starts at the odd offset 11 and ValueAt93 at 93.
TEST(CommonRecords, PrintChannelQueueAndJob) {
  {
    using R = PrintChannelRecord;
    Int16<R>("OpenFlag", 0, &R::SetOpenFlag, &R::OpenFlag);
    Text<R>("Target", 2, 40, &R::SetTarget, &R::Target);
    Int16<R>("FileNumber", 42, &R::SetFileNumber, &R::FileNumber);
    Int16<R>("LineWidth", 44, &R::SetLineWidth, &R::LineWidth);
    Int16<R>("PageNumber", 46, &R::SetPageNumber, &R::PageNumber);
  }
  {
    using R = PrintQueueRecord;
    Int16<R>("LeadValue", 0, &R::SetLeadValue, &R::LeadValue);
    Text<R>("PrintCode", 2, 8, &R::SetPrintCode, &R::PrintCode);
    Int16<R>("PrintFlagIndex", 10, &R::SetPrintFlagIndex, &R::PrintFlagIndex);
    Text<R>("Name", 12, 22, &R::SetName, &R::Name);
    Text<R>("Description", 34, 34, &R::SetDescription, &R::Description);
    Int16<R>("NextStage", 68, &R::SetNextStage, &R::NextStage);
    Int16<R>("FormAttribute", 70, &R::SetFormAttribute, &R::FormAttribute);
    Int16<R>("ValueAt72", 72, &R::SetValueAt72, &R::ValueAt72);
    Text<R>("FormCode", 74, 12, &R::SetFormCode, &R::FormCode);
    Int16<R>("InstanceDataFile", 86, &R::SetInstanceDataFile, &R::InstanceDataFile);
    Int16<R>("SelectionIndex", 88, &R::SetSelectionIndex, &R::SelectionIndex);
    Int16<R>("CopyCount", 90, &R::SetCopyCount, &R::CopyCount);
    Text<R>("ExtraText", 92, 15, &R::SetExtraText, &R::ExtraText);
  }
  {
    using R = PrintJobRecord;
    Text<R>("PrintCode", 2, 8, &R::SetPrintCode, &R::PrintCode);
    Text<R>("Title", 11, 63, &R::SetTitle, &R::Title);
    Int16<R>("SelectionIndex", 74, &R::SetSelectionIndex, &R::SelectionIndex);
    Int16<R>("CopyCount", 76, &R::SetCopyCount, &R::CopyCount);
    Text<R>("CopyLabel", 78, 15, &R::SetCopyLabel, &R::CopyLabel);
    Int16<R>("ValueAt93", 93, &R::SetValueAt93, &R::ValueAt93);
  }
}

// Three one-character choices at 18 to 20 push the following 16-bit fields to odd offsets.
// CountWord shows the fit at the end: its tenth element takes bytes 281 and 282, right before
// AppendChoice at 283.
TEST(CommonRecords, PrintCtlRecord) {
  using R = PrintCtlRecord;
  Int16<R>("PrintItemCount", 2, &R::SetPrintItemCount, &R::PrintItemCount);
  Int16<R>("JobCount", 4, &R::SetJobCount, &R::JobCount);
  Int16<R>("JobIndex", 6, &R::SetJobIndex, &R::JobIndex);
  Int16<R>("Page", 8, &R::SetPage, &R::Page);
  Int16<R>("DispatchMark", 12, &R::SetDispatchMark, &R::DispatchMark);
  Int16<R>("CopyNumber", 14, &R::SetCopyNumber, &R::CopyNumber);
  Char<R>("FederalChoice", 18, &R::SetFederalChoice, &R::FederalChoice);
  Char<R>("StateChoice", 19, &R::SetStateChoice, &R::StateChoice);
  Char<R>("PlannerChoice", 20, &R::SetPlannerChoice, &R::PlannerChoice);
  Int16<R>("Phase", 21, &R::SetPhase, &R::Phase);
  Int16<R>("StateCount", 25, &R::SetStateCount, &R::StateCount);
  Int16<R>("CurrentState", 27, &R::SetCurrentState, &R::CurrentState);
  Int16<R>("PlannerPassCounter", 197, &R::SetPlannerPassCounter, &R::PlannerPassCounter);
  IndexedInt16<R>("OutputOpenFlag", 209, 3, &R::SetOutputOpenFlag, &R::OutputOpenFlag);
  IndexedInt16<R>("OutputFileNumber", 217, 3, &R::SetOutputFileNumber, &R::OutputFileNumber);
  IndexedInt16<R>("SlotFlag", 225, 8, &R::SetSlotFlag, &R::SlotFlag);  // 223 + 2k, k from 1
  IndexedInt16<R>("SlotDownload", 245, 8, &R::SetSlotDownload, &R::SlotDownload);
  IndexedInt16<R>("CountWord", 263, 10, &R::SetCountWord, &R::CountWord);
  Char<R>("AppendChoice", 283, &R::SetAppendChoice, &R::AppendChoice);

  // State code i at 29 + 2(i - 1): the first at 29, the 84th ends at 196 next to the planner counter.
  struct Case {
    int i;
    std::size_t pos;
  };
  // The second entry settles the step of 2, the last one the far end: 29 + 2 * 83 = 195.
  for (Case c : {Case{1, 29}, Case{2, 31}, Case{84, 195}}) {
    R r;
    // The third letter must be dropped; kept, it would land in the next state's code.
    r.SetStateCode(c.i, "NJX");
    ExpectOnly(r, c.pos, "NJ", "state " + std::to_string(c.i));
    EXPECT_EQ(r.StateCode(c.i), "NJ");
  }
  R r;
  EXPECT_THROW(r.SetStateCode(85, "OH"), rt::RuntimeError);
  EXPECT_THROW(r.StateCode(0), rt::RuntimeError);
}

TEST(CommonRecords, TickedFormAndInputScreen) {
  {
    using R = TickedFormEntry;
    Text<R>("FormLine", 12, 50, &R::SetFormLine, &R::FormLine);
    R r;
    r.SetTick(TickedFormEntry::kTicked);
    // The tick is a single byte, FB; byte 63 after it must stay zero, as the screen index starts
    // only at 64.
    ExpectOnly(r, 62, "\xFB", "Tick");
    Int16<R>("InputScreenIndex", 64, &R::SetInputScreenIndex, &R::InputScreenIndex);
  }
  {
    using R = InputScreenEntry;
    Text<R>("ScreenCode", 0, 20, &R::SetScreenCode, &R::ScreenCode);
    Int16<R>("Row", 20, &R::SetRow, &R::Row);
    Int16<R>("Column", 22, &R::SetColumn, &R::Column);
    Int16<R>("CodeLength", 24, &R::SetCodeLength, &R::CodeLength);
  }
}

}  // namespace
}  // namespace taxsuite
