/*
 * Checks how the starter prepares the shared common and loads a return's text into it.
 * DimensionArrays comes first, because an element can be set only in an array that has bounds;
 * LoadReturnText then applies the lines in order and stops at the first bad one with an error
 * naming file and line. The tables of cases pair a line with the value or the error it must give,
 * and values are read back as text through Show. The last test goes through Start, which reads a
 * real file and adds a transcript line.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TestSupport.h"
#include "runtime/Errors.h"
#include "shared/CommonAccess.h"
#include "standins/STARTER.h"

namespace taxsuite {
namespace {

// The common as it stands before a return is loaded, with the default bounds and no line applied.
// It is handed out by pointer, and the caller owns it.
std::unique_ptr<SharedCommon> Started() {
  auto cb = std::make_unique<SharedCommon>();
  STARTER::DimensionArrays(*cb);
  return cb;
}

// ShowCommon answers with pairs, and the second half of the first pair is the text the tests
// compare, so the expression must yield at least one pair.
std::string Show(const SharedCommon& cb, const char* expr) {
  return ShowCommon(cb, ParseCommonRef(expr))[0].second;
}

// Most of these are minimums, so an array can grow without touching the test, while shrinking one
// below an index in use fails here. AmountsArray has to reach 4296; the bad-line cases below show
// its default ending at 4999.
TEST(Starter, DefaultsCoverTheNumbersTheRoutinesUse) {
  auto cb = Started();
  // A sample of the highest numbers the routines use, one per array.
  EXPECT_GE(cb->AmountsArray.UBound(), 4296);
  EXPECT_GE(cb->PersonAmounts.UBound(), 183);
  EXPECT_GE(cb->ReturnFlags.UBound(), 1163);
  EXPECT_GE(cb->EntryText7.UBound(), 2706);
  EXPECT_GE(cb->EntryText15.UBound(), 1300);
  EXPECT_GE(cb->EntryTextG.UBound(), 234);
  EXPECT_GE(cb->EntryText73.UBound(), 136);
  EXPECT_GE(cb->EntryText32.UBound(), 115);
  EXPECT_GE(cb->SecondClassC.UBound(), 2373);
  EXPECT_GE(cb->StageFlags.UBound(), 13);
  EXPECT_GE(cb->DataFileTable.UBound(), 21);
  EXPECT_GE(cb->PrintChannelTable.UBound(), 9);
  // The number of dimensions is exact, because a line naming a FormFlags element must give that
  // many subscripts; two subscripts are refused in the bad-line cases.
  EXPECT_EQ(cb->FormFlags.Dimensions(), 3);
  EXPECT_GE(cb->FormFlags.UBound(1), 8);
  EXPECT_GE(cb->FormFlags.UBound(2), 20);
  EXPECT_EQ(cb->FormFlags.UBound(3), 1);
  EXPECT_EQ(cb->PrintCtl.UBound(), 1);
  // Catches an entry of the defaults table that DimensionArrays leaves without bounds. The
  // temporary string lives until the whole expression is done, so the pointer from c_str stays
  // valid while Show runs.
  for (const STARTER::ArrayDefault& d : STARTER::ArrayDefaults()) {
    EXPECT_NE(Show(*cb, std::string(d.member).c_str()), "not dimensioned") << d.member;
  }
}

TEST(Starter, FieldArraysStartBlankAndWidthTemplatesHaveTheClassWidths) {
  auto cb = Started();
  // ASSERT ends the test at the first wrong element; EXPECT could print a failure for each of more
  // than a thousand.
  for (const auto& e : cb->ReturnFlags.Elements()) ASSERT_EQ(e, " ");
  for (const auto& e : cb->EntryText73.Elements()) ASSERT_EQ(e, std::string(73, ' '));
  for (const auto& e : cb->SecondClassD.Elements()) ASSERT_EQ(e, std::string(15, ' '));
  for (const auto& e : cb->EntryText32.Elements()) ASSERT_EQ(e, std::string(32, ' '));
  EXPECT_EQ(cb->DataFileTable(2).Bytes()[68], 0) << "records start as NUL bytes";
  const std::size_t kWidths[] = {1, 5, 7, 15, 21, 25, 32, 73};
  // Template k is a blank string of the k-th width: 3 gives 7 blanks and 8 gives 73. The list
  // counts from 0 and the templates from 1, hence k - 1.
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(cb->WidthTemplates(k), std::string(kWidths[k - 1], ' ')) << k;
  EXPECT_EQ(cb->WidthTemplates(0), "");
}

TEST(Starter, GoodLines) {
  struct Case {
    const char* line;
    const char* expr;
    const char* value;
  };
  // The expected values are as ShowCommon prints them, not as the line wrote them. Text is padded
  // to its member's width, so 1500 in D440 gains 11 blanks; amounts lose needless zeros, so
  // 52000.50 shows as 52000.5 and -0.0001 as -.0001. A # begins a comment only outside quotes. The
  // PrintChannelTable case sets Target but reads LineWidth, which must still be 0.
  const Case kCases[] = {
      {"ReturnTypeLetter = \"P\"", "ReturnTypeLetter", "\"P\""},
      {"  TaxYearDigits=\"95\"   # trailing comment", "TaxYearDigits", "\"95\""},
      {"FilingStatus = 2", "FilingStatus", "2"},
      {"RunMode = -32768", "RunMode", "-32768"},
      {"ExemptionAmount = 2500", "ExemptionAmount", "2500"},
      {"AmountsArray(2) = 300000", "AmountsArray(2)", "300000"},
      {"PersonAmounts(13) = 52000.50", "PersonAmounts(13)", "52000.5"},
      {"AmountsArray(3) = -0.0001", "AmountsArray(3)", "-.0001"},
      {"FormFlags(5,5,1) = 1", "FormFlags(5,5,1)", "1"},
      {"D440 = \"1500\"", "D440", "\"1500           \""},
      {"SA3 = \"Y\"", "SA3", "\"Y\""},
      {"EntryText32(61) = \"SMITH & CO # no comment\"", "EntryText32(61)",
       "\"SMITH & CO # no comment         \""},
      {"ScreenLibraryName = \"PFRM.SLB\"", "ScreenLibraryName", "\"PFRM.SLB    \""},
      {"DataFileTable(2).Layout = \"PPART.LAY\"", "DataFileTable(2).Layout", "\"PPART.LAY   \""},
      {"DataFileTable(2).Data = \"SAMPLE.P02\"", "DataFileTable(2).Data",
       "\"SAMPLE.P02                              \""},
      {"DataFileTable(2).RecordLength = 300", "DataFileTable(2).RecordLength", "300"},
      {"DataFileTable(2).FieldCount = 42", "DataFileTable(2).FieldCount", "42"},
      {"PrintChannelTable(1).Target = \"LPT1\"", "PrintChannelTable(1).LineWidth", "0"},
      {"PrintCtl(1).StateChoice = \"S\"", "PrintCtl(1).StateChoice", "\"S\""},
      {"PrintCtl(1).StateCode(2) = \"NJ\"", "PrintCtl(1).StateCode(2)", "\"NJ\""},
      {"ListKeyTable(3).Key = \"P8586\"", "ListKeyTable(3).Key", "\"P8586   \""},
      {"dim AmountsArray 0 6000", "AmountsArray", "dim 0 6000"},
      {"dim HeadingVars 0 30", "HeadingVars", "dim 0 30"},
      {"dim FormFlags 0 9 0 30 1 1", "FormFlags", "dim 0 9 0 30 1 1"},
  };
  for (const Case& c : kCases) {
    // A fresh common for each case, or a value or a bound from an earlier line could make a later
    // case pass.
    auto cb = Started();
    STARTER::LoadReturnText(*cb, c.line, "T.RET");
    EXPECT_EQ(Show(*cb, c.expr), c.value) << c.line;
  }
  auto cb = Started();
  // Both lines are in one text, so their order counts: dim gives the array its new bounds first,
  // then A5 is stored in it. The other way round, the new array would start blank and lose the Y.
  STARTER::LoadReturnText(*cb, "dim ReturnFlags 0 9\nA5 = \"Y\"\n", "T.RET");
  EXPECT_EQ(cb->ReturnFlags(4), " ") << "a field array dimensioned again starts blank";
  EXPECT_EQ(cb->ReturnFlags(5), "Y");
}

// What is plainly no return: nothing in it, a type letter of no return type, a filing status of none.
TEST(Starter, WhatIsNoReturnIsRefusedNamingTheFileAndLine) {
  struct Case {
    const char* text;
    const char* error;  // the detail; empty: accepted
  };
  const Case kCases[] = {
      {"", "T.RET: no member set: an empty return"},
      {"# only a comment\n\n   \n", "T.RET: no member set: an empty return"},
      {"FilingStatus = 2\nReturnTypeLetter = \"X\"\n",
       "T.RET:2: ReturnTypeLetter \"X\" is none of C, S, P, F, N, B and I"},
      {"ReturnTypeLetter = \"\"\n", "T.RET:1: ReturnTypeLetter \"\" is none of C, S, P, F, N, B and I"},
      {"ReturnTypeLetter = \"PP\"\n", "T.RET:1: ReturnTypeLetter \"PP\" is none of C, S, P, F, N, B and I"},
      // the letter may come after the status: the check is on the whole file
      {"FilingStatus = 9\nReturnTypeLetter = \"I\"\n", "T.RET:1: FilingStatus 9 is outside 1 to 5"},
      {"ReturnTypeLetter = \"I\"\nFilingStatus = 0\n", "T.RET:2: FilingStatus 0 is outside 1 to 5"},
      {"ReturnTypeLetter = \"I\"\nFilingStatus = 5\n", ""},
      {"ReturnTypeLetter = \"I\"\n", ""},                    // no FilingStatus line, as many test returns
      {"ReturnTypeLetter = \"P\"\nFilingStatus = 9\n", ""},  // not an individual return
      {"dim AmountsArray 0 10\n", ""},
  };
  for (const Case& c : kCases) {
    auto cb = Started();
    auto e = test::ErrorOf([&] { STARTER::LoadReturnText(*cb, c.text, "T.RET"); });
    // A text that loads gives no error, which becomes the empty string here, so one comparison
    // serves accepted and refused texts alike.
    EXPECT_EQ(e ? e->Detail() : "", c.error) << c.text;
    if (e) {
      EXPECT_EQ(e->Number(), rt::kErrSyntaxError) << c.text;
    }
  }
}

// A value quoted in a message is cut to its first 60 characters, with its length said.
TEST(Starter, ALongBadValueIsQuotedShort) {
  auto cb = Started();
  // H1 is stored in EntryText73, which makes 73 characters the limit exceeded. The length in the
  // message counts the value without its quotes.
  const std::string value(200000, 'x');
  auto e = test::ErrorOf([&] { STARTER::LoadReturnText(*cb, "H1 = \"" + value + "\"\n", "T.RET"); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Detail(),
            "T.RET:1: \"" + std::string(60, 'x') + "...\" (200000 characters) is longer than 73 characters");
}

// A select line makes the bit string of the chosen copies: bit j in character j \ 8 + 1, most significant
// bit first, one character more than the highest copy needs.
TEST(Starter, SelectLinesMakeSelectionBits) {
  auto cb = Started();
  // SelectionStrings has no default bounds, so the dim line has to come before the select lines;
  // without it a select is refused.
  STARTER::LoadReturnText(*cb, "dim SelectionStrings 0 50\nselect 3: 9 1 2\nselect 4: 7\nselect 5: 8\n",
                          "T.RET");
  EXPECT_EQ(cb->SelectionStrings(3), std::string("\x60\x40", 2));
  EXPECT_EQ(cb->SelectionStrings(4), std::string("\x01", 1));
  // Copy 8 is the first bit of character 2, 0x80, and character 1 stays zero. The length is passed
  // because a string made from the bare literal would end at that zero.
  EXPECT_EQ(cb->SelectionStrings(5), std::string("\x00\x80", 2));
}

TEST(Starter, BadLinesNameTheFileAndLine) {
  struct Case {
    const char* line;
    int number;
    const char* message;  // the whole detail after "T.RET:2: "
  };
  // The number tells the kinds of error apart: type mismatch for a value of the wrong form or too
  // long, overflow for a number out of range, subscript for a bad index or bound, and 2 for a line
  // or name that does not fit. A value of the wrong form is quoted just as written, so a 2 in
  // quotes appears with its own quotes inside the message's.
  const Case kCases[] = {
      {"AmountArray(2) = 5", 2, "unknown member \"AmountArray\""},
      {"FilingStatus 2", 2, "expected NAME = value, dim, record or item"},
      {"FilingStatus =", 2, "no value after \"=\""},
      {"FilingStatus = 2.5", rt::kErrTypeMismatch, "\"2.5\" is not a whole number"},
      {"FilingStatus = 40000", rt::kErrOverflow, "40000 outside -32768 to 32767"},
      {"FilingStatus = \"2\"", rt::kErrTypeMismatch, "\"\"2\"\" is not a whole number"},
      {"ExemptionAmount = 2,500", rt::kErrTypeMismatch, "\"2,500\" is not a decimal number"},
      {"ExemptionAmount = 1.23456", rt::kErrTypeMismatch,
       "\"1.23456\" is not a decimal number with at most four places"},
      {"ReturnTypeLetter = P", rt::kErrTypeMismatch, "\"P\" is not a text in double quotes"},
      {"ReturnTypeLetter = \"P", rt::kErrTypeMismatch, "\"\"P\" is not a text in double quotes"},
      {"A5 = \"YES\"", rt::kErrTypeMismatch, "\"YES\" is longer than 1 characters"},
      {"AmountsArray(5000) = 1", rt::kErrSubscriptOutOfRange,
       "AmountsArray(5000): index 5000 outside 0 to 4999"},
      {"D9999 = \"1\"", rt::kErrSubscriptOutOfRange, "D9999: index 9999 outside 0 to 1799"},
      {"FormFlags(5,5) = 1", rt::kErrSubscriptOutOfRange, "FormFlags(5,5): FormFlags has 3 dimensions"},
      {"HeadingVars(1) = \"X\"", rt::kErrSubscriptOutOfRange,
       "HeadingVars(1): HeadingVars is not dimensioned"},
      {"AmountsArray = 5", 2, "AmountsArray is an array: give an element, or dim it"},
      {"FilingStatus(1) = 5", 2, "FilingStatus(1): FilingStatus is not an array"},
      {"DataFileTable(2) = 5", 2,
       "DataFileTable(2) is a record: name a field (Layout, Data, FileNumber, "
       "OpenFlag, FieldedFlag, CurrentRecord, RecordLength, FormsListValue, "
       "FieldCount, PrintControlMark)"},
      {"DataFileTable(2).Layout = \"PARTNERSHIP.LAY\"", rt::kErrTypeMismatch,
       "\"PARTNERSHIP.LAY\" is longer than 12 characters"},
      {"PrintCtl(1).StateCode(85) = \"NJ\"", rt::kErrSubscriptOutOfRange, "state 85 outside 1 to 84"},
      {"dim AmountsArray 0", 2, "dim needs an array name and pairs of bounds: dim NAME lo hi [lo hi]..."},
      {"dim FilingStatus 0 5", 2, "FilingStatus is not an array"},
      {"dim AmountsArray 5 1", rt::kErrSubscriptOutOfRange, "upper bound below lower bound"},
      {"dim AmountsArray 0 x", rt::kErrTypeMismatch, "bound \"x\" is not a whole number"},
      {"record 2 A63=\"1\"", 2, "no \":\" at \"A63=\"1\"\"; expected record N: FIELD=\"value\" ..."},
      {"item 4: Meals", 2,
       "no description in double quotes at \"Meals\"; expected item N: \"description\" [AMOUNT [AMOUNT2]] "
       "[key=\"KEY\"] [field=F] [owner=K] [@OFFSET=\"text\"]..."},
      {"select 3: 1", rt::kErrSubscriptOutOfRange, "SelectionStrings(3) is not dimensioned"},
      {"select 3 1", 2, "expected select N: COPY..."},
      {"select 3:", 2, "expected select N: COPY..."},
      {"select 3: 0", rt::kErrOverflow, "copy 0 outside 1 to 32767"},
      // 27 bytes that asked for 4.4 GB (found by fuzzing)
      {"dim EntryText73 0 60000000", rt::kErrOutOfMemory, "array too large"},
  };
  for (const Case& c : kCases) {
    auto cb = Started();
    std::string text = std::string("FilingStatus = 1\n") + c.line + "\nFilingStatus = 3\n";
    try {
      STARTER::LoadReturnText(*cb, text, "T.RET");
      // This records a failure without leaving the loop, so one line wrongly accepted does not
      // hide the cases after it.
      ADD_FAILURE() << c.line << ": accepted";
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.Number(), c.number) << c.line << ": " << e.Detail();
      EXPECT_EQ(e.Detail(), std::string("T.RET:2: ") + c.message) << c.line;
    }
    // The 1 shows that the line before the error is kept, as a failed load is not rolled back, and
    // that the closing 3 was not reached. Where the bad line itself aims at FilingStatus, it also
    // shows that the refused value was not stored.
    EXPECT_EQ(cb->FilingStatus, 1) << c.line << ": loading stops at the bad line";
  }
}

class StarterFile : public test::TempDirTest {};

// Start takes the path to read and, separately, the name to show: the file is opened as
// R/SAMPLE.RET, while the transcript says SAMPLE.RET.
TEST_F(StarterFile, StartLoadsTheFileAndWritesItsTranscriptLine) {
  test::WriteFile("R/SAMPLE.RET",
                  "ReturnTypeLetter = \"P\"\r\nReturnBaseName = \"SAMPLE\"\r\nA5 = \"Y\"\r\n");
  auto m = std::make_unique<Machine>();
  STARTER::Start(*m, "R/SAMPLE.RET", "SAMPLE.RET");
  EXPECT_EQ(m->cb.ReturnFlags(5), "Y") << "DOS line ends are read";
  // A fatal check, because the next statement indexes the first transcript line.
  ASSERT_EQ(m->rt.TranscriptLines().size(), 1u);
  EXPECT_EQ(m->rt.TranscriptLines()[0],
            "STARTER SAMPLE.RET ReturnTypeLetter=\"P\" ReturnBaseName=\"SAMPLE\"");
  try {
    STARTER::Start(*m, "R/NONE.RET", "NONE.RET");
    ADD_FAILURE();
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.Number(), rt::kErrFileNotFound);
    // The message has the shown name without its directory, and no line number, since no line was
    // read.
    EXPECT_EQ(e.Detail(), "return file NONE.RET: not found");
  }
}

}  // namespace
}  // namespace taxsuite
