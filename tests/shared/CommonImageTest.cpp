/*
 * Checks the saved form of the common block: what a save and load must keep, what they must drop,
 * and which damaged images must be refused. FullBlock supplies a block with varied contents, and
 * MarkReserved and ReservedMismatches fill and recheck the stretches that have no named member.
 * The damage tests alter a good image at known offsets, using U32 and PutU32 for its numbers. The
 * file tests add that a refused image must leave the receiving block as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <type_traits>

#include "TestSupport.h"
#include "runtime/Errors.h"
#include "shared/CommonImage.h"
#include "standins/STARTER.h"
#include "suite/ChainRunner.h"

namespace taxsuite {
namespace {

// The image starts with a 32-byte header, followed by the block, the string pool and then the
// arrays.
constexpr std::size_t kBlockAt = 32;
constexpr std::size_t kStringsAt = kBlockAt + kCommonBlockSize;

// Every reserved byte gets a pattern of its own offset, so a shifted or lost stretch shows.
void MarkReserved(SharedCommon& cb) {
  ForEachMember(cb, [](const MemberLayout& layout, auto& member) {
    // Decided at compile time for each member type: only types with a bytes field are filled, and
    // the rest compile to nothing here.
    if constexpr (requires { member.bytes; }) {
      for (std::size_t i = 0; i < member.bytes.size(); ++i) {
        // The byte at offset 6 + 1 gets 7 * 7 + 1 = 50. Because 7 is odd, the pattern repeats only
        // after 256 bytes, so a shift by a few bytes cannot go unnoticed.
        member.bytes[i] = static_cast<uint8_t>((layout.offset + static_cast<int>(i)) * 7 + 1);
      }
    }
  });
}

// Counts the bytes that differ from the pattern, so 0 means intact. The formula must stay the same
// as in MarkReserved.
int ReservedMismatches(const SharedCommon& cb) {
  int bad = 0;
  ForEachMember(cb, [&](const MemberLayout& layout, const auto& member) {
    if constexpr (requires { member.bytes; }) {
      for (std::size_t i = 0; i < member.bytes.size(); ++i) {
        if (member.bytes[i] != static_cast<uint8_t>((layout.offset + static_cast<int>(i)) * 7 + 1)) ++bad;
      }
    }
  });
  return bad;
}

// A block with something in every kind of member and array.
std::unique_ptr<SharedCommon> FullBlock() {
  auto cb = std::make_unique<SharedCommon>();
  // Bounds come first, since the element assignments below would fail on arrays that have none.
  STARTER::DimensionArrays(*cb);
  MarkReserved(*cb);
  cb->FormsDirectory = "C:\\FORMS\\";
  cb->ReturnTypeLetter = "P";
  // The length 8 is given because the text holds a NUL: six letters, the NUL and 0xFF.
  cb->ReturnBaseName = std::string("SAMPLE\0\xFF", 8);  // any bytes travel
  cb->FilingStatus = -32768;
  // This is -2500.0001, so losing the last decimal place or the sign would show.
  cb->ExemptionAmount = rt::Currency::FromRaw(-25000001);
  cb->ScreenLibraryName = "PFRM.SLB";
  cb->TaxYearEndDate = "123195";
  cb->AmountsArray(43) = rt::Currency::FromRaw(73690000);
  cb->AmountsArray(4999) = rt::Currency::FromRaw(INT64_MIN);
  cb->FormFlags(5, 5, 1) = 1;
  cb->ReturnFlags(609) = "Y";
  cb->EntryText73(1) = "ALPHA HOLDINGS";
  cb->DataFileTable(2).SetLayout("PPART.LAY");
  cb->DataFileTable(2).SetRecordLength(300);
  // OpenFilesDoNotTravel expects the open and fielded flags set from here on to come back as 0,
  // and the file numbers beside them to survive.
  cb->DataFileTable(2).SetOpenFlag(-1);
  cb->DataFileTable(2).SetFieldedFlag(-1);
  cb->DataFileTable(2).SetFileNumber(7);
  cb->PrintChannelTable(1).SetOpenFlag(-1);
  cb->PrintChannelTable(1).SetTarget("LPT1");
  cb->PrintCtl(1).SetOutputOpenFlag(2, -1);
  cb->PrintCtl(1).SetOutputFileNumber(2, 9);
  cb->TemplateNameTable.Dim({{0, 5}, {0, 3}});
  cb->TemplateNameTable(5, 3) = "TRANS.CLI";
  // The starter leaves ListHeadTable and HeadingVars without bounds, so they get theirs here
  // before an element is used.
  cb->ListHeadTable.Dim(0, 150);
  cb->ListHeadTable(54).SetFirstRecord(12);
  cb->ListHeadTable(54).SetFirstTotal(rt::Currency::FromRaw(15010000));
  cb->HeadingVars.Dim(-3, 3);  // a negative lower bound
  cb->HeadingVars(-3) = "first";
  return cb;
}

TEST(CommonImage, RoundTripKeepsTheWholeBlock) {
  auto cb = FullBlock();
  std::string image = SaveCommonImage(*cb);
  auto back = LoadCommonImage(image, "T.CBK");
  // Equal bytes would also result if a member were left out of every save, so the checks below
  // read members back one by one.
  EXPECT_EQ(SaveCommonImage(*back), image) << "a loaded image saves to the same bytes";
  EXPECT_EQ(ReservedMismatches(*back), 0);
  EXPECT_EQ(back->ReturnBaseName, std::string("SAMPLE\0\xFF", 8));
  EXPECT_EQ(back->FilingStatus, -32768);
  EXPECT_EQ(back->ExemptionAmount.Raw(), -25000001);
  // Eight characters come back padded to the member's width of 12.
  EXPECT_EQ(back->ScreenLibraryName, "PFRM.SLB    ");
  EXPECT_EQ(back->AmountsArray(43).Raw(), 73690000);
  EXPECT_EQ(back->AmountsArray(4999).Raw(), INT64_MIN);
  EXPECT_EQ(back->FormFlags(5, 5, 1), 1);
  EXPECT_EQ(back->FormFlags.UBound(2), 24);
  EXPECT_EQ(back->ReturnFlags(609), "Y");
  EXPECT_EQ(back->ReturnFlags(610), " ") << "blank fields stay blank";
  EXPECT_EQ(back->TemplateNameTable(5, 3), "TRANS.CLI");
  EXPECT_EQ(back->ListHeadTable(54).FirstTotal().Raw(), 15010000);
  EXPECT_EQ(back->HeadingVars.LBound(), -3);
  EXPECT_EQ(back->HeadingVars(-3), "first");
  EXPECT_FALSE(back->FieldBuffers.IsDimensioned()) << "an undimensioned array stays so";
  EXPECT_EQ(back->DataFileTable(2).Layout(), "PPART.LAY   ");
  EXPECT_EQ(back->DataFileTable(2).RecordLength(), 300);
}

TEST(CommonImage, OpenFilesDoNotTravel) {
  auto cb = FullBlock();
  auto back = LoadCommonImage(SaveCommonImage(*cb), "T.CBK");
  EXPECT_EQ(back->DataFileTable(2).OpenFlag(), 0);
  EXPECT_EQ(back->DataFileTable(2).FieldedFlag(), 0);
  EXPECT_EQ(back->DataFileTable(2).FileNumber(), 7) << "only the flags are cleared";
  EXPECT_EQ(back->PrintChannelTable(1).OpenFlag(), 0);
  EXPECT_EQ(back->PrintCtl(1).OutputOpenFlag(2), 0);
  EXPECT_EQ(back->PrintCtl(1).OutputFileNumber(2), 9);
  EXPECT_EQ(cb->DataFileTable(2).OpenFlag(), -1) << "saving leaves the running block alone";
}

// A program that writes none of the reserved stretches hands them on byte for byte, through hand-overs
// and through an image.
TEST(CommonImage, ReservedStretchesTravelThroughHandOversAndImages) {
  auto m = std::make_unique<Machine>();
  STARTER::DimensionArrays(m->cb);
  MarkReserved(m->cb);
  ProgramRegistry reg;
  // A and B change neighbouring members of several kinds, and A also dimensions an array. None of
  // this may touch the reserved bytes.
  reg.Add("A", [](Machine& mm) {
    mm.cb.FilingStatus = 2;
    mm.cb.AmountsArray(22) = rt::Currency::FromInt(100);
    mm.cb.HeadingVars.Dim(0, 30);
    mm.rt.Chain("B");
  });
  reg.Add("B", [](Machine& mm) {
    mm.cb.ReturnBaseName = "OTHER";
    mm.cb.OverflowNote = "See Stmt.";
  });
  std::ostringstream err;
  // If the chain fails, the test stops here and prints the runner's messages, because the later
  // checks would mean nothing.
  ASSERT_EQ(RunChain(*m, reg, "A", err), kExitNormal) << err.str();
  EXPECT_EQ(ReservedMismatches(m->cb), 0);
  auto back = LoadCommonImage(SaveCommonImage(m->cb), "T.CBK");
  EXPECT_EQ(ReservedMismatches(*back), 0);
  EXPECT_EQ(back->OverflowNote, "See Stmt.  ");
}

TEST(CommonImage, TextMembersArePaddedAndCut) {
  SharedCommon cb;
  EXPECT_EQ(cb.ScreenLibraryName, std::string(12, '\0')) << "a fresh text is NUL bytes";
  cb.ScreenLibraryName = "PFRM.SLB";
  EXPECT_EQ(cb.ScreenLibraryName, "PFRM.SLB    ");
  // The member holds 11 characters, so the cut falls inside the word Statement.
  cb.OverflowNote = "See Statement Attached";
  EXPECT_EQ(cb.OverflowNote, "See Stateme");
}

TEST(CommonImage, UndimensionedArraysHaveNoElements) {
  SharedCommon cb;
  STARTER::DimensionArrays(cb);
  const char* kNotTheStarters[] = {"HeadingVars", "FilingInfoArray", "ListHeadTable",
                                   "PrintQueue",  "PrintJobs",       "FieldBuffers",
                                   "FieldLayout", "ActivityTitles",  "SelectionStrings"};
  ForEachMember(cb, [&](const MemberLayout& layout, auto& member) {
    // Only array types have IsDimensioned, so other members drop out at compile time.
    if constexpr (requires { member.IsDimensioned(); }) {
      for (const char* n : kNotTheStarters) {
        if (layout.name != n) continue;
        EXPECT_FALSE(member.IsDimensioned()) << n;
        EXPECT_EQ(member.Count(), 0u) << n;
        // Using an element of an array without bounds must raise a subscript error, not reach into
        // memory.
        try {
          (void)member(1);
          ADD_FAILURE() << n << "(1) did not fail";
        } catch (const rt::RuntimeError& e) {
          EXPECT_EQ(e.Number(), rt::kErrSubscriptOutOfRange) << n;
        }
      }
    }
  });
}

// Reads four bytes with the lowest first: 10 02 00 00 in hex gives 0x210, or 528. The cast to
// uint8_t matters where char is signed, since a byte of 0xFF would otherwise set all the higher
// bits.
uint32_t U32(const std::string& s, std::size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(s[at + static_cast<std::size_t>(i)]);
  return v;
}
// The inverse of U32. It overwrites four existing bytes, so the image keeps its length and only
// the altered number is wrong.
void PutU32(std::string& s, std::size_t at, uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i));
}

TEST(CommonImage, MalformedImagesAreRefused) {
  auto cb = FullBlock();
  const std::string good = SaveCommonImage(*cb);
  // The header number at 20 is the length of the string pool, so the arrays start right behind the
  // pool. In an array's own header, byte 0 is the element kind and byte 1 the number of
  // dimensions. The first dimension has its lower bound at 6, its upper bound at 10 and its
  // element count at 14.
  const std::size_t arraysAt = kStringsAt + U32(good, 20);
  // The first dimensioned array in layout order is ScreenBuffer (offset 186): integers 0 to 20.
  struct Case {
    const char* what;
    std::function<void(std::string&)> spoil;
    int number;
    const char* says;
  };
  // Each case damages one thing. An image that is too short gives kErrInputPastEnd; every other
  // fault here gives kErrBadFileMode. Strings and arrays are numbered in layout order, strings
  // from 0 and arrays from 1, so a reference out of sequence is refused. For the element count,
  // bounds 0 to 20 give 21 elements, and a stored 20 contradicts them.
  const Case kCases[] = {
      {"empty", [](std::string& s) { s.clear(); }, rt::kErrInputPastEnd, "shorter than an image header"},
      {"header cut", [](std::string& s) { s.resize(20); }, rt::kErrInputPastEnd,
       "shorter than an image header"},
      {"magic", [](std::string& s) { s[0] = 'X'; }, rt::kErrBadFileMode, "not a common-block image"},
      {"version", [](std::string& s) { s[8] = 2; }, rt::kErrBadFileMode, "version 2"},
      {"block size", [](std::string& s) { PutU32(s, 12, 5607); }, rt::kErrBadFileMode, "block of 5607 bytes"},
      {"last byte cut", [](std::string& s) { s.pop_back(); }, rt::kErrInputPastEnd, "the header gives"},
      {"half cut", [](std::string& s) { s.resize(s.size() / 2); }, rt::kErrInputPastEnd, "the header gives"},
      {"a byte too many", [](std::string& s) { s.push_back('\0'); }, rt::kErrBadFileMode, "1 bytes beyond"},
      {"string out of order", [](std::string& s) { PutU32(s, kBlockAt + 2, 1); }, rt::kErrBadFileMode,
       "FormsDirectory: string 1 where string 0 belongs"},
      {"string longer than its pool", [](std::string& s) { PutU32(s, kStringsAt, 0x7FFFFFFF); },
       rt::kErrBadFileMode, "ends inside the string pool"},
      {"string count", [](std::string& s) { PutU32(s, 16, U32(s, 16) + 1); }, rt::kErrBadFileMode,
       "the header counts"},
      {"array reference tail", [](std::string& s) { s[kBlockAt + 186 + 10] = 1; }, rt::kErrBadFileMode,
       "ScreenBuffer: array reference"},
      {"array out of order", [](std::string& s) { PutU32(s, kBlockAt + 186, 2); }, rt::kErrBadFileMode,
       "ScreenBuffer: array 2 where array 1 belongs"},
      {"element kind", [arraysAt](std::string& s) { s[arraysAt] = 2; }, rt::kErrBadFileMode,
       "ScreenBuffer: elements of kind 2"},
      {"no dimensions", [arraysAt](std::string& s) { s[arraysAt + 1] = 0; }, rt::kErrBadFileMode,
       "0 dimensions"},
      {"bounds upside down", [arraysAt](std::string& s) { PutU32(s, arraysAt + 6, 21); }, rt::kErrBadFileMode,
       "upper bound 20 below 21"},
      {"element count", [arraysAt](std::string& s) { PutU32(s, arraysAt + 14, 20); }, rt::kErrBadFileMode,
       "20 elements, the bounds give 21"},
      {"huge bounds", [arraysAt](std::string& s) { PutU32(s, arraysAt + 10, 0x7FFFFFFF); },
       rt::kErrBadFileMode, "too many elements"},
  };
  for (const Case& c : kCases) {
    // A fresh copy for each case keeps the damage from adding up.
    std::string bad = good;
    c.spoil(bad);
    try {
      LoadCommonImage(bad, "BAD.CBK");
      ADD_FAILURE() << c.what << ": accepted";
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.Number(), c.number) << c.what << ": " << e.Detail();
      EXPECT_NE(e.Detail().find(c.says), std::string::npos) << c.what << ": got " << e.Detail();
      // Searching backwards from position 0 can match only at the start, so this tests for a
      // prefix.
      EXPECT_EQ(e.Detail().rfind("BAD.CBK: ", 0), 0u) << c.what << ": names the file: " << e.Detail();
    }
  }
}

TEST(CommonImage, EveryTruncationIsRefused) {
  SharedCommon small;  // no arrays: every prefix is checked quickly
  small.ReturnTypeLetter = "C";
  const std::string good = SaveCommonImage(small);
  // Runs from the empty image up to one byte short; the full length is left out because it is
  // valid.
  for (std::size_t n = 0; n < good.size(); ++n) {
    EXPECT_THROW(LoadCommonImage(std::string_view(good).substr(0, n), "CUT.CBK"), rt::RuntimeError) << n;
  }
}

class CommonImageFile : public test::TempDirTest {};

TEST_F(CommonImageFile, ARefusedImageLeavesTheBlockAlone) {
  auto cb = FullBlock();
  SaveCommonImageFile(*cb, "GOOD.CBK");
  std::string bytes = test::ReadFile("GOOD.CBK");
  bytes.pop_back();
  test::WriteFile("BAD.CBK", bytes);

  // The letter and the bounds differ from those in GOOD.CBK, so even a partly applied load would
  // show.
  SharedCommon target;
  target.ReturnTypeLetter = "I";
  target.AmountsArray.Dim(0, 3);
  EXPECT_THROW(LoadCommonImageFile(target, "BAD.CBK"), rt::RuntimeError);
  EXPECT_EQ(target.ReturnTypeLetter, "I");
  EXPECT_EQ(target.AmountsArray.UBound(), 3);
  try {
    LoadCommonImageFile(target, "NONE.CBK");
    ADD_FAILURE();
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), rt::kErrFileNotFound);
  }
  // The same target then accepts the good image, and the old bounds 0 to 3 give way to the saved
  // ones.
  LoadCommonImageFile(target, "GOOD.CBK");
  EXPECT_EQ(target.ReturnTypeLetter, "P");
  EXPECT_EQ(target.AmountsArray.UBound(), 4999);
}

}  // namespace
}  // namespace taxsuite
