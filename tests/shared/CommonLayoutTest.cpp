/*
 * Holds the shared block's layout against a separately written table and checks that the C++
 * members agree with it. The first test compares kCommonLayout with kExpected row by row. The
 * second walks a real block with ForEachMember and compares each member's type with its row, using
 * Describe and ArrayElement to turn array element types into the table's wording. The third takes
 * the addresses seen on such a walk as the truth for lookups by name through VisitMember. All
 * three rely on rows and visits coming in the same order.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "shared/SharedCommon.h"

namespace taxsuite {
namespace {

// One expected row. The rows below leave no gaps: each offset is the previous offset plus the
// previous size, as in 256 + 46 = 302 after TemplateNameTable. The last row ends at 5562 + 46 =
// 5608. Inserting or resizing a member therefore moves every offset after it, unless a reserved
// stretch beside it gives up the same number of bytes.
struct Row {
  // Counted in bytes from the start of the block, not from the start of the C++ object.
  int offset;
  // The bytes the member takes in the block: 2 for an integer, 4 for a string, 8 for currency and
  // 46 for an array, whatever its number of dimensions. A text takes its own width, so
  // OverflowNote takes 11, and one reserved byte brings the next offset back to an even number.
  int size;
  // Decides which type check MemberTypesFitTheirKinds applies to the row.
  MemberKind kind;
  const char* name;     // empty for a reserved stretch
  // Compared as text, so it must be spelled exactly as Describe returns it, such as "text 15" or
  // "record DataFileEntry". Rows of other kinds leave it empty and it is not read for them.
  const char* element;  // element kind of an array
};

// The members in order as the system's member table lists them, written down from that table (the screen
// buffer's element kind from the screen-library description: a colour table of integers).
const Row kExpected[] = {
    {0, 2, MemberKind::kReserved, "", ""},
    {2, 4, MemberKind::kString, "FormsDirectory", ""},
    {6, 2, MemberKind::kReserved, "", ""},
    {8, 2, MemberKind::kInteger, "FormsFilterOn", ""},
    {10, 10, MemberKind::kReserved, "", ""},
    {20, 4, MemberKind::kString, "TaxYearDigits", ""},
    {24, 4, MemberKind::kString, "ProgramId", ""},
    {28, 4, MemberKind::kString, "PreparerName", ""},
    {32, 46, MemberKind::kArray, "EntryWorkA", "string"},
    {78, 46, MemberKind::kArray, "EntryWorkB", "string"},
    {124, 46, MemberKind::kArray, "EntryWorkC", "string"},
    {170, 2, MemberKind::kReserved, "", ""},
    {172, 2, MemberKind::kInteger, "NormalForeColour", ""},
    {174, 2, MemberKind::kInteger, "NormalBackColour", ""},
    {176, 2, MemberKind::kInteger, "MessageForeColour", ""},
    {178, 2, MemberKind::kInteger, "MessageBackColour", ""},
    {180, 2, MemberKind::kReserved, "", ""},
    {182, 2, MemberKind::kInteger, "LineAttr", ""},
    {184, 2, MemberKind::kInteger, "BoxAttr", ""},
    {186, 46, MemberKind::kArray, "ScreenBuffer", "integer"},
    {232, 2, MemberKind::kReserved, "", ""},
    {234, 2, MemberKind::kInteger, "PrinterSetupFlag", ""},
    {236, 2, MemberKind::kReserved, "", ""},
    {238, 2, MemberKind::kInteger, "SavedStatementPage", ""},
    {240, 8, MemberKind::kReserved, "", ""},
    {248, 4, MemberKind::kString, "NotesFileName", ""},
    {252, 4, MemberKind::kReserved, "", ""},
    {256, 46, MemberKind::kArray, "TemplateNameTable", "string"},
    {302, 118, MemberKind::kReserved, "", ""},
    {420, 12, MemberKind::kText, "ScreenLibraryName", ""},
    {432, 12, MemberKind::kText, "HelpLibraryName", ""},
    {444, 162, MemberKind::kReserved, "", ""},
    {606, 46, MemberKind::kArray, "PersonAges", "integer"},
    {652, 8, MemberKind::kCurrency, "ExemptionAmount", ""},
    {660, 2, MemberKind::kInteger, "FilingStatus", ""},
    {662, 2, MemberKind::kInteger, "TaxMethod", ""},
    {664, 2, MemberKind::kInteger, "ScheduleASwitch", ""},
    {666, 96, MemberKind::kReserved, "", ""},
    {762, 46, MemberKind::kArray, "FormPrintFlags", "text 1"},
    {808, 190, MemberKind::kReserved, "", ""},
    {998, 2, MemberKind::kInteger, "PrinterSetupChanged", ""},
    {1000, 12, MemberKind::kReserved, "", ""},
    {1012, 46, MemberKind::kArray, "TickedForms", "record TickedFormEntry"},
    {1058, 46, MemberKind::kArray, "InputScreenTable", "record InputScreenEntry"},
    {1104, 2, MemberKind::kReserved, "", ""},
    {1106, 2, MemberKind::kInteger, "FieldBufferIndex", ""},
    {1108, 2, MemberKind::kReserved, "", ""},
    {1110, 46, MemberKind::kArray, "FieldBuffers", "string"},
    {1156, 46, MemberKind::kArray, "WidthTemplates", "string"},
    {1202, 46, MemberKind::kArray, "FieldLayout", "record FieldLayoutEntry"},
    {1248, 94, MemberKind::kReserved, "", ""},
    {1342, 4, MemberKind::kString, "ReturnTypeLetter", ""},
    {1346, 4, MemberKind::kReserved, "", ""},
    {1350, 46, MemberKind::kArray, "PrintRunFlags", "integer"},
    {1396, 2, MemberKind::kReserved, "", ""},
    {1398, 2, MemberKind::kInteger, "ListHeaderNameCount", ""},
    {1400, 290, MemberKind::kReserved, "", ""},
    {1690, 46, MemberKind::kArray, "ListKeyTable", "record ListKeyEntry"},
    {1736, 138, MemberKind::kReserved, "", ""},
    {1874, 2, MemberKind::kInteger, "DataFileCount", ""},
    {1876, 46, MemberKind::kArray, "DataFileTable", "record DataFileEntry"},
    {1922, 2, MemberKind::kInteger, "CurrentDataFile", ""},
    {1924, 146, MemberKind::kReserved, "", ""},
    {2070, 2, MemberKind::kInteger, "RatioSwitchA", ""},
    {2072, 2, MemberKind::kInteger, "RatioSwitchB", ""},
    {2074, 2, MemberKind::kInteger, "BenefitsCode", ""},
    {2076, 94, MemberKind::kReserved, "", ""},
    {2170, 2, MemberKind::kInteger, "SEAnswerFlagA", ""},
    {2172, 2, MemberKind::kInteger, "SEAnswerFlagB", ""},
    {2174, 46, MemberKind::kArray, "ReturnFlags", "text 1"},
    {2220, 46, MemberKind::kArray, "EntryText5", "text 5"},
    {2266, 46, MemberKind::kArray, "EntryText7", "text 7"},
    {2312, 46, MemberKind::kArray, "EntryText15", "text 15"},
    {2358, 46, MemberKind::kArray, "EntryText21", "text 21"},
    {2404, 46, MemberKind::kArray, "EntryText25", "text 25"},
    {2450, 46, MemberKind::kArray, "EntryTextG", "text 32"},
    {2496, 46, MemberKind::kArray, "EntryText73", "text 73"},
    {2542, 46, MemberKind::kArray, "HeadingVars", "string"},
    {2588, 46, MemberKind::kArray, "FilingInfoArray", "currency"},
    {2634, 46, MemberKind::kArray, "AmountsArray", "currency"},
    {2680, 46, MemberKind::kReserved, "", ""},
    {2726, 46, MemberKind::kArray, "PersonAmounts", "currency"},
    {2772, 4, MemberKind::kReserved, "", ""},
    {2776, 4, MemberKind::kString, "TodayText", ""},
    {2780, 2, MemberKind::kInteger, "RunMode", ""},
    {2782, 2, MemberKind::kReserved, "", ""},
    {2784, 46, MemberKind::kArray, "EntryText32", "text 32"},
    {2830, 46, MemberKind::kArray, "PrinterChoiceValues", "text 10"},
    {2876, 92, MemberKind::kReserved, "", ""},
    {2968, 46, MemberKind::kArray, "LongNameLines", "string"},
    {3014, 46, MemberKind::kArray, "FormFlags", "integer"},
    {3060, 46, MemberKind::kArray, "StageFlags", "integer"},
    {3106, 2, MemberKind::kInteger, "BatchRunFlag", ""},
    {3108, 52, MemberKind::kReserved, "", ""},
    {3160, 2, MemberKind::kInteger, "PrintCopyLimit", ""},
    {3162, 4, MemberKind::kString, "FormCodeFilter", ""},
    {3166, 2, MemberKind::kInteger, "SelectionMarkValue", ""},
    {3168, 2, MemberKind::kInteger, "FontsDownloaded", ""},
    {3170, 2, MemberKind::kInteger, "SecondOutputMode", ""},
    {3172, 2, MemberKind::kInteger, "PrintPhaseFlagA", ""},
    {3174, 2, MemberKind::kInteger, "PrintPhaseFlagB", ""},
    {3176, 2, MemberKind::kInteger, "SkipPageFlag", ""},
    {3178, 2, MemberKind::kInteger, "PrintPhaseFlagC", ""},
    {3180, 46, MemberKind::kArray, "PrintChannelTable", "record PrintChannelRecord"},
    {3226, 2, MemberKind::kInteger, "CurrentChannel", ""},
    {3228, 46, MemberKind::kArray, "PrintQueue", "record PrintQueueRecord"},
    {3274, 46, MemberKind::kArray, "PrintCtl", "record PrintCtlRecord"},
    {3320, 46, MemberKind::kArray, "PrintJobs", "record PrintJobRecord"},
    {3366, 46, MemberKind::kArray, "SelectionStrings", "string"},
    {3412, 46, MemberKind::kReserved, "", ""},
    {3458, 46, MemberKind::kArray, "ChannelLineCount", "integer"},
    {3504, 11, MemberKind::kText, "OverflowNote", ""},
    {3515, 1, MemberKind::kReserved, "", ""},
    {3516, 2, MemberKind::kInteger, "FormFieldCount", ""},
    {3518, 46, MemberKind::kArray, "FormLines", "string"},
    {3564, 46, MemberKind::kArray, "FormFieldIntA", "integer"},
    {3610, 46, MemberKind::kArray, "FormFieldIntB", "integer"},
    {3656, 46, MemberKind::kArray, "FormFieldWidth", "integer"},
    {3702, 46, MemberKind::kArray, "FormFieldKind", "text 1"},
    {3748, 46, MemberKind::kArray, "FormFieldText", "string"},
    {3794, 46, MemberKind::kArray, "FormFieldIntC", "integer"},
    {3840, 46, MemberKind::kArray, "FormFieldTextB", "string"},
    {3886, 2, MemberKind::kInteger, "RunModeOverride", ""},
    {3888, 4, MemberKind::kReserved, "", ""},
    {3892, 46, MemberKind::kArray, "FormFieldTextC", "string"},
    {3938, 46, MemberKind::kArray, "FormFieldIntD", "integer"},
    {3984, 46, MemberKind::kArray, "FormFieldTextD", "string"},
    {4030, 92, MemberKind::kReserved, "", ""},
    {4122, 46, MemberKind::kArray, "PlannerPrintSelect", "integer"},
    {4168, 2, MemberKind::kInteger, "FormPage", ""},
    {4170, 2, MemberKind::kInteger, "JobValueA", ""},
    {4172, 2, MemberKind::kInteger, "JobValueB", ""},
    {4174, 2, MemberKind::kInteger, "FormInstance", ""},
    {4176, 2, MemberKind::kInteger, "JobValueC", ""},
    {4178, 4, MemberKind::kString, "FormShortTitle", ""},
    {4182, 2, MemberKind::kInteger, "FormIndex", ""},
    {4184, 4, MemberKind::kString, "FormCode", ""},
    {4188, 2, MemberKind::kInteger, "FormAttribute", ""},
    {4190, 4, MemberKind::kString, "FormId", ""},
    {4194, 4, MemberKind::kString, "FormFileStem", ""},
    {4198, 4, MemberKind::kString, "FormHpFile", ""},
    {4202, 4, MemberKind::kString, "FormCgFile", ""},
    {4206, 4, MemberKind::kString, "FormFieldListName", ""},
    {4210, 4, MemberKind::kString, "SavedFormFileName", ""},
    {4214, 4, MemberKind::kString, "FieldAssignmentFileName", ""},
    {4218, 4, MemberKind::kString, "FormPFileName", ""},
    {4222, 4, MemberKind::kReserved, "", ""},
    {4226, 46, MemberKind::kArray, "AssignArrayA", "integer"},
    {4272, 46, MemberKind::kArray, "AssignArrayB", "integer"},
    {4318, 46, MemberKind::kArray, "AssignArrayC", "integer"},
    {4364, 2, MemberKind::kReserved, "", ""},
    {4366, 4, MemberKind::kString, "EntityNameLine", ""},
    {4370, 142, MemberKind::kReserved, "", ""},
    {4512, 4, MemberKind::kString, "ProgramDirectory", ""},
    {4516, 4, MemberKind::kString, "ScratchDirectory", ""},
    {4520, 6, MemberKind::kReserved, "", ""},
    {4526, 4, MemberKind::kString, "ReturnBaseName", ""},
    {4530, 46, MemberKind::kArray, "CalculatorWork", "string"},
    {4576, 48, MemberKind::kReserved, "", ""},
    {4624, 4, MemberKind::kString, "StatementSet", ""},
    {4628, 4, MemberKind::kString, "CurrentStateName", ""},
    {4632, 46, MemberKind::kReserved, "", ""},
    {4678, 2, MemberKind::kInteger, "StatePassActive", ""},
    {4680, 46, MemberKind::kArray, "AssignArrayD", "currency"},
    {4726, 46, MemberKind::kArray, "SecondClassA", "text 1"},
    {4772, 46, MemberKind::kArray, "SecondClassB", "text 5"},
    {4818, 46, MemberKind::kArray, "SecondClassC", "text 7"},
    {4864, 46, MemberKind::kArray, "SecondClassD", "text 15"},
    {4910, 46, MemberKind::kArray, "SecondClassE", "text 21"},
    {4956, 46, MemberKind::kArray, "SecondClassF", "text 25"},
    {5002, 46, MemberKind::kArray, "SecondClassG", "text 32"},
    {5048, 46, MemberKind::kArray, "SecondClassH", "text 73"},
    {5094, 2, MemberKind::kReserved, "", ""},
    {5096, 4, MemberKind::kString, "StateFileStem", ""},
    {5100, 4, MemberKind::kString, "StateFileNameN", ""},
    {5104, 142, MemberKind::kReserved, "", ""},
    {5246, 2, MemberKind::kInteger, "StatePassCounter", ""},
    {5248, 48, MemberKind::kReserved, "", ""},
    {5296, 4, MemberKind::kString, "AssetMasterName", ""},
    {5300, 4, MemberKind::kString, "ListDataFileName", ""},
    {5304, 2, MemberKind::kInteger, "ListDataRecordLength", ""},
    {5306, 6, MemberKind::kText, "TaxYearDateA", ""},
    {5312, 6, MemberKind::kText, "TaxYearEndDate", ""},
    {5318, 6, MemberKind::kText, "TaxYearBeginDate", ""},
    {5324, 98, MemberKind::kReserved, "", ""},
    {5422, 46, MemberKind::kArray, "ActivityTitles", "text 40"},
    {5468, 48, MemberKind::kReserved, "", ""},
    {5516, 46, MemberKind::kArray, "ListHeadTable", "record ListHeadEntry"},
    {5562, 46, MemberKind::kReserved, "", ""},
};

// The general case is null, meaning that the type is no known record. A record type used as an
// array element needs a specialization below; without one, Describe answers "unknown" and the row
// fails.
template <typename R>
constexpr const char* kRecordName = nullptr;
// The word "record" is part of the name, because the whole string is compared with the table.
template <>
constexpr const char* kRecordName<DataFileEntry> = "record DataFileEntry";
template <>
constexpr const char* kRecordName<ListHeadEntry> = "record ListHeadEntry";
template <>
constexpr const char* kRecordName<PrintChannelRecord> = "record PrintChannelRecord";
template <>
constexpr const char* kRecordName<PrintQueueRecord> = "record PrintQueueRecord";
template <>
constexpr const char* kRecordName<PrintCtlRecord> = "record PrintCtlRecord";
template <>
constexpr const char* kRecordName<PrintJobRecord> = "record PrintJobRecord";
template <>
constexpr const char* kRecordName<TickedFormEntry> = "record TickedFormEntry";
template <>
constexpr const char* kRecordName<InputScreenEntry> = "record InputScreenEntry";
template <>
constexpr const char* kRecordName<FieldLayoutEntry> = "record FieldLayoutEntry";
template <>
constexpr const char* kRecordName<ListKeyEntry> = "record ListKeyEntry";

// Turns an element type into the wording of the table's last column. Fixed texts have their own
// specialization below, because their width must be part of the answer.
template <typename T>
struct Describe {
  // The types are told apart at compile time, and the first match returns. The last line is still
  // compiled for every type, which is why kRecordName needs a general case even for int16_t.
  static std::string Element() {
    if constexpr (std::is_same_v<T, int16_t>) return "integer";
    if constexpr (std::is_same_v<T, rt::Currency>) return "currency";
    if constexpr (std::is_same_v<T, std::string>) return "string";
    // The null test must come first, since building a std::string from a null pointer is
    // undefined.
    return kRecordName<T> ? kRecordName<T> : "unknown";
  }
};
// Takes the width from the type itself, so a FixedText<5> gives "text 5" and cannot pass for a row
// that says "text 7".
template <std::size_t N>
struct Describe<rt::FixedText<N>> {
  static std::string Element() { return "text " + std::to_string(N); }
};

// For a type that is not a DynArray the result is void, which the array check below uses as its
// sign that the member is no array.
template <typename T>
struct ArrayElement {
  using type = void;
};
// Unwraps the element type, so that a DynArray<int16_t> gives int16_t and Describe then answers
// "integer".
template <typename T>
struct ArrayElement<rt::DynArray<T>> {
  using type = T;
};

TEST(CommonLayout, EveryRowMatchesTheMemberTable) {
  // Stops the test when the lengths differ, because the loop uses one index for both tables and
  // would run past the end of a shorter layout.
  ASSERT_EQ(std::size(kCommonLayout), std::size(kExpected));
  // The checks in the loop do not stop the test, so one run lists every row that differs. After an
  // inserted member the first row reported is the useful one, since those behind it are shifted as
  // well.
  for (std::size_t i = 0; i < std::size(kExpected); ++i) {
    const Row& want = kExpected[i];
    const MemberLayout& got = kCommonLayout[i];
    EXPECT_EQ(got.offset, want.offset) << "row " << i << " " << want.name;
    EXPECT_EQ(got.size, want.size) << "row " << i << " " << want.name;
    EXPECT_EQ(got.kind, want.kind) << "row " << i << " " << want.name;
    // The layout's name is a string class and not a bare pointer, so this compares characters.
    // Reserved stretches have an empty name on both sides, and for them the message gives the
    // offset to find the row by.
    EXPECT_EQ(got.name, want.name) << "row " << i << " at offset " << want.offset;
  }
}

// The C++ type of each member fits its row: sizes of integers, currency and texts, element kinds of arrays.
TEST(CommonLayout, MemberTypesFitTheirKinds) {
  SharedCommon cb;
  // Advances by one on each visit and so ties the visit to its expected row. This holds only while
  // ForEachMember visits reserved stretches too, in table order.
  std::size_t i = 0;
  ForEachMember(cb, [&](const MemberLayout& layout, auto& member) {
    using M = std::remove_cvref_t<decltype(member)>;
    const Row& want = kExpected[i++];
    // Includes the offset because a reserved stretch has no name to report.
    std::string what = std::string(want.name) + " at " + std::to_string(want.offset);
    // The kind is known only at run time, but the member type is fixed at compile time. Every case
    // is therefore compiled for every member type, and the code in each must be valid even for
    // types that never reach it.
    switch (layout.kind) {
      case MemberKind::kInteger:
        EXPECT_TRUE((std::is_same_v<M, int16_t>)) << what;
        break;
      case MemberKind::kCurrency:
        EXPECT_TRUE((std::is_same_v<M, rt::Currency>)) << what;
        break;
      case MemberKind::kString:
        // Only the type is compared. The row's 4 bytes are the string's place in the block,
        // whereas sizeof would measure the std::string object.
        EXPECT_TRUE((std::is_same_v<M, std::string>)) << what;
        break;
      case MemberKind::kText:
      case MemberKind::kReserved:
        // Texts and reserved stretches hold their bytes directly, so the object must be exactly as
        // large as the row says. A length field or padding added to either type would fail here:
        // ScreenLibraryName must measure 12 and OverflowNote 11.
        EXPECT_EQ(sizeof(M), static_cast<std::size_t>(want.size)) << what;
        break;
      case MemberKind::kArray: {
        using E = typename ArrayElement<M>::type;
        // Reached with void when a row is marked as an array but its member is something else.
        // This reports the member by name, and the branch not taken is dropped at compile time.
        if constexpr (std::is_void_v<E>) {
          ADD_FAILURE() << what << " is not an array";
        } else {
          // For EntryText73 the element type must come out as "text 73", the same string as in its
          // row.
          EXPECT_EQ(Describe<E>::Element(), want.element) << what;
        }
        break;
      }
    }
  });
  // Catches a walk that ends early, which the checks inside the callback cannot notice because
  // they run only for members that are visited.
  EXPECT_EQ(i, std::size(kExpected));
}

// The lookup by name finds each member itself (the one ForEachMember visits at that row) and nothing for a
// name that is none: a near miss, a wrong case, a prefix, names before the first and after the last.
TEST(CommonLayout, VisitMemberFindsEveryMemberByItsNameAlone) {
  SharedCommon cb;
  // Members have many different types, so their addresses are kept as plain void pointers. They
  // stay valid because the block lives until the end of the test and nothing moves it.
  std::vector<const void*> addresses;
  ForEachMember(cb, [&](const MemberLayout&, auto& member) { addresses.push_back(&member); });
  // The loop below pairs addresses[i] with row i, so the counts must agree before any address is
  // read.
  ASSERT_EQ(addresses.size(), std::size(kCommonLayout));
  int named = 0;
  for (std::size_t i = 0; i < std::size(kCommonLayout); ++i) {
    const MemberLayout& row = kCommonLayout[i];
    // A reserved stretch has an empty name and cannot be looked up, so it does not count as named
    // either.
    if (row.name.empty()) continue;
    ++named;
    // Starts again at 0 for each name, so that a lookup calling back twice or not at all is
    // caught, even if it returns true.
    int calls = 0;
    const bool found = VisitMember(cb, row.name, [&](const MemberLayout& layout, auto& member) {
      ++calls;
      EXPECT_EQ(layout.name, row.name);
      EXPECT_EQ(layout.offset, row.offset) << row.name;
      // The same address proves that the callback gets the member itself. A copy, or another
      // member of the same type, would pass a check of types but fail this one.
      EXPECT_EQ(static_cast<const void*>(&member), addresses[i]) << row.name;
    });
    EXPECT_TRUE(found) << row.name;
    EXPECT_EQ(calls, 1) << row.name;
  }
  // Each named row was found above at its own address, so equal counts leave no room for entries
  // in the name index that belong to no row.
  EXPECT_EQ(static_cast<std::size_t>(named), kMembersByName.size());
  // The empty string matters most here: it equals the name of every reserved row, yet it must find
  // nothing. "Amounts" and "AmountsArrayX" show that a match needs the whole name, neither shorter
  // nor longer.
  for (std::string_view none : {"", "AmountArray", "amountsarray", "Amounts", "AmountsArrayX", "A", "zzz"}) {
    // Both halves are checked: the lookup must return false, and the callback fails the test if it
    // runs at all.
    EXPECT_FALSE(VisitMember(cb, none, [](const MemberLayout&, auto&) { ADD_FAILURE(); })) << none;
  }
}

}  // namespace
}  // namespace taxsuite
