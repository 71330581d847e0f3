// The common block: every member in the system's order, with the system's names and kinds.
// One member list generates the struct and its layout table; the block is 5,608 bytes long.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/Currency.h"
#include "runtime/DynArray.h"
#include "runtime/FixedText.h"
#include "shared/CommonRecords.h"

namespace taxsuite {

// A stretch of the block that no program of ours uses: handed on byte for byte.
template <std::size_t N>
struct Reserved {
  // The braces zero the bytes, so a new block starts with its reserved stretches at zero. N is the
  // size column of the member list: X_RESERVED(302, 118) covers bytes 302 to 419, and the next
  // member starts at 420.
  std::array<uint8_t, N> bytes{};
};

// The macros below paste k in front of the list's kind column, so String becomes
// MemberKind::kString and a kind without an enumerator here does not compile. kReserved is written
// out by the macros for reserved stretches. The compiler does not compare kind with type, so a new
// member needs a matching pair: String with std::string, Text with rt::FixedText, Array with
// rt::DynArray.
enum class MemberKind { kReserved, kInteger, kCurrency, kString, kText, kArray };

// X(offset, size, kind, type, name) for a member, X_RESERVED(offset, size) for a reserved stretch.
#define TAXSUITE_COMMON_MEMBERS(X, X_RESERVED)                             \
  X_RESERVED(0, 2)                                                         \
  X(2, 4, String, std::string, FormsDirectory)                             \
  X_RESERVED(6, 2)                                                         \
  X(8, 2, Integer, int16_t, FormsFilterOn)                                 \
  X_RESERVED(10, 10)                                                       \
  X(20, 4, String, std::string, TaxYearDigits)                             \
  X(24, 4, String, std::string, ProgramId)                                 \
  X(28, 4, String, std::string, PreparerName)                              \
  X(32, 46, Array, rt::DynArray<std::string>, EntryWorkA)                  \
  X(78, 46, Array, rt::DynArray<std::string>, EntryWorkB)                  \
  X(124, 46, Array, rt::DynArray<std::string>, EntryWorkC)                 \
  X_RESERVED(170, 2)                                                       \
  X(172, 2, Integer, int16_t, NormalForeColour)                            \
  X(174, 2, Integer, int16_t, NormalBackColour)                            \
  X(176, 2, Integer, int16_t, MessageForeColour)                           \
  X(178, 2, Integer, int16_t, MessageBackColour)                           \
  X_RESERVED(180, 2)                                                       \
  X(182, 2, Integer, int16_t, LineAttr)                                    \
  X(184, 2, Integer, int16_t, BoxAttr)                                     \
  X(186, 46, Array, rt::DynArray<int16_t>, ScreenBuffer)                   \
  X_RESERVED(232, 2)                                                       \
  X(234, 2, Integer, int16_t, PrinterSetupFlag)                            \
  X_RESERVED(236, 2)                                                       \
  X(238, 2, Integer, int16_t, SavedStatementPage)                          \
  X_RESERVED(240, 8)                                                       \
  X(248, 4, String, std::string, NotesFileName)                            \
  X_RESERVED(252, 4)                                                       \
  X(256, 46, Array, rt::DynArray<std::string>, TemplateNameTable)          \
  X_RESERVED(302, 118)                                                     \
  X(420, 12, Text, rt::FixedText<12>, ScreenLibraryName)                   \
  X(432, 12, Text, rt::FixedText<12>, HelpLibraryName)                     \
  X_RESERVED(444, 162)                                                     \
  X(606, 46, Array, rt::DynArray<int16_t>, PersonAges)                     \
  X(652, 8, Currency, rt::Currency, ExemptionAmount)                       \
  X(660, 2, Integer, int16_t, FilingStatus)                                \
  X(662, 2, Integer, int16_t, TaxMethod)                                   \
  X(664, 2, Integer, int16_t, ScheduleASwitch)                             \
  X_RESERVED(666, 96)                                                      \
  X(762, 46, Array, rt::DynArray<rt::FixedText<1>>, FormPrintFlags)        \
  X_RESERVED(808, 190)                                                     \
  X(998, 2, Integer, int16_t, PrinterSetupChanged)                         \
  X_RESERVED(1000, 12)                                                     \
  X(1012, 46, Array, rt::DynArray<TickedFormEntry>, TickedForms)           \
  X(1058, 46, Array, rt::DynArray<InputScreenEntry>, InputScreenTable)     \
  X_RESERVED(1104, 2)                                                      \
  X(1106, 2, Integer, int16_t, FieldBufferIndex)                           \
  X_RESERVED(1108, 2)                                                      \
  X(1110, 46, Array, rt::DynArray<std::string>, FieldBuffers)              \
  X(1156, 46, Array, rt::DynArray<std::string>, WidthTemplates)            \
  X(1202, 46, Array, rt::DynArray<FieldLayoutEntry>, FieldLayout)          \
  X_RESERVED(1248, 94)                                                     \
  X(1342, 4, String, std::string, ReturnTypeLetter)                        \
  X_RESERVED(1346, 4)                                                      \
  X(1350, 46, Array, rt::DynArray<int16_t>, PrintRunFlags)                 \
  X_RESERVED(1396, 2)                                                      \
  X(1398, 2, Integer, int16_t, ListHeaderNameCount)                        \
  X_RESERVED(1400, 290)                                                    \
  X(1690, 46, Array, rt::DynArray<ListKeyEntry>, ListKeyTable)             \
  X_RESERVED(1736, 138)                                                    \
  X(1874, 2, Integer, int16_t, DataFileCount)                              \
  X(1876, 46, Array, rt::DynArray<DataFileEntry>, DataFileTable)           \
  X(1922, 2, Integer, int16_t, CurrentDataFile)                            \
  X_RESERVED(1924, 146)                                                    \
  X(2070, 2, Integer, int16_t, RatioSwitchA)                               \
  X(2072, 2, Integer, int16_t, RatioSwitchB)                               \
  X(2074, 2, Integer, int16_t, BenefitsCode)                               \
  X_RESERVED(2076, 94)                                                     \
  X(2170, 2, Integer, int16_t, SEAnswerFlagA)                              \
  X(2172, 2, Integer, int16_t, SEAnswerFlagB)                              \
  X(2174, 46, Array, rt::DynArray<rt::FixedText<1>>, ReturnFlags)          \
  X(2220, 46, Array, rt::DynArray<rt::FixedText<5>>, EntryText5)           \
  X(2266, 46, Array, rt::DynArray<rt::FixedText<7>>, EntryText7)           \
  X(2312, 46, Array, rt::DynArray<rt::FixedText<15>>, EntryText15)         \
  X(2358, 46, Array, rt::DynArray<rt::FixedText<21>>, EntryText21)         \
  X(2404, 46, Array, rt::DynArray<rt::FixedText<25>>, EntryText25)         \
  X(2450, 46, Array, rt::DynArray<rt::FixedText<32>>, EntryTextG)          \
  X(2496, 46, Array, rt::DynArray<rt::FixedText<73>>, EntryText73)         \
  X(2542, 46, Array, rt::DynArray<std::string>, HeadingVars)               \
  X(2588, 46, Array, rt::DynArray<rt::Currency>, FilingInfoArray)          \
  X(2634, 46, Array, rt::DynArray<rt::Currency>, AmountsArray)             \
  X_RESERVED(2680, 46)                                                     \
  X(2726, 46, Array, rt::DynArray<rt::Currency>, PersonAmounts)            \
  X_RESERVED(2772, 4)                                                      \
  X(2776, 4, String, std::string, TodayText)                               \
  X(2780, 2, Integer, int16_t, RunMode)                                    \
  X_RESERVED(2782, 2)                                                      \
  X(2784, 46, Array, rt::DynArray<rt::FixedText<32>>, EntryText32)         \
  X(2830, 46, Array, rt::DynArray<rt::FixedText<10>>, PrinterChoiceValues) \
  X_RESERVED(2876, 92)                                                     \
  X(2968, 46, Array, rt::DynArray<std::string>, LongNameLines)             \
  X(3014, 46, Array, rt::DynArray<int16_t>, FormFlags)                     \
  X(3060, 46, Array, rt::DynArray<int16_t>, StageFlags)                    \
  X(3106, 2, Integer, int16_t, BatchRunFlag)                               \
  X_RESERVED(3108, 52)                                                     \
  X(3160, 2, Integer, int16_t, PrintCopyLimit)                             \
  X(3162, 4, String, std::string, FormCodeFilter)                          \
  X(3166, 2, Integer, int16_t, SelectionMarkValue)                         \
  X(3168, 2, Integer, int16_t, FontsDownloaded)                            \
  X(3170, 2, Integer, int16_t, SecondOutputMode)                           \
  X(3172, 2, Integer, int16_t, PrintPhaseFlagA)                            \
  X(3174, 2, Integer, int16_t, PrintPhaseFlagB)                            \
  X(3176, 2, Integer, int16_t, SkipPageFlag)                               \
  X(3178, 2, Integer, int16_t, PrintPhaseFlagC)                            \
  X(3180, 46, Array, rt::DynArray<PrintChannelRecord>, PrintChannelTable)  \
  X(3226, 2, Integer, int16_t, CurrentChannel)                             \
  X(3228, 46, Array, rt::DynArray<PrintQueueRecord>, PrintQueue)           \
  X(3274, 46, Array, rt::DynArray<PrintCtlRecord>, PrintCtl)               \
  X(3320, 46, Array, rt::DynArray<PrintJobRecord>, PrintJobs)              \
  X(3366, 46, Array, rt::DynArray<std::string>, SelectionStrings)          \
  X_RESERVED(3412, 46)                                                     \
  X(3458, 46, Array, rt::DynArray<int16_t>, ChannelLineCount)              \
  X(3504, 11, Text, rt::FixedText<11>, OverflowNote)                       \
  X_RESERVED(3515, 1)                                                      \
  X(3516, 2, Integer, int16_t, FormFieldCount)                             \
  X(3518, 46, Array, rt::DynArray<std::string>, FormLines)                 \
  X(3564, 46, Array, rt::DynArray<int16_t>, FormFieldIntA)                 \
  X(3610, 46, Array, rt::DynArray<int16_t>, FormFieldIntB)                 \
  X(3656, 46, Array, rt::DynArray<int16_t>, FormFieldWidth)                \
  X(3702, 46, Array, rt::DynArray<rt::FixedText<1>>, FormFieldKind)        \
  X(3748, 46, Array, rt::DynArray<std::string>, FormFieldText)             \
  X(3794, 46, Array, rt::DynArray<int16_t>, FormFieldIntC)                 \
  X(3840, 46, Array, rt::DynArray<std::string>, FormFieldTextB)            \
  X(3886, 2, Integer, int16_t, RunModeOverride)                            \
  X_RESERVED(3888, 4)                                                      \
  X(3892, 46, Array, rt::DynArray<std::string>, FormFieldTextC)            \
  X(3938, 46, Array, rt::DynArray<int16_t>, FormFieldIntD)                 \
  X(3984, 46, Array, rt::DynArray<std::string>, FormFieldTextD)            \
  X_RESERVED(4030, 92)                                                     \
  X(4122, 46, Array, rt::DynArray<int16_t>, PlannerPrintSelect)            \
  X(4168, 2, Integer, int16_t, FormPage)                                   \
  X(4170, 2, Integer, int16_t, JobValueA)                                  \
  X(4172, 2, Integer, int16_t, JobValueB)                                  \
  X(4174, 2, Integer, int16_t, FormInstance)                               \
  X(4176, 2, Integer, int16_t, JobValueC)                                  \
  X(4178, 4, String, std::string, FormShortTitle)                          \
  X(4182, 2, Integer, int16_t, FormIndex)                                  \
  X(4184, 4, String, std::string, FormCode)                                \
  X(4188, 2, Integer, int16_t, FormAttribute)                              \
  X(4190, 4, String, std::string, FormId)                                  \
  X(4194, 4, String, std::string, FormFileStem)                            \
  X(4198, 4, String, std::string, FormHpFile)                              \
  X(4202, 4, String, std::string, FormCgFile)                              \
  X(4206, 4, String, std::string, FormFieldListName)                       \
  X(4210, 4, String, std::string, SavedFormFileName)                       \
  X(4214, 4, String, std::string, FieldAssignmentFileName)                 \
  X(4218, 4, String, std::string, FormPFileName)                           \
  X_RESERVED(4222, 4)                                                      \
  X(4226, 46, Array, rt::DynArray<int16_t>, AssignArrayA)                  \
  X(4272, 46, Array, rt::DynArray<int16_t>, AssignArrayB)                  \
  X(4318, 46, Array, rt::DynArray<int16_t>, AssignArrayC)                  \
  X_RESERVED(4364, 2)                                                      \
  X(4366, 4, String, std::string, EntityNameLine)                          \
  X_RESERVED(4370, 142)                                                    \
  X(4512, 4, String, std::string, ProgramDirectory)                        \
  X(4516, 4, String, std::string, ScratchDirectory)                        \
  X_RESERVED(4520, 6)                                                      \
  X(4526, 4, String, std::string, ReturnBaseName)                          \
  X(4530, 46, Array, rt::DynArray<std::string>, CalculatorWork)            \
  X_RESERVED(4576, 48)                                                     \
  X(4624, 4, String, std::string, StatementSet)                            \
  X(4628, 4, String, std::string, CurrentStateName)                        \
  X_RESERVED(4632, 46)                                                     \
  X(4678, 2, Integer, int16_t, StatePassActive)                            \
  X(4680, 46, Array, rt::DynArray<rt::Currency>, AssignArrayD)             \
  X(4726, 46, Array, rt::DynArray<rt::FixedText<1>>, SecondClassA)         \
  X(4772, 46, Array, rt::DynArray<rt::FixedText<5>>, SecondClassB)         \
  X(4818, 46, Array, rt::DynArray<rt::FixedText<7>>, SecondClassC)         \
  X(4864, 46, Array, rt::DynArray<rt::FixedText<15>>, SecondClassD)        \
  X(4910, 46, Array, rt::DynArray<rt::FixedText<21>>, SecondClassE)        \
  X(4956, 46, Array, rt::DynArray<rt::FixedText<25>>, SecondClassF)        \
  X(5002, 46, Array, rt::DynArray<rt::FixedText<32>>, SecondClassG)        \
  X(5048, 46, Array, rt::DynArray<rt::FixedText<73>>, SecondClassH)        \
  X_RESERVED(5094, 2)                                                      \
  X(5096, 4, String, std::string, StateFileStem)                           \
  X(5100, 4, String, std::string, StateFileNameN)                          \
  X_RESERVED(5104, 142)                                                    \
  X(5246, 2, Integer, int16_t, StatePassCounter)                           \
  X_RESERVED(5248, 48)                                                     \
  X(5296, 4, String, std::string, AssetMasterName)                         \
  X(5300, 4, String, std::string, ListDataFileName)                        \
  X(5304, 2, Integer, int16_t, ListDataRecordLength)                       \
  X(5306, 6, Text, rt::FixedText<6>, TaxYearDateA)                         \
  X(5312, 6, Text, rt::FixedText<6>, TaxYearEndDate)                       \
  X(5318, 6, Text, rt::FixedText<6>, TaxYearBeginDate)                     \
  X_RESERVED(5324, 98)                                                     \
  X(5422, 46, Array, rt::DynArray<rt::FixedText<40>>, ActivityTitles)      \
  X_RESERVED(5468, 48)                                                     \
  X(5516, 46, Array, rt::DynArray<ListHeadEntry>, ListHeadTable)           \
  X_RESERVED(5562, 46)

// The members stand in list order but take the room their C++ types need, so the offsets and sizes
// of the list describe the block's image and not addresses in this struct. The image has to be
// built member by member, through ForEachMember; copying the struct's raw bytes would give neither
// the 5,608 bytes nor the text of its strings.
struct SharedCommon {
// Only type and name matter here. The braces make a new block start with integers at 0 and strings
// empty. A type in the list must not hold a comma outside parentheses, because the preprocessor
// would split it into two macro arguments.
#define TAXSUITE_MEMBER(off, size, kind, type, name) type name{};
// The offset is pasted into the member's name, which gives each stretch a name of its own:
// X_RESERVED(10, 10) becomes Reserved<10> Reserved10. The offset therefore has to be a plain
// number in the list, not an expression.
#define TAXSUITE_RESERVED(off, size) Reserved<size> Reserved##off{};
  // The two helper macros are undefined right after each use, because the table, the walk and the
  // lookup below define them again with other bodies over the same list.
  TAXSUITE_COMMON_MEMBERS(TAXSUITE_MEMBER, TAXSUITE_RESERVED)
#undef TAXSUITE_MEMBER
#undef TAXSUITE_RESERVED
};

// One row of the layout table, also handed to the callbacks of ForEachMember and VisitMember so
// that they know which member they hold.
struct MemberLayout {
  // Views a string literal made from the member's name, so copies of a row stay valid for the
  // whole run.
  std::string_view name;  // empty for a reserved stretch
  int offset;
  // Bytes in the block's image, not sizeof the C++ member: an array counts 46 whatever its
  // elements are, and a std::string counts 4.
  int size;
  MemberKind kind;
};

// Rows keep the order of the list, which the contiguity check relies on. The entry at offset 2
// becomes {"FormsDirectory", 2, 4, MemberKind::kString}, and the stretch before it {"", 0, 2,
// MemberKind::kReserved}.
inline constexpr MemberLayout kCommonLayout[] = {
#define TAXSUITE_MEMBER(off, size, kind, type, name) {#name, off, size, MemberKind::k##kind},
#define TAXSUITE_RESERVED(off, size) {"", off, size, MemberKind::kReserved},
    TAXSUITE_COMMON_MEMBERS(TAXSUITE_MEMBER, TAXSUITE_RESERVED)
#undef TAXSUITE_MEMBER
#undef TAXSUITE_RESERVED
};

// The end of the last entry: offset 5562 plus 46 bytes. It is written out separately so that the
// check below has a figure to compare the list with.
inline constexpr int kCommonBlockSize = 5608;

// Adds up the sizes and compares the running total with each written offset. It is constexpr so
// that the static_assert can run it during compilation.
constexpr bool CommonLayoutIsContiguous() {
  int next = 0;
  for (const MemberLayout& m : kCommonLayout) {
    // One comparison catches a gap, an overlap and an entry out of order. The first entries run 0
    // + 2 = 2, 2 + 4 = 6, 6 + 2 = 8. OverflowNote ends at 3504 + 11 = 3515, so the list needs the
    // one-byte stretch there before FormFieldCount at 3516.
    if (m.offset != next) return false;
    next += m.size;
  }
  // The loop cannot notice entries dropped from or added to the end of the list, since nothing
  // follows them; the total does.
  return next == kCommonBlockSize;
}
// To name a member inside a reserved stretch, split the stretch and keep the sum. A two-byte
// integer at 666 would take the place of X_RESERVED(666, 96) together with X_RESERVED(668, 94). A
// changed size without such a balance shifts what follows and stops the build here.
static_assert(CommonLayoutIsContiguous(),
              "the common block's layout must be contiguous and 5,608 bytes long");

// Calls f(layout, member) for every member and every reserved stretch, in layout order; `Block` is
// SharedCommon or const SharedCommon. The image, the starter and `show` all walk the block through this.
template <typename Block, typename F>
void ForEachMember(Block& cb, F&& f) {
// The call is compiled once per list entry, so f must accept each member type, as a generic lambda
// or a set of overloads does. It gets the member itself and not a copy: f can change it through a
// reference, and a const Block makes it read-only. The layout is a temporary, so f should copy it
// rather than keep its address.
#define TAXSUITE_MEMBER(off, size, kind, type, name) \
  f(MemberLayout{#name, off, size, MemberKind::k##kind}, cb.name);
// Reserved stretches come with an empty name and a Reserved<size> whose type differs from size to
// size, so f needs a template or generic parameter for them.
#define TAXSUITE_RESERVED(off, size) f(MemberLayout{"", off, size, MemberKind::kReserved}, cb.Reserved##off);
  // Expands to a plain run of calls with no loop around them. Results of f are ignored, so a
  // callback cannot end the walk early by returning a value.
  TAXSUITE_COMMON_MEMBERS(TAXSUITE_MEMBER, TAXSUITE_RESERVED)
#undef TAXSUITE_MEMBER
#undef TAXSUITE_RESERVED
}

// The named members sorted by name, for the lookup of VisitMember.
inline constexpr auto kMembersByName = [] {
  // The array below needs its length as a constant, so the named rows are counted first by a
  // lambda that is called on the spot during compilation.
  constexpr std::size_t kNamed = [] {
    std::size_t n = 0;
    for (const MemberLayout& m : kCommonLayout) n += m.name.empty() ? 0 : 1;
    return n;
  }();
  std::array<MemberLayout, kNamed> sorted{};
  std::size_t i = 0;
  for (const MemberLayout& m : kCommonLayout) {
    // The same test as in the count, so i ends exactly at kNamed: no write goes past the array and
    // no empty row is left to be sorted to the front.
    if (!m.name.empty()) sorted[i++] = m;
  }
  // The order is by character code, so capitals come before small letters, and VisitMember must
  // search with the same comparison. Names cannot repeat, because two struct members of one name
  // would not compile. The sort runs during compilation, which takes a std::sort that is
  // constexpr, as it is from C++20 on.
  std::sort(sorted.begin(), sorted.end(),
            [](const MemberLayout& a, const MemberLayout& b) { return a.name < b.name; });
  return sorted;
}();

// Calls f(layout, member) for the member of that name; false when there is none. Reserved stretches have no
// name and are never found. A binary search by name and a jump on the member's offset: the starter looks up
// every line of a return this way.
template <typename Block, typename F>
bool VisitMember(Block& cb, std::string_view name, F&& f) {
  // Compares a row with a bare name, so the search needs no made-up MemberLayout for its key.
  const auto by = [](const MemberLayout& m, std::string_view n) { return m.name < n; };
  const auto* found = std::lower_bound(kMembersByName.begin(), kMembersByName.end(), name, by);
  // lower_bound gives the first row not below the name, which for an unknown name is a neighbour
  // or the end. "FormID" lands on FormId and is turned down by the last test, so the spelling has
  // to match in case too. The end test must come before found->name is read.
  if (name.empty() || found == kMembersByName.end() || found->name != name) return false;
  // The search yields only a row of data, while f needs the real member with its type. The offset
  // leads from one to the other: it is a constant and differs from entry to entry, as case labels
  // must.
  switch (found->offset) {
// For "TaxMethod" the row holds offset 662, and case 662 calls f with cb.TaxMethod. One case runs,
// yet all of them are compiled, so here too f has to accept the type of each named member.
#define TAXSUITE_MEMBER(off, size, kind, type, name)                 \
  case off:                                                          \
    f(MemberLayout{#name, off, size, MemberKind::k##kind}, cb.name); \
    break;
// Expands to nothing, which leaves reserved offsets without a case; kMembersByName holds no such
// row, so the switch is never entered with one.
#define TAXSUITE_RESERVED(off, size)
    TAXSUITE_COMMON_MEMBERS(TAXSUITE_MEMBER, TAXSUITE_RESERVED)
#undef TAXSUITE_MEMBER
#undef TAXSUITE_RESERVED
  }
  // The row's offset and the case labels come from the same list, so a case has matched by now.
  // True means that f was called, not that it accepted the member.
  return true;
}

}  // namespace taxsuite
